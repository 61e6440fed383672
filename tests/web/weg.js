// The student's road through the web edition with real clicks, shared by the tests.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { control, klicken, leerlauf, waehlen } from './umgebung.js';

// The valid EF choice of the desktop tests' sample plan.
export async function gueltigeWahl(seite) {
  const optionen = [
    ['Schwerpunkt', 'Naturwissenschaftlicher Schwerpunkt'], ['VK10EntBox', 'ein VTK+11 GKs (2 Wahlfächer)'],
    ['PKEntBox', 'Projektkurs'], ['LitJNBox', 'Ku./Mu. bleibt'], ['VK12JNBox', 'ja'],
  ];
  const faecher = [
    ['WahlFS1', 'Englisch (ab 5)'], ['WahlNW1', 'Biologie'], ['WahlNW2', 'Chemie'], ['WahlGW', 'Geschichte'],
    ['WahlEt', 'kath. Religion'], ['WahlKM', 'Kunst'], ['WahlWa1', 'Sozialwiss.'], ['WahlWa2', 'Physik'],
    ['WahlVK10', 'VK Deutsch'], ['WahlPK', 'Schüler experi.'], ['WahlVK30', 'VK Mathem.'],
  ];
  for (const [box, item] of [...optionen, ...faecher]) await waehlen(seite, 'Form1', box, item);
  // EF needs a written science and a written social science.
  await klicken(seite, 'Form1', 'NW1BoxSchriftl');
  await klicken(seite, 'Form1', 'GWBoxSchriftl');
  const abi = [['AbiDeu', 'LK A'], ['AbiNW1', 'LK B'], ['AbiMa', '3. Abifach, schriftlich'], ['AbiGW', '4. Abifach, mündlich']];
  for (const [box, item] of abi) await waehlen(seite, 'Form1', box, item);
}

export async function dialogOffen(seite, id) {
  await seite.waitForSelector(`dialog#${id}[open]`, { timeout: 5000 });
  return seite.$eval(`dialog#${id}`, (d) => ({ titel: d.querySelector('h2').textContent, text: d.querySelector('.text')?.textContent }));
}

export async function dialogKnopf(seite, id, antwort) {
  await seite.click(`dialog#${id} button[data-antwort="${antwort}"]`);
  await leerlauf(seite);
}

// "Speichern" with a name typed into the save dialog; resolves once the download is complete.
export async function speichern(seite, name) {
  await klicken(seite, 'Form1', 'Button5');
  await dialogOffen(seite, 'speichern');
  await seite.$eval('dialog#speichern input[type=text]', (e) => { e.value = ''; });
  await seite.type('dialog#speichern input[type=text]', name);
  await dialogKnopf(seite, 'speichern', 'ok');
}

export async function tippen(seite, form, name, text) {
  await seite.click(control(form, name));
  await seite.type(control(form, name), text);
  await leerlauf(seite);
}

export const memoZeilen = (seite, form, name) => seite.$eval(control(form, name), (e) => e.value.split('\n'));

// The grade window from the report, with grades entered until the final grade can be computed,
// and that grade computed. The program may tell that it adjusted the project course's grade.
export async function alleNoten(seite, punkte) {
  await klicken(seite, 'Form2', 'NotenBerechnungBut');
  await seite.waitForSelector('section[data-form="Form4"]:not([hidden])');
  await klicken(seite, 'Form4', 'EingabeStartBut');
  const berechnen = control('Form4', 'AbiturNoteBerechnenBut');
  const bestaetigen = async () => {
    if (await seite.$('dialog#meldung[open]')) await dialogKnopf(seite, 'meldung', 'ok');
  };
  for (let i = 0; i < 200 && (await seite.$eval(berechnen, (b) => b.disabled)); i++) {
    await klicken(seite, 'Form4', `P${punkte[i % punkte.length]}But`);
    await bestaetigen();
  }
  await klicken(seite, 'Form4', 'AbiturNoteBerechnenBut');
  await bestaetigen();
}

// The bytes of a download once it has arrived in the folder.
export async function download(ordner, name) {
  for (let i = 0; i < 100 && !existsSync(join(ordner, name)); i++) await new Promise((f) => setTimeout(f, 50));
  return readFileSync(join(ordner, name));
}
