// The solder mask's coat around one strip, as the field solver grows it:
// each face of the strip moved out by the coat's thickness along its
// normal, so that a trapezoid's sloped sides stay parallel to the coat's
// and its top lies `coat` above the strip's. The coat's sides run down to
// the substrate, where its feet lie `coat` times the side's length over
// its height beyond the strip's base corners.
//
// `left` and `width`: the strip's base; `wTop` its top width; `t` its
// thickness; `coat` the mask's thickness over it; `base` the substrate's
// surface height. Returns the outline's corners [x, height] (none without
// strip or coat), its top height and the x of its right foot.
export function coatOutline({ left, width, wTop, t, coat, base }) {
  const right = left + width;
  if (t === 0 && coat === 0) return { points: [], top: base, footRight: right };
  const top = base + t + coat;
  if (t === 0) {
    return {
      points: [[left - coat, base], [right + coat, base], [right + coat, top], [left - coat, top]],
      top, footRight: right + coat,
    };
  }
  const slant = (width - wTop) / 2;  // how far each side leans in over the thickness
  const outward = (coat * Math.hypot(slant, t)) / t;
  const footRight = right + outward;
  const footLeft = left - outward;
  const rise = (slant * (t + coat)) / t;  // the lean over the coat's height
  return {
    points: [[footLeft, base], [footRight, base], [footRight - rise, top], [footLeft + rise, top]],
    top, footRight,
  };
}
