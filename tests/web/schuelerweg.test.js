// A student's road through the web edition in headless Chromium, compared with what the desktop
// program and kurslotse-cli give for the same plan.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cli, control, desktopDatei, gemeinsam, klicken, leerlauf, oeffnen, server, text, waehlen } from './umgebung.js';
import { alleNoten, dialogKnopf, dialogOffen, download, gueltigeWahl, memoZeilen, speichern, tippen } from './weg.js';

const lauf = gemeinsam();

// A fresh page whose downloads land in a fresh folder.
async function neueSeite() {
  const ordner = mkdtempSync(join(tmpdir(), 'kurslotse-web-'));
  const seite = await oeffnen(lauf.chromium, lauf.web.url, { downloads: ordner });
  return { seite, ordner };
}

// Loading and using the page asks for nothing but the page's own files.
function nurEigeneAnfragen(seite) {
  const fremd = seite.anfragen.filter((url) => !url.startsWith(lauf.web.url) && !url.startsWith('blob:' + lauf.web.url));
  assert.deepEqual(fremd, []);
}

async function pruefen(seite) {
  await klicken(seite, 'Form1', 'AbiFaecherPruefen');
  await seite.waitForSelector('section[data-form="Form2"]:not([hidden])');
}

test('a valid EF choice made with clicks passes the check and saves the desktop program\'s file', async () => {
  const { seite, ordner } = await neueSeite();
  await gueltigeWahl(seite);
  assert.equal(await text(seite, 'Form1', 'KurszahlEFLab'), '11 GKs + 1 VK');
  assert.equal(await text(seite, 'Form1', 'StundenzahlLabelQ1'), '26 / 25 Stunden (60´)');

  await pruefen(seite);
  const bericht = await memoZeilen(seite, 'Form2', 'Textfeld');
  assert.equal(bericht[1], 'Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden');

  await speichern(seite, 'Muster');
  const gespeichert = await download(ordner, 'Muster.abi');
  const desktop = join(ordner, 'desktop.abi');
  execFileSync(desktopDatei, [desktop]);
  assert.equal(gespeichert.length, 920);
  assert.ok(gespeichert.equals(readFileSync(desktop)), 'the download differs from the desktop program\'s file');
  nurEigeneAnfragen(seite);
  await seite.close();
});

test('all grades entered give the final grade kurslotse-cli computes for the saved plan', async () => {
  const { seite, ordner } = await neueSeite();
  await gueltigeWahl(seite);
  await pruefen(seite);
  await alleNoten(seite, [12, 9, 14, 7, 11, 8, 13, 10]);
  const gezeigt = await seite.evaluate(() => document.querySelector('[data-name="Zeichenflaeche"]').textContent);
  const note = (zeilen) => zeilen.match(/Abiturnote \(Numerus Clausus\) (\d[.,]\d)/)?.[1]?.replace(',', '.');
  assert.ok(note(gezeigt), `no final grade shown: ${gezeigt.slice(0, 600)}`);

  await speichern(seite, 'Noten');
  const datei = join(ordner, 'Noten.abi');
  await download(ordner, 'Noten.abi');
  const ausgabe = execFileSync(cli, ['abiturnote', datei], { encoding: 'utf8', stdio: 'pipe' });
  assert.equal(note(gezeigt), note(ausgabe));
  nurEigeneAnfragen(seite);
  await seite.close();
});

test('what the open grades need for a goal: the grade window says what kurslotse-cli says for the saved plan', async () => {
  const { seite, ordner } = await neueSeite();
  await gueltigeWahl(seite);
  await pruefen(seite);
  await klicken(seite, 'Form2', 'NotenBerechnungBut');
  await seite.waitForSelector('section[data-form="Form4"]:not([hidden])');
  await klicken(seite, 'Form4', 'EingabeStartBut');
  // Some grades in, the rest open.
  for (const punkte of [12, 9, 14, 7, 11, 8]) await klicken(seite, 'Form4', `P${punkte}But`);
  await tippen(seite, 'Form4', 'ZielnoteEdit', '2,0');
  await klicken(seite, 'Form4', 'ZielnoteBut');
  const zeilen = await seite.evaluate(() => document.querySelector('[data-name="Zeichenflaeche"]').textContent.split('\n'));

  await speichern(seite, 'Ziel');
  const datei = join(ordner, 'Ziel.abi');
  await download(ordner, 'Ziel.abi');
  // The tool writes grades by the regional settings, the page always with a comma.
  const satz = execFileSync(cli, ['abiturnote', '--ziel', '2,0', datei], {
    encoding: 'utf8', stdio: 'pipe', env: { ...process.env, LC_ALL: 'de_DE.UTF-8' },
  }).trimEnd();
  assert.match(satz, /^Mit mindestens \d+ Punkten in jedem der 38 offenen Kurse und Prüfungen erreichen Sie die Note 2[.,]0\.$/);
  assert.ok(zeilen.includes(satz), `not shown: ${satz}\n${zeilen.slice(-6).join('\n')}`);
  nurEigeneAnfragen(seite);
  await seite.close();
});

test('the printed slip\'s barcode reads back as kurslotse-cli code of the saved plan', async () => {
  const { seite, ordner } = await neueSeite();
  await gueltigeWahl(seite);
  await pruefen(seite);
  await klicken(seite, 'Form2', 'Wahlzetteldrucken');
  await tippen(seite, 'Form2', 'VornameEdit', 'Anna');
  await tippen(seite, 'Form2', 'NachnameEdit', 'Muster');
  await klicken(seite, 'Form2', 'ZweiteFSSek1Box');
  await waehlen(seite, 'Form2', 'AlternativPKCombo', 'Lerntraining');
  await klicken(seite, 'Form2', 'OKBut');
  const hilfe = await text(seite, 'Form2', 'HilfeLab');
  await seite.waitForFunction(() => window.gedruckt === 1, { timeout: 5000 }).catch(() => assert.fail(`not printed: ${hilfe}`));

  const pdf = join(ordner, 'zettel.pdf');
  writeFileSync(pdf, await seite.pdf({ preferCSSPageSize: true }));
  execFileSync('pdftoppm', ['-r', '300', '-gray', '-png', '-f', '1', '-l', '1', pdf, join(ordner, 'zettel')]);
  const bild = readdirSync(ordner).find((n) => n.startsWith('zettel') && n.endsWith('.png'));
  const gelesen = execFileSync('zbarimg', ['--raw', '-q', join(ordner, bild)], { encoding: 'utf8' }).replace(/\n$/, '');

  await speichern(seite, 'Zettel');
  await download(ordner, 'Zettel.abi');
  const [, codeText] = execFileSync(cli, ['code', join(ordner, 'Zettel.abi')], { encoding: 'utf8', stdio: 'pipe' }).split('\n');
  assert.equal(gelesen.length, 27);
  assert.equal(gelesen, codeText);
  nurEigeneAnfragen(seite);
  await seite.close();
});

test('a student file from the device opens onto the grid and saves unchanged', async () => {
  const { seite, ordner } = await neueSeite();
  const datei = join(ordner, 'Plan Muster.abi');
  execFileSync(desktopDatei, [datei]);
  await klicken(seite, 'Form1', 'Button3');
  await dialogOffen(seite, 'oeffnen');
  await (await seite.$('dialog#oeffnen input[type=file]')).uploadFile(datei);
  await dialogKnopf(seite, 'oeffnen', 'ok');
  assert.equal(await text(seite, 'Form1', 'FS11'), 'Englisch');
  assert.equal(await text(seite, 'Form1', 'AbiGW'), '4. Abifach, mündlich');
  assert.equal(await text(seite, 'Form1', 'KurszahlQ2Lab'), '2 LKs + 8 GKs + 1 VK');

  await speichern(seite, 'Kopie');
  assert.ok((await download(ordner, 'Kopie.abi')).equals(readFileSync(datei)));
  nurEigeneAnfragen(seite);
  await seite.close();
});

test('a damaged file gets the damaged-file message and changes nothing', async () => {
  const { seite, ordner } = await neueSeite();
  await gueltigeWahl(seite);
  const raster = () => seite.$$eval('section[data-form="Form1"] .control', (es) =>
    es.map((e) => `${e.dataset.name}=${e.value ?? e.textContent}|${e.querySelector('input')?.checked ?? ''}`));
  const vorher = await raster();

  const kaputt = join(ordner, 'kaputt.abi');
  writeFileSync(kaputt, Buffer.alloc(920, 0xff));
  await klicken(seite, 'Form1', 'Button3');
  await dialogOffen(seite, 'oeffnen');
  const feld = await seite.$('dialog#oeffnen input[type=file]');
  await feld.uploadFile(kaputt);
  await dialogKnopf(seite, 'oeffnen', 'ok');
  const meldung = await dialogOffen(seite, 'meldung');
  assert.match(meldung.text, /„kaputt\.abi“ ist beschädigt und wurde nicht geladen/);
  await dialogKnopf(seite, 'meldung', 'ok');
  await leerlauf(seite);
  assert.deepEqual(await raster(), vorher);
  nurEigeneAnfragen(seite);
  await seite.close();
});

test('windows: shown and activated ones come to the front, focus follows the program', async () => {
  const { seite } = await neueSeite();
  // Visible windows from back to front, and the active one.
  const fenster = () => seite.$$eval('section.fenster:not([hidden])', (es) => ({
    stapel: es.sort((a, b) => a.style.zIndex - b.style.zIndex).map((e) => e.dataset.form),
    aktiv: es.find((e) => e.classList.contains('aktiv'))?.dataset.form,
  }));
  await klicken(seite, 'Form1', 'AbiFaecherPruefen');
  assert.deepEqual(await fenster(), { stapel: ['Form1', 'Form2'], aktiv: 'Form2' });

  // A click into the main window activates it; its info button opens the info centre in front,
  // with the topic's text focused.
  await klicken(seite, 'Form1', 'SchwerpunktBut');
  assert.deepEqual(await fenster(), { stapel: ['Form2', 'Form1', 'Form3'], aktiv: 'Form3' });
  const fokus = await seite.evaluate(() => document.activeElement.dataset.name);
  const thema = await seite.$eval('section[data-form="Form3"] .control:not([style*="display: none"])', (e) => e.dataset.name);
  assert.equal(fokus, thema);

  // Closing it gives the activation back to the window below; showing an open window again
  // brings it to the front.
  await klicken(seite, 'Form3', 'OKButton');
  assert.deepEqual(await fenster(), { stapel: ['Form2', 'Form1'], aktiv: 'Form1' });
  await klicken(seite, 'Form1', 'AbiFaecherPruefen');
  assert.deepEqual(await fenster(), { stapel: ['Form1', 'Form2'], aktiv: 'Form2' });
  await seite.close();
});

test('once loaded, the page starts again when its server is gone', async () => {
  const eigener = await server();
  const seite = await oeffnen(lauf.chromium, eigener.url);
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await eigener.schliessen();
  await seite.reload();
  await seite.waitForSelector('body[data-bereit="ja"]', { timeout: 30000 });
  assert.equal(await text(seite, 'Form1', 'VersionsLab'), 'Abiturjahrgang 2024 G8 - Version 21.2a');
  await seite.close();
});
