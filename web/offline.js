// Keeps the page's own files for use without a network: always the network's version when there
// is one, the last one fetched when there is none.
const ablage = 'kurslotse';
const dateien = ['./', 'index.html', 'kurslotse.css', 'favicon.svg', 'kurslotse.js', 'kurslotse.wasm', 'seite.js',
  'binder.js', 'aufklappliste.js', 'dialoge.js', 'leinwand.js', 'farben.js', 'telefon.js', 'telefonfenster.js',
  'lesbar.js', 'telefon.css', 'schriften/tahoma.ttf', 'schriften/tahomabd.ttf'];

// Everything the page needs is kept at once, not only what a later load happens to ask for.
self.addEventListener('install', (e) => e.waitUntil((async () => {
  const cache = await caches.open(ablage);
  await Promise.all(dateien.map((d) => cache.add(d).catch(() => {})));
  await self.skipWaiting();
})()));
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== self.location.origin) return;
  e.respondWith((async () => {
    const cache = await caches.open(ablage);
    try {
      const antwort = await fetch(e.request);
      if (antwort.ok) await cache.put(e.request, antwort.clone());
      return antwort;
    } catch (fehler) {
      const gespeichert = await cache.match(e.request);
      if (gespeichert) return gespeichert;
      throw fehler;
    }
  })());
});
