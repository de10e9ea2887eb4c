// The offline copy in Chromium headless: two copies of the game on one host keep their own
// offline copies, a site caught in the middle of a deploy is never kept, and a file that is not
// kept gets a clear answer offline. Each test is run by name:
//
//   node tests/web/offline.mjs NAME
//
// with ZURVO_WEB_SITE (the built site) set, as CTest does. Versions of the site are copies of
// the built one with a marked page, made as the build makes them (tests/web/browser.mjs).
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { openBrowser, openGame, runNamedTest, siteCopy, waitForState } from './browser.mjs';

const site = process.env.ZURVO_WEB_SITE;
const temp = mkdtempSync(join(tmpdir(), 'zurvo-offline-test-'));

const page0 = readFileSync(join(site, 'index.html'), 'utf8');
const script0 = readFileSync(join(site, 'zurvo-page.js'), 'utf8');

// A version of `from` in the folder `dir` whose page says "version NAME" and, with `script`,
// whose script is changed too.
function version(from, dir, name, { script = false } = {}) {
  const changes = { 'index.html': page0.replace('<body', `<!-- version ${name} -->\n<body`) };
  if (script) changes['zurvo-page.js'] = `${script0}\n// version ${name}\n`;
  return siteCopy(from, dir, changes);
}

// Some files of the version in `from` put on the live site `to`, as a deploy that copies file
// by file does; their gzip copies with them.
function deploy(from, to, names) {
  for (const name of names) {
    rmSync(join(to, name + '.gz'), { force: true });
    copyFileSync(join(from, name), join(to, name));
    if (existsSync(join(from, name + '.gz')))
      copyFileSync(join(from, name + '.gz'), join(to, name + '.gz'));
  }
}

const shownVersion = (page) => page.evaluate(() =>
  (document.documentElement.innerHTML.match(/<!-- version (\S+) -->/) || [])[1]);

const controlled = (page) => page.waitForFunction(
  () => navigator.serviceWorker.controller !== null, { timeout: 60000 });

const cacheNames = (page) => page.evaluate(() => caches.keys());

// The page records how each install of a new version it sees ends: 'installed' (kept, or
// already active) or 'redundant' (given up).
function recordInstalls(page) {
  return page.evaluateOnNewDocument(() => {
    window.zurvoInstalls = [];
    const track = (worker) => {
      if (!worker) return;
      const entry = { state: 'installing' };
      window.zurvoInstalls.push(entry);
      const check = () => {
        if (worker.state === 'redundant') entry.state = 'redundant';
        else if (worker.state !== 'installing') entry.state = 'installed';
      };
      worker.addEventListener('statechange', check);
      check();
    };
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...args) {
      return register.apply(this, args).then((registration) => {
        track(registration.installing);
        registration.addEventListener('updatefound', () => track(registration.installing));
        return registration;
      });
    };
  });
}

// How the `n`-th install the page has seen (from 1) ended.
async function installOutcome(page, n) {
  await page.waitForFunction((n) => window.zurvoInstalls.length >= n &&
                             window.zurvoInstalls[n - 1].state !== 'installing',
                             { timeout: 60000, polling: 50 }, n);
  return page.evaluate((n) => window.zurvoInstalls[n - 1].state, n);
}

// No network: the page's own requests fail, and the server is gone for the service worker's.
async function goOffline(browse, pages) {
  for (const page of pages) await page.setOfflineMode(true);
  browse.server.close();
  browse.server.closeAllConnections();
}

async function withBrowser(root, body) {
  const browse = await openBrowser({ site: root });
  try {
    await body(browse);
  } finally {
    await browse.close();
  }
}

const tests = {
  // The game at /zurvo/ and at /zurvo-beta/ on one host: each keeps its offline copy when the
  // other installs, and when the other's next version replaces its own.
  async scopes() {
    const top = mkdtempSync(join(temp, 'host-'));
    version(site, join(top, 'zurvo'), 'stable');
    const beta = version(site, join(top, 'zurvo-beta'), 'beta-1');
    await withBrowser(top, async (browse) => {
      const stable = await openGame(browse, 'zurvo/');
      await waitForState(stable, 'waiting', 60000);
      await controlled(stable);
      const [stableCache] = await cacheNames(stable);
      assert.ok(stableCache.endsWith(' ' + browse.server.url + 'zurvo/'),
                `the cache is named after its address: ${stableCache}`);

      const next = await openGame(browse, 'zurvo-beta/');
      await waitForState(next, 'waiting', 60000);
      await controlled(next);
      const afterBeta = await cacheNames(next);
      assert.equal(afterBeta.length, 2, `one copy each: ${afterBeta}`);
      assert.ok(afterBeta.includes(stableCache), 'the other address\'s copy stays');

      // The beta's next version replaces the beta's copy, and only that.
      version(beta, beta, 'beta-2');
      await next.reload();
      await next.waitForFunction(
        () => document.documentElement.innerHTML.includes('<!-- version beta-2 -->'),
        { timeout: 60000, polling: 100 });
      await waitForState(next, 'waiting', 60000);
      const afterNext = await cacheNames(next);
      assert.equal(afterNext.length, 2, `one copy each: ${afterNext}`);
      assert.ok(afterNext.includes(stableCache), 'the other address\'s copy stays');
      assert.ok(!afterBeta.filter((n) => n !== stableCache).some((n) => afterNext.includes(n)),
                'the beta\'s old version is gone');

      await goOffline(browse, [stable, next]);
      for (const [page, expected] of [[stable, 'stable'], [next, 'beta-2']]) {
        await page.bringToFront();   // a hidden tab's game waits to be shown
        await page.reload();
        await waitForState(page, 'waiting', 60000);
        assert.equal(await shownVersion(page), expected, 'offline, each its own version');
      }
    });
  },

  // A deploy caught half way, with one file of the next version and the rest old: on a first
  // visit nothing is kept, and over a kept version the next one is not taken, the kept one
  // stays and still starts offline. Once the deploy is complete, the next visit takes it.
  async half_deployed() {
    const live = version(site, join(temp, 'live'), '1', { script: true });
    const v2 = version(live, join(temp, 'v2'), '2', { script: true });
    const v3 = version(v2, join(temp, 'v3'), '3', { script: true });
    await withBrowser(live, async (browse) => {
      // The first visit while the page is already the next version's and the rest is old.
      deploy(v2, live, ['index.html']);
      const page = await browse.browser.newPage();
      await recordInstalls(page);
      await page.goto(browse.server.url);
      await waitForState(page, 'waiting', 60000);
      assert.equal(await installOutcome(page, 1), 'redundant', 'a mixed site is not installed');
      assert.deepEqual(await cacheNames(page), [], 'nothing kept of a mixed site');
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);

      // The deploy completes; the next visit installs it.
      deploy(v2, live, ['zurvo-page.js', 'sw.js']);
      await page.reload();
      await waitForState(page, 'waiting', 60000);
      await controlled(page);
      const [kept] = await cacheNames(page);
      assert.equal(await shownVersion(page), '2');

      // Over the kept version: the next version's page alone changes nothing...
      deploy(v3, live, ['index.html']);
      await page.reload();
      await waitForState(page, 'waiting', 60000);
      assert.equal(await shownVersion(page), '2', 'the kept page, not the half-deployed one');
      // ...and its service worker with the old script is given up.
      deploy(v3, live, ['sw.js']);
      const seen = await page.evaluate(() => window.zurvoInstalls.length);
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      assert.equal(await installOutcome(page, seen + 1), 'redundant',
                   'a version with a file of the old one is not installed');
      assert.deepEqual(await cacheNames(page), [kept], 'the kept version stays, alone');
      await page.reload();
      await waitForState(page, 'waiting', 60000);
      assert.equal(await shownVersion(page), '2', 'the kept version goes on');

      // Complete: the next visit takes the new version whole.
      deploy(v3, live, ['zurvo-page.js']);
      await page.reload();
      await page.waitForFunction(
        () => document.documentElement.innerHTML.includes('<!-- version 3 -->'),
        { timeout: 60000, polling: 100 });
      await waitForState(page, 'waiting', 60000);
      const now = await cacheNames(page);
      assert.equal(now.length, 1, `only the new version is kept: ${now}`);
      assert.notEqual(now[0], kept, 'only the new version is kept');
    });
  },

  // Offline, a file that is not kept (LICENSES.txt) answers with a short page that says so,
  // to a script's request and to the address bar alike.
  async uncached() {
    await withBrowser(site, async (browse) => {
      const page = await openGame(browse);
      await waitForState(page, 'waiting', 60000);
      await controlled(page);
      await goOffline(browse, [page]);
      const answer = await page.evaluate(() => fetch('LICENSES.txt').then(
        async (r) => ({ status: r.status, type: r.headers.get('Content-Type'),
                        text: await r.text() }),
        (err) => ({ error: String(err) })));
      assert.equal(answer.status, 503, `the answer: ${JSON.stringify(answer)}`);
      assert.equal(answer.type, 'text/plain; charset=utf-8');
      assert.match(answer.text, /нет связи с сетью/);
      const shown = await page.goto(browse.server.url + 'LICENSES.txt');
      assert.equal(shown.status(), 503);
      assert.match(await page.evaluate(() => document.body.innerText), /нет связи с сетью/);
    });
  },
};

await runNamedTest('offline.mjs', tests, temp);
