#!/usr/bin/env python3
"""Reference values of the edge-coupled microstrip pair models, in double
precision.

An independent transcription of the pair models: Kirschning and Jansen's
static even- and odd-mode formulas for strips without thickness, Jansen's
widening of thick coupled strips applied as Hammerstad and Jensen apply the
single strip's, Kirschning and Jansen's dispersion of both modes, the losses
per mode (incremental-inductance conductor loss, filling-factor dielectric
loss) and the derived differential and common-mode impedances and coupling,
evaluated in double precision for a table of pairs. The single strip's
models come from line_models.py beside this script.

The inputs of every row are single-precision numbers (the program's reals);
the perturbed dimension of a finite difference is the single-precision
product 1.001 * x, as in the program. Rows that come within a relative 1e-4
of a guard of the single strip's models (also in the perturbed evaluations)
are left out.

Writes pair_models.csv beside this script:

    python3 tests/models/reference/pair_models.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import line_models as single  # noqa: E402

ETA = single.ETA
f32 = single.f32
WIDEN = single.WIDEN
OPEN = 1000.0  # cover heights of an open strip


# ------------------------------------------------------------ static model


def thin_single(er, u, g):
    """The open zero-thickness single strip: (ef, zo)."""
    s = single.static_model(er, 1.0, OPEN, 0.0, u, g)
    return s["ef"], s["zo"]


def thin_pair(er, u, gap):
    """Kirschning-Jansen static modes of zero-thickness strips of width u and
    gap gap (both over H): dict(ze, zo, ee, eo)."""
    g = gap
    ef, zl = thin_single(er, u, GUARDS)
    v = u * (20.0 + g * g) / (10.0 + g * g) + g * math.exp(-g)
    ee, _ = thin_single(er, v, GUARDS)
    ao = 0.7287 * (ef - (er + 1.0) / 2.0) * (1.0 - math.exp(-0.179 * u))
    bo = 0.747 * er / (0.15 + er)
    co = bo - (bo - 0.207) * math.exp(-0.414 * u)
    do = 0.593 + 0.694 * math.exp(-0.562 * u)
    eo = ((er + 1.0) / 2.0 + ao - ef) * math.exp(-co * g**do) + ef

    q1 = 0.8695 * u**0.194
    q2 = 1.0 + 0.7519 * g + 0.189 * g**2.31
    q3 = 0.1975 + (16.6 + (8.4 / g) ** 6) ** -0.387 + math.log(g**10 / (1.0 + (g / 3.4) ** 10)) / 241.0
    q4 = 2.0 * q1 / q2 / (math.exp(-g) * u**q3 + (2.0 - math.exp(-g)) * u**-q3)
    q5 = 1.794 + 1.14 * math.log(1.0 + 0.638 / (g + 0.517 * g**2.43))
    q6 = (
        0.2305
        + math.log(g**10 / (1.0 + (g / 5.8) ** 10)) / 281.3
        + math.log(1.0 + 0.598 * g**1.154) / 5.1
    )
    q7 = (10.0 + 190.0 * g * g) / (1.0 + 82.3 * g**3)
    q8 = math.exp(-6.5 - 0.95 * math.log(g) - (g / 0.15) ** 5)
    q9 = math.log(q7) * (q8 + 1.0 / 16.5)
    q10 = (q2 * q4 - q5 * math.exp(math.log(u) * q6 * u**-q9)) / q2

    air = zl * math.sqrt(ef) / ETA
    ze = zl * math.sqrt(ef / ee) / (1.0 - air * q4)
    zo = zl * math.sqrt(ef / eo) / (1.0 - air * q10)
    return dict(ze=ze, zo=zo, ee=ee, eo=eo)


def widening(er, th, u):
    """Hammerstad-Jensen widening of a single strip of thickness th over H."""
    du1 = th / math.pi * math.log(1.0 + 4.0 * math.e / th * math.tanh(math.sqrt(6.517 * u)) ** 2)
    if er == 1.0:
        return du1
    return 0.5 * (1.0 + 1.0 / math.cosh(math.sqrt(er - 1.0))) * du1


def mode_widths(er, u, g, th):
    du = widening(er, th, u)
    dt = th / (g * er)
    ue = u + du * (1.0 - 0.5 * math.exp(-0.69 * du / dt))
    return ue, ue + dt


def static_pair(er, h, t, w, s):
    u, g = w / h, s / h
    if t == 0.0:
        return thin_pair(er, u, g)
    th = t / h
    air_e, air_o = mode_widths(1.0, u, g, th)
    sub_e, sub_o = mode_widths(er, u, g, th)
    even = thin_pair(er, sub_e, g)
    odd = thin_pair(er, sub_o, g)
    ee = even["ee"] * (thin_pair(1.0, air_e, g)["ze"] / thin_pair(1.0, sub_e, g)["ze"]) ** 2
    eo = odd["eo"] * (thin_pair(1.0, air_o, g)["zo"] / thin_pair(1.0, sub_o, g)["zo"]) ** 2
    return dict(ze=even["ze"], zo=odd["zo"], ee=ee, eo=eo)


# ------------------------------------------------------------ dispersion


def dispersive_pair(er, h, t, w, s, f, st):
    """Both modes at f from their static values st: dict(ze, zo, ee, eo)."""
    if er == 1.0 or f == 0.0:
        return dict(st)
    u, g = w / h, s / h
    fn = f * h * 25.4
    k = single.dispersion_factors(er, fn, u, GUARDS)
    line_static, line = single.evaluate_line(er, f, h, OPEN * h, t, w, GUARDS)
    zl_f = line["zof"]

    p5 = 0.334 * math.exp(-3.3 * (er / 15.0) ** 3) + 0.746
    p6 = p5 * math.exp(-((fn / 18.0) ** 0.368))
    p7 = 1.0 + 4.069 * p6 * g**0.479 * math.exp(-1.347 * g**0.595 - 0.17 * g**2.5)
    fe = k["p1"] * k["p2"] * ((k["p3"] * k["p4"] + 0.1844 * p7) * fn) ** 1.5763
    p8 = 0.7168 * (1.0 + 1.076 / (1.0 + 0.0576 * (er - 1.0)))
    p9 = p8 - 0.7913 * (1.0 - math.exp(-((fn / 20.0) ** 1.424))) * math.atan(2.481 * (er / 8.0) ** 0.946)
    p10 = 0.242 * (er - 1.0) ** 0.55
    p11 = 0.6366 * (math.exp(-0.3401 * fn) - 1.0) * math.atan(1.263 * (u / 3.0) ** 1.629)
    p12 = p9 + (1.0 - p9) / (1.0 + 1.183 * u**1.376)
    p13 = 1.695 * p10 / (0.414 + 1.605 * p10)
    p14 = 0.8928 + 0.1072 * (1.0 - math.exp(-0.42 * (fn / 20.0) ** 3.215))
    p15 = abs(1.0 - 0.8928 * (1.0 + p11) * p12 * math.exp(-p13 * g**1.092) / p14)
    fo = k["p1"] * k["p2"] * ((k["p3"] * k["p4"] + 0.1844) * fn * p15) ** 1.5763
    ee = er - (er - st["ee"]) / (1.0 + fe)
    eo = er - (er - st["eo"]) / (1.0 + fo)

    q11 = 0.893 * (1.0 - 0.3 / (1.0 + 0.7 * (er - 1.0)))
    q12 = 2.121 * ((fn / 20.0) ** 4.91 / (1.0 + q11 * (fn / 20.0) ** 4.91)) * math.exp(-2.87 * g) * g**0.902
    q13 = 1.0 + 0.038 * (er / 8.0) ** 5.1
    q14 = 1.0 + 1.203 * (er / 15.0) ** 4 / (1.0 + (er / 15.0) ** 4)
    q15 = (
        1.887
        * math.exp(-1.5 * g**0.84)
        * g**q14
        / (1.0 + 0.41 * (fn / 15.0) ** 3 * u ** (2.0 / q13) / (0.125 + u ** (1.626 / q13)))
    )
    q16 = q15 * (1.0 + 9.0 / (1.0 + 0.403 * (er - 1.0) ** 2))
    q17 = 0.394 * (1.0 - math.exp(-1.47 * (u / 7.0) ** 0.672)) * (1.0 - math.exp(-4.25 * (fn / 20.0) ** 1.87))
    q18 = 0.61 * (1.0 - math.exp(-2.13 * (u / 8.0) ** 1.593)) / (1.0 + 6.544 * g**4.17)
    q19 = 0.21 * g**4 / ((1.0 + 0.18 * g**4.9) * (1.0 + 0.1 * u * u) * (1.0 + (fn / 24.0) ** 3))
    q20 = q19 * (0.09 + 1.0 / (1.0 + 0.1 * (er - 1.0) ** 2.7))
    q21 = abs(1.0 - 42.54 * g**0.133 * math.exp(-0.812 * g) * u**2.5 / (1.0 + 0.033 * u**2.5))
    re = k["r5"]
    qe = 0.016 + (0.0514 * er * q21) ** 4.524
    de = (
        5.086
        * qe
        * re
        / (0.3838 + 0.386 * qe)
        * math.exp(-22.2 * u**1.92)
        / (1.0 + 1.2992 * re)
        * (er - 1.0) ** 6
        / (1.0 + 10.0 * (er - 1.0) ** 6)
    )
    ce = k["r8"] - q12 + q16 - q17 + q18 + q20
    # the single strip's effective dielectric constants, static and at f
    ef, eff = line_static["ef"], line["eff"]
    ze = st["ze"] * ((0.9408 * eff**ce - 0.9603) / ((0.9408 - de) * ef**ce - 0.9603)) ** k["r17"]

    q29 = 15.16 / (1.0 + 0.196 * (er - 1.0) ** 2)
    x = ((er - 1.0) / 13.0) ** 12
    q26 = 30.0 - 22.2 * x / (1.0 + 3.0 * x) - q29
    q28 = 0.149 * (er - 1.0) ** 3 / (94.5 + 0.038 * (er - 1.0) ** 3)
    q27 = 0.4 * g**0.84 * (1.0 + 2.5 * (er - 1.0) ** 1.5 / (5.0 + (er - 1.0) ** 1.5))
    q25 = 0.3 * fn * fn / (10.0 + fn * fn) * (1.0 + 2.333 * (er - 1.0) ** 2 / (5.0 + (er - 1.0) ** 2))
    q24 = 2.506 * q28 * u**0.894 * ((1.0 + 1.3 * u) * fn / 99.25) ** 4.29 / (3.575 + u**0.894)
    q23 = 1.0 + 0.005 * fn * q27 / ((1.0 + 0.812 * (fn / 15.0) ** 1.9) * (1.0 + 0.025 * u * u))
    q22 = 0.925 * (fn / q26) ** 1.536 / (1.0 + 0.3 * (fn / 30.0) ** 1.536)
    zo = zl_f + (st["zo"] * (eo / st["eo"]) ** q22 - zl_f * q23) / (1.0 + q24 + (0.46 * g) ** 2.2 * q25)
    return dict(ze=ze, zo=zo, ee=ee, eo=eo)


# ------------------------------------------------------------ losses

SLOPE_UNIT = 2.0**-24  # one unit of single-precision rounding of an impedance


def losses(er, h, t, w, s, f, cond, rough, tand, at_f):
    """dict(ac_e, ac_o, ad_e, ad_o, ac_e_unit, ac_o_unit): dB/inch, with the
    change of each conductor loss when every impedance difference is off by
    one unit of single-precision rounding."""
    out = dict(ac_e=0.0, ac_o=0.0, ad_e=0.0, ad_o=0.0, ac_e_unit=0.0, ac_o_unit=0.0)
    if f == 0.0:
        return out
    if cond != 0.0:
        uo = 1256.6
        rs = math.sqrt(f * math.pi * uo / cond)
        sd = math.sqrt(2.0 / (2.0 * math.pi * f * uo * cond))
        rs *= 1.0 + 2.0 / math.pi * math.atan(1.4 * (rough / sd) ** 2)
        dims = dict(h=h, t=t, w=w, s=s)
        base = static_pair(1.0, h, t, w, s)
        weights = dict(h=1.0, t=-2.0, w=-2.0, s=2.0)
        for mode in ("e", "o"):
            z = base["z" + mode]
            total, unit = 0.0, 0.0
            for name, weight in weights.items():
                if name == "t" and t == 0.0:
                    continue
                moved = dict(dims)
                moved[name] = f32(WIDEN * dims[name])
                dx = moved[name] - dims[name]
                zm = static_pair(1.0, **moved)["z" + mode]
                total += weight * (zm - z) / z / dx
                unit += abs(weight) * SLOPE_UNIT / dx
            scale = math.sqrt(er) * rs * 8.686 / ETA
            out["ac_" + mode] = scale * total
            out["ac_" + mode + "_unit"] = scale * unit
    if er != 1.0:
        for mode in ("e", "o"):
            eff = at_f["e" + mode]
            wg = 11.811 / f / math.sqrt(eff)
            out["ad_" + mode] = er * 27.2878 * (eff - 1.0) * tand / ((er - 1.0) * eff * wg)
    return out


# ------------------------------------------------------------ table

ERS = [1.0, 2.2, 4.4, 9.8, 12.9]
WHS = [0.1, 0.3, 1.0, 2.5, 6.0, 10.0]
GAPS = [0.1, 0.25, 0.6, 1.5, 4.0, 10.0]
TS = [0.0, 0.0007, 0.0028]
FREQS = [0.0, 1.0, 6.0, 20.0, 45.0]
HS = [0.005, 0.02, 0.0625]
CONDUCTIVITIES = [0.0, 58000000.0, 41000000.0]
ROUGHNESSES = [0.0, 5.08e-7, 2.54e-6]
LOSS_TANGENTS = [0.0, 0.0009, 0.02]

INPUTS = ["er", "h", "t", "w", "s", "f", "cond", "rough", "tand"]
OUTPUTS = ["ze", "zo", "ee", "eo", "ze_f", "zo_f", "ee_f", "eo_f"]
OUTPUTS += ["ac_e", "ac_o", "ad_e", "ad_o", "ac_e_unit", "ac_o_unit"]
OUTPUTS += ["zdiff_f", "zcomm_f", "coupling_db_f"]
MARGIN = 1e-4
GUARDS = None  # the guards of the row being computed


def pairs():
    n = 0
    for ie, er in enumerate(ERS):
        for iu, wh in enumerate(WHS):
            for ig, gap in enumerate(GAPS):
                for jf, f in enumerate(FREQS):
                    n += 1
                    h = HS[(ie + iu + jf) % len(HS)]
                    yield dict(
                        er=f32(er),
                        h=f32(h),
                        t=f32(TS[(iu + ig + jf) % len(TS)]),
                        w=f32(wh * h),
                        s=f32(gap * h),
                        f=f32(f),
                        cond=f32(CONDUCTIVITIES[(ig + jf) % len(CONDUCTIVITIES)]),
                        rough=f32(ROUGHNESSES[(ie + ig) % len(ROUGHNESSES)]),
                        tand=f32(LOSS_TANGENTS[(iu + jf) % len(LOSS_TANGENTS)]),
                    )


def row(p):
    st = static_pair(p["er"], p["h"], p["t"], p["w"], p["s"])
    at_f = dispersive_pair(p["er"], p["h"], p["t"], p["w"], p["s"], p["f"], st)
    out = dict(st)
    for k in ("ze", "zo", "ee", "eo"):
        out[k + "_f"] = at_f[k]
    out.update(losses(**p, at_f=at_f))
    out["zdiff_f"] = 2.0 * at_f["zo"]
    out["zcomm_f"] = at_f["ze"] / 2.0
    # far above the formulas' frequency range the odd-mode impedance can
    # exceed the even-mode one: no coupling in dB then (not a number)
    ratio = (at_f["ze"] - at_f["zo"]) / (at_f["ze"] + at_f["zo"])
    out["coupling_db_f"] = 20.0 * math.log10(ratio) if ratio > 0.0 else math.nan
    return out


def main():
    global GUARDS
    rows, dropped = [], 0
    for p in pairs():
        GUARDS = single.Guards()
        values = row(p)
        if GUARDS.closest < MARGIN:
            dropped += 1
            continue
        rows.append((p, values))
    path = single.write("pair_models.csv", OUTPUTS, rows, INPUTS, "pair_models.py")
    print(path, len(rows), "rows;", dropped, "left out near a guard")


if __name__ == "__main__":
    main()
