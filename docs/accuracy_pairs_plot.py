#!/usr/bin/python3
"""Regenerates docs/accuracy-pairs.png (and docs/accuracy-pairs-fullwave.png once the
full-wave pairs are there) and prints the tables of the section "Edge-coupled pairs"
of docs/accuracy.md.

    /usr/bin/python3 docs/accuracy_pairs_plot.py [BUILD_DIR]

Configures and builds the target pair_table in BUILD_DIR (default: build), runs it
on every pair of tests/models/data/field-solver-coupled.csv (statically) and of
tests/models/data/fullwave-coupled.csv (at each row's frequency) and compares both
modes' impedances and effective dielectric constants with the solvers'. Needs
Debian's python3-matplotlib.
"""
import math
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from accuracy_fullwave_plot import widened  # noqa: E402
from accuracy_plot import COLOURS as ER_COLOURS  # noqa: E402
from accuracy_plot import ROOT, build_tool, percent, read_reference, run_tool  # noqa: E402

DATA = ROOT / "tests" / "models" / "data"
STATIC_DATA = DATA / "field-solver-coupled.csv"
FULLWAVE_DATA = DATA / "fullwave-coupled.csv"
FIGURE = ROOT / "docs" / "accuracy-pairs.png"
FULLWAVE_FIGURE = ROOT / "docs" / "accuracy-pairs-fullwave.png"
SUBSTRATES = tuple(ER_COLOURS)
WIDTH_COLOURS = {0.5: "tab:blue", 1.0: "tab:orange", 2.0: "tab:green"}
STATIC_H_INCH = 1.0  # the static pairs see only W/H and S/H

# (difference, its solver uncertainty, name, axis title); the differences are ours /
# solver - 1 in percent but for z_diff, ours - solver in ohm
QUANTITIES = (
    ("d_zodd", "z_odd_uncert_pct", "Zodd", "Zodd: ours / solver − 1 (%)"),
    ("d_zeven", "z_even_uncert_pct", "Zeven", "Zeven: ours / solver − 1 (%)"),
    ("d_zdiff", "z_diff_uncert_ohm", "z_diff (Ω)", "z_diff = 2 Zodd: ours − solver (Ω)"),
    ("d_ee", "eps_eff_even_uncert_pct", "εeff even", "εeff even: ours / solver − 1 (%)"),
    ("d_eo", "eps_eff_odd_uncert_pct", "εeff odd", "εeff odd: ours / solver − 1 (%)"),
)
PERCENT_QUANTITIES = tuple(q for q in QUANTITIES if q[0] != "d_zdiff")


def compare(build_dir, rows, at_frequency):
    """Adds our modes and the differences to ROWS: static (H = 1 inch, pair_table's first
    four values) or at each row's h_inch and f_ghz (its last four)."""
    cases = [(r["er"], r["w_over_h"], r["s_over_h"],
              r["h_inch"] if at_frequency else STATIC_H_INCH, r["f_ghz"] if at_frequency else 0.0)
             for r in rows]
    text = "".join(f"{er:g} {w:g} {s:g} {h:g} {f:g}\n" for er, w, s, h, f in cases)
    first = 9 if at_frequency else 5
    for r, out in zip(rows, run_tool(build_dir, "pair_table", text)):
        r["ze"], r["zo"], r["ee"], r["eo"] = out[first:first + 4]
        r["ours_static"] = out[5:9]
        r["d_zodd"] = percent(r["zo"], r["z_odd_ohm"])
        r["d_zeven"] = percent(r["ze"], r["z_even_ohm"])
        r["d_zdiff"] = 2.0 * (r["zo"] - r["z_odd_ohm"])
        r["z_diff_uncert_ohm"] = 2.0 * r["z_odd_ohm"] * r["z_odd_uncert_pct"] / 100.0
        r["d_ee"] = percent(r["ee"], r["eps_eff_even"])
        r["d_eo"] = percent(r["eo"], r["eps_eff_odd"])


def cell(r, key, unc, digits=2):
    mark = " **!**" if abs(r[key]) > r[unc] else ""
    return f"{r[key]:+.{digits}f} ± {r[unc]:.{digits}f}{mark}"


def print_static_table(rows):
    print("| Er | W/H | S/H | Zodd solver (Ω) | Zodd (%) | Zeven solver (Ω) | Zeven (%) | "
          "z_diff solver (Ω) | z_diff (Ω) | εeff even (%) | εeff odd (%) |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in rows:
        print(f"| {r['er']:g} | {r['w_over_h']:g} | {r['s_over_h']:g} | {r['z_odd_ohm']:.3f} | "
              f"{cell(r, 'd_zodd', 'z_odd_uncert_pct')} | {r['z_even_ohm']:.3f} | "
              f"{cell(r, 'd_zeven', 'z_even_uncert_pct')} | {2 * r['z_odd_ohm']:.2f} | "
              f"{cell(r, 'd_zdiff', 'z_diff_uncert_ohm')} | "
              f"{cell(r, 'd_ee', 'eps_eff_even_uncert_pct')} | "
              f"{cell(r, 'd_eo', 'eps_eff_odd_uncert_pct')} |")


def print_ranges(rows, groups):
    """Per quantity and group of rows: the range of the difference, the solver's largest
    uncertainty, how many rows lie outside it and by how much at the most, and where."""
    print("| quantity | rows | lowest | highest | solver's uncertainty | outside | "
          "by at most | at |")
    print("|---|---|---:|---:|---:|---:|---:|---|")
    for key, unc, name, _ in QUANTITIES:
        for label, pick in groups:
            sel = [r for r in rows if pick(r)]
            if not sel:
                continue
            outside = [r for r in sel if abs(r[key]) > r[unc]]
            worst = max(sel, key=lambda r: abs(r[key]) - r[unc])
            excess = abs(worst[key]) - worst[unc]
            where = (f"Er {worst['er']:g}, W/H {worst['w_over_h']:g}, S/H {worst['s_over_h']:g}"
                     + (f", {worst['f_ghz']:.3g} GHz" if "f_ghz" in worst else ""))
            print(f"| {name} | {label} | {min(r[key] for r in sel):+.2f} | "
                  f"{max(r[key] for r in sel):+.2f} | {min(r[unc] for r in sel):.2f} to "
                  f"{max(r[unc] for r in sel):.2f} | {len(outside)} of {len(sel)} | "
                  + (f"{excess:.2f} | {where} |" if excess > 0 else "inside | |"))


def print_bands(rows, groups):
    """The bands of the test: per group, each percent difference's range widened."""
    print("| rows | " + " | ".join(name for _, _, name, _ in PERCENT_QUANTITIES) + " |")
    print("|---|" + "---|" * len(PERCENT_QUANTITIES))
    for label, pick in groups:
        sel = [r for r in rows if pick(r)]
        if sel:
            bands = (widened([r[key] for r in sel]) for key, _, _, _ in PERCENT_QUANTITIES)
            print(f"| {label} | " + " | ".join(f"{lo:+.1f} to {hi:+.1f}" for lo, hi in bands)
                  + " |")


MODE_COLUMNS = (("z_even_ohm", "z_even_uncert_pct", "Zeven"), ("z_odd_ohm", "z_odd_uncert_pct", "Zodd"),
                ("eps_eff_even", "eps_eff_even_uncert_pct", "εeff even"),
                ("eps_eff_odd", "eps_eff_odd_uncert_pct", "εeff odd"))


def print_ends(rows):
    """Per substrate, each difference at the lowest and the highest frequency."""
    print("| Er | f (GHz) | " + " | ".join(name for _, _, name, _ in QUANTITIES) + " |")
    print("|---:|---:|" + "---:|" * len(QUANTITIES))
    for er in SUBSTRATES:
        line = sorted((r for r in rows if r["er"] == er), key=lambda r: r["f_ghz"])
        for r in (line[0], line[-1]) if line else ():
            print(f"| {er:g} | {r['f_ghz']:g} | "
                  + " | ".join(cell(r, key, unc) for key, unc, _, _ in QUANTITIES) + " |")


def print_static_level(rows, static_rows):
    """The full-wave pairs at their lowest frequency against the static solution of the same
    pair (its box and all), and our own change from the static modes to that frequency."""
    solved = {(r["er"], r["w_over_h"], r["s_over_h"]): r for r in static_rows}
    print("| Er | f (GHz) | " + " | ".join(f"{name} full-wave / static" for _, _, name in MODE_COLUMNS)
          + " | ours at f / ours static (Zeven, Zodd, εeff even, εeff odd) |")
    print("|---:|---:|" + "---:|" * (len(MODE_COLUMNS) + 1))
    for er in SUBSTRATES:
        line = sorted((r for r in rows if r["er"] == er), key=lambda r: r["f_ghz"])
        if not line:
            continue
        r = line[0]
        static = solved[(r["er"], r["w_over_h"], r["s_over_h"])]
        cells = [f"{percent(r[col], static[col]):+.2f} % ± {math.hypot(r[unc], static[unc]):.2f}"
                 for col, unc, _ in MODE_COLUMNS]
        ours = (r["ze"], r["zo"], r["ee"], r["eo"])
        shift = ", ".join(f"{percent(a, b):+.2f}" for a, b in zip(ours, r["ours_static"]))
        print(f"| {er:g} | {r['f_ghz']:g} | " + " | ".join(cells) + f" | {shift} % |")


def plot(rows, x_key, x_label, lines_of, title, path):
    """One row of panels per quantity, one column per substrate; one curve per line of
    LINES_OF(rows on a substrate), the solver's uncertainty shaded around it."""
    fig, axes = plt.subplots(len(QUANTITIES), len(SUBSTRATES),
                             figsize=(13, 2.6 * len(QUANTITIES)), sharex="col")
    for col, er in enumerate(SUBSTRATES):
        for row, (key, unc, _, axis_title) in enumerate(QUANTITIES):
            ax = axes[row][col]
            for label, colour, line in lines_of([r for r in rows if r["er"] == er]):
                x = [r[x_key] for r in line]
                d = [r[key] for r in line]
                u = [r[unc] for r in line]
                ax.plot(x, d, color=colour, marker="o", markersize=3, label=label)
                ax.fill_between(x, [a - b for a, b in zip(d, u)], [a + b for a, b in zip(d, u)],
                                color=colour, alpha=0.15, linewidth=0)
            ax.axhline(0.0, color="black", linewidth=0.8)
            ax.grid(True, which="both", alpha=0.3)
            if x_key == "s_over_h":
                ax.set_xscale("log")
                ax.set_xticks([0.2, 0.5, 1, 2], ["0.2", "0.5", "1", "2"])
            ax.set_title(f"Er {er:g}: {axis_title}", fontsize=8)
            if row == len(QUANTITIES) - 1:
                ax.set_xlabel(x_label)
            if row == 0:
                ax.legend(fontsize="small")
    fig.suptitle(title)
    fig.tight_layout(rect=(0, 0, 1, 0.98))
    fig.savefig(path, dpi=80)


def by_width(rows):
    return [(f"W/H = {w:g}", colour, sorted((r for r in rows if r["w_over_h"] == w),
                                            key=lambda r: r["s_over_h"]))
            for w, colour in WIDTH_COLOURS.items()]


def by_pair(rows):
    pairs = sorted({(r["w_over_h"], r["s_over_h"]) for r in rows})
    return [(f"W/H = {w:g}, S/H = {s:g}", WIDTH_COLOURS.get(w, "tab:red"),
             sorted((r for r in rows if (r["w_over_h"], r["s_over_h"]) == (w, s)),
                    key=lambda r: r["f_ghz"])) for w, s in pairs]


def static_part(build_dir):
    rows = read_reference(STATIC_DATA)
    compare(build_dir, rows, at_frequency=False)
    gaps = sorted({r["s_over_h"] for r in rows})
    by_gap = [(f"S/H = {s:g}", lambda r, s=s: r["s_over_h"] == s) for s in gaps]
    print_static_table(rows)
    print()
    print_ranges(rows, [("all", lambda r: True)] + by_gap)
    print()
    print_bands(rows, by_gap)
    plot(rows, "s_over_h", "S/H", by_width,
         "Both modes of edge-coupled pairs (zero thickness), ours against atlc; "
         "shaded: the solver's uncertainty", FIGURE)


def fullwave_part(build_dir):
    rows = read_reference(FULLWAVE_DATA) if FULLWAVE_DATA.exists() else []
    if not rows:
        print("(no full-wave pairs in the data yet)")
        return
    compare(build_dir, rows, at_frequency=True)
    by_er = [(f"Er {er:g}", lambda r, er=er: r["er"] == er) for er in SUBSTRATES]
    print_ranges(rows, by_er)
    print()
    print_ends(rows)
    print()
    print_static_level(rows, read_reference(STATIC_DATA))
    print()
    print_bands(rows, by_er)
    plot(rows, "f_ghz", "f (GHz)", by_pair,
         "Both modes of edge-coupled pairs at frequency, ours against openEMS (FDTD); "
         "shaded: the solver's uncertainty", FULLWAVE_FIGURE)


def main(argv):
    build_dir = pathlib.Path(argv[1] if len(argv) > 1 else "build").resolve()
    build_tool(build_dir, "pair_table")
    static_part(build_dir)
    print()
    fullwave_part(build_dir)


if __name__ == "__main__":
    main(sys.argv)
