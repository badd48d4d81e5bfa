// The ticks of an x-axis from `min` to `max` drawn `lengthPx` long, no two
// closer than `spacePx`: on a linear axis the multiples of the smallest
// step of 1, 2, 2.5 or 5 times a power of ten that keeps them apart; on a
// logarithmic one the richest of 1, 1-3, 1-2-5 or 1-2-3-5 in each decade
// (every n-th power of ten where even the powers are too close).

const LOG_STEPS = [[1], [1, 3], [1, 2, 5], [1, 2, 3, 5]];

function linearTicks(min, max, lengthPx, spacePx) {
  const most = Math.max(1, Math.floor(lengthPx / spacePx));
  const rough = (max - min) / most;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * power).find((s) => s >= rough * (1 - 1e-12));
  const ticks = [];
  for (let k = Math.ceil(min / step - 1e-9); k * step <= max * (1 + 1e-12); k++) {
    ticks.push(Number((k * step).toPrecision(12)));
  }
  return ticks;
}

// The smallest distance, in decades, between neighbouring ticks of `steps`.
function closest(steps) {
  const within = steps.map((m, i) => Math.log10((steps[i + 1] ?? 10) / m));
  return Math.min(...within);
}

function logTicks(min, max, lengthPx, spacePx) {
  const pxPerDecade = lengthPx / Math.log10(max / min);
  const fitting = LOG_STEPS.filter((steps) => closest(steps) * pxPerDecade >= spacePx);
  const steps = fitting.at(-1) ?? [1];
  const every = fitting.length ? 1 : Math.ceil(spacePx / pxPerDecade);
  const ticks = [];
  for (let p = Math.floor(Math.log10(min)); p <= Math.ceil(Math.log10(max)); p++) {
    if (p % every !== 0) continue;
    for (const m of steps) {
      const v = Number((m * 10 ** p).toPrecision(12));
      if (v >= min * (1 - 1e-12) && v <= max * (1 + 1e-12)) ticks.push(v);
    }
  }
  return ticks.length >= 2 ? ticks : linearTicks(min, max, lengthPx, spacePx);
}

export function axisTicks(min, max, log, lengthPx, spacePx) {
  if (min === null || max === null || !(max > min)) return min === null ? [] : [min];
  return log && min > 0 ? logTicks(min, max, lengthPx, spacePx) : linearTicks(min, max, lengthPx, spacePx);
}
