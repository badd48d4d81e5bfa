// A small plot of one quantity family (impedances, effective dielectric
// constants or losses) against the width or the frequency: one y-axis, an
// x-axis that spans the data and no more, ticks far enough apart to read
// on a phone, and a dashed line at the line's own x. Every point is a row
// of the batch.
import uPlot from "./lib/uPlot.esm.js";
import { axisTicks } from "./axis_ticks.js";

const COLOURS = ["#1f5fa8", "#c0392b", "#2e8b57", "#8e44ad", "#d68910", "#555555", "#17a2b8"];
// the least distance between two tick labels' centres, CSS pixels
const TICK_SPACE_PX = 44;
const AXIS_FONT = "12px system-ui, sans-serif";
const LABEL_FONT = "bold 12px system-ui, sans-serif";

// A vertical line at x = `at` on the plot, when it lies on it.
function marker(at) {
  return {
    hooks: {
      draw: [
        (u) => {
          if (at === null || !Number.isFinite(at) || at < u.scales.x.min || at > u.scales.x.max) return;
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

// The fewest decimals that write each of `ticks` exactly enough to tell
// them apart (0.25 needs 2, 47.5 needs 1).
function decimalsOf(ticks) {
  for (let d = 0; d < 12; d++) {
    if (ticks.every((v) => Math.abs(Number(v.toFixed(d)) - v) <= 1e-9 * Math.max(1, Math.abs(v)))) return d;
  }
  return 12;
}

const tickText = (ticks) => {
  const d = decimalsOf(ticks.filter((v) => v !== null));
  return ticks.map((v) => (v === null ? "" : v.toFixed(d)));
};

// The least and greatest x of the points drawn (an x whose every value
// is a gap draws none).
function extent(xs, series) {
  const drawn = xs.filter((x, i) => Number.isFinite(x) && series.some((s) => Number.isFinite(s.values[i])));
  return drawn.length ? [Math.min(...drawn), Math.max(...drawn)] : [null, null];
}

// Draws into `container`: `x` {label, values, log}, `series`
// [{label, values}], `at` the marked x. The plot element keeps its uPlot
// as `plot` and the x ticks it drew in data-x-ticks.
export function drawPlot(container, { x, series, at }) {
  container.replaceChildren();
  const width = Math.max(240, Math.min(container.clientWidth || 640, 900));
  const [xMin, xMax] = extent(x.values, series);
  const xScale = { time: false, range: () => [xMin, xMax] };
  if (x.log) Object.assign(xScale, { distr: 3, log: 10 });
  const options = {
    width,
    height: Math.round(Math.min(250, Math.max(200, width * 0.5))),
    scales: { x: xScale, y: { auto: true } },
    axes: [
      {
        label: x.label, font: AXIS_FONT, labelFont: LABEL_FONT, labelSize: 20,
        splits: (u) => {
          const ticks = axisTicks(xMin, xMax, x.log, u.bbox.width / devicePixelRatio, TICK_SPACE_PX);
          container.dataset.xTicks = JSON.stringify(ticks);
          return ticks;
        },
        filter: (u, splits) => splits,
        values: (u, splits) => tickText(splits),
      },
      // the family's title, above the plot, names the y-axis
      { font: AXIS_FONT, values: (u, splits) => tickText(splits), size: 52 },
    ],
    series: [
      { label: x.label },
      ...series.map((s, i) => ({
        label: s.label, stroke: COLOURS[i % COLOURS.length], width: 2,
        dash: i % 3 === 1 ? [8, 4] : i % 3 === 2 ? [2, 3] : undefined,
      })),
    ],
    plugins: [marker(at)],
    legend: { live: false },
    cursor: { drag: { x: false, y: false } },
  };
  const data = [x.values, ...series.map((s) => s.values)];
  const plot = new uPlot(options, data, container);
  container.plot = plot;
  return plot;
}

// One panel of `box` per family, its title above it: `families` [{key,
// title, series}], drawn with the shared `x` and `at`. A panel's element
// is found again by its data-family.
export function drawFamilies(box, { x, at, families }) {
  const plots = families.map((family) => {
    const panel = document.createElement("div");
    panel.className = "plot-panel";
    const heading = document.createElement("p");
    heading.className = "plot-title";
    heading.textContent = family.title;
    const plot = document.createElement("div");
    plot.className = "plot";
    plot.dataset.family = family.key;
    panel.append(heading, plot);
    return plot;
  });
  // every panel in place first, so that each is measured in its own column
  box.replaceChildren(...plots.map((plot) => plot.parentElement));
  families.forEach((family, i) => drawPlot(plots[i], { x, series: family.series, at }));
}
