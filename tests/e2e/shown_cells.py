#!/usr/bin/env python3
"""A tmux capture with colours (capture-pane -p -e -N) on standard input,
written as the eye sees it: each cell as its character, foreground and
background, where a blank has only its background (its foreground cannot be
seen), one line per row."""

import re
import sys

SGR = re.compile(r"\x1b\[([0-9;]*)m")


def shown(line, pen):
    cells = []
    at = 0
    for match in list(SGR.finditer(line)) + [None]:
        end = match.start() if match else len(line)
        for ch in line[at:end]:
            fg, bg, bold = pen
            cells.append(" /%s" % bg if ch == " " else "%s%s%s/%s" % (ch, fg, "b" if bold else "", bg))
        if not match:
            break
        at = match.end()
        numbers = [int(n) if n else 0 for n in match.group(1).split(";")]
        fg, bg, bold = pen
        for n in numbers:
            if n == 0:
                fg, bg, bold = 39, 49, False
            elif n == 1:
                bold = True
            elif n == 22:
                bold = False
            elif 30 <= n <= 39 or 90 <= n <= 97:
                fg = n
            elif 40 <= n <= 49 or 100 <= n <= 107:
                bg = n
        pen = (fg, bg, bold)
    return ",".join(cells), pen


def main():
    pen = (39, 49, False)
    for line in sys.stdin.read().split("\n"):
        text, pen = shown(line, pen)
        print(text)


if __name__ == "__main__":
    main()
