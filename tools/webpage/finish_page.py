#!/usr/bin/env python3
"""The last step of the web build, once every file of the page is there:
the service worker stamped with the build's version (a digest of the
files) and their list, the list of files the page is made of (what
`make web-run` serves), and a gzip copy of each file for hosts that serve
them compressed.

    finish_page.py BUILD_DIR WORKER_TEMPLATE FILE...
"""
import gzip
import hashlib
import json
import os
import sys


def write_if_changed(path, data):
    if os.path.exists(path) and open(path, 'rb').read() == data:
        return
    with open(path, 'wb') as out:
        out.write(data)


def main():
    build, template, *files = sys.argv[1:]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + open(os.path.join(build, name), 'rb').read())
    worker = open(template, encoding='utf-8').read()
    worker = worker.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(files))
    write_if_changed(os.path.join(build, 'service_worker.js'), worker.encode())
    served = files + ['service_worker.js']
    write_if_changed(os.path.join(build, 'page-files.txt'), ('\n'.join(served) + '\n').encode())
    for name in served:
        data = open(os.path.join(build, name), 'rb').read()
        # mtime 0: the same files give the same copy.
        write_if_changed(os.path.join(build, name + '.gz'), gzip.compress(data, 9, mtime=0))


if __name__ == '__main__':
    main()
