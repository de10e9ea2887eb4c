// The picture on any screen: the factor it is drawn with, the canvas's size and place, the parts
// shown again, and the pixel under a finger.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { load } from './page.mjs';

const { chooseFactor, placement, sharpScale, addPart, resampleArea, pixelAt } =
  await load('zurvo-fit.js');
const { ZurvoConstants: { Width, Height } } = await load('zurvo-constants.js');

test('a whole factor where it gives up at most a tenth of the size', () => {
  const cases = [
    // [CSS scale, device ratio, factor]
    [1, 1, 1], [1.05, 1, 1], [1.1, 1, 1], [1.12, 1, 1.12], [1.9, 1, 1.9], [2, 1, 2],
    [0.95, 1, 0.95], [0.5, 2, 1], [0.667, 3, 2], [1.5, 2, 3], [1.4, 1.5, 2], [1.5, 1.5, 2.25],
    // A product a rounding below a whole number is that number (2.9999999999999996 here).
    [400 / 440, 3.3, 3],
  ];
  for (const [scale, ratio, factor] of cases) {
    const got = chooseFactor(scale, ratio);
    // A whole factor exactly: the page draws the picture pixel for pixel only then.
    if (Number.isInteger(factor)) assert.equal(got, factor, `${scale} × ${ratio}`);
    else assert.ok(Math.abs(got - factor) < 1e-9, `${scale} × ${ratio}: ${got}, not ${factor}`);
  }
});

test('the canvas fits its room, centred, on whole device pixels', () => {
  const views = [
    // [width, height, ratio, pad at the right, lines below]
    [1280, 800, 1, 0, 60], [1920, 1080, 1.25, 0, 40], [1366, 768, 1, 0, 0],
    [360, 640, 3, 0, 300], [390, 844, 3, 0, 420], [844, 390, 3, 430, 0],
    [768, 1024, 2, 0, 470], [440, 550, 1, 0, 0], [441, 551, 1.75, 0, 0],
  ];
  for (const [viewW, viewH, ratio, sideW, belowH] of views) {
    const what = `${viewW}×${viewH} at ${ratio}, ${sideW} right, ${belowH} below`;
    const p = placement({ width: Width, height: Height, viewW, viewH, ratio, sideW, belowH });
    const [cssW, cssH] = [p.w / ratio, p.h / ratio];
    assert.ok(cssW <= viewW - sideW + 1e-9 && cssH + belowH <= viewH + 1e-9, `${what}: fits`);
    // As large as fits: the next device pixel of width or height would not.
    assert.ok(p.factor === Math.floor(p.factor) ||
              cssW + 1 / ratio > viewW - sideW || cssH + belowH + 1 / ratio > viewH,
              `${what}: the largest`);
    assert.equal(p.w, Math.round(Width * p.factor), what);
    assert.equal(p.h, Math.round(Height * p.factor), what);
    for (const v of [p.left, p.top]) assert.ok(Number.isInteger(Math.round(v * ratio * 1e6) / 1e6), `${what}: whole device pixels`);
    assert.ok(Math.abs((viewW - sideW - cssW) / 2 - p.left) <= 1 / ratio, `${what}: centred across`);
    assert.ok(Math.abs((viewH - belowH - cssH) / 2 - p.top) <= 1 / ratio, `${what}: centred down`);
    assert.ok(Math.abs(p.belowTop - (p.top + cssH)) < 1e-9, `${what}: the lines right below`);
  }
});

test('a window too small for anything still gets a picture, and the pad alone is centred', () => {
  const tiny = placement({ width: Width, height: Height, viewW: 20, viewH: 20, ratio: 1 });
  assert.equal(tiny.w, Math.round(Width * 0.1));
  assert.equal(tiny.left, 0);
  const alone = placement({ width: Width, height: Height, viewW: 360, viewH: 640, ratio: 3,
                            belowH: 600, padAlone: true });
  assert.equal(alone.belowTop, 20);
  const over = placement({ width: Width, height: Height, viewW: 360, viewH: 640, ratio: 3,
                           belowH: 700, padAlone: true });
  assert.equal(over.belowTop, 0);
});

test('the enlargement a factor is resampled from', () => {
  for (const [factor, k] of [[1, 1], [2, 1], [3, 1], [1.12, 2], [2.1, 3], [0.6, 1]])
    assert.equal(sharpScale(factor), k, String(factor));
});

test('changed parts: one by one up to eight, then the one that holds them all', () => {
  let parts = [];
  const each = Array.from({ length: 9 }, (_, i) => [10 * i, 5, 10 * i + 4, 9 + i]);
  for (const part of each.slice(0, 8)) parts = addPart(parts, part);
  assert.deepEqual(parts, each.slice(0, 8));
  parts = addPart(parts, each[8]);
  assert.deepEqual(parts, [[0, 5, 84, 17]]);
  parts = addPart(parts, [200, 300, 210, 310]);
  assert.deepEqual(parts, [[0, 5, 84, 17], [200, 300, 210, 310]]);
});

test('a part is resampled from its neighbours, clipped to the pixels it covers', () => {
  const cases = [
    // [canvas pixels a picture pixel, part]
    [1.5, [10, 20, 30, 40]], [2.25, [0, 0, 5, 5]], [0.75, [435, 545, Width, Height]],
    [1.12, [0, 0, Width, Height]], [2.5, [1, 1, 2, 2]],
  ];
  for (const [s, part] of cases) {
    const [x0, y0, x1, y1] = part;
    const { from, clip } = resampleArea(Width, Height, s, part);
    const what = `${s}: ${part}`;
    // Three pixels of neighbours where the picture has them, never beyond it.
    assert.deepEqual(from, [Math.max(0, x0 - 3), Math.max(0, y0 - 3), Math.min(Width, x1 + 3),
                            Math.min(Height, y1 + 3)], what);
    // Every canvas pixel the part touches, and none it does not.
    const [cx, cy, cw, ch] = clip;
    assert.ok(cx <= x0 * s && cx > x0 * s - 1 && cy <= y0 * s && cy > y0 * s - 1, what);
    assert.ok(cx + cw >= x1 * s && cx + cw < x1 * s + 1, what);
    assert.ok(cy + ch >= y1 * s && cy + ch < y1 * s + 1, what);
  }
});

test('the pixel under a finger, and none off the picture', () => {
  const rect = { left: 10, top: 20, width: 2 * Width, height: 2 * Height };
  const cases = [
    [10, 20, [0, 0]], [11.9, 21.9, [0, 0]], [12, 22, [1, 1]],
    [10 + 2 * Width - 0.1, 20 + 2 * Height - 0.1, [Width - 1, Height - 1]],
    [10 + 2 * Width, 20, null], [10, 20 + 2 * Height, null], [9.9, 20, null], [10, 19.9, null],
    [-500, -500, null],
  ];
  for (const [x, y, pixel] of cases) assert.deepEqual(pixelAt(Width, Height, rect, x, y), pixel, `${x}, ${y}`);
});
