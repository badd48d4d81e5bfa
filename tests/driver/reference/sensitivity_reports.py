#!/usr/bin/env python3
"""Expected sensitivity reports, computed independently in double precision.

Builds the parameter block, headings and rows of two sensitivity tables from
the report layout and the double-precision line models of
tests/models/reference/line_models.py:

  analysis_sensitivity.txt   impedance ANALYSIS, option 2, a zero-thickness
                             strip under a near cover
  synthesis_sensitivity.txt  strip-width SYNTHESIS, option 2, a 1-ounce strip

The synthesis follows the program's step-halving search with every width
rounded to single precision, so it visits the same widths as long as no
decision comes close to a tie (checked below).

A sensitivity is a difference of two impedances 0.1 % apart divided by
0.001: single-precision rounding of the impedances moves it by up to about
1e-3, so its last printed digit cannot be predicted from double precision.
Every other field is checked to lie away from a rounding boundary of its
printed digits; the test compares those exactly and the sensitivities within
a tolerance.

    python3 tests/driver/reference/sensitivity_reports.py
"""

import math
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "models", "reference"))
import line_models as lm  # noqa: E402

f32 = lm.f32


def fixed(v, w, d):
    """fixed(w,d) of the single-precision value nearest to v."""
    v = f32(v)
    q = Decimal(abs(v)).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    sign = "-" if math.copysign(1.0, v) < 0 else ""
    text = sign + format(q, "f")
    if len(text) > w and text.lstrip("-").startswith("0."):
        text = sign + text.lstrip("-")[1:]
    return "*" * w if len(text) > w else text.rjust(w)


def robust(v, d, rel=5e-7):
    """True when v lies clear of the rounding boundaries of d decimals."""
    scaled = abs(v) * 10**d
    frac = scaled - math.floor(scaled)
    return abs(frac - 0.5) > rel * scaled + 1e-9


def parameter_block(f, h1, h2, er, t, tlos, sr1, res1, iop, synthesis):
    title = (
        "          Strip Width Synthesis          SR ="
        if synthesis
        else "            Impedance Analysis           SR ="
    )
    rule = (
        "         " + "=" * 23 + "        RES ="
        if synthesis
        else "           " + "=" * 20 + "         RES ="
    )
    return [
        " " * 8 + "F  =" + fixed(f, 6, 2) + " GHz" + " " * 41 + "T =" + fixed(t, 8, 5) + '"',
        " " * 8 + "H1 =" + fixed(h1, 8, 4) + '"' + title + fixed(sr1, 5, 1) + 'u"',
        " " * 8 + "H2 =" + fixed(h2, 8, 4) + '"' + rule + fixed(res1, 8, 4),
        " " * 8 + "Er =" + fixed(er, 6, 2) + " " * 19 + "(OPTION " + str(iop) + ")"
        + " " * 12 + "DLTAN =" + fixed(tlos, 7, 4),
    ]


HEADINGS = [
    "",
    " " * 40 + "Sensitivity of Dispersive Impedance to:",
    " " * 8 + "Strip" + " " * 27 + "-" * 39,
    " " * 7 + "Width:W   W/H1    Zo(F)   Er(F)    Top    Strip" + "  " + "Ground  Strip  Dielec.",
    " " * 7 + "(Inches)         (Ohms)   (Eff)   Cover   Width" + "  " + "Plane   Thick  Constant",
    " " * 6 + "-" * 73,
]


def row(w, u, zof, eff, s):
    exact = [(w, 4), (u, 4), (zof, 3), (eff, 4)]
    for v, d in exact:
        if not robust(v, d):
            raise SystemExit("value %r too close to a rounding boundary" % v)
    return (
        " " * 6 + fixed(w, 8, 4) + fixed(u, 8, 4) + fixed(zof, 8, 3) + fixed(eff, 8, 4)
        + fixed(s["szoh2"], 8, 4) + fixed(s["szow"], 8, 4) + fixed(s["szoh1"], 8, 4)
        + fixed(s["szot"], 8, 4) + fixed(s["szoer"], 8, 4)
    )


def synthesise(er, f, h1, h2, t, zod):
    """The step-halving width search, widths rounded to single precision."""
    g = lm.Guards()
    tp1 = zod / 42.4 * math.sqrt(er + 1.0)
    tp2 = (4.0 / er + 7.0) / 11.0
    tp3 = (1.0 / er + 1.0) / 0.81
    e = math.exp(tp1) - 1.0
    w = f32(8.0 * h1 * math.sqrt(e * tp2 + tp3) / e)
    assert w >= 0.0009
    zof = lm.evaluate_line(er, f, h1, h2, t, w, g)[1]["zof"]
    winc = f32(-0.03 * w) if zod > zof else w
    for _ in range(200):
        err = abs((zod - zof) / zod)
        if abs(err - 1e-4) < 1e-6:
            raise SystemExit("search decision too close to call at %r ohms" % zod)
        if err < 1e-4:
            return w
        # err is now above 1e-4: the sign of the error is beyond doubt
        test = zof - zod
        if winc < 0:
            test = -test
        if test < 0:
            winc = f32(0.5 * winc)
            w = f32(w - winc)
        else:
            w = f32(w + winc)
        zof = lm.evaluate_line(er, f, h1, h2, t, w, g)[1]["zof"]
    raise SystemExit("no convergence")


def report(design, rows_of):
    d = design
    lines = parameter_block(
        d["f"], d["h1"], d["h2"], d["er"], d["t"], d["tlos"], d["sr1"], d["res1"], 2,
        d["synthesis"],
    )
    lines += HEADINGS
    for w, zod in rows_of(d):
        g = lm.Guards()
        s, disp = lm.evaluate_line(d["er"], d["f"], d["h1"], d["h2"], d["t"], w, g)
        sens = lm.sensitivities(d["er"], d["f"], d["h1"], d["h2"], d["t"], w, g)
        if g.closest < lm.MARGIN:
            raise SystemExit("a model guard is too close at w = %r" % w)
        zof = disp["zof"] if zod is None else zod
        lines.append(row(w, s["u"], zof, disp["eff"], sens))
    return lines


def analysis_rows(d):
    for il in range(d["l"] + 1):
        yield f32(d["wmin"] + il * d["wstep"]), None


def synthesis_rows(d):
    for il in range(d["l"] + 1):
        zod = f32(d["zmin"] + il * d["zstep"])
        yield synthesise(d["er"], d["f"], d["h1"], d["h2"], d["t"], zod), zod


ANALYSIS = dict(
    synthesis=False, f=f32(8.0), h1=f32(0.025), h2=f32(0.1), er=f32(9.8), t=0.0,
    tlos=f32(0.0005), sr1=0.0, res1=0.0, wmin=f32(0.005), wstep=f32(0.005), l=9,
)
SYNTHESIS = dict(
    synthesis=True, f=f32(5.0), h1=f32(0.031), h2=f32(0.5), er=f32(2.2), t=f32(0.0014),
    tlos=f32(0.0009), sr1=f32(5.0), res1=f32(1000000.0 / f32(58000000.0 / 100.0)),
    zmin=f32(35.0), zstep=f32(8.0), l=7,
)


def main():
    for name, design, rows_of in (
        ("analysis_sensitivity.txt", ANALYSIS, analysis_rows),
        ("synthesis_sensitivity.txt", SYNTHESIS, synthesis_rows),
    ):
        path = os.path.join(HERE, name)
        with open(path, "w", newline="") as out:
            for line in report(design, rows_of):
                out.write(line + "\r\n")
        print(path)


if __name__ == "__main__":
    main()
