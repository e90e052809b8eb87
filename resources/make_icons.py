#!/usr/bin/env python3
"""Draws the toolbar icons as small PNG files from the pixel pictures below.

Each picture is rows of characters; the palette maps a character to a colour
(RGBA), "." is transparent. Run from anywhere: the PNGs land beside this file.
The generated files are committed; run again only after changing a picture.
"""
import os
import struct
import zlib

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (32, 32, 32, 255),      # outline and text
    "g": (128, 128, 128, 255),   # grey lines
    "w": (255, 255, 255, 255),
    "y": (232, 196, 80, 255),    # folder
    "Y": (196, 150, 40, 255),
    "b": (40, 90, 170, 255),     # disk
    "B": (150, 180, 225, 255),
    "f": (60, 110, 190, 255),    # funnel
    "i": (30, 100, 200, 255),    # information
}

ICONS = {
    "new.png": [
        "................",
        "..kkkkkkkk......",
        "..kwwwwwwkk.....",
        "..kwwwwwwkwk....",
        "..kwwwwwwkkkk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kkkkkkkkkkk...",
        "................",
    ],
    "open.png": [
        "................",
        "................",
        ".kkkkk..........",
        ".kyyyyk.........",
        ".kyyyyykkkkkkk..",
        ".kyyyyyyyyyyyk..",
        ".kyykkkkkkkkkkkk",
        ".kyykYYYYYYYYYYk",
        ".kykYYYYYYYYYYk.",
        ".kykYYYYYYYYYYk.",
        ".kkYYYYYYYYYYk..",
        ".kkYYYYYYYYYYk..",
        ".kkkkkkkkkkkkk..",
        "................",
        "................",
        "................",
    ],
    "save.png": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbbwwwwwwwwbbk.",
        ".kbbwwwwwwwwbbk.",
        ".kbbwggggggwbbk.",
        ".kbbwwwwwwwwbbk.",
        ".kbbwggggggwbbk.",
        ".kbbwwwwwwwwbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbBBBBBBBBbbk.",
        ".kbbBkkBBBBBbbk.",
        ".kbbBkkBBBBBbbk.",
        ".kbbBkkBBBBBbbk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    "bold.png": [
        "................",
        "................",
        "....kkkkkkk.....",
        "....kkk..kkk....",
        "....kkk...kkk...",
        "....kkk...kkk...",
        "....kkk..kkk....",
        "....kkkkkkk.....",
        "....kkk...kkk...",
        "....kkk....kkk..",
        "....kkk....kkk..",
        "....kkk...kkk...",
        "....kkkkkkkk....",
        "................",
        "................",
        "................",
    ],
    "italic.png": [
        "................",
        "................",
        ".....kk....kk...",
        ".....kk...kk....",
        "....kk...kk.....",
        "....kk..kk......",
        "....kk.kk.......",
        "...kkkkk........",
        "...kkk.kk.......",
        "...kk...kk......",
        "..kk.....kk.....",
        "..kk.....kk.....",
        "..kk......kk....",
        "................",
        "................",
        "................",
    ],
    "underline.png": [
        "................",
        "................",
        "....kk....kk....",
        "....kk....kk....",
        "....kk....kk....",
        "....kk....kk....",
        "....kk....kk....",
        "....kk....kk....",
        "....kk....kk....",
        "....kk....kk....",
        ".....kk..kk.....",
        "......kkkk......",
        "................",
        "...kkkkkkkkkk...",
        "................",
        "................",
    ],
    "strike.png": [
        "................",
        "................",
        "................",
        "..........k.....",
        "..........k.....",
        "..kkk.....k.....",
        ".....k....kkkk..",
        "..kkkk....k...k.",
        "kkkkkkkkkkkkkkkk",
        ".k...k....k...k.",
        "..kkk.k...kkkk..",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "align_top.png": [
        "................",
        ".kkkkkkkkkkkkkk.",
        "................",
        ".....gggggg.....",
        ".....gggggg.....",
        ".....gggggg.....",
        ".....gggggg.....",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        ".gggggggggggggg.",
        "................",
    ],
    "align_middle.png": [
        "................",
        ".gggggggggggggg.",
        "................",
        "................",
        "................",
        "................",
        ".....kkkkkk.....",
        ".....kkkkkk.....",
        ".....kkkkkk.....",
        ".....kkkkkk.....",
        "................",
        "................",
        "................",
        "................",
        ".gggggggggggggg.",
        "................",
    ],
    "align_bottom.png": [
        "................",
        ".gggggggggggggg.",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        ".....gggggg.....",
        ".....gggggg.....",
        ".....gggggg.....",
        ".....gggggg.....",
        "................",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    "align_left.png": [
        "................",
        "................",
        ".kkkkkkkkkkkk...",
        "................",
        ".kkkkkkkk.......",
        "................",
        ".kkkkkkkkkkkk...",
        "................",
        ".kkkkkkkk.......",
        "................",
        ".kkkkkkkkkkkk...",
        "................",
        ".kkkkkkkk.......",
        "................",
        "................",
        "................",
    ],
    "align_centre.png": [
        "................",
        "................",
        "..kkkkkkkkkkkk..",
        "................",
        "....kkkkkkkk....",
        "................",
        "..kkkkkkkkkkkk..",
        "................",
        "....kkkkkkkk....",
        "................",
        "..kkkkkkkkkkkk..",
        "................",
        "....kkkkkkkk....",
        "................",
        "................",
        "................",
    ],
    "align_right.png": [
        "................",
        "................",
        "...kkkkkkkkkkkk.",
        "................",
        ".......kkkkkkkk.",
        "................",
        "...kkkkkkkkkkkk.",
        "................",
        ".......kkkkkkkk.",
        "................",
        "...kkkkkkkkkkkk.",
        "................",
        ".......kkkkkkkk.",
        "................",
        "................",
        "................",
    ],
    "filter.png": [
        "................",
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kffffffffffffk.",
        "..kffffffffffk..",
        "...kffffffffk...",
        "....kffffffk....",
        ".....kffffk.....",
        "......kffk......",
        "......kffk......",
        "......kffk......",
        "......kffk......",
        "......kffk......",
        "......kkkk......",
        "................",
        "................",
    ],
    "about.png": [
        "................",
        ".....iiiiii.....",
        "...iiiiiiiiii...",
        "..iiiiwwiiiiii..",
        ".iiiiiwwiiiiiii.",
        ".iiiiiiiiiiiiii.",
        "iiiiiwwwiiiiiiii",
        "iiiiiiwwiiiiiiii",
        "iiiiiiwwiiiiiiii",
        "iiiiiiwwiiiiiiii",
        ".iiiiiwwiiiiiii.",
        ".iiiiwwwwiiiiii.",
        "..iiiiiiiiiiii..",
        "...iiiiiiiiii...",
        ".....iiiiii.....",
        "................",
    ],
    "fx.png": [
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "..............kkk.......................",
        ".............kk.........................",
        ".............kk.........................",
        "............kkkkk..kk...kk..............",
        ".............kk.....kk.kk...............",
        ".............kk......kkk................",
        ".............kk......kkk................",
        ".............kk.....kk.kk...............",
        ".............kk....kk...kk..............",
        ".............kk.........................",
        "...........kkk..........................",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
        "........................................",
    ],
}


def png(rows):
    height, width = len(rows), len(rows[0])
    raw = b""
    for row in rows:
        assert len(row) == width, row
        raw += b"\0" + b"".join(bytes(PALETTE[c]) for c in row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, rows in ICONS.items():
        with open(os.path.join(here, name), "wb") as out:
            out.write(png(rows))
    with open(os.path.join(here, "resources.qrc"), "w") as qrc:
        qrc.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/icons">\n')
        for name in sorted(ICONS):
            qrc.write(f"  <file>{name}</file>\n")
        qrc.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
