#!/usr/bin/python3
"""Regenerates docs/accuracy-fullwave.png and prints the tables of the
section "At frequency: against a full-wave solver" of docs/accuracy.md.

    /usr/bin/python3 docs/accuracy_fullwave_plot.py [BUILD_DIR]

Configures and builds the target dispersion_table in BUILD_DIR (default:
build), runs it on every row of tests/models/data/fullwave-microstrip.csv and
compares our eff, zof and ad with the solver's eps_eff, Z_PI (and Z_VI) and
dielectric attenuation. Needs Debian's python3-matplotlib.
"""
import csv
import math
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from accuracy_plot import build_tool, run_tool  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "models" / "data" / "fullwave-microstrip.csv"
FIGURE = ROOT / "docs" / "accuracy-fullwave.png"
COLOURS = {0.5: "tab:blue", 1.0: "tab:orange", 3.0: "tab:green"}
SUBSTRATES = (2.2, 4.4, 9.8)
SLOPE_STEP = 0.01  # relative step of Er for the slope of eff


def read_rows():
    with open(DATA, newline="") as f:
        return [{k: float(v) for k, v in r.items()} for r in csv.DictReader(f)]


def model_table(build_dir, cases):
    """Our ef, zo, eff, zof and ad for the cases (er, h, w/h, f, tand)."""
    text = "".join(f"{er:.6g} {h:g} {w:g} {f:g} {tand:.6g}\n" for er, h, w, f, tand in cases)
    return run_tool(build_dir, "dispersion_table", text)


def our_values(build_dir, rows):
    build_tool(build_dir, "dispersion_table")
    cases = [(r["er"], r["h_inch"], r["w_over_h"], r["f_ghz"], r["tand"]) for r in rows]
    nominal = model_table(build_dir, cases)
    # our eff on substrates 1 % denser and thinner, for its slope with Er
    denser = model_table(build_dir, [(er * (1 + SLOPE_STEP), *c) for er, *c in cases])
    thinner = model_table(build_dir, [(er * (1 - SLOPE_STEP), *c) for er, *c in cases])
    for r, f, up, down in zip(rows, nominal, denser, thinner):
        r["ef"], r["zo"], r["eff"], r["zof"], r["ad"] = f[5:10]
        r["d_eff"] = 100.0 * (r["eff"] / r["eps_eff"] - 1.0)
        r["d_zpi"] = 100.0 * (r["zof"] / r["z_pi_ohm"] - 1.0)
        r["d_zvi"] = 100.0 * (r["zof"] / r["z_vi_ohm"] - 1.0)
        r["d_ad"] = 100.0 * (r["ad"] / r["ad_db_per_inch"] - 1.0)
        # the loss of a lossy substrate to first order in its loss tangent:
        # ad with the filling factor (eff - 1)/(er - 1) replaced by the slope
        # d eff / d er of our own dispersive eff
        slope = (up[7] - down[7]) / (up[0] - down[0])
        filling = (r["eff"] - 1.0) / (r["er"] - 1.0)
        r["d_ad_slope"] = 100.0 * (r["ad"] * slope / filling / r["ad_db_per_inch"] - 1.0)
    # the rise from the line's first frequency (1 GHz), ours minus the solver's,
    # in percentage points
    for _, _, line in lines_of(rows):
        first = min(line, key=lambda r: r["f_ghz"])
        for r in line:
            r["d_eff_rise"] = 100.0 * (r["eff"] / first["eff"] - 1.0) - r["eps_eff_rise_pct"]
            r["d_zpi_rise"] = 100.0 * (r["zof"] / first["zof"] - 1.0) - r["z_pi_rise_pct"]


# (difference, its solver uncertainty, short name, title)
QUANTITIES = (
    ("d_eff", "eps_eff_uncert_pct", "eff", "eff / eps_eff − 1 (%)"),
    ("d_eff_rise", "eps_eff_rise_uncert", "eff rise",
     "rise of eff from 1 GHz: ours − solver (% points)"),
    ("d_zpi", "z_pi_uncert_pct", "zof / Z_PI", "zof / Z_PI − 1 (%), power-current"),
    ("d_zpi_rise", "z_pi_rise_uncert", "zof rise",
     "rise of zof from 1 GHz: ours − Z_PI's (% points)"),
    ("d_zvi", "z_vi_uncert_pct", "zof / Z_VI", "zof / Z_VI − 1 (%), voltage-current"),
    ("d_ad", "ad_uncert_pct", "ad", "ad / solver's dielectric loss − 1 (%)"),
    ("d_ad_slope", "ad_uncert_pct", "ad by slope",
     "ad, d eff/d Er as filling factor / solver − 1 (%)"),
)


def lines_of(rows):
    keys = sorted({(r["er"], r["w_over_h"]) for r in rows})
    return [(er, w, [r for r in rows if r["er"] == er and r["w_over_h"] == w]) for er, w in keys]


def print_tables(rows):
    print("| Er | W/H | quantity | largest difference | at f (GHz) | solver there | "
          "outside the solver's band by |")
    print("|---:|---:|---|---:|---:|---:|---:|")
    for er, w, line in lines_of(rows):
        for key, unc, name, _ in QUANTITIES:
            worst = max(line, key=lambda r: abs(r[key]))
            beyond = max(line, key=lambda r: abs(r[key]) - r[unc])
            excess = abs(beyond[key]) - beyond[unc]
            outside = f"{excess:.2f} at {beyond['f_ghz']:.3g} GHz" if excess > 0 else "inside"
            print(f"| {er:g} | {w:g} | {name} | {worst[key]:+.2f} | {worst['f_ghz']:.3g} | "
                  f"± {worst[unc]:.2f} | {outside} |")
    print()
    print("| quantity | Er | lowest | highest | largest solver uncertainty |")
    print("|---|---:|---:|---:|---:|")
    for key, unc, name, _ in QUANTITIES:
        for er in SUBSTRATES:
            sel = [r for r in rows if r["er"] == er]
            if sel:
                print(f"| {name} | {er:g} | {min(r[key] for r in sel):+.2f} | "
                      f"{max(r[key] for r in sel):+.2f} | {max(r[unc] for r in sel):.2f} |")


def widened(values):
    """The range of VALUES widened by 0.1 and rounded outwards to a tenth: a band of the tests."""
    return (math.floor(10 * (min(values) - 0.1)) / 10, math.ceil(10 * (max(values) + 0.1)) / 10)


def print_bands(rows):
    """The bands of the test: per substrate, the range of each difference
    widened by 0.1 and rounded outwards to a tenth."""
    keys = (("d_eff", "eff"), ("d_zpi", "zof / Z_PI"), ("d_zpi_rise", "zof rise"),
            ("d_ad", "ad"))
    print("| Er | " + " | ".join(name for _, name in keys) + " |")
    print("|---:|" + "---|" * len(keys))
    for er in SUBSTRATES:
        sel = [r for r in rows if r["er"] == er]
        if not sel:
            continue
        cells = []
        for key, _ in keys:
            low, high = widened([r[key] for r in sel])
            cells.append(f"{low:+.1f} to {high:+.1f}")
        print(f"| {er:g} | " + " | ".join(cells) + " |")


def plot(rows):
    fig, axes = plt.subplots(len(QUANTITIES), 3, figsize=(13, 3.0 * len(QUANTITIES)),
                             sharex="col")
    for col, er in enumerate(SUBSTRATES):
        h = next((r["h_inch"] for r in rows if r["er"] == er), 0.0)
        for row, (key, unc, _, title) in enumerate(QUANTITIES):
            ax = axes[row][col]
            for e, w, line in lines_of(rows):
                if e != er:
                    continue
                f = [r["f_ghz"] for r in line]
                d = [r[key] for r in line]
                u = [r[unc] for r in line]
                ax.plot(f, d, color=COLOURS[w], marker="o", markersize=3, label=f"W/H = {w:g}")
                ax.fill_between(f, [a - b for a, b in zip(d, u)], [a + b for a, b in zip(d, u)],
                                color=COLOURS[w], alpha=0.15, linewidth=0)
            ax.axhline(0.0, color="black", linewidth=0.8)
            ax.grid(True, alpha=0.3)
            ax.set_title(f"Er {er:g}, H {h:g} inch: {title}", fontsize=8)
            if row == len(QUANTITIES) - 1:
                ax.set_xlabel("f (GHz)")
            if row == 0:
                ax.legend(fontsize="small")
    fig.suptitle("Our dispersion and dielectric loss against openEMS (FDTD), open lines; "
                 "shaded: the solver's uncertainty")
    fig.tight_layout(rect=(0, 0, 1, 0.98))
    fig.savefig(FIGURE, dpi=80)


def main(argv):
    build_dir = pathlib.Path(argv[1] if len(argv) > 1 else "build").resolve()
    rows = read_rows()
    our_values(build_dir, rows)
    print_tables(rows)
    print()
    print_bands(rows)
    plot(rows)


if __name__ == "__main__":
    main(sys.argv)
