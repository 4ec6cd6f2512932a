#!/usr/bin/env python3
"""The web page's fonts: every Terminus cell size the page draws in, each a
bitmap for every one of the 256 code page 866 bytes, with pixels in every
glyph but the blanks (0, 32 and 255) and none outside the cell's width.

Usage: font_test.py FONT.js (the font-WxH.bin files beside it)
"""
import json
import os
import sys

BLANKS = {0x00, 0x20, 0xFF}
# The sizes of Debian's Terminus the page chooses from, smallest first.
CELLS = [(6, 12), (8, 14), (8, 16), (10, 20), (11, 22), (12, 24), (14, 28), (16, 32)]


def size_faults(path, font, cell):
    width, height = cell["width"], cell["height"]
    name = f"{width} x {height}"
    with open(os.path.join(os.path.dirname(path), cell["file"]), "rb") as source:
        glyphs = source.read()
    row_bytes = (width + 7) // 8
    glyph_bytes = height * row_bytes
    if len(glyphs) != 256 * glyph_bytes:
        return [f"{name}: {len(glyphs)} bytes of bitmaps, not 256 glyphs of {glyph_bytes}"]
    faults = []
    outside = (1 << (row_bytes * 8 - width)) - 1  # the padding bits right of the cell
    for byte in range(256):
        glyph = glyphs[byte * glyph_bytes:(byte + 1) * glyph_bytes]
        inked = any(glyph)
        if byte in BLANKS and inked:
            faults.append(f"{name}: glyph {byte:02X} is a blank but sets pixels")
        if byte not in BLANKS and not inked:
            faults.append(f"{name}: glyph {byte:02X} (U+{font['codePoints'][byte]:04X}) sets no pixels")
        rows = [int.from_bytes(glyph[r * row_bytes:(r + 1) * row_bytes], "big") for r in range(height)]
        if any(row & outside for row in rows):
            faults.append(f"{name}: glyph {byte:02X} sets pixels right of its cell")
    return faults


def main(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    font = json.loads(text[text.index("{"):text.rindex("}") + 1])
    faults = []
    cells = [(cell["width"], cell["height"]) for cell in font["sizes"]]
    if cells != CELLS:
        faults.append(f"cell sizes {cells}, not {CELLS}")
    if len(font["codePoints"]) != 256:
        faults.append(f"{len(font['codePoints'])} code points, not 256")
    for cell in font["sizes"]:
        faults += size_faults(path, font, cell)
    for fault in faults:
        print(f"font_test: {path}: {fault}", file=sys.stderr)
    if not faults:
        print(f"font_test: {len(cells)} sizes of 256 glyphs, every one but the blanks inked")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
