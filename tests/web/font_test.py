#!/usr/bin/env python3
"""The web page's font: a bitmap for each of the 256 code page 866 bytes,
and pixels in every glyph but the blanks (0, 32 and 255).

Usage: font_test.py FONT.js
"""
import base64
import json
import sys

BLANKS = {0x00, 0x20, 0xFF}


def main(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    font = json.loads(text[text.index("{"):text.rindex("}") + 1])
    glyphs = base64.b64decode(font["glyphs"])
    faults = []
    if font["width"] != 8 or font["height"] != 16:
        faults.append(f"cells of {font['width']} x {font['height']}, not 8 x 16")
    if len(glyphs) != 256 * 16:
        faults.append(f"{len(glyphs)} bytes of bitmaps, not 256 glyphs of 16 rows")
    if len(font["codePoints"]) != 256:
        faults.append(f"{len(font['codePoints'])} code points, not 256")
    for byte in range(min(256, len(glyphs) // 16)):
        inked = any(glyphs[byte * 16:byte * 16 + 16])
        if byte in BLANKS and inked:
            faults.append(f"glyph {byte:02X} is a blank but sets pixels")
        if byte not in BLANKS and not inked:
            faults.append(f"glyph {byte:02X} (U+{font['codePoints'][byte]:04X}) sets no pixels")
    for fault in faults:
        print(f"font_test: {path}: {fault}", file=sys.stderr)
    if not faults:
        print("font_test: 256 glyphs, every one but the blanks inked")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
