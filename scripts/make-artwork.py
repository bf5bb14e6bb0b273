#!/usr/bin/env python3
"""Draws the program's pictures as PNG files: the icon ICON_1 (an open book on a teal
ground), the About dialog's picture 1320 (the program's name beside its book spine) and
the book spine 1803 that stands between the two pages of the contents and
details windows. The spine is drawn at twice its 35 x 382 size, so that it stays crisp
when it is stretched over the gap between the pages on a high-resolution screen.

Usage: make-artwork.py OUTPUT_DIR
       make-artwork.py --theme-icons HICOLOR_DIR NAME   (the icon at the theme's sizes)"""
import math
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    """Writes an RGBA image; pixel(x, y) gives (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


TEAL, WHITE, BLACK = (0, 128, 128, 255), (255, 255, 255, 255), (0, 0, 0, 255)
DARK_RED, GREY, NAVY = (128, 0, 0, 255), (192, 192, 192, 255), (0, 0, 128, 255)


def icon(x, y, size=64):
    """An open book: two white pages with lines of text and a dark red spine."""
    u = size / 32
    if x < u or y < u or x >= size - u or y >= size - u:
        return BLACK
    px, py = x / u, y / u
    if 5 <= py < 27 and 3 <= px < 29:
        if 15 <= px < 17:
            return DARK_RED
        if py < 6 or py >= 26 or px < 4 or px >= 28:
            return BLACK
        if int(py) % 4 == 1 and 7 <= py < 24 and (5 <= px < 14 or 18 <= px < 27):
            return GREY
        return WHITE
    return TEAL


def spine(x, y, width=70, height=764):
    """A bound spine: a rounded dark red leather band with gold stitching and bands."""
    t = x / (width - 1)
    shade = 0.55 + 0.45 * math.sin(math.pi * t)          # round back of the binding
    band = any(abs(y - b * height) < height * 0.008 for b in (0.08, 0.12, 0.88, 0.92))
    stitch = abs(x - width / 2) < width * 0.04 and (y // 10) % 2 == 0 and 0.15 * height < y < 0.85 * height
    if band or stitch:
        return (int(200 * shade + 40), int(160 * shade + 30), 40, 255)  # gold
    return (int(150 * shade), int(20 * shade), int(20 * shade), 255)


def icon_svg():
    """The icon's rectangles on its 32-unit grid, as a scalable picture."""
    def rect(x, y, w, h, colour):
        r, g, b, _ = colour
        return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#{r:02x}{g:02x}{b:02x}"/>\n'
    lines = "".join(rect(x, y, 9, 1, GREY) for y in (9, 13, 17, 21) for x in (5, 18))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            + rect(0, 0, 32, 32, BLACK) + rect(1, 1, 30, 30, TEAL) + rect(3, 5, 26, 22, BLACK)
            + rect(4, 6, 24, 20, WHITE) + lines + rect(15, 5, 2, 22, DARK_RED) + "</svg>\n")


def write_theme_icons(out, name):
    """The icon in the freedesktop hicolor theme: PNG at the usual sizes and the SVG."""
    import os
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        folder = f"{out}/{size}x{size}/apps"
        os.makedirs(folder, exist_ok=True)
        write_png(f"{folder}/{name}.png", size, size, lambda x, y: icon(x, y, size))
    os.makedirs(f"{out}/scalable/apps", exist_ok=True)
    with open(f"{out}/scalable/apps/{name}.svg", "w") as f:
        f.write(icon_svg())


# Capitals five cells wide and seven high, for the program's name.
LETTERS = {
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
}
GOLD, CREAM = (224, 184, 56, 255), (250, 246, 232, 255)


def about(x, y, width=230, height=105):
    """The About picture: the book spine at the left, the name TOMEVOX in navy capitals
    with a gold rule under it and a few catalogue lines, on cream in a navy frame."""
    if x < 2 or y < 2 or x >= width - 2 or y >= height - 2:
        return NAVY
    if 8 <= x < 30 and 6 <= y < height - 6:
        return spine((x - 8) * 70 // 22, (y - 6) * 764 // (height - 12))
    cell, left, top = 4, 44, 18
    name = "TOMEVOX"
    col, row = (x - left) // cell, (y - top) // cell
    if 0 <= row < 7 and 0 <= col < len(name) * 6 - 1 and x >= left and y >= top:
        letter, within = divmod(col, 6)
        if within < 5 and LETTERS[name[letter]][row][within] == "1":
            return NAVY
    if left <= x < left + 41 * cell and top + 34 <= y < top + 37:
        return GOLD
    for n, length in enumerate((150, 120, 135)):
        if left <= x < left + length and top + 46 + 9 * n <= y < top + 49 + 9 * n:
            return GREY
    return CREAM


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--theme-icons":
        write_theme_icons(sys.argv[2], sys.argv[3])
        sys.exit(0)
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    write_png(f"{out}/ICON_1.png", 64, 64, icon)
    write_png(f"{out}/1320.png", 230, 105, about)
    write_png(f"{out}/1803.png", 70, 764, spine)
