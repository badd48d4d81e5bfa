#!/usr/bin/python3
"""The coated lines of tests/models/data/field-solver-built-fem.csv solved once more with GetFEM,
a maintained finite-element library, as a check on the hand-assembled elements of
fem_built_lines.py (same cross-sections, same strip, mask and enclosure rules).

    /usr/bin/python3 docs/tools/getfem_built_lines.py table [CASE ...]
    /usr/bin/python3 docs/tools/getfem_built_lines.py check

Needs Debian's python3-getfem, python3-numpy and python3-scipy. `table` prints, for each coated
row (or the CASEs named), the covered or open line, then the line in atlc's near box (cover
and side walls 2 H away); `check` the exact striplines of fem_built_lines.py's `check`.

What differs from fem_built_lines.py. Biquadratic Lagrange elements (GetFEM's FEM_QK(2,2),
Gauss points exact for their stiffness), so a discretisation of its own that converges faster,
assembled by GetFEM's generic assembly of eps * grad u . grad v; the Dirichlet nodes taken out
and the rest solved by scipy's sparse LU. The tensor grid has half the cells of
fem_built_lines.py's grids (the same nodes on the same lines), crowded the same way towards
every corner, but beyond 2 H from the structure its cells grow only to a bounded size: GetFEM
5.4 numbers the nodes of a cell whose sides differ by a factor of some hundreds wrongly (two
corners of one cell given the same unknown: the stiffness is then not positive), so each grid
is checked for that and refused. That bounds the enclosure: a covered line has its side wall
10 H beyond the strip (the field under a cover 2 H up dies as exp(-pi x / 2H), 1e-7 there); an
open line is solved in boxes of 10 H and 20 H (cover and side wall) and taken to infinity as
1/R^2 like fem_built_lines.py's 50 H and 100 H, the whole step its uncertainty.
"""
import math
import os
import sys

import getfem as gf
import numpy as np
import scipy.sparse as sparse
import scipy.sparse.linalg as sparse_linalg

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fem_built_lines  # noqa: E402
from fem_built_lines import COATED, ETA0, NEAR, GROWTH, crowded, richardson  # noqa: E402

gf.util_trace_level(0)  # no progress lines from the assembly

DEGREE = 2  # Lagrange elements of this degree on each rectangle
DENSITY = 8  # cells per H between the lines of the coarsest grid
MIN_CELLS = 4  # between two lines of the coarsest grid, however close
LARGEST = 0.5  # H: the coarsest grid's largest cell (the mesh study's grids)
COVERED_SIDE = 10.0  # H beyond the strip: the side wall of a covered line
OPEN_BOX = 10.0  # cover and side wall of an open line in the mesh study, in H
FAR_BOXES = (50.0, 100.0)  # and in the box study, whose cells stop growing at 1 H
FAR_LARGEST = 1.0
NEAR_BOX = 2.0  # atlc's near box: cover and side walls this far (H)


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
    ys_lines = [y for y in sorted({0.0, 1.0, 1.0 + t, 1.0 + mask_t, 1.0 + t + mask_strip}) if y < top]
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


def table(names):
    print("case,mode,box,z_ohm,eps_eff,z_uncert_pct,eps_eff_uncert_pct")
    for name, er, h, w, t, s, covers, mask_t, mask_strip, mask_er in COATED:
        if names and name not in names:
            continue
        line = (er, w / h, t / h, None if s is None else s / h, mask_t / h, mask_strip / h,
                mask_er)
        for mode in ("single",) if s is None else ("even", "odd"):
            rows = [(f"cover {c:g} mil" if c else "open", solve(line, mode, c and c / h))
                    for c in covers]
            rows.append(("atlc near box", in_box(line, mode, NEAR_BOX, NEAR_BOX)))
            for box, (z, ef, uz, ue) in rows:
                print(f"{name},{mode},{box},{z:.4f},{ef:.5f},{uz:.3f},{ue:.3f}", flush=True)


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in ("table", "check"):
        sys.exit(__doc__)
    table(sys.argv[2:]) if sys.argv[1] == "table" else fem_built_lines.check(solve)
