// The web edition on a phone: a touch viewport, taps, the phone's own choice boxes, and what the
// page must meet there (finger-sized targets, readable text, no sideways scrolling, contrast).
import { leerlauf } from './umgebung.js';

export const telefone = [
  { name: '390 × 844', width: 390, height: 844 },
  { name: '360 × 740', width: 360, height: 740 },
];

export const viewport = ({ width, height }) => ({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });

const auswahl = (name) => `#telefon select[aria-label="${name}"]`;

// A finger taps what it sees whole: the target first comes to the middle of the screen, clear of
// the bars that stay in view.
export async function tap(element) {
  await element.evaluate((e) => e.scrollIntoView({ block: 'center' }));
  await element.tap();
}

// Taps a native choice box and picks the item with this text.
export async function waehlenTippen(seite, name, item) {
  const box = await seite.$(auswahl(name));
  if (!box) throw new Error(`no choice box ${name}`);
  await tap(box);
  const wert = await box.evaluate((e, t) => [...e.options].find((o) => o.text === t && !o.disabled)?.value, item);
  if (wert === undefined) throw new Error(`${name} has no item ${item}`);
  await seite.select(auswahl(name), wert);
  await leerlauf(seite);
}

export const gezeigt = (seite, name) => seite.$eval(auswahl(name), (e) => e.selectedOptions[0]?.text);

// The visible element with this caption (a button of the phone page or of the window in front).
async function knopf(seite, bereich, text) {
  const k = await seite.evaluateHandle((b, t) => [...document.querySelectorAll(`${b} button`)]
    .find((e) => e.textContent === t && e.checkVisibility()), bereich, text);
  if (!k.asElement()) throw new Error(`no button ${text} in ${bereich}`);
  return k;
}

export async function tippen(seite, bereich, text) {
  await tap(await knopf(seite, bereich, text));
  await leerlauf(seite);
}

export async function antippen(seite, selektor) {
  const e = await seite.$(selektor);
  if (!e) throw new Error(`nothing at ${selektor}`);
  await tap(e);
  await leerlauf(seite);
}

export async function schriftlichTippen(seite, name) {
  await antippen(seite, `#telefon input[aria-label="${name}"]`);
}

// The valid EF choice of the desktop tests' sample plan, made on the cards.
export async function gueltigeWahlTippen(seite) {
  const wahl = [
    ['Schwerpunkt', 'Naturwissenschaftlicher Schwerpunkt'], ['Vertief.ku. in EF:', 'ein VTK+11 GKs (2 Wahlfächer)'],
    ['Projektk./ Wahlf. in Q1:', 'Projektkurs'], ['künstl. Fa. in Q2:', 'Ku./Mu. bleibt'], ['Vertiefungsk. in Q2.2:', 'ja'],
    ['1. Fremdspr., Fach', 'Englisch (ab 5)'], ['1. Naturwiss., Fach', 'Biologie'], ['2. Naturwiss., Fach', 'Chemie'],
    ['Gesell.wiss., Fach', 'Geschichte'], ['Ethisches Fach, Fach', 'kath. Religion'], ['Künstleri. Fach, Fach', 'Kunst'],
    ['1. WahlFach, Fach', 'Sozialwiss.'], ['2. WahlFach, Fach', 'Physik'], ['Vertief.ku. Jg10, Fach', 'VK Deutsch'],
    ['Projektkurs, Fach', 'Schüler experi.'], ['Vertief.ku. Jg12, Fach', 'VK Mathem.'],
  ];
  for (const [box, item] of wahl) await waehlenTippen(seite, box, item);
  await schriftlichTippen(seite, '1. Naturwiss., schriftlich');
  await schriftlichTippen(seite, 'Gesell.wiss., schriftlich');
  const abi = [['Deutsch, Abiturfach', 'LK A'], ['1. Naturwiss., Abiturfach', 'LK B'],
    ['Mathematik, Abiturfach', '3. Abifach, schriftlich'], ['Gesell.wiss., Abiturfach', '4. Abifach, mündlich']];
  for (const [box, item] of abi) await waehlenTippen(seite, box, item);
}

// What breaks the page's promises on the screen as it is now: targets under 44 × 44 px, text under
// 14 px or under 4.5 : 1 against its background, anything wider than the screen.
export const maengel = (seite) => seite.evaluate(() => {
  const fehler = [];
  const sichtbar = (e) => e.checkVisibility({ visibilityProperty: true });
  const wer = (e) => `${e.tagName.toLowerCase()}${e.dataset.name ? `[${e.dataset.name}]` : ''} "${(e.getAttribute('aria-label') ?? e.textContent).trim().slice(0, 40)}"`;

  // A check box's target is its label.
  const ziele = document.querySelectorAll('select, button, input, textarea, summary, [role=combobox], .aufklappliste .eintrag');
  for (const e of ziele) {
    if (!sichtbar(e) || e.closest('#druck')) continue;
    const r = (e.matches('input[type=checkbox]') ? e.closest('label') ?? e : e).getBoundingClientRect();
    if (r.width < 44 || r.height < 44) fehler.push(`Ziel ${Math.round(r.width)} × ${Math.round(r.height)}: ${wer(e)}`);
  }

  const rgb = (css) => css.match(/[\d.]+/g)?.map(Number) ?? [0, 0, 0, 0];
  const leucht = ([r, g, b]) => {
    const k = [r, g, b].map((v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4));
    return 0.2126 * k[0] + 0.7152 * k[1] + 0.0722 * k[2];
  };
  const hintergrund = (e) => {
    for (let x = e; x; x = x.parentElement) {
      const c = rgb(getComputedStyle(x).backgroundColor);
      if (c.length < 4 || c[3] > 0) return c;
    }
    return [255, 255, 255];
  };
  const geprueft = new Set();
  const gang = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let t = gang.nextNode(); t; t = gang.nextNode()) {
    const e = t.parentElement;
    if (!t.textContent.trim() || geprueft.has(e) || !sichtbar(e)) continue;
    if (e.closest('canvas, #druck, option, script, style, noscript')) continue;
    geprueft.add(e);
    const s = getComputedStyle(e);
    if (parseFloat(s.fontSize) < 14) fehler.push(`Schrift ${s.fontSize}: ${wer(e)}`);
    const a = leucht(rgb(s.color)), b = leucht(hintergrund(e));
    const kontrast = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    // Disabled controls are exempt from the contrast a text needs.
    if (kontrast < 4.5 && !e.closest(':disabled, .gesperrt')) fehler.push(`Kontrast ${kontrast.toFixed(2)}: ${wer(e)}`);
  }

  if (document.documentElement.scrollWidth > innerWidth) fehler.push(`Seite ${document.documentElement.scrollWidth} px breit`);
  for (const f of document.querySelectorAll('section.fenster:not([hidden])')) {
    if (sichtbar(f) && f.scrollWidth > f.clientWidth) fehler.push(`Fenster ${f.dataset.form} ${f.scrollWidth} px breit`);
  }
  return fehler;
});

// The accessible names of the page's controls as a screen reader gets them, by role.
export async function namen(seite) {
  const baum = await seite.accessibility.snapshot({ interestingOnly: true });
  const gefunden = {};
  const gehen = (k) => {
    if (k.name) (gefunden[k.role] ??= new Set()).add(k.name);
    (k.children ?? []).forEach(gehen);
  };
  gehen(baum);
  return gefunden;
}
