// Keeps the page's files so that the game starts offline. Each build has its own version
// (written in by scripts/web), so a new build is a new worker: it fetches the new files
// into a cache of its own while the old version plays on, then waits. The page asks it to
// take over at its next start, before the game loads; a run in progress never changes
// under the player.
const version = '@VERSION@';
const cacheName = 'ringout-' + version;
const files = [
  './',
  'ringout.js',
  'ringout.wasm',
  'manifest.webmanifest',
  'icons/favicon-32.png',
  'icons/apple-touch-icon.png',
];
// The install icons (icon-*.png) are fetched by the browser when it installs the page.

self.addEventListener('install', (event) => {
  // Fresh from the network, never from the browser's HTTP cache of the old version.
  event.waitUntil(
    caches.open(cacheName).then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('ringout-') && n !== cacheName).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page itself, with or without a query (`?log=1`), is the cached index.
  const key = request.mode === 'navigate' ? './' : request;
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
      .then((cached) => cached || fetch(request)));
});
