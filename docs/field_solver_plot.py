#!/usr/bin/python3
"""Regenerates the figures of docs/accuracy.md's section "The field solver"
and prints its tables.

    /usr/bin/python3 docs/field_solver_plot.py [BUILD_DIR] [PART ...]

Builds the tool field_table (docs/tools/field_table.cpp) in BUILD_DIR
(default: build) and runs it on the exact cases, the atlc and openEMS
reference sets of tests/models/data, the loss studies and the map of the
closed forms' departures. PART names one or more of exact, atlc, losses,
frequency, map (default: all). Needs Debian's python3-matplotlib.
"""
import csv
import io
import math
import pathlib
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from accuracy_plot import ROOT, build_tool, percent  # noqa: E402

DATA = ROOT / "tests" / "models" / "data"
DOCS = ROOT / "docs"
ETA0 = 376.730313668
MU0 = 4e-7 * math.pi
DB_PER_NEPER = 20.0 / math.log(10.0)
METRES_PER_INCH = 0.0254
COLOURS = {2.2: "tab:blue", 4.4: "tab:orange", 9.8: "tab:green"}


def solve(build_dir, rows, refinements=None):
    """field_table's output for ROWS (dicts of its input columns, all with the
    same keys), as dicts of numbers (a refused row keeps its text)."""
    keys = list(rows[0])
    text = ",".join(keys) + "\n" + "".join(
        ",".join("" if r[k] is None else repr(r[k]) for k in keys) + "\n" for r in rows)
    command = [str(build_dir / "docs" / "field_table")]
    if refinements is not None:
        command += ["--refinements", str(refinements)]
    out = subprocess.run(command, input=text, text=True, capture_output=True,
                         check=True).stdout
    solved = []
    for r in csv.DictReader(io.StringIO(out)):
        solved.append({k: (float(v) if v not in ("", None) and not v.startswith("refused")
                           else v) for k, v in r.items()})
    return solved


def read_csv(name):
    with open(DATA / name, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for k in r:
            try:
                r[k] = float(r[k])
            except ValueError:
                pass
    return rows


def surface_resistance(f_ghz, sigma):
    return math.sqrt(math.pi * f_ghz * 1e9 * MU0 / sigma)


# ---------------------------------------------------------------------------
# Exact cases


def elliptic_k(k):
    a, b = 1.0, math.sqrt(1.0 - k * k)
    while abs(a - b) > 1e-15 * a:
        a, b = 0.5 * (a + b), math.sqrt(a * b)
    return math.pi / (2.0 * a)


def cohn(k):
    """A strip of modulus k midway between plates, in air: (eta0/4) K(k')/K(k)."""
    return ETA0 / 4.0 * elliptic_k(math.sqrt(1.0 - k * k)) / elliptic_k(k)


def hammerstad_jensen_z01(u):
    f = 6.0 + (2.0 * math.pi - 6.0) * math.exp(-((30.666 / u) ** 0.7528))
    return ETA0 / (2.0 * math.pi) * math.log(f / u + math.sqrt(1.0 + 4.0 / (u * u)))


EXACT_WIDTHS = (0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0)
EXACT_GAPS = (0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0)


def exact_part(build_dir):
    b = 2.0  # plate spacing in H: the strip midway
    singles = solve(build_dir, [{"er": 1.0, "w_over_h": w, "cover_over_h": 1.0}
                                for w in EXACT_WIDTHS])
    for r in singles:
        r["exact"] = cohn(math.tanh(math.pi * r["w_over_h"] / (2.0 * b)))
        r["d"] = percent(r["z"], r["exact"])
    pairs = solve(build_dir, [{"er": 1.0, "w_over_h": w, "cover_over_h": 1.0, "s_over_h": s}
                              for w in EXACT_WIDTHS for s in EXACT_GAPS])
    for r in pairs:
        w, s = r["w_over_h"], r["s_over_h"]
        ka = math.tanh(math.pi * w / (2.0 * b))
        kb = math.tanh(math.pi * (w + s) / (2.0 * b))
        r["exact_e"], r["exact_o"] = cohn(ka * kb), cohn(ka / kb)
        r["d_e"] = percent(r["z_e"], r["exact_e"])
        r["d_o"] = percent(r["z_o"], r["exact_o"])
    micro = solve(build_dir, [{"er": 1.0, "w_over_h": w} for w in EXACT_WIDTHS])
    for r in micro:
        r["exact"] = hammerstad_jensen_z01(r["w_over_h"])
        r["d"] = percent(r["z"], r["exact"])

    print("| W/H | stripline Z exact (Ω) | solver | error | estimate | "
          "air microstrip Z01 (Ω) | solver | error | estimate |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for s, m in zip(singles, micro):
        print(f"| {s['w_over_h']:g} | {s['exact']:.4f} | {s['z']:.4f} | {s['d']:+.4f} % | "
              f"{s['z_uncert_pct']:.4f} % | {m['exact']:.4f} | {m['z']:.4f} | {m['d']:+.4f} % | "
              f"{m['z_uncert_pct']:.4f} % |")
    print()
    worst_e = max(pairs, key=lambda r: abs(r["d_e"]))
    worst_o = max(pairs, key=lambda r: abs(r["d_o"]))
    print(f"pairs: {len(pairs)}; even {min(r['d_e'] for r in pairs):+.4f} to "
          f"{max(r['d_e'] for r in pairs):+.4f} % (worst W/H {worst_e['w_over_h']:g} "
          f"S/H {worst_e['s_over_h']:g}); odd {min(r['d_o'] for r in pairs):+.4f} to "
          f"{max(r['d_o'] for r in pairs):+.4f} % (worst W/H {worst_o['w_over_h']:g} "
          f"S/H {worst_o['s_over_h']:g})")
    estimate_ok = sum(1 for r in pairs if abs(r["d_e"]) <= max(r["z_uncert_pct_e"], 0.005)
                      and abs(r["d_o"]) <= max(r["z_uncert_pct_o"], 0.005))
    print(f"pairs whose error estimate covers both modes' error: {estimate_ok} of {len(pairs)}")
    print(f"largest even/odd estimate: {max(r['z_uncert_pct_e'] for r in pairs):.4f} / "
          f"{max(r['z_uncert_pct_o'] for r in pairs):.4f} %")

    fig, axes = plt.subplots(1, 2, figsize=(11, 4.2))
    ax = axes[0]
    ax.semilogx([r["w_over_h"] for r in singles], [r["d"] for r in singles], "o-",
                label="stripline (Cohn, exact)")
    ax.semilogx([r["w_over_h"] for r in micro], [r["d"] for r in micro], "s-",
                label="air microstrip (Hammerstad–Jensen Z01, ±0.01–0.03 %)")
    ax.axhspan(-0.05, 0.05, color="0.9", zorder=0)
    ax.set_xlabel("W/H")
    ax.set_ylabel("solver / reference − 1 (%)")
    ax.set_title("Single strips in air")
    ax.legend(fontsize=8)
    ax = axes[1]
    for w, colour in zip(EXACT_WIDTHS, plt.cm.viridis([i / 6 for i in range(7)])):
        sel = [r for r in pairs if r["w_over_h"] == w]
        ax.semilogx([r["s_over_h"] for r in sel], [r["d_e"] for r in sel], "o-", color=colour,
                    label=f"W/H {w:g}")
        ax.semilogx([r["s_over_h"] for r in sel], [r["d_o"] for r in sel], "x--", color=colour)
    ax.axhspan(-0.05, 0.05, color="0.9", zorder=0)
    ax.set_xlabel("S/H")
    ax.set_ylabel("solver / exact − 1 (%)")
    ax.set_title("Coupled stripline (Cohn): even o, odd x")
    ax.legend(fontsize=7, ncol=2)
    fig.suptitle("The field solver against exact and near-exact impedances; shaded: ±0.05 %")
    fig.tight_layout()
    fig.savefig(DOCS / "field-solver-exact.png", dpi=110)
    plt.close(fig)


def main(argv):
    args = argv[1:]
    build_dir = pathlib.Path("build")
    if args and args[0] not in PARTS:
        build_dir = pathlib.Path(args.pop(0))
    build_dir = build_dir.resolve()
    build_tool(build_dir, "field_table")
    for name in args or PARTS:
        print(f"## {name}\n")
        PARTS[name](build_dir)
        print()


PARTS = {"exact": exact_part}

if __name__ == "__main__":
    main(sys.argv)
