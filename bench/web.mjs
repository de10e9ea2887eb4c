// The web edition in Debian's Chromium headless (make bench-web): nothing is asserted, the
// figures are printed beside their goals.
//
//   node bench/web.mjs SITE_DIR NATIVE_BUILD_DIR [--runs N]
//
// - first frame: from navigation with a cold cache (a fresh profile) to the game's first
//   picture, and the bytes transferred (compressed, headers included) until then and after a
//   few moves, with the bundled word list;
// - the wasm heap and the renderer's resident memory;
// - S, the span of the pause calibration (first star to the welcome), and the seconds of the
//   pauses and of a whole move (from the Enter that hands in an accepted word until the game
//   takes input again), on a quiet machine and beside two CPU-bound processes;
// - the longest spell without a painted frame during a whole move (the page keeps painting);
// - the processor time of the page's renderer during the calibration (from the first picture to
//   the first wait for input) and during a whole move (from the Enter that hands in the word to
//   the next wait for input);
// - the computer's heaviest turn in wasm against the native program;
// - on an emulated phone (360×640 at devicePixelRatio 3, touch): first frame, transfer with the
//   offline copy, the time from a tap to the picture's change, an offline reload's first frame;
//   on a 2560×1440 window at ratio 2 the scale chosen.
// The pauses are read from the page's trace of picture changes; the moves are the scripted
// game's (the same word list as the browser tests).
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { openBrowser, scriptedWordList, waitForState } from '../tests/web/browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [siteArg, nativeArg] = process.argv.slice(2);
const runsAt = process.argv.indexOf('--runs');
const Runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 3;
if (!siteArg || !nativeArg) {
  console.error('usage: node bench/web.mjs SITE_DIR NATIVE_BENCH_BUILD [--runs N]');
  process.exit(2);
}
const site = resolve(siteArg);
const checks = join(dirname(site), 'checks');
const bundled = join(site, 'ZURVOD.TXT');
const temp = mkdtempSync(join(tmpdir(), 'zurvo-bench-web-'));


const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (x, d = 2) => (x === undefined || Number.isNaN(x) ? '-' : x.toFixed(d));

async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  await waitForState(page, 'waiting', 120000);
}

async function keys(page, ...names) {
  for (const k of names) {
    await page.keyboard.press(k);
    await settle(page);
  }
}

// The page's renderer: its proportional set size (shared pages split among their users) and
// resident set, in MB, of the largest renderer process (the game's page; others are spares).
async function rendererMemory(browse) {
  const client = await browse.browser.target().createCDPSession();
  const { processInfo } = await client.send('SystemInfo.getProcessInfo');
  let best = { pss: 0, rss: 0 };
  for (const p of processInfo.filter((q) => q.type === 'renderer')) {
    try {
      const rollup = readFileSync(`/proc/${p.id}/smaps_rollup`, 'utf8');
      const pss = Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]) / 1024;
      const rss = Number(/^Rss:\s+(\d+)/m.exec(rollup)[1]) / 1024;
      if (pss > best.pss) best = { pss, rss };
    } catch { /* gone */ }
  }
  return best;
}

// The processor time, in seconds, that the browser's renderers have used so far (the game's
// page runs in one of them; the others are idle spares).
async function rendererCpu(browse) {
  const client = await browse.browser.target().createCDPSession();
  const { processInfo } = await client.send('SystemInfo.getProcessInfo');
  await client.detach();
  return processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
}

// What the site's server has sent (headers and bodies), counted at the server, since the page,
// the game's worker and the service worker each fetch their own files; and when it first
// finished sending each file (ms since the epoch; the offline copy asks for them again later).
function watchServer(server) {
  const sockets = new Set();
  const finished = {};
  server.on('connection', (socket) => sockets.add(socket));
  server.on('request', (req, res) => res.on('finish', () => {
    finished[new URL(req.url, 'http://x').pathname] ??= Date.now();
  }));
  return { bytes: () => [...sockets].reduce((n, s) => n + s.bytesWritten, 0), finished };
}

// A cold load with the bundled word list: first frame, bytes, memory after a few moves.
async function coldLoad() {
  const browse = await openBrowser({ site });
  try {
    const page = await browse.browser.newPage();
    await page.setViewport({ width: 440, height: 760 });
    const sent = watchServer(browse.server);
    await page.goto(browse.server.url);
    await page.waitForFunction(() => performance.getEntriesByName('zurvo-first-frame').length > 0,
                               { polling: 'raf', timeout: 60000 });
    const firstFrame = await page.evaluate(() => new Promise((r) => requestAnimationFrame(() =>
      r(performance.getEntriesByName('zurvo-first-frame')[0].startTime))));
    const firstBytes = sent.bytes();
    // When the last file the first picture needs had been sent: the rest is the program's
    // start.
    const origin = await page.evaluate(() => performance.timeOrigin);
    const loaded = Math.max(...['/', '/zurvo-page.js', '/zurvo-access.js', '/zurvo-names.js',
                                '/zurvo-fit.js', '/zurvo-keys.js', '/zurvo-constants.js',
                                '/zurvo-worker.js', '/zurvo-word-list.js', '/zurvo.js',
                                '/zurvo.wasm', '/ZURVOD.TXT.gz'].map((f) => sent.finished[f])) - origin;
    await waitForState(page, 'waiting', 60000);
    // A few moves: passes, a new game, a pass again.
    await keys(page, 'Space', 'Space', 'F2', 'Space');
    const heap = await page.evaluate(() => ZurvoPage.programMemory || 0);
    const renderer = await rendererMemory(browse);
    return { firstFrame, loaded, firstBytes, gameBytes: sent.bytes(), heapMB: heap / 1048576,
             rendererPss: renderer.pss, rendererRss: renderer.rss };
  } finally {
    await browse.close();
  }
}

const Phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A cold load on a phone (360×640 at devicePixelRatio 3, touch) with the bundled word list:
// first frame, bytes transferred once the game is at rest and the offline copy is kept, the
// factor chosen, and the time from a tap on the pad, which is the game's view there (a letter
// of the alphabet, then a cell), to the first change of the game's picture and to the next frame
// painted after it. Then an offline reload: its first frame.
async function phone() {
  const browse = await openBrowser({ site });
  try {
    const page = await browse.browser.newPage();
    await page.emulate({ viewport: Phone, userAgent: await browse.browser.userAgent() });
    await page.evaluateOnNewDocument(() => {
      window.zurvoTrace = [];
      window.addEventListener('pointerdown', (e) => window.zurvoTrace.push([e.timeStamp, 'tap']),
                              true);
    });
    const sent = watchServer(browse.server);
    await page.goto(browse.server.url);
    await waitForState(page, 'waiting', 60000);
    const firstFrame = await page.evaluate(() =>
      performance.getEntriesByName('zurvo-first-frame')[0].startTime);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               { timeout: 60000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    const transfer = sent.bytes();
    const factor = await page.evaluate(() => Number(document.body.dataset.factor));
    const taps = [];
    await page.waitForFunction(() => document.body.dataset.whole !== undefined, { polling: 20 });
    // В, then the cell of row 2, column 2.
    for (const target of ['#letters button:nth-child(3)', '#board [role="row"]:nth-child(2) > :nth-child(2)']) {
      const box = await (await page.$(target)).boundingBox();
      await page.evaluate(() => { window.zurvoTrace.length = 0; });
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await settle(page);
      taps.push(await page.evaluate(() => new Promise((done) => requestAnimationFrame((t) => {
        const tap = window.zurvoTrace.find((e) => e[1] === 'tap')[0];
        const change = window.zurvoTrace.find((e) => e[1] === 'pixels' && e[0] >= tap)[0];
        done({ toChange: change - tap, frame: t });
      }))));
    }
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName('zurvo-first-frame').length > 0,
                               { polling: 'raf', timeout: 60000 });
    const offlineFirstFrame = await page.evaluate(() =>
      performance.getEntriesByName('zurvo-first-frame')[0].startTime);
    return { firstFrame, transfer, factor, taps, offlineFirstFrame };
  } finally {
    await browse.close();
  }
}

// The factor (device pixels a picture pixel) and the CSS scale chosen for a large screen.
async function largeScreen() {
  const browse = await openBrowser({ site });
  try {
    const page = await browse.browser.newPage();
    await page.setViewport({ width: 2560, height: 1440, deviceScaleFactor: 2 });
    await page.goto(browse.server.url);
    await waitForState(page, 'waiting', 60000);
    return await page.evaluate(() => ({ factor: Number(document.body.dataset.factor),
                                  css: document.getElementById('screen').getBoundingClientRect().width / 440 }));
  } finally {
    await browse.close();
  }
}

// The scripted move with its pauses, read from the trace of picture changes. With
// `watchFrames`, every painted frame and long task is traced too; the processor time is
// measured without (a callback at every frame keeps the browser painting, at a cost of its own).
async function timedRun(watchFrames) {
  const words = scriptedWordList(temp);
  const browse = await openBrowser({ site, routes: { '/ZURVOD.TXT': words } });
  try {
    const page = await browse.browser.newPage();
    await page.evaluateOnNewDocument((watch) => {
      window.zurvoTrace = [];
      window.addEventListener('keydown', (e) => window.zurvoTrace.push([e.timeStamp, 'key', e.key]),
                              true);
      if (!watch) return;
      // Every frame the page paints, to find the longest spell without one while busy.
      const frame = (t) => { window.zurvoTrace.push([t, 'frame']); requestAnimationFrame(frame); };
      requestAnimationFrame(frame);
      // Every task of the page's main thread over 50 ms.
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) window.zurvoTrace.push([e.startTime, 'longtask', e.duration]);
      }).observe({ type: 'longtask', buffered: true });
    }, watchFrames);
    // The calibration's processor time from the first picture to the first wait for input, at
    // the first load (when the browser also compiles the program in the background) and at a
    // reload (the compiled program comes from the browser's cache): the moves follow the reload.
    const calibrationCpu = async () => {
      await page.waitForFunction(() => performance.getEntriesByName('zurvo-first-frame').length > 0,
                                 { polling: 10, timeout: 60000 });
      const cpuFirstFrame = await rendererCpu(browse);
      await waitForState(page, 'waiting', 60000);
      return await rendererCpu(browse) - cpuFirstFrame;
    };
    await page.goto(browse.server.url);
    const cpuFirstCalibration = await calibrationCpu();
    await page.reload();
    const cpuCalibration = await calibrationCpu();
    await keys(page, 'ArrowDown', 'ArrowRight', 'KeyC', 'Enter', 'ArrowDown', 'Enter', 'ArrowLeft',
               'Enter');
    await page.evaluate(() => { window.zurvoTrace.moveFrom = window.zurvoTrace.length; });
    // The move's processor time is watched gently (the state looked at every 250 ms), then the
    // renderer's while it waits for the player as long again (the page's sound, once started,
    // runs on).
    const cpuBeforeMove = await rendererCpu(browse);
    const moveStart = Date.now();
    await page.keyboard.press('Enter');  // СОК handed in: check, accept, the computer's ША
    await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
    await page.waitForFunction(() => document.body.dataset.state === 'waiting',
                               { timeout: 120000, polling: watchFrames ? 20 : 250 });
    const cpuMove = await rendererCpu(browse) - cpuBeforeMove;
    const moveSeconds = (Date.now() - moveStart) / 1000;
    const cpuBeforeWait = await rendererCpu(browse);
    await page.evaluate((ms) => new Promise((r) => setTimeout(r, ms)), moveSeconds * 1000);
    const cpuWaiting = await rendererCpu(browse) - cpuBeforeWait;
    await page.evaluate(() => { window.zurvoTrace.refusedFrom = window.zurvoTrace.length; });
    await keys(page, 'ArrowDown', 'KeyN', 'Enter', 'ArrowUp', 'Enter', 'Enter');  // ТК refused
    await page.evaluate(() => { window.zurvoTrace.newFrom = window.zurvoTrace.length; });
    await keys(page, 'F2');
    const t = await page.evaluate(() => ({ all: window.zurvoTrace, moveFrom: window.zurvoTrace.moveFrom,
      refusedFrom: window.zurvoTrace.refusedFrom, newFrom: window.zurvoTrace.newFrom }));
    return { ...analyse(t), cpuFirstCalibration, cpuCalibration, cpuMove, cpuWaiting };
  } finally {
    await browse.close();
  }
}

function analyse({ all, moveFrom, refusedFrom, newFrom }) {
  const isPanel = (e) => e[1] === 'pixels' && e[3] <= 484 && e[3] + e[5] > 440 && e[2] + e[4] > 33;
  // A part sent is as small as what changed in it: the star's, within its cell at the top left
  // corner; the progress line's, within its row.
  const isStar = (e) => e[1] === 'pixels' && e[2] + e[4] <= 11 && e[3] + e[5] <= 22;
  const isProgress = (e) => e[1] === 'pixels' && e[3] >= 396 && e[3] + e[5] <= 396 + 22;
  // The rest that ends a segment: its last 'waiting' (a key may give a key down that is done at
  // once before its key press starts the busy part).
  const restOf = (from, to = all.length) =>
    all.slice(from, to).filter((e) => e[1] === 'state' && e[2] === 'waiting').pop()[0];
  const firstRest = all.find((e) => e[1] === 'state' && e[2] === 'waiting')[0];
  const lastKey = (from, to) => all.slice(from, to).filter((e) => e[1] === 'key').pop()[0];
  const r = {};
  // Calibration: the first star to the first rest.
  const firstStar = all.find(isStar);
  r.S = (firstRest - firstStar[0]) / 1000;
  // The accepted word's move.
  const move = all.slice(moveFrom, refusedFrom);
  const enter = lastKey(moveFrom, refusedFrom);
  const panels = move.filter((e) => isPanel(e) && e[0] > enter);
  const progress = move.filter(isProgress);
  // The search draws only its progress line; the first other change shows its move (the line
  // is cleared later, at the end of the turn, which may come as a change of its own).
  const searchStart = progress[0][0];
  const shown = move.find((e) => e[1] === 'pixels' && e[0] > searchStart && !isProgress(e))[0];
  const rest = restOf(moveFrom, refusedFrom);
  r.checking = (panels[1][0] - panels[0][0]) / 1000;
  r.accepted = (searchStart - panels[1][0]) / 1000;
  r.search = (shown - searchStart) / 1000;
  r.computerMove = (rest - shown) / 1000;
  r.wholeMove = (rest - enter) / 1000;
  const frames = move.filter((e) => e[1] === 'frame' && e[0] >= enter && e[0] <= rest).map((e) => e[0]);
  r.longestFrameGap = Math.max(...frames.slice(1).map((t, i) => t - frames[i])) / 1000;
  // The longest task over 50 ms (0: none) during the calibration and during the move.
  const longest = (from, to) => Math.max(0, ...all.filter((e) => e[1] === 'longtask' &&
    e[0] + e[2] > from && e[0] < to).map((e) => e[2])) / 1000;
  r.longTaskCalibration = longest(firstStar[0], firstRest);
  r.longTaskMove = longest(enter, rest);
  // The refused word: from the refusal in the panel to the rest.
  const refusedEnter = lastKey(refusedFrom, newFrom);
  const refusedPanels = all.slice(refusedFrom, newFrom).filter((e) => isPanel(e) && e[0] > refusedEnter);
  r.refused = (restOf(refusedFrom, newFrom) - refusedPanels[1][0]) / 1000;
  // The new game: F2 to the rest.
  const f2 = lastKey(newFrom);
  r.newGame = (restOf(newFrom) - f2) / 1000;
  return r;
}

function heaviestTurns() {
  const native = execFileSync(join(resolve(nativeArg), 'bench', 'zurvo_heaviest_turn'),
                              { cwd: dirname(bundled), encoding: 'utf8' }).trim();
  return native;
}

async function heaviestTurnWasm() {
  const browse = await openBrowser({ site: checks, routes: {
    '/index.html': join(here, 'turn.html'), '/ZURVOD.TXT': bundled } });
  try {
    const page = await browse.browser.newPage();
    await page.goto(browse.server.url);
    await page.waitForFunction(() => window.printed.length > 0, { timeout: 600000, polling: 500 });
    return (await page.evaluate(() => window.printed.join(' '))).trim();
  } finally {
    await browse.close();
  }
}

function startLoad() {
  return [0, 1].map(() => spawn(process.execPath, ['-e', 'for(;;){}'], { stdio: 'ignore' }));
}

const loads = [];
try {
  console.log('Zurvo in Chromium headless (goals in brackets)');
  const cold = [];
  for (let i = 0; i < Runs; ++i) cold.push(await coldLoad());
  console.log(`first frame after navigation, cold cache: ${cold.map((c) => fmt(c.firstFrame, 0)).join(', ')} ms (<= 250); ` +
              `of which after the last file was sent: ${cold.map((c) => fmt(c.firstFrame - c.loaded, 0)).join(', ')} ms`);
  console.log(`transferred until the first frame: ${fmt(median(cold.map((c) => c.firstBytes)) / 1024, 1)} KB; ` +
              `after a few moves: ${fmt(median(cold.map((c) => c.gameBytes)) / 1024, 1)} KB (<= 400, word list included)`);
  console.log(`wasm heap: ${fmt(median(cold.map((c) => c.heapMB)), 1)} MB; the page's renderer: ` +
              `PSS ${fmt(median(cold.map((c) => c.rendererPss)), 1)} MB, ` +
              `RSS ${fmt(median(cold.map((c) => c.rendererRss)), 1)} MB`);

  const phones = [];
  for (let i = 0; i < Runs; ++i) phones.push(await phone());
  console.log(`phone 360x640 at ratio 3, touch: first frame ${phones.map((p) => fmt(p.firstFrame, 0)).join(', ')} ms; ` +
              `transferred with the offline copy kept: ${fmt(median(phones.map((p) => p.transfer)) / 1024, 1)} KB ` +
              `(<= 400); factor ${fmt(phones[0].factor)} device pixels a picture pixel`);
  console.log(`  tap to the picture's change (letter, cell): ` +
              `${phones.map((p) => p.taps.map((t) => fmt(t.toChange, 1)).join('/')).join(', ')} ms`);
  console.log(`  offline reload, first frame: ${phones.map((p) => fmt(p.offlineFirstFrame, 0)).join(', ')} ms`);
  const large = await largeScreen();
  console.log(`2560x1440 at ratio 2: factor ${fmt(large.factor)} (CSS scale ${fmt(large.css, 3)})`);

  const measure = async (label) => {
    const runs = [];
    for (let i = 0; i < Runs; ++i) {
      const { cpuFirstCalibration, cpuCalibration, cpuMove, cpuWaiting } = await timedRun(false);
      runs.push({ ...await timedRun(true), cpuFirstCalibration, cpuCalibration, cpuMove,
                  cpuWaiting });
    }
    const keysOf = Object.keys(runs[0]).filter((k) => !/^(cpu|longTask)/.test(k));
    console.log(`${label}:`);
    for (const k of keysOf)
      console.log(`  ${k.padEnd(13)} ${runs.map((r) => fmt(r[k])).join('  ')} s`);
    const whole = runs.map((r) => r.wholeMove / r.S);
    console.log(`  whole move / S: ${whole.map((x) => fmt(x)).join('  ')} (0.8 to 1.5)`);
    console.log(`  renderer CPU: calibration ${runs.map((r) => fmt(r.cpuCalibration)).join('  ')} ` +
                `core-s (<= 0.5; at the first load, compiling the program too: ` +
                `${runs.map((r) => fmt(r.cpuFirstCalibration)).join('  ')}); ` +
                `whole move ${runs.map((r) => fmt(r.cpuMove)).join('  ')} core-s ` +
                `(<= 0.25; waiting for the player as long: ` +
                `${runs.map((r) => fmt(r.cpuWaiting)).join('  ')}); longest frame gap in the move ` +
                `${runs.map((r) => fmt(r.longestFrameGap * 1000, 0)).join('  ')} ms (<= 50)`);
    console.log(`  longest task (0: none over 50 ms): calibration ` +
                `${runs.map((r) => fmt(r.longTaskCalibration * 1000, 0)).join('  ')} ms, move ` +
                `${runs.map((r) => fmt(r.longTaskMove * 1000, 0)).join('  ')} ms (<= 50)`);
    // S itself differs from run to run by design (a span of 3 to 4 s, or 2 to 3 s when the
    // measuring starts on a seconds digit of 6), and every pause follows it.
    const spread = (xs) => fmt(Math.max(...xs) / Math.min(...xs));
    console.log(`  run-to-run ratio (max/min) of whole move / S: ${spread(whole)}, of the accepted ` +
                `word's pause / S: ${spread(runs.map((r) => r.accepted / r.S))} (<= 1.5); ` +
                `of the whole move in seconds: ${spread(runs.map((r) => r.wholeMove))}`);
    return runs;
  };
  const quiet = await measure('quiet');
  loads.push(...startLoad());
  const loaded = await measure('beside two CPU-bound processes');
  for (const p of loads) p.kill();
  loads.length = 0;
  const ratio = (k) => median(loaded.map((r) => r[k])) / median(quiet.map((r) => r[k]));
  console.log(`loaded / quiet: S ${fmt(ratio('S'))}, accepted-word pause ${fmt(ratio('accepted'))}, ` +
              `whole move ${fmt(ratio('wholeMove'))} (<= 1.5)`);

  console.log(`native: ${heaviestTurns()}`);
  console.log(`wasm:   ${await heaviestTurnWasm()}`);
} finally {
  for (const p of loads) p.kill();
  rmSync(temp, { recursive: true, force: true });
}
