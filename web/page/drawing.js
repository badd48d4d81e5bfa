// The line's cross-section drawn to scale (one scale for both directions):
// ground plane, substrate, strip or strips, gap, solder mask and cover.
// One unit of the drawing is one CSS pixel of the width it is drawn at, so
// that its labels keep their size on a phone.
import { coatOutline } from "./mask_coat.js";

const SVG = "http://www.w3.org/2000/svg";
const WIDTH_PX = { fewest: 280, most: 900, unknown: 640 };
const HEIGHT_MOST_PX = 420;
const GROUND_PX = 6;
const COVER_PX = 6;
const LABEL_PX = 13;  // the labels' font size, as style.css sets it
const ROW_PX = LABEL_PX + 4;

function element(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

const pointsText = (points) => points.map(([px, py]) => `${px},${py}`).join(" ");
// about how wide a label is drawn
const labelWidthPx = (words) => 0.6 * LABEL_PX * words.length;

// `g`: lengths in the page's unit (numbers): h1, t, w, and s for a pair;
// h2 (cover above the substrate), wTop (top width of an etched strip),
// maskT and maskTStrip (solder mask over the substrate and over the
// strips) when given. `unit` names them; `labels` are the texts shown.
export function drawCrossSection(container, g, unit, labels) {
  const widthPx = Math.round(
    Math.max(WIDTH_PX.fewest, Math.min(container.clientWidth || WIDTH_PX.unknown, WIDTH_PX.most)));
  const strips = g.s === null ? [[-g.w / 2, g.w]] : [[-g.s / 2 - g.w, g.w], [g.s / 2, g.w]];
  const span = g.s === null ? g.w : 2 * g.w + g.s;
  const margin = Math.max(0.5 * span, 2 * g.h1);
  const masked = Boolean(g.maskT || g.maskTStrip);
  // the coat grown around each strip, as the solver builds it
  const coats = masked
    ? strips.map(([left, width]) => coatOutline({
      left, width, wTop: g.wTop ?? width, t: g.t, coat: g.maskTStrip ?? 0, base: g.h1,
    }))
    : [];
  const highest = Math.max(g.h1 + g.t, g.h1 + (g.maskT ?? 0), ...coats.map((c) => c.top));
  const coverShown = g.h2 !== null && g.h2 <= 6 * g.h1;
  const labelRows = g.s === null ? 2 : 3;
  const labelBandPx = labelRows * ROW_PX + 6;
  const air = coverShown ? g.h1 + g.h2 - highest : 1.2 * g.h1;
  // the widest scale at which the section fits the width, and its height
  // the most allowed
  const heightFixedPx = GROUND_PX + 4 + (coverShown ? COVER_PX : labelBandPx);
  const scale = Math.min(widthPx / (span + 2 * margin),
                         (HEIGHT_MOST_PX - heightFixedPx) / (highest + (coverShown ? air : 0)));
  const airPx = coverShown ? air * scale : Math.max(air * scale, labelBandPx);
  const topPx = coverShown ? COVER_PX : 0;
  const y = (height) => topPx + airPx + (highest - height) * scale;
  const x = (value) => widthPx / 2 + value * scale;
  const heightPx = Math.ceil(y(0)) + GROUND_PX + 4;

  const svg = element("svg", {
    viewBox: `0 0 ${widthPx} ${heightPx}`,
    role: "img",
    "aria-labelledby": "drawing-text",
    class: "cross-section",
    "data-scale-px": scale,
  });
  svg.append(element("title", { id: "drawing-text" }, labels.summary));
  svg.append(element("rect", { x: 0, y: y(0), width: widthPx, height: GROUND_PX, class: "metal" }));
  svg.append(element("rect", { x: 0, y: y(g.h1), width: widthPx, height: g.h1 * scale, class: "substrate" }));
  if (masked) {
    // the layer over the bare substrate at its own level, and the coat
    // grown around each strip, as one translucent shape
    const mask = element("g", { class: "mask" });
    if (g.maskT) {
      mask.append(element("rect", { x: 0, y: y(g.h1 + g.maskT), width: widthPx, height: g.maskT * scale,
                                    class: "mask-layer" }));
    }
    coats.forEach((coat, i) => {
      if (coat.points.length === 0) return;
      mask.append(element("polygon", { points: pointsText(coat.points.map(([px, py]) => [x(px), y(py)])),
                                       class: "mask-coat", "data-strip": i }));
    });
    svg.append(mask);
  }
  strips.forEach(([left, width], i) => {
    const inset = g.wTop ? (width - g.wTop) / 2 : 0;
    const thick = Math.max(g.t * scale, 1.5);  // a strip of thickness 0 as a line
    const points = [
      [x(left), y(g.h1)], [x(left + width), y(g.h1)],
      [x(left + width - inset), y(g.h1) - thick], [x(left + inset), y(g.h1) - thick],
    ];
    svg.append(element("polygon", { points: pointsText(points), class: "metal strip", "data-strip": i }));
  });
  if (coverShown) {
    svg.append(element("rect", { x: 0, y: 0, width: widthPx, height: COVER_PX, class: "metal" }));
  }

  // dimension labels, W, S and T in rows above everything the strips carry
  const text = (tx, ty, words, anchor, name) =>
    svg.append(element("text", { x: tx, y: ty, "text-anchor": anchor, class: "label", "data-label": name }, words));
  const rowY = (row) => Math.max(y(highest) - 5 - (row - 1) * ROW_PX, topPx + row * ROW_PX);
  const [firstLeft, firstWidth] = strips[0];
  const wCentre = x(firstLeft + firstWidth / 2);
  text(wCentre, rowY(1), labels.w, "middle", "w");
  if (g.s !== null) text(x(0), rowY(2), labels.s, "middle", "s");
  const [lastLeft, lastWidth] = strips[strips.length - 1];
  const lastRight = Math.max(lastLeft + lastWidth, ...coats.map((c) => c.footRight));
  // right of the last strip's coat, or as far right as it fits
  const tLeft = Math.min(x(lastRight) + 6, widthPx - 4 - labelWidthPx(labels.t));
  const tBesideW = tLeft > wCentre + labelWidthPx(labels.w) / 2 + 4;
  text(tLeft, rowY(tBesideW ? 1 : labelRows), labels.t, "start", "t");
  text(8, y(g.h1 / 2) + 5, labels.h1, "start", "h1");
  text(widthPx - 8, y(g.h1 / 2) + 5, labels.er, "end", "er");
  if (g.h2 !== null) {
    text(8, coverShown ? COVER_PX + ROW_PX : ROW_PX,
         coverShown ? labels.h2 : `${labels.h2} (above the drawing)`, "start", "h2");
  }
  container.replaceChildren(svg);
}
