// Measures the web edition: transfer size of its files compressed with gzip, and the time from
// navigation to the first grid that takes clicks, in headless Chromium (median of cold loads).
// Run: node messen.js
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { browser, server, webOrdner } from './umgebung.js';

const dateien = (ordner) => readdirSync(ordner).flatMap((n) => {
  const p = join(ordner, n);
  return statSync(p).isDirectory() ? dateien(p) : [p];
});
let roh = 0, gepackt = 0;
for (const datei of dateien(webOrdner)) {
  const inhalt = readFileSync(datei);
  const gz = gzipSync(inhalt, { level: 9 }).length;
  roh += inhalt.length, gepackt += gz;
  console.log(`${relative(webOrdner, datei).padEnd(24)} ${String(inhalt.length).padStart(8)} ${String(gz).padStart(8)}`);
}
console.log(`${'gesamt'.padEnd(24)} ${String(roh).padStart(8)} ${String(gepackt).padStart(8)} Bytes (roh, gzip -9)`);

const web = await server();
const zeiten = [];
for (let i = 0; i < 7; i++) {
  const b = await browser();
  const seite = await b.newPage();
  await seite.goto(web.url);
  await seite.waitForSelector('body[data-bereit="ja"]');
  zeiten.push(await seite.evaluate(() => performance.getEntriesByName('kurslotse-bereit')[0].startTime));
  await b.close();
}
await web.schliessen();
zeiten.sort((a, b) => a - b);
console.log(`erstes bedienbares Raster: Median ${zeiten[3].toFixed(0)} ms (${zeiten.map((z) => z.toFixed(0)).join(', ')})`);
