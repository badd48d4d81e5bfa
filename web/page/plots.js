// The two plots: impedance and effective dielectric constant against the
// strip width (the line's width marked), and impedance, effective
// dielectric constant and loss against frequency up to the first
// higher-order mode's cutoff. Every point is a row of the batch.
import uPlot from "./lib/uPlot.esm.js";

const COLOURS = ["#1f5fa8", "#c0392b", "#2e8b57", "#8e44ad", "#d68910", "#555555", "#17a2b8"];

// A vertical line at x = `at` on the plot.
function marker(at) {
  return {
    hooks: {
      draw: [
        (u) => {
          if (at === null || !Number.isFinite(at)) return;
          const px = u.valToPos(at, "x", true);
          const ctx = u.ctx;
          ctx.save();
          ctx.strokeStyle = "#000";
          ctx.setLineDash([6, 4]);
          ctx.lineWidth = 1.5 * devicePixelRatio;
          ctx.beginPath();
          ctx.moveTo(px, u.bbox.top);
          ctx.lineTo(px, u.bbox.top + u.bbox.height);
          ctx.stroke();
          ctx.restore();
        },
      ],
    },
  };
}

// `series`: [{label, scale, values}], scales named "ohm", "eff" and
// "loss"; `x`: {label, values, log}; `at`: the marked x.
export function drawPlot(container, { x, series, at }) {
  container.replaceChildren();
  const width = Math.max(280, Math.min(container.clientWidth || 640, 900));
  const scales = { x: x.log ? { distr: 3, time: false } : { time: false } };
  const axes = [{ label: x.label }];
  const sides = { ohm: 3, eff: 1, loss: 1 };
  const used = [...new Set(series.map((s) => s.scale))];
  for (const scale of used) {
    scales[scale] = { auto: true };
    const first = series.find((s) => s.scale === scale);
    axes.push({
      scale, label: first.axis, side: sides[scale], grid: { show: scale === "ohm" },
      values: (u, splits) => splits.map((v) => (v === null ? "" : String(Number(v.toPrecision(3))))),
      size: 60,
    });
  }
  const options = {
    width,
    height: Math.round(Math.min(320, width * 0.6)),
    scales,
    axes,
    series: [{ label: x.label }, ...series.map((s, i) => ({
      label: s.label, scale: s.scale, stroke: COLOURS[i % COLOURS.length], width: 2,
      dash: s.scale === "eff" ? [8, 4] : s.scale === "loss" ? [2, 3] : undefined,
    }))],
    plugins: [marker(at)],
    legend: { live: false },
    cursor: { drag: { x: false, y: false } },
  };
  const data = [x.values, ...series.map((s) => s.values)];
  return new uPlot(options, data, container);
}
