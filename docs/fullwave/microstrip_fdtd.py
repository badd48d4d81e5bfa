#!/usr/bin/python3
"""Simulates one straight microstrip line, or one mode of an edge-coupled
pair, in openEMS and records, at 16 frequencies from 1 GHz to FMAX, the
voltages, currents and powers at five stations along it; fullwave_extract.py
turns them into the propagation constant and the impedances.

    /usr/bin/python3 docs/fullwave/microstrip_fdtd.py ER H_INCH W_OVER_H FMAX_GHZ N \
        TAND_1GHZ OUT.csv [--top GAP_OVER_H] [--side GAP_OVER_H] [--workdir DIR] \
        [--threads K] [--far-scale S] [--gap S_OVER_H [--mode even|odd] [--whole]] \
        [--end-criterion E] [--extract-only]

The cross-section: a perfect ground plane (the lower boundary), a substrate of
height H and relative dielectric constant ER, a perfectly conducting strip of
zero thickness and width W on it, free space above. Half the width is
simulated: the lower y boundary is a magnetic wall, which openEMS places half
way between the first two mesh lines; these lie at -a and +a, so that the
wall is the strip's centre plane (with the wall on the first line the strip
came out narrower by half a cell on each side, and the impedance 5 % to 8 %
too high). The substrate and the air end in absorbing layers (8-cell PML)
GAP_OVER_H x H above the substrate surface and beside the strip edge (default
12 H). Along the line the strip runs through PMLs at both ends, so nothing
but the absorbing layers reflect. A soft source between strip and ground, 3 H
from the first PML, launches the wave: a Gaussian pulse minus the same pulse
delayed by half a period at FMAX, which leaves no charge on the strip. The
run ends when the field energy has fallen to E times its peak (default 1e-8,
80 dB).

With --gap, one strip of a pair of two strips of width W with the gap
S_OVER_H x H between them: the lower y boundary is the pair's centre plane, a
magnetic wall for the even mode and an electric wall for the odd mode, which
openEMS places on the first mesh line (at 0). The strip lies from S/2 to
S/2 + W. With --whole both strips are simulated, the second driven with the
sign of the mode, on the half's mesh mirrored at the centre plane and with an
absorbing layer instead of the wall: the check of the walls.

The substrate carries a conductivity chosen to give the loss tangent
TAND_1GHZ at 1 GHz (0 for a lossless run); with a constant conductivity the
loss tangent falls as 1/f: tan d(f) = TAND_1GHZ / f[GHz].

Mesh: N cells per H across the substrate; edge cells H/(2N) across the strip
edges, a third of the edge cell on the metal and two thirds outside it (the
usual placement for zero-thickness strips); in a pair's gap cells of at most
an edge cell; cells along the line a sixtieth of the guided wavelength at
FMAX for N = 4, shrinking as 1/N; away from the strip the cells grow by at
most 1.25 per cell up to 0.15 of the wavelength in the substrate at FMAX or
2 H, whichever is smaller (not refined with N; --far-scale S multiplies that
largest cell by S).

Stations: at 0, 3, 8, 17 and 29 H behind a lead of 8 H from the source
(uneven spacings, so that some pair is never close to a multiple of half a
wavelength). A station is three probes: the voltage from ground to the strip
(under a single strip on the line +a next to its centre plane, under a strip
of a pair on its centre line) on two neighbouring mesh planes x_i and x_i+1,
and the total strip current on the dual plane between them (the loop of H
around the strip); and, for lossless runs, a frequency-domain dump of E and
H on the plane x_i, from which the Poynting flux through the cross-section
is summed (no interpolation: the transverse E and H components of the Yee
cells meet at the same transverse points). The current and the power are
those of the strip: for a single strip the half's doubled; for a strip of a
pair its own current and its share of the mode's power (the half
cross-section's flux, or half the whole pair's), so that 2 P / |I|^2 is the
power-current impedance of the mode as seen by one strip.

Output OUT.csv: one line per frequency and station, with the mean voltage of
the two planes, the voltage on x_i, the current and the power, and comment
lines with the run's parameters, mesh, cells and wall time. The run's probe
and field files stay in WORKDIR/NAME, from which --extract-only rewrites
OUT.csv.
"""
import argparse
import os
import time

import numpy as np

# Debian's openEMS (0.0.35) still uses the aliases removed from numpy 1.24.
np.float = float
np.int = int

from CSXCAD import ContinuousStructure  # noqa: E402
from openEMS import openEMS  # noqa: E402
from openEMS.ports import UI_data  # noqa: E402

C0 = 299792458.0
EPS0 = 8.8541878128e-12
MM_PER_INCH = 25.4
STATIONS_H = (0.0, 3.0, 8.0, 17.0, 29.0)
LEAD_H = 8.0
PML_CELLS = 8


def graded(start, stop, first, largest, growth=1.25):
    """Mesh lines from start to stop (start < stop): the first cell `first`,
    each next one up to `growth` times larger, at most `largest`; the cells
    are scaled together so that the last line falls on stop."""
    cells = []
    total = 0.0
    cell = first
    while total < stop - start - 1e-12:
        cells.append(cell)
        total += cell
        cell = min(cell * growth, largest)
    cells = np.array(cells) * (stop - start) / total
    return start + np.concatenate(([0.0], np.cumsum(cells)))


def build_mesh(h, w, er, fmax, n, top, side, far_scale, gap=None, wall="PMC", whole=False):
    """Mesh lines in mm: x along the line, y across, z up. Without `gap` the
    single strip of width w, its centre plane the wall at y = 0; with it one
    strip of a pair, from gap/2 to gap/2 + w, the pair's centre plane the
    wall at y = 0 (`wall` the kind of that wall, `whole` both strips with no
    wall). Returns x, y, z, the edge cell and the cell along the line."""
    lam0 = C0 / fmax * 1e3
    far = 0.1 * lam0 / np.sqrt(er) * 1.5
    far = min(far, 2.0 * h) * far_scale
    e = h / (2 * n)
    # along z: n uniform cells in the substrate, graded above
    z_sub = np.linspace(0.0, h, n + 1)
    z_air = graded(h, h + top * h, h / n, far)
    z_pml = z_air[-1] + far * np.arange(1, PML_CELLS + 1)
    z = np.concatenate((z_sub, z_air[1:], z_pml))
    # across: edge cells e, lines at the edge -e/3 (on the metal) and +2e/3
    if gap is None:
        y = strip_lines(h, w, e, far, n, side)
    else:
        y = pair_lines(h, gap, w, e, far, n, side, wall, whole)
    # along x: uniform
    # guided wavelength at FMAX, from a rough eps_eff
    lam_g = lam0 / np.sqrt((er + 1) / 2 + (er - 1) / 2 * 0.8)
    dx = lam_g / 60.0 * 4.0 / n
    length = (3.0 + LEAD_H + STATIONS_H[-1] + 5.0) * h
    nx = int(np.ceil(length / dx)) + 2 * PML_CELLS
    x = dx * np.arange(nx + 1)
    return x, y, z, e, dx


def outside_lines(h, edge, e, far, side):
    """From the outer edge of a strip at y = edge outwards: the edge cell's
    outer line, cells growing to the absorbing layers `side` H beyond it."""
    y_out = graded(edge + 2.0 * e / 3.0, edge + side * h, e, far)
    return np.concatenate((y_out, y_out[-1] + far * np.arange(1, PML_CELLS + 1)))


def strip_lines(h, w, e, far, n, side):
    """Across the single strip, half of it: openEMS's magnetic wall lies half
    way between the first two lines, so they are at -a and +a and the wall
    is the strip's centre plane."""
    s = w / 2.0
    inner = s - e / 3.0
    # under the strip, graded from the edge towards the centre plane
    y_in = inner - graded(0.0, inner, e, min(far, h / n))[::-1]
    y = np.concatenate((y_in, outside_lines(h, s, e, far, side)))
    a = 0.5 * y[1]
    return np.concatenate(([-a, a], y[1:]))


def pair_lines(h, gap, w, e, far, n, side, wall, whole):
    """Across one strip of a pair, the pair's centre plane at y = 0. In the
    gap the cells are at most an edge cell, graded from the inner edge's
    outer line towards the centre plane; under the strip they are graded
    from both edges, with a line on the strip's centre (where the voltage is
    taken). openEMS puts a magnetic wall half way between the first two
    lines (they are at -a and +a) and an electric wall on the first line (at
    0). The whole pair is the half mirrored at y = 0, with no wall."""
    inner, outer = gap / 2.0, gap / 2.0 + w
    edge_out = inner - 2.0 * e / 3.0
    assert edge_out > 0.0, "the gap is narrower than two edge cells"
    y_gap = edge_out - graded(0.0, edge_out, e, e)[::-1]
    centre = 0.5 * (inner + outer)
    half = graded(inner + e / 3.0, centre, e, min(far, h / n))
    y_strip = np.concatenate((half, (2.0 * centre - half[::-1])[1:]))
    y = np.concatenate((y_gap, y_strip, outside_lines(h, outer, e, far, side)))
    positive = y[1:]
    if wall == "PMC":
        positive = np.concatenate(([0.5 * y[1]], positive))
    if whole:
        return np.concatenate((-positive[::-1], [] if wall == "PMC" else [0.0], positive))
    return np.concatenate(([-positive[0]] if wall == "PMC" else [0.0], positive))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("er", type=float)
    p.add_argument("h_inch", type=float)
    p.add_argument("w_over_h", type=float)
    p.add_argument("fmax_ghz", type=float)
    p.add_argument("n", type=int)
    p.add_argument("tand_1ghz", type=float)
    p.add_argument("out")
    p.add_argument("--top", type=float, default=12.0)
    p.add_argument("--side", type=float, default=12.0)
    p.add_argument("--workdir", default="/tmp/fullwave-sim")
    p.add_argument("--threads", type=int, default=2)
    p.add_argument("--far-scale", type=float, default=1.0,
                   help="scales the largest cell, far from the strip (the check of the "
                        "cells that the mesh study does not refine)")
    p.add_argument("--gap", type=float, default=None, metavar="S_OVER_H",
                   help="one strip of an edge-coupled pair with this gap, the pair's centre "
                        "plane a wall: magnetic for the even mode, electric for the odd")
    p.add_argument("--mode", choices=("even", "odd"), default="even",
                   help="the pair's mode (with --gap)")
    p.add_argument("--whole", action="store_true",
                   help="with --gap: both strips, driven in the mode, instead of one and a wall")
    p.add_argument("--end-criterion", type=float, default=1e-8,
                   help="the run ends when the field energy has fallen to this fraction of "
                        "its peak")
    p.add_argument("--extract-only", action="store_true",
                   help="only redo the extraction from the run's kept probe and dump files")
    args = p.parse_args()

    h = args.h_inch * MM_PER_INCH
    w = args.w_over_h * h
    fmax = args.fmax_ghz * 1e9
    freqs = np.linspace(1e9, fmax, 16)
    wall = "PMC" if args.gap is None or args.mode == "even" else "PEC"
    gap = None if args.gap is None else args.gap * h
    x, y, z, e, dx = build_mesh(h, w, args.er, fmax, args.n, args.top, args.side,
                                args.far_scale, gap, wall, args.whole)
    # the measured strip's edges (across y) and the other strips with the
    # sign of their drive: the mirror of the simulated half, or the twin of
    # the whole pair
    if gap is None:
        lo, hi = y[0], w / 2.0
        twins = []
    else:
        lo, hi = gap / 2.0, gap / 2.0 + w
        twins = [(-hi, -lo, 1 if args.mode == "even" else -1)] if args.whole else []
    # what the record of one station is counted for: the simulated half of a
    # single strip carries half its current and power; a strip of a pair is
    # the whole strip, and its share of the mode's power is that of the half
    # cross-section, or half the flux of the whole pair
    if gap is None:
        current_scale, power_scale = 2.0, 2.0
    else:
        current_scale, power_scale = 1.0, 0.5 if args.whole else 1.0

    csx = ContinuousStructure()
    grid = csx.GetGrid()
    grid.SetDeltaUnit(1e-3)
    grid.SetLines("x", x)
    grid.SetLines("y", y)
    grid.SetLines("z", z)

    sigma = 2 * np.pi * 1e9 * EPS0 * args.er * args.tand_1ghz
    sub = csx.AddMaterial("substrate", epsilon=args.er, kappa=sigma)
    sub.AddBox([x[0], y[0], 0.0], [x[-1], y[-1], h], priority=0)
    strip = csx.AddMetal("strip")
    for y0, y1, _ in [(lo, hi, 1)] + twins:
        strip.AddBox([x[0], y0, h], [x[-1], y1, h], priority=10)

    x_feed = x[PML_CELLS] + 3.0 * h
    i_feed = int(np.argmin(np.abs(x - x_feed)))
    # A Gaussian pulse minus the same pulse delayed by half a period at FMAX:
    # no net charge is left on the strip (no DC in the spectrum), so the
    # fields decay fully and the low frequencies are not spoilt by a static
    # remainder cut off at the end of the run.
    delay = 0.5 / fmax
    for k, (y0, y1, drive) in enumerate([(lo, hi, 1)] + twins):
        for sign, name, t0 in ((1, "source", 0.0), (-1, "sink", delay)):
            exc = csx.AddExcitation(f"{name}{k}", exc_type=0, exc_val=[0, 0, sign * drive],
                                    delay=t0)
            exc.AddBox([x[i_feed], y0, 0.0], [x[i_feed], y1, h], priority=5)

    # the voltage is taken next to the single strip's centre plane, on the
    # centre line of a strip of a pair
    y_volt = y[1] if gap is None else 0.5 * (lo + hi)
    stations = []
    for k, off in enumerate(STATIONS_H):
        i = int(np.argmin(np.abs(x - (x[i_feed] + (LEAD_H + off) * h))))
        names = (f"v{k}a", f"v{k}b", f"i{k}")
        for name, xi in ((names[0], x[i]), (names[1], x[i + 1])):
            probe = csx.AddProbe(name, p_type=0, weight=-1)
            probe.AddBox([xi, y_volt, 0.0], [xi, y_volt, h])
        xm = 0.5 * (x[i] + x[i + 1])
        probe = csx.AddProbe(names[2], p_type=1, weight=1, norm_dir=0)
        probe.AddBox([xm, lo if gap is None else lo - e / 2.0, h], [xm, hi + e / 2.0, h])
        # the power is needed from the lossless runs only
        for kind, dtype in (("E", 10), ("H", 11)) if args.tand_1ghz == 0 else ():
            # openEMS samples a frequency-domain dump at the Nyquist rate of
            # the highest frequency in its list; the extra frequency 3 FMAX
            # (not used) makes it sample often enough for FMAX itself.
            dump = csx.AddDump(f"{kind}{k}", dump_type=dtype, dump_mode=0, file_type=1,
                               frequency=np.append(freqs, 3.0 * fmax))
            dump.AddBox([x[i], y[0], z[0]], [x[i], y[-1], z[-1]])
        stations.append((i, names))

    fdtd = openEMS(EndCriteria=args.end_criterion, NrTS=2000000)
    fdtd.SetGaussExcite(0.0, fmax)
    fdtd.SetBoundaryCond(["PML_8", "PML_8", "PML_8" if args.whole else wall, "PML_8", "PEC",
                          "PML_8"])
    fdtd.SetCSX(csx)

    path = os.path.join(args.workdir, os.path.basename(args.out).replace(".csv", ""))
    cells = (len(x) - 1) * (len(y) - 1) * (len(z) - 1)
    print(f"cells {len(x) - 1} x {len(y) - 1} x {len(z) - 1} = {cells}, dx {dx:.4f} mm, "
          f"edge cell {e:.4f} mm", flush=True)
    if args.extract_only:
        with open(os.path.join(path, "wall_s")) as f:
            wall_s = float(f.read())
    else:
        started = time.time()
        fdtd.Run(path, cleanup=True, verbose=0, numThreads=args.threads)
        wall_s = time.time() - started
        with open(os.path.join(path, "wall_s"), "w") as f:
            f.write(f"{wall_s:.1f}\n")

    write_stations(args, path, stations, (x, y, z), freqs, dx, e, wall_s,
                   (current_scale, power_scale))
    print(f"done in {wall_s:.0f} s", flush=True)


def write_stations(args, path, stations, mesh, freqs, dx, e, wall_s, scales):
    """The measured quantities of every station and frequency: the mean of
    the two neighbouring voltages, the voltage on the plane x_i, the current
    and the Poynting flux, the current and the flux of the simulated
    cross-section multiplied by `scales` (those of the strip: see main)."""
    x, y, z = mesh
    current_scale, power_scale = scales
    steps = count_steps(path)
    cells = (len(x) - 1) * (len(y) - 1) * (len(z) - 1)
    # written beside OUT and then renamed: a run that fails half way leaves
    # no OUT that a later batch would take for done
    partial = args.out + ".part"
    with open(partial, "w") as out:
        out.write("f_ghz,station,x_mm,v_re,v_im,va_re,va_im,i_re,i_im,p_w\n")
        per_station = []
        for k, (i, names) in enumerate(stations):
            va = read_ui(path, names[0], freqs)
            vb = read_ui(path, names[1], freqs)
            cur = current_scale * read_ui(path, names[2], freqs)
            power = (power_scale * poynting(path, k, freqs) if args.tand_1ghz == 0
                     else 0 * va.real)
            per_station.append((0.5 * (x[i] + x[i + 1]), 0.5 * (va + vb), va, cur, power))
        for nf, f in enumerate(freqs):
            for k, (xm, v, va, cur, power) in enumerate(per_station):
                out.write(f"{f / 1e9:.6g},{k},{xm:.6f},{v[nf].real:.9e},{v[nf].imag:.9e},"
                          f"{va[nf].real:.9e},{va[nf].imag:.9e},{cur[nf].real:.9e},"
                          f"{cur[nf].imag:.9e},{power[nf]:.9e}\n")
        pair = ("" if args.gap is None else
                f" gap_over_h {args.gap} mode {args.mode} whole {int(args.whole)}")
        out.write(f"# er {args.er} h_inch {args.h_inch} w_over_h {args.w_over_h} "
                  f"fmax_ghz {args.fmax_ghz} n {args.n} tand_1ghz {args.tand_1ghz} "
                  f"top {args.top} side {args.side} end_criterion {args.end_criterion:g}"
                  f"{pair}\n")
        out.write(f"# dx_mm {dx:.6f} edge_cell_mm {e:.6f} cells {cells} "
                  f"mesh {len(x) - 1}x{len(y) - 1}x{len(z) - 1} probe_samples {steps} "
                  f"wall_s {wall_s:.0f}\n")
    os.replace(partial, args.out)


def count_steps(path):
    data = np.loadtxt(os.path.join(path, "v0a"), comments="%")
    return len(data)


def read_ui(path, name, freqs):
    return UI_data(name, path, freqs).ui_f_val[0]


def poynting(path, k, freqs):
    """Flux through the station plane for each frequency (W)."""
    import h5py
    out = []
    with h5py.File(os.path.join(path, f"E{k}.h5"), "r") as fe, \
            h5py.File(os.path.join(path, f"H{k}.h5"), "r") as fh:
        my = np.array(fe["Mesh/y"])
        mz = np.array(fe["Mesh/z"])
        for nf in range(len(freqs)):
            E = (np.array(fe[f"FieldData/FD/f{nf}_real"])
                 + 1j * np.array(fe[f"FieldData/FD/f{nf}_imag"]))
            H = (np.array(fh[f"FieldData/FD/f{nf}_real"])
                 + 1j * np.array(fh[f"FieldData/FD/f{nf}_imag"]))
            out.append(flux(E, H, my, mz))
    return np.array(out)


def dual_widths(lines):
    """Width of the dual cell of each line (half cells at the ends)."""
    d = np.diff(lines)
    w = np.zeros(len(lines))
    w[:-1] += d / 2
    w[1:] += d / 2
    return w


def flux(E, H, my, mz):
    """Sx = Re(Ey Hz* - Ez Hy*)/2 summed over the plane. The arrays are
    (component, x, y, z) or (x, y, z, component) as written by openEMS; the
    no-interpolation Ey(j+1/2, k) meets Hz(j+1/2, k) and Ez(j, k+1/2) meets
    Hy(j, k+1/2)."""
    E = normalise(E, len(my), len(mz))
    H = normalise(H, len(my), len(mz))
    dy = np.diff(my)
    dz = np.diff(mz)
    wy = dual_widths(my)
    wz = dual_widths(mz)
    s1 = E[1][:-1, :] * np.conj(H[2][:-1, :]) * dy[:, None] * wz[None, :]
    s2 = E[2][:, :-1] * np.conj(H[1][:, :-1]) * wy[:, None] * dz[None, :]
    return 0.5 * np.real(np.sum(s1) - np.sum(s2))


def normalise(F, ny, nz):
    """Returns [Fx, Fy, Fz] as (ny, nz) arrays."""
    F = np.squeeze(np.array(F))
    if F.shape[0] == 3 and F.shape[-1] != 3:
        comps = [F[c] for c in range(3)]
    else:
        comps = [F[..., c] for c in range(3)]
    out = []
    for c in comps:
        c = np.squeeze(c)
        if c.shape != (ny, nz):
            c = c.T
        assert c.shape == (ny, nz), c.shape
        out.append(c)
    return out


if __name__ == "__main__":
    main()
