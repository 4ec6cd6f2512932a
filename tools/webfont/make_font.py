#!/usr/bin/env python3
"""Converts an 8 x 16 code page 866 bitmap font for the web page.

Takes the glyph of every byte from a PCF font encoded in code page 866
(Terminus's ter-u16n_ibm866.pcf.gz). A byte that font lacks, and a byte the
program shows as a blank (the font marks NUL with a dotted box, where a PC
screen shows nothing), is taken from a Unicode-encoded PCF font by the code
point the program shows for it (the glyph table printed by glyph_table).
Writes a JavaScript file that sets VedoFont: `glyphs`, the 256 glyphs of
16 rows, one byte a row with the leftmost pixel in the high bit, in base64;
and `codePoints`, the glyph table itself, by which the page writes its own
texts.

Usage: make_font.py CP866_FONT UNICODE_FONT GLYPH_TABLE OUTPUT.js
"""
import base64
import gzip
import json
import struct
import sys

WIDTH, HEIGHT = 8, 16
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
        self.ascent = self._ascent()
        self.metrics = self._metrics()
        self.bitmaps = self._bitmaps()
        self.encoding = self._encoding()

    def _format(self, kind):
        offset = self.tables[kind]
        (fmt,) = struct.unpack_from("<i", self.data, offset)
        return fmt, offset + 4, ">" if fmt & PCF_BYTE_MSB else "<"

    def _ascent(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        _, pos, order = self._format(kind)
        ascent, _descent = struct.unpack_from(order + "ii", self.data, pos + 8)
        return ascent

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
        """The glyph's 16 rows in a cell of 8 x 16, or None when the font has none."""
        index = self.encoding.get(code)
        if index is None:
            return None
        left, right, _width, ascent, descent = self.metrics[index]
        stride = ((right - left + 7) // 8 + self.row_pad - 1) // self.row_pad * self.row_pad
        rows = [0] * HEIGHT
        for y in range(ascent + descent):
            cell_row = self.ascent - ascent + y
            if not 0 <= cell_row < HEIGHT:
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
                if 0 <= column < WIDTH and bits >> (right - left - 1 - x) & 1:
                    rows[cell_row] |= 0x80 >> column
        return rows


def main(cp866_path, unicode_path, table_path, output_path):
    with open(table_path) as table:
        code_points = [int(line, 16) for line in table if line.strip()]
    if len(code_points) != 256:
        sys.exit(f"{table_path}: {len(code_points)} code points, not 256")
    cp866 = PcfFont(cp866_path)
    unicode = PcfFont(unicode_path)
    glyphs = bytearray()
    for byte, code in enumerate(code_points):
        rows = None if code in BLANKS else cp866.glyph(byte)
        if rows is None:
            rows = unicode.glyph(code)
        if rows is None:
            sys.exit(f"no glyph for byte {byte:02X} (U+{code:04X}) in either font")
        glyphs += bytes(rows)
    with open(output_path, "w") as output:
        output.write("// Made by tools/webfont/make_font.py from the Terminus fonts; do not edit.\n")
        output.write("var VedoFont = " + json.dumps({
            "width": WIDTH, "height": HEIGHT,
            "glyphs": base64.b64encode(bytes(glyphs)).decode("ascii"),
            "codePoints": code_points,
        }) + ";\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
