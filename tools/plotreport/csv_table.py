"""A report's table as CSV, for a spreadsheet."""
import csv


def write_csv(report, path):
    """One header row of names and units, then the rows as printed; a field
    of asterisks, NaN or Infinity becomes an empty cell."""
    with open(path, "w", newline="", encoding="ascii") as out:
        writer = csv.writer(out)
        writer.writerow([column.heading() for column in report.layout.columns])
        for cells in report.rows:
            writer.writerow([cell.csv_text for cell in cells])
