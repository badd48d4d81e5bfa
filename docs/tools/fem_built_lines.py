#!/usr/bin/python3
"""A third opinion on the coated lines of tests/models/data/field-solver-built.csv: the same
cross-sections solved by finite elements, independently of both atlc and the boundary-element
field solver, for tests/models/data/field-solver-built-fem.csv.

    /usr/bin/python3 docs/tools/fem_built_lines.py table > tests/models/data/field-solver-built-fem.csv
    /usr/bin/python3 docs/tools/fem_built_lines.py check

Needs Debian's python3-numpy and python3-scipy. `check` solves exact cases, strips without
thickness midway between plates in air (Cohn's K(k')/K(k)), single and edge-coupled, and
prints the error.

Method. Laplace's equation for the potential with a permittivity constant on each cell, on
bilinear (Q1) elements over a tensor grid whose lines pass through every corner of the strips
and of the mask, so that no interface or metal edge is approximated; between two such lines
the nodes crowd towards both (a cosine spacing), where the field is singular. Half the
cross-section is solved, the plane of symmetry a magnetic wall (a single strip, a pair's even
mode) or held at zero (the odd mode). The strip's nodes are at 1 V, the ground plane, cover
and far side wall at 0. The capacitance per unit length is the stored energy, u^T K u (in
units of eps0; twice the half's for a single strip), with the dielectrics and with every
medium vacuum, and Zo = eta0 / sqrt(C Cair), ef = C / Cair. The energy of a conforming
solution never falls below the exact one, so Zo converges from below.

Mesh study: three grids, each with twice the cells of the one before along every line; the
value is the finest grid's carried to zero cell size by the order the three grids show
(Richardson), and its uncertainty is the whole of that step. Enclosure: a line with a cover
of its own has its side wall 40 H beyond the strip (under a cover the field dies as
exp(-pi x / D), which leaves nothing there); an open line is solved with cover and wall R
away, R = OPEN_BOXES, the cells growing geometrically beyond 2 H, and taken to R = infinity
as 1/R^2 (the far field of a line over a ground plane is a dipole's; its energy beyond R
falls as 1/R^2), the whole step added to the uncertainty. Only rectangular strips (the
coated rows of the atlc set are all rectangles).
"""
import math
import os
import sys

import numpy as np
import scipy.sparse as sparse
import scipy.sparse.linalg as sparse_linalg

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atlc_narrow_strips import elliptic_k  # noqa: E402

ETA0 = 376.730313668
COVERED_SIDE = 40.0  # the far side wall of a covered line, in H beyond the strip
OPEN_BOXES = (50.0, 100.0)  # cover and side wall of an open line, in H
DENSITY = 16  # cells per H between the lines of the coarsest grid
MIN_CELLS = 8  # between two lines of the coarsest grid, however close
NEAR = 2.0  # beyond the structure by this (H) the cells grow geometrically
GROWTH = 1.25  # the coarsest grid's growth; a grid twice as fine takes its square root

# The coated rows of tests/models/data/field-solver-built.csv (lengths in mils, as there):
# case, er, h, w, t, s, cover, mask_t, mask_t_strip, mask_er
COATED = (
    ("coated-t0.35", 4.2, 4.0, 7.0, 1.4, None, (None, 8.0), 0.5, 0.5, 3.3),
    ("coated-t0.10", 4.4, 10.0, 18.0, 1.0, None, (None, 20.0), 1.5, 1.0, 4.0),
    ("coated-t0.20", 3.5, 7.0, 14.0, 1.4, None, (None, 14.0), 1.0, 1.0, 3.8),
    ("pair-fine-coated", 4.2, 4.0, 5.0, 1.4, 1.0, (None, 8.0), 0.5, 1.0, 3.5),
    ("pair-s2.6-coated", 4.2, 4.0, 6.0, 1.4, 2.6, (None, 8.0), 0.8, 0.6, 3.8),
    ("pair-usb90-coated", 4.4, 4.0, 6.4, 1.4, 5.0, (None, 8.0), 0.5, 1.0, 3.5),
)


def crowded(a, b, n):
    """n cells from a to b, crowding towards both ends."""
    return a + (b - a) * 0.5 * (1.0 - np.cos(np.pi * np.linspace(0.0, 1.0, n + 1)))


def growing(a, b, first, ratio):
    """Cells from a to b, the first `first` wide, each `ratio` times the one before, the last
    stretched to end at b."""
    points = [a]
    step = first
    while points[-1] + step * (1.0 + ratio) < b:
        points.append(points[-1] + step)
        step *= ratio
    points.append(b)
    return np.array(points)


def axis(lines, level, far=None, ratio=None):
    """The grid along one axis on the mesh study's grid `level`: every line kept, crowded
    cells between them (2^level times the coarsest grid's), and (far) growing cells from the
    last line to `far`."""
    points = [lines[0]]
    for a, b in zip(lines[:-1], lines[1:]):
        cells = max(MIN_CELLS, math.ceil((b - a) * DENSITY)) * 2 ** level
        points.extend(crowded(a, b, cells)[1:])
    if far is not None and far > lines[-1]:
        first = points[-1] - points[-2]
        points.extend(growing(lines[-1], far, first, ratio)[1:])
    return np.array(points)


Q1_X = np.array([[2, -2, -1, 1], [-2, 2, 1, -1], [-1, 1, 2, -2], [1, -1, -2, 2]]) / 6.0
Q1_Y = np.array([[2, 1, -1, -2], [1, 2, -2, -1], [-1, -2, 2, 1], [-2, -1, 1, 2]]) / 6.0


def capacitances(line, mode, level, cover, side):
    """(C, Cair) of one strip in units of eps0, for the half section; lengths in H."""
    er, w, t, s, mask_t, mask_strip, mask_er = line
    ratio = GROWTH ** (0.5 ** level)
    x0, x1 = (0.0, w / 2) if s is None else (s / 2, s / 2 + w)
    top = 1.0 + cover
    wall = x1 + side
    coat_left = max(x0 - mask_strip, 0.0)
    coat_right = x1 + mask_strip
    xs_lines = sorted({0.0, x0, x1, coat_left, coat_right, coat_right + NEAR})
    ys_lines = sorted({0.0, 1.0, 1.0 + t, 1.0 + mask_t, 1.0 + t + mask_strip})
    ys_lines = [y for y in ys_lines if y < top]
    near_top = ys_lines[-1] + NEAR
    if near_top < top:
        ys_lines.append(near_top)
        ys = axis(ys_lines, level, top, ratio)
    else:
        ys = axis(ys_lines + [top], level)
    xs = axis(xs_lines, level, wall, ratio)
    nx, ny = len(xs), len(ys)
    xc, yc = np.meshgrid(0.5 * (xs[:-1] + xs[1:]), 0.5 * (ys[:-1] + ys[1:]), indexing="ij")
    coated = (yc > 1.0) & ((yc < 1.0 + mask_t) | ((xc > coat_left) & (xc < coat_right)
                                                   & (yc < 1.0 + t + mask_strip)))
    eps = np.where(yc < 1.0, er, np.where(coated, mask_er, 1.0))
    hx = np.diff(xs)[:, None] * np.ones((1, ny - 1))
    hy = np.ones((nx - 1, 1)) * np.diff(ys)[None, :]
    i, j = np.meshgrid(np.arange(nx - 1), np.arange(ny - 1), indexing="ij")
    corners = np.stack([i * ny + j, (i + 1) * ny + j, (i + 1) * ny + j + 1, i * ny + j + 1],
                       -1).reshape(-1, 4)
    rows = np.repeat(corners[:, :, None], 4, 2).reshape(-1)
    cols = np.repeat(corners[:, None, :], 4, 1).reshape(-1)
    xn, yn = (a.reshape(-1) for a in np.meshgrid(xs, ys, indexing="ij"))
    tiny = 1e-12
    metal = (xn > x0 - tiny) & (xn < x1 + tiny) & (yn > 1.0 - tiny) & (yn < 1.0 + t + tiny)
    fixed = metal | (yn < tiny) | (yn > top - tiny) | (xn > wall - tiny)
    if mode == "odd":
        fixed |= xn < tiny
    free = ~fixed
    potential = np.where(metal, 1.0, 0.0)
    out = []
    for e in (eps, np.ones_like(eps)):
        across, along = (e * hy / hx).reshape(-1), (e * hx / hy).reshape(-1)
        values = across[:, None, None] * Q1_X + along[:, None, None] * Q1_Y
        k = sparse.csr_matrix((values.reshape(-1), (rows, cols)), shape=(nx * ny, nx * ny))
        inner = k[free][:, free].tocsc()
        u = potential.copy()
        u[free] = sparse_linalg.spsolve(inner, -(k[free][:, fixed] @ potential[fixed]))
        out.append(float(u @ (k @ u)))
    return out


def impedance(line, mode, level, cover, side):
    """Zo (of one strip; a single line's whole) and ef on one grid."""
    c, c_air = capacitances(line, mode, level, cover, side)
    if mode == "single":
        c, c_air = 2 * c, 2 * c_air
    return ETA0 / math.sqrt(c * c_air), c / c_air


def richardson(values):
    """The finest of three values on grids each twice as fine carried to zero cell size by
    the order they show, and the step (the uncertainty)."""
    a, b, c = values
    if (a - b) * (b - c) <= 0 or abs(b - c) >= abs(a - b):
        return c, abs(b - c)  # no asymptotic order: the last step is the uncertainty
    ratio = (a - b) / (b - c)
    step = (c - b) / (ratio - 1)
    return c + step, abs(step)


def solve(line, mode, cover):
    """(Zo, ef, Zo's and ef's uncertainty in %) of one mode, covered or (cover None) open."""
    if cover is not None:
        grids = [impedance(line, mode, k, cover, COVERED_SIDE) for k in range(3)]
        box = (1.0, 1.0, 0.0, 0.0)
    else:
        near, far = OPEN_BOXES
        grids = [impedance(line, mode, k, far, far) for k in range(3)]
        small = impedance(line, mode, 1, near, near)
        # as 1/R^2: the open line is the larger box's value plus a third of the step
        box = tuple(1.0 + (grids[1][i] / small[i] - 1.0) / 3.0 for i in (0, 1))
        box += tuple(100 * abs(b - 1.0) for b in box)
    out = []
    for i in (0, 1):
        value, step = richardson([g[i] for g in grids])
        out.append((value * box[i], 100 * step / value + box[2 + i]))
    return out[0][0], out[1][0], out[0][1], out[1][1]


def table():
    print("# The coated lines of field-solver-built.csv solved by finite elements, by")
    print("# docs/tools/fem_built_lines.py (see docs/accuracy.md). Lengths in mils as there.")
    print("case,mode,cover_mil,z_ohm,eps_eff,z_uncert_pct,eps_eff_uncert_pct")
    for name, er, h, w, t, s, covers, mask_t, mask_strip, mask_er in COATED:
        line = (er, w / h, t / h, None if s is None else s / h, mask_t / h, mask_strip / h,
                mask_er)
        for mode in ("single",) if s is None else ("even", "odd"):
            for cover in covers:
                z, ef, uz, ue = solve(line, mode, None if cover is None else cover / h)
                print(f"{name},{mode},{'' if cover is None else f'{cover:g}'},{z:.4f},{ef:.5f},"
                      f"{uz:.3f},{ue:.3f}", flush=True)


def cohn(k):
    """A strip of modulus k midway between plates, in vacuum: (eta0/4) K(k')/K(k)."""
    return ETA0 / 4.0 * elliptic_k(math.sqrt(1.0 - k * k)) / elliptic_k(k)


def check(solve_mode=solve):
    """Strips without thickness midway between plates 2 H apart, in air, solved by
    solve_mode(line, mode, cover) (this file's, or another method's with the same call)."""
    for w, s in ((1.0, None), (0.2, None), (1.0, 0.5), (0.5, 0.1)):
        line = (1.0, w, 0.0, s, 0.0, 0.0, 1.0)
        if s is None:
            exact = {"single": cohn(math.tanh(math.pi * w / 4.0))}
        else:
            ka, kb = math.tanh(math.pi * w / 4.0), math.tanh(math.pi * (w + s) / 4.0)
            exact = {"even": cohn(ka * kb), "odd": cohn(ka / kb)}
        for mode, z_exact in exact.items():
            z, _, uz, _ = solve_mode(line, mode, 1.0)
            print(f"W/H {w:g} S/H {s}: {mode} {z:.4f} ohm +- {uz:.3f} %, exact {z_exact:.4f}, "
                  f"{100 * (z / z_exact - 1):+.4f} %", flush=True)


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("table", "check"):
        sys.exit(__doc__)
    table() if sys.argv[1] == "table" else check()
