#!/usr/bin/env python3
"""The page's icon, drawn from its own font: "VE" in yellow on the blue of
the program's screens, as PNG files of the sizes asked for.

    make_icon.py FONT_BIN OUT_PREFIX SIZE...   (writes OUT_PREFIX-SIZE.png)

FONT_BIN is the page's 8 x 16 glyph file (font-8x16.bin): 256 glyphs of 16
rows, one byte a row.
"""
import struct
import sys
import zlib

YELLOW, BLUE = (0xFF, 0xFF, 0x55), (0x00, 0x00, 0xAA)


def glyph_rows(font_bin):
    glyphs = open(font_bin, 'rb').read()
    height = 16
    if len(glyphs) != 256 * height:
        sys.exit(f"{font_bin}: not 256 glyphs of 8 x 16")
    return lambda byte: glyphs[byte * height:(byte + 1) * height]


def picture(rows_of, text):
    """16 x 16 pixels, True where the letters are: the glyphs side by side."""
    glyphs = [rows_of(ord(ch)) for ch in text]
    return [[bool(glyphs[x // 8][y] & (0x80 >> (x % 8))) for x in range(16)] for y in range(16)]


def png(pixels, size):
    scale = size // len(pixels)
    lines = bytearray()
    for y in range(size):
        lines.append(0)
        for x in range(size):
            lines.extend(YELLOW if pixels[y // scale][x // scale] else BLUE)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(lines), 9)) + chunk(b'IEND', b'')


def main():
    font_bin, prefix, *sizes = sys.argv[1:]
    pixels = picture(glyph_rows(font_bin), 'VE')
    for size in map(int, sizes):
        with open(f'{prefix}-{size}.png', 'wb') as out:
            out.write(png(pixels, size))


if __name__ == '__main__':
    main()
