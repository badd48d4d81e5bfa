#!/usr/bin/env python3
"""Reference values of the microstrip line models, in double precision.

An independent transcription of the closed-form line models (static
Hammerstad-Jensen impedance with thickness and top-cover corrections,
Kirschning-Jansen dispersion, incremental-inductance conductor loss with a
roughness correction, dielectric and radiation losses, higher-order-mode
cutoffs, and the normalised sensitivities of the dispersive impedance),
evaluated in double precision for a table of lines.

The inputs of every row are single-precision numbers (the program's reals);
the perturbed dimension of a finite difference is the single-precision
product 1.001 * x, as in the program, and every difference x' - x is taken
between those two values. Everything else is double.

A guard whose quantity lies within a relative 1e-4 of its threshold could go
the other way in single precision; rows that come that close to any guard
(also in the perturbed evaluations) are left out of the tables.

Writes line_models.csv and sensitivities.csv beside this script:

    python3 tests/models/reference/line_models.py
"""

import csv
import math
import os
import struct

ETA = 376.73047
PI = 3.1415927
MARGIN = 1e-4


def f32(x):
    """Rounds x to the nearest single-precision value."""
    return struct.unpack("f", struct.pack("f", x))[0]


WIDEN = f32(1.001)
# A normalised slope formed from two impedances 0.1 % apart changes by this
# much when their difference is off by 2^-24 of the impedance, one unit of
# single-precision rounding.
SLOPE_UNIT = 2.0**-24 / 0.001


class Guards:
    """Records how close each guard of one row came to its threshold."""

    def __init__(self):
        self.closest = math.inf

    def note(self, x, threshold, scale=None):
        scale = abs(threshold) if scale is None else scale
        self.closest = min(self.closest, abs(x - threshold) / scale)

    def above(self, x, threshold, scale=None):
        self.note(x, threshold, scale)
        return x > threshold

    def below(self, x, threshold, scale=None):
        self.note(x, threshold, scale)
        return x < threshold

    @staticmethod
    def ratio_above(a, b, threshold):
        """a/b > threshold, with a/b formed as one single-precision division
        of single-precision values, as the program forms it: the comparison
        then goes the same way exactly, also at the threshold itself."""
        return f32(a / b) > threshold


# ---------------------------------------------------------------- static model


def width_function(x, g):
    s = -((30.666 / x) ** 0.7528)
    if g.below(s, -44.0):
        return 6.0
    return 6.0 + (2.0 * PI - 6.0) * math.exp(s)


def air_line_impedance(x, g):
    arg = width_function(x, g) / x + math.sqrt(1.0 + (2.0 / x) ** 2)
    return ETA / (2.0 * PI) * math.log(arg)


def filling_factor(x, er):
    faan = (x**2 + 0.0003698) * x**2
    faad = x**4 + 0.432
    faa = faan / faad
    saa = 1.0 + (x / 18.1) ** 3
    a = 1.0 + math.log(faa) / 49.0 + math.log(saa) / 18.7
    b = -0.564 * ((er - 0.9) / (er + 3.0)) ** 0.053
    return (1.0 + 10.0 / x) ** (a * b)


def open_line_effective(x, er):
    return (er + 1.0) / 2.0 + (er - 1.0) / 2.0 * filling_factor(x, er)


def static_model(er, h1, h2, t, w, g):
    """Returns dict(ef, u, weff, zo, zoa, zo_scale); zo_scale is the size of
    the largest term that zo is formed from, the scale of its rounding in
    single precision (the cover correction subtracts a term of the scale
    270 ohm from the open-line impedance)."""
    u = w / h1
    if t == 0.0:
        zoai = air_line_impedance(u, g)
        qc = 1.0
        zoa = zoai
        scale = zoai
        r = h2 / h1
        if not g.ratio_above(h2, h1, 100.0):
            ap = 1.192 + 0.706 * math.sqrt(1.0 + r) - 1.389 / (1.0 + r)
            p = 270.0 * (1.0 - math.tanh(ap))
            aqn = 0.012 * u + 0.177 * u**2 - 0.027 * u**3
            aq = aqn / (1.0 + r) ** 2
            if g.below(aqn, 0.0, scale=0.027 * u**3):
                aq = 0.0
            q = 1.0109 - math.atanh(aq)
            zoa = zoai - p * q
            scale = zoai + 270.0 * q
            qc = math.tanh(1.043 + 0.121 * r - 1.164 / r)
        ef = (er + 1.0) / 2.0 + (er - 1.0) / 2.0 * filling_factor(u, er) * qc
        root = math.sqrt(ef)
        return dict(ef=ef, u=u, weff=w, zo=zoa / root, zoa=zoa, zo_scale=scale / root)
    th = t / h1
    du1 = th / PI * math.log(1.0 + 4.0 * math.e / th * math.tanh(math.sqrt(6.517 * u)) ** 2)
    dur = 0.5 * (1.0 + 1.0 / math.cosh(math.sqrt(er - 1.0))) * du1
    u1 = u + du1
    ur = u + dur
    z01u1 = air_line_impedance(u1, g)
    z01ur = air_line_impedance(ur, g)
    effur = open_line_effective(ur, er)
    zo = z01ur / math.sqrt(effur)
    return dict(ef=effur * (z01u1 / z01ur) ** 2, u=u, weff=h1 * ur, zo=zo, zoa=z01u1, zo_scale=zo)


# ------------------------------------------------------------ dispersion model


def dispersion_factors(er, fn, u, g):
    """The factors of the dispersion model at the frequency-height product
    fn (GHz mm) and normalised width u: dict(p1, p2, p3, p4, r5, r8, r9,
    r17)."""
    p1 = 0.27488 + (0.6315 + 0.525 / (1.0 + 0.0157 * fn) ** 20) * u
    if not g.above(u, 7.0):
        p1 -= 0.065683 * math.exp(-8.7513 * u)
    p2 = 0.33622 * (1.0 - math.exp(-0.03442 * er))
    p3 = 0.0
    if not g.above(u, 14.0) and not g.below(fn, 0.35):
        p3 = 0.0363 * math.exp(-4.6 * u)
        if not g.above(fn, 75.0):
            p3 *= 1.0 - math.exp(-((fn / 38.7) ** 4.97))
    if g.above(er, 25.0):
        p4 = 3.751
    else:
        p4 = 1.0 + 2.751 * (1.0 - math.exp(-((er / 15.916) ** 8)))

    r1 = 0.03891 * er**1.4
    r2 = 0.267 * u**7
    r3 = 0.0 if g.above(u, 135.0) else 4.766 * math.exp(-3.228 * u**0.641)
    r4 = 0.016 + (0.0514 * er) ** 4.524
    r5 = 0.0 if g.below(fn, 0.1) else (fn / 28.843) ** 12
    r6 = 22.2 * u**1.92
    r7 = 1.0 if g.above(r2, 30.0) else 1.0 - math.exp(-r2)
    r7 = 1.206 - (0.0 if g.above(r1, 30.0) else 0.3144 * math.exp(-r1)) * r7
    x8 = 0.004625 * r3 * er**1.674 * (fn / 18.365) ** 2.745
    r8 = 2.275 if g.above(x8, 30.0) else 1.0 + 1.275 * (1.0 - math.exp(-x8))
    # r9, switched off where its factors leave the range of single precision
    r9 = 0.0
    if r5 != 0.0 and not g.above(r6, 75.0):
        decades = abs(math.log10(r4) + math.log10(r5) - r6 / math.log(10.0))
        if not g.above(decades, 33.0):
            e6 = (er - 1.0) ** 6
            r9 = 1.0 / ((1.0 + 1.2992 * r5) * (1.0 + 10.0 * e6))
            tail = math.exp(-r6) * e6
            if g.above(abs(math.log10(tail) + math.log10(r9)), 30.0):
                r9 = 0.0
            else:
                r9 = 5.086 * r4 * r5 / (0.3838 + 0.386 * r4) * tail * r9
    r10 = 0.0184 + 0.00044 * er**2.136
    r11 = 0.0
    if not g.below(fn, 0.0001):
        r11 = (fn / 19.47) ** 6
        r11 = r11 / (1.0 + 0.0962 * r11)
    r12 = 1.0 / (1.0 + 0.00245 * u * u)
    r15 = 0.707 * r10 * (fn / 12.3) ** 1.097
    r16 = 1.0 + 0.0503 * er * er * r11
    if not g.above(u, 27.0):
        r16 = 1.0 + (r16 - 1.0) * (1.0 - math.exp(-((u / 15.0) ** 6)))
    r17 = r7 * (1.0 - 1.1241 * r12 / r16 * math.exp(-0.026 * fn**1.15656 - r15))
    return dict(p1=p1, p2=p2, p3=p3, p4=p4, r5=r5, r8=r8, r9=r9, r17=r17)


def dispersion_model(ef, er, f, h1, w, zo, g):
    """Returns dict(eff, zof)."""
    if er == 1.0 or f == 0.0:
        return dict(eff=ef, zof=zo)
    fn = f * h1 * 25.4
    k = dispersion_factors(er, fn, w / h1, g)
    pf = k["p1"] * k["p2"] * ((0.1844 + k["p3"] * k["p4"]) * fn) ** 1.5763
    eff = er - (er - ef) / (1.0 + pf)
    r13 = 0.9408 * eff ** k["r8"] - 0.9603
    r14 = (0.9408 - k["r9"]) * ef ** k["r8"] - 0.9603
    return dict(eff=eff, zof=zo * (r13 / r14) ** k["r17"])


def evaluate_line(er, f, h1, h2, t, w, g):
    s = static_model(er, h1, h2, t, w, g)
    d = dispersion_model(s["ef"], er, f, h1, w, s["zo"], g)
    return s, d


# ------------------------------------------------------------------ loss model


def widened(x):
    """The perturbed dimension: 1.001 x in single precision."""
    return f32(WIDEN * x)


def air_slope(h1, h2, t, w, which, base, g):
    """Relative change of the air-line static impedance over the relative
    change of one dimension, by a forward difference from the static results
    `base` of the entry dimensions. Returns the slope and its rounding unit:
    the change of the slope when the difference of the two impedances is off
    by one single-precision unit of their rounding scale."""
    dims = dict(h1=h1, h2=h2, t=t, w=w)
    x = dims[which]
    dims[which] = widened(x)
    moved = static_model(1.0, dims["h1"], dims["h2"], dims["t"], dims["w"], g)
    z0 = base["zo"]
    slope = ((moved["zo"] - z0) / z0) / ((dims[which] - x) / x)
    unit = SLOPE_UNIT * max(base["zo_scale"], moved["zo_scale"]) / z0
    return slope, unit


def loss_model(er, f, h1, h2, res, sr, t, tlos, w, eff, g):
    """Returns dict(ac, ad, atot, qu, wl, ar, ac_unit)."""
    out = dict(ac=0.0, ad=0.0, atot=0.0, qu=0.0, wl=999.999, ar=0.0, ac_unit=0.0)
    if f == 0.0:
        out["qu"] = 999999.9 if res + tlos == 0.0 else 0.0
        return out
    if res != 0.0:
        uo = 1256.6
        rs = math.sqrt(f * PI * uo / res)
        sd = math.sqrt(2.0 / (2.0 * PI * f * uo * res))  # skin depth, m
        rs *= 1.0 + 2.0 / PI * math.atan(1.4 * (sr / sd) ** 2)  # roughness
        base = static_model(1.0, h1, h2, t, w, g)
        dzdh1, unit_h1 = air_slope(h1, h2, t, w, "h1", base, g)
        dzdh2, unit_h2 = 0.0, 0.0
        if not g.ratio_above(h2, h1, 10.0):
            dzdh2, unit_h2 = air_slope(h1, h2, t, w, "h2", base, g)
            dzdh2, unit_h2 = dzdh2 / widened(h2), unit_h2 / widened(h2)
        dzdt, unit_t = 0.0, 0.0
        if t > 0.0:
            dzdt, unit_t = air_slope(h1, h2, t, w, "t", base, g)
            dzdt, unit_t = dzdt / widened(t), unit_t / widened(t)
        dzdw, unit_w = air_slope(h1, h2, t, w, "w", base, g)
        ac = dzdh1 / h1 + dzdh2 - 2.0 * dzdt - 2.0 / w * dzdw
        out["ac"] = math.sqrt(er) * ac * rs * 8.686 / ETA
        # the change of ac when each impedance difference is off by one unit
        unit = unit_h1 / h1 + unit_h2 + 2.0 * unit_t + 2.0 / w * unit_w
        out["ac_unit"] = math.sqrt(er) * rs * 8.686 / ETA * unit
    wl = 11.811 / f
    wg = wl / math.sqrt(eff)
    out["wl"] = wl
    if er != 1.0:
        out["ad"] = er * 27.2878 * (eff - 1.0) * tlos / ((er - 1.0) * eff * wg)
        se = math.sqrt(eff)
        feff = 1.0 - (eff - 1.0) / (2.0 * se) * math.log((se + 1.0) / (se - 1.0))
        out["ar"] = 2.0 * (2.0 * PI * h1 / wl) ** 2 * 60.0 * feff / 8.686
    atot = out["ac"] + out["ad"] + out["ar"]
    out["atot"] = atot
    if atot != 0.0:
        out["qu"] = PI * 8.686 / (atot * wg)
    elif res + tlos == 0.0:
        out["qu"] = 999999.9
    return out


# ------------------------------------------------------------- mode cutoffs


def mode_cutoffs(ef, er, h1, zo, g):
    """Returns dict(tec, tmc)."""
    tmc = 99.9999
    if er != 1.0:
        tmc = 11.811 / (2.0 * PI * h1) * math.sqrt(2.0 / (er - 1.0)) * math.atan(er)
    tec = zo * math.sqrt(er / ef) / (2.0 * h1 * 31.92)
    if g.above(tec, 99.9999):
        tec = 99.9999
    return dict(tec=tec, tmc=tmc)


# --------------------------------------------------------- sensitivities


def sensitivities(er, f, h1, h2, t, w, g):
    """Returns dict(szow, szoh1, szoer, szoh2, szot): the relative change of
    the dispersive impedance over the relative change of each quantity."""
    args = dict(er=er, f=f, h1=h1, h2=h2, t=t, w=w)
    z0 = evaluate_line(**args, g=g)[1]["zof"]
    out = {}
    for name in ("w", "h1", "er", "h2", "t"):
        x = args[name]
        if name == "t" and t == 0.0:
            out["szot"] = 0.0
            continue
        moved = dict(args)
        moved[name] = widened(x)
        z = evaluate_line(**moved, g=g)[1]["zof"]
        out["szo" + name] = ((z - z0) / z0) / ((moved[name] - x) / x)
    return out


# ------------------------------------------------------------------- tables

ERS = [1.0, 2.2, 4.5, 6.15, 9.8, 12.9]
WHS = [0.05, 0.15, 0.4, 1.0, 2.0, 4.0, 7.5, 20.0]
TS = [0.0, 0.0014]
# h2/h1: near, near, at the limit of the loss model's cover term, between,
# at the limit of the static model's cover correction, far
COVERS = [2.0, 5.0, 10.0, 30.0, 100.0, 250.0]
FREQS = [0.0, 0.0005, 0.3, 2.0, 12.0, 40.0]
H1S = [0.005, 0.025, 0.1]
H1_AT_LIMIT = 0.0625  # h1 and 10 h1 and 100 h1 are exact: the ratio is exactly 10 or 100
CONDUCTIVITIES = [0.0, 58000000.0, 41000000.0, 10000000.0]
ROUGHNESSES = [0.0, 5.08e-7, 2.54e-6]  # 0, 20 and 100 micro-inch
LOSS_TANGENTS = [0.0, 0.0009, 0.002]

INPUTS = ["er", "h1", "h2", "t", "w", "f", "res", "sr", "tlos"]
LINE_OUTPUTS = ["ef", "u", "weff", "zo", "zoa", "eff", "zof"]
LINE_OUTPUTS += ["ac", "ad", "atot", "qu", "wl", "ar", "tec", "tmc", "ac_unit"]
SENS_OUTPUTS = ["zof", "szoer", "szoh1", "szoh2", "szow", "szot"]


def lines():
    """The table's lines, every input a single-precision value."""
    for ie, er in enumerate(ERS):
        for iu, wh in enumerate(WHS):
            for it, t in enumerate(TS):
                for ic, cover in enumerate(COVERS):
                    for jf, f in enumerate(FREQS):
                        h1 = H1S[(ie + iu + jf) % len(H1S)]
                        if cover in (10.0, 100.0):
                            h1 = H1_AT_LIMIT
                        yield dict(
                            er=f32(er),
                            h1=f32(h1),
                            h2=f32(cover * h1),
                            t=f32(t),
                            w=f32(wh * h1),
                            f=f32(f),
                            res=f32(CONDUCTIVITIES[(iu + ic + it) % len(CONDUCTIVITIES)]),
                            sr=f32(ROUGHNESSES[(ie + jf) % len(ROUGHNESSES)]),
                            tlos=f32(LOSS_TANGENTS[(iu + ie) % len(LOSS_TANGENTS)]),
                        )


def line_row(p, g):
    s, d = evaluate_line(p["er"], p["f"], p["h1"], p["h2"], p["t"], p["w"], g)
    los = loss_model(**p, eff=d["eff"], g=g)
    # the loss model leaves the static model at the line itself, or untouched
    mod = mode_cutoffs(s["ef"], p["er"], p["h1"], s["zo"], g)
    return {**s, **d, **los, **mod}


def sens_row(p, g):
    line = dict((k, p[k]) for k in ("er", "f", "h1", "h2", "t", "w"))
    out = sensitivities(**line, g=g)
    out["zof"] = evaluate_line(**line, g=g)[1]["zof"]
    return out


def write(name, columns, rows, inputs=INPUTS, script="line_models.py"):
    """Writes the table `name` beside this script: a comment naming the
    script that generated it, the header, and per row its inputs and then
    the values of `columns`."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w", newline="") as out:
        out.write("# Generated by %s beside this file; do not edit.\n" % script)
        table = csv.writer(out, lineterminator="\n")
        table.writerow(inputs + columns)
        for p, values in rows:
            table.writerow(["%.9g" % p[k] for k in inputs] + ["%.12g" % values[k] for k in columns])
    return path


def main():
    line_rows, sens_rows, dropped = [], [], 0
    for p in lines():
        g = Guards()
        values = line_row(p, g)
        sens = sens_row(p, g)
        if g.closest < MARGIN:
            dropped += 1
            continue
        line_rows.append((p, values))
        sens_rows.append((p, sens))
    print(write("line_models.csv", LINE_OUTPUTS, line_rows), len(line_rows), "rows")
    print(write("sensitivities.csv", SENS_OUTPUTS, sens_rows), len(sens_rows), "rows")
    print(dropped, "lines left out near a guard")


if __name__ == "__main__":
    main()
