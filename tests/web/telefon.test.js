// A student's road through the web edition on a phone, by touch: the plan on its cards, the check,
// saving and opening, the slip, the grades. On each page of the road the page keeps its promises
// (finger-sized targets, readable text, no sideways scrolling) and calls its controls what the
// desktop program calls them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cli, desktopDatei, gemeinsam, leerlauf, oeffnen } from './umgebung.js';
import { antippen, gezeigt, gueltigeWahlTippen, maengel, namen, tap, telefone, tippen, viewport, waehlenTippen } from './finger.js';
import { dialogOffen, download } from './weg.js';

const lauf = gemeinsam();

const telefon = '#telefon';
const fenster = (form) => `section[data-form="${form}"]`;

async function neueSeite(groesse) {
  const ordner = mkdtempSync(join(tmpdir(), 'kurslotse-telefon-'));
  const seite = await oeffnen(lauf.chromium, lauf.web.url, { downloads: ordner, viewport: viewport(groesse) });
  return { seite, ordner };
}

// Every name is there, for the role it has.
function hatNamen(gefunden, erwartet) {
  for (const [rolle, liste] of Object.entries(erwartet)) {
    for (const name of liste) assert.ok(gefunden[rolle]?.has(name), `no ${rolle} called "${name}": ${[...(gefunden[rolle] ?? [])].join(' | ')}`);
  }
}

async function keineMaengel(seite, wo) {
  assert.deepEqual(await maengel(seite), [], wo);
}

// What a row's card shows for EF, Q1 and Q2.
const halbjahre = (seite, zeile) => seite.$$eval(`${telefon} .karte`, (karten, titel) =>
  [...karten.find((k) => k.querySelector('h2').textContent === titel).querySelectorAll('.zelle .wert')].map((w) => w.textContent), zeile);

async function fensterOffen(seite, form) {
  await seite.waitForSelector(`${fenster(form)}:not([hidden])`, { timeout: 5000 });
}

async function feldTippen(seite, form, name, text) {
  await antippen(seite, `${fenster(form)} [data-name="${name}"]`);
  await seite.type(`${fenster(form)} [data-name="${name}"]`, text);
  await leerlauf(seite);
}

// The page's save dialog, by touch.
async function speichernTippen(seite, name) {
  await tippen(seite, telefon, 'Speichern');
  await dialogOffen(seite, 'speichern');
  await seite.$eval('dialog#speichern input[type=text]', (e) => { e.value = ''; });
  await seite.type('dialog#speichern input[type=text]', name);
  await tippen(seite, 'dialog#speichern', 'Speichern');
}

for (const groesse of telefone) {
  test(`${groesse.name} by touch: a valid plan checks, saves the desktop's file, opens again and prints its slip`, async () => {
    const { seite, ordner } = await neueSeite(groesse);
    await keineMaengel(seite, 'the empty plan');
    assert.match(await seite.$eval(`${telefon} .hinweise`, (e) => e.innerText), /Abiturjahrgang 2024 G8 - Version 21\.2a/);
    await gueltigeWahlTippen(seite);
    const stand = await seite.$eval(`${telefon} .stand`, (e) => e.textContent);
    assert.match(stand, /11 GKs \+ 1 VK/);
    assert.match(stand, /26 \/ 25 Stunden \(60´\)/);
    // The hours stay in view at the end of the cards.
    await seite.$eval(`${telefon} .optionen`, (e) => e.scrollIntoView());
    const unten = await seite.$eval(`${telefon} .stand`, (e) => e.getBoundingClientRect().bottom);
    assert.ok(unten <= groesse.height + 1, `the hours end at ${unten}`);
    hatNamen(await namen(seite), {
      combobox: ['Schwerpunkt', '1. Fremdspr., Fach', 'Mathematik, Abiturfach', '2. WahlFach, Fach', 'Vertief.ku. in EF:'],
      checkbox: ['1. Naturwiss., schriftlich', 'Gesell.wiss., schriftlich'],
      button: ['Laufbahn Prüfen', 'Speichern', 'Öffnen', 'Fächer löschen'],
    });
    await keineMaengel(seite, 'the plan');
    await tippen(seite, telefon, 'Schwerpunkt');
    await fensterOffen(seite, 'Form3');
    await keineMaengel(seite, 'the information centre');
    await tippen(seite, fenster('Form3'), 'OK');

    await tippen(seite, telefon, 'Laufbahn Prüfen');
    await fensterOffen(seite, 'Form2');
    const bericht = await seite.$eval('[role=document][aria-label="Prüfbericht"]', (e) => e.innerText);
    assert.match(bericht, /^Die Wahl ist möglich\./);
    assert.match(bericht, /Die Wahl ist nach den Berechnungen des Computers so möglich\./);
    hatNamen(await namen(seite), { button: ['OK', 'Wahlzettel ausdrucken', 'Abiturnotenberechnung', 'Schließen'] });
    await keineMaengel(seite, 'the report');
    await tippen(seite, fenster('Form2'), 'OK');

    await tippen(seite, telefon, 'Speichern');
    await dialogOffen(seite, 'speichern');
    hatNamen(await namen(seite), { textbox: ['Dateiname'], button: ['Speichern', 'Abbrechen'] });
    await keineMaengel(seite, 'the save dialog');
    await tippen(seite, 'dialog#speichern', 'Abbrechen');
    await speichernTippen(seite, 'Muster');
    const desktop = join(ordner, 'desktop.abi');
    execFileSync(desktopDatei, [desktop]);
    assert.ok((await download(ordner, 'Muster.abi')).equals(readFileSync(desktop)), 'the download differs from the desktop program\'s file');

    // Emptied, the plan comes back from the file.
    await tippen(seite, telefon, 'Fächer löschen');
    assert.deepEqual(await halbjahre(seite, '1. Naturwiss.'), ['', '', '']);
    const kaputt = join(ordner, 'kaputt.abi');
    writeFileSync(kaputt, Buffer.alloc(920, 0xff));
    await tippen(seite, telefon, 'Öffnen');
    await dialogOffen(seite, 'oeffnen');
    await keineMaengel(seite, 'the open dialog');
    await (await seite.$('dialog#oeffnen input[type=file]')).uploadFile(kaputt);
    await tippen(seite, 'dialog#oeffnen', 'Öffnen');
    assert.match((await dialogOffen(seite, 'meldung')).text, /„kaputt\.abi“ ist beschädigt und wurde nicht geladen/);
    await keineMaengel(seite, 'the message');
    await tippen(seite, 'dialog#meldung', 'OK');
    await tippen(seite, telefon, 'Öffnen');
    await dialogOffen(seite, 'oeffnen');
    await (await seite.$('dialog#oeffnen input[type=file]')).uploadFile(desktop);
    await tippen(seite, 'dialog#oeffnen', 'Öffnen');
    assert.equal(await gezeigt(seite, '1. Naturwiss., Fach'), 'Biologie');
    assert.deepEqual(await halbjahre(seite, '1. Naturwiss.'), ['Biologie', 'Biologie', 'Biologie']);
    assert.equal(await gezeigt(seite, 'Gesell.wiss., Abiturfach'), '4. Abifach, mündlich');
    assert.match(await seite.$eval(`${telefon} .stand`, (e) => e.textContent), /2 LKs \+ 8 GKs \+ 1 VK/);

    // The slip: the name page, then the desktop's A4 page with its barcode.
    await tippen(seite, telefon, 'Laufbahn Prüfen');
    await tippen(seite, fenster('Form2'), 'Wahlzettel ausdrucken');
    await feldTippen(seite, 'Form2', 'VornameEdit', 'Anna');
    await feldTippen(seite, 'Form2', 'NachnameEdit', 'Muster');
    await antippen(seite, `${fenster('Form2')} [data-name="ZweiteFSSek1Box"]`);
    // The alternative is the phone's own choice box, as on the cards.
    const alternativ = `${fenster('Form2')} select[data-name="AlternativPKCombo"]`;
    await antippen(seite, alternativ);
    const lerntraining = await seite.$eval(alternativ, (e) => [...e.options].find((o) => o.text === 'Lerntraining').value);
    await seite.select(alternativ, lerntraining);
    await leerlauf(seite);
    assert.equal(await seite.$eval(alternativ, (e) => e.selectedOptions[0].text), 'Lerntraining');
    // Its name follows the choice by the next frame, as the desktop's does.
    await seite.waitForFunction((s) => document.querySelector(s).getAttribute('aria-label').endsWith(': Lerntraining'), {}, alternativ);
    hatNamen(await namen(seite), {
      textbox: ['Vorname', 'Nachname'], combobox: ['Alternativwahl für den Projektkurs: Lerntraining'],
      button: ['Drucken', 'Zurück'],
    });
    await keineMaengel(seite, 'the name page');
    await tippen(seite, fenster('Form2'), 'Drucken');
    await seite.waitForFunction(() => window.gedruckt === 1, { timeout: 5000 });
    const a4 = await seite.$eval('#druck canvas', (c) => [c.style.width, c.style.height]);
    assert.deepEqual(a4.map((m) => Math.round(parseFloat(m))), [197, 284]);
    const pdf = join(ordner, 'zettel.pdf');
    writeFileSync(pdf, await seite.pdf({ preferCSSPageSize: true }));
    execFileSync('pdftoppm', ['-r', '300', '-gray', '-png', '-f', '1', '-l', '1', pdf, join(ordner, 'zettel')]);
    const bild = readdirSync(ordner).find((n) => n.startsWith('zettel') && n.endsWith('.png'));
    const gelesen = execFileSync('zbarimg', ['--raw', '-q', join(ordner, bild)], { encoding: 'utf8' }).replace(/\n$/, '');
    await antippen(seite, `${fenster('Form2')} .schliessen`);
    await speichernTippen(seite, 'Zettel');
    await download(ordner, 'Zettel.abi');
    const [, code] = execFileSync(cli, ['code', join(ordner, 'Zettel.abi')], { encoding: 'utf8', stdio: 'pipe' }).split('\n');
    assert.equal(gelesen, code);
    await seite.close();
  });

  test(`${groesse.name} by touch: the grade window gives the final grade kurslotse-cli computes`, async () => {
    const { seite, ordner } = await neueSeite(groesse);
    await gueltigeWahlTippen(seite);
    await tippen(seite, telefon, 'Laufbahn Prüfen');
    await tippen(seite, fenster('Form2'), 'Abiturnotenberechnung');
    await fensterOffen(seite, 'Form4');
    hatNamen(await namen(seite), { button: ['Noteneingabe starten', '0 P. (6)', '15 P. (1+)', 'Abiturnote berechnen'] });
    await keineMaengel(seite, 'the grade window');
    await tippen(seite, fenster('Form4'), 'Noteneingabe starten');
    // The half-year columns lie beyond a phone's width: the table's frame pans to the marker.
    assert.ok(await seite.$eval(`${fenster('Form4')} .flaeche`, (f) => f.scrollLeft > 0), 'the frame does not show the marker');
    const bestaetigen = async () => {
      if (await seite.$('dialog#meldung[open]')) await tippen(seite, 'dialog#meldung', 'OK');
    };
    // Some grades, then what the rest needs for a goal.
    const punkte = [12, 9, 14, 7, 11, 8, 13, 10];
    const note = (i) => `${punkte[i % punkte.length]} P. (`;
    const notenKnopf = (i) => seite.evaluateHandle((anfang) => [...document.querySelectorAll('[data-name="NotenPanel"] button')]
      .find((b) => b.textContent.startsWith(anfang)), note(i));
    for (let i = 0; i < 6; i++) await tap(await notenKnopf(i)), await leerlauf(seite), await bestaetigen();
    await feldTippen(seite, 'Form4', 'ZielnoteEdit', '2,0');
    await tippen(seite, fenster('Form4'), 'Was brauche ich?');
    const tabelle = () => seite.$eval('[data-name="Zeichenflaeche"]', (e) => e.textContent);
    assert.match(await tabelle(), /Mit mindestens \d+ Punkten in jedem der \d+ offenen Kurse und Prüfungen erreichen Sie die Note 2,0\./);

    const berechnen = `${fenster('Form4')} [data-name="AbiturNoteBerechnenBut"]`;
    for (let i = 6; i < 200 && (await seite.$eval(berechnen, (b) => b.disabled)); i++) {
      await tap(await notenKnopf(i));
      await leerlauf(seite);
      await bestaetigen();
    }
    await tippen(seite, fenster('Form4'), 'Abiturnote berechnen');
    await bestaetigen();
    const nc = (text) => text.match(/Abiturnote \(Numerus Clausus\) (\d[.,]\d)/)?.[1]?.replace(',', '.');
    const gezeigteNote = nc(await tabelle());
    assert.ok(gezeigteNote, 'no final grade shown');
    // The table and the result page also as text to read at the phone's width.
    const lesetext = await seite.$eval(`${fenster('Form4')} .lesetext`, (e) => e.innerText);
    assert.equal(nc(lesetext), gezeigteNote);
    assert.match(lesetext, /^Insgesamt 11 Fächer in Q1 und Q2/);
    await keineMaengel(seite, 'the result page');

    await tippen(seite, fenster('Form4'), 'Notenberechnung schließen');
    await tippen(seite, fenster('Form2'), 'OK');
    await speichernTippen(seite, 'Noten');
    await download(ordner, 'Noten.abi');
    const ausgabe = execFileSync(cli, ['abiturnote', join(ordner, 'Noten.abi')], { encoding: 'utf8', stdio: 'pipe' });
    assert.equal(gezeigteNote, nc(ausgabe));
    await seite.close();
  });
}

test('Sport\'s substitute for half a year, chosen on the phone, splits the half-year on Sport\'s card', async () => {
  const { seite } = await neueSeite(telefone[1]);
  await gueltigeWahlTippen(seite);
  await tippen(seite, telefon, 'Ersatzfach');
  for (const [box, item] of [['Ersatzfach für Sport:', 'Erdkunde'], ['Ersatzfach von JgSt:', 'Q1.1'], ['Ersatzfach bis JgSt:', 'Q1.1']]) {
    await waehlenTippen(seite, box, item);
  }
  await keineMaengel(seite, 'the substitute');
  await tippen(seite, telefon, 'Ersatzfach wählen');
  const sport = await seite.$$eval(`${telefon} .karte`, (karten) => [...karten.find((k) => k.querySelector('h2').textContent === 'Sport')
    .querySelectorAll('.zelle')].map((z) => z.innerText.split('\n')));
  assert.deepEqual(sport, [['EF', 'Sport'], ['Q1', 'Erdkunde', 'Sport'], ['Q2', 'Sport']]);
  await seite.close();
});

test('a wide screen keeps the desktop layout, a phone held sideways gets the phone\'s', async () => {
  const seite = await oeffnen(lauf.chromium, lauf.web.url);
  assert.equal(await seite.$(telefon), null);
  assert.ok(await seite.$eval(fenster('Form1'), (e) => e.checkVisibility()));
  await seite.close();

  const quer = await oeffnen(lauf.chromium, lauf.web.url, { viewport: viewport({ width: 844, height: 390 }) });
  assert.ok(await quer.$(telefon), 'a phone held sideways shows the desktop window');
  await keineMaengel(quer, 'the plan held sideways');
  await quer.close();
});
