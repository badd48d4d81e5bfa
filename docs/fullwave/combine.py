#!/usr/bin/python3
"""Builds tests/models/data/fullwave-microstrip.csv and
tests/models/data/fullwave-coupled.csv from the runs in docs/fullwave/runs/
(see README.md there) and prints the mesh study, the checks and the run
times.

    /usr/bin/python3 docs/fullwave/combine.py

Every single line is run on four meshes, N = 3, 4, 5 and 6 cells per H, each
without and with the substrate's loss; every mode of a pair on three, N = 3,
4 and 5, lossless. Per line and frequency, each quantity (eps_eff, Z_VI, Z_PI,
the dielectric attenuation, the rises from 1 GHz) is extrapolated to zero
cell size from the two finest meshes, as the mean of the extrapolations for
errors falling as 1/N and as 1/N^2. Its uncertainty adds in quadrature half
their difference, twice the shift of the value when the extrapolation moves
one mesh coarser, and the spread of the extraction on the finest mesh. The
impedances converge slowly (the field at the edge of a strip of zero
thickness is singular): at 1 GHz, where the line is nearly static, the single
lines' values are checked against the static field solution of the same line
(tests/models/data/field-solver-microstrip.csv).

The dielectric attenuation of each mesh is the lossy run's alpha minus the
lossless run's on the same mesh, pair of stations by pair
(fullwave_extract.loss_difference).

A pair's impedances are those of one strip in each mode, power-current
(Z_PI = 2 P / |I|^2, P the mode's power per strip, I the strip's current).
Two checks of its set-up: with a wide gap the mean of the two modes' eps_eff
and the geometric mean of their impedances are the single strip's, to second
order in the coupling; and each mode with its wall is the same as the whole
pair without the wall.
"""
import csv
import math
import pathlib

import fullwave_extract as fx
from fullwave_lines import (MESHES, MODES, PAIR_MESHES, PAIR_S_OVER_H, PAIR_W_OVER_H, RUNS,
                            SUBSTRATES, TAND_1GHZ, WIDE_S_OVER_H, WIDTHS, pair_run, strip_run)

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent.parent / "tests" / "models" / "data"
OUT = DATA / "fullwave-microstrip.csv"
OUT_PAIRS = DATA / "fullwave-coupled.csv"
STATIC = DATA / "field-solver-microstrip.csv"
DB_PER_NEPER = 20.0 / math.log(10.0)
# the columns of the two reference files and their formats
STRIP_COLUMNS = (
    ("er", "g"), ("h_inch", "g"), ("w_over_h", "g"), ("f_ghz", "g"),
    ("eps_eff", ".5f"), ("eps_eff_uncert_pct", ".3f"), ("z_vi_ohm", ".4f"),
    ("z_vi_uncert_pct", ".3f"), ("z_pi_ohm", ".4f"), ("z_pi_uncert_pct", ".3f"),
    ("tand", ".6g"), ("ad_db_per_inch", ".6f"), ("ad_uncert_pct", ".3f"),
    ("eps_eff_rise_pct", ".4f"), ("eps_eff_rise_uncert", ".4f"),
    ("z_pi_rise_pct", ".4f"), ("z_pi_rise_uncert", ".4f"),
)
PAIR_COLUMNS = (
    ("er", "g"), ("h_inch", "g"), ("w_over_h", "g"), ("s_over_h", "g"), ("f_ghz", "g"),
    ("eps_eff_even", ".5f"), ("eps_eff_even_uncert_pct", ".3f"),
    ("eps_eff_odd", ".5f"), ("eps_eff_odd_uncert_pct", ".3f"),
    ("z_even_ohm", ".4f"), ("z_even_uncert_pct", ".3f"),
    ("z_odd_ohm", ".4f"), ("z_odd_uncert_pct", ".3f"),
)
# checks: runs of one changed setting against the same run without it
VARIANTS = (
    ("absorbing boundaries at 20 H against 12 H (N = 3)", "*_far.csv", "_far"),
    ("the cells far from the strip halved (N = 4)", "*_finefar.csv", "_finefar"),
    ("whole width against the half with the magnetic wall (N = 3)", "*_n3_fullwidth.csv",
     "_fullwidth"),
    ("the whole pair against one strip and the wall of the mode (N = 3)", "*_whole.csv",
     "_whole"),
)


def existing(name):
    path = RUNS / f"{name}.csv"
    return path if path.exists() else None


def richardson(ns, ys):
    """From the two meshes: the mean of the extrapolations for errors as 1/N
    and as 1/N^2, and half their difference."""
    (n1, n2), (y1, y2) = ns, ys
    ratio = n2 / n1
    p1 = y2 + (y2 - y1) / (ratio - 1.0)
    p2 = y2 + (y2 - y1) / (ratio ** 2 - 1.0)
    return 0.5 * (p1 + p2), 0.5 * abs(p1 - p2)


def estimate(values, spread):
    """values: {N: y} on all meshes; spread: the extraction's spread on the
    finest, in units of y. Returns the value for zero cell size and its
    uncertainty in units of y."""
    ns = sorted(values)
    ys = [values[n] for n in ns]
    value, own = richardson(ns[-2:], ys[-2:])
    coarser, _ = richardson(ns[-3:-1], ys[-3:-1])
    return value, math.sqrt(own ** 2 + (2.0 * (value - coarser)) ** 2 + spread ** 2)


def line_values(consts, alphas=None):
    """Per frequency: {quantity: (value, uncertainty)}; consts = {N: rows of
    fx.line_constants}, alphas = {N: fx.loss_difference} (none for the
    lossless runs of a pair: no attenuation then)."""
    out = []
    finest = max(consts)
    first = {n: c[0] for n, c in consts.items()}
    for k in range(len(consts[finest])):
        at = {n: c[k] for n, c in consts.items()}
        fine, f0 = at[finest], first[finest]
        zpi_spread = math.hypot(fine["z_vi_spread"], fine["pi_spread"])
        zpi = {n: r["z_vi"] * r["pi_ratio"] for n, r in at.items()}
        zpi0 = {n: r["z_vi"] * r["pi_ratio"] for n, r in first.items()}
        eps = {n: r["eps"] for n, r in at.items()}
        # the rises from 1 GHz, in percent: the mesh errors of the two
        # frequencies largely cancel in them
        eps_rise = {n: 100 * (r["eps"] / first[n]["eps"] - 1) for n, r in at.items()}
        zpi_rise = {n: 100 * (zpi[n] / zpi0[n] - 1) for n in zpi}
        zpi0_spread = math.hypot(f0["z_vi_spread"], f0["pi_spread"])
        q = {
            "eps": estimate(eps, fine["eps_spread"] * fine["eps"]),
            "z_vi": estimate({n: r["z_vi"] for n, r in at.items()},
                             fine["z_vi_spread"] * fine["z_vi"]),
            "z_pi": estimate(zpi, zpi_spread * zpi[finest]),
            "eps_rise": estimate(eps_rise, 100 * math.hypot(fine["eps_spread"], f0["eps_spread"])),
            "z_pi_rise": estimate(zpi_rise, 100 * math.hypot(zpi_spread, zpi0_spread)),
        }
        if alphas:
            q["alpha"] = estimate({n: alphas[n][k][1] for n in alphas}, alphas[finest][k][2])
        out.append((fine["f_ghz"], q))
    return out


def static_lines():
    """Rows of the static field-solver data with the far cover:
    {(er, w/h): {"z_pi": (z0, uncert %), "eps": (eps_eff, uncert %)}}."""
    with open(STATIC, newline="") as f:
        return {(float(r["er"]), float(r["w_over_h"])): {
                    "z_pi": (float(r["z0_ohm"]), float(r["z0_uncert_pct"])),
                    "eps": (float(r["eps_eff"]), float(r["eps_eff_uncert_pct"]))}
                for r in csv.DictReader(f) if float(r["cover_gap_over_h"]) == 20.0}


def largest_change(a_path, b_path):
    a, b = fx.line_constants(a_path)[0], fx.line_constants(b_path)[0]
    de = max(abs(y["eps"] / x["eps"] - 1) for x, y in zip(a, b))
    dz = max(abs(y["z_vi"] / x["z_vi"] - 1) for x, y in zip(a, b))
    dp = max(abs(y["z_vi"] * y["pi_ratio"] / (x["z_vi"] * x["pi_ratio"]) - 1)
             for x, y in zip(a, b))
    return f"eps_eff {100 * de:.3f} %, Z_VI {100 * dz:.3f} %, Z_PI {100 * dp:.3f} %"


def strip_study():
    """The single lines: (rows of the reference CSV, [(er, w, consts,
    alphas, values)])."""
    rows = []
    study = []
    for er, h, fmax in SUBSTRATES:
        for w in WIDTHS:
            runs = {n: (existing(strip_run(er, w, n)), existing(strip_run(er, w, n, "_lossy")))
                    for n in MESHES}
            if not all(a and b for a, b in runs.values()):
                print(f"Er {er} W/H {w}: a mesh is missing, line skipped")
                continue
            consts = {n: fx.line_constants(a)[0] for n, (a, _) in runs.items()}
            alphas = {n: fx.loss_difference(b, a) for n, (a, b) in runs.items()}
            values = line_values(consts, alphas)
            for f, q in values:
                rel = {key: 100 * u / v for key, (v, u) in q.items() if key not in
                       ("eps_rise", "z_pi_rise")}
                rows.append((er, h, w, f, q["eps"][0], rel["eps"], q["z_vi"][0], rel["z_vi"],
                             q["z_pi"][0], rel["z_pi"], TAND_1GHZ / f,
                             q["alpha"][0] * DB_PER_NEPER * 0.0254, rel["alpha"],
                             q["eps_rise"][0], q["eps_rise"][1],
                             q["z_pi_rise"][0], q["z_pi_rise"][1]))
            study.append((er, w, consts, alphas, values))
    return rows, study


def pair_study():
    """The pairs: (rows of the reference CSV, [(er, {mode: (consts,
    values)})]). The impedance of a mode is its power-current impedance."""
    rows = []
    study = []
    w, s = PAIR_W_OVER_H, PAIR_S_OVER_H
    for er, h, _ in SUBSTRATES:
        runs = {mode: {n: existing(pair_run(er, w, s, mode, n)) for n in PAIR_MESHES}
                for mode in MODES}
        if not all(all(paths.values()) for paths in runs.values()):
            print(f"pair Er {er} W/H {w:g} S/H {s:g}: a mesh is missing, pair skipped")
            continue
        modes = {}
        for mode, paths in runs.items():
            consts = {n: fx.line_constants(path)[0] for n, path in paths.items()}
            modes[mode] = (consts, line_values(consts))
        for (f, even), (f_odd, odd) in zip(modes["even"][1], modes["odd"][1]):
            assert f == f_odd
            cells = [er, h, w, s, f]
            for q in (even, odd):
                cells += [q["eps"][0], 100 * q["eps"][1] / q["eps"][0]]
            for q in (even, odd):
                cells += [q["z_pi"][0], 100 * q["z_pi"][1] / q["z_pi"][0]]
            rows.append(cells)
        study.append((er, modes))
    return rows, study


def write_csv(path, columns, rows):
    """columns: (name, format) of each column, in the order of a row."""
    with open(path, "w") as out:
        out.write(",".join(name for name, _ in columns) + "\n")
        for r in rows:
            out.write(",".join(f"{v:{form}}" for v, (_, form) in zip(r, columns)) + "\n")


def print_wide_gap_check():
    """The two modes of the pair with the wide gap against the single strip on
    the same mesh: each mode's eps_eff and Z_PI relative to the single
    strip's, and the mean of the modes' eps_eff and the geometric mean of
    their impedances, which only the coupling squared moves away from it."""
    er = SUBSTRATES[0][0]
    n = PAIR_MESHES[0]
    paths = [existing(pair_run(er, PAIR_W_OVER_H, WIDE_S_OVER_H, mode, n)) for mode in MODES]
    single = existing(strip_run(er, PAIR_W_OVER_H, n))
    if not (all(paths) and single):
        return
    print(f"the wide gap S/H {WIDE_S_OVER_H:g} (Er {er:g} W/H {PAIR_W_OVER_H:g} N {n}) against "
          "the single strip, per cent (eps_eff even, odd, mean; Z_PI even, odd, geometric mean; "
          "Z_VI geometric mean):")
    even, odd = (fx.line_constants(path)[0] for path in paths)
    for e, o, one in zip(even, odd, fx.line_constants(single)[0]):
        z_one = one["z_vi"] * one["pi_ratio"]
        z_e, z_o = e["z_vi"] * e["pi_ratio"], o["z_vi"] * o["pi_ratio"]
        ratios = (e["eps"] / one["eps"], o["eps"] / one["eps"],
                  0.5 * (e["eps"] + o["eps"]) / one["eps"], z_e / z_one, z_o / z_one,
                  math.sqrt(z_e * z_o) / z_one, math.sqrt(e["z_vi"] * o["z_vi"]) / one["z_vi"])
        print(f"f {one['f_ghz']:5g}: " + " ".join(f"{100 * (r - 1):+7.3f}" for r in ratios))
    print()


def print_mesh_study(label, consts, values, alphas=None):
    """The value on each mesh N and the estimate, at 1 GHz and at the top
    frequency."""
    getters = {"eps": lambda n, k: consts[n][k]["eps"],
               "z_vi": lambda n, k: consts[n][k]["z_vi"],
               "z_pi": lambda n, k: consts[n][k]["z_vi"] * consts[n][k]["pi_ratio"],
               "alpha": lambda n, k: alphas[n][k][1]}
    for k in (0, len(values) - 1):
        f, q = values[k]
        print(f"{label} f {f:g}:")
        for key, get in getters.items():
            if key in q:
                per = "  ".join(f"N{n}: {get(n, k):.5g}" for n in sorted(consts))
                v, u = q[key]
                print(f"  {key:6s} {per}  -> {v:.5g} ± {100 * u / v:.2f} %")


def main():
    static = static_lines()
    rows, study = strip_study()
    write_csv(OUT, STRIP_COLUMNS, rows)
    pair_rows, pairs = pair_study()
    write_csv(OUT_PAIRS, PAIR_COLUMNS, pair_rows)
    print("| run | mesh (cells) | cells | probe samples | wall time (s) | end of run |")
    print("|---|---|---:|---:|---:|---:|")
    for path in sorted(RUNS.glob("*.csv")):
        notes = fx.read_stations(path)[1]
        print(f"| {path.stem} | {notes['mesh']} | {notes['cells']} | {notes['probe_samples']} | "
              f"{notes['wall_s']} | {notes.get('end_criterion', '1e-08')} |")
    print()
    for title, pattern, suffix in VARIANTS:
        print(f"{title}, largest change:")
        for path in sorted(RUNS.glob(pattern)):
            base = RUNS / path.name.replace(suffix, "")
            if base.exists():
                print(f"{base.stem}: {largest_change(base, path)}")
        print()
    print_wide_gap_check()
    print("at 1 GHz against the static field solution of the line (cover 20 H, walls 10 H):")
    for er, w, consts, alphas, values in study:
        for key in ("eps", "z_pi") if (er, w) in static else ():
            ref, ref_u = static[(er, w)][key]
            v, u = values[0][1][key]
            print(f"Er {er:g} W/H {w:g} {key}: {v:.4f} ± {100 * u / v:.2f} % against {ref:.4f} "
                  f"± {ref_u:.2f} %: {100 * (v / ref - 1):+.2f} %")
    print()
    print("mesh study per line: the value on each mesh N and the estimate, at 1 GHz and at the "
          "top frequency")
    for er, w, consts, alphas, values in study:
        print_mesh_study(f"Er {er:g} W/H {w:g}", consts, values, alphas)
    for er, modes in pairs:
        for mode, (consts, values) in modes.items():
            print_mesh_study(f"pair Er {er:g} W/H {PAIR_W_OVER_H:g} S/H {PAIR_S_OVER_H:g} {mode}",
                             consts, values)


if __name__ == "__main__":
    main()
