"""The three table layouts of the reports and the reading of their rows.

A row is a run of fixed-width fields without separators: a full field touches
its neighbour (a W/H1 of 3920.000 follows a width of 98.0000 directly), so
the fields are cut at their columns, never split at blanks.
"""
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Column:
    name: str
    unit: str  # "" for a dimensionless quantity
    first: int  # first and last column of the field, counted from 1
    last: int

    def heading(self):
        return f"{self.name} [{self.unit}]" if self.unit else self.name


@dataclass(frozen=True)
class Layout:
    name: str
    heading_mark: str  # a text only this layout's column headings contain
    columns: tuple

    @property
    def width(self):
        return self.columns[-1].last


IMPEDANCE = Layout(
    "impedance",
    "Width:W  W/H1    Zo(DC)  Er(DC)   Zo(F)   Er(F)  Conduc. Dielec. Radiate",
    (
        Column("W", "inch", 7, 13),
        Column("W/H1", "", 14, 21),
        Column("Zo(DC)", "ohm", 22, 30),
        Column("Er(DC)", "", 31, 38),
        Column("Zo(F)", "ohm", 39, 46),
        Column("Er(F)", "", 47, 54),
        Column("Conductor loss", "dB/inch", 55, 62),
        Column("Dielectric loss", "dB/inch", 63, 70),
        Column("Radiation loss", "dB/inch", 71, 78),
    ),
)

SENSITIVITY = Layout(
    "sensitivity",
    "Sensitivity of Dispersive Impedance to:",
    (
        Column("W", "inch", 7, 14),
        Column("W/H1", "", 15, 22),
        Column("Zo(F)", "ohm", 23, 30),
        Column("Er(F)", "", 31, 38),
        Column("Sensitivity to top cover H2", "", 39, 46),
        Column("Sensitivity to strip width W", "", 47, 54),
        Column("Sensitivity to ground plane H1", "", 55, 62),
        Column("Sensitivity to strip thickness T", "", 63, 70),
        Column("Sensitivity to dielectric constant Er", "", 71, 78),
    ),
)

FREQUENCY = Layout(
    "frequency",
    "Freq  Wavelength  Zo(F)   Er(F) Unloaded",
    (
        Column("F", "GHz", 4, 10),
        Column("Free-space wavelength", "inch", 11, 18),
        Column("Zo(F)", "ohm", 19, 27),
        Column("Er(F)", "", 28, 35),
        Column("Unloaded Q", "", 36, 43),
        Column("Conductor loss", "dB/inch", 45, 53),
        Column("Dielectric loss", "dB/inch", 54, 62),
        Column("Radiation loss", "dB/inch", 63, 71),
        Column("Total loss", "dB/inch", 72, 80),
    ),
)

LAYOUTS = (IMPEDANCE, SENSITIVITY, FREQUENCY)

_NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)")
_NOT_A_NUMBER = re.compile(r"\*+|NaN|-?Inf(inity)?")


@dataclass(frozen=True)
class Cell:
    text: str  # the field as printed, without its blanks
    value: float  # None when the field holds asterisks, NaN or Infinity

    @property
    def csv_text(self):
        """The number as printed; empty when the field holds none."""
        return "" if self.value is None else self.text


def read_cell(field):
    text = field.strip()
    if _NUMBER.fullmatch(text):
        return Cell(text, float(text))
    if _NOT_A_NUMBER.fullmatch(text):
        return Cell(text, None)
    return None


def read_row(layout, line):
    """The cells of a table row, or None when the line is not a row."""
    if len(line) != layout.width:
        return None
    gaps = [line[: layout.columns[0].first - 1]]
    gaps += [line[a.last : b.first - 1] for a, b in zip(layout.columns, layout.columns[1:])]
    if any(gap.strip() for gap in gaps):
        return None
    cells = [read_cell(line[c.first - 1 : c.last]) for c in layout.columns]
    return None if None in cells else cells
