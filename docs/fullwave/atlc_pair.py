#!/usr/bin/python3
"""Draws an edge-coupled pair for atlc, the static check of the pairs'
full-wave impedances at 1 GHz.

    atlc_pair.py W_OVER_H S_OVER_H COVER_GAP_OVER_H SIDE_GAP_OVER_H CELLS_PER_H OUT.bmp
    atlc -c 1e-5 -d ccccff=ER -d ccffcc=(ER+1)/2 OUT.bmp

The bitmap of docs/tools/atlc_microstrip_bmp.py with two strips, one red
(+1 V) and one blue (-1 V), S apart, so that atlc solves both modes and prints
Zodd and Zeven (and Er_odd, Er_even, the effective dielectric constants). In
the strips' row the cells beside the strips hold the mean of substrate and
vacuum (colour 0xCCFFCC), which puts the air-substrate interface on the
strips' plane.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tools"))
from atlc_microstrip_bmp import GROUND, STRIP, SUBSTRATE, VACUUM, cells, write_bmp  # noqa: E402

OTHER_STRIP = (0x00, 0x00, 0xFF)
INTERFACE = (0xCC, 0xFF, 0xCC)


def rows(w_over_h, s_over_h, cover_gap, side_gap, n):
    side, strip, gap = cells(side_gap, n), cells(w_over_h, n), cells(s_over_h, n)
    inner = 2 * side + 2 * strip + gap

    def row(middle):
        return [GROUND] + middle + [GROUND]

    picture = [row([GROUND] * inner)]
    picture += [row([VACUUM] * inner) for _ in range(cells(cover_gap, n) - 1)]
    picture.append(row([INTERFACE] * side + [STRIP] * strip + [INTERFACE] * gap
                       + [OTHER_STRIP] * strip + [INTERFACE] * side))
    picture += [row([SUBSTRATE] * inner) for _ in range(n)]
    picture.append(row([GROUND] * inner))
    return picture


def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__)
    w_over_h, s_over_h, cover_gap, side_gap = (float(a) for a in argv[1:5])
    write_bmp(argv[6], rows(w_over_h, s_over_h, cover_gap, side_gap, int(argv[5])))


if __name__ == "__main__":
    main(sys.argv)
