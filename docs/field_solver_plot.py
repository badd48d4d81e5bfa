#!/usr/bin/python3
"""Regenerates the figures of docs/accuracy.md's section "The field solver"
and prints its tables.

    /usr/bin/python3 docs/field_solver_plot.py [BUILD_DIR] [PART ...]

Builds the tool field_table (docs/tools/field_table.cpp) in BUILD_DIR
(default: build) and runs it on the exact cases, the atlc and openEMS
reference sets of tests/models/data (the older atlc sets, and the set of
lines as built with its finite-element check of the coated lines), the loss
studies and the map of the closed forms' departures. PART names one or more
of exact, atlc, built, losses, frequency, map (default: all). Needs Debian's
python3-matplotlib.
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
    """The rows of a data file, numbers as floats; lines starting with # are comments."""
    with open(DATA / name, newline="") as f:
        rows = list(csv.DictReader(line for line in f if not line.startswith("#")))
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


# ---------------------------------------------------------------------------
# atlc

ATLC_MARGIN = 0.3  # percent allowed beyond the reference's uncertainty


def atlc_singles(build_dir):
    ref = read_csv("field-solver-microstrip.csv")
    solved = solve(build_dir, [{"er": r["er"], "w_over_h": r["w_over_h"],
                                "t_over_h": r["t_over_h"], "cover_over_h": r["cover_gap_over_h"]}
                               for r in ref])
    out = []
    for r, s in zip(ref, solved):
        out.append({"set": "single", "er": r["er"], "label": f"W/H {r['w_over_h']:g}, cover "
                    f"{r['cover_gap_over_h']:g} H", "w_over_h": r["w_over_h"],
                    "quantities": [("Zo", s["z"], r["z0_ohm"], r["z0_uncert_pct"]),
                                   ("ef", s["ef"], r["eps_eff"], r["eps_eff_uncert_pct"])],
                    "estimate": s["z_uncert_pct"]})
    return out


def atlc_pairs(build_dir):
    ref = read_csv("field-solver-coupled.csv")
    solved = solve(build_dir, [{"er": r["er"], "w_over_h": r["w_over_h"],
                                "s_over_h": r["s_over_h"], "cover_over_h": 20.0} for r in ref])
    out = []
    for r, s in zip(ref, solved):
        out.append({"set": "pair", "er": r["er"], "w_over_h": r["w_over_h"],
                    "label": f"W/H {r['w_over_h']:g}, S/H {r['s_over_h']:g}",
                    "quantities": [
                        ("Zeven", s["z_e"], r["z_even_ohm"], r["z_even_uncert_pct"]),
                        ("Zodd", s["z_o"], r["z_odd_ohm"], r["z_odd_uncert_pct"]),
                        ("ef even", s["ef_e"], r["eps_eff_even"], r["eps_eff_even_uncert_pct"]),
                        ("ef odd", s["ef_o"], r["eps_eff_odd"], r["eps_eff_odd_uncert_pct"])],
                    "estimate": max(s["z_uncert_pct_e"], s["z_uncert_pct_o"])})
    return out


def atlc_part(build_dir):
    cases = atlc_singles(build_dir) + atlc_pairs(build_dir)
    print("| set | Er | line | quantity | atlc | solver | difference | atlc's uncertainty |")
    print("|---|---:|---|---|---:|---:|---:|---:|")
    outside = []
    for c in cases:
        for name, ours, theirs, unc in c["quantities"]:
            d = percent(ours, theirs)
            mark = ""
            if abs(d) > unc + ATLC_MARGIN:
                mark = " **!**"
                outside.append((c, name, d, unc))
            print(f"| {c['set']} | {c['er']:g} | {c['label']} | {name} | {theirs:.4f} | "
                  f"{ours:.4f} | {d:+.2f} %{mark} | ± {unc:.2f} |")
    print()
    for s in sorted({c["set"] for c in cases}):
        for name in sorted({q[0] for c in cases if c["set"] == s for q in c["quantities"]}):
            ds = [(percent(q[1], q[2]), q[3]) for c in cases if c["set"] == s
                  for q in c["quantities"] if q[0] == name]
            print(f"{s} {name}: {min(d for d, _ in ds):+.2f} to {max(d for d, _ in ds):+.2f} %, "
                  f"largest |d| - unc {max(abs(d) - u for d, u in ds):+.2f}")
    print("outside uncertainty + margin:", [(c["set"], c["er"], c["label"], n, round(d, 2),
                                             u) for c, n, d, u in outside])
    fig, axes = plt.subplots(1, 2, figsize=(11, 4.2))
    for ax, kind in zip(axes, ("single", "pair")):
        names = [q[0] for q in next(c for c in cases if c["set"] == kind)["quantities"]]
        for k, name in enumerate(names):
            sel = [c for c in cases if c["set"] == kind]
            xs = [i + 0.15 * (k - 1.5) for i in range(len(sel))]
            ds = [percent(c["quantities"][k][1], c["quantities"][k][2]) for c in sel]
            errs = [c["quantities"][k][3] + ATLC_MARGIN for c in sel]
            ax.errorbar(xs, ds, yerr=errs, fmt="o", ms=3, capsize=2, label=name)
        ax.set_xticks(range(len(sel)))
        ax.set_xticklabels([f"{c['er']:g}: {c['label']}" for c in sel], rotation=90, fontsize=5)
        ax.axhline(0, color="0.5", lw=0.5)
        ax.set_ylabel("solver / atlc − 1 (%)")
        ax.set_title(f"{kind} lines; bars: atlc's uncertainty + {ATLC_MARGIN} %")
        ax.legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(DOCS / "field-solver-atlc.png", dpi=110)
    plt.close(fig)


# ---------------------------------------------------------------------------
# Lines as built (atlc, and finite elements under a mask)

MILS_PER_INCH = 1000.0
FEM_MARGIN = 0.1  # percent beyond the finite elements' uncertainty


def built_label(r):
    cover = "open" if r["cover_mil"] in ("", None) else f"cover {r['cover_mil']:g}"
    return f"{r['case']} {r['mode']}, {cover}"


def built_rows(build_dir):
    """Every row of the atlc set of lines as built with the solver's value of its mode, and
    the finite-element row of the same line (None for a bare line)."""
    ref = read_csv("field-solver-built.csv")
    fem = {built_label(r): r for r in read_csv("field-solver-built-fem.csv")}

    def over_h(r, key):
        return None if r[key] in ("", None) else r[key] / r["h_mil"]

    def inputs(r):
        masked = r["mask_t_mil"] > 0 or r["mask_t_strip_mil"] > 0
        return {"er": r["er"], "h_inch": r["h_mil"] / MILS_PER_INCH,
                "w_over_h": over_h(r, "w_mil"), "w_top_over_h": over_h(r, "w_top_mil"),
                "t_over_h": over_h(r, "t_mil"), "s_over_h": over_h(r, "s_mil"),
                "cover_over_h": over_h(r, "cover_mil"),
                "mask_t_over_h": over_h(r, "mask_t_mil") if masked else None,
                "mask_t_strip_over_h": over_h(r, "mask_t_strip_mil") if masked else None,
                "mask_er": r["mask_er"]}

    out = []
    for kind in ("single", "pair"):
        sel = [r for r in ref if (r["mode"] == "single") == (kind == "single")]
        for r, s in zip(sel, solve(build_dir, [inputs(r) for r in sel])):
            suffix = {"single": "", "even": "_e", "odd": "_o"}[r["mode"]]
            out.append({"ref": r, "fem": fem.get(built_label(r)), "z": s["z" + suffix],
                        "ef": s["ef" + suffix], "estimate": s["z_uncert_pct" + suffix]})
    order = {built_label(r): k for k, r in enumerate(ref)}
    return sorted(out, key=lambda row: order[built_label(row["ref"])])


def built_part(build_dir):
    rows = built_rows(build_dir)
    print("| line | mode | cover | atlc Zo (Ω) | solver | difference | atlc's uncertainty | "
          "atlc ef | solver | difference | atlc's uncertainty | finite elements Zo / ef |")
    print("|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---|")
    outside = []
    for row in rows:
        r, f = row["ref"], row["fem"]
        dz, de = percent(row["z"], r["z_ohm"]), percent(row["ef"], r["eps_eff"])
        marks = []
        for name, d, unc in (("Zo", dz, r["z_uncert_pct"]), ("ef", de, r["eps_eff_uncert_pct"])):
            marks.append(" **!**" if abs(d) > unc + ATLC_MARGIN else "")
            if marks[-1]:
                outside.append((built_label(r), name, round(d, 2), unc))
        fem_cell = ""
        if f:
            fem_cell = (f"{f['z_ohm']:.3f} ± {f['z_uncert_pct']:.2f} % "
                        f"({percent(row['z'], f['z_ohm']):+.3f} %) / {f['eps_eff']:.4f} ± "
                        f"{f['eps_eff_uncert_pct']:.2f} % ({percent(row['ef'], f['eps_eff']):+.3f} %)")
        cover = "open" if r["cover_mil"] in ("", None) else f"{r['cover_mil']:g} mil"
        print(f"| {r['case']} | {r['mode']} | {cover} | {r['z_ohm']:.3f} | {row['z']:.3f} | "
              f"{dz:+.2f} %{marks[0]} | ± {r['z_uncert_pct']:.2f} | {r['eps_eff']:.4f} | "
              f"{row['ef']:.4f} | {de:+.2f} %{marks[1]} | ± {r['eps_eff_uncert_pct']:.2f} | "
              f"{fem_cell} |")
    print()
    bare = [row for row in rows if not row["fem"]]
    coated = [row for row in rows if row["fem"]]
    for name, sel in (("bare", bare), ("coated", coated)):
        for q, key, ukey in (("Zo", "z_ohm", "z_uncert_pct"), ("ef", "eps_eff", "eps_eff_uncert_pct")):
            ds = [(percent(row["z" if q == "Zo" else "ef"], row["ref"][key]), row["ref"][ukey])
                  for row in sel]
            within = sum(1 for d, u in ds if abs(d) <= u + ATLC_MARGIN)
            print(f"{name} rows against atlc, {q}: {min(d for d, _ in ds):+.2f} to "
                  f"{max(d for d, _ in ds):+.2f} %, {within} of {len(ds)} within the band")
    for q, key, ukey in (("Zo", "z_ohm", "z_uncert_pct"), ("ef", "eps_eff", "eps_eff_uncert_pct")):
        ds = [(percent(row["z" if q == "Zo" else "ef"], row["fem"][key]), row["fem"][ukey])
              for row in coated]
        within = sum(1 for d, u in ds if abs(d) <= u + FEM_MARGIN)
        print(f"coated rows against finite elements, {q}: {min(d for d, _ in ds):+.3f} to "
              f"{max(d for d, _ in ds):+.3f} %, {within} of {len(ds)} within its uncertainty "
              f"+ {FEM_MARGIN} %; largest uncertainty {max(u for _, u in ds):.3f} %")
    print("outside atlc's uncertainty + margin:", outside)

    fig, axes = plt.subplots(2, 1, figsize=(12, 8), sharex=True)
    xs = range(len(rows))
    for ax, (q, key, ukey) in zip(axes, (("Zo", "z_ohm", "z_uncert_pct"),
                                         ("ef", "eps_eff", "eps_eff_uncert_pct"))):
        value = "z" if q == "Zo" else "ef"
        ax.errorbar([x - 0.12 for x in xs], [percent(row[value], row["ref"][key]) for row in rows],
                    yerr=[row["ref"][ukey] for row in rows], fmt="o", ms=3, capsize=2,
                    color="tab:blue", label="solver / atlc − 1, bar: atlc's uncertainty")
        ax.errorbar([x + 0.12 for x, row in zip(xs, rows) if row["fem"]],
                    [percent(row[value], row["fem"][key]) for row in rows if row["fem"]],
                    yerr=[row["fem"][ukey] for row in rows if row["fem"]], fmt="s", ms=3,
                    capsize=2, color="tab:red",
                    label="solver / finite elements − 1, bar: their uncertainty")
        for x, row in zip(xs, rows):
            if row["fem"]:
                ax.axvspan(x - 0.5, x + 0.5, color="0.93", zorder=0)
        ax.axhline(0, color="0.5", lw=0.5)
        ax.set_ylabel(f"{q}: difference (%)")
    fig.legend(*axes[0].get_legend_handles_labels(), loc="upper center", ncol=2, fontsize=8,
               bbox_to_anchor=(0.5, 0.955))
    axes[1].set_xticks(list(xs))
    axes[1].set_xticklabels([built_label(row["ref"]) for row in rows], rotation=90, fontsize=6)
    fig.suptitle("The field solver against the atlc set of lines as built (shaded: under a "
                 "solder mask, where atlc's ef is up to 2 % high)")
    fig.tight_layout(rect=(0, 0, 1, 0.93))
    fig.savefig(DOCS / "field-solver-built.png", dpi=110)
    plt.close(fig)


# ---------------------------------------------------------------------------
# Losses

COPPER = 5.8e7
WIDE_WIDTHS = (0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0)
WIDE_THICKNESSES = (0.02, 0.1)


def wheeler_by_solver(build_dir, row, refinements=3):
    """R (ohm/inch) by Wheeler's rule on the solver's own air line: every metal
    surface recedes by dn (H + 2 dn, T - 2 dn, both widths - 2 dn); R = (Rs/eta0) dZair/dn."""
    d = 1e-3 * row["t_over_h"]
    air = dict(row, er=1.0)
    h = 1.0 + 2.0 * d
    moved = dict(air, h_inch=row["h_inch"] * h, w_over_h=(row["w_over_h"] - 2 * d) / h,
                 t_over_h=(row["t_over_h"] - 2 * d) / h)
    if "w_top_over_h" in row:
        moved["w_top_over_h"] = (row["w_top_over_h"] - 2 * d) / h
    z0, z1 = (r["z"] for r in solve(build_dir, [air, moved], refinements))
    dn_inch = d * row["h_inch"]
    return surface_resistance(row["f_ghz"], row["sigma"]) / ETA0 * (z1 - z0) / dn_inch


def hammerstad_jensen_loss(z0, w_inch, f_ghz, sigma):
    """Hammerstad and Jensen's conductor loss of a smooth strip, dB/inch:
    Rs / (Z0 W) times their current-distribution factor exp(-1.2 (Z0/eta0)^0.7)."""
    ki = math.exp(-1.2 * (z0 / ETA0) ** 0.7)
    return DB_PER_NEPER * surface_resistance(f_ghz, sigma) * ki / (z0 * w_inch)


def width_for(build_dir, base, target_ohm):
    """W/H at which the closed form gives TARGET_OHM (the reports' line)."""
    low, high = 0.1, 10.0
    for _ in range(20):
        mid = math.sqrt(low * high)
        z = solve(build_dir, [dict(base, w_over_h=mid)], 0)[0]["cf_z"]
        low, high = (mid, high) if z > target_ohm else (low, mid)
    return math.sqrt(low * high)


FIFTY_OHM_LINES = (("FR-4", 4.4, 0.0625, 0.0014), ("Er 9.8", 9.8, 0.025, 0.0007))


def losses_part(build_dir):
    print("Wide-strip limit: R W / Rs (-> 2), Er 1, 1 GHz, copper")
    print("| W/H | " + " | ".join(f"T/H {t:g}: solver | Wheeler on solver | closed-form Wheeler "
                                  "| reports'" for t in WIDE_THICKNESSES) + " |")
    print("|---:|" + "---:|" * 4 * len(WIDE_THICKNESSES))
    wide = {}
    for w in WIDE_WIDTHS:
        cells = []
        for t in WIDE_THICKNESSES:
            row = {"er": 1.0, "h_inch": 0.01, "w_over_h": w, "t_over_h": t, "sigma": COPPER,
                   "f_ghz": 1.0}
            s = solve(build_dir, [row])[0]
            scale = w * row["h_inch"] / surface_resistance(1.0, COPPER)
            r_wheeler = wheeler_by_solver(build_dir, row)

            def db_to_r(db):
                return db / DB_PER_NEPER * 2.0 * s["cf_z"]

            wide[(w, t)] = (s["r_ohm_per_inch"] * scale, r_wheeler * scale,
                            db_to_r(s["cf_ac_wheeler_db_per_inch"]) * scale,
                            db_to_r(s["cf_ac_db_per_inch"]) * scale)
            cells.append(" | ".join(f"{v:.4f}" for v in wide[(w, t)]))
        print(f"| {w:g} | " + " | ".join(cells) + " |")
    print()

    fig, ax = plt.subplots(figsize=(6.5, 4.2))
    for t, style in zip(WIDE_THICKNESSES, ("-", "--")):
        for k, (name, colour) in enumerate((("solver", "black"),
                                            ("Wheeler's rule on the solver's air line",
                                             "tab:green"),
                                            ("Wheeler's rule on the closed form", "tab:blue"),
                                            ("the reports' formula", "tab:red"))):
            ax.semilogx(WIDE_WIDTHS, [wide[(w, t)][k] for w in WIDE_WIDTHS], style,
                        color=colour, marker=".", label=f"{name}, T/H {t:g}")
    ax.axhline(2.0, color="0.5", lw=0.8)
    ax.set_xlabel("W/H")
    ax.set_ylabel("R W / Rs")
    ax.set_title("Resistance of a strip over ground, towards the wide-strip limit 2")
    ax.legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(DOCS / "field-solver-resistance.png", dpi=110)
    plt.close(fig)

    print("50 ohm lines at 1 GHz, copper (dB/inch)")
    print("| line | W/H | Zo solver | reports' | closed-form Wheeler | Hammerstad–Jensen | "
          "solver | Wheeler on solver | reports' / solver | sqrt(er/ef) |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for name, er, h, t in FIFTY_OHM_LINES:
        base = {"er": er, "h_inch": h, "w_over_h": 1.0, "t_over_h": t / h, "sigma": COPPER,
                "f_ghz": 1.0}
        row = dict(base, w_over_h=width_for(build_dir, base, 50.0))
        s = solve(build_dir, [row])[0]
        r_wheeler = wheeler_by_solver(build_dir, row)
        wheeler_db = DB_PER_NEPER * r_wheeler / (2.0 * s["z"])
        hj = hammerstad_jensen_loss(s["cf_z"], row["w_over_h"] * h, 1.0, COPPER)
        print(f"| {name} (H {h * 1000:g} mil, T {t * 1000:g} mil) | {row['w_over_h']:.4f} | "
              f"{s['z']:.2f} | {s['cf_ac_db_per_inch']:.5f} | "
              f"{s['cf_ac_wheeler_db_per_inch']:.5f} | {hj:.5f} | {s['ac_db_per_inch']:.5f} | "
              f"{wheeler_db:.5f} | {s['cf_ac_db_per_inch'] / s['ac_db_per_inch']:.3f} | "
              f"{math.sqrt(er / s['cf_ef']):.3f} |")
    print()

    print("Conductance against the filling factor, tan d 0.01, 1 GHz, T 0, open")
    print("| Er | W/H | ef | energy share er dC/der / C | filling factor er q / ef | "
          "G by the slope d ef/d er | G filling / G solver − 1 | G slope / G solver − 1 |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|")
    for er in (2.2, 4.4, 9.8):
        for w in (0.2, 1.0, 5.0):
            row = {"er": er, "w_over_h": w, "tand": 0.01, "f_ghz": 1.0}
            s, lo, hi = solve(build_dir, [row, dict(row, er=er * 0.995), dict(row, er=er * 1.005)],
                              3)
            slope = (hi["ef"] - lo["ef"]) / (0.01 * er)
            share = s["substrate_filling"]
            q = (s["ef"] - 1.0) / (er - 1.0)
            by_filling = er * q / s["ef"]
            by_slope = er * slope / s["ef"]
            print(f"| {er:g} | {w:g} | {s['ef']:.4f} | {share:.5f} | {by_filling:.5f} | "
                  f"{by_slope:.5f} | {percent(by_filling, share):+.2f} % | "
                  f"{percent(by_slope, share):+.3f} % |")


# ---------------------------------------------------------------------------
# Frequency

MM_PER_INCH = 25.4
FREQUENCY_LIMIT_PCT = 1.0


def fullwave_rows(build_dir):
    """Every full-wave row with the solver's static values of its line, as
    (line label, er, h_inch, f_ghz, [(quantity, solver, openEMS, uncertainty)])."""
    out = []
    singles = read_csv("fullwave-microstrip.csv")
    lines = sorted({(r["er"], r["h_inch"], r["w_over_h"]) for r in singles})
    solved = solve(build_dir, [{"er": e, "h_inch": h, "w_over_h": w} for e, h, w in lines])
    static = dict(zip(lines, solved))
    for r in singles:
        s = static[(r["er"], r["h_inch"], r["w_over_h"])]
        out.append((f"Er {r['er']:g}, W/H {r['w_over_h']:g}", r["er"], r["h_inch"], r["f_ghz"],
                    [("ef", s["ef"], r["eps_eff"], r["eps_eff_uncert_pct"]),
                     ("Zo / Z_PI", s["z"], r["z_pi_ohm"], r["z_pi_uncert_pct"])]))
    pairs = read_csv("fullwave-coupled.csv")
    keys = sorted({(r["er"], r["h_inch"], r["w_over_h"], r["s_over_h"]) for r in pairs})
    solved = solve(build_dir, [{"er": e, "h_inch": h, "w_over_h": w, "s_over_h": g}
                               for e, h, w, g in keys])
    static = dict(zip(keys, solved))
    for r in pairs:
        s = static[(r["er"], r["h_inch"], r["w_over_h"], r["s_over_h"])]
        out.append((f"Er {r['er']:g} pair, W/H {r['w_over_h']:g}, S/H {r['s_over_h']:g}",
                    r["er"], r["h_inch"], r["f_ghz"],
                    [("ef even", s["ef_e"], r["eps_eff_even"], r["eps_eff_even_uncert_pct"]),
                     ("ef odd", s["ef_o"], r["eps_eff_odd"], r["eps_eff_odd_uncert_pct"]),
                     ("Zeven", s["z_e"], r["z_even_ohm"], r["z_even_uncert_pct"]),
                     ("Zodd", s["z_o"], r["z_odd_ohm"], r["z_odd_uncert_pct"])]))
    return out


def frequency_part(build_dir):
    rows = fullwave_rows(build_dir)
    print("| line | quantity | at the lowest f | largest f·H within 1 % (GHz·mm) | "
          "first beyond (GHz·mm) | there | top f·H | at the top |")
    print("|---|---|---:|---:|---:|---:|---:|---:|")
    limits = []
    for label in dict.fromkeys(r[0] for r in rows):
        sel = sorted((r for r in rows if r[0] == label), key=lambda r: r[3])
        for k, (name, *_rest) in enumerate(sel[0][4]):
            within = None
            beyond = None
            for r in sel:
                _, ours, theirs, _unc = r[4][k]
                d = percent(ours, theirs)
                fh = r[3] * r[2] * MM_PER_INCH
                if abs(d) <= FREQUENCY_LIMIT_PCT and beyond is None:
                    within = (fh, d)
                elif beyond is None:
                    beyond = (fh, d)
            first = percent(sel[0][4][k][1], sel[0][4][k][2])
            top = sel[-1]
            top_d = percent(top[4][k][1], top[4][k][2])
            limits.append((label, name, within, beyond))
            print(f"| {label} | {name} | {first:+.2f} % | "
                  f"{within[0] if within else 0:.3f} | "
                  f"{'%.3f' % beyond[0] if beyond else 'none'} | "
                  f"{'%+.2f %%' % beyond[1] if beyond else ''} | "
                  f"{top[3] * top[2] * MM_PER_INCH:.3f} | {top_d:+.2f} % |")
    print()
    first_beyond = [b[0] for _, _, _, b in limits if b]
    print("lowest f·H at which some quantity first leaves 1 %:",
          min(first_beyond) if first_beyond else "none")
    fig, axes = plt.subplots(1, 2, figsize=(11, 4.2))
    for ax, names in zip(axes, (("ef", "ef even", "ef odd"), ("Zo / Z_PI", "Zeven", "Zodd"))):
        for label in dict.fromkeys(r[0] for r in rows):
            sel = sorted((r for r in rows if r[0] == label), key=lambda r: r[3])
            for k, (name, *_rest) in enumerate(sel[0][4]):
                if name not in names:
                    continue
                er = sel[0][1]
                style = {"ef": "-", "Zo / Z_PI": "-", "ef even": "--", "Zeven": "--",
                         "ef odd": ":", "Zodd": ":"}[name]
                ax.plot([r[3] * r[2] * MM_PER_INCH for r in sel],
                        [percent(r[4][k][1], r[4][k][2]) for r in sel], style,
                        color=COLOURS[er], marker=".",
                        label=f"{label}: {name}" if "pair" in label or name == names[0] else None)
        ax.axhspan(-FREQUENCY_LIMIT_PCT, FREQUENCY_LIMIT_PCT, color="0.9", zorder=0)
        ax.set_xscale("log")
        ax.set_xlabel("f·H (GHz·mm)")
        ax.set_ylabel("static solver / openEMS − 1 (%)")
        ax.set_title("effective dielectric constant" if names[0] == "ef" else
                     "impedance (power-current)")
    axes[0].legend(fontsize=6)
    fig.suptitle("Quasi-static field solution against openEMS at frequency; "
                 "single lines solid, pairs even dashed, odd dotted; shaded: ±1 %")
    fig.tight_layout()
    fig.savefig(DOCS / "field-solver-frequency.png", dpi=110)
    plt.close(fig)


# ---------------------------------------------------------------------------
# Map of the closed forms' departures

MAP_WIDTHS = (0.25, 0.5, 1.0, 2.0, 4.0)
MAP_THICKNESSES = (0.0, 0.05, 0.1, 0.2, 0.35)
MAP_ERS = (2.2, 4.4, 9.8)
MAP_PAIR_WIDTHS = (0.5, 1.0, 2.0)
MAP_GAPS = (0.1, 0.25, 0.5, 1.0, 2.0)
MAP_PAIR_THICKNESSES = (0.0, 0.1, 0.2, 0.35)
MAP_MASKS = (0.05, 0.1, 0.2, 0.4)  # mask over substrate and strips, in H
MASK_ER = 3.5


def departure(r, cf, solver):
    return percent(r[cf], r[solver])


def map_part(build_dir):
    singles = solve(build_dir, [{"er": er, "w_over_h": w, "t_over_h": t}
                                for er in MAP_ERS for t in MAP_THICKNESSES for w in MAP_WIDTHS])
    pairs = solve(build_dir, [{"er": 4.4, "w_over_h": w, "t_over_h": t, "s_over_h": g}
                              for t in MAP_PAIR_THICKNESSES for w in MAP_PAIR_WIDTHS
                              for g in MAP_GAPS])
    masked = solve(build_dir, [{"er": er, "w_over_h": w, "t_over_h": t, "mask_t_over_h": m,
                                "mask_er": MASK_ER}
                               for er in (4.4,) for w in (0.5, 2.0) for t in (0.0, 0.2)
                               for m in MAP_MASKS])
    masked_pairs = solve(build_dir, [{"er": 4.4, "w_over_h": 1.0, "t_over_h": t, "s_over_h": g,
                                      "mask_t_over_h": m, "mask_er": MASK_ER}
                                     for t in (0.0, 0.2) for g in (0.25, 1.0) for m in MAP_MASKS])

    print("Single strips, open: closed-form Zo / solver − 1 (%), ef in brackets")
    print("| Er | T/H | " + " | ".join(f"W/H {w:g}" for w in MAP_WIDTHS) + " |")
    print("|---:|---:|" + "---:|" * len(MAP_WIDTHS))
    for er in MAP_ERS:
        for t in MAP_THICKNESSES:
            sel = [r for r in singles if r["er"] == er and r["t_over_h"] == t]
            print(f"| {er:g} | {t:g} | " + " | ".join(
                f"{departure(r, 'cf_z', 'z'):+.2f} ({departure(r, 'cf_ef', 'ef'):+.2f})"
                for r in sel) + " |")
    print()
    print("Pairs, Er 4.4, open: closed-form Zodd / solver − 1 (%), Zeven in brackets")
    print("| T/H | W/H | " + " | ".join(f"S/H {g:g}" for g in MAP_GAPS) + " |")
    print("|---:|---:|" + "---:|" * len(MAP_GAPS))
    for t in MAP_PAIR_THICKNESSES:
        for w in MAP_PAIR_WIDTHS:
            sel = [r for r in pairs if r["t_over_h"] == t and r["w_over_h"] == w]
            print(f"| {t:g} | {w:g} | " + " | ".join(
                f"{departure(r, 'cf_z_o', 'z_o'):+.2f} ({departure(r, 'cf_z_e', 'z_e'):+.2f})"
                for r in sel) + " |")
    print()
    print(f"Under a mask of Er {MASK_ER:g} (the closed forms ignore it), Er 4.4: "
          "closed form / solver − 1 (%)")
    print("| line | T/H | " + " | ".join(f"mask {m:g} H" for m in MAP_MASKS) + " |")
    print("|---|---:|" + "---:|" * len(MAP_MASKS))
    for w in (0.5, 2.0):
        for t in (0.0, 0.2):
            sel = [r for r in masked if r["w_over_h"] == w and r["t_over_h"] == t]
            print(f"| single W/H {w:g}: Zo | {t:g} | " + " | ".join(
                f"{departure(r, 'cf_z', 'z'):+.2f}" for r in sel) + " |")
    for g in (0.25, 1.0):
        for t in (0.0, 0.2):
            sel = [r for r in masked_pairs if r["s_over_h"] == g and r["t_over_h"] == t]
            print(f"| pair W/H 1, S/H {g:g}: Zodd (Zeven) | {t:g} | " + " | ".join(
                f"{departure(r, 'cf_z_o', 'z_o'):+.2f} ({departure(r, 'cf_z_e', 'z_e'):+.2f})"
                for r in sel) + " |")

    fig, axes = plt.subplots(1, 3, figsize=(14, 4.4))
    ax = axes[0]
    for t, colour in zip(MAP_THICKNESSES, plt.cm.viridis([i / 5 for i in range(5)])):
        for er, style in zip(MAP_ERS, (":", "-", "--")):
            sel = [r for r in singles if r["er"] == er and r["t_over_h"] == t]
            ax.semilogx([r["w_over_h"] for r in sel], [departure(r, "cf_z", "z") for r in sel],
                        style, color=colour, marker=".",
                        label=f"T/H {t:g}" if er == 4.4 else None)
    ax.set_xlabel("W/H")
    ax.set_title("single strip Zo (Er 2.2 dotted, 4.4 solid, 9.8 dashed)")
    ax.legend(fontsize=7)
    ax = axes[1]
    for t, colour in zip(MAP_PAIR_THICKNESSES, plt.cm.viridis([i / 4 for i in range(4)])):
        for w, style in zip(MAP_PAIR_WIDTHS, (":", "-", "--")):
            sel = [r for r in pairs if r["t_over_h"] == t and r["w_over_h"] == w]
            ax.semilogx([r["s_over_h"] for r in sel], [departure(r, "cf_z_o", "z_o") for r in sel],
                        style, color=colour, marker=".",
                        label=f"T/H {t:g}" if w == 1.0 else None)
    ax.set_xlabel("S/H")
    ax.set_title("pair Zodd, Er 4.4 (W/H 0.5 dotted, 1 solid, 2 dashed)")
    ax.legend(fontsize=7)
    ax = axes[2]
    for w, t, style in ((0.5, 0.0, ":"), (0.5, 0.2, "-"), (2.0, 0.0, "-."), (2.0, 0.2, "--")):
        sel = [r for r in masked if r["w_over_h"] == w and r["t_over_h"] == t]
        ax.plot([r["mask_t_over_h"] for r in sel], [departure(r, "cf_z", "z") for r in sel],
                style, color="tab:blue", marker=".", label=f"single W/H {w:g}, T/H {t:g}")
    for g, t, style in ((0.25, 0.0, ":"), (0.25, 0.2, "-"), (1.0, 0.0, "-."), (1.0, 0.2, "--")):
        sel = [r for r in masked_pairs if r["s_over_h"] == g and r["t_over_h"] == t]
        ax.plot([r["mask_t_over_h"] for r in sel], [departure(r, "cf_z_o", "z_o") for r in sel],
                style, color="tab:red", marker=".", label=f"pair Zodd S/H {g:g}, T/H {t:g}")
    ax.set_xlabel("mask thickness / H (Er 3.5)")
    ax.set_title("under solder mask, Er 4.4")
    ax.legend(fontsize=7)
    for ax in axes:
        ax.axhspan(-1, 1, color="0.85", zorder=0)
        ax.axhspan(-3, 3, color="0.94", zorder=0)
        ax.set_ylabel("closed form / solver − 1 (%)")
    fig.suptitle("Where the closed forms depart from the field solution "
                 "(shaded: within 1 % and 3 %)")
    fig.tight_layout()
    fig.savefig(DOCS / "field-solver-map.png", dpi=110)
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


PARTS = {"exact": exact_part, "atlc": atlc_part, "built": built_part, "losses": losses_part,
         "frequency": frequency_part, "map": map_part}

if __name__ == "__main__":
    main(sys.argv)
