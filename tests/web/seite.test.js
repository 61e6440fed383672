// The page's details on every screen: numbers, keyboard, fonts, loading, the built folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { browser, control, gemeinsam, klicken, leerlauf, oeffnen, text, webOrdner } from './umgebung.js';
import { alleNoten, dialogKnopf, gueltigeWahl } from './weg.js';
import { namen } from './finger.js';

const lauf = gemeinsam();

test('under an English browser the grade window writes its numbers with a comma', async () => {
  const englisch = await browser({ sprache: 'en-US' });
  try {
    const seite = await oeffnen(englisch, lauf.web.url);
    assert.equal(await seite.evaluate(() => navigator.language), 'en-US');
    await gueltigeWahl(seite);
    await klicken(seite, 'Form1', 'AbiFaecherPruefen');
    await alleNoten(seite, [12, 9, 14]);
    const zeilen = await seite.evaluate(() => document.querySelector('[data-name="Zeichenflaeche"]').textContent.split('\n'));
    const schnitte = zeilen.filter((z) => /^\d+[.,]\d\d$/.test(z));
    assert.ok(schnitte.length > 0, zeilen.join('\n'));
    assert.deepEqual(schnitte.filter((z) => z.includes('.')), []);
    assert.match(zeilen.find((z) => z.includes('Numerus Clausus')) ?? '', /Numerus Clausus\) \d,\d\b/);
  } finally {
    await englisch.close();
  }
});

// Keys pressed on a focused combo box, the item marked before the last key, the text after it.
const tastenFaelle = [
  { box: 'WahlNW1', tasten: ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter'], markiert: 'Physik', danach: 'Physik' },
  { box: 'WahlNW1', tasten: ['Space', 'c', 'Space'], markiert: 'Chemie', danach: 'Chemie' },
  { box: 'WahlNW1', tasten: ['Enter', 'i', 'Escape'], markiert: 'Informatik', danach: 'Chemie' },
  { box: 'WahlFS1', tasten: ['Enter', 'i', 'i', 'Enter'], markiert: 'Italienisch (ab 10)', danach: 'Italienisch (ab 10)' },
  { box: 'WahlFS1', tasten: ['ArrowUp', 'End', 'i', 'Enter'], markiert: 'Italienisch (ab 8)', danach: 'Italienisch (ab 8)' },
];

test('a drop-down is worked by keys alone and tells screen readers the marked item', async () => {
  const seite = await oeffnen(lauf.chromium, lauf.web.url);
  for (const { box, tasten, markiert, danach } of tastenFaelle) {
    const fall = `${box}: ${tasten.join(' ')}`;
    await seite.focus(control('Form1', box));
    for (const taste of tasten.slice(0, -1)) await seite.keyboard.press(taste);
    const offen = await seite.$eval(control('Form1', box), (e) => {
      const option = document.getElementById(e.getAttribute('aria-activedescendant'));
      return { expanded: e.getAttribute('aria-expanded'), rolle: option?.getAttribute('role'), text: option?.textContent,
        liste: option?.parentElement.getAttribute('role') };
    });
    assert.deepEqual(offen, { expanded: 'true', rolle: 'option', text: markiert, liste: 'listbox' }, fall);
    await seite.keyboard.press(tasten.at(-1));
    await leerlauf(seite);
    assert.equal(await text(seite, 'Form1', box), danach, fall);
    assert.equal(await seite.$('.aufklappliste'), null, fall);
    assert.equal(await seite.evaluate(() => document.activeElement.dataset.name), box, fall);
  }
  // On the closed box a letter chooses the next item that begins with it, round the end.
  await seite.focus(control('Form1', 'WahlNW1'));
  for (const danach of ['Informatik', 'Chemie', 'Informatik']) {
    await seite.keyboard.press(danach[0].toLowerCase());
    await leerlauf(seite);
    assert.equal(await text(seite, 'Form1', 'WahlNW1'), danach);
  }
  assert.equal(await seite.$('.aufklappliste'), null);
  await seite.close();
});

test('a screen reader hears each control by the desktop program\'s name, with what it shows', async () => {
  const seite = await oeffnen(lauf.chromium, lauf.web.url);
  await gueltigeWahl(seite);
  const n = await namen(seite);
  const erwartet = {
    combobox: ['1. Naturwiss., Fach: Biologie', 'Mathematik, Abiturfach: 3. Abifach, schriftlich', '2. Naturwiss., Abiturfach'],
    checkbox: ['Mathematik, schriftlich'],
    textbox: ['1. Naturwiss., Q1: Biologie'],
  };
  for (const [rolle, liste] of Object.entries(erwartet))
    for (const name of liste) assert.ok(n[rolle]?.has(name), `no ${rolle} "${name}": ${[...(n[rolle] ?? [])].join(' | ')}`);
  await seite.close();
});

test('points typed on the grade table go in as its buttons put them, a 1 waiting for a second digit', async () => {
  const tabelle = (s) => s.$eval('[data-name="Zeichenflaeche"]', (e) => e.textContent);
  const zurTabelle = async () => {
    const s = await oeffnen(lauf.chromium, lauf.web.url);
    await gueltigeWahl(s);
    await klicken(s, 'Form1', 'AbiFaecherPruefen');
    return s;
  };
  // One page at a time: a page behind another draws no frames.
  const geklickt = await zurTabelle();
  await alleNoten(geklickt, [12, 9]);
  const erwartet = await tabelle(geklickt);
  await geklickt.close();

  const getippt = await zurTabelle();
  await klicken(getippt, 'Form2', 'NotenBerechnungBut');
  await getippt.waitForSelector('section[data-form="Form4"]:not([hidden])');
  await klicken(getippt, 'Form4', 'EingabeStartBut');
  const fokus = () => getippt.evaluate(() => document.activeElement?.dataset.name);
  assert.equal(await fokus(), 'Zeichenflaeche');
  const berechnen = control('Form4', 'AbiturNoteBerechnenBut');
  for (let i = 0; i < 200 && (await getippt.$eval(berechnen, (b) => b.disabled)); i++) {
    await getippt.keyboard.type(i % 2 ? '9' : '12');
    await leerlauf(getippt);
    if (await getippt.$('dialog#meldung[open]')) await dialogKnopf(getippt, 'meldung', 'ok');
  }
  await klicken(getippt, 'Form4', 'AbiturNoteBerechnenBut');
  if (await getippt.$('dialog#meldung[open]')) await dialogKnopf(getippt, 'meldung', 'ok');
  assert.equal(await tabelle(getippt), erwartet);
  await getippt.close();
});

test('Tab stops only on controls the student acts on, and on every one of them', async () => {
  const seite = await oeffnen(lauf.chromium, lauf.web.url);
  await seite.focus(control('Form1', 'WahlFS1'));
  const gesehen = [];
  for (let i = 0; i < 200; i++) {
    const fokus = await seite.evaluate(() => {
      const e = document.activeElement;
      const c = e.closest('.control');
      return { name: c?.dataset.name, art: c?.classList[1], nurLesen: e.readOnly === true || e.disabled === true };
    });
    // Round the whole window, until the focus leaves it or comes back.
    if (!fokus.name || gesehen.some((g) => g.name === fokus.name)) break;
    gesehen.push(fokus);
    await seite.keyboard.press('Tab');
  }
  assert.deepEqual(gesehen.filter((g) => g.nurLesen || !['combobox', 'button', 'checkbox', 'edit'].includes(g.art)), []);
  const bedienbar = await seite.$$eval('section[data-form="Form1"] .control', (es) => es
    .filter((e) => e.checkVisibility() && (e.matches('.combobox[aria-disabled="false"], .button:enabled')
      || e.matches('.checkbox') && !e.querySelector('input').disabled))
    .map((e) => e.dataset.name));
  assert.deepEqual(bedienbar.filter((n) => !gesehen.some((g) => g.name === n)), []);
  await seite.close();
});

test('the page waits for both faces its style sheet declares before it builds the grid', async () => {
  const seite = await lauf.chromium.newPage();
  await seite.evaluateOnNewDocument(() => {
    const gemessen = HTMLElement.prototype.getBoundingClientRect;
    // The faces' states the first time anything of the page is measured.
    HTMLElement.prototype.getBoundingClientRect = function messen() {
      window.schriftenBeimMessen ??= [...document.fonts].map((f) => `${f.family} ${f.weight} ${f.status}`);
      return gemessen.call(this);
    };
    new MutationObserver((_, beobachter) => {
      if (!document.querySelector('#schreibtisch .control')) return;
      window.schriftenBeimMessen ??= [...document.fonts].map((f) => `${f.family} ${f.weight} ${f.status}`);
      beobachter.disconnect();
    }).observe(document, { childList: true, subtree: true });
  });
  await seite.goto(lauf.web.url);
  await seite.waitForSelector('body[data-bereit="ja"]');
  assert.deepEqual(await seite.evaluate(() => window.schriftenBeimMessen),
    ['Kurslotse Tahoma normal loaded', 'Kurslotse Tahoma bold loaded']);
  await seite.close();
});

test('loading finds every file, a favicon included, and the offline copy is made only once the grid is ready', async () => {
  const seite = await lauf.chromium.newPage();
  const fehlt = [];
  seite.on('response', (r) => { if (r.status() >= 400) fehlt.push(`${r.status()} ${r.url()}`); });
  await seite.evaluateOnNewDocument(() => {
    const registrieren = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function register(...a) {
      window.registriertBei = String(document.body?.dataset.bereit);
      return registrieren.apply(this, a);
    };
  });
  const geladen = [];
  seite.on('requestfinished', (r) => geladen.push(new URL(r.url()).pathname));
  await seite.goto(lauf.web.url);
  await seite.waitForSelector('body[data-bereit="ja"]');
  await seite.evaluate(() => navigator.serviceWorker.ready);
  const symbol = await seite.evaluate(async () => {
    const link = document.querySelector('link[rel="icon"]');
    const antwort = await fetch(link.href);
    return `${antwort.status} ${antwort.headers.get('content-type')}`;
  });
  assert.equal(symbol, '200 image/svg+xml');
  assert.equal(await seite.evaluate(() => window.registriertBei), 'ja');
  assert.deepEqual(fehlt, []);
  // What the page loaded is all kept for use without a network.
  const gespeichert = await seite.evaluate(async () =>
    (await (await caches.open('kurslotse')).keys()).map((r) => new URL(r.url).pathname));
  const seitenDateien = [...new Set(geladen.filter((p) => !p.startsWith('blob:')))];
  assert.deepEqual(seitenDateien.filter((p) => !gespeichert.includes(p)), []);
  assert.ok(gespeichert.includes('/favicon.svg'));
  await seite.close();
});

test('every file of the built page lies beside its brotli and gzip forms', () => {
  const dateien = (ordner) => readdirSync(ordner).flatMap((n) => {
    const p = join(ordner, n);
    return statSync(p).isDirectory() ? dateien(p) : [p];
  });
  const alle = dateien(webOrdner);
  const roh = alle.filter((p) => !/\.(br|gz)$/.test(p));
  assert.ok(roh.some((p) => p.endsWith('kurslotse.wasm')));
  for (const p of roh) {
    const inhalt = readFileSync(p);
    assert.ok(brotliDecompressSync(readFileSync(`${p}.br`)).equals(inhalt), `${p}.br`);
    assert.ok(gunzipSync(readFileSync(`${p}.gz`)).equals(inhalt), `${p}.gz`);
  }
  assert.deepEqual(alle.filter((p) => /\.(br|gz)$/.test(p) && !roh.includes(p.slice(0, -3))), []);
});

// The WCAG contrast of two CSS colours "rgb(r, g, b)".
function kontrast(a, b) {
  const hell = (farbe) => {
    const [r, g, bl] = farbe.match(/\d+/g).map((x) => {
      const c = Number(x) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [h, d] = [hell(a), hell(b)].sort((x, y) => y - x);
  return (h + 0.05) / (d + 0.05);
}

test('the report reads at a contrast of at least 4.5 : 1 on its yellow and on its green', async () => {
  const farben = [];
  for (const wahl of [async () => {}, gueltigeWahl]) {
    const seite = await oeffnen(lauf.chromium, lauf.web.url);
    await wahl(seite);
    await klicken(seite, 'Form1', 'AbiFaecherPruefen');
    farben.push(await seite.$eval(control('Form2', 'Textfeld'), (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]));
    await seite.close();
  }
  assert.notEqual(farben[0][1], farben[1][1]);
  for (const [schrift, grund] of farben) assert.ok(kontrast(schrift, grund) >= 4.5, `${schrift} auf ${grund}`);
});
