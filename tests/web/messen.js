// Measures the web edition: the transfer size of its files as they lie in the build, and the time
// from navigation to the first drawn grid that takes clicks, from cold loads in headless Chromium,
// in pairs with a plain page that holds the same main window as static HTML with the same fonts.
// Run: node messen.js [pairs]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { browser, oeffnen, server, webOrdner } from './umgebung.js';

const paare = Number(process.argv[2] ?? 11);

const dateien = (ordner) => readdirSync(ordner).flatMap((n) => {
  const p = join(ordner, n);
  return statSync(p).isDirectory() ? dateien(p) : [p];
});
const summe = [0, 0, 0];
for (const datei of dateien(webOrdner).filter((p) => !/\.(br|gz)$/.test(p))) {
  const groessen = ['', '.gz', '.br'].map((endung) => statSync(datei + endung).size);
  groessen.forEach((g, i) => { summe[i] += g; });
  console.log(`${relative(webOrdner, datei).padEnd(24)} ${groessen.map((g) => String(g).padStart(8)).join(' ')}`);
}
console.log(`${'gesamt'.padEnd(24)} ${summe.map((g) => String(g).padStart(8)).join(' ')} Bytes (roh, .gz, .br)\n`);

// The plain page: the main window exactly as the program's page shows it, as static markup.
async function schlichteSeite(url) {
  const b = await browser();
  const seite = await oeffnen(b, url);
  const fenster = await seite.$eval('section[data-form="Form1"]', (e) => e.outerHTML);
  await b.close();
  return `<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Kurslotse schlicht</title>
<link rel="icon" href="favicon.svg" type="image/svg+xml">
<link rel="stylesheet" href="kurslotse.css">
<script type="module">
await Promise.all(['', 'bold '].map((f) => document.fonts.load(f + '11px "Kurslotse Tahoma"')));
document.body.dataset.bereit = 'ja';
performance.mark('kurslotse-bereit');
</script></head>
<body><main id="schreibtisch">${fenster}</main></body></html>`;
}

// From navigation to the end of the first frame drawn after the page is ready, in ms.
async function kalt(url) {
  const b = await browser();
  try {
    const seite = await b.newPage();
    await seite.evaluateOnNewDocument(() => {
      new MutationObserver((_, beobachter) => {
        if (document.body?.dataset.bereit !== 'ja') return;
        beobachter.disconnect();
        requestAnimationFrame(() => setTimeout(() => { window.gezeichnet = performance.now(); }));
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-bereit'] });
    });
    await seite.goto(url);
    await seite.waitForFunction(() => window.gezeichnet, { timeout: 30000 });
    return await seite.evaluate(() => window.gezeichnet);
  } finally {
    await b.close();
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quartile = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return [median(s.slice(0, Math.floor(s.length / 2))), median(s.slice(Math.ceil(s.length / 2)))];
};
const zeile = (name, xs, stellen = 0) => {
  const [q1, q3] = quartile(xs);
  const f = (x) => x.toFixed(stellen);
  console.log(`${name.padEnd(22)} Median ${f(median(xs)).padStart(6)}   Quartile ${f(q1)}–${f(q3)}   `
    + `Spanne ${f(Math.min(...xs))}–${f(Math.max(...xs))}`);
};

const zusatz = {};
const web = await server(zusatz);
zusatz['/schlicht.html'] = await schlichteSeite(web.url);
const programm = [], schlicht = [];
for (let i = 0; i < paare; i++) {
  // Each pair in turn the other way round, so that neither side always loads second.
  const reihe = i % 2 ? [[schlicht, 'schlicht.html'], [programm, '']] : [[programm, ''], [schlicht, 'schlicht.html']];
  for (const [liste, pfad] of reihe) liste.push(await kalt(web.url + pfad));
}
await web.schliessen();
console.log(`erstes gezeichnetes, bedienbares Hauptfenster, ${paare} Paare kalter Ladevorgänge (ms):`);
zeile('Kurslotse', programm);
zeile('schlichte Seite', schlicht);
zeile('Verhältnis je Paar', programm.map((p, i) => p / schlicht[i]), 2);
