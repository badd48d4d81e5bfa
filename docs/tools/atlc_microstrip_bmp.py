#!/usr/bin/env python3
"""Draws the cross-section of a covered, walled microstrip, or of an edge-coupled pair of
microstrips, as a 24-bit bitmap for atlc.

    atlc_microstrip_bmp.py W_OVER_H COVER_GAP_OVER_H SIDE_GAP_OVER_H CELLS_PER_H OUT.bmp [S_OVER_H]

Whole structure, one pixel per cell, from the top row down:
  one green row (the cover, ground);
  COVER_GAP*N - 1 white rows (vacuum);
  the strip row: W*N red pixels (the strip, one cell thick) with white on both sides;
  H*N rows of the substrate colour 0xCCCCFF (give its Er to atlc with -d ccccff=ER);
  one green row (the ground plane).
Every row begins and ends with a green pixel (the side walls), SIDE_GAP*N cells
from each strip edge. So the cover sits COVER_GAP*N cells above the substrate
surface, counting the strip row, and the strip sits on the substrate.

With S_OVER_H the strip row holds a pair: the red strip, S*N white cells (the
gap), and a second strip of the same width in blue (0x0000FF, atlc's negative
conductor), the walls SIDE_GAP*N cells from the outer edges. atlc drives red at
+1 V and blue at -1 V and reports the odd and even modes of the pair.
"""
import struct
import sys

GROUND = (0x00, 0xFF, 0x00)
STRIP = (0xFF, 0x00, 0x00)
NEGATIVE_STRIP = (0x00, 0x00, 0xFF)
VACUUM = (0xFF, 0xFF, 0xFF)
SUBSTRATE = (0xCC, 0xCC, 0xFF)


def cells(value_over_h, n):
    return int(round(value_over_h * n))


def rows(w_over_h, cover_gap, side_gap, n, gap_over_h=None):
    side = cells(side_gap, n)
    strip = [STRIP] * cells(w_over_h, n)
    if gap_over_h is not None:  # the coupled pair: gap, then the negative strip
        strip += [VACUUM] * cells(gap_over_h, n) + [NEGATIVE_STRIP] * len(strip)
    inner = 2 * side + len(strip)

    def row(middle):
        return [GROUND] + middle + [GROUND]

    picture = [row([GROUND] * inner)]
    picture += [row([VACUUM] * inner) for _ in range(cells(cover_gap, n) - 1)]
    picture.append(row([VACUUM] * side + strip + [VACUUM] * side))
    picture += [row([SUBSTRATE] * inner) for _ in range(n)]
    picture.append(row([GROUND] * inner))
    return picture


def write_bmp(path, picture):
    height = len(picture)
    width = len(picture[0])
    stride = (3 * width + 3) // 4 * 4
    pixels = bytearray()
    for line in reversed(picture):  # a bitmap is stored bottom row first
        data = b"".join(bytes((b, g, r)) for (r, g, b) in line)
        pixels += data + b"\0" * (stride - len(data))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + pixels)


def main(argv):
    if len(argv) not in (6, 7):
        sys.exit(__doc__)
    w_over_h, cover_gap, side_gap = (float(a) for a in argv[1:4])
    gap_over_h = float(argv[6]) if len(argv) == 7 else None
    write_bmp(argv[5], rows(w_over_h, cover_gap, side_gap, int(argv[4]), gap_over_h))


if __name__ == "__main__":
    main(sys.argv)
