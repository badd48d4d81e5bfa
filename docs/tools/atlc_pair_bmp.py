#!/usr/bin/env python3
"""Draws the cross-section of an edge-coupled microstrip pair (or of one of
its strips alone) in a walled box as a 24-bit bitmap for atlc.

    atlc_pair_bmp.py W_OVER_H S_OVER_H COVER_GAP_OVER_H SIDE_GAP_OVER_H CELLS_PER_H T_CELLS OUT.bmp [single]

Whole structure, one pixel per cell, from the top row down:
  one green row (the cover, ground);
  COVER_GAP*N - T_CELLS white rows (vacuum);
  T_CELLS strip rows: SIDE_GAP*N white, W*N red (the strip at +1 V), S*N
  white (the gap), W*N blue (the strip at -1 V; white with `single`), SIDE_GAP*N
  white;
  H*N rows of the substrate colour 0xCCCCFF (give its Er to atlc with -d ccccff=ER);
  one green row (the ground plane).
Every row begins and ends with a green pixel (the side walls). atlc reports
for red and blue strips the odd- and even-mode impedances and effective
dielectric constants; for the red strip alone its impedance in the same box.
"""
import sys

from atlc_microstrip_bmp import GROUND, STRIP, SUBSTRATE, VACUUM, cells, write_bmp

NEGATIVE = (0x00, 0x00, 0xFF)


def rows(w_over_h, s_over_h, cover_gap, side_gap, n, t_cells, pair=True):
    side = cells(side_gap, n)
    strip = cells(w_over_h, n)
    gap = cells(s_over_h, n)
    inner = 2 * side + 2 * strip + gap
    second = NEGATIVE if pair else VACUUM

    def row(middle):
        return [GROUND] + middle + [GROUND]

    strips = [VACUUM] * side + [STRIP] * strip + [VACUUM] * gap + [second] * strip + [VACUUM] * side
    picture = [row([GROUND] * inner)]
    picture += [row([VACUUM] * inner) for _ in range(cells(cover_gap, n) - t_cells)]
    picture += [row(list(strips)) for _ in range(t_cells)]
    picture += [row([SUBSTRATE] * inner) for _ in range(n)]
    picture.append(row([GROUND] * inner))
    return picture


def main(argv):
    if len(argv) not in (8, 9) or (len(argv) == 9 and argv[8] != "single"):
        sys.exit(__doc__)
    w_over_h, s_over_h, cover_gap, side_gap = (float(a) for a in argv[1:5])
    n, t_cells = int(argv[5]), int(argv[6])
    picture = rows(w_over_h, s_over_h, cover_gap, side_gap, n, t_cells, pair=len(argv) == 8)
    write_bmp(argv[7], picture)


if __name__ == "__main__":
    main(sys.argv)
