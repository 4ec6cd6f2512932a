#!/usr/bin/env python3
"""Serves the page on this machine for `make web-run`: only the files the
page is made of (page-files.txt of the build), each with an ETag and
Cache-Control: no-cache, so a browser asks again after every build and
never puts a new vedo.js beside an old vedo.wasm; the gzip copy where the
browser takes one.

    serve.py BUILD_DIR PORT   (port 0: any free one; the address is printed)
"""
import hashlib
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
}


def handler_for(build):
    files = set(open(os.path.join(build, 'page-files.txt'), encoding='utf-8').read().split())

    class PageHandler(http.server.BaseHTTPRequestHandler):
        def answer(self, body):
            name = self.path.split('?', 1)[0].lstrip('/') or 'index.html'
            if name not in files:
                self.send_error(404)
                return
            gzipped = 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.exists(
                os.path.join(build, name + '.gz'))
            data = open(os.path.join(build, name + ('.gz' if gzipped else '')), 'rb').read()
            tag = '"%s"' % hashlib.sha256(data).hexdigest()[:32]
            if tag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
                self.send_response(304)
                self.send_header('ETag', tag)
                self.send_header('Cache-Control', 'no-cache')
                self.end_headers()
                return
            self.send_response(200)
            self.send_header('Content-Type', TYPES.get(os.path.splitext(name)[1], 'application/octet-stream'))
            self.send_header('Content-Length', str(len(data)))
            self.send_header('ETag', tag)
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('Vary', 'Accept-Encoding')
            if gzipped:
                self.send_header('Content-Encoding', 'gzip')
            self.end_headers()
            if body:
                self.wfile.write(data)

        def do_GET(self):
            self.answer(True)

        def do_HEAD(self):
            self.answer(False)

        def log_message(self, format, *args):
            pass

    return PageHandler


def main():
    build, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler_for(build))
    print(f'VEDO: http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
