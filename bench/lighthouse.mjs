// The web page as Lighthouse and a player on a cold start see it (make bench-web): nothing is
// asserted, the figures are printed beside their goals.
//
//   node bench/lighthouse.mjs SITE_DIR [--runs N]
//
// with ZURVO_NODE_PACKAGES and ZURVO_LIGHTHOUSE_PACKAGES set as make bench-web sets them.
//
// - Lighthouse (the version bench/lighthouse/package.json pins) against the site on a local
//   server, in Debian's Chromium, with its mobile and desktop presets: the scores of
//   performance, accessibility and best practices, the total blocking time, the layout shift,
//   the first and largest contentful paint, the longest main-thread task;
// - the game's first picture against a bare canvas page's first frame, each in a fresh browser
//   (cold cache) from the same local server: the frame that follows the first drawing; once
//   with the page loaded as the browser starts, once in a browser that has finished starting.
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { Chromium, openBrowser } from '../tests/web/browser.mjs';
import { startServer } from '../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const siteArg = process.argv[2];
const runsAt = process.argv.indexOf('--runs');
const Runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 3;
if (!siteArg) {
  console.error('usage: node bench/lighthouse.mjs SITE_DIR [--runs N]');
  process.exit(2);
}
const site = resolve(siteArg);
const temp = mkdtempSync(join(tmpdir(), 'zurvo-bench-page-'));
// Lighthouse is installed from bench/lighthouse/package-lock.json into a build folder (make
// bench-web does it), which ZURVO_LIGHTHOUSE_PACKAGES names.
const LighthouseCli = join(resolve(process.env.ZURVO_LIGHTHOUSE_PACKAGES ||
                                   join(here, '..', 'build', 'lighthouse-packages')),
                           'node_modules', 'lighthouse', 'cli', 'index.js');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (x, d = 0) => (x === undefined || Number.isNaN(x) ? '-' : x.toFixed(d));

// One Lighthouse run; its report's figures. Lighthouse starts a browser of its own, or, with
// `port`, works in the running browser whose debugging port that is.
async function lighthouse(url, preset, port) {
  const out = join(temp, `lh-${preset}.json`);
  const args = [LighthouseCli, url, '--quiet', '--output=json', `--output-path=${out}`,
                '--only-categories=performance,accessibility,best-practices',
                '--chrome-flags=--headless=new --no-sandbox --disable-gpu'];
  if (port) args.push(`--port=${port}`);
  if (preset === 'desktop') args.push('--preset=desktop');
  // A browser that goes away or hangs under Lighthouse (it happens on a loaded machine) gets a
  // second try.
  for (let attempt = 1; ; ++attempt) {
    try {
      // Not execFileSync: the server of the site runs in this process and must keep answering.
      await promisify(execFile)(process.execPath, args, {
        env: { ...process.env, CHROME_PATH: Chromium }, timeout: 300000 });
      break;
    } catch (err) {
      if (attempt === 2) throw err;
    }
  }
  const report = JSON.parse(readFileSync(out, 'utf8'));
  const score = (c) => Math.round(report.categories[c].score * 100);
  const value = (a) => report.audits[a]?.numericValue;
  const tasks = report.audits['long-tasks']?.details?.items ?? [];
  const failed = (c) => report.categories[c].auditRefs
    .filter((r) => r.weight > 0 && report.audits[r.id].score !== null && report.audits[r.id].score < 1)
    .map((r) => r.id);
  return {
    performance: score('performance'), accessibility: score('accessibility'),
    bestPractices: score('best-practices'), tbt: value('total-blocking-time'),
    cls: value('cumulative-layout-shift'), fcp: value('first-contentful-paint'),
    lcp: value('largest-contentful-paint'), si: value('speed-index'),
    longestTask: Math.max(0, ...tasks.map((t) => t.duration)),
    missed: [...failed('accessibility'), ...failed('best-practices')],
  };
}

// A fresh headless Chromium goes on setting itself up for a second or two (a renderer of its
// own interface takes a few hundred ms of CPU), beside the first page it loads, stretching the
// tasks measured there; a player's browser is running already. A settled browser is given this
// long after its start before anything is measured in it.
const SettleMs = 2500;
const settle = () => new Promise((r) => setTimeout(r, SettleMs));

// A browser that has finished its own start, for Lighthouse to work in: its debugging port.
async function settledBrowser() {
  const browse = await openBrowser({ site, extraArgs: ['--remote-debugging-port=0'] });
  await settle();
  return { browse, port: new URL(browse.browser.wsEndpoint()).port };
}

async function lighthouseRuns() {
  const server = await startServer({ root: site });
  try {
    for (const [preset, goal, settled] of [['mobile', 90, false], ['mobile', 90, true],
                                           ['desktop', 98, false], ['desktop', 98, true]]) {
      const runs = [];
      for (let i = 0; i < Runs; ++i) {
        const running = settled ? await settledBrowser() : null;
        try {
          runs.push(await lighthouse(server.url, preset, running?.port));
        } finally {
          await running?.browse.close();
        }
      }
      const list = (k, d = 0) => runs.map((r) => fmt(r[k], d)).join(', ');
      console.log(`Lighthouse ${preset}, ${settled ? 'in a browser that has started' : 'starting its browser'}: ` +
                  `performance ${list('performance')} (>= ${goal}); ` +
                  `accessibility ${list('accessibility')}, best practices ${list('bestPractices')} ` +
                  '(100)');
      console.log(`  total blocking time ${list('tbt')} ms (<= 150); layout shift ` +
                  `${list('cls', 3)} (<= 0.01); longest task ${list('longestTask')} ms`);
      console.log(`  first contentful paint ${list('fcp')} ms, largest ${list('lcp')} ms, ` +
                  `speed index ${list('si')} ms`);
      const missed = [...new Set(runs.flatMap((r) => r.missed))];
      if (missed.length > 0) console.log(`  audits not passed: ${missed.join(', ')}`);
    }
  } finally {
    await new Promise((r) => server.close(r));
  }
}

// A page with nothing but a canvas that it fills at once: the earliest frame the browser can
// show with a drawn canvas.
const BarePage = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>canvas</title>
<meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body style="margin:0;background:#000040"><canvas id="c" width="440" height="550"></canvas>
<script>const c = document.getElementById('c').getContext('2d', { alpha: false });
c.fillStyle = '#000080'; c.fillRect(0, 0, 440, 550); performance.mark('zurvo-first-frame');
</script></body></html>
`;

// The frame after the page's first drawing (the mark 'zurvo-first-frame'), in ms from the
// navigation, in a fresh browser; with `settled`, once the browser has finished its own start.
async function firstFrame(path, settled) {
  const bare = join(temp, 'bare.html');
  writeFileSync(bare, BarePage);
  const browse = await openBrowser({ site, routes: { '/bare.html': bare } });
  try {
    const page = await browse.browser.newPage();
    await page.setViewport({ width: 440, height: 760 });
    if (settled) await settle();
    await page.evaluateOnNewDocument(() => {
      new PerformanceObserver((list) => {
        if (list.getEntriesByName('zurvo-first-frame').length === 0) return;
        requestAnimationFrame((t) => { window.zurvoFirstFrameAt = t; });
      }).observe({ type: 'mark' });
    });
    await page.goto(browse.server.url + path);
    await page.waitForFunction(() => window.zurvoFirstFrameAt !== undefined,
                               { polling: 'raf', timeout: 60000 });
    return await page.evaluate(() => window.zurvoFirstFrameAt);
  } finally {
    await browse.close();
  }
}

async function firstPictures(settled) {
  const game = [], bare = [];
  // Alternating, so that a slow spell of the machine falls on both.
  for (let i = 0; i < Math.max(Runs, 4); ++i) {
    bare.push(await firstFrame('bare.html', settled));
    game.push(await firstFrame('', settled));
  }
  const later = game.map((g, i) => g - bare[i]);
  console.log(`first frame, cold cache, local server, ${settled ? 'a browser that has started' : 'a browser just started'}: ` +
              `bare canvas ${bare.map((x) => fmt(x)).join(', ')} ms; ` +
              `the game's first picture ${game.map((x) => fmt(x)).join(', ')} ms`);
  console.log(`  the game's first picture after the bare canvas's: ${later.map((x) => fmt(x)).join(', ')} ms ` +
              `(median ${fmt(median(later))}; <= 250)`);
}

try {
  console.log('The page (goals in brackets)');
  await firstPictures(false);
  await firstPictures(true);
  await lighthouseRuns();
} finally {
  rmSync(temp, { recursive: true, force: true });
}
