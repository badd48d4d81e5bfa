"""The simulated lines and the names of their runs, for run_batch.py, which
makes the runs, and combine.py, which reads them.

Single strips: three substrates, three widths, four meshes, each without and
with the substrate's loss. Edge-coupled pairs: two equal strips on each
substrate, each mode on its own run of half the cross-section, lossless.
"""
import pathlib

RUNS = pathlib.Path(__file__).resolve().parent / "runs"

# (Er, H in inch, f max in GHz): f max is where H is a tenth of the wavelength
# in the substrate, or 40 GHz
SUBSTRATES = ((2.2, 0.010, 40.0), (4.4, 0.0625, 9.0), (9.8, 0.025, 15.0))
WIDTHS = (0.5, 1.0, 3.0)  # W/H of the single strips
MESHES = (3, 4, 5, 6)  # cells per H of the single strips
TAND_1GHZ = 0.05  # loss tangent of the lossy runs at 1 GHz

# the pairs: W/H and S/H of the reference, the wide gap of the check against
# the single strip, and their meshes
PAIR_W_OVER_H = 1.0
PAIR_S_OVER_H = 0.5
WIDE_S_OVER_H = 5.0
PAIR_MESHES = (3, 4, 5, 6)
MODES = ("even", "odd")
# the pairs' runs end when the field energy has fallen by 60 dB (the single
# strips' by 80 dB): the last 20 dB took two thirds of a run, and cutting the
# signals of four runs there moved eps_eff by at most 0.009 % and Z_VI by at
# most 0.004 %
PAIR_END_CRITERION = 1e-6


def strip_run(er, w_over_h, n, extra=""):
    """Name of a single-strip run."""
    return f"er{er:g}_w{w_over_h:g}_n{n}{extra}"


def pair_run(er, w_over_h, s_over_h, mode, n, extra=""):
    """Name of the run of one mode of a pair."""
    return f"er{er:g}_w{w_over_h:g}_s{s_over_h:g}_{mode}_n{n}{extra}"
