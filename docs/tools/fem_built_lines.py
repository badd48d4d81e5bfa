#!/usr/bin/python3
"""A third opinion on the coated lines of tests/models/data/field-solver-built.csv: the same
cross-sections solved by finite elements, independently of both atlc and the boundary-element
field solver, for tests/models/data/field-solver-built-fem.csv.

    /usr/bin/python3 docs/tools/fem_built_lines.py table > tests/models/data/field-solver-built-fem.csv
    /usr/bin/python3 docs/tools/fem_built_lines.py check
    /usr/bin/python3 docs/tools/fem_built_lines.py near

Needs Debian's python3-getfem, python3-numpy and python3-scipy. `check` solves exact cases,
strips without thickness midway between plates in air (Cohn's K(k')/K(k)), single and
edge-coupled, and prints the error; `near` the coated lines in atlc's near box (cover and side
walls 2 H away), to set beside atlc's values there.

Method. Laplace's equation for the potential with a permittivity constant on each cell, by
GetFEM: biquadratic Lagrange elements (FEM_QK(2,2)) with Gauss points exact for their stiffness,
assembled by GetFEM's generic assembly of eps grad u . grad v; the nodes held at a potential
are taken out and the rest solved by scipy's sparse LU. The cells are the rectangles of a
tensor grid whose lines pass through every corner of the strips and of the mask, so that no
interface or metal edge is approximated; between two such lines the nodes crowd towards both
(a cosine spacing), where the field is singular. Half the cross-section is solved, the plane of
symmetry a magnetic wall (a single strip, a pair's even mode) or held at zero (the odd mode).
The strip's nodes are at 1 V, the ground plane, cover and far side wall at 0. The capacitance
per unit length is the stored energy, u^T K u (in units of eps0; twice the half's for a single
strip), with the dielectrics and with every medium vacuum, and Zo = eta0 / sqrt(C Cair),
ef = C / Cair. The energy of a conforming solution never falls below the exact one, so Zo
converges from below.

Beyond 2 H from the structure the cells grow geometrically but only to a bounded size: GetFEM
5.4 numbers the nodes of a cell whose sides differ by a factor of some hundreds wrongly (two
corners of one cell given the same unknown, and the stiffness is then not positive), so every
grid is checked for that and refused.

Mesh study: three grids, each with twice the cells of the one before along every line; the
value is the finest grid's carried to zero cell size by the order the three grids show
(Richardson), and its uncertainty is the whole of that step. Enclosure: a line with a cover of
its own has its side wall 10 H beyond the strip (under a cover 2 H up the field dies as
exp(-pi x / 2H), 1e-7 there). An open line's mesh study is solved with cover and wall 10 H
away, and carried to the open line by a box study on coarser grids whose cells stop growing
at 1 H: the line in boxes of 50 H and 100 H, taken to R = infinity as 1/R^2 (the far field of
a line over a ground plane is a dipole's; its energy beyond R falls as 1/R^2), over the 10-H
box. That factor is found on two grids, the finer's kept; the change between them and the
whole 1/R^2 step are added to the uncertainty. Only rectangular strips (the coated rows of the
atlc set are all rectangles).

The elements and their assembly were first written out by hand here (bilinear, on grids twice
as fine, the far cells growing without bound); GetFEM's give the same 18 rows within 0.0004 %
(docs/accuracy.md).
"""
import math
import os
import sys

import getfem as gf
import numpy as np
import scipy.sparse as sparse
import scipy.sparse.linalg as sparse_linalg

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atlc_narrow_strips import elliptic_k  # noqa: E402

gf.util_trace_level(0)  # no progress lines from the assembly

ETA0 = 376.730313668
DEGREE = 2  # Lagrange elements of this degree on each rectangle
DENSITY = 8  # cells per H between the lines of the coarsest grid
MIN_CELLS = 4  # between two lines of the coarsest grid, however close
NEAR = 2.0  # beyond the structure by this (H) the cells grow geometrically
GROWTH = 1.25  # the coarsest grid's growth; a grid twice as fine takes its square root
LARGEST = 0.5  # H: the coarsest grid's largest cell (the mesh study's grids)
COVERED_SIDE = 10.0  # H beyond the strip: the side wall of a covered line
OPEN_BOX = 10.0  # cover and side wall of an open line in the mesh study, in H
FAR_BOXES = (50.0, 100.0)  # and in the box study, whose cells stop growing at FAR_LARGEST
FAR_LARGEST = 1.0  # H: the box study's largest cell on its coarsest grid
NEAR_BOX = 2.0  # atlc's near box: cover and side walls this far (H)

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


def axis(lines, level, far=None, largest=LARGEST):
    """The grid along one axis: every line kept, crowded cells between them (2^level times the
    coarsest grid's), and (far) cells growing from the last line to `far`, none larger than
    largest / 2^level."""
    points = [lines[0]]
    for a, b in zip(lines[:-1], lines[1:]):
        cells = max(MIN_CELLS, math.ceil((b - a) * DENSITY)) * 2**level
        points.extend(crowded(a, b, cells)[1:])
    if far is not None and far > lines[-1]:
        step, ratio, largest = points[-1] - points[-2], GROWTH ** (0.5**level), largest / 2**level
        while points[-1] + step * (1.0 + ratio) < far:
            points.append(points[-1] + step)
            step = min(step * ratio, largest)
        points.append(far)
    return np.array(points)


def repeated_unknowns(mesh_fem):
    """How many cells GetFEM gave the same unknown at two of their nodes."""
    dofs, starts = mesh_fem.basic_dof_from_cvid()
    per_cell = np.sort(np.asarray(dofs).reshape(len(starts) - 1, -1), 1)
    return int((np.diff(per_cell, axis=1) == 0).any(1).sum())


def capacitances(line, mode, level, cover, side, largest=LARGEST):
    """(C, Cair) of one strip in units of eps0, for the half section; lengths in H."""
    er, w, t, s, mask_t, mask_strip, mask_er = line
    x0, x1 = (0.0, w / 2) if s is None else (s / 2, s / 2 + w)
    top = 1.0 + cover
    wall = x1 + side
    coat_left = max(x0 - mask_strip, 0.0)
    coat_right = x1 + mask_strip
    xs_lines = sorted({0.0, x0, x1, coat_left, coat_right, min(coat_right + NEAR, wall)})
    ys_lines = sorted({0.0, 1.0, 1.0 + t, 1.0 + mask_t, 1.0 + t + mask_strip})
    ys_lines = [y for y in ys_lines if y < top]
    ys_lines.append(min(ys_lines[-1] + NEAR, top))
    mesh = gf.Mesh("cartesian", axis(xs_lines, level, wall, largest),
                   axis(ys_lines, level, top, largest))
    potential_fem = gf.MeshFem(mesh, 1)
    potential_fem.set_fem(gf.Fem(f"FEM_QK(2,{DEGREE})"))
    if repeated_unknowns(potential_fem):
        raise RuntimeError("GetFEM numbered this grid's nodes wrongly: cells too long and thin")
    cell_fem = gf.MeshFem(mesh, 1)  # one value a cell: the permittivity
    cell_fem.set_fem(gf.Fem("FEM_QK(2,0)"))
    integration = gf.MeshIm(mesh, gf.Integ(f"IM_GAUSS_PARALLELEPIPED(2,{2 * DEGREE})"))
    xc, yc = cell_fem.basic_dof_nodes()
    coated = (yc > 1.0) & ((yc < 1.0 + mask_t) | ((xc > coat_left) & (xc < coat_right)
                                                   & (yc < 1.0 + t + mask_strip)))
    eps = np.where(yc < 1.0, er, np.where(coated, mask_er, 1.0))
    xn, yn = potential_fem.basic_dof_nodes()
    tiny = 1e-12
    metal = (xn > x0 - tiny) & (xn < x1 + tiny) & (yn > 1.0 - tiny) & (yn < 1.0 + t + tiny)
    fixed = metal | (yn < tiny) | (yn > top - tiny) | (xn > wall - tiny)
    if mode == "odd":
        fixed |= xn < tiny
    free = ~fixed
    potential = np.where(metal, 1.0, 0.0)
    model = gf.Model("real")
    model.add_fem_variable("u", potential_fem)
    model.add_initialized_fem_data("eps", cell_fem, eps)
    out = []
    for e in (eps, np.ones_like(eps)):
        model.set_variable("eps", e)
        stiffness = gf.asm_generic(integration, 2, "eps*Grad_u.Grad_Test_u", -1, model)
        column_starts, row_indices = stiffness.csc_ind()
        k = sparse.csc_matrix((stiffness.csc_val(), row_indices, column_starts),
                              shape=stiffness.size())
        u = potential.copy()
        u[free] = sparse_linalg.spsolve(k[free][:, free].tocsc(),
                                        -(k[free][:, fixed] @ potential[fixed]),
                                        permc_spec="MMD_AT_PLUS_A")
        out.append(float(u @ (k @ u)))
    return out


def richardson(values):
    """The finest of three values on grids each twice as fine carried to zero cell size by
    the order they show, and the step (the uncertainty)."""
    a, b, c = values
    if (a - b) * (b - c) <= 0 or abs(b - c) >= abs(a - b):
        return c, abs(b - c)  # no asymptotic order: the last step is the uncertainty
    ratio = (a - b) / (b - c)
    step = (c - b) / (ratio - 1)
    return c + step, abs(step)


def impedance(line, mode, level, cover, side, largest=LARGEST):
    """Zo (of one strip; a single line's whole) and ef on one grid."""
    c, c_air = capacitances(line, mode, level, cover, side, largest)
    if mode == "single":
        c, c_air = 2 * c, 2 * c_air
    return ETA0 / math.sqrt(c * c_air), c / c_air


def in_box(line, mode, cover, side):
    """(Zo, ef, their uncertainties in %) in one enclosure, carried to zero cell size."""
    grids = [impedance(line, mode, k, cover, side) for k in range(3)]
    out = [richardson([g[i] for g in grids]) for i in (0, 1)]
    return out[0][0], out[1][0], 100 * out[0][1] / out[0][0], 100 * out[1][1] / out[1][0]


def open_factor(line, mode, level):
    """What the open line adds to the mesh study's box, (Zo, ef) factors, on grids `level`:
    the box of OPEN_BOX, then FAR_BOXES taken to infinity as 1/R^2 (the far field of a line
    over its ground plane is a dipole's), and that last step."""
    near, small, large = (impedance(line, mode, level, r, r, FAR_LARGEST)
                          for r in (OPEN_BOX,) + FAR_BOXES)
    steps = [(large[i] - small[i]) / ((FAR_BOXES[1] / FAR_BOXES[0]) ** 2 - 1) for i in (0, 1)]
    return [((large[i] + steps[i]) / near[i], abs(steps[i]) / large[i]) for i in (0, 1)]


def solve(line, mode, cover):
    """(Zo, ef, Zo's and ef's uncertainty in %) of one mode, covered or (cover None) open.
    Open, the box study's factor on two grids: the finer's, uncertain by the change between
    them and by its 1/R^2 step."""
    if cover is not None:
        return in_box(line, mode, cover, COVERED_SIDE)
    z, ef, uz, ue = in_box(line, mode, OPEN_BOX, OPEN_BOX)
    coarse, fine = open_factor(line, mode, 0), open_factor(line, mode, 1)
    extra = [100 * (abs(fine[i][0] / coarse[i][0] - 1) + fine[i][1]) for i in (0, 1)]
    return z * fine[0][0], ef * fine[1][0], uz + extra[0], ue + extra[1]


def coated_modes():
    """Each mode of each COATED line: its name, mode, covers (mils) and the line in H."""
    for name, er, h, w, t, s, covers, mask_t, mask_strip, mask_er in COATED:
        line = (er, w / h, t / h, None if s is None else s / h, mask_t / h, mask_strip / h,
                mask_er)
        for mode in ("single",) if s is None else ("even", "odd"):
            yield name, mode, covers, h, line


def table():
    print("# The coated lines of field-solver-built.csv solved by finite elements, by")
    print("# docs/tools/fem_built_lines.py (see docs/accuracy.md). Lengths in mils as there.")
    print("case,mode,cover_mil,z_ohm,eps_eff,z_uncert_pct,eps_eff_uncert_pct")
    for name, mode, covers, h, line in coated_modes():
        for cover in covers:
            z, ef, uz, ue = solve(line, mode, None if cover is None else cover / h)
            print(f"{name},{mode},{'' if cover is None else f'{cover:g}'},{z:.4f},{ef:.5f},"
                  f"{uz:.3f},{ue:.3f}", flush=True)


def near():
    """The coated lines in atlc's near box, cover and side walls NEAR_BOX away."""
    print("case,mode,z_ohm,eps_eff,z_uncert_pct,eps_eff_uncert_pct")
    for name, mode, _, _, line in coated_modes():
        z, ef, uz, ue = in_box(line, mode, NEAR_BOX, NEAR_BOX)
        print(f"{name},{mode},{z:.4f},{ef:.5f},{uz:.3f},{ue:.3f}", flush=True)


def cohn(k):
    """A strip of modulus k midway between plates, in vacuum: (eta0/4) K(k')/K(k)."""
    return ETA0 / 4.0 * elliptic_k(math.sqrt(1.0 - k * k)) / elliptic_k(k)


def check():
    """Strips without thickness midway between plates 2 H apart, in air."""
    for w, s in ((1.0, None), (0.2, None), (1.0, 0.5), (0.5, 0.1)):
        line = (1.0, w, 0.0, s, 0.0, 0.0, 1.0)
        if s is None:
            exact = {"single": cohn(math.tanh(math.pi * w / 4.0))}
        else:
            ka, kb = math.tanh(math.pi * w / 4.0), math.tanh(math.pi * (w + s) / 4.0)
            exact = {"even": cohn(ka * kb), "odd": cohn(ka / kb)}
        for mode, z_exact in exact.items():
            z, _, uz, _ = solve(line, mode, 1.0)
            print(f"W/H {w:g} S/H {s}: {mode} {z:.4f} ohm +- {uz:.3f} %, exact {z_exact:.4f}, "
                  f"{100 * (z / z_exact - 1):+.4f} %", flush=True)


if __name__ == "__main__":
    commands = {"table": table, "check": check, "near": near}
    if len(sys.argv) != 2 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]]()
