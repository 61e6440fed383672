// The page on a phone: the plan as one card per grid row with the phone's own controls and the
// hours always in view; the other windows as full pages in reading order. What the student chooses
// on the cards goes to the plan's commands; the buttons are the main window's own. Names, texts and
// colours come from the program, as the desktop shows them.
import { farbe } from './farben.js';

// Narrower than this, the page lays itself out for a phone; it decides once, when it loads.
const Breite = 700;
export const istTelefon = () => window.matchMedia(`(max-width: ${Breite - 1}px)`).matches;
// On a phone the program keeps its windows at their design size; the page lays them out.
export const Bildschirm = [1280, 800];

const tag = (name, klasse, eltern) => {
  const e = document.createElement(name);
  if (klasse) e.className = klasse;
  if (eltern) eltern.append(e);
  return e;
};

function leuchtdichte(css) {
  const hex = css.match(/^#(\w\w)(\w\w)(\w\w)$/);
  const teile = hex ? hex.slice(1).map((h) => parseInt(h, 16)) : css.match(/\d+/g).map(Number);
  const [r, g, b] = teile.map((v) => {
    const s = v / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// Black or white, whichever stands out more from a background colour of the program.
export function schriftAuf(wert) {
  const l = leuchtdichte(farbe(wert));
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? '#000' : '#fff';
}

// A control's accessible name as the desktop program gives it: a read-only edit adds its text, a
// choice box the text it shows. Read-only texts are named on their page (textZeigen).
function zugangsName(c) {
  if (!c.zugang || c.kind === 'Memo') return '';
  if (c.kind === 'Edit' && c.readOnly && c.text) return `${c.zugang}: ${c.text}`;
  if (c.kind === 'ComboBox' && c.text) return `${c.zugang}${c.zugang.endsWith(':') ? ' ' : ': '}${c.text}`;
  return c.zugang;
}

const ueberlappen = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;

function faerben(e, wert) {
  e.style.background = farbe(wert);
  e.style.color = schriftAuf(wert);
}

export class Telefon {
  constructor(modul, binder) {
    this.modul = modul;
    this.binder = binder;
    this.seite = null;
    document.body.classList.add('telefon');
    // The binder shows every window after each action; the phone page follows it.
    const auffrischen = binder.auffrischen.bind(binder);
    binder.auffrischen = () => {
      auffrischen();
      this.zeigen();
    };
  }

  befehl(f) {
    return this.binder.einreihen(f);
  }

  zeigen() {
    const a = this.modul.telefonAnsicht();
    if (!this.seite) this.aufbauen(a);
    this.auswahlZeigen(this.schwerpunkt, a.optionen[0].wahl);
    a.knoepfe.forEach((k, i) => this.knopfZeigen(this.knoepfe[i], k));
    a.zeilen.forEach((z, r) => this.karteZeigen(this.karten[r], z));
    a.optionen.slice(1).forEach((o, i) => this.optionZeigen(this.optionen[i], o));
    a.infoKnoepfe.forEach((k, i) => this.knopfZeigen(this.infoKnoepfe[i], k));
    this.bereichZeigen(this.hinweise, a.hinweise);
    this.standZeigen(a);
    this.fensterZeigen();
  }

  // ---- the main page

  aufbauen(a) {
    this.seite = tag('main');
    this.seite.id = 'telefon';
    document.getElementById('lehrerhinweis').before(this.seite);
    this.hinweise = this.bereich(tag('div', 'hinweise', this.seite), a.hinweise);
    const kopf = tag('header', 'kopf', this.seite);
    this.schwerpunkt = this.auswahl(kopf, a.optionen[0].wahl, (i) => this.befehl(() => this.modul.telefonOption(0, i)));
    const knoepfe = tag('div', 'leiste', kopf);
    this.knoepfe = a.knoepfe.map((k) => this.knopf(knoepfe, k));

    const raster = tag('div', 'raster', this.seite);
    this.karten = a.zeilen.map((z, r) => this.karte(raster, z, r, a.spalten));

    const optionen = tag('section', 'optionen', this.seite);
    this.optionen = a.optionen.slice(1).map((o, i) => {
      const zeile = tag('label', 'option', optionen);
      const text = tag('span', null, zeile);
      return { zeile, text, wahl: this.auswahl(zeile, o.wahl, (zahl) => this.befehl(() => this.modul.telefonOption(i + 1, zahl))) };
    });

    const liste = tag('details', 'stundenliste', this.seite);
    this.listenTitel = tag('summary', null, liste);
    this.liste = tag('ul', null, liste);
    const infos = tag('div', 'leiste', this.seite);
    this.infoKnoepfe = a.infoKnoepfe.map((k) => this.knopf(infos, k));

    // The hours stay at the bottom of the screen while the cards scroll.
    const stand = tag('footer', 'stand', this.seite);
    // What comes into view is not to hide behind it.
    new ResizeObserver(([e]) => {
      document.documentElement.style.scrollPaddingBottom = `${e.borderBoxSize[0].blockSize + 8}px`;
    }).observe(stand);
    this.reserve = tag('p', 'reserve', stand);
    const stufen = tag('div', 'stufen', stand);
    this.stufen = a.spalten.map((name) => {
      const s = tag('p', null, stufen);
      tag('b', null, s).textContent = name;
      return { kurse: tag('span', null, s), stunden: tag('span', null, s) };
    });
    // The windows' close buttons are called what they do.
    for (const b of document.querySelectorAll('.fenster .schliessen')) b.setAttribute('aria-label', b.title);
  }

  // A native choice box; the program's box may show a text that is none of its items. gewaehlt
  // gets the number of the item chosen.
  auswahl(eltern, c, gewaehlt) {
    const e = tag('select', null, eltern);
    if (c.zugang) e.setAttribute('aria-label', c.zugang);
    e.versatz = 0;
    e.addEventListener('change', () => gewaehlt(e.selectedIndex - e.versatz));
    return e;
  }

  auswahlZeigen(e, c) {
    const fremd = c.index < 0;
    const texte = fremd ? [c.text, ...c.eintraege] : c.eintraege;
    const schluessel = JSON.stringify(texte) + fremd;
    if (e.schluessel !== schluessel) {
      e.replaceChildren(...texte.map((t, i) => {
        const o = new Option(t || '\u00a0', String(i));
        if (fremd && i === 0) o.disabled = true;
        return o;
      }));
      e.schluessel = schluessel;
    }
    e.versatz = fremd ? 1 : 0;
    e.selectedIndex = fremd ? 0 : c.index;
    e.disabled = !c.aktiv;
    e.hidden = !c.sichtbar;
  }

  knopf(eltern, k) {
    const e = tag('button', null, eltern);
    e.type = 'button';
    e.addEventListener('click', () => this.binder.ausfuehren(0, k.nr, 'klick'));
    return e;
  }

  knopfZeigen(e, k) {
    if (e.textContent !== k.text) e.textContent = k.text;
    e.hidden = !k.sichtbar;
    e.disabled = !k.aktiv;
  }

  // Controls the page shows as the window has them: texts, buttons and choice boxes whose
  // handlers are the window's own (a panel only groups them).
  bereich(eltern, controls) {
    return controls.map((c) => {
      if (c.art === 'knopf') return this.knopf(eltern, c);
      if (c.art === 'auswahl') return this.auswahl(eltern, c, (zahl) => this.binder.ausfuehren(0, c.nr, 'waehlen', { zahl }));
      if (c.art === 'text') return tag('p', 'text', eltern);
      return null;
    });
  }

  bereichZeigen(elemente, controls) {
    controls.forEach((c, i) => {
      const e = elemente[i];
      if (!e) return;
      if (c.art === 'knopf') return this.knopfZeigen(e, c);
      if (c.art === 'auswahl') return this.auswahlZeigen(e, c);
      const text = c.eintraege ? c.eintraege.join('\n') : c.text;
      if (e.textContent !== text) e.textContent = text;
      e.hidden = !c.sichtbar || !text.trim();
    });
  }

  karte(eltern, z, r, spalten) {
    // A group named by its row, not a landmark: fifteen of those would drown the page's own.
    const karte = tag('div', 'karte', eltern);
    karte.setAttribute('role', 'group');
    const titel = tag('h2', null, karte);
    titel.id = `zeile-${r}`;
    karte.setAttribute('aria-labelledby', titel.id);
    const wahl = z.wahl && this.auswahl(karte, z.wahl, (i) => this.befehl(() => this.modul.telefonFach(r, i)));
    const halbjahre = tag('div', 'halbjahre', karte);
    const zellen = z.zellen.map((c, i) => {
      if (!c) return null;
      const e = tag('p', 'zelle', halbjahre);
      tag('span', 'spalte', e).textContent = spalten[i];
      return { e, wert: tag('span', 'wert', e), haelfte: z.zweiteHaelfte[i] && tag('span', 'wert haelfte', e) };
    });
    const eigenes = this.bereich(tag('div', 'eigenes', karte), z.eigenes);
    const abitur = tag('div', 'abitur', karte);
    let schriftlich = null;
    if (z.schriftlich) {
      const e = tag('label', 'schriftlich', abitur);
      const box = tag('input', null, e);
      box.type = 'checkbox';
      box.setAttribute('aria-label', z.schriftlich.zugang);
      box.addEventListener('change', () => this.befehl(() => this.modul.telefonSchriftlich(r, box.checked)));
      schriftlich = { e, box, text: tag('span', null, e) };
    }
    const abi = z.abi && this.auswahl(abitur, z.abi, (i) => this.befehl(() => this.modul.telefonRolle(r, i)));
    return { karte, titel, wahl, zellen, eigenes, schriftlich, abi };
  }

  karteZeigen(k, z) {
    k.karte.hidden = !z.beschriftung.sichtbar;
    if (k.titel.textContent !== z.beschriftung.text) k.titel.textContent = z.beschriftung.text;
    if (k.wahl) this.auswahlZeigen(k.wahl, z.wahl);
    z.zellen.forEach((c, i) => {
      if (!c) return;
      const { e, wert, haelfte } = k.zellen[i];
      e.hidden = !c.sichtbar;
      if (wert.textContent !== c.text) wert.textContent = c.text;
      faerben(e, c.farbe);
      const zweite = z.zweiteHaelfte[i];
      if (haelfte) {
        haelfte.hidden = !zweite.sichtbar;
        haelfte.textContent = zweite.text;
        faerben(haelfte, zweite.farbe);
      }
    });
    this.bereichZeigen(k.eigenes, z.eigenes);
    const erste = z.zellen.find((c) => c);
    k.karte.style.borderLeftColor = farbe(erste.farbe);
    if (k.schriftlich) {
      const { e, box, text } = k.schriftlich;
      e.hidden = !z.schriftlich.sichtbar;
      box.checked = z.schriftlich.angehakt;
      box.disabled = !z.schriftlich.aktiv;
      e.classList.toggle('gesperrt', !z.schriftlich.aktiv);
      text.textContent = z.schriftlich.text;
      text.style.fontWeight = z.schriftlich.fett ? 'bold' : '';
    }
    if (k.abi) {
      this.auswahlZeigen(k.abi, z.abi);
      k.abi.style.borderColor = farbe(z.abi.farbe);
    }
  }

  optionZeigen(o, x) {
    o.zeile.hidden = !x.wahl.sichtbar;
    o.text.textContent = x.beschriftung.text;
    o.zeile.classList.toggle('gesperrt', !x.wahl.aktiv);
    this.auswahlZeigen(o.wahl, x.wahl);
  }

  standZeigen(a) {
    const r = a.reserve;
    const zahl = tag('span', 'zahl');
    zahl.textContent = r.text;
    faerben(zahl, r.farbe);
    // The panel's lines: the reserve's word and how far it reaches, then what can still be dropped.
    const worte = (zeilen) => zeilen.filter((z) => z.sichtbar && z.text).map((z) => z.text).join(' ');
    const [stunde, reicht, ...abwahl] = a.reserveZeilen;
    this.reserve.replaceChildren(`${r.zugang}: `, zahl, ` ${worte([stunde, reicht])}`);
    if (worte(abwahl)) tag('span', 'bedeutung', this.reserve).textContent = worte(abwahl);
    if (r.farbText) tag('span', 'bedeutung', this.reserve).textContent = r.farbText;
    a.stunden.forEach((s, i) => {
      this.stufen[i].kurse.textContent = a.kurszahlen[i].text;
      this.stufen[i].stunden.textContent = s.text;
    });
    const l = a.stundenliste;
    this.listenTitel.textContent = l.zugang;
    if (this.liste.textContent !== l.eintraege.join('')) {
      this.liste.replaceChildren(...l.eintraege.map((t) => {
        const e = tag('li');
        e.textContent = t;
        return e;
      }));
    }
  }

  // ---- the other windows as pages

  // Read-only texts become pages to read (with their colour's meaning in words), a drawing a
  // surface to pan at a readable size.
  fensterZeigen() {
    this.binder.fenster.forEach((fe, form) => {
      if (form === 0) return;
      const controls = fe.zustand.controls;
      const war = fe.rahmen.querySelector('.verdeckt');
      controls.forEach((c, i) => {
        const e = fe.elemente[i];
        // What a panel covers on the desktop gives way to it here.
        const verdeckt = controls.some((p, j) => j > i && p.kind === 'Panel' && p.visible && p.parent === c.parent && ueberlappen(p.rect, c.rect));
        e.classList.toggle('verdeckt', verdeckt);
        e.lesetext?.classList.toggle('verdeckt', verdeckt);
        const name = zugangsName(c);
        if (name && e.getAttribute('aria-label') !== name) e.setAttribute('aria-label', name);
        if (c.kind === 'Memo' && c.readOnly) this.textZeigen(e, c);
        if (c.kind === 'PaintBox') this.flaecheZeigen(e, c, fe.zustand.visible && this.modul.telefonInWorten(form, i));
      });
      // A page that gives way to a panel starts at the panel.
      if (!war && fe.rahmen.querySelector('.verdeckt')) fe.rahmen.scrollTop = 0;
    });
  }

  // A drawing in a frame that pans; the frame follows the part the user works on when it moves.
  flaecheZeigen(e, c, inWorten) {
    if (!e.parentElement.classList.contains('flaeche')) {
      const flaeche = tag('div', 'flaeche');
      e.before(flaeche);
      flaeche.append(e);
    }
    // What the drawing says in words, to read at the phone's width below the window's controls.
    if (inWorten) {
      this.textZeigen(e, { ...c, zugang: '', farbText: '', lines: inWorten.split('\n') }, (t) => e.closest('.client').append(t));
    }
    const b = c.blickpunkt;
    const schluessel = b && `${b.left},${b.top}`;
    if (!b || e.blickpunkt === schluessel) return;
    e.blickpunkt = schluessel;
    const rahmen = e.parentElement;
    const m = c.massstab * (parseFloat(getComputedStyle(e).zoom) || 1);
    const sichtbar = (anfang, laenge, scroll, fenster) => {
      if (anfang < scroll) return anfang;
      return anfang + laenge > scroll + fenster ? anfang + laenge - fenster : scroll;
    };
    rahmen.scrollLeft = sichtbar(b.left * m, b.width * m, rahmen.scrollLeft, rahmen.clientWidth);
    rahmen.scrollTop = sichtbar(b.top * m, b.height * m, rahmen.scrollTop, rahmen.clientHeight);
  }

  // A text to read in place of e, or where given.
  textZeigen(e, c, ort = (t) => e.after(t)) {
    if (!e.lesetext) {
      e.lesetext = tag('div', 'lesetext');
      ort(e.lesetext);
      if (c.zugang) e.lesetext.setAttribute('role', 'document'), e.lesetext.setAttribute('aria-label', c.zugang);
    }
    const t = e.lesetext;
    t.hidden = !c.visible;
    faerben(t, c.color);
    const zeilen = c.lines.map((z) => {
      const p = tag('p');
      p.textContent = z || '\u00a0';
      return p;
    });
    if (c.farbText) {
      const b = tag('p', 'bedeutung');
      b.textContent = c.farbText;
      zeilen.unshift(b);
    }
    const text = zeilen.map((z) => z.textContent).join('\n');
    if (t.text !== text) t.replaceChildren(...zeilen), t.text = text;
  }
}
