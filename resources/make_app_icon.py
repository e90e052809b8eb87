#!/usr/bin/env python3
"""Draws the program icon for desktop menus and file managers (tablyx.png,
64 x 64): a sheet of cells with a blue header row and column and a few
filled cells. The generated file is committed; run again only after a change.
"""
import os

from make_icons import png

SIZE = 64
CELL_W, CELL_H = 14, 9
LEFT, TOP = 4, 6            # the sheet's top-left corner
COLUMNS, ROWS = 4, 6
FILLED = {(1, 2), (2, 2), (1, 4), (3, 3), (2, 5)}  # (column, row) counted from the header


def pixel(x, y):
    right, bottom = LEFT + COLUMNS * CELL_W, TOP + ROWS * CELL_H
    if not (LEFT <= x <= right and TOP <= y <= bottom):
        return "."
    if x in (LEFT, right) or y in (TOP, bottom):
        return "k"
    column, row = (x - LEFT) // CELL_W, (y - TOP) // CELL_H
    if (x - LEFT) % CELL_W == 0 or (y - TOP) % CELL_H == 0:
        return "g"
    if row == 0 or column == 0:
        return "b"
    if (column, row) in FILLED:
        return "B"
    return "w"


def main():
    rows = ["".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "tablyx.png"), "wb") as out:
        out.write(png(rows))


if __name__ == "__main__":
    main()
