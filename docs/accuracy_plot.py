#!/usr/bin/python3
"""Regenerates docs/accuracy.png and prints the comparison table of docs/accuracy.md.

    /usr/bin/python3 docs/accuracy_plot.py [BUILD_DIR]

Configures and builds the target static_table in BUILD_DIR (default: build),
runs it on every line of the field-solver reference data and on a sweep of
cover heights, and compares. Needs Debian's python3-matplotlib.
"""
import csv
import math
import pathlib
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "models" / "data" / "field-solver-microstrip.csv"
FIGURE = ROOT / "docs" / "accuracy.png"
OPEN_GAP = 20.0  # cover gap of the lines the data call open, in H
NEAR_GAPS = (2.0, 5.0)
COVER_WIDTH = 1.0  # W/H of the near-cover lines
COLOURS = {2.2: "tab:blue", 4.4: "tab:orange", 9.8: "tab:green"}
SHIFT = {2.2: 0.94, 4.4: 1.0, 9.8: 1.06}  # spreads the error bars of one W/H apart


def build_tool(build_dir, target):
    """Configures BUILD_DIR and builds one of the tools of docs/tools in it."""
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir)], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", target], check=True,
                   stdout=subprocess.DEVNULL)


def run_tool(build_dir, target, text):
    """The tool's output lines for the input TEXT, each split into numbers."""
    out = subprocess.run([str(build_dir / "docs" / target)], input=text, text=True,
                         capture_output=True, check=True).stdout
    return [[float(v) for v in line.split()] for line in out.splitlines()]


def static_model(build_dir, cases):
    """Our zo and ef for each (er, w_over_h, cover_gap_over_h)."""
    build_tool(build_dir, "static_table")
    text = "".join(f"{er} {w} {c}\n" for er, w, c in cases)
    return [(f[3], f[4]) for f in run_tool(build_dir, "static_table", text)]


def read_reference(path=DATA):
    """The rows of a field-solver table, every column but the grids a number."""
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for k in r:
            if k != "n_levels_cells_per_h":
                r[k] = float(r[k])
    return rows


def percent(ours, solver):
    return 100.0 * (ours / solver - 1.0)


def print_table(rows):
    print("| Er | W/H | cover gap/H | Zo solver (Ω) | Zo ours (Ω) | difference | "
          "ef solver | ef ours | difference |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in rows:
        def cell(diff, uncert):
            mark = " **!**" if abs(diff) > uncert else ""
            return f"{diff:+.2f} % ± {uncert:.2f}{mark}"

        print(f"| {r['er']:g} | {r['w_over_h']:g} | {r['cover_gap_over_h']:g} | "
              f"{r['z0_ohm']:.3f} | {r['zo']:.3f} | {cell(r['dz'], r['z0_uncert_pct'])} | "
              f"{r['eps_eff']:.4f} | {r['ef']:.4f} | {cell(r['de'], r['eps_eff_uncert_pct'])} |")


def cover_changes(rows, by_case, sweep_model, sweep_gaps):
    """Change of zo and ef from the open line to a near cover, in percent."""
    changes = {}
    for er in COLOURS:
        ref = by_case[(er, COVER_WIDTH, OPEN_GAP)]
        solver = []
        for gap in NEAR_GAPS:
            r = by_case[(er, COVER_WIDTH, gap)]
            solver.append((gap, percent(r["z0_ohm"], ref["z0_ohm"]),
                           math.hypot(r["z0_uncert_pct"], ref["z0_uncert_pct"]),
                           percent(r["eps_eff"], ref["eps_eff"]),
                           math.hypot(r["eps_eff_uncert_pct"], ref["eps_eff_uncert_pct"]),
                           percent(r["zo"], ref["zo"]), percent(r["ef"], ref["ef"])))
        zo_open, ef_open = sweep_model[er][sweep_gaps.index(OPEN_GAP)]
        curve = [(percent(zo, zo_open), percent(ef, ef_open)) for zo, ef in sweep_model[er]]
        changes[er] = (solver, curve)
    return changes


def main(argv):
    build_dir = pathlib.Path(argv[1] if len(argv) > 1 else "build").resolve()
    rows = read_reference()
    sweep_gaps = [1.0 + 0.25 * i for i in range(117)]  # 1 H to 30 H
    if OPEN_GAP not in sweep_gaps:
        sweep_gaps.append(OPEN_GAP)
    cases = [(r["er"], r["w_over_h"], r["cover_gap_over_h"]) for r in rows]
    cases += [(er, COVER_WIDTH, gap) for er in COLOURS for gap in sweep_gaps]
    model = static_model(build_dir, cases)
    for r, (zo, ef) in zip(rows, model):
        r["zo"], r["ef"] = zo, ef
        r["dz"], r["de"] = percent(zo, r["z0_ohm"]), percent(ef, r["eps_eff"])
    rest = model[len(rows):]
    sweep_model = {er: rest[i * len(sweep_gaps):(i + 1) * len(sweep_gaps)]
                   for i, er in enumerate(COLOURS)}
    by_case = {(r["er"], r["w_over_h"], r["cover_gap_over_h"]): r for r in rows}

    print_table(rows)
    changes = cover_changes(rows, by_case, sweep_model, sweep_gaps)
    print()
    print("| Er | cover gap/H | Zo change solver | Zo change ours | ef change solver | "
          "ef change ours |")
    print("|---:|---:|---:|---:|---:|---:|")
    for er, (solver, _) in changes.items():
        for gap, dz, uz, de, ue, oz, oe in solver:
            print(f"| {er:g} | {gap:g} | {dz:+.2f} % ± {uz:.2f} | {oz:+.2f} % | "
                  f"{de:+.2f} % ± {ue:.2f} | {oe:+.2f} % |")

    fig, axes = plt.subplots(2, 2, figsize=(11, 8.5))
    open_rows = [r for r in rows if r["cover_gap_over_h"] == OPEN_GAP]
    for ax, key, uncert, name in ((axes[0][0], "dz", "z0_uncert_pct", "Zo"),
                                  (axes[0][1], "de", "eps_eff_uncert_pct", "ef")):
        for er, colour in COLOURS.items():
            line = sorted((r for r in open_rows if r["er"] == er), key=lambda r: r["w_over_h"])
            ax.errorbar([r["w_over_h"] * SHIFT[er] for r in line], [r[key] for r in line],
                        yerr=[r[uncert] for r in line], color=colour, marker="o", capsize=3,
                        label=f"Er = {er:g}")
        ax.axhline(0.0, color="black", linewidth=0.8)
        ax.set_xscale("log")
        ax.set_xticks([0.1, 0.2, 0.5, 1, 2, 5, 10], ["0.1", "0.2", "0.5", "1", "2", "5", "10"])
        ax.set_xlabel("W/H")
        ax.set_ylabel(f"{name}: ours / solver − 1 (%)")
        ax.set_title(f"{name}, cover at {OPEN_GAP:g} H, walls at 10 H; bars: solver uncertainty")
        ax.grid(True, which="both", alpha=0.3)
        ax.legend()

    for ax, solver_at, curve_at, name in ((axes[1][0], (1, 2), 0, "Zo"),
                                          (axes[1][1], (3, 4), 1, "ef")):
        for er, colour in COLOURS.items():
            solver, curve = changes[er]
            ax.plot(sweep_gaps, [c[curve_at] for c in curve], color=colour,
                    label=f"ours, Er = {er:g}")
            ax.errorbar([s[0] for s in solver], [s[solver_at[0]] for s in solver],
                        yerr=[s[solver_at[1]] for s in solver], color=colour, marker="o",
                        linestyle="none", capsize=3, label=f"solver, Er = {er:g}")
        ax.axhline(0.0, color="black", linewidth=0.8)
        ax.set_xscale("log")
        ax.set_xticks([1, 2, 5, 10, 20, 30], ["1", "2", "5", "10", "20", "30"])
        ax.set_xlabel("cover gap above the substrate / H")
        ax.set_ylabel(f"{name} change from the {OPEN_GAP:g} H cover (%)")
        ax.set_title(f"Near cover, W/H = {COVER_WIDTH:g}; bars: both rows' uncertainties")
        ax.grid(True, which="both", alpha=0.3)
        ax.legend(fontsize="small", ncol=2)

    fig.suptitle("Static model (zero thickness) against the finite-difference field solver")
    fig.tight_layout()
    fig.savefig(FIGURE, dpi=100)


if __name__ == "__main__":
    main(sys.argv)
