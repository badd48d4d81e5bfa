"""Reading a storage file: the reports it holds, one after another.

Each report begins with the header's rule and the program's title line, then
the parameter block of the line, the column headings of its table and the
rows. The table ends at the first line that is not a row: the mode cutoffs
of a frequency sweep, the stop message of a synthesis whose width fell below
0.0005 inch, or the closing rule. A report may also be cut short by the end of
the file (the run ended while the report was being written).
"""
import re
from dataclasses import dataclass, field

from . import tables

RULE = " " * 6 + "-" * 72
TITLE = re.compile(r" {6}Veltramond \(v\. ")
STOP_MESSAGE = "Synthesis of Strip Width: W < 0.0005 inches"
CUTOFF = re.compile(r" {6}(TE|TM)-Mode Cutoff Frequency =(.{7}) GHz$")

# Parameters of the line as the parameter block prints them: name, pattern.
PARAMETERS = (
    ("F", re.compile(r"F  =(.{6}) GHz")),
    ("T", re.compile(r"T =(.{8})\"")),
    ("H1", re.compile(r"H1 =(.{8})\"")),
    ("H2", re.compile(r"H2 =(.{8})\"")),
    ("Er", re.compile(r"Er =(.{6})")),
    ("SR", re.compile(r"SR =(.{5})u\"")),
    ("RES", re.compile(r"RES =(.{8})")),
    ("DLTAN", re.compile(r"DLTAN =(.{7})")),
    ("W", re.compile(r"W  =(.{8})\"")),
)
OPTION = re.compile(r"\(OPTION (\d)\)")


class NotAStorageFile(Exception):
    pass


@dataclass
class Report:
    number: int  # 1 for the first report of the file
    function: str = ""  # "analysis" or "synthesis"
    option: str = ""
    parameters: dict = field(default_factory=dict)  # name: printed text
    layout: tables.Layout = None  # None when the file ends before the headings
    rows: list = field(default_factory=list)  # lists of tables.Cell
    cutoffs: dict = field(default_factory=dict)  # "TE"/"TM": tables.Cell
    stopped: bool = False  # the synthesis stop message ends the table
    complete: bool = False  # the closing rule follows the table

    @property
    def kind(self):
        """What the table shows, as used in the names of the files written."""
        if self.layout is tables.FREQUENCY:
            return "frequency-sweep"
        synthesis = self.function == "synthesis"
        if self.layout is tables.SENSITIVITY:
            return "synthesis-sensitivity" if synthesis else "sensitivity-analysis"
        return "synthesis" if synthesis else "impedance-analysis"


def read_reports(text):
    """The reports of a storage file's text; raises NotAStorageFile."""
    lines = [line.rstrip("\r") for line in text.split("\n")]
    starts = [
        i for i in range(len(lines) - 1) if lines[i] == RULE and TITLE.match(lines[i + 1])
    ]
    if not starts:
        raise NotAStorageFile("no report header found")
    ends = starts[1:] + [len(lines)]
    return [
        _read_report(n + 1, lines[start:end])
        for n, (start, end) in enumerate(zip(starts, ends))
    ]


def _read_report(number, lines):
    report = Report(number)
    at = 5  # after the rule, the title and the three lines below it
    while at < len(lines) and report.layout is None:
        line = lines[at]
        _read_parameters(report, line)
        report.layout = next((lay for lay in tables.LAYOUTS if lay.heading_mark in line), None)
        at += 1
    if report.layout is None:
        return report
    while at < len(lines) and not set(lines[at].strip()) == {"-"}:
        at += 1  # the rest of the headings, down to their rule of hyphens
    at += 1
    while at < len(lines):
        cells = tables.read_row(report.layout, lines[at])
        if cells is None:
            break
        report.rows.append(cells)
        at += 1
    for line in lines[at:]:
        cutoff = CUTOFF.match(line)
        if cutoff:
            report.cutoffs[cutoff.group(1)] = tables.read_cell(cutoff.group(2))
        report.stopped |= STOP_MESSAGE in line
        report.complete |= line == RULE
    return report


def _read_parameters(report, line):
    if "Impedance Analysis" in line:
        report.function = "analysis"
    elif "Strip Width Synthesis" in line:
        report.function = "synthesis"
    option = OPTION.search(line)
    if option:
        report.option = option.group(1)
    for name, pattern in PARAMETERS:
        found = pattern.search(line)
        if found and name not in report.parameters:
            report.parameters[name] = found.group(1).strip()
