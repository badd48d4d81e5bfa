#!/usr/bin/python3
"""Propagation constant and impedances of a simulated line from the station
data written by microstrip_fdtd.py (docs/fullwave/runs/*.csv).

From two stations 1 and 2 at distance d on one uniform line carrying waves in
both directions, whatever their mixture:

    cosh(gamma d) = (V1 I1 + V2 I2) / (V1 I2 + V2 I1)
    Z^2           = (V1^2 - V2^2) / (I1^2 - I2^2)

V is the mean of the voltages on the two mesh planes beside the current's
plane; divided by cosh(gamma dx / 2) it is the voltage on the current's plane.
The scale cancels in cosh(gamma d) and is corrected in Z.

Both formulas lose accuracy where sin(beta d) is near 0 (d near a multiple of
half a wavelength). Every pair of stations gives a value; a pair is kept when
|sin(beta d)| > 1/2 and weighted by d |sin(beta d)|, the inverse of its error
for a given error of the probe values. The spread is the largest deviation of
a kept pair from the weighted mean.

The power-current impedance: at each station the ratio of the Poynting flux
to Re(V I*)/2 (voltage on the plane of the electric field) is the ratio
Z_PI / Z_VI for any standing wave on the line. Its spread over the stations
shows how much field that is not the line's own (radiation and surface waves
from the source) crosses the station planes.
"""
import math

import numpy as np

C0 = 299792458.0


def read_stations(path):
    """{f_ghz: list of (x_m, v, va, i, p)} and the run's comment lines."""
    data = {}
    notes = {}
    with open(path) as f:
        header = f.readline().strip().split(",")
        for line in f:
            if line.startswith("#"):
                words = line[1:].split()
                for key, value in zip(words[0::2], words[1::2]):
                    notes[key] = value
                continue
            r = dict(zip(header, line.strip().split(",")))
            fg = float(r["f_ghz"])
            data.setdefault(fg, []).append((
                float(r["x_mm"]) * 1e-3,
                complex(float(r["v_re"]), float(r["v_im"])),
                complex(float(r["va_re"]), float(r["va_im"])),
                complex(float(r["i_re"]), float(r["i_im"])),
                float(r["p_w"])))
    return data, notes


def pair_gammas(st):
    """gamma of every pair of stations, on the branch continued from the
    closest pair (whose phase is below pi)."""
    n = len(st)
    pairs = sorted(((a, b) for a in range(n) for b in range(a + 1, n)),
                   key=lambda ab: st[ab[1]][0] - st[ab[0]][0])
    estimate = None
    result = {}
    for a, b in pairs:
        d = st[b][0] - st[a][0]
        v1, i1, v2, i2 = st[a][1], st[a][3], st[b][1], st[b][3]
        base = np.arccosh((v1 * i1 + v2 * i2) / (v1 * i2 + v2 * i1) + 0j)
        options = [(s * base + 2j * math.pi * m) / d for m in range(-60, 61) for s in (1, -1)]
        options = [o for o in options if o.imag > 0]
        if estimate is None:
            g = min(options, key=lambda o: o.imag)
        else:
            g = min(options, key=lambda o: abs(o.imag - estimate))
        result[(a, b)] = g
        known = [(result[p].imag, st[p[1]][0] - st[p[0]][0]) for p in result]
        known = [(beta, d * abs(math.sin(beta * d))) for beta, d in known]
        estimate = sum(beta * w for beta, w in known) / sum(w for _, w in known)
    return result


def weights(st, gammas):
    """Weights d |sin(beta d)| of the kept pairs: those with at least half the
    largest weight."""
    weight = {}
    for (a, b), g in gammas.items():
        d = st[b][0] - st[a][0]
        weight[(a, b)] = d * abs(math.sin(g.imag * d))
    best = max(weight.values())
    return {p: w for p, w in weight.items() if w >= 0.5 * best}


def line_constants(path):
    """One dict per frequency: f_ghz, eps (lossless-line eps_eff from beta),
    eps_spread (relative), alpha (Np/m) and alpha of each kept pair, z_vi,
    z_vi_spread (relative), pi_ratio (mean over stations of Z_PI/Z_VI) and
    pi_spread (relative), the kept pairs and their gammas."""
    data, notes = read_stations(path)
    dx = float(notes["dx_mm"]) * 1e-3
    rows = []
    for fg in sorted(data):
        st = data[fg]
        omega = 2 * math.pi * fg * 1e9
        gammas = pair_gammas(st)
        kept = weights(st, gammas)
        total = sum(kept.values())
        gam = sum(gammas[p] * w for p, w in kept.items()) / total
        eps = (gam.imag * C0 / omega) ** 2
        eps_spread = max(abs((gammas[p].imag * C0 / omega) ** 2 / eps - 1) for p in kept)
        half = np.cosh(gam * dx / 2)
        zs = {}
        for a, b in kept:
            v1, i1, v2, i2 = st[a][1], st[a][3], st[b][1], st[b][3]
            zs[(a, b)] = abs(np.sqrt((v1 * v1 - v2 * v2) / (i1 * i1 - i2 * i2)) / half)
        z = sum(zs[p] * w for p, w in kept.items()) / total
        z_spread = max(abs(zs[p] / z - 1) for p in kept)
        ratios = [s[4] / (0.5 * (s[2] * s[3].conjugate()).real) for s in st]
        ratio = sum(ratios) / len(ratios)  # 0 for a lossy run: no power recorded
        rows.append(dict(f_ghz=fg, eps=eps, eps_spread=eps_spread, alpha=gam.real,
                         gammas=gammas, kept=kept, z_vi=z, z_vi_spread=z_spread,
                         pi_ratio=ratio,
                         pi_spread=max(abs(r / ratio - 1) for r in ratios) if ratio else math.nan))
    return rows, notes


def loss_difference(lossy_path, lossless_path):
    """Attenuation due to the substrate's loss alone, Np/m, per frequency:
    the lossy run's alpha minus the lossless run's, pair by pair over the
    pairs kept in the lossless run, so that what the launch leaves on the
    stations (the same in both runs) cancels. Returns (f_ghz, alpha, spread)."""
    lossy, _ = line_constants(lossy_path)
    lossless, _ = line_constants(lossless_path)
    out = []
    for a, b in zip(lossy, lossless):
        assert a["f_ghz"] == b["f_ghz"]
        diffs = {p: a["gammas"][p].real - b["gammas"][p].real for p in b["kept"]}
        total = sum(b["kept"].values())
        alpha = sum(diffs[p] * w for p, w in b["kept"].items()) / total
        out.append((a["f_ghz"], alpha, max(abs(d - alpha) for d in diffs.values())))
    return out


if __name__ == "__main__":
    import sys
    rows, notes = line_constants(sys.argv[1])
    for r in rows:
        print(f"{r['f_ghz']:6.2f} eps {r['eps']:.5f} ±{100 * r['eps_spread']:.3f}% "
              f"alpha {r['alpha']:.4f} Np/m  Zvi {r['z_vi']:.3f} ±{100 * r['z_vi_spread']:.3f}% "
              f"PI/VI {r['pi_ratio']:.4f} ±{100 * r['pi_spread']:.2f}%")
    if len(sys.argv) > 2:
        for f, a, s in loss_difference(sys.argv[1], sys.argv[2]):
            print(f"{f:6.2f} alpha_d {a:.4f} ± {s:.4f} Np/m")
