// Keeps the site for offline play. Every file of one version goes into one cache, named after
// the version (set by the build); a new version fills its own cache completely before it takes
// over, and then deletes the old ones, so a page never gets a mix of old and new files.
'use strict';

const Version = '@VERSION@';
const Cache = 'zurvo-' + Version;
const Files = ['./', 'index.html', 'zurvo-page.js', 'zurvo-access.js', 'zurvo.js', 'zurvo.wasm', 'ZURVOD.TXT',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // Each file checked with the server ("no-cache": the copy the page has just loaded is taken
  // only if the server confirms it is current), so the version's cache holds that version's
  // files without loading them all a second time.
  event.waitUntil(caches.open(Cache).then((cache) =>
    cache.addAll(Files.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zurvo-') && n !== Cache)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page asks a waiting new version to take over when it is about to load afresh anyway.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// This version's files come from its cache; anything else (LICENSES.txt) from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(Cache).then((cache) =>
    cache.match(request, { ignoreSearch: true, ignoreVary: true })
      .then((hit) => hit || fetch(request))));
});
