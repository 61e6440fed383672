// What every end-to-end test needs: the built web edition served on a local port, headless
// Chromium with a page that runs on a fixed date, and the page's state read back.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const webOrdner = process.env.KURSLOTSE_WEB_DIR ?? new URL('../../build-web/web', import.meta.url).pathname;

// The native tools whose results the page's are compared with.
const bau = new URL('../../build/', import.meta.url).pathname;
export const cli = process.env.KURSLOTSE_CLI ?? join(bau, 'src/cli/kurslotse-cli');
export const desktopDatei = process.env.KURSLOTSE_DESKTOPDATEI ?? join(bau, 'tests/web/web_desktopdatei');

const typen = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.ttf': 'font/ttf',
  '.svg': 'image/svg+xml' };

// zusatz: pages served beside the built folder, by path.
export async function server(zusatz = {}) {
  const s = createServer(async (anfrage, antwort) => {
    const pfad = normalize(decodeURIComponent(new URL(anfrage.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    try {
      const inhalt = zusatz[pfad] ?? await readFile(join(webOrdner, pfad === '/' ? 'index.html' : pfad));
      antwort.writeHead(200, { 'Content-Type': typen[extname(pfad)] ?? (pfad === '/' ? 'text/html' : 'application/octet-stream') });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404).end();
    }
  });
  await new Promise((fertig) => s.listen(0, '127.0.0.1', fertig));
  const url = `http://127.0.0.1:${s.address().port}/`;
  return { url, schliessen: () => new Promise((f) => { s.close(f); s.closeAllConnections(); }) };
}

// One server and one browser for all tests of a file: there as lauf.web and lauf.chromium while
// they run.
export function gemeinsam() {
  const lauf = {};
  before(async () => {
    lauf.web = await server();
    lauf.chromium = await browser();
  });
  after(async () => {
    await lauf.chromium?.close();
    await lauf.web?.schliessen();
  });
  return lauf;
}

// Chromium in German unless a test asks for another language.
export function browser({ sprache = 'de-DE' } = {}) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', `--lang=${sprache}`, '--window-size=1280,800'],
    defaultViewport: { width: 1280, height: 800 },
  });
}

// A page of the web edition on 1 February 2021, 10:00 (the rule set is current then). Every
// request the page makes is recorded in seite.anfragen; print() calls are counted. A viewport
// given applies from the first load.
export async function oeffnen(b, url, { downloads, viewport } = {}) {
  const seite = await b.newPage();
  if (viewport) await seite.setViewport(viewport);
  seite.anfragen = [];
  seite.on('request', (r) => seite.anfragen.push(r.url()));
  await seite.evaluateOnNewDocument(() => {
    const Echt = Date;
    const jetzt = new Echt(2021, 1, 1, 10, 0).getTime();
    globalThis.Date = class extends Echt {
      constructor(...a) { super(...(a.length ? a : [jetzt])); }
      static now() { return jetzt; }
    };
    window.gedruckt = 0;
    window.print = () => { window.gedruckt += 1; };
  });
  if (downloads) {
    const cdp = await seite.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  }
  await seite.goto(url);
  await seite.waitForSelector('body[data-bereit="ja"]', { timeout: 30000 });
  return seite;
}

// The element of a control: form and control names as the program knows them.
export const control = (form, name) => `section[data-form="${form}"] [data-name="${name}"]`;

// Picks an item of a combo box with real clicks: open the list, click the item.
export async function waehlen(seite, form, name, item) {
  await seite.click(control(form, name)).catch((e) => { throw new Error(`${name}: ${e.message}`); });
  const eintraege = await seite.$$(`.aufklappliste[data-fuer="${name}"] .eintrag`);
  for (const e of eintraege) {
    if ((await e.evaluate((x) => x.textContent)) === item) {
      await e.click();
      return leerlauf(seite);
    }
  }
  throw new Error(`${name} has no item ${item}`);
}

export async function klicken(seite, form, name) {
  await seite.click(control(form, name));
  await leerlauf(seite);
}

// Waits until every queued handler has run, or one waits for a dialog.
export const leerlauf = (seite) => seite.waitForFunction(() =>
  document.getElementById('schreibtisch').getAttribute('aria-busy') === 'false' || document.querySelector('dialog[open]'));

export const text = (seite, form, name) =>
  seite.$eval(control(form, name), (e) => (e.matches('input, textarea') ? e.value : e.querySelector('.text')?.textContent ?? e.textContent));
