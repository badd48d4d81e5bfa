#!/usr/bin/python3
"""Builds tests/models/data/fullwave-microstrip.csv from the runs in
docs/fullwave/runs/ (see README.md there) and prints the mesh study, the
check of the absorbing boundaries and the run times.

    /usr/bin/python3 docs/fullwave/combine.py

Per line and frequency:
- eps_eff, z_vi and z_pi of the lossless line on the meshes of N = 3 and 4
  cells per H, extrapolated to zero cell size: the value is the mean of the
  extrapolations for errors falling as 1/N and as 1/N^2, its mesh uncertainty
  half their difference; the spread of the station pairs (for Z_PI also of the
  stations' power ratios) on N = 4 is added in quadrature. The rise from the
  first frequency (1 GHz) is extrapolated in the same way.
- A line without an N = 4 run takes the relative correction from N = 3 to the
  extrapolated value, and its uncertainty, from the square strip (W/H = 1) on
  the same substrate; the uncertainty is widened by the whole correction.
- The dielectric attenuation: the lossy run's alpha minus the lossless run's
  on the same mesh, pair of stations by pair (fullwave_extract.loss_difference),
  from N = 3; its uncertainty is the spread of the pairs and a mesh term, the
  change from N = 3 to N = 4 of the square strip on the same substrate times 3
  (the step from N = 4 to zero cell size for errors as 1/N), added in
  quadrature. Without that run, the mesh term is the relative mesh correction
  of eps_eff - 1 of the same line (the share of the field in the substrate
  that the loss follows).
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
COARSE, FINE = 3, 4  # cells per H


def run(er, w, n, extra=""):
    path = RUNS / f"er{er:g}_w{w:g}_n{n}{extra}.csv"
    return path if path.exists() else None


def extrapolate(values, spread):
    """values: {N: y} for N = 3 and 4; spread: the extraction's spread in
    units of y. Returns (value, uncertainty in units of y)."""
    yc, yf = values[COARSE], values[FINE]
    ratio = FINE / COARSE
    p1 = yf + (yf - yc) / (ratio - 1.0)       # error ~ 1/N
    p2 = yf + (yf - yc) / (ratio ** 2 - 1.0)  # error ~ 1/N^2
    return 0.5 * (p1 + p2), math.hypot(0.5 * (p1 - p2), spread)


def line_values(consts):
    """Per frequency: {quantity: (value, uncertainty)} of a line with runs on
    both meshes; consts = {N: fx.line_constants rows}."""
    out = []
    first = {n: c[0] for n, c in consts.items()}
    for k in range(len(consts[COARSE])):
        at = {n: c[k] for n, c in consts.items()}
        fine = at[FINE]
        zpi_spread = math.hypot(fine["z_vi_spread"], fine["pi_spread"])
        q = {}
        q["eps"] = extrapolate({n: r["eps"] for n, r in at.items()},
                               fine["eps_spread"] * fine["eps"])
        q["z_vi"] = extrapolate({n: r["z_vi"] for n, r in at.items()},
                                fine["z_vi_spread"] * fine["z_vi"])
        q["z_pi"] = extrapolate({n: r["z_vi"] * r["pi_ratio"] for n, r in at.items()},
                                zpi_spread * fine["z_vi"] * fine["pi_ratio"])
        # the rise from 1 GHz, in percent: the mesh errors of the two
        # frequencies largely cancel in it
        f0 = first[FINE]
        q["eps_rise"] = extrapolate(
            {n: 100 * (r["eps"] / first[n]["eps"] - 1) for n, r in at.items()},
            100 * math.hypot(fine["eps_spread"], f0["eps_spread"]))
        q["z_pi_rise"] = extrapolate(
            {n: 100 * (r["z_vi"] * r["pi_ratio"] / (first[n]["z_vi"] * first[n]["pi_ratio"]) - 1)
             for n, r in at.items()},
            100 * math.hypot(zpi_spread, math.hypot(f0["z_vi_spread"], f0["pi_spread"])))
        out.append(q)
    return out


def borrowed(coarse_rows, square_values, square_coarse):
    """Values of a line run on N = 3 only, corrected like the square strip."""
    out = []
    for r, sq, sq3 in zip(coarse_rows, square_values, square_coarse):
        q = {}
        raw = {"eps": r["eps"], "z_vi": r["z_vi"], "z_pi": r["z_vi"] * r["pi_ratio"]}
        raw_sq = {"eps": sq3["eps"], "z_vi": sq3["z_vi"], "z_pi": sq3["z_vi"] * sq3["pi_ratio"]}
        for key in raw:
            corr = sq[key][0] / raw_sq[key]
            rel = math.hypot(sq[key][1] / sq[key][0], corr - 1.0)
            q[key] = (raw[key] * corr, raw[key] * corr * rel)
        # rises: shifted by the square strip's change of rise, uncertainty widened by it
        f0 = coarse_rows[0]
        sq0 = square_coarse[0]
        rise = {"eps_rise": 100 * (r["eps"] / f0["eps"] - 1),
                "z_pi_rise": 100 * (r["z_vi"] * r["pi_ratio"] / (f0["z_vi"] * f0["pi_ratio"]) - 1)}
        rise_sq = {"eps_rise": 100 * (sq3["eps"] / sq0["eps"] - 1),
                   "z_pi_rise": 100 * (sq3["z_vi"] * sq3["pi_ratio"]
                                       / (sq0["z_vi"] * sq0["pi_ratio"]) - 1)}
        for key in rise:
            shift = sq[key][0] - rise_sq[key]
            q[key] = (rise[key] + shift, math.hypot(sq[key][1], shift))
        out.append(q)
    return out


def main():
    rows = []
    study = []
    for er, h, fmax in SUBSTRATES:
        square = {n: run(er, 1.0, n) for n in (COARSE, FINE)}
        if not all(square.values()):
            print(f"Er {er}: the square strip lacks a mesh, substrate skipped")
            continue
        sq_consts = {n: fx.line_constants(p)[0] for n, p in square.items()}
        sq_values = line_values(sq_consts)
        loss_change = None
        if run(er, 1.0, FINE, "_lossy"):
            a3 = fx.loss_difference(run(er, 1.0, COARSE, "_lossy"), square[COARSE])
            a4 = fx.loss_difference(run(er, 1.0, FINE, "_lossy"), square[FINE])
            loss_change = [abs(x4 / x3 - 1.0) for (_, x3, _), (_, x4, _) in zip(a3, a4)]
        for w in WIDTHS:
            meshes = {n: run(er, w, n) for n in (COARSE, FINE)}
            if not meshes[COARSE] or not run(er, w, COARSE, "_lossy"):
                print(f"Er {er} W/H {w}: no coarse runs, skipped")
                continue
            consts = {n: fx.line_constants(p)[0] for n, p in meshes.items() if p}
            if FINE in consts:
                values, how = line_values(consts), "N = 3, 4"
            else:
                values = borrowed(consts[COARSE], sq_values, sq_consts[COARSE])
                how = "N = 3, corrected as W/H = 1"
            alpha = fx.loss_difference(run(er, w, COARSE, "_lossy"), meshes[COARSE])
            for k, (f, a, a_spread) in enumerate(alpha):
                q = values[k]
                if loss_change:
                    mesh = 3.0 * loss_change[k]
                else:
                    eps3 = consts[COARSE][k]["eps"]
                    mesh = abs((q["eps"][0] - 1.0) / (eps3 - 1.0) - 1.0)
                ad = a * DB_PER_NEPER * 0.0254
                ad_u = math.hypot(a_spread / a, mesh)
                rows.append((er, h, w, f,
                             q["eps"][0], 100 * q["eps"][1] / q["eps"][0],
                             q["z_vi"][0], 100 * q["z_vi"][1] / q["z_vi"][0],
                             q["z_pi"][0], 100 * q["z_pi"][1] / q["z_pi"][0],
                             TAND_1GHZ / f, ad, 100 * ad_u,
                             q["eps_rise"][0], q["eps_rise"][1],
                             q["z_pi_rise"][0], q["z_pi_rise"][1]))
                study.append((er, w, f, how, {n: (c[k]["eps"], c[k]["z_vi"],
                                                  c[k]["z_vi"] * c[k]["pi_ratio"])
                                              for n, c in sorted(consts.items())}))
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
    print("whole width against the half with the magnetic wall (N = 3), largest change:")
    for path in sorted(RUNS.glob("*_n3_fullwidth.csv")):
        half = RUNS / path.name.replace("_fullwidth", "")
        if not half.exists():
            continue
        a, b = fx.line_constants(half)[0], fx.line_constants(path)[0]
        de = max(abs(y["eps"] / x["eps"] - 1) for x, y in zip(a, b))
        dz = max(abs(y["z_vi"] / x["z_vi"] - 1) for x, y in zip(a, b))
        dp = max(abs(y["z_vi"] * y["pi_ratio"] / (x["z_vi"] * x["pi_ratio"]) - 1)
                 for x, y in zip(a, b))
        print(f"{half.stem}: eps_eff {100 * de:.3f} %, Z_VI {100 * dz:.3f} %, Z_PI {100 * dp:.3f} %")
    print()
    print("mesh study: eps_eff, Z_VI, Z_PI per mesh N (cells per H)")
    for er, w, f, how, per in study:
        print(f"Er {er:g} W/H {w:g} f {f:6.2f} ({how}): " + "  ".join(
            f"N{n}: {e:.5f} {zv:.3f} {zp:.3f}" for n, (e, zv, zp) in per.items()))


if __name__ == "__main__":
    main()
