// The line's cross-section drawn to scale (one scale for both directions):
// ground plane, substrate, strip or strips, gap, solder mask and cover.

const SVG = "http://www.w3.org/2000/svg";
const WIDTH_PX = 640;

function element(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

// `g`: lengths in the page's unit (numbers): h1, t, w, and s for a pair;
// h2 (cover above the substrate), wTop (top width of an etched strip),
// maskT and maskTStrip (solder mask over the substrate and over the
// strips) when given. `unit` names them; `labels` are the texts shown.
export function drawCrossSection(container, g, unit, labels) {
  const strips = g.s === null ? [[-g.w / 2, g.w]] : [[-g.s / 2 - g.w, g.w], [g.s / 2, g.w]];
  const span = g.s === null ? g.w : 2 * g.w + g.s;
  const margin = Math.max(0.5 * span, 2 * g.h1);
  const maskTop = Math.max(g.maskT ?? 0, g.t + (g.maskTStrip ?? 0));
  const coverShown = g.h2 !== null && g.h2 <= 6 * g.h1;
  const top = coverShown ? g.h1 + g.h2 : g.h1 + maskTop + 1.2 * g.h1;
  const scale = WIDTH_PX / (span + 2 * margin);  // pixels per unit length
  const groundPx = 6;
  const heightPx = Math.ceil(top * scale) + groundPx + (coverShown ? 6 : 0) + 4;
  const x = (value) => (value + span / 2 + margin) * scale;
  const y = (height) => (coverShown ? 6 : 0) + (top - height) * scale;

  const svg = element("svg", {
    viewBox: `0 0 ${WIDTH_PX} ${heightPx}`,
    role: "img",
    "aria-labelledby": "drawing-text",
    class: "cross-section",
  });
  svg.append(element("title", { id: "drawing-text" }, labels.summary));
  svg.append(element("rect", { x: 0, y: y(0), width: WIDTH_PX, height: groundPx, class: "metal" }));
  svg.append(element("rect", { x: 0, y: y(g.h1), width: WIDTH_PX, height: g.h1 * scale, class: "substrate" }));
  if (g.maskT || g.maskTStrip) {
    // the conformal coat: over the bare substrate, then around each strip
    svg.append(element("rect", { x: 0, y: y(g.h1 + (g.maskT ?? 0)), width: WIDTH_PX,
                                 height: (g.maskT ?? 0) * scale, class: "mask" }));
    for (const [left, width] of strips) {
      const coat = g.maskTStrip ?? 0;
      svg.append(element("rect", { x: x(left - coat), y: y(g.h1 + g.t + coat),
                                   width: (width + 2 * coat) * scale, height: (g.t + coat) * scale,
                                   class: "mask" }));
    }
  }
  for (const [left, width] of strips) {
    const inset = g.wTop ? (width - g.wTop) / 2 : 0;
    const thick = Math.max(g.t * scale, 1.5);  // a strip of thickness 0 as a line
    const points = [
      [x(left), y(g.h1)], [x(left + width), y(g.h1)],
      [x(left + width - inset), y(g.h1) - thick], [x(left + inset), y(g.h1) - thick],
    ];
    svg.append(element("polygon", { points: points.map((p) => p.join(",")).join(" "), class: "metal strip" }));
  }
  if (coverShown) {
    svg.append(element("rect", { x: 0, y: 0, width: WIDTH_PX, height: 6, class: "metal" }));
  }
  // dimension labels
  const text = (tx, ty, words, anchor = "middle") =>
    svg.append(element("text", { x: tx, y: ty, "text-anchor": anchor, class: "label" }, words));
  const stripTop = y(g.h1) - Math.max(g.t * scale, 1.5);
  text(x(strips[0][0] + strips[0][1] / 2), Math.max(stripTop - 8, 14), labels.w);
  if (g.s !== null) text(x(0), Math.max(stripTop - 24, 28), labels.s);
  text(8, y(g.h1 / 2) + 5, labels.h1, "start");
  text(WIDTH_PX - 8, y(g.h1 / 2) + 5, labels.er, "end");
  text(x(strips[strips.length - 1][0] + strips[strips.length - 1][1]) + 6, y(g.h1) - 2, labels.t, "start");
  if (g.h2 !== null) {
    text(8, coverShown ? 22 : 16, coverShown ? labels.h2 : `${labels.h2} (above the drawing)`, "start");
  }
  container.replaceChildren(svg);
}
