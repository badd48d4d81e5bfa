// The two sweeps of the line, as plots of one quantity family each:
// impedance and effective dielectric constant against the strip width,
// and impedance, effective dielectric constant and total loss against
// frequency. Rows of the field solver are quasi-static (one solution of
// the cross-section's statics: the same impedance and effective dielectric
// constant at every frequency; only the losses grow with it), and their
// plots and captions say so.
import { drawFamilies } from "./plots.js";
import { lossPer, lossUnit, lossUnitWords, onLossUnitChange } from "./loss_unit.js";

const QUASI_STATIC_WORDS =
  "The field solver is quasi-static: its impedance and εeff do not change with frequency " +
  "(the flat lines), only its losses do.";

const number = (text) => (text === undefined || text === "" ? NaN : Number(text));
const isQuasiStatic = (rows) => rows.some((r) => r.solver === "field");

function impedances(pair, atF) {
  const z = atF ? " at f" : "";
  return pair
    ? [["zf_diff_ohm", `Zdiff${z}`], ["zof_even_ohm", `Zeven${z}`], ["zof_odd_ohm", `Zodd${z}`]]
    : [["zof_ohm", `Z${z}`]];
}

function permittivities(pair, atF) {
  const z = atF ? " at f" : "";
  return pair ? [["eff_even", `εeff even${z}`], ["eff_odd", `εeff odd${z}`]] : [["eff", `εeff${z}`]];
}

function losses(pair, suffix) {
  return pair
    ? [[`loss_total_even_db_per_${suffix}`, "even mode"], [`loss_total_odd_db_per_${suffix}`, "odd mode"]]
    : [[`loss_total_db_per_${suffix}`, "total loss"]];
}

// The values of `column` in `rows`, a failed row's as a gap, each passed
// through `convert`.
function valuesOf(rows, column, convert = (v) => v) {
  return rows.map((r) => (r.status === "ok" ? convert(number(r[column])) : null));
}

function family(key, title, columns, header, rows, convert) {
  const present = columns.filter(([column]) => header.includes(column));
  return {
    key, title,
    series: present.map(([column, label]) => ({ label, values: valuesOf(rows, column, convert) })),
  };
}

// The sweep of widths: `rows` of `header`, `wColumn` their width, `at` the
// line's width, `gapText` the pair's gap as shown.
export function showWidthSweep({ box, caption, header, rows, wColumn, pair, unitWord, at, gapText }) {
  const quasiStatic = isQuasiStatic(rows);
  drawFamilies(box, {
    x: { label: `strip width W, ${unitWord}`, values: rows.map((r) => number(r[wColumn])), log: true },
    at,
    families: [
      family("impedance", "Impedance, Ω", impedances(pair, !quasiStatic), header, rows),
      family("eff", "Effective dielectric constant εeff", permittivities(pair, !quasiStatic), header, rows),
    ],
  });
  const held = pair ? `, the gap ${gapText} ${unitWord} held` : "";
  const atF = quasiStatic ? " (the field solver's, quasi-static)" : " at f";
  caption.textContent =
    `Impedance and effective dielectric constant${atF} against the strip width${held}; ` +
    "the dashed line marks this line's width.";
}

// The sweep of frequencies, as last drawn, drawn again in another loss unit.
let lastFrequencySweep = null;

// `rows` of `header` at frequencies up to `top` GHz (the first
// higher-order mode's cutoff, `cutoffNote` saying which), `at` the line's
// frequency, `suffix` the run's length unit.
export function showFrequencySweep(sweep) {
  lastFrequencySweep = sweep;
  const { box, caption, header, rows, pair, suffix, at, top, cutoffNote } = sweep;
  const quasiStatic = isQuasiStatic(rows);
  const unit = lossUnit();
  const staticWords = quasiStatic ? " (quasi-static)" : "";
  drawFamilies(box, {
    x: { label: "frequency, GHz", values: rows.map((r) => number(r.f_ghz)), log: false },
    at,
    families: [
      family("impedance", `Impedance, Ω${staticWords}`,
             impedances(pair, false).map(([c, l]) => [c, `${l}${staticWords}`]), header, rows),
      family("eff", `Effective dielectric constant εeff${staticWords}`,
             permittivities(pair, false).map(([c, l]) => [c, `${l}${staticWords}`]), header, rows),
      family("loss", `Total loss, ${lossUnitWords(unit)}`, losses(pair, suffix), header, rows,
             (v) => lossPer(v, suffix, unit)),
    ],
  });
  caption.textContent =
    `Impedance, effective dielectric constant and total loss against frequency, up to ${top.toPrecision(4)} GHz, ` +
    `the first higher-order mode's cutoff${cutoffNote}; the dashed line marks f.` +
    (quasiStatic ? ` ${QUASI_STATIC_WORDS}` : "");
}

onLossUnitChange(() => {
  if (lastFrequencySweep && lastFrequencySweep.box.isConnected) showFrequencySweep(lastFrequencySweep);
});
