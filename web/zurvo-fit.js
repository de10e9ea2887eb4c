// The arithmetic of showing the game's picture on any screen: the size and place of the canvas,
// the enlargement it is drawn with, the parts of the picture to show again and where a finger
// or the mouse lands on it. Numbers in, numbers out: the page (zurvo-page.js) applies them.

// The factor (device pixels a picture pixel) for a fit of `scale` CSS pixels a picture pixel
// at `ratio` device pixels a CSS pixel: a whole one when it gives up at most a tenth of the
// size, since whole factors keep the letters' strokes even.
export function chooseFactor(scale, ratio) {
  const exact = scale * ratio;
  const floor = Math.floor(exact + 1e-9);
  return floor >= 1 && floor >= 0.9 * exact ? floor : exact;
}

// The canvas for a picture of width × height in a view of viewW × viewH CSS pixels, with
// `sideW` taken at the right (the pad beside it) and `belowH` under it (the lines below the
// picture): the largest size that fits, its backing store (w × h) in device pixels, placed on
// whole device pixels so that the browser shows the backing store as it is. `left`, `top` and
// `belowTop` (where the lines below go) are CSS pixels; with `padAlone` the lines below (the
// pad) stand alone in the middle of the view.
export function placement({ width, height, viewW, viewH, ratio, sideW = 0, belowH = 0,
                            padAlone = false }) {
  const scale = Math.max(0.1, Math.min((viewW - sideW) / width, (viewH - belowH) / height));
  const factor = chooseFactor(scale, ratio);
  const w = Math.round(width * factor), h = Math.round(height * factor);
  const left = Math.max(0, Math.floor(((viewW - sideW) * ratio - w) / 2)) / ratio;
  const top = Math.max(0, Math.floor((viewH * ratio - h - belowH * ratio) / 2)) / ratio;
  const belowTop = padAlone ? Math.max(0, Math.floor((viewH - belowH) / 2)) : top + h / ratio;
  return { factor, w, h, left, top, belowTop };
}

// The enlargement of the picture that a factor other than a whole one is resampled down from:
// the next whole factor above it (1 for a whole factor, which needs none).
export const sharpScale = (factor) => (Number.isInteger(factor) ? 1 : Math.ceil(factor));

// The parts of the picture changed since it was last shown ([x0, y0, x1, y1] each) with `part`
// added: shown one by one, and past `most`, as the one part that holds them all.
export function addPart(parts, part, most = 8) {
  const all = [...parts, part];
  if (all.length <= most) return all;
  return [all.reduce((a, p) => [Math.min(a[0], p[0]), Math.min(a[1], p[1]),
                                Math.max(a[2], p[2]), Math.max(a[3], p[3])])];
}

// Picture pixels of neighbours that a resampling of a part reads, more than the browser's
// filter reaches.
const Neighbours = 3;

// The resampling of one changed part [x0, y0, x1, y1] of a width × height picture, enlarged k
// times, onto a canvas of `s` canvas pixels a picture pixel: from a source a little larger
// than the part (`from`, picture pixels, within the picture), so that its edge pixels are
// resampled from the same neighbours as in a resampling of the whole, clipped to the canvas
// pixels the part covers (`clip`: x, y, w, h).
export function resampleArea(width, height, s, [x0, y0, x1, y1]) {
  const from = [Math.max(0, x0 - Neighbours), Math.max(0, y0 - Neighbours),
                Math.min(width, x1 + Neighbours), Math.min(height, y1 + Neighbours)];
  const cx0 = Math.floor(x0 * s), cy0 = Math.floor(y0 * s);
  const clip = [cx0, cy0, Math.ceil(x1 * s) - cx0, Math.ceil(y1 * s) - cy0];
  return { from, clip };
}

// The picture's pixel under a point (clientX, clientY) of a canvas shown in `rect` (its
// bounding box, CSS pixels) for a width × height picture, or null off the picture.
export function pixelAt(width, height, rect, clientX, clientY) {
  const x = Math.floor((clientX - rect.left) * width / rect.width);
  const y = Math.floor((clientY - rect.top) * height / rect.height);
  return x < 0 || y < 0 || x >= width || y >= height ? null : [x, y];
}
