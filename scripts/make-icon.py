#!/usr/bin/env python3
"""Draws the program's icon (an open book on a teal ground) as a 32x32 XPM, a text
image format the toolkit reads without any extra library."""
import sys

SIZE = 32
colours = {".": "None", "t": "#008080", "w": "#FFFFFF", "k": "#000000", "r": "#800000", "g": "#C0C0C0"}

def pixel(x, y):
    if x in (0, SIZE - 1) or y in (0, SIZE - 1):
        return "k"
    if 5 <= y <= 26 and 3 <= x <= 28:
        if x in (15, 16):
            return "r"                      # the spine
        if y in (5, 26) or x in (3, 28):
            return "k"
        if y % 4 == 1 and 6 <= y <= 23 and (5 <= x <= 13 or 18 <= x <= 26):
            return "g"                      # lines of text on both pages
        return "w"
    return "t"

rows = ["".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
out = ["/* XPM */", "static const char *icon_1[] = {", f'"{SIZE} {SIZE} {len(colours)} 1",']
out += [f'"{k} c {v}",' for k, v in colours.items()]
out += [f'"{r}",' for r in rows[:-1]] + [f'"{rows[-1]}"', "};"]
open(sys.argv[1], "w").write("\n".join(out) + "\n")
