#!/usr/bin/python3
"""How much the box of the reference pairs (tests/models/data/field-solver-coupled.csv:
cover 20 H above the substrate, walls 10 H beyond the outer strip edges) changes a
mode against an open pair, which the pair model describes.

    /usr/bin/python3 docs/tools/atlc_pair_box.py [WORK_DIR]

Solves the mode of each pair of CASES on one coarse grid (the ratio of two boxes
hardly depends on the grid: GRID_CHECK compares two grids) in the data's box and in boxes twice and four times
as large, with atlc_coupled_strips.py's drawing and settings, and extrapolates to
the open pair geometrically from the three: each doubling changes the value by
a constant fraction q of the change of the one before, so what the boxes beyond
the largest still add is the last change times q / (1 - q). Prints Zo and ef
in each box and the open pair's over the data box's, in percent.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlc_coupled_strips as coupled  # noqa: E402
import atlc_narrow_strips as narrow  # noqa: E402

# (Er, W/H, S/H, cells per H (S times it even), mode)
CASES = ((4.4, 2.0, 0.2, 10, "even"), (4.4, 2.0, 0.2, 10, "odd"), (4.4, 1.0, 0.5, 12, "even"),
         (4.4, 0.5, 2.0, 10, "even"), (2.2, 2.0, 0.2, 10, "even"), (9.8, 2.0, 0.2, 10, "even"))
SCALES = (1.0, 2.0, 4.0)  # of the data's box
# the first case's change from the data's box to one twice as large, on its grid and on one
# twice as fine
GRID_CHECK = ((4.4, 2.0, 0.2, 10, "even"), (4.4, 2.0, 0.2, 20, "even"))


def open_over_boxed(values):
    """The open pair's value over the first box's, from values in boxes doubling in size."""
    y1, y2, y4 = values
    q = (y4 - y2) / (y2 - y1) if y2 != y1 else 0.0
    return (y4 + (y4 - y2) * q / (1.0 - q)) / y1


def in_boxes(case, scales, work_dir):
    """Zo and ef of the case's mode in the data's box scaled by each of SCALES."""
    er, w, s, n, mode = case
    cover, side = coupled.FAR_BOX
    return [narrow.measured(coupled.solve(er, w, s, cover * k, side * k, n, mode, work_dir))
            for k in scales]


def grid_check(work_dir):
    for case in GRID_CHECK:
        (z1, e1), (z2, e2) = in_boxes(case, SCALES[:2], work_dir)
        print(f"Er {case[0]:g}, W/H {case[1]:g}, S/H {case[2]:g}, {case[3]} cells per H, "
              f"{case[4]}: box twice as large / data box: Zo {100 * (z2 / z1 - 1):+.3f} %, "
              f"ef {100 * (e2 / e1 - 1):+.3f} %", flush=True)


def main(argv):
    work_dir = argv[1] if len(argv) > 1 else tempfile.mkdtemp(prefix="atlc-pair-box-")
    for case in CASES:
        er, w, s, n, mode = case
        boxes = in_boxes(case, SCALES, work_dir)
        zo, ef = ([b[i] for b in boxes] for i in (0, 1))
        print(f"Er {er:g}, W/H {w:g}, S/H {s:g}, {n} cells per H, {mode}: "
              f"Zo {' / '.join(f'{z:.3f}' for z in zo)}, ef {' / '.join(f'{e:.4f}' for e in ef)}; "
              f"open / data box: Zo {100 * (open_over_boxed(zo) - 1):+.2f} %, "
              f"ef {100 * (open_over_boxed(ef) - 1):+.2f} %", flush=True)
    grid_check(work_dir)


if __name__ == "__main__":
    main(sys.argv)
