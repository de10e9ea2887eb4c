// Chromium headless on the web edition, for the tests and the benchmark: a local server for the
// site, a fresh browser profile, and reading the game's canvas and state.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync, inflateSync } from 'node:zlib';

import { startServer } from '../../web/serve.mjs';
import { nodePackage } from './packages.mjs';

const { default: puppeteer } = await nodePackage('puppeteer-core');

export const Width = 440, Height = 550;
export const CharW = 11, LineH = 22;

export const Chromium = process.env.ZURVO_CHROMIUM || '/usr/bin/chromium';

export const colors = {
  navy: [0, 0, 128], white: [255, 255, 255], yellow: [255, 255, 0], teal: [0, 128, 128],
  purple: [128, 0, 128], maroon: [128, 0, 0], green: [0, 128, 0], black: [0, 0, 0],
  lime: [0, 255, 0], red: [255, 0, 0],
};

// The site served from a free port of 127.0.0.1, and a browser with a fresh profile.
export async function openBrowser({ site, routes = {}, extraArgs = [] }) {
  const server = await startServer({ root: site, routes });
  const profile = mkdtempSync(join(tmpdir(), 'zurvo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: Chromium,
    headless: true,
    // A browser's start on a busy machine may take longer than puppeteer's default 30 s; this
    // only bounds a start that never ends.
    timeout: 180000,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required', ...extraArgs],
  });
  return {
    server, browser,
    async close() {
      await browser.close().catch(() => {});
      await new Promise((r) => server.close(r));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A copy of the built site in `dir` with some of its files replaced (name → content), made as
// the build makes a version: without the replaced files' gzip copies, and with the service
// worker's digests and version name written again for the files now there. With `dir` the
// site itself, the site's next version in place.
export function siteCopy(site, dir, changes = {}) {
  if (dir !== site) cpSync(site, dir, { recursive: true });
  const worker = readFileSync(join(dir, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/const Files = (\{[^}]*\});/)[1]);
  for (const [name, content] of Object.entries(changes)) {
    // A gzip copy that the offline copy keeps (the word list's) is made again, as the build
    // does; the others go.
    if (Object.hasOwn(files, name + '.gz'))
      writeFileSync(join(dir, name + '.gz'), gzipSync(content, { level: 9 }));
    else rmSync(join(dir, name + '.gz'), { force: true });
    writeFileSync(join(dir, name), content);
  }
  const sha256 = (data) => createHash('sha256').update(data).digest('hex');
  for (const name of Object.keys(files)) files[name] = sha256(readFileSync(join(dir, name)));
  const list = JSON.stringify(files, null, 2);
  rmSync(join(dir, 'sw.js.gz'), { force: true });
  writeFileSync(join(dir, 'sw.js'), worker
    .replace(/const Files = \{[^}]*\};/, `const Files = ${list};`)
    .replace(/const Version = '[^']*'/, `const Version = '${sha256(list + worker).slice(0, 16)}'`));
  return dir;
}

// The window of the tests: as wide as the picture, so the page shows it at scale 1.
// Windows-1251 bytes of a text of capitals.
export function cp1251(text) {
  return Buffer.from([...text].map((ch) => ch.codePointAt(0) - 0x410 + 0xC0));
}

// A small word list in `dir` whose games the tests can script: the computer knows ОН and ША,
// every new game starts with КОШКА, the player may also play СОК and НОША. Its path.
export function scriptedWordList(dir) {
  const Filler = 'ЖЖЖЖЖЖ';
  const lines = ['ОН', 'ША'];
  while (lines.length < 999) lines.push(Filler);
  while (lines.length < 1999) lines.push('КОШКА');
  while (lines.length < 2300) lines.push(Filler);
  lines.push('СОК', 'НОША');
  const path = join(dir, 'ZURVOD.TXT');
  writeFileSync(path, Buffer.concat(lines.map((w) => Buffer.concat([cp1251(w),
                                                                      Buffer.from('\r\n')]))));
  return path;
}

// Runs the test of `tests` named on the command line of `script`, and removes `temp` after it.
export async function runNamedTest(script, tests, temp) {
  const name = process.argv[2];
  if (!tests[name]) {
    console.error(`usage: node ${script} NAME, NAME one of: ${Object.keys(tests).join(' ')}`);
    process.exit(2);
  }
  try {
    await tests[name]();
    console.log(`ok ${name}`);
  } catch (err) {
    console.error(`FAILED ${name}:`, err);
    process.exitCode = 1;
  } finally {
    rmSync(temp, { recursive: true, force: true });
  }
}

export const DesktopViewport = { width: Width, height: 760, deviceScaleFactor: 1 };

// A page of the game with its console kept, in `viewport` (a phone's with isMobile and
// hasTouch).
export async function openGame(browse, path = '', viewport = DesktopViewport) {
  const page = await browse.browser.newPage();
  await page.setViewport(viewport);
  page.consoleLines = [];
  page.on('console', (m) => page.consoleLines.push(m.text()));
  page.on('pageerror', (e) => page.consoleLines.push('page error: ' + e.message));
  await page.goto(browse.server.url + path);
  return page;
}

export function gameState(page) {
  return page.evaluate(() => document.body.dataset.state);
}

export async function waitForState(page, state, timeout = 30000) {
  await page.waitForFunction((s) => document.body.dataset.state === s, { timeout, polling: 20 },
                             state);
}

// The visible canvas as RGB bytes ('canvas'; 440×550 at scale 1), or the game's own 440×550
// picture before it is scaled for the screen ('game').
export async function picture(page, which = 'canvas') {
  const { rgba, width, height } = await page.evaluate((which) => {
    const c = document.getElementById('screen');
    const image = which === 'game' ? ZurvoPage.picture()
                                   : c.getContext('2d').getImageData(0, 0, c.width, c.height);
    const data = image.data;
    let s = '';
    for (let i = 0; i < data.length; i += 0x8000)
      s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { rgba: btoa(s), width: image.width, height: image.height };
  }, which);
  const bytes = Buffer.from(rgba, 'base64');
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < bytes.length; i += 4, j += 3) {
    rgb[j] = bytes[i];
    rgb[j + 1] = bytes[i + 1];
    rgb[j + 2] = bytes[i + 2];
  }
  return new Shot(rgb, width, height);
}

// What the page shows in `clip` (CSS pixels of a page at a device scale of 1), as the browser
// paints it: the screenshot's PNG (8 bits a channel, RGB or RGBA) read back into a Shot.
export async function screenShot(page, clip) {
  const png = Buffer.from(await page.screenshot({ clip, type: 'png' }));
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      [width, height] = [body.readUInt32BE(0), body.readUInt32BE(4)];
      assert(body[8] === 8 && (body[9] === 2 || body[9] === 6) && body[12] === 0,
             'an 8-bit RGB or RGBA screenshot, not interlaced');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? rows[y * stride + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? rows[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c;
      const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + i] = (line[i] + predicted) & 0xFF;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; j < rgb.length; i += channels, j += 3) rows.copy(rgb, j, i, i + 3);
  return new Shot(rgb, width, height);
}

export class Shot {
  constructor(rgb, width = Width, height = Height) {
    this.rgb = rgb;
    this.width = width;
    this.height = height;
  }
  pixel(x, y) {
    const i = (y * this.width + x) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }
  region(x, y, w, h) {
    const out = [];
    for (let j = y; j < y + h; ++j) for (let i = x; i < x + w; ++i) out.push(this.pixel(i, j));
    return out;
  }
  has(x, y, w, h, color) {
    return this.region(x, y, w, h).some((p) => same(p, color));
  }
}

// After input: lets the game take it, then waits until it is at rest again.
export async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  await waitForState(page, 'waiting', 60000);
}

// The regions ({name: [x, y, w, h]}) in which two pictures differ, each with its count of pixels.
export function differences(a, b, regions) {
  const out = [];
  for (const [name, [x0, y0, w, h]] of Object.entries(regions)) {
    let n = 0;
    for (let y = y0; y < y0 + h; ++y)
      for (let x = x0; x < x0 + w; ++x) if (!same(a.pixel(x, y), b.pixel(x, y))) ++n;
    if (n > 0) out.push(`${name}: ${n} pixels`);
  }
  return out;
}

export function same(a, b) { return a[0] === b[0] && a[1] === b[1] && a[2] === b[2]; }
