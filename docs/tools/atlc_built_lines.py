#!/usr/bin/python3
"""Solves lines as boards are built (thick, trapezoidal and solder-masked strips and pairs)
with atlc, with a mesh study and the box's effect, for tests/models/data/field-solver-built.csv.

    atlc_built_lines.py solve LEVELS.csv [WORK_DIR [CASE ...]]
        runs every grid not yet in LEVELS.csv, cheap ones first, and appends each result as
        it comes (a stopped run resumes where it stood); CASE names limit the run
    atlc_built_lines.py table LEVELS.csv
        extrapolates and prints the rows of field-solver-built.csv (the mesh study and the
        box study of each mode go to standard error)
    atlc_built_lines.py check [WORK_DIR]
        solves a single line whole and by its half (HALF_CHECK) and prints the difference

To redo the data from the repository's root:

    /usr/bin/python3 docs/tools/atlc_built_lines.py solve docs/tools/atlc_built_lines_levels.csv
    /usr/bin/python3 docs/tools/atlc_built_lines.py table docs/tools/atlc_built_lines_levels.csv \\
        > tests/models/data/field-solver-built.csv

The cross-sections (CASES), lengths in mils: a substrate of height H and Er over the
ground plane; one strip, or a pair a gap S apart (between the facing base edges), each a
trapezoid of base width W, top width W_TOP centred over the base and thickness T standing
on the substrate; optionally a conformal solder mask, MASK_T thick over the bare substrate
and each strip's outline grown by MASK_T_STRIP on its top and sides (square corners: a
sloped side moves out along its normal), so that a gap narrower than twice MASK_T_STRIP
fills with mask; air above. Each is given open and under a metal cover 2 H above the
substrate with no side walls; the covered strip only under its own cover.

Drawing. One pixel per grid cell, every length a whole number of cells (each case's grids,
in cells per mil, are chosen so). A pixel is metal, mask, substrate or air as its centre
lies: a sloped side is a staircase. Only half the cross-section is drawn, the line's plane
of symmetry being the bitmap's right edge: atlc's edge is a magnetic wall, which is the
plane of a single strip and of a pair's even mode; for the odd mode a column of ground
closes it (an electric wall), as in atlc_coupled_strips.py. atlc's Zo of a half single
strip is twice the line's; of a half pair, the mode impedance of one strip. ef =
(Zo_air / Zo)^2 from its vacuum and dielectric passes. atlc runs single-threaded under
nice -n 15, its over-relaxation the optimum of a uniform box (the magnetic plane counting
as a mirror), with what the iteration still lacks when it stops added by Aitken's rule
(atlc_narrow_strips.py's routines), to the limits of MESH_CUTOFF and BOX_CUTOFF.

Mesh study, in the near box: a metal cover NEAR_BOX = 2 H above the substrate, metal walls
2 H beyond the outer strip edges. Zo and ef on three grids (40, 80 and 120 cells per H, or
35/70/105, or 40/60/80), four for ANCHORS, solved to tighter limits (MESH_CUTOFF_FINE):
atlc's dielectric pass swings, and a loose limit can stop it where the swing turns. The
value is y(N) = y_inf + a N^-4/3 fitted to all grids by least squares; its uncertainty the
departure of the first-order fit y_inf + a/N plus what atlc's stop may still leave in each
grid (the largest change any grid showed from MESH_CUTOFF to MESH_CUTOFF_FINE) carried
through the fit's weights. (The narrow strips' fit y_inf + a ln(N)/N + b/N through three
grids, made for the edge of a strip without thickness, would magnify a grid's error 16 to
36 times on these grids; this least-squares fit of one order, about twice.)

Box study. The walls: the near box's value times its walls at 4 H over at 2 H (on the
coarsest grid; for the line with a cover of its own taken to zero cell size from the two
coarsest) times at 8 H over at 4 H (on 20 cells per H, drawn to the nearest cell: under a
cover the field dies out sideways, and this bounds what farther walls change). The open
line: the near box's value times each doubling of the box (cover and walls together) from
2 H to 32 H: the first on the two coarsest grids taken to zero cell size as 1/N (the whole
step its uncertainty), the second on the coarsest grid (uncertain by twice the first's
relative change between the two grids, as a fraction of its excess over one), the third
and fourth on 10 and 5 cells per H drawn to the nearest cell (uncertain by the fraction
BOX_CHECKS show against grids twice as fine), and a tail of a third of the last change
(each doubling changing a quarter as much as the one before, the far field of a line over
a ground plane being a dipole's; the ratio of the last two doublings bounds it on the other
side). The box study's limit of 1e-5 adds the difference BOX_CHECKS show against 1e-6, once
for the walls and three times for the open line. A value's uncertainty is the mesh's plus
the box's.

Under a solder mask atlc's answer is not the line's: finite elements of the cross-sections
drawn here (docs/tools/fem_built_lines.py) and the boundary-element solver agree within
0.05 %, where atlc's eps_eff lies up to 2 % higher, by as much on every grid (10 to 40
cells per mil), so no finer grid mends it. The coated rows are kept as atlc gives them;
docs/accuracy.md ("Under a solder mask") has the study.
"""
import math
import os
import sys
import tempfile
from collections import namedtuple

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlc_microstrip_bmp as bmp  # noqa: E402
import atlc_narrow_strips as narrow  # noqa: E402

narrow.NICENESS = "15"

MASK = (0xFF, 0xCC, 0x99)

Case = namedtuple("Case", "name er h w w_top t s mask_t mask_t_strip mask_er cover levels")


def case(name, er, h, w, t, levels, w_top=None, s=None, mask=None, cover=None):
    """mask: (over the substrate, over the strips, Er)."""
    mask_t, mask_t_strip, mask_er = mask or (0.0, 0.0, 1.0)
    return Case(name, er, h, w, w if w_top is None else w_top, t, s, mask_t, mask_t_strip,
                mask_er, cover, levels)


README_MASK = (0.5, 1.0, 3.5)  # the coat of the README's worked example
CASES = (
    case("thick-t0.10", 4.4, 10.0, 18.0, 1.0, (4, 8, 12, 16)),
    case("thick-t0.20", 3.5, 7.0, 14.0, 1.4, (5, 10, 15, 20)),
    case("thick-t0.35", 4.2, 4.0, 7.0, 1.4, (10, 20, 30, 40)),
    case("thick-t0.35-covered", 4.2, 4.0, 7.0, 1.4, (10, 20, 30, 40), cover=6.0),
    case("trapezoid-t0.35", 4.2, 4.0, 7.0, 1.4, (10, 20, 30, 40), w_top=5.6),
    case("trapezoid-t0.20", 3.0, 10.0, 20.0, 2.0, (4, 8, 12, 16), w_top=18.0),
    case("coated-t0.35", 4.2, 4.0, 7.0, 1.4, (10, 20, 30, 40), mask=(0.5, 0.5, 3.3)),
    case("coated-t0.10", 4.4, 10.0, 18.0, 1.0, (4, 6, 8, 12), mask=(1.5, 1.0, 4.0)),
    case("coated-t0.20", 3.5, 7.0, 14.0, 1.4, (5, 10, 15, 20), mask=(1.0, 1.0, 3.8)),
    case("pair-fine", 4.2, 4.0, 5.0, 1.4, (10, 20, 30, 40), s=1.0),
    case("pair-fine-coated", 4.2, 4.0, 5.0, 1.4, (10, 20, 30, 40), s=1.0, mask=README_MASK),
    case("pair-s2.6-coated", 4.2, 4.0, 6.0, 1.4, (10, 20, 30, 40), s=2.6, mask=(0.8, 0.6, 3.8)),
    case("pair-s2.6-trapezoid", 4.2, 4.0, 6.0, 1.4, (10, 20, 30, 40), s=2.6, w_top=4.6),
    case("pair-usb90", 4.4, 4.0, 6.4, 1.4, (10, 20, 30, 40), s=5.0),
    case("pair-usb90-coated", 4.4, 4.0, 6.4, 1.4, (10, 20, 30, 40), s=5.0, mask=README_MASK),
)
NEAR_BOX = 2.0  # cover gap and side gap of the near box, in H
WALLS_AWAY = (4.0, 8.0)  # the walls moved away from under the near box's cover
# the mesh study: the first three of each case's grids; the fourth only for these modes, to
# test the extrapolation from three where it converges smoothly (the first two) and to
# narrow it where it does not (the coated lines, whose grids bring a wobble of ef or a slow
# convergence of zo)
ANCHORS = {("thick-t0.35", "single"), ("pair-fine-coated", "odd"), ("coated-t0.35", "single"),
           ("coated-t0.20", "single"), ("pair-s2.6-coated", "even"), ("pair-s2.6-coated", "odd")}
# a grid is an index into the case's grids (drawn exactly) or a number of cells per H (drawn
# to the nearest cell)
# the walls: from NEAR_BOX to WALLS_AWAY[0] on the coarsest grid (for a line with a cover of
# its own, which has no open study, on the two coarsest), on to WALLS_AWAY[1] on a coarse one:
# (side in H, grid)
WALLS_STUDY = ((WALLS_AWAY[0], 0), (WALLS_AWAY[0], 20), (WALLS_AWAY[1], 20))
WALLS_STUDY_COVERED = WALLS_STUDY + ((WALLS_AWAY[0], 1),)
# the cover and walls of an open line moving out together, each doubling on one grid, the first
# on two: (larger box in H, grid)
LATER_DOUBLINGS = ((16.0, 10), (32.0, 5))  # the third and fourth
OPEN_STUDY = ((4.0, 0), (4.0, 1), (8.0, 0)) + LATER_DOUBLINGS
# and for these modes the later doublings on grids twice as fine, to measure what a coarse,
# rounded grid changes
BOX_CHECKS = {("thick-t0.35", "single"), ("pair-fine-coated", "even")}
BOX_CHECK_GRIDS = ((16.0, 20), (32.0, 10))
# atlc's convergence limit: the mesh study's coarsest grid at 1e-6 and its finer ones at 1e-7
# (the dielectric pass swings, and at 1e-5, on fine grids even at 1e-6, it can stop where the
# swing turns, a few hundredths of a per cent short, which the extrapolation magnifies), the
# box study's at 1e-5, its first doubling on the second grid also at 1e-6 for BOX_CHECKS, to
# measure what that limit leaves in a box's ratio
MESH_CUTOFF, MESH_CUTOFF_FINE, BOX_CUTOFF = "1e-6", "1e-7", "1e-5"


def modes(c):
    return ("even", "odd") if c.s is not None else ("single",)


def whole_cells(mils, cells_per_mil, exact=True, even=False):
    """A length in cells: exactly (or refused), or rounded to the nearest (even) number, one
    (two) at least if it is not zero."""
    value = mils * cells_per_mil / (2 if even else 1)
    if exact and abs(value - round(value)) > 1e-6:
        raise ValueError(f"{mils} mil is not a whole number of {'pairs of ' if even else ''}cells "
                         f"at {cells_per_mil:g} per mil")
    return (max(round(value), 1) if mils > 0 else 0) * (2 if even else 1)


class Strip:
    """One strip's trapezoid and its mask outline, in cells: where a point lies."""

    def __init__(self, c, cells, centre):
        self.centre = centre
        self.half_base = cells(c.w, even=c.s is None) / 2
        self.inset = self.half_base - cells(c.w_top, even=c.s is None) / 2
        self.t = cells(c.t)
        self.grow = cells(c.mask_t_strip)
        # the sloped side grown by `grow` along its normal meets a level y at half(y) + this
        self.grow_across = self.grow * math.hypot(self.inset, self.t) / self.t

    def half_width(self, y):
        return self.half_base - self.inset * y / self.t

    def is_metal(self, x, y):
        return 0 < y < self.t and abs(x - self.centre) < self.half_width(y)

    def is_coated(self, x, y):
        return (self.grow > 0 and 0 < y < self.t + self.grow
                and abs(x - self.centre) < self.half_width(y) + self.grow_across)


def half_picture(c, cells_per_mil, cover, side, mode, exact=True):
    """The rows of the half cross-section left of the symmetry plane in a metal box, its
    cover `cover` H above the substrate (a line with a cover of its own keeps that) and its
    side wall `side` H beyond the outer strip edge; every length a whole number of cells, or
    (exact=False) rounded to one."""
    def cells(mils, even=False):
        return whole_cells(mils, cells_per_mil, exact, even)

    above = cells(c.cover if c.cover else cover * c.h)
    side = cells(side * c.h)
    if c.s is None:
        strips = [Strip(c, cells, 0.0)]  # centred on the plane: its mirror image is itself
        width = cells(c.w, even=True) // 2 + side
    else:
        gap = cells(c.s, even=True)
        centre = gap / 2 + cells(c.w) / 2
        strips = [Strip(c, cells, centre), Strip(c, cells, -centre)]  # the image's mask counts
        width = gap // 2 + cells(c.w) + side
    mask_t = cells(c.mask_t)

    def pixel(column, row):
        x = width - column - 0.5  # from the symmetry plane, leftwards
        y = above - row - 0.5  # above the substrate surface
        if y < 0:
            return bmp.SUBSTRATE
        if any(s.is_metal(x, y) for s in strips):
            return bmp.STRIP
        if y < mask_t or any(s.is_coated(x, y) for s in strips):
            return MASK
        return bmp.VACUUM

    rows = [[pixel(i, j) for i in range(width)] for j in range(above + cells(c.h))]
    rows = [[bmp.GROUND] * width] + rows + [[bmp.GROUND] * width]
    plane = [bmp.GROUND] if mode == "odd" else []  # electric wall; atlc's edge is magnetic
    return [[bmp.GROUND] + r + plane for r in rows]


def relaxation(rows, mode):
    """The optimum over-relaxation of a uniform box of the picture's size, the magnetic plane
    counting as a mirror."""
    width, height = len(rows[0]), len(rows)
    return narrow.best_relaxation(width if mode == "odd" else 2 * width, height)


def grid_id(cells_per_mil):
    return float(f"{cells_per_mil:.6g}")


def solve(c, mode, cover, side, cells_per_mil, exact, cutoff, work_dir):
    narrow.CUTOFF = cutoff
    rows = half_picture(c, cells_per_mil, cover, side, mode, exact)
    path = os.path.join(work_dir, f"built-{c.name}-{mode}-{cover}-{side}-{cells_per_mil:.6g}.bmp")
    dielectrics = {"ccccff": c.er, "ffcc99": c.mask_er}
    return {"case": c.name, "mode": mode, "cover_over_h": cover, "side_over_h": side,
            "cells_per_mil": f"{cells_per_mil:.6g}", "drawing": "exact" if exact else "rounded",
            "cutoff": cutoff,
            **narrow.measure(rows, None, path, dielectrics, relaxation(rows, mode))}


FIELDS = ("case", "mode", "cover_over_h", "side_over_h", "cells_per_mil", "drawing",
          "cutoff") + narrow.FIELDS[5:]


def on_grid(c, grid):
    """(cells per mil, drawn exactly) of a grid."""
    if isinstance(grid, int) and grid < len(c.levels):
        return c.levels[grid], True
    return grid / c.h, False


def mesh_levels(c, mode):
    return c.levels if (c.name, mode) in ANCHORS else c.levels[:3]


def grids(c):
    """Every grid of a case: (case, mode, cover, side, cells per mil, drawn exactly, atlc's
    convergence limit)."""
    for mode in modes(c):
        for n in mesh_levels(c, mode):
            for cutoff in (MESH_CUTOFF,) if n == c.levels[0] else (MESH_CUTOFF, MESH_CUTOFF_FINE):
                yield (c, mode, NEAR_BOX, NEAR_BOX, n, True, cutoff)
        for k in (0, 1):  # the box study's ratios take the near box at their own limit
            yield (c, mode, NEAR_BOX, NEAR_BOX) + on_grid(c, k) + (BOX_CUTOFF,)
        for side, grid in WALLS_STUDY_COVERED if c.cover else WALLS_STUDY:
            yield (c, mode, NEAR_BOX, side) + on_grid(c, grid) + (BOX_CUTOFF,)
        if c.cover:
            continue
        checked = (c.name, mode) in BOX_CHECKS
        for box, grid in OPEN_STUDY + (BOX_CHECK_GRIDS if checked else ()):
            yield (c, mode, box, box) + on_grid(c, grid) + (BOX_CUTOFF,)
            yield (c, mode, box / 2, box / 2) + on_grid(c, grid) + (BOX_CUTOFF,)
        if checked:
            yield (c, mode, 2 * NEAR_BOX, 2 * NEAR_BOX) + on_grid(c, 1) + (MESH_CUTOFF,)


def cost(grid):
    c, _, cover, side, n, _, _ = grid
    return ((c.h + cover * c.h) * (c.w + (c.s or 0) + side * c.h) * n * n) ** 1.5


def key(row):
    return (row["case"], row["mode"], float(row["cover_over_h"]), float(row["side_over_h"]),
            grid_id(float(row["cells_per_mil"])), float(row["cutoff"]))


def grid_key(grid):
    c, mode, cover, side, n, _, cutoff = grid
    return (c.name, mode, float(cover), float(side), grid_id(n), float(cutoff))


def run(levels_path, work_dir, only=None):
    done = {key(r) for r in narrow.read_levels(levels_path)}
    todo = [g for c in CASES if not only or c.name in only for g in grids(c)]
    for grid in sorted(dict.fromkeys(todo), key=cost):
        if grid_key(grid) not in done:
            narrow.append_level(levels_path, FIELDS, solve(*grid, work_dir))
            done.add(grid_key(grid))


def read_measured(levels_path):
    """(zo, ef) of every solved grid and limit, zo of a single line's half halved to the
    line's; and of every grid at its tightest limit."""
    every = {}
    for row in narrow.read_levels(levels_path):
        zo, ef = narrow.measured(row)
        every[key(row)] = (zo / 2 if row["mode"] == "single" else zo, ef)
    tightest = {}
    for k in sorted(every, key=lambda k: -k[-1]):
        tightest[k[:-1]] = every[k]
    return tightest, every


MESH_ORDERS = (4 / 3, 1.0)  # the orders of the mesh study's fits, the first one the value's


def order_fit(points, p):
    """y_inf of y(N) = y_inf + a N^-p fitted by least squares to (N, y), and the weight of each
    y in it."""
    xs = [n ** -p for n, _ in points]
    mean = sum(xs) / len(xs)
    spread = sum((x - mean) ** 2 for x in xs)
    weights = [1 / len(xs) - mean * (x - mean) / spread for x in xs]
    return sum(w * y for w, (_, y) in zip(weights, points)), weights


def mesh_value(points, stop_error):
    """The near box's value from its grids (coarse to fine): y_inf + a N^-4/3 fitted to them
    all by least squares (the order of the field at a right-angled metal edge, and the order
    the smoothest four-grid sequences show); its uncertainty (%) the departure of the fit of
    order 1 (a finite-difference grid's placement of edges and interfaces) plus what atlc's
    stop may leave in each grid (the relative stop_error) carried through the fit's weights."""
    fits = [order_fit(points, p) for p in MESH_ORDERS]
    value, weights = fits[0]
    spread = max(abs(y - value) for y, _ in fits[1:])
    stop = stop_error * sum(abs(w * y) for w, (_, y) in zip(weights, points))
    return value, 100 * (spread + stop) / abs(value)


def stop_errors(every):
    """The largest relative change of zo (0) and of ef (1) of a grid of the mesh study from
    atlc's limit MESH_CUTOFF to MESH_CUTOFF_FINE: what a run stopped at the finer limit may
    still lack."""
    largest = {0: 0.0, 1: 0.0}
    for k, value in every.items():
        if k[-1] == float(MESH_CUTOFF_FINE):
            coarse = every.get(k[:-1] + (float(MESH_CUTOFF),))
            for i in (0, 1) if coarse else ():
                largest[i] = max(largest[i], abs(value[i] / coarse[i] - 1))
    return largest


class Solved:
    """The solved grids of one mode of one case, for zo (i = 0) or ef (i = 1)."""

    def __init__(self, levels, every, c, mode, i):
        self.levels, self.every, self.c, self.mode, self.i = levels, every, c, mode, i

    def value(self, cover, side, grid, cutoff=None):
        """On a grid at atlc's given limit, or at the tightest solved."""
        n, _ = on_grid(self.c, grid)
        k = (self.c.name, self.mode, float(cover), float(side), grid_id(n))
        found = self.levels.get(k) if cutoff is None else self.every.get(k + (float(cutoff),))
        if found is None:
            raise LookupError(f"{self.c.name} {self.mode}: no grid {cover} {side} {n:.6g}")
        return found[self.i]

    def ratio(self, upper, lower, grid, cutoff=BOX_CUTOFF):
        """The value in the box `upper` (cover, side) over that in `lower`, on one grid, both
        at one limit (what atlc's stop leaves then largely divides out)."""
        return self.value(*upper, grid, cutoff) / self.value(*lower, grid, cutoff)

    def to_zero_cell(self, upper, lower):
        """A box ratio on the two coarsest grids taken to zero cell size as 1/N: the ratio,
        its uncertainty (relative: the whole step) and what the coarsest grid misses of the
        ratio's excess over one, twice its change to the finer grid."""
        r0, r1 = (self.ratio(upper, lower, k) for k in (0, 1))
        n0, n1 = self.c.levels[:2]
        ratio = r1 + (r1 - r0) * n0 / (n1 - n0)
        return ratio, abs(ratio - r1) / ratio, 2 * abs(r1 - r0) / abs(r0 - 1)


def rounded_grid_fractions(levels, every):
    """What a coarse, rounded grid changes in a later doubling's ratio, as a fraction of the
    ratio's excess over one: twice the largest difference to the grid twice as fine (whose
    own error is about half of it), over BOX_CHECKS, zo and ef."""
    fractions = {}
    for name, mode in BOX_CHECKS:
        c = next(x for x in CASES if x.name == name)
        for (box, grid), (_, fine) in zip(LATER_DOUBLINGS, BOX_CHECK_GRIDS):
            for i in (0, 1):
                solved = Solved(levels, every, c, mode, i)
                r_coarse, r_fine = (solved.ratio((box, box), (box / 2, box / 2), g)
                                    for g in (grid, fine))
                f = 2 * abs(r_coarse - r_fine) / abs(r_fine - 1)
                fractions[grid] = max(fractions.get(grid, 0.0), f)
    return fractions


def walls_away(solved, fraction_coarsest):
    """The line under the near box's cover with the walls taken away, over the near box: its
    factor and uncertainty (relative). The walls' ratio on the coarsest grid carries the
    fraction of its excess that grid misses (from the open study's first doubling), or with a
    cover of the line's own, which has none, goes to zero cell size from the two coarsest."""
    near, away, far = (NEAR_BOX, NEAR_BOX), (NEAR_BOX, WALLS_AWAY[0]), (NEAR_BOX, WALLS_AWAY[1])
    if fraction_coarsest is None:
        factor, uncert, _ = solved.to_zero_cell(away, near)
    else:
        factor = solved.ratio(away, near, 0)
        uncert = fraction_coarsest * abs(factor - 1) / factor
    beyond = solved.ratio(far, away, 20)  # the field under a cover dies out sideways: a bound
    return factor * beyond, uncert + abs(beyond - 1)


def open_line(solved, fractions):
    """The open line over the near box: its factor, uncertainty (relative), the fraction of a
    ratio's excess the coarsest grid misses, and the doublings."""
    doubling = [(b, b) for b in (NEAR_BOX, 4.0, 8.0, 16.0, 32.0)]
    first, uncert, fraction_coarsest = solved.to_zero_cell(doubling[1], doubling[0])
    second = solved.ratio(doubling[2], doubling[1], 0)
    uncert += fraction_coarsest * abs(second - 1) / second
    later = [solved.ratio((b, b), (b / 2, b / 2), g) for b, g in LATER_DOUBLINGS]
    for r, (_, grid) in zip(later, LATER_DOUBLINGS):
        uncert += fractions[grid] * abs(r - 1) / r
    # beyond the largest box each doubling changes the value by a quarter of the change before
    # (the far field of a line over a ground plane is a dipole's); the ratio the last two
    # doublings show bounds the tail on the other side
    last, before = later[-1] - 1, later[-2] - 1
    tail = last / 3
    q = last / before if before else 0.0
    uncert += abs((last * q / (1 - q) if 0 < q < 1 else tail) - tail)
    factor = first * second * (1 + tail)
    for r in later:
        factor *= r
    return factor, uncert, fraction_coarsest, [first, second] + later + [1 + tail]


GEOMETRY = ("er", "h", "w", "w_top", "t", "s", "cover", "mask_t", "mask_t_strip", "mask_er")
COLUMNS = ("case", "mode", "er", "h_mil", "w_mil", "w_top_mil", "t_mil", "s_mil", "cover_mil",
           "mask_t_mil", "mask_t_strip_mil", "mask_er", "z_ohm", "eps_eff", "z_uncert_pct",
           "eps_eff_uncert_pct", "z_mesh_uncert_pct", "eps_eff_mesh_uncert_pct",
           "z_box_pct", "eps_eff_box_pct", "near_box_cells_per_h")
HEADER = """\
# Lines as built, solved with atlc 4.6.1 by docs/tools/atlc_built_lines.py (see docs/accuracy.md).
# Lengths in mils. cover_mil empty: open above; else a metal cover that far above the substrate.
# z_ohm: a single line's impedance, or the mode impedance of one strip of a pair (z_diff = 2 z_odd).
# Each value: extrapolated to zero cell size in a metal box 2 H away, then carried to the line
# without side walls (and, open, without cover) by a study of boxes; z_box_pct and
# eps_eff_box_pct are what that adds. Uncertainty (pct) = the mesh's + the box's.
# Under a solder mask atlc's own answer is off (eps_eff up to 2 % high, on every grid):
# field-solver-built-fem.csv holds those lines solved by finite elements (docs/accuracy.md)."""


def cutoff_check(every):
    """The first doubling's ratio on the second grid with both boxes at the box study's limit
    against both at the mesh study's, for BOX_CHECKS: the largest relative difference for zo
    (0) and ef (1)."""
    largest = {0: 0.0, 1: 0.0}
    for name, mode in sorted(BOX_CHECKS):
        c = next(x for x in CASES if x.name == name)
        n = grid_id(c.levels[1])
        for i, quantity in enumerate(("zo", "ef")):
            ratios = []
            for limit in (BOX_CUTOFF, MESH_CUTOFF):
                boxes = [every.get((name, mode, b, b, n, float(limit)))
                         for b in (2 * NEAR_BOX, NEAR_BOX)]
                ratios.append(boxes[0][i] / boxes[1][i] if None not in boxes else None)
            if None not in ratios:
                loose, tight = ratios
                largest[i] = max(largest[i], abs(loose / tight - 1))
                print(f"# {name} {mode} {quantity}: first doubling at {n:g} cells per mil, "
                      f"-c {BOX_CUTOFF} / -c {MESH_CUTOFF} - 1: {narrow.percent(loose, tight)}",
                      file=sys.stderr)
    return largest


def table(levels_path):
    levels, every = read_measured(levels_path)
    cutoffs = cutoff_check(every)
    fractions = rounded_grid_fractions(levels, every)
    stop = stop_errors(every)
    print(f"# mesh study: what a grid's zo and ef may still lack at -c {MESH_CUTOFF_FINE}: "
          f"{100 * stop[0]:.3f} %, {100 * stop[1]:.3f} %", file=sys.stderr)
    print(f"# rounded grids' fractions of a doubling's excess: {fractions}", file=sys.stderr)
    print(HEADER)
    print(",".join(COLUMNS))
    for c in CASES:
        for mode in modes(c):
            try:
                for row in solved_mode(levels, every, c, mode, fractions, cutoffs, stop):
                    print(row)
            except LookupError as missing:
                print(f"# {missing}", file=sys.stderr)


def solved_mode(levels, every, c, mode, fractions, cutoffs, stop):
    """The data rows of one mode: under the near box's cover without walls, and open."""
    ns = mesh_levels(c, mode)
    rows = {}
    for i, name in enumerate(("zo", "ef")):
        solved = Solved(levels, every, c, mode, i)
        near = [solved.value(NEAR_BOX, NEAR_BOX, k) for k in range(len(ns))]
        y, u_mesh = mesh_value(list(zip(ns, near)), stop[i])
        report = (f"# {c.name} {mode} {name}: near box {'/'.join(f'{v:.4f}' for v in near)} -> "
                  f"{y:.4f} +- {u_mesh:.3f} %")
        if len(ns) > 3:  # the fourth grid against the extrapolation from the first three
            three, u_three = mesh_value(list(zip(ns, near))[:3], stop[i])
            report += (f" (from the three coarsest {three:.4f} +- {u_three:.3f} %, "
                       f"{narrow.percent(three, y)})")
        enclosures, fraction = {}, None
        if not c.cover:
            factor, u_open, fraction, steps = open_line(solved, fractions)
            # the box study's limit leaves its error in the first doubling on both grids (the
            # finer counting twice in the step to zero cell size) and in the second
            u_open += 3 * cutoffs[i]
            enclosures[None] = (factor, u_open)
            report += (f"; open {factor:.5f} +- {100 * u_open:.3f} % (doublings "
                       f"{' '.join(f'{r:.5f}' for r in steps)})")
        walls, u_walls = walls_away(solved, fraction)
        u_walls += cutoffs[i]
        enclosures[c.cover or NEAR_BOX * c.h] = (walls, u_walls)
        report += f"; walls away {walls:.5f} +- {100 * u_walls:.3f} %"
        print(report, file=sys.stderr)
        for cover, (factor, u_box) in enclosures.items():
            rows.setdefault(cover, []).append((y * factor, u_mesh + 100 * u_box, u_mesh,
                                               100 * (factor - 1)))
    cells = "/".join(f"{n * c.h:g}" for n in ns)
    for cover, ((z, uz, mz, bz), (e, ue, me, be)) in rows.items():
        geometry = [getattr(c, g) for g in GEOMETRY]
        geometry[GEOMETRY.index("cover")] = cover
        yield ",".join([c.name, mode] + ["" if g is None else f"{g:g}" for g in geometry]
                       + [f"{z:.3f}", f"{e:.4f}", f"{uz:.3f}", f"{ue:.3f}", f"{mz:.3f}",
                          f"{me:.3f}", f"{bz:.3f}", f"{be:.3f}", cells])


HALF_CHECK = ("thick-t0.35", ((10, "1e-7"), (20, "1e-6")))  # (cells per mil, limit)


def check(work_dir):
    """A single line's half against the whole line, drawn by mirroring the half."""
    c = next(x for x in CASES if x.name == HALF_CHECK[0])
    dielectrics = {"ccccff": c.er, "ffcc99": c.mask_er}
    for n, cutoff in HALF_CHECK[1]:
        narrow.CUTOFF = cutoff
        half = half_picture(c, n, NEAR_BOX, NEAR_BOX, "single")
        whole = [row + row[::-1] for row in half]
        values = []
        for rows, factor, relax in ((half, 0.5, relaxation(half, "single")), (whole, 1.0, None)):
            path = os.path.join(work_dir, f"half-check-{n}.bmp")
            zo, ef = narrow.measured(narrow.measure(rows, None, path, dielectrics, relax))
            values.append((zo * factor, ef))
        (zh, eh), (zw, ew) = values
        print(f"{c.name}, {n} cells per mil, -c {cutoff}: half {zh:.4f} ohm, ef {eh:.4f}; "
              f"whole {zw:.4f} ohm, ef {ew:.4f}; half / whole - 1: Zo "
              f"{narrow.percent(zh, zw)}, ef {narrow.percent(eh, ew)}", flush=True)


def main(argv):
    if len(argv) < 2 or argv[1] not in ("solve", "table", "check") or (
            argv[1] != "check" and len(argv) < 3):
        sys.exit(__doc__)
    if argv[1] == "check":
        check(argv[2] if len(argv) > 2 else tempfile.mkdtemp(prefix="atlc-built-"))
    elif argv[1] == "solve":
        run(argv[2], argv[3] if len(argv) > 3 else tempfile.mkdtemp(prefix="atlc-built-"),
            set(argv[4:]) or None)
    else:
        table(argv[2])


if __name__ == "__main__":
    main(sys.argv)
