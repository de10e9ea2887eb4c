// The worker's reader of the word list: the start's first lines as soon as they have come,
// whatever the chunks the network cuts the list into, then the whole list; a copy that fails
// gives way to the next one, and a list that changed between the two is told.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { load } from './page.mjs';

const { readWordList, inSlices } = await load('zurvo-word-list.js');

const bytes = (text) => Uint8Array.from(Buffer.from(text, 'latin1'));
// Windows-1251 bytes, CR LF line ends, the last line without one.
const List = bytes('\xc0\xc1\r\n\xc2\xc3\xc4\r\n\xc5\xc6\r\n\xc7');
// Where the list's first n lines end (after their LF); the whole list past its last LF.
const endOfLines = (list, n) => {
  let at = 0;
  for (let k = 0; k < n; ++k) {
    const lf = list.indexOf(10, at);
    if (lf < 0) return list.length;
    at = lf + 1;
  }
  return at;
};
const begins = (b, head) => head.length <= b.length && head.every((x, i) => b[i] === x);

// A stream of `list` in chunks of `size` bytes (the last one shorter), read only as it is asked
// for, that fails before its chunk `failAt`; `pulled` counts the chunks handed out.
function stream(list, size, { failAt = Infinity } = {}) {
  const s = { pulled: 0 };
  let at = 0;
  s.stream = () => new ReadableStream({
    pull(controller) {
      if (s.pulled === failAt) return controller.error(new Error('damaged'));
      if (at >= list.length) return controller.close();
      ++s.pulled;
      controller.enqueue(list.slice(at, at + size));
      at += size;
    },
  }, { highWaterMark: 0 });
  return s;
}
const copy = (s) => () => Promise.resolve(s.stream());

test('the first lines and the whole list, in chunks of every size', async () => {
  for (let size = 1; size <= List.length; ++size) {
    for (let n = 1; n <= 5; ++n) {
      const s = stream(List, size);
      const reader = readWordList([copy(s)]);
      const got = await reader.lines(n);
      const end = endOfLines(List, n);
      const what = `chunks of ${size}, ${n} lines`;
      // All of the first n lines, their CR LF whole even where a chunk ends between CR and LF,
      // or the whole list where it has fewer line ends.
      assert.ok(got.length >= end, `${what}: ${got.length} bytes, lines end at ${end}`);
      assert.ok(begins(List, got), `${what}: the list's own bytes`);
      // No more of the list read than the chunk that ends them (a chunk is read at once).
      assert.ok(s.pulled <= Math.max(1, Math.ceil(end / size)),
                `${what}: ${s.pulled} chunks read for ${end} bytes`);
      const whole = await reader.whole();
      assert.deepEqual(whole.bytes, List, what);
      assert.equal(whole.beginsAsGiven, true, what);
    }
  }
});

test('lines asked for again, after more of the list has come', async () => {
  const reader = readWordList([copy(stream(List, 3))]);
  const one = await reader.lines(1);
  const three = await reader.lines(3);
  assert.ok(begins(three, one));
  assert.ok(three.length >= endOfLines(List, 3));
});

test('a list that ends without a line end, or is empty', async () => {
  for (const [list, what] of [[bytes('\xc0\xc1'), 'one line, no LF'],
                              [bytes('\xc0\xc1\r'), 'ends in CR'], [new Uint8Array(0), 'empty']]) {
    const reader = readWordList([copy(stream(list, 1))]);
    assert.deepEqual(await reader.lines(2), list, what);
    assert.deepEqual((await reader.whole()).bytes, list, what);
  }
});

test('a copy that cannot be had or fails gives way to the next', async () => {
  const Other = bytes('\xc8\xc9\r\n\xc0\xc1\r\n');
  const cases = [
    // [copies, the list read, whether it begins with the first lines given, what]
    [() => [() => Promise.resolve(null), copy(stream(List, 4))], List, true, 'missing'],
    [() => [() => Promise.reject(new Error('offline')), copy(stream(List, 4))], List, true,
     'fetch failed'],
    [() => [copy(stream(List, 4, { failAt: 0 })), copy(stream(List, 4))], List, true,
     'fails at once'],
    // The first lines came from the copy that failed later: the next copy is the same list.
    [() => [copy(stream(List, 2, { failAt: 3 })), copy(stream(List, 5))], List, true,
     'fails after the first lines'],
    // ... or a list that changed meanwhile: the start's word may not be on it.
    [() => [copy(stream(List, 2, { failAt: 3 })), copy(stream(Other, 5))], Other, false,
     'fails after the first lines, then another list'],
    [() => [copy(stream(List, 2, { failAt: 3 })), copy(stream(List.slice(0, 1), 5))],
     List.slice(0, 1), false, 'fails after the first lines, then a shorter list'],
    [() => [copy(stream(List, 2, { failAt: 3 }))], null, true, 'the only copy fails'],
    [() => [], null, true, 'no copy'],
  ];
  for (const [copies, list, beginsAsGiven, what] of cases) {
    const reader = readWordList(copies());
    const first = await reader.lines(1);
    if (list === null && what === 'no copy') assert.equal(first, null, what);
    const whole = await reader.whole();
    assert.deepEqual(whole.bytes, list, what);
    assert.equal(whole.beginsAsGiven, beginsAsGiven, what);
  }
});

test('the packed copy, unpacked as it is read in slices; damaged, the plain one', async () => {
  const packed = Uint8Array.from(gzipSync(Buffer.from(List)));
  const unpacked = (b, piece) => () => Promise.resolve(
    inSlices(stream(b, piece).stream(), 5).pipeThrough(new DecompressionStream('gzip')));
  const damaged = packed.slice();
  damaged[Math.floor(damaged.length / 2)] ^= 0xff;
  const cases = [
    [packed, 'whole packed list'],
    [bytes('no gzip at all'), 'no gzip'],
    [packed.slice(0, packed.length - 6), 'cut short'],
    [damaged, 'damaged inside'],
  ];
  for (const [b, what] of cases) {
    for (const piece of [1, 7, b.length]) {
      const plain = stream(List, 3);
      const reader = readWordList([unpacked(b, piece), copy(plain)]);
      const first = await reader.lines(1);
      const whole = await reader.whole();
      assert.deepEqual(whole.bytes, List, `${what}, pieces of ${piece}`);
      // A copy damaged inside may unpack wrong bytes before its check fails: the reader tells
      // whether the list begins with the lines it gave.
      assert.equal(whole.beginsAsGiven, begins(List, first), `${what}, pieces of ${piece}`);
      if (b === packed) assert.equal(plain.pulled, 0, `${what}: the plain copy unread`);
    }
  }
});

test('slices: every byte once, in order, none larger than asked', async () => {
  const b = Uint8Array.from({ length: 50 }, (_, i) => i);
  for (const [piece, size] of [[50, 16], [7, 16], [16, 16], [1, 3]]) {
    const got = [];
    const r = inSlices(stream(b, piece).stream(), size).getReader();
    for (let x = await r.read(); !x.done; x = await r.read()) {
      assert.ok(x.value.length >= 1 && x.value.length <= size);
      got.push(...x.value);
    }
    assert.deepEqual(got, [...b], `pieces of ${piece}, slices of ${size}`);
  }
});
