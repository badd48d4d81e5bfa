// The length losses are shown per on the page: inch, cm or m, chosen on
// its own control, whatever the length unit of the run. The batch writes
// its losses per its run's length unit (dB/in, dB/mil or dB/mm); the
// headline and the plots convert them here, the table keeps the batch's.

// Each length in metres, by the suffix the batch or the control names it.
const METRES = { in: 0.0254, mil: 0.0000254, mm: 0.001, cm: 0.01, m: 1 };
export const LOSS_UNITS = ["in", "cm", "m"];
const WORDS = { in: "inch", mil: "mil", mm: "mm", cm: "cm", m: "m" };

// The loss `perRun` dB per `runSuffix` ("in", "mil", "mm") in dB per
// `lossUnit`: the loss over one `lossUnit` of line.
export function lossPer(perRun, runSuffix, lossUnit) {
  return perRun * (METRES[lossUnit] / METRES[runSuffix]);
}

export const lossUnitWords = (unit) => `dB/${WORDS[unit]}`;

// The chosen unit, and the views that redraw when it changes.
const listeners = new Set();
const control = () => document.querySelector("input[name=loss_unit]:checked");

export function lossUnit() {
  const chosen = control()?.value;
  return LOSS_UNITS.includes(chosen) ? chosen : "in";
}

export function onLossUnitChange(listener) {
  listeners.add(listener);
}

for (const radio of document.querySelectorAll("input[name=loss_unit]")) {
  radio.addEventListener("change", () => {
    for (const listener of listeners) listener(lossUnit());
  });
}
