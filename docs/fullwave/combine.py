#!/usr/bin/python3
"""Builds tests/models/data/fullwave-microstrip.csv from the runs in
docs/fullwave/runs/ (see README.md there) and prints the mesh study.

    /usr/bin/python3 docs/fullwave/combine.py

Per line and frequency:
- eps_eff, z_vi and z_pi of the lossless line on the meshes of N = 3, 4 and 5
  cells per H (5 where the time allowed), extrapolated to zero cell size from
  N = 3 and the finest mesh (the widest base);
  the value is the mean of the extrapolations for errors falling as 1/N and as
  1/N^2, its mesh uncertainty half their difference plus, where N = 4 was run,
  the distance of the N = 4 result from the straight line in 1/N through
  N = 3 and 5, scaled to the extrapolation; the plane spread of the finest
  mesh is added in quadrature;
- the dielectric attenuation: lossy run minus lossless run on the same mesh,
  pair of stations by pair (fullwave_extract.loss_difference), on N = 5 where
  run (the square strips) and N = 3 otherwise; its mesh uncertainty is 1.5
  times the relative change from N = 3 to N = 5 of the square strip on the
  same substrate (the step to zero cell size for errors as 1/N), taken for
  all three widths of that substrate, and the spread of the station pairs is
  added in quadrature. The value is not extrapolated.
"""
import math
import pathlib

import fullwave_extract as fx

HERE = pathlib.Path(__file__).resolve().parent
RUNS = HERE / "runs"
OUT = HERE.parent.parent / "tests" / "models" / "data" / "fullwave-microstrip.csv"
SUBSTRATES = ((2.2, 0.010, 40.0), (4.4, 0.0625, 9.0), (9.8, 0.025, 15.0))
WIDTHS = (0.5, 1.0, 3.0)
DB_PER_NEPER = 20.0 / math.log(10.0)
TAND_1GHZ = 0.05
COARSE, MIDDLE, FINE = 3, 4, 5  # cells per H


def run(er, w, n, extra=""):
    path = RUNS / f"er{er:g}_w{w:g}_n{n}{extra}.csv"
    return path if path.exists() else None


def extrapolate(values, spread):
    """values: {N: y}, N = 3 and 4 or 3, 4 and 5; spread: the extraction's
    spread, in units of y. Returns (value, uncertainty in units of y)."""
    fine = max(values)
    yc, yf = values[COARSE], values[fine]
    ratio = fine / COARSE
    p1 = yf + (yf - yc) / (ratio - 1.0)       # error ~ 1/N
    p2 = yf + (yf - yc) / (ratio ** 2 - 1.0)  # error ~ 1/N^2
    value = 0.5 * (p1 + p2)
    mesh = 0.5 * abs(p1 - p2)
    if fine != MIDDLE and MIDDLE in values:
        # the middle mesh against the straight line in 1/N through the other
        # two: a curvature that the extrapolation does not know of, scaled by
        # the leverage of the extrapolation
        line = yc + (yf - yc) * (1 / MIDDLE - 1 / COARSE) / (1 / fine - 1 / COARSE)
        mesh += abs(values[MIDDLE] - line) * (1 / COARSE) / (1 / COARSE - 1 / MIDDLE)
    return value, math.hypot(mesh, spread)


def main():
    rows = []
    study = []
    for er, h, fmax in SUBSTRATES:
        # the loss's mesh change on the square strip
        loss_change = {}
        sq3, sq6 = run(er, 1.0, COARSE, "_lossy"), run(er, 1.0, FINE, "_lossy")
        if sq3 and sq6 and run(er, 1.0, FINE):
            a3 = fx.loss_difference(sq3, run(er, 1.0, COARSE))
            a6 = fx.loss_difference(sq6, run(er, 1.0, FINE))
            for (f, x3, _), (_, x6, _) in zip(a3, a6):
                loss_change[f] = abs(x6 / x3 - 1.0)
        for w in WIDTHS:
            meshes = {n: run(er, w, n) for n in (COARSE, MIDDLE, FINE)}
            meshes = {n: p for n, p in meshes.items() if p}
            if COARSE not in meshes or len(meshes) < 2:
                print(f"Er {er} W/H {w}: meshes {sorted(meshes)} only, skipped")
                continue
            consts = {n: fx.line_constants(p)[0] for n, p in meshes.items()}
            lossy_n = FINE if run(er, w, FINE, "_lossy") else COARSE
            alpha = fx.loss_difference(run(er, w, lossy_n, "_lossy"), run(er, w, lossy_n))
            for k, (f, a, a_spread) in enumerate(alpha):
                at = {n: c[k] for n, c in consts.items()}
                assert all(r["f_ghz"] == f for r in at.values())
                fine = at[max(at)]
                first = {n: c[0] for n, c in consts.items()}
                eps, eps_u = extrapolate({n: r["eps"] for n, r in at.items()},
                                         fine["eps_spread"] * fine["eps"])
                zvi, zvi_u = extrapolate({n: r["z_vi"] for n, r in at.items()},
                                         fine["z_vi_spread"] * fine["z_vi"])
                zpi_spread = math.hypot(fine["z_vi_spread"], fine["pi_spread"])
                zpi, zpi_u = extrapolate({n: r["z_vi"] * r["pi_ratio"] for n, r in at.items()},
                                         zpi_spread * fine["z_vi"] * fine["pi_ratio"])
                # the rise from 1 GHz, in percent: the mesh errors of the two
                # frequencies largely cancel in it
                eps_rise, eps_rise_u = extrapolate(
                    {n: 100 * (r["eps"] / first[n]["eps"] - 1) for n, r in at.items()},
                    100 * math.hypot(fine["eps_spread"], first[max(at)]["eps_spread"]))
                zpi_rise, zpi_rise_u = extrapolate(
                    {n: 100 * (r["z_vi"] * r["pi_ratio"]
                               / (first[n]["z_vi"] * first[n]["pi_ratio"]) - 1)
                     for n, r in at.items()},
                    100 * math.hypot(zpi_spread, math.hypot(first[max(at)]["z_vi_spread"],
                                                            first[max(at)]["pi_spread"])))
                tand = TAND_1GHZ / f
                ad = a * DB_PER_NEPER * 0.0254
                # mesh: the change from N = 3 to 5 extrapolated as 1/N is 1.5 times it
                ad_u = math.hypot(a_spread / a, loss_change.get(f, 0.0) * 1.5)
                rows.append((er, h, w, f, eps, 100 * eps_u / eps, zvi, 100 * zvi_u / zvi, zpi,
                             100 * zpi_u / zpi, tand, ad, 100 * ad_u, eps_rise, eps_rise_u,
                             zpi_rise, zpi_rise_u))
                study.append((er, w, f, {n: (r["eps"], r["z_vi"], r["z_vi"] * r["pi_ratio"])
                                         for n, r in sorted(at.items())}))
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
    print("absorbing boundaries at 20 H against 12 H (W/H = 3, N = 3), largest change:")
    for er, h, fmax in SUBSTRATES:
        near, far = run(er, 3.0, COARSE), run(er, 3.0, COARSE, "_far")
        if not (near and far):
            continue
        a, b = fx.line_constants(near)[0], fx.line_constants(far)[0]
        de = max(abs(y["eps"] / x["eps"] - 1) for x, y in zip(a, b))
        dz = max(abs(y["z_vi"] / x["z_vi"] - 1) for x, y in zip(a, b))
        dp = max(abs(y["z_vi"] * y["pi_ratio"] / (x["z_vi"] * x["pi_ratio"]) - 1)
                 for x, y in zip(a, b))
        print(f"Er {er:g}: eps_eff {100 * de:.3f} %, Z_VI {100 * dz:.3f} %, Z_PI {100 * dp:.3f} %")
    print()
    print("mesh study: eps_eff, Z_VI, Z_PI per mesh N (cells per H)")
    for er, w, f, per in study:
        print(f"Er {er:g} W/H {w:g} f {f:6.2f}: " + "  ".join(
            f"N{n}: {e:.5f} {zv:.3f} {zp:.3f}" for n, (e, zv, zp) in per.items()))


if __name__ == "__main__":
    main()
