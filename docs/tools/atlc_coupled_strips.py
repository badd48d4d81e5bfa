#!/usr/bin/python3
"""Solves the edge-coupled microstrip pairs of tests/models/data/field-solver-coupled.csv
with atlc and extrapolates them.

    atlc_coupled_strips.py solve LEVELS.csv [WORK_DIR [MAX_CELLS_PER_H]]
        runs every grid not yet in LEVELS.csv, coarse ones first, and appends each
        result as it comes (a stopped run resumes where it stood); MAX_CELLS_PER_H
        leaves out the finer grids
    atlc_coupled_strips.py table LEVELS.csv
        extrapolates and prints the rows of field-solver-coupled.csv, and the
        wide-gap pair against the single strip to standard error
    atlc_coupled_strips.py check-cutoff LEVELS.csv [WORK_DIR]
        solves the even mode of the wide-gap pair and the near box of
        Er 4.4, W/H 1, S/H 2 again at -c 1e-6 (TIGHT_CHECK), into a file of
        their own, and prints the wide-gap pair's even mode from it

To redo the data from the repository's root:

    /usr/bin/python3 docs/tools/atlc_coupled_strips.py solve docs/tools/atlc_coupled_strips_levels.csv
    /usr/bin/python3 docs/tools/atlc_coupled_strips.py table docs/tools/atlc_coupled_strips_levels.csv \\
        > tests/models/data/field-solver-coupled.csv

The pairs (PAIRS, ERS): two strips of width W, zero thickness, a gap S between
them, on a substrate of height H, open above as the single-strip reference lines
are: a cover 20 H above the substrate surface and side walls 10 H from the outer
strip edges. Er 2.2, 4.4 and 9.8, W/H 0.5, 1 and 2, S/H 0.2, 0.5 and 2.

Each mode is solved on half the cross-section, the pair's symmetry plane being
the bitmap's last column: for the odd mode a column of ground (green) pixels
closes it (the plane is an electric wall), for the even mode the bitmap simply
ends there (atlc's edge acts as a magnetic wall). The half holds one strip, so
atlc's Zo is the mode impedance of one strip of the pair, and
ef = (Zo_air / Zo)^2 from its vacuum and dielectric passes. Against atlc's own
coupler run on the whole pair (red +1 V, blue -1 V; W/H = 1, S/H = 0.5, Er 4.4,
cover and walls 5 H) the halves differ by -0.03 % and -0.004 % (odd) and
+0.013 % and +0.021 % (even) at 20 and 40 cells per H, on a quarter to half of
its run time. The half gap must be whole cells, so on every grid S*N is even.

Everything else is the narrow strips' method (atlc_narrow_strips.py, whose
routines this script uses): the strip row's vacuum at (Er + 1) / 2, atlc at
-c 1e-5 with the iteration's remainder added (Aitken) and the optimum
over-relaxation; two boxes, a near box (cover 5 H, walls 5 H from the outer strip
edges) on the grids NEAR_LEVELS (and ODD_FINER, EVEN_FINER) and the full
box on FAR_LEVELS (10 or 12, and 20), on which the near box is solved too; the
line's value is the near box's extrapolated value times the full/near ratio on the
finer full-box grid. Near box: the fit y(N) = y_inf + a ln(N)/N + b/N through the three
finest grids, its uncertainty twice the shift of y_inf when the fit moves one
grid coarser; the ratio's uncertainty is its whole range over the full-box grids;
the value's uncertainty is the sum.

WIDE_GAP is a check, not a row of the data: a pair whose gap is 10 H must give
both modes close to the single strip of the same width and Er.

The even mode converges slowly (the magnetic wall), and at -c 1e-5 atlc can stop
a few hundredths of a percent short where Aitken's rule finds no geometric
tail; the fit amplifies that to the larger even-mode uncertainties. check-cutoff
measures it: docs/tools/atlc_coupled_strips_levels_c1e-6.csv holds its runs.
"""
import csv
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlc_microstrip_bmp as bmp  # noqa: E402
import atlc_narrow_strips as narrow  # noqa: E402

ERS = (2.2, 4.4, 9.8)
WIDTHS = (0.5, 1.0, 2.0)
GAPS = (0.2, 0.5, 2.0)
PAIRS = tuple((er, w, s) for er in ERS for w in WIDTHS for s in GAPS)
# Er, W/H, S/H of the check: the gap far wider than the pair's coupling reaches
WIDE_GAP = (4.4, 1.0, 10.0)
FAR_BOX = (20.0, 10.0)  # cover gap / H, side gap / H of the open pair
NEAR_BOX = (5.0, 5.0)
MODES = ("even", "odd")
# cells per H on which S*N is even, so that the half gap is whole cells
NEAR_LEVELS = {0.2: (20, 30, 40, 60), 0.5: (20, 28, 40, 60), 2.0: (20, 30, 40, 60),
               10.0: (20, 30, 40, 60)}
# the odd mode's field crowds into the gap and needs finer grids there; its half
# (a ground column at the plane) converges fast, so they cost little
ODD_FINER = {0.2: (80, 120), 0.5: (80,), 2.0: (80,), 10.0: ()}
# the full box on coarse grids only: the ratio hardly depends on them (at 20 and 30
# cells per H it differs by 0.02 %), and the full box of the even mode converges slowly
FAR_LEVELS = {0.2: (10, 20), 0.5: (12, 20), 2.0: (10, 20), 10.0: (10, 20)}

# the even mode of narrow strips far apart is much like a lone narrow strip, whose
# fit through 30/40/60 cells per H is still uncertain to about 0.5 %
EVEN_FINER = {(0.5, 2.0): (80,)}


def near_levels(w, s, mode):
    return NEAR_LEVELS[s] + (ODD_FINER[s] if mode == "odd" else EVEN_FINER.get((w, s), ()))


FIELDS = ("er", "w_over_h", "s_over_h", "cover_gap_over_h", "side_gap_over_h", "cells_per_h",
          "mode") + narrow.FIELDS[5:]


def half_picture(w_over_h, s_over_h, cover, side, n, mode):
    """The half of the pair's cross-section left of its symmetry plane, for one mode."""
    if bmp.cells(s_over_h, n) % 2:
        raise ValueError(f"S/H {s_over_h} is an odd number of cells at {n} cells per H")
    rows = narrow.picture(w_over_h, cover, side, n, s_over_h)
    half = len(rows[0]) // 2
    plane = [bmp.GROUND] if mode == "odd" else []  # electric wall; atlc's edge is magnetic
    return [row[:half] + plane for row in rows]


def solve(er, w_over_h, s_over_h, cover, side, n, mode, work_dir):
    path = os.path.join(work_dir, f"pair-{er}-{w_over_h}-{s_over_h}-{cover}-{n}-{mode}.bmp")
    rows = half_picture(w_over_h, s_over_h, cover, side, n, mode)
    return {"er": er, "w_over_h": w_over_h, "s_over_h": s_over_h, "cover_gap_over_h": cover,
            "side_gap_over_h": side, "cells_per_h": n, "mode": mode,
            **narrow.measure(rows, er, path)}


def plan(max_n=None):
    """Every grid to solve: the cheap ones first, then the costly ones pair by pair, so that a
    run stopped early leaves pairs complete."""
    grids = set()
    for er, w, s in PAIRS + (WIDE_GAP,):
        for mode in MODES:
            grids |= {(er, w, s) + NEAR_BOX + (n, mode) for n in near_levels(w, s, mode)}
            grids |= {(er, w, s) + box + (n, mode) for n in FAR_LEVELS[s]
                      for box in (NEAR_BOX, FAR_BOX)}  # the ratio needs both
    grids = {g for g in grids if max_n is None or g[5] <= max_n}

    def order(g):
        cost = g[5] * (2 if g[3] == FAR_BOX[0] else 1)
        return (cost > 40, cost if cost <= 40 else 0, g[2] == WIDE_GAP[2], g[1], g[2], g[0], cost,
                g[6])

    return sorted(grids, key=order)


def key(row):
    return tuple(float(row[k]) for k in ("er", "w_over_h", "s_over_h", "cover_gap_over_h",
                                         "side_gap_over_h", "cells_per_h")) + (row["mode"],)


def run(levels_path, work_dir, max_n=None):
    done = {key(r) for r in narrow.read_levels(levels_path)}
    for grid in plan(max_n):
        if grid in done:
            continue
        narrow.append_level(levels_path, FIELDS, solve(*grid, work_dir))


def mode_value(levels, er, w, s, mode):
    """Zo and ef of one mode of one pair, each with its uncertainty (%), and the grids used;
    None while grids are missing."""
    near = [(n, levels.get((er, w, s) + NEAR_BOX + (n, mode))) for n in near_levels(w, s, mode)]
    far = [(n, levels.get((er, w, s) + FAR_BOX + (n, mode))) for n in FAR_LEVELS[s]]
    near = [(n, v) for n, v in near if v]
    ratio = [(n, v, levels.get((er, w, s) + NEAR_BOX + (n, mode))) for n, v in far if v]
    ratio = [(n, v, u) for n, v, u in ratio if u]
    if len(near) < len(near_levels(w, s, mode)) or len(ratio) < len(FAR_LEVELS[s]):
        return None
    out = []
    for i, name in enumerate(("zo", "ef")):
        y, uy, spread = narrow.extrapolate([(n, v[i]) for n, v in near])
        r, ur = narrow.ratio_value([(n, v[i] / u[i]) for n, v, u in ratio])
        out.append((y * r, uy + ur))
        print(f"# {er},{w},{s},{mode} {name}: near {y:.4f} ± {uy:.3f} % (Richardson spread "
              f"{spread:.3f} %), far/near {r:.5f} ± {ur:.3f} %", file=sys.stderr)
    grids = "/".join(str(n) for n, _ in near) + "+" + "/".join(str(n) for n, _, _ in ratio)
    return out, grids


def read_measured(levels_path):
    return {key(r): narrow.measured(r) for r in narrow.read_levels(levels_path)}


def table(levels_path):
    levels = read_measured(levels_path)
    print("er,w_over_h,s_over_h,z_even_ohm,z_odd_ohm,eps_eff_even,eps_eff_odd,z_even_uncert_pct,"
          "z_odd_uncert_pct,eps_eff_even_uncert_pct,eps_eff_odd_uncert_pct,n_levels_cells_per_h")
    for er, w, s in PAIRS:
        even, odd = (mode_value(levels, er, w, s, mode) for mode in MODES)
        if not (even and odd):
            print(f"# {er},{w},{s}: not enough grids yet", file=sys.stderr)
            continue
        (ze, ee), (zo, eo) = even[0], odd[0]
        print(f"{er},{w},{s},{ze[0]:.3f},{zo[0]:.3f},{ee[0]:.4f},{eo[0]:.4f},{ze[1]:.3f},"
              f"{zo[1]:.3f},{ee[1]:.3f},{eo[1]:.3f},even:{even[1]} odd:{odd[1]}")
    wide_gap_check(levels)


def wide_gap_check(levels):
    """Both modes of the wide-gap pair against the committed single strip."""
    er, w, s = WIDE_GAP
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "models",
                        "data", "field-solver-microstrip.csv")
    with open(data, newline="") as f:
        single = [r for r in csv.DictReader(f) if float(r["er"]) == er
                  and float(r["w_over_h"]) == w and float(r["cover_gap_over_h"]) == FAR_BOX[0]][0]
    for mode in MODES:
        value = mode_value(levels, er, w, s, mode)
        if not value:
            print(f"# wide gap {mode}: not enough grids yet", file=sys.stderr)
            continue
        (z, uz), (e, ue) = value[0]
        z1, e1 = float(single["z0_ohm"]), float(single["eps_eff"])
        print(f"# wide gap S/H {s:g}, Er {er}, W/H {w:g}, {mode}: Zo {z:.3f} ± {uz:.3f} % "
              f"({narrow.percent(z, z1)} from the single strip's {z1:.3f} ± "
              f"{single['z0_uncert_pct']} %), ef {e:.4f} ± {ue:.3f} % "
              f"({narrow.percent(e, e1)} from {e1:.4f} ± {single['eps_eff_uncert_pct']} %)",
              file=sys.stderr)


TIGHT_CHECK = ([WIDE_GAP + box + (n, "even") for n in FAR_LEVELS[WIDE_GAP[2]]
                for box in (NEAR_BOX, FAR_BOX)]
               + [WIDE_GAP + NEAR_BOX + (n, "even") for n in NEAR_LEVELS[WIDE_GAP[2]]]
               + [(4.4, 1.0, 2.0) + NEAR_BOX + (n, "even") for n in NEAR_LEVELS[2.0]])


def check_cutoff(levels_path, work_dir):
    """TIGHT_CHECK's grids at a convergence limit ten times tighter."""
    narrow.CUTOFF = "1e-6"
    done = {key(r) for r in narrow.read_levels(levels_path)}
    for grid in dict.fromkeys(TIGHT_CHECK):
        if grid not in done:
            narrow.append_level(levels_path, FIELDS, solve(*grid, work_dir))
    mode_value(read_measured(levels_path), *WIDE_GAP, "even")


def main(argv):
    if len(argv) < 3 or argv[1] not in ("solve", "table", "check-cutoff"):
        sys.exit(__doc__)
    if argv[1] == "check-cutoff":
        check_cutoff(argv[2], argv[3] if len(argv) > 3 else tempfile.mkdtemp(prefix="atlc-c-"))
    elif argv[1] == "solve":
        work_dir = argv[3] if len(argv) > 3 else tempfile.mkdtemp(prefix="atlc-coupled-")
        run(argv[2], work_dir, int(argv[4]) if len(argv) > 4 else None)
    else:
        table(argv[2])


if __name__ == "__main__":
    main(sys.argv)
