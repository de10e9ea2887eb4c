// Keeps the site for offline play. Every file of one version goes into one cache, named after
// the version and the site's address (its scope), so two copies of the game on one host
// (/zurvo/ and /zurvo-beta/) never touch each other's. A new version takes over only once it
// holds every file and each matches the digest the build wrote for it, then deletes the older
// caches of its own address: a page never gets a mix of two versions, even from a site whose
// files were being replaced one by one while it was fetched; a version that fails is tried
// again at the next visit, and the old one stays meanwhile.
'use strict';

// Written by the build: the version's name, and each kept file with its SHA-256.
const Version = '@VERSION@';
const Files = { /* @FILES@ */ };

const Scope = self.registration.scope;
const Cache = 'zurvo-' + Version + ' ' + Scope;
// The caches of the first offline release, named after the version alone.
const Unscoped = /^zurvo-[0-9a-f]{16}$/;

const Offline = 'Зурво: нет связи с сетью.\n\n' +
  'Игра сохранена в этом браузере и играется без сети, а этот файл в её копию не входит: ' +
  'откройте его снова, когда связь появится.\n';

const hex = (buffer) => Array.from(new Uint8Array(buffer),
                                   (b) => b.toString(16).padStart(2, '0')).join('');

// A file of this version as the server sends it now, checked against its digest. The server is
// asked ("no-cache"), so the copy the page has just loaded is taken only if it is current,
// without loading it a second time.
async function fetchChecked(name, digest) {
  const response = await fetch(new Request(name, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const kept = response.clone();
  const actual = hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
  if (actual !== digest) throw new Error(`${name} is not this version's`);
  return kept;
}

// The game's worker reads the packed word list where this browser can unpack it, else the
// plain one: only the one it reads is kept.
const Unread = typeof DecompressionStream === 'function' ? 'ZURVOD.TXT' : 'ZURVOD.TXT.gz';

self.addEventListener('install', (event) => {
  // The folder's own address is the page too.
  const entries = [...Object.entries(Files).filter(([name]) => name !== Unread),
                   ['./', Files['index.html']]];
  event.waitUntil((async () => {
    // All fetched and checked before any is kept: a failure leaves no cache behind and fails
    // the install.
    const responses = await Promise.all(entries.map(([name, digest]) =>
      fetchChecked(name, digest)));
    try {
      const cache = await caches.open(Cache);
      await Promise.all(entries.map(([name], i) => cache.put(name, responses[i])));
    } catch (err) {
      await caches.delete(Cache);
      throw err;
    }
  })());
});

// This address's older versions go, and the first release's unscoped caches; other addresses'
// caches stay.
const isOlder = (name) => name !== Cache && (Unscoped.test(name) ||
  (name.startsWith('zurvo-') && name.slice(name.indexOf(' ') + 1) === Scope));

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(isOlder).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page asks a waiting new version to take over when it is about to load afresh anyway.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// This version's files come from its cache; anything else (LICENSES.txt) from the network, and
// without one, a short page that says so instead of a browser's error.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(Cache).then((cache) =>
    cache.match(request, { ignoreSearch: true, ignoreVary: true }))
    .then((hit) => hit || fetch(request).catch(() => new Response(Offline, {
      status: 503,
      statusText: 'Offline',
      headers: { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store',
                 'X-Content-Type-Options': 'nosniff' },
    }))));
});
