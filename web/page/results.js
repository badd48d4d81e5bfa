// The batch's output row on the page: every cell in an element whose
// data-column attribute names its column and whose text is the batch's.
import { digitsForEstimate, DIGITS, LOSS_DIGITS, significant } from "./headline_digits.js";
import { lossPer, lossUnit, lossUnitWords, onLossUnitChange } from "./loss_unit.js";
import { inchName } from "./usage.js";

// The output column that shows input `name` (as the batch writes it:
// "h1_mil", "f_ghz", "z_ohm"), in the header `header` of a run in `suffix`.
export function outputColumnOf(name, header, suffix) {
  return (
    header.find((c) => c === name) ??
    header.find((c) => c === `${name}_${suffix}`) ??
    header.find((c) => c.startsWith(`${name}_`))
  );
}

// The headline values, by preference, when their cells are filled.
const HEADLINE = {
  single: ["w_", "zof_ohm", "zo_ohm", "eff", "loss_total_db_per_"],
  pair: ["w_", "s_", "zf_diff_ohm", "zf_common_ohm", "zof_odd_ohm", "zof_even_ohm"],
};

// The field solver's error estimate of each headline impedance: the
// differential impedance is twice the odd mode's, the common half the
// even mode's.
const ESTIMATE = {
  zo_ohm: "zo_uncert_pct", zof_ohm: "zo_uncert_pct",
  zof_odd_ohm: "zo_odd_uncert_pct", zf_diff_ohm: "zo_odd_uncert_pct",
  zof_even_ohm: "zo_even_uncert_pct", zf_common_ohm: "zo_even_uncert_pct",
};

function helpOf(help, column) {
  return help.get(inchName(column)) ?? help.get(column) ?? "";
}

// The tables as last built: rebuilt only when the columns change; after
// that each update writes the cells and moves the rows whose cell is
// empty to a closed list, in the columns' order.
let built = { key: null };

function table(caption) {
  const element = document.createElement("table");
  element.innerHTML = "<caption></caption><tbody></tbody>";
  element.caption.textContent = caption;
  return element;
}

function rowOf(column, help) {
  const tr = document.createElement("tr");
  const th = document.createElement("th");
  th.scope = "row";
  th.innerHTML = "<code></code> <span></span>";
  th.querySelector("code").textContent = column;
  th.querySelector("span").textContent = helpOf(help, column);
  const td = document.createElement("td");
  td.dataset.column = column;
  tr.append(th, td);
  return tr;
}

function build(key, groups, help, container) {
  const empty = document.createElement("details");
  empty.innerHTML = "<summary>Columns without a value for this line</summary>";
  const emptyTable = table("Empty cells of the batch's row");
  empty.append(emptyTable);
  const tables = groups.map(([caption, columns]) => ({
    table: table(caption),
    rows: columns.map((column) => ({ column, tr: rowOf(column, help) })),
  }));
  container.replaceChildren(...tables.map((t) => t.table), empty);
  return { key, tables, empty, emptyBody: emptyTable.tBodies[0] };
}

// The headline's text of `column`: a typed input as typed, a result to
// the digits its model supports, a loss in the chosen unit.
function headlineText(column, row, inputs) {
  const text = row[column];
  const word = (suffix) => (suffix === "in" ? "inch" : suffix);
  const perLength = column.match(/_db_per_(in|mil|mm)$/);
  if (perLength) {
    const unit = lossUnit();
    return `${significant(lossPer(Number(text), perLength[1], unit), LOSS_DIGITS)} ${lossUnitWords(unit)}`;
  }
  const digits = ESTIMATE[column] ? digitsForEstimate(Number(row[ESTIMATE[column]] || NaN)) : DIGITS;
  const shown = inputs.has(column) ? text : significant(Number(text), digits);
  const unit = column.match(/_(ohm|in|mil|mm|ghz)$/);
  if (!unit) return shown;
  return `${shown} ${unit[1] === "ohm" ? "Ω" : unit[1] === "ghz" ? "GHz" : word(unit[1])}`;
}

// The headline as last shown, written again when the loss unit changes.
let lastHeadline = null;

function showHeadline({ header, row, help, inputs, line, suffix, headline }) {
  headline.replaceChildren();
  for (const prefix of HEADLINE[line]) {
    // a name ending in "_" takes the run's length unit
    const column = prefix.endsWith("_") ? prefix + suffix : prefix;
    if (!header.includes(column) || !row[column]) continue;
    const dt = document.createElement("dt");
    dt.textContent = helpOf(help, column).split(";")[0].split(",")[0] || column;
    const dd = document.createElement("dd");
    dd.dataset.headline = column;
    dd.textContent = headlineText(column, row, inputs);
    const item = document.createElement("div");
    item.append(dt, dd);
    headline.append(item);
  }
}

onLossUnitChange(() => {
  if (lastHeadline && lastHeadline.headline.childElementCount) showHeadline(lastHeadline);
});

// Writes the row `row` of the output header `header`. `inputs` are the
// output columns that echo the line's inputs.
export function showResults({ header, row, help, inputs, line, suffix, container, headline, notesBox }) {
  const shown = header.filter((c) => c !== "status" && c !== "notes");
  const key = JSON.stringify([shown, [...inputs]]);
  if (built.key !== key || !container.contains(built.empty)) {
    built = build(key, [
      ["Results", shown.filter((c) => !inputs.has(c))],
      ["The line as computed (inputs and defaults)", shown.filter((c) => inputs.has(c))],
    ], help, container);
  }
  for (const { table: element, rows } of built.tables) {
    for (const { column, tr } of rows) {
      const text = row[column] ?? "";
      tr.cells[1].textContent = text;
      (text === "" ? built.emptyBody : element.tBodies[0]).append(tr);
    }
  }
  built.empty.hidden = built.emptyBody.rows.length === 0;
  lastHeadline = { header: shown, row, help, inputs, line, suffix, headline };
  showHeadline(lastHeadline);
  notesBox.replaceChildren();
  if (header.includes("notes")) {
    const p = document.createElement("p");
    p.className = "notes";
    p.innerHTML = "<strong>Notes:</strong> <span></span>";
    const cell = p.querySelector("span");
    cell.dataset.column = "notes";
    cell.textContent = row.notes ?? "";
    if (!row.notes) p.append("none: the line lies within the range of its models.");
    notesBox.append(p);
  }
}
