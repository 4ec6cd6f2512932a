#!/usr/bin/env python3
"""Converts the code page 866 bitmap fonts of every size for the web page.

For each size (the font's height in pixels: 12 for Terminus's 6 x 12, 16
for its 8 x 16, ...) takes the glyph of every byte from the PCF font
encoded in code page 866 (ter-uNNn_ibm866.pcf.gz). A byte that font lacks,
and a byte the program shows as a blank (the font marks NUL with a dotted
box, where a PC screen shows nothing), is taken from the Unicode-encoded
font of the same size (ter-uNNn_unicode.pcf.gz) by the code point the
program shows for it (the glyph table printed by glyph_table). Every size
is picked by the same table, so every size shows the same characters.

Writes into OUTPUT_DIR:
- font-WxH.bin for each size: the 256 glyphs of H rows, each row
  ceil(W / 8) bytes with the leftmost pixel in the high bit of the first;
  the page fetches only the size it draws in;
- font.js, which sets VedoFont: `sizes`, the cells [{width, height, file}]
  from the smallest up, and `codePoints`, the glyph table itself, by which
  the page writes its own texts and its text for screen readers.

Usage: make_font.py GLYPH_TABLE FONT_DIR OUTPUT_DIR SIZE...
"""
import gzip
import json
import os
import struct
import sys

BLANKS = {0x0020, 0x00A0}

PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
PCF_ACCELERATORS = 1 << 1
PCF_COMPRESSED_METRICS = 0x100
PCF_BYTE_MSB = 1 << 2
PCF_BIT_MSB = 1 << 3


class PcfFont:
    """The glyphs of a PCF font as rows of a fixed cell, by encoding."""

    def __init__(self, path):
        with gzip.open(path, "rb") if path.endswith(".gz") else open(path, "rb") as source:
            self.data = source.read()
        if self.data[:4] != b"\x01fcp":
            raise ValueError(f"{path}: not a PCF font")
        (count,) = struct.unpack_from("<i", self.data, 4)
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<iiii", self.data, 8 + 16 * i)
            self.tables[kind] = offset
        self.ascent, self.descent = self._ascent()
        self.metrics = self._metrics()
        self.bitmaps = self._bitmaps()
        self.encoding = self._encoding()
        self.height = self.ascent + self.descent
        # A cell font: every glyph as wide as the space.
        self.width = self.metrics[self.encoding[0x20]][2]

    def _format(self, kind):
        offset = self.tables[kind]
        (fmt,) = struct.unpack_from("<i", self.data, offset)
        return fmt, offset + 4, ">" if fmt & PCF_BYTE_MSB else "<"

    def _ascent(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        _, pos, order = self._format(kind)
        ascent, descent = struct.unpack_from(order + "ii", self.data, pos + 8)
        return ascent, descent

    def _metrics(self):
        fmt, pos, order = self._format(PCF_METRICS)
        metrics = []
        if fmt & PCF_COMPRESSED_METRICS:
            (count,) = struct.unpack_from(order + "h", self.data, pos)
            for i in range(count):
                values = self.data[pos + 2 + 5 * i:pos + 7 + 5 * i]
                metrics.append(tuple(v - 0x80 for v in values))
        else:
            (count,) = struct.unpack_from(order + "i", self.data, pos)
            for i in range(count):
                metrics.append(struct.unpack_from(order + "hhhhh", self.data, pos + 4 + 12 * i))
        # left bearing, right bearing, width, ascent, descent
        return metrics

    def _bitmaps(self):
        fmt, pos, order = self._format(PCF_BITMAPS)
        (count,) = struct.unpack_from(order + "i", self.data, pos)
        offsets = struct.unpack_from(order + str(count) + "i", self.data, pos + 4)
        self.row_pad = 1 << (fmt & 3)
        self.bit_msb = bool(fmt & PCF_BIT_MSB)
        if (fmt >> 4) & 3:
            raise ValueError("scan units other than bytes are not handled")
        start = pos + 4 + 4 * count + 16
        return [start + offset for offset in offsets]

    def _encoding(self):
        _, pos, order = self._format(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _default = struct.unpack_from(order + "hhhhh", self.data, pos)
        span = max2 - min2 + 1
        total = span * (max1 - min1 + 1)
        indices = struct.unpack_from(order + str(total) + "H", self.data, pos + 10)
        encoding = {}
        for i, index in enumerate(indices):
            if index != 0xFFFF:
                encoding[((min1 + i // span) << 8) | (min2 + i % span)] = index
        return encoding

    def glyph(self, code):
        """The glyph's rows in the font's cell, each an int with the leftmost
        pixel in bit width - 1, or None when the font has none."""
        index = self.encoding.get(code)
        if index is None:
            return None
        left, right, _width, ascent, descent = self.metrics[index]
        stride = ((right - left + 7) // 8 + self.row_pad - 1) // self.row_pad * self.row_pad
        rows = [0] * self.height
        for y in range(ascent + descent):
            cell_row = self.ascent - ascent + y
            if not 0 <= cell_row < self.height:
                continue
            line = self.data[self.bitmaps[index] + y * stride:self.bitmaps[index] + (y + 1) * stride]
            bits = 0
            for byte in line:
                if not self.bit_msb:
                    byte = int(f"{byte:08b}"[::-1], 2)
                bits = bits << 8 | byte
            bits >>= len(line) * 8 - (right - left)  # the glyph's own pixels, leftmost first
            for x in range(right - left):
                column = left + x
                if 0 <= column < self.width and bits >> (right - left - 1 - x) & 1:
                    rows[cell_row] |= 1 << (self.width - 1 - column)
        return rows


def convert(cp866, unicode, code_points):
    """The 256 glyphs of one size, packed as font-WxH.bin holds them."""
    if (cp866.width, cp866.height) != (unicode.width, unicode.height):
        sys.exit(f"the fonts of one size differ: {cp866.width} x {cp866.height}, "
                 f"{unicode.width} x {unicode.height}")
    row_bytes = (cp866.width + 7) // 8
    pad = row_bytes * 8 - cp866.width
    glyphs = bytearray()
    for byte, code in enumerate(code_points):
        rows = None if code in BLANKS else cp866.glyph(byte)
        if rows is None:
            rows = unicode.glyph(code)
        if rows is None:
            sys.exit(f"no glyph for byte {byte:02X} (U+{code:04X}) in either font of "
                     f"{cp866.width} x {cp866.height}")
        for row in rows:
            glyphs += (row << pad).to_bytes(row_bytes, "big")
    return bytes(glyphs)


def main(table_path, font_dir, output_dir, *sizes):
    with open(table_path) as table:
        code_points = [int(line, 16) for line in table if line.strip()]
    if len(code_points) != 256:
        sys.exit(f"{table_path}: {len(code_points)} code points, not 256")
    cells = []
    for size in sorted(int(size) for size in sizes):
        cp866 = PcfFont(os.path.join(font_dir, f"ter-u{size}n_ibm866.pcf.gz"))
        unicode = PcfFont(os.path.join(font_dir, f"ter-u{size}n_unicode.pcf.gz"))
        name = f"font-{cp866.width}x{cp866.height}.bin"
        with open(os.path.join(output_dir, name), "wb") as output:
            output.write(convert(cp866, unicode, code_points))
        cells.append({"width": cp866.width, "height": cp866.height, "file": name})
    with open(os.path.join(output_dir, "font.js"), "w") as output:
        output.write("// Made by tools/webfont/make_font.py from the Terminus fonts; do not edit.\n")
        output.write("var VedoFont = " + json.dumps({"sizes": cells, "codePoints": code_points}) + ";\n")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
