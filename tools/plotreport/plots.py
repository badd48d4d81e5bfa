"""A report's table as a PNG figure, one layout of axes per kind of report.

Values that the table could not print (asterisks, NaN, Infinity) are NaN
here, which matplotlib leaves out of the lines.
"""
import math

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from . import tables  # noqa: E402

TITLES = {
    "frequency-sweep": "Frequency analysis of one line",
    "impedance-analysis": "Impedance analysis versus strip width",
    "sensitivity-analysis": "Sensitivity of Zo(F) versus strip width",
    "synthesis": "Strip-width synthesis",
    "synthesis-sensitivity": "Strip-width synthesis: sensitivity of Zo(F)",
}
LOSSES = ("Conductor loss", "Dielectric loss", "Radiation loss", "Total loss")
SENSITIVITIES = (
    ("Sensitivity to top cover H2", "top cover H2"),
    ("Sensitivity to strip width W", "strip width W"),
    ("Sensitivity to ground plane H1", "ground plane H1"),
    ("Sensitivity to strip thickness T", "strip thickness T"),
    ("Sensitivity to dielectric constant Er", "dielectric constant Er"),
)
WIDTH_LABEL = "Strip width W (inch)"
IMPEDANCE_LABEL = "Impedance Zo(F) (ohm)"
ER_LABEL = "Effective dielectric constant Er(F)"


def write_png(report, path):
    draw = {
        "frequency-sweep": _frequency_sweep,
        "impedance-analysis": _impedance_analysis,
        "sensitivity-analysis": lambda r: _sensitivities(r, "W", WIDTH_LABEL),
        "synthesis": _synthesis,
        "synthesis-sensitivity": lambda r: _sensitivities(r, "Zo(F)", IMPEDANCE_LABEL),
    }[report.kind]
    figure, notes = draw(report)
    if report.stopped:
        notes.append("Synthesis terminated: W < 0.0005 inch.")
    elif not report.complete:
        notes.append("The file ends inside this report.")
    if not report.rows:
        notes.append("The table has no rows.")
    figure.suptitle(f"{TITLES[report.kind]}\n{_line_parameters(report)}", fontsize=11)
    if notes:
        figure.text(0.01, 0.01, "  ".join(notes), fontsize=8, color="dimgray")
    figure.savefig(path, dpi=100, bbox_inches="tight", pad_inches=0.2)
    plt.close(figure)


def _values(report, name):
    index = [column.name for column in report.layout.columns].index(name)
    return [math.nan if row[index].value is None else row[index].value for row in report.rows]


def _line_parameters(report):
    shown = [("H1", " in"), ("H2", " in"), ("Er", ""), ("T", " in"), ("DLTAN", "")]
    shown += [("W", " in")] if report.layout is tables.FREQUENCY else [("F", " GHz")]
    return "   ".join(
        f"{name} = {report.parameters[name]}{unit}"
        for name, unit in shown
        if name in report.parameters
    )


def _two_panels():
    figure, (upper, lower) = plt.subplots(2, 1, figsize=(8, 7), sharex=True)
    figure.subplots_adjust(top=0.88, bottom=0.1, left=0.12, right=0.88, hspace=0.08)
    return figure, upper, lower


def _one_panel():
    figure, axes = plt.subplots(figsize=(8, 5.5))
    figure.subplots_adjust(top=0.86, bottom=0.13, left=0.12, right=0.88)
    return figure, axes


def _lines(axes, x, report, names, labels=None):
    for name, label in zip(names, labels or names):
        axes.plot(x, _values(report, name), marker="o", markersize=3, label=label)
    axes.grid(True, alpha=0.3)


def _with_er(axes, x, report, colour="tab:red"):
    """Er(F) on a right-hand axis of its own, in the legend of the left one."""
    right = axes.twinx()
    right.plot(x, _values(report, "Er(F)"), color=colour, marker="s", markersize=3,
               linestyle="--", label="Er(F)")
    right.set_ylabel(ER_LABEL, color=colour)
    right.tick_params(axis="y", colors=colour)
    handles, labels = axes.get_legend_handles_labels()
    more_handles, more_labels = right.get_legend_handles_labels()
    axes.legend(handles + more_handles, labels + more_labels, fontsize=8, loc="best")


def _frequency_sweep(report):
    figure, upper, lower = _two_panels()
    f = _values(report, "F")
    _lines(upper, f, report, ["Zo(F)"])
    upper.set_ylabel("Zo(F) (ohm)")
    _with_er(upper, f, report)
    _lines(lower, f, report, LOSSES, [name.replace(" loss", "") for name in LOSSES])
    lower.set_ylabel("Transmission loss (dB/inch)")
    lower.set_xlabel("Frequency (GHz)")
    notes = []
    swept = [value for value in f if not math.isnan(value)]
    for mode, style in (("TE", ":"), ("TM", "-.")):
        cell = report.cutoffs.get(mode)
        if cell is None or cell.value is None:
            continue
        if swept and min(swept) <= cell.value <= max(swept):
            for axes in (upper, lower):
                axes.axvline(cell.value, color="black", linestyle=style, linewidth=1,
                             label=f"{mode} cutoff {cell.text} GHz")
            upper.annotate(f"{mode} cutoff", (cell.value, 1), xycoords=("data", "axes fraction"),
                           xytext=(-3, -3), textcoords="offset points", ha="right", va="top",
                           fontsize=8)
        else:
            notes.append(f"{mode}-mode cutoff {cell.text} GHz lies outside the sweep.")
    lower.legend(fontsize=8, loc="best")
    return figure, notes


def _impedance_analysis(report):
    figure, upper, lower = _two_panels()
    w = _values(report, "W")
    _lines(upper, w, report, ["Zo(DC)", "Zo(F)"])
    upper.set_ylabel("Impedance (ohm)")
    upper.legend(fontsize=8, loc="best")
    losses = LOSSES[:3]
    _lines(lower, w, report, losses, [name.replace(" loss", "") for name in losses])
    lower.set_ylabel("Insertion loss (dB/inch)")
    lower.set_xlabel(WIDTH_LABEL)
    lower.legend(fontsize=8, loc="best")
    return figure, []


def _sensitivities(report, across, label):
    figure, axes = _one_panel()
    x = _values(report, across)
    _lines(axes, x, report, [name for name, _ in SENSITIVITIES], [s for _, s in SENSITIVITIES])
    axes.axhline(0, color="gray", linewidth=0.8)
    axes.set_xlabel(label)
    axes.set_ylabel("Normalised sensitivity (dZ/Z)/(dx/x)")
    axes.legend(fontsize=8, loc="best")
    return figure, []


def _synthesis(report):
    figure, axes = _one_panel()
    z = _values(report, "Zo(F)")
    _lines(axes, z, report, ["W"], ["W"])
    axes.set_xlabel(IMPEDANCE_LABEL)
    axes.set_ylabel(WIDTH_LABEL)
    _with_er(axes, z, report)
    return figure, []
