// How many significant digits a headline value shows: what its model
// supports, not the float the batch prints.
//
// Impedances, effective dielectric constants, widths and gaps: 4 (a
// synthesis meets its impedance within 0.01 %, the closed forms and the
// field solver's 0.05 % criterion are known to a few tenths of a per cent
// at best). The field solver's impedances: fewer when its error estimate
// (the change of its last refinement) is coarser, so that the last digit
// shown is not finer than the estimate: 1 + floor(-log10(estimate)), the
// estimate as a fraction, at least 2. Losses: 3 (the roughness and
// conductor-loss models are good to a few per cent).
export const DIGITS = 4;
export const LOSS_DIGITS = 3;
const FEWEST = 2;

export function digitsForEstimate(estimatePct) {
  if (!Number.isFinite(estimatePct) || estimatePct <= 0) return DIGITS;
  const supported = 1 + Math.floor(-Math.log10(estimatePct / 100));
  return Math.max(FEWEST, Math.min(DIGITS, supported));
}

// `value` to `digits` significant digits, trailing zeros kept (they say
// how many digits are known); a whole number of more digits in full
// (12350, not 1.235e+4), a value below 1e-6 in the exponent form.
export function significant(value, digits) {
  if (!Number.isFinite(value) || value === 0) return String(value);
  const text = value.toPrecision(digits);
  return text.includes("e+") ? String(Number(text)) : text;
}
