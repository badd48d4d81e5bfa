#!/usr/bin/python3
"""tools/plot-report on real storage files: the files it writes, the CSV
values against the table text, and its refusal of files that are not storage
files.

The CSV cells are checked against an independent reading of each table: its
rows split at blanks. Rows whose fields touch or hold asterisks or NaN cannot
be read that way; their cells are checked one by one against the text.
"""
import csv
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "plot-report"
SESSIONS = ROOT / "tests" / "sessions"
EVERY_KIND = ROOT / "tests" / "tools" / "data" / "every-report-kind.txt"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

# Storage files that the whole-session tests expect, and their reports.
SESSION_FILES = {
    "2-frequency-then-impedance/fsweep.txt": ["frequency-sweep", "impedance-analysis"],
    "4-storage-off-on-then-second-name/results.txt": ["synthesis"],
    "4-storage-off-on-then-second-name/second.txt": ["synthesis"],
}

# The hand-made file: each report's kind and number of table rows.
EVERY_KIND_REPORTS = [
    ("impedance-analysis", 4),  # widths of 100 inches and more print asterisks
    ("impedance-analysis", 3),  # Er too large: asterisks and NaN
    ("sensitivity-analysis", 10),
    ("frequency-sweep", 40),  # TE cutoff 34.27 GHz inside the sweep
    ("frequency-sweep", 3),  # asterisks and NaN
    ("synthesis", 5),  # stop message after the fifth row
    ("synthesis-sensitivity", 4),  # stop message instead of the fifth row
    ("synthesis", 3),  # 160 ohms unrealizable: the table ends
    ("synthesis", 3),  # the file ends after the third row
]

# Cells of the hand-made file read from its text: report, row, column, CSV.
EVERY_KIND_CELLS = [
    (1, 1, "W [inch]", "98.0000"),  # "98.00003920.000": two touching fields
    (1, 1, "W/H1", "3920.000"),
    (1, 3, "W [inch]", ""),  # "*******4000.000"
    (1, 3, "W/H1", "4000.000"),
    (1, 4, "Radiation loss [dB/inch]", "-0.021"),
    (2, 2, "Zo(DC) [ohm]", "0.00"),  # "0.00********     NaN****************     NaN  -0.061"
    (2, 2, "Er(DC)", ""),
    (2, 2, "Zo(F) [ohm]", ""),
    (2, 2, "Er(F)", ""),
    (2, 2, "Conductor loss [dB/inch]", ""),
    (2, 2, "Dielectric loss [dB/inch]", ""),
    (2, 2, "Radiation loss [dB/inch]", "-0.061"),
    (4, 1, "Unloaded Q", "137.0"),
    (4, 40, "F [GHz]", "40.000"),
    (4, 40, "Total loss [dB/inch]", "-1.7992"),
    (5, 3, "Er(F)", ""),  # "NaN********     NaN *********"
    (5, 3, "Unloaded Q", ""),
    (5, 3, "Conductor loss [dB/inch]", ""),
    (5, 3, "Radiation loss [dB/inch]", "-0.0220"),
    (6, 5, "W [inch]", "0.0005"),
    (6, 5, "Zo(F) [ohm]", "100.00"),
    (7, 4, "Sensitivity to dielectric constant Er", "-0.3025"),
    (9, 3, "W [inch]", "0.0009"),
    (9, 3, "Zo(F) [ohm]", "140.00"),
]

NUMBER = re.compile(r"-?\d*\.\d+")


def table_rows(text):
    """Each report's rows, read apart from the tool: the lines after the
    hyphen rule under the headings, down to an empty line or a rule."""
    reports = []
    lines = text.replace("\r\n", "\n").split("\n")
    for at, line in enumerate(lines):
        if "Veltramond (v. 1.3)" in line:
            reports.append([])
        elif line.strip() and set(line.strip()) == {"-"} and len(line.strip()) in (73, 76):
            for row in lines[at + 1 :]:
                if not row.strip() or set(row.strip()) == {"-"}:
                    break
                reports[-1].append(row)
    return reports


def plot(*arguments, cwd=None):
    return subprocess.run([str(TOOL), *map(str, arguments)], capture_output=True, text=True,
                          cwd=cwd)


def read_csv(path):
    with open(path, newline="", encoding="ascii") as table:
        return list(csv.reader(table))


class PlotReportTest(unittest.TestCase):
    def setUp(self):
        self.out = pathlib.Path(tempfile.mkdtemp(prefix="plot-report-"))
        self.addCleanup(shutil.rmtree, self.out)

    def run_tool(self, storage_file, kinds):
        """Runs the tool with --csv; checks that it wrote a PNG and a CSV for
        each report, of the kinds given, and returns the CSV tables."""
        result = plot("--csv", "-o", self.out, storage_file)
        self.assertEqual(result.returncode, 0, result.stderr)
        stem = pathlib.Path(storage_file).stem
        names = [f"{stem}-{n}-{kind}" for n, kind in enumerate(kinds, 1)]
        expected = sorted(name + suffix for name in names for suffix in (".png", ".csv"))
        self.assertEqual(sorted(p.name for p in self.out.iterdir()), expected)
        for name in names:
            png = (self.out / (name + ".png")).read_bytes()
            self.assertEqual(png[:8], PNG_SIGNATURE, name)
            self.assertGreater(len(png), 10000, name)
        return [read_csv(self.out / (name + ".csv")) for name in names], result.stderr

    def check_against_text(self, storage_file, tables):
        """Every row that splits at blanks into nine numbers equals its CSV row."""
        reports = table_rows(pathlib.Path(storage_file).read_text(encoding="ascii"))
        self.assertEqual(len(reports), len(tables))
        for n, (rows, table) in enumerate(zip(reports, tables), 1):
            self.assertEqual(len(table) - 1, len(rows), f"report {n}")
            for row, cells in zip(rows, table[1:]):
                fields = row.split()
                if len(fields) == 9 and all(NUMBER.fullmatch(f) for f in fields):
                    self.assertEqual(cells, fields, f"report {n}: {row}")

    def test_storage_files_of_the_session_tests(self):
        for name, kinds in SESSION_FILES.items():
            with self.subTest(name):
                for old in self.out.iterdir():
                    old.unlink()
                tables, stderr = self.run_tool(SESSIONS / name, kinds)
                self.assertEqual(stderr, "")
                self.check_against_text(SESSIONS / name, tables)

    def test_every_report_kind_and_early_end(self):
        tables, stderr = self.run_tool(EVERY_KIND, [kind for kind, _ in EVERY_KIND_REPORTS])
        self.assertEqual([len(t) - 1 for t in tables], [rows for _, rows in EVERY_KIND_REPORTS])
        self.check_against_text(EVERY_KIND, tables)
        # A header row of names with their units.
        self.assertEqual(tables[3][0], [
            "F [GHz]", "Free-space wavelength [inch]", "Zo(F) [ohm]", "Er(F)", "Unloaded Q",
            "Conductor loss [dB/inch]", "Dielectric loss [dB/inch]", "Radiation loss [dB/inch]",
            "Total loss [dB/inch]"])
        self.assertEqual(tables[0][0][:3], ["W [inch]", "W/H1", "Zo(DC) [ohm]"])
        self.assertEqual(tables[2][0][4], "Sensitivity to top cover H2")
        for report, row, column, expected in EVERY_KIND_CELLS:
            with self.subTest(report=report, row=row, column=column):
                table = tables[report - 1]
                self.assertEqual(table[row][table[0].index(column)], expected)
        # Fields that are not numbers, the stop message and the cut end are noted.
        self.assertRegex(stderr, r"report 1 \(impedance-analysis\): column W, rows 3, 4: \*+")
        self.assertRegex(stderr, r"report 5 \(frequency-sweep\): column Zo\(F\), rows 1, 2, 3: NaN")
        self.assertRegex(stderr, r"report 6 \(synthesis\): .*below 0.0005 inch")
        self.assertRegex(stderr, r"report 7 \(synthesis-sensitivity\): .*below 0.0005 inch")
        self.assertRegex(stderr, r"report 9 \(synthesis\): the file ends inside the report")
        self.assertNotRegex(stderr, r"report [2348] \(\S+\): the")

    def test_output_names_keep_every_dot_of_the_file_name(self):
        storage_file = self.out / "line v1.2.txt"
        shutil.copy(SESSIONS / "4-storage-off-on-then-second-name" / "results.txt", storage_file)
        result = plot(storage_file.name, cwd=self.out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "line v1.2-1-synthesis.png\n")
        self.assertTrue((self.out / "line v1.2-1-synthesis.png").is_file())

    def test_a_file_that_is_not_a_storage_file_is_refused(self):
        (self.out / "empty.txt").write_bytes(b"")
        (self.out / "image.png").write_bytes(PNG_SIGNATURE + bytes(range(256)))
        cases = [
            (ROOT / "examples" / "Veltramond.DEF", "not a Veltramond storage file"),
            (SESSIONS / "1-all-blank" / "input.txt", "not a Veltramond storage file"),
            (self.out / "empty.txt", "not a Veltramond storage file"),
            (self.out / "image.png", "not a Veltramond storage file"),
            (self.out / "missing.txt", "cannot read it"),
        ]
        for path, message in cases:
            with self.subTest(path.name):
                result = plot("--csv", "-o", self.out, path)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertIn(f"plot-report: {path}: {message}", result.stderr)
                self.assertEqual(sorted(p.name for p in self.out.iterdir()),
                                 ["empty.txt", "image.png"])

    def test_a_bad_file_among_good_ones_still_fails_the_run(self):
        good = SESSIONS / "4-storage-off-on-then-second-name" / "second.txt"
        result = plot("-o", self.out, ROOT / "examples" / "Veltramond.DEF", good)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(sorted(p.name for p in self.out.iterdir()), ["second-1-synthesis.png"])


if __name__ == "__main__":
    unittest.main()
