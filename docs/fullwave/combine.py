#!/usr/bin/python3
"""Builds tests/models/data/fullwave-microstrip.csv from the runs in
docs/fullwave/runs/ (see README.md there) and prints the mesh study, the
checks and the run times.

    /usr/bin/python3 docs/fullwave/combine.py

Every line is run on four meshes, N = 3, 4, 5 and 6 cells per H, each without
and with the substrate's loss. Per line and frequency, each quantity (eps_eff,
Z_VI, Z_PI, the dielectric attenuation, the rises from 1 GHz) is extrapolated
to zero cell size from the two finest meshes, as the mean of the
extrapolations for errors falling as 1/N and as 1/N^2. Its uncertainty adds in
quadrature half their difference, twice the shift of the value when the
extrapolation moves one mesh coarser (N = 4 and 5), and the spread of the
extraction on the finest mesh. The impedances converge slowly (the field at
the edge of a strip of zero thickness is singular): at 1 GHz, where the line
is nearly static, their values are checked against the static field solution
of the same line (tests/models/data/field-solver-microstrip.csv).

The dielectric attenuation of each mesh is the lossy run's alpha minus the
lossless run's on the same mesh, pair of stations by pair
(fullwave_extract.loss_difference).
"""
import csv
import math
import pathlib

import fullwave_extract as fx

HERE = pathlib.Path(__file__).resolve().parent
RUNS = HERE / "runs"
DATA = HERE.parent.parent / "tests" / "models" / "data"
OUT = DATA / "fullwave-microstrip.csv"
STATIC = DATA / "field-solver-microstrip.csv"
SUBSTRATES = ((2.2, 0.010, 40.0), (4.4, 0.0625, 9.0), (9.8, 0.025, 15.0))
WIDTHS = (0.5, 1.0, 3.0)
MESHES = (3, 4, 5, 6)  # cells per H
DB_PER_NEPER = 20.0 / math.log(10.0)
TAND_1GHZ = 0.05
# checks: runs of one changed setting against the same run without it
VARIANTS = (
    ("absorbing boundaries at 20 H against 12 H (N = 3)", "*_far.csv", "_far"),
    ("the cells far from the strip halved (N = 4)", "*_finefar.csv", "_finefar"),
    ("whole width against the half with the magnetic wall (N = 3)", "*_n3_fullwidth.csv",
     "_fullwidth"),
)


def run(er, w, n, extra=""):
    path = RUNS / f"er{er:g}_w{w:g}_n{n}{extra}.csv"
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


def line_values(consts, alphas):
    """Per frequency: {quantity: (value, uncertainty)}; consts = {N: rows of
    fx.line_constants}, alphas = {N: fx.loss_difference}."""
    out = []
    finest = max(consts)
    first = {n: c[0] for n, c in consts.items()}
    for k in range(len(consts[finest])):
        at = {n: c[k] for n, c in consts.items()}
        fine, f0 = at[finest], first[finest]
        zpi_spread = math.hypot(fine["z_vi_spread"], fine["pi_spread"])
        zpi = {n: r["z_vi"] * r["pi_ratio"] for n, r in at.items()}
        zpi0 = {n: r["z_vi"] * r["pi_ratio"] for n, r in first.items()}
        a = {n: alphas[n][k][1] for n in alphas}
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
            "alpha": estimate(a, alphas[finest][k][2]),
        }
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


def main():
    rows = []
    study = []
    static = static_lines()
    for er, h, fmax in SUBSTRATES:
        for w in WIDTHS:
            pairs = {n: (run(er, w, n), run(er, w, n, "_lossy")) for n in MESHES}
            if not all(a and b for a, b in pairs.values()):
                print(f"Er {er} W/H {w}: a mesh is missing, line skipped")
                continue
            consts = {n: fx.line_constants(a)[0] for n, (a, _) in pairs.items()}
            alphas = {n: fx.loss_difference(b, a) for n, (a, b) in pairs.items()}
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
    with open(OUT, "w") as out:
        out.write("er,h_inch,w_over_h,f_ghz,eps_eff,eps_eff_uncert_pct,z_vi_ohm,z_vi_uncert_pct,"
                  "z_pi_ohm,z_pi_uncert_pct,tand,ad_db_per_inch,ad_uncert_pct,"
                  "eps_eff_rise_pct,eps_eff_rise_uncert,z_pi_rise_pct,z_pi_rise_uncert\n")
        for r in rows:
            out.write(f"{r[0]:g},{r[1]:g},{r[2]:g},{r[3]:g},{r[4]:.5f},{r[5]:.3f},{r[6]:.4f},"
                      f"{r[7]:.3f},{r[8]:.4f},{r[9]:.3f},{r[10]:.6g},{r[11]:.6f},{r[12]:.3f},"
                      f"{r[13]:.4f},{r[14]:.4f},{r[15]:.4f},{r[16]:.4f}\n")
    print("| run | mesh (cells) | cells | probe samples | wall time (s) |")
    print("|---|---|---:|---:|---:|")
    for path in sorted(RUNS.glob("*.csv")):
        notes = fx.read_stations(path)[1]
        print(f"| {path.stem} | {notes['mesh']} | {notes['cells']} | {notes['probe_samples']} | "
              f"{notes['wall_s']} |")
    print()
    for title, pattern, suffix in VARIANTS:
        print(f"{title}, largest change:")
        for path in sorted(RUNS.glob(pattern)):
            base = RUNS / path.name.replace(suffix, "")
            if base.exists():
                print(f"{base.stem}: {largest_change(base, path)}")
        print()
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
        for k in (0, len(values) - 1):
            f, q = values[k]
            print(f"Er {er:g} W/H {w:g} f {f:g}:")
            for key, get in (("eps", lambda r, a: r["eps"]),
                             ("z_vi", lambda r, a: r["z_vi"]),
                             ("z_pi", lambda r, a: r["z_vi"] * r["pi_ratio"]),
                             ("alpha", lambda r, a: a[1])):
                per = "  ".join(f"N{n}: {get(consts[n][k], alphas[n][k]):.5g}" for n in MESHES)
                v, u = q[key]
                print(f"  {key:6s} {per}  -> {v:.5g} ± {100 * u / v:.2f} %")


if __name__ == "__main__":
    main()
