// The page on a phone: the plan as one card per grid row with the phone's own controls and the
// hours always in view; the other windows as full pages (telefonfenster.js). What the student does
// on the cards runs the main window's own handler of the control it stands for. Names, texts and
// colours come from the program, as the desktop shows them.
import { farbe } from './farben.js';
import { faerben, tag } from './lesbar.js';
import { Fensterseiten } from './telefonfenster.js';

// Narrower than this, the page lays itself out for a phone; so it does on a touch screen lower than
// the other, for a phone held sideways when the page loads. It decides once, when it loads.
const Breite = 700;
const Hoehe = 500;
export const istTelefon = () =>
  window.matchMedia(`(max-width: ${Breite - 1}px), (pointer: coarse) and (max-height: ${Hoehe - 1}px)`).matches;
// On a phone the program keeps its windows at their design size; the page lays them out.
export const Bildschirm = [1280, 800];

export class Telefon {
  constructor(modul, binder) {
    this.modul = modul;
    this.binder = binder;
    this.seite = null;
    this.fenster = new Fensterseiten(modul, binder);
    document.body.classList.add('telefon');
    binder.lesbareLeinwand = true;
    binder.eigeneAuswahl = { erzeugen: (gewaehlt) => this.auswahl(null, {}, gewaehlt), zeigen: (e, c) => this.auswahlZeigen(e, c) };
    // The binder shows every window after each action; the phone page follows it.
    const auffrischen = binder.auffrischen.bind(binder);
    binder.auffrischen = () => {
      auffrischen();
      this.zeigen();
    };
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
    this.fenster.zeigen();
  }

  // ---- the main page

  aufbauen(a) {
    this.seite = tag('main');
    this.seite.id = 'telefon';
    document.getElementById('lehrerhinweis').before(this.seite);
    this.hinweise = this.bereich(tag('div', 'hinweise', this.seite), a.hinweise);
    const kopf = tag('header', 'kopf', this.seite);
    this.schwerpunkt = this.auswahl(kopf, a.optionen[0].wahl, this.waehlen(a.optionen[0].wahl));
    const knoepfe = tag('div', 'leiste', kopf);
    this.knoepfe = a.knoepfe.map((k) => this.knopf(knoepfe, k));

    const raster = tag('div', 'raster', this.seite);
    this.karten = a.zeilen.map((z, r) => this.karte(raster, z, r, a.spalten));

    const optionen = tag('section', 'optionen', this.seite);
    this.optionen = a.optionen.slice(1).map((o) => {
      const zeile = tag('label', 'option', optionen);
      const text = tag('span', null, zeile);
      return { zeile, text, wahl: this.auswahl(zeile, o.wahl, this.waehlen(o.wahl)) };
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

  // Choosing item zahl on the page chooses it on the main window's box c.
  waehlen(c) {
    return (zahl) => this.binder.ausfuehren(0, c.nr, 'waehlen', { zahl });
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
      if (c.art === 'auswahl') return this.auswahl(eltern, c, this.waehlen(c));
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
    const wahl = z.wahl && this.auswahl(karte, z.wahl, this.waehlen(z.wahl));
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
      box.addEventListener('change', () => this.binder.ausfuehren(0, z.schriftlich.nr, 'klick'));
      schriftlich = { e, box, text: tag('span', null, e) };
    }
    const abi = z.abi && this.auswahl(abitur, z.abi, this.waehlen(z.abi));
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
}
