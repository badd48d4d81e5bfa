#!/usr/bin/python3
"""Re-solves the narrow and square reference lines (W/H = 0.1, 0.5 and 1) with atlc and
extrapolates them.

    atlc_narrow_strips.py solve LEVELS.csv [WORK_DIR [ONLY ...]]
        runs every grid not yet in LEVELS.csv and appends each result as it comes;
        ONLY limits the run to widths or width:box, e.g. 0.1:near 0.5
    atlc_narrow_strips.py table LEVELS.csv
        extrapolates and prints the nine rows of field-solver-microstrip.csv
    atlc_narrow_strips.py check
        the extrapolation against the exact zero-thickness stripline

The lines (LINES) are those of tests/models/data/field-solver-microstrip.csv: a
strip of width W on a substrate of height H, a cover 20 H (or 5 H or 2 H) above
the substrate surface and side walls 10 H from the strip edges. A narrow strip
needs a fine grid where the field is strong, next to the strip, but a fine grid
over the whole 20 H x 20 H box is far too slow. So each line is solved in two
boxes:

  near box: the same strip under a cover 5 H above the substrate (or the line's
            own, if nearer) with walls 5 H from its edges, on fine grids
            (NEAR_LEVELS, cells per H);
  full box: the line's own box on coarse grids (FAR_LEVELS), divided at each of
            these grids by the near box on the same grid.

The line's value is the near box's extrapolated value times the full/near ratio.
The grid error next to the strip is nearly the same in both boxes and divides
out: the ratio moves by a few hundredths of a percent between the coarse grids,
without a trend, so its value on the finest of them is taken and its whole
range over them is its uncertainty.

Each grid is drawn by atlc_microstrip_bmp.py, with one change: in the strip's
row the cells beside the strip hold the mean (Er + 1) / 2 of substrate and
vacuum (colour 0xCCFFCC). The air-substrate interface then lies on the plane of
the strip rather than half a cell below it, which for a strip a few cells wide
removes most of the grid error of the effective dielectric constant. The row is
one cell high and vanishes as the grid is refined: the extrapolated line is the
same.

atlc runs single-threaded (this build has no thread option) under nice -n 10, with its
over-relaxation factor set to the optimum of a uniform box of the bitmap's size
(the default 1.95 converges ever more slowly as grids grow) and a convergence
limit of 1e-5. What the iteration still lacks when atlc stops is estimated from
its last three printed values (Aitken's rule: the steps shrink geometrically) and
added; against a run to 1e-6 that agrees within 0.002 %.

Near box, for Zo and for ef = (Zo_air / Zo)^2 separately: the value is the fit
y(N) = y_inf + a ln(N)/N + b/N through the three finest grids, its uncertainty
twice the shift of y_inf when the fit moves one grid coarser. The line's
uncertainty is that plus the ratio's. The spread against a Richardson
extrapolation of the two finest grids (the first data's rule) is printed too:
`check` shows that it measures the ln(N)/N term, not the error of the fit.
"""
import csv
import math
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlc_microstrip_bmp as bmp  # noqa: E402

ERS = (2.2, 4.4, 9.8)
# (W/H, cover gap / H) of the re-solved reference lines; their side walls are
# 10 H from the strip edges
LINES = ((0.1, 20.0), (0.5, 20.0), (1.0, 20.0), (1.0, 2.0), (1.0, 5.0))
SIDE_GAP = 10.0
NEAR_BOX = (5.0, 5.0)


def far_box(cover):
    """The line's own box: cover gap / H, side gap / H."""
    return (cover, SIDE_GAP)


def near_box(cover):
    """The small box of the fine grids: the cover no farther than 5 H, walls 5 H from the
    strip."""
    return (min(cover, NEAR_BOX[0]), NEAR_BOX[1])

NEAR_LEVELS = {0.1: (40, 60, 80, 120), 0.5: (20, 30, 40, 60), 1.0: (20, 30, 40, 60)}
FAR_LEVELS = {0.1: (20, 30, 40), 0.5: (20, 30, 40), 1.0: (20, 30, 40)}
INTERFACE = (0xCC, 0xFF, 0xCC)
CUTOFF = "1e-5"
NICENESS = "10"
FIELDS = ("er", "w_over_h", "cover_gap_over_h", "side_gap_over_h", "cells_per_h", "width_px",
          "height_px", "relaxation", "zo_ohm", "zo_air_ohm", "zo_tail_ohm", "zo_air_tail_ohm",
          "cpu_s", "wall_s")
RESULT = re.compile(r"Er=\s*([0-9.]+)\s+Zo=\s*([0-9.]+)")


def picture(w_over_h, cover, side, n, gap_over_h=None):
    """The bitmap's rows, the strip row's vacuum (beside the strip or pair) at (Er + 1) / 2."""
    rows = bmp.rows(w_over_h, cover, side, n, gap_over_h)
    strip_row = len(rows) - 2 - n
    rows[strip_row] = [INTERFACE if p == bmp.VACUUM else p for p in rows[strip_row]]
    return rows


def best_relaxation(width, height):
    jacobi = (math.cos(math.pi / width) + math.cos(math.pi / height)) / 2
    return 2 / (1 + math.sqrt(1 - jacobi * jacobi))


def aitken_rest(values):
    """What the iteration still lacks after its last value, if its steps shrink geometrically."""
    if len(values) < 3:
        return 0.0
    step1, step2 = values[-2] - values[-3], values[-1] - values[-2]
    if step1 == 0:
        return 0.0
    q = step2 / step1
    return step2 * q / (1 - q) if 0 < q < 1 else 0.0


def atlc_passes(path, relaxation, er=None, dielectrics=None):
    """Runs atlc on a bitmap, single-threaded under nice: the Zo values it printed in its
    vacuum pass and in its dielectric pass, and its CPU and clock seconds. The dielectrics
    are a map of colour (hex, as atlc's -d takes it) to Er; by default the substrate's
    colour at Er and the strip row's at (Er + 1) / 2."""
    if dielectrics is None:
        dielectrics = {} if er is None else {"ccccff": er, "ccffcc": (er + 1) / 2}
    options = [a for colour, value in dielectrics.items() for a in ("-d", f"{colour}={value}")]
    before, start = os.times(), time.time()
    out = subprocess.run(["nice", "-n", NICENESS, "atlc", "-vv", "-c", CUTOFF, "-s", "-S", "-r",
                          f"{relaxation:.5f}"] + options + [path],
                         capture_output=True, text=True, check=True).stdout
    after, wall = os.times(), time.time() - start
    air, dielectric = [], []
    for m in RESULT.finditer(out):
        (air if float(m.group(1)) == 1.0 else dielectric).append(float(m.group(2)))
    return air, dielectric, after.children_user - before.children_user, wall


def measure(rows, er, path, dielectrics=None, relaxation=None):
    """Solves one bitmap: its size, atlc's settings and results, the iteration's remainders.
    The relaxation defaults to the optimum of a box of the bitmap's size walled all round."""
    width, height = len(rows[0]), len(rows)
    relaxation = relaxation or best_relaxation(width, height)
    bmp.write_bmp(path, rows)
    air, dielectric, cpu, wall = atlc_passes(path, relaxation, er, dielectrics)
    os.remove(path)
    return {"width_px": width, "height_px": height, "relaxation": f"{relaxation:.5f}",
            "zo_ohm": f"{dielectric[-1]:.6f}", "zo_air_ohm": f"{air[-1]:.6f}",
            "zo_tail_ohm": f"{aitken_rest(dielectric):.6f}",
            "zo_air_tail_ohm": f"{aitken_rest(air):.6f}", "cpu_s": f"{cpu:.1f}",
            "wall_s": f"{wall:.1f}"}


def solve(er, w_over_h, cover, side, n, work_dir):
    path = os.path.join(work_dir, f"ms-{er}-{w_over_h}-{cover}-{side}-{n}.bmp")
    return {"er": er, "w_over_h": w_over_h, "cover_gap_over_h": cover, "side_gap_over_h": side,
            "cells_per_h": n, **measure(picture(w_over_h, cover, side, n), er, path)}


def stripline_picture(w_over_h, side, n):
    """A strip of width W midway between two plates 2 H apart, in vacuum, walls SIDE from it."""
    side_cells, strip = bmp.cells(side, n), bmp.cells(w_over_h, n)
    inner = 2 * side_cells + strip

    def row(middle):
        return [bmp.GROUND] + middle + [bmp.GROUND]

    rows = [row([bmp.GROUND] * inner)]
    rows += [row([bmp.VACUUM] * inner) for _ in range(n)]
    rows.append(row([bmp.VACUUM] * side_cells + [bmp.STRIP] * strip + [bmp.VACUUM] * side_cells))
    rows += [row([bmp.VACUUM] * inner) for _ in range(n)]
    rows.append(row([bmp.GROUND] * inner))
    return rows


def elliptic_k(k):
    """Complete elliptic integral of the first kind, modulus k, by the arithmetic-geometric mean."""
    a, b = 1.0, math.sqrt(1.0 - k * k)
    while abs(a - b) > 1e-15 * a:
        a, b = (a + b) / 2, math.sqrt(a * b)
    return math.pi / (2 * a)


def stripline_exact(w_over_b):
    """Zo of a zero-thickness strip midway between infinite plates b apart, in vacuum."""
    k = 1 / math.cosh(math.pi * w_over_b / 2)
    eta0 = 119.916983 * math.pi
    return eta0 / 4 * elliptic_k(k) / elliptic_k(math.sqrt(1 - k * k))


def check(levels):
    """The extrapolation against the exact zero-thickness stripline, on grids like the near box's."""
    for w, ns in levels:
        exact = stripline_exact(w / 2)
        points = []
        for n in ns:
            rows = stripline_picture(w, NEAR_BOX[1], n)
            with tempfile.TemporaryDirectory(prefix="atlc-stripline-") as work_dir:
                path = os.path.join(work_dir, "stripline.bmp")
                bmp.write_bmp(path, rows)
                values, _, cpu, _ = atlc_passes(path, best_relaxation(len(rows[0]), len(rows)))
            points.append((n, values[-1] + aitken_rest(values)))
            print(f"W/H {w}, N {n}: Zo {points[-1][1]:.4f}, {percent(points[-1][1], exact)}, "
                  f"{cpu:.1f} s", flush=True)
        print(f"W/H {w}: exact {exact:.4f}")
        print(stripline_rows(w, points, exact), end="")


def stripline_rows(w, points, exact):
    """Markdown rows: each fit through three grids, against the exact value."""
    text = ""
    for i in range(1, len(points) - 2):
        three = points[i:i + 3]
        shift = 200.0 * abs(fit(three) - fit(points[i - 1:i + 2])) / exact
        text += (f"| {w:g} | {'/'.join(str(n) for n, _ in three)} | {percent(fit(three), exact)} "
                 f"| {percent(richardson(three), exact)} | {shift:.3f} % |\n")
    return text


def percent(value, exact):
    return f"{100.0 * (value / exact - 1):+.3f} %"


def plan():
    """Every grid to solve, coarse ones first, so each line gets its values early."""
    grids = set()
    for w, cover in LINES:
        for er in ERS:
            near = sorted(set(NEAR_LEVELS[w]) | set(FAR_LEVELS[w]))  # the ratio needs both
            grids |= {(er, w) + near_box(cover) + (n,) for n in near}
            grids |= {(er, w) + far_box(cover) + (n,) for n in FAR_LEVELS[w]}
    return sorted(grids, key=lambda g: (g[4] * (2 if g[3] == SIDE_GAP else 1), g[1], g[0], g[2]))


def key(row):
    return tuple(float(row[k]) for k in ("er", "w_over_h", "cover_gap_over_h", "side_gap_over_h",
                                         "cells_per_h"))


def read_levels(path):
    if not os.path.exists(path):
        return []
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def run(levels_path, work_dir, only=None):
    done = {key(r) for r in read_levels(levels_path)}
    for grid in plan():
        box = "far" if grid[3] == SIDE_GAP else "near"
        if grid in done or (only and f"{grid[1]}:{box}" not in only and str(grid[1]) not in only):
            continue
        append_level(levels_path, FIELDS, solve(*grid, work_dir))


def append_level(levels_path, fields, result):
    """Adds one grid's result to the levels file (made with its header if new) and prints it."""
    new = not os.path.exists(levels_path)
    with open(levels_path, "a", newline="") as f:
        writer = csv.DictWriter(f, fields, lineterminator="\r\n")
        if new:
            writer.writeheader()
        writer.writerow(result)
    print(",".join(str(result[k]) for k in fields), flush=True)


def fit(points):
    """y_inf of y(N) = y_inf + a ln(N)/N + b/N through three (N, y)."""
    rows = [[1.0, math.log(n) / n, 1.0 / n] for n, _ in points]
    ys = [y for _, y in points]
    det = lambda m: (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])  # noqa: E731
                     - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                     + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    first = [[ys[i]] + rows[i][1:] for i in range(3)]
    return det(first) / det(rows)


def richardson(points):
    (n1, y1), (n2, y2) = points[-2:]
    return (n2 * y2 - n1 * y1) / (n2 - n1)


def extrapolate(points):
    """Near box: value, relative uncertainty (%) and the Richardson spread (%), grids coarse to fine.

    The value is the fit through the three finest grids; its uncertainty twice the
    shift from the fit through the three grids one level coarser.
    """
    value = fit(points[-3:])
    shift = abs(value - fit(points[-4:-1]))
    return value, 200.0 * shift / abs(value), 100.0 * abs(value - richardson(points)) / abs(value)


def ratio_value(points):
    """Far/near ratio: its value on the finest grid, and its whole range over the grids (%)."""
    values = [y for _, y in points]
    return values[-1], 100.0 * (max(values) - min(values)) / values[-1]


def measured(row):
    zo = float(row["zo_ohm"]) + float(row["zo_tail_ohm"])
    air = float(row["zo_air_ohm"]) + float(row["zo_air_tail_ohm"])
    return zo, (air / zo) ** 2


def table(levels_path):
    levels = {key(r): measured(r) for r in read_levels(levels_path)}
    print("er,w_over_h,t_over_h,cover_gap_over_h,side_gap_over_h,z0_ohm,eps_eff,z0_uncert_pct,"
          "eps_eff_uncert_pct,n_levels_cells_per_h")
    for w, cover in LINES:
        for er in ERS:
            near = [(n, levels.get((er, w) + near_box(cover) + (n,))) for n in NEAR_LEVELS[w]]
            far = [(n, levels.get((er, w) + far_box(cover) + (n,))) for n in FAR_LEVELS[w]]
            near = [(n, v) for n, v in near if v]
            ratio = [(n, v, levels.get((er, w) + near_box(cover) + (n,))) for n, v in far if v]
            ratio = [(n, v, u) for n, v, u in ratio if u]
            if len(near) < len(NEAR_LEVELS[w]) or len(ratio) < len(FAR_LEVELS[w]):
                print(f"# {er},{w},{cover}: not enough grids yet", file=sys.stderr)
                continue
            out = []
            for i in (0, 1):  # zo, ef
                y, uy, spread = extrapolate([(n, v[i]) for n, v in near])
                r, ur = ratio_value([(n, v[i] / u[i]) for n, v, u in ratio])
                out.append((y * r, uy + ur))
                print(f"# {er},{w},{cover},{'zo' if i == 0 else 'ef'}: near {y:.4f} ± {uy:.3f} % "
                      f"(Richardson spread {spread:.3f} %), far/near {r:.5f} ± {ur:.3f} %",
                      file=sys.stderr)
            grids = "/".join(str(n) for n, _ in near) + "+" + "/".join(
                str(n) for n, _, _ in ratio)
            print(f"{er},{w},0.0,{cover},{SIDE_GAP},{out[0][0]:.3f},{out[1][0]:.4f},"
                  f"{out[0][1]:.3f},{out[1][1]:.3f},{grids}")


def main(argv):
    if len(argv) == 2 and argv[1] == "check":
        check(((0.5, (20, 30, 40, 60, 80, 120)), (0.1, (40, 60, 80, 120, 160, 240))))
        return
    if len(argv) < 3 or argv[1] not in ("solve", "table"):
        sys.exit(__doc__)
    if argv[1] == "solve":
        work_dir = argv[3] if len(argv) > 3 else tempfile.mkdtemp(prefix="atlc-narrow-")
        only = set(argv[4:]) or None  # e.g. 0.1 (both boxes) or 0.1:near
        run(argv[2], work_dir, only)
    else:
        table(argv[2])


if __name__ == "__main__":
    main(sys.argv)
