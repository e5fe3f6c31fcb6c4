// Keeps the whole site for offline play: the small files cached at install, the game's two big files put
// in by the page as it downloads them. A new build is a new cache; the old one goes.
'use strict';

const VERSION = /*VERSION*/ 'dev' /*VERSION*/;
const CACHE = 'sharkpack-' + VERSION;
const SHELL = ['./', 'index.html', 'page.css', 'page.js', 'sharkpack.js', 'manifest.webmanifest',
               'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('sharkpack-') && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The query (?seed=N) does not change the page.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
