// One binder for every window of the program: an HTML element per control of the headless forms,
// at its design place. Only what the user does reaches a handler; after every handler the state of
// all controls of all windows is read back from the program and shown.
import { Aufklappliste, istBuchstabe, naechsterMit } from './aufklappliste.js';
import { farbe, schrift } from './farben.js';
import { BildGroesse, zeichne } from './leinwand.js';
import { tag } from './lesbar.js';

// Tab stops only on what the user acts on; a text only to read still takes the focus the
// program or a click gives it.
function tabStopp(e, bedienbar) {
  const wert = bedienbar ? 0 : -1;
  if (e.tabIndex !== wert) e.tabIndex = wert;
}

// The keys a paint box takes besides the digits, in the order the program numbers them.
const PaintBoxTasten = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Enter'];

// A control is named as the desktop names it, with what it shows (a choice, a read-only cell's
// text); a memo is read by its lines.
function benennen(c, e) {
  const name = c.zugang && c.kind !== 'Memo' ? c.zugangsText : '';
  const ziel = c.kind === 'CheckBox' ? e.firstChild : e;
  if (name && ziel.getAttribute('aria-label') !== name) ziel.setAttribute('aria-label', name);
}

export class Binder {
  constructor(modul, schreibtisch) {
    this.modul = modul;
    this.tisch = schreibtisch;
    this.fenster = [];       // per form: { rahmen, client, elemente, zustand }
    this.stapel = [];        // visible forms, front one last
    this.aktiv = -1;
    this.bilder = new Map();
    this.warteschlange = Promise.resolve();
    this.offen = 0;          // actions queued or running
    this.nachHandler = async () => {};
    this.lesbareLeinwand = false;  // drawn texts recoloured where they would not read
    this.eigeneAuswahl = null;     // the device's own choice box in place of the page's drop-down
    this.bild = (name) => {
      if (!this.bilder.has(name)) this.bilder.set(name, this.modul.bild(name));
      return this.bilder.get(name);
    };
    this.offeneListe = null;
    document.addEventListener('mousedown', (e) => {
      const liste = this.offeneListe;
      // A click on its own box closes the list through the box.
      if (liste && !liste.element.contains(e.target) && !liste.box.contains(e.target)) liste.schliessen();
    }, true);
  }

  starten() {
    return this.einreihen(() => this.modul.ccall('kl_starten', null, [], [], { async: true }));
  }

  // Runs what the user did, one action at a time (a handler may wait for a dialog), and then
  // shows the new state everywhere.
  ausfuehren(form, control, art, { zahl = 0, x = 0, y = 0, text = '' } = {}) {
    return this.einreihen(() => this.modul.ccall('kl_ereignis', null,
      ['number', 'number', 'string', 'number', 'number', 'number', 'string'],
      [form, control, art, zahl, x, y, text], { async: true }));
  }

  einreihen(handler) {
    // Busy while actions wait or run, also while a dialog waits for the user.
    this.offen += 1;
    this.tisch.setAttribute('aria-busy', 'true');
    this.warteschlange = this.warteschlange.then(async () => {
      await handler();
      await this.nachHandler();
      this.auffrischen();
    }).catch((fehler) => {
      // A fault of the page must not stop the actions after it.
      console.error(fehler);
    }).finally(() => {
      this.offen -= 1;
      this.tisch.setAttribute('aria-busy', String(this.offen > 0));
    });
    return this.warteschlange;
  }

  auffrischen() {
    const zustand = this.modul.zustand();
    if (!this.fenster.length) zustand.forms.forEach((f, i) => this.aufbauen(f, i));
    // What needs styles or layout (drawn text, the focus, a cursor put back) waits until every
    // control is written, so that the browser works the page out once, not once per control.
    this.nachLayout = [];
    this.anDenAnfang = [];
    zustand.forms.forEach((f, i) => this.fensterZeigen(this.fenster[i], f));
    this.stapeln(zustand);
    this.nachLayout.forEach((schritt) => schritt());
    // Only a focused field scrolls to the end of a text set by the program; others show its start.
    this.anDenAnfang.forEach((e) => {
      if (document.activeElement === e) e.setSelectionRange(0, 0), e.scrollLeft = 0;
    });
    // The toolkit asks a paint box to draw when it comes into view.
    this.fenster.forEach((fe, form) => fe.zustand.controls.forEach((c, i) => {
      const sichtbar = fe.zustand.visible && this.zeigt(fe.zustand, c);
      const e = fe.elemente[i];
      if (c.kind === 'PaintBox' && sichtbar && !e.gemalt) this.ausfuehren(form, i, 'malen');
      e.gemalt = sichtbar;
    }));
  }

  zeigt(form, c) {
    return c.visible && (c.parent < 0 || this.zeigt(form, form.controls[c.parent]));
  }

  // ---- windows

  aufbauen(f, form) {
    const haupt = form === 0;
    const rahmen = tag('section', haupt ? 'fenster haupt' : 'fenster', this.tisch);
    rahmen.dataset.form = f.name;
    let titel = null;
    if (!haupt) {
      titel = tag('header', 'titel', rahmen);
      tag('span', 'titeltext', titel);
      const zu = tag('button', 'schliessen', titel);
      zu.textContent = '×';
      zu.title = 'Schließen';
      zu.addEventListener('click', () => this.ausfuehren(form, -1, 'schliessen'));
      this.ziehbar(rahmen, titel);
    }
    const client = tag('div', 'client', rahmen);
    // A click into a window that is not the active one activates it first.
    rahmen.addEventListener('mousedown', () => {
      if (this.aktiv !== form) this.ausfuehren(form, -1, 'aktivieren');
    }, true);
    const elemente = [];
    f.controls.forEach((c, i) => {
      const eltern = c.parent >= 0 ? elemente[c.parent] : client;
      const e = this.erzeugen(c, form, i);
      e.dataset.name = c.name;
      e.classList.add('control', c.kind.toLowerCase());
      eltern.append(e);
      elemente.push(e);
    });
    this.fenster[form] = { rahmen, titel, client, elemente, zustand: f, fokus: -1 };
  }

  ziehbar(rahmen, titel) {
    titel.addEventListener('pointerdown', (e) => {
      if (e.target !== titel && !e.target.classList.contains('titeltext')) return;
      const start = { x: e.clientX, y: e.clientY, left: rahmen.offsetLeft, top: rahmen.offsetTop };
      const massstab = this.tisch.getBoundingClientRect().width / this.tisch.offsetWidth || 1;
      const ziehen = (m) => {
        rahmen.style.left = `${start.left + (m.clientX - start.x) / massstab}px`;
        rahmen.style.top = `${Math.max(0, start.top + (m.clientY - start.y) / massstab)}px`;
      };
      titel.setPointerCapture(e.pointerId);
      titel.addEventListener('pointermove', ziehen);
      titel.addEventListener('pointerup', () => titel.removeEventListener('pointermove', ziehen), { once: true });
    });
  }

  fensterZeigen(fe, f) {
    const war = fe.zustand;
    fe.zustand = f;
    const r = fe.rahmen;
    if (fe.titel) fe.titel.firstChild.textContent = f.caption;
    else document.title = f.caption;
    if (f.visible && !r.dataset.gezeigt) {
      // A window opens at its place the first time; afterwards it stays where the user moved it.
      if (!f.maximized) r.style.left = `${f.left}px`, r.style.top = `${f.top}px`;
      r.dataset.gezeigt = '1';
    }
    r.hidden = !f.visible;
    fe.client.style.width = `${f.clientWidth}px`;
    fe.client.style.height = `${f.clientHeight}px`;
    fe.client.style.background = farbe(f.color);
    fe.client.style.font = schrift(f.font);
    f.controls.forEach((c, i) => this.uebernehmen(c, fe.elemente[i], war.controls[i]));
    const fokus = f.controls.findIndex((c) => c.focused);
    if (fokus >= 0 && fokus !== fe.fokus) this.nachLayout.push(() => fe.elemente[fokus].focus());
    fe.fokus = fokus;
  }

  // Showing a window brings it to the front, and so does its activation.
  stapeln(zustand) {
    this.stapel = this.stapel.filter((i) => zustand.forms[i].visible);
    zustand.forms.forEach((f, i) => {
      if (f.visible && !this.stapel.includes(i)) this.stapel.push(i);
    });
    if (zustand.active >= 0 && zustand.active !== this.aktiv) {
      this.stapel = this.stapel.filter((i) => i !== zustand.active).concat(zustand.active);
    }
    this.aktiv = zustand.active;
    this.stapel.forEach((i, hoehe) => { this.fenster[i].rahmen.style.zIndex = String(10 + hoehe); });
    this.fenster.forEach((fe, i) => fe.rahmen.classList.toggle('aktiv', i === this.aktiv));
  }

  // ---- controls

  erzeugen(c, form, i) {
    const los = (art, werte) => this.ausfuehren(form, i, art, werte);
    switch (c.kind) {
      case 'Edit': {
        const e = tag('input');
        e.type = 'text';
        e.addEventListener('input', () => los('text', { text: e.value }));
        return e;
      }
      case 'Memo': {
        const e = tag('textarea');
        e.addEventListener('input', () => los('zeilen', { text: e.value }));
        return e;
      }
      case 'ListBox': {
        const e = tag('div');
        e.setAttribute('role', 'listbox');
        e.addEventListener('click', (ev) => {
          const eintrag = ev.target.closest('.eintrag');
          if (eintrag) los('waehlen', { zahl: [...e.children].indexOf(eintrag) });
        });
        return e;
      }
      case 'ComboBox': {
        if (this.eigeneAuswahl) return this.eigeneAuswahl.erzeugen((zahl) => los('waehlen', { zahl }));
        const e = tag('div');
        e.setAttribute('role', 'combobox');
        e.setAttribute('aria-haspopup', 'listbox');
        e.setAttribute('aria-expanded', 'false');
        tag('span', 'text', e);
        tag('span', 'pfeil', e).textContent = '▾';
        e.addEventListener('click', () => this.listeOeffnen(e, form, i));
        e.addEventListener('keydown', (ev) => {
          const liste = this.offeneListe?.box === e ? this.offeneListe : null;
          const oeffnet = !liste && ['Enter', ' ', 'ArrowDown', 'ArrowUp', 'F4'].includes(ev.key);
          if (oeffnet) this.listeOeffnen(e, form, i);
          // A letter on the closed box chooses the next item that begins with it, as on the desktop.
          const c = this.fenster[form].zustand.controls[i];
          const zahl = !liste && c.enabled && istBuchstabe(ev) ? naechsterMit(c.items, c.itemIndex, ev.key) : -1;
          if (zahl >= 0) los('waehlen', { zahl });
          if (oeffnet || zahl >= 0 || liste?.taste(ev)) ev.preventDefault();
        });
        return e;
      }
      case 'CheckBox': {
        const e = tag('label');
        const box = tag('input', null, e);
        box.type = 'checkbox';
        tag('span', null, e);
        box.addEventListener('click', () => los('klick'));
        e.focus = () => box.focus();
        return e;
      }
      case 'Button': {
        const e = tag('button');
        e.type = 'button';
        e.addEventListener('click', () => los('klick'));
        return e;
      }
      case 'Image':
        return tag('canvas');
      case 'PaintBox': {
        const e = tag('canvas');
        const punkt = (ev) => {
          const r = e.getBoundingClientRect();
          return { x: Math.floor(((ev.clientX - r.left) / r.width) * e.width), y: Math.floor(((ev.clientY - r.top) / r.height) * e.height) };
        };
        e.addEventListener('mousedown', (ev) => los('maus', punkt(ev)));
        // Points typed on the grade table go in as its buttons put them; the arrows move its marker.
        e.addEventListener('keydown', (ev) => {
          if (!this.fenster[form].zustand.controls[i].tasten || ev.ctrlKey || ev.altKey || ev.metaKey) return;
          const taste = PaintBoxTasten.indexOf(ev.key);
          if (/^[0-9]$/.test(ev.key)) los('ziffer', { zahl: Number(ev.key) });
          else if (taste >= 0) los('taste', { zahl: taste });
          else return;
          ev.preventDefault();
        });
        // Moves arrive faster than handlers; one waits at most.
        let wartet = false;
        e.addEventListener('mousemove', (ev) => {
          if (wartet) return;
          wartet = true;
          los('mausZiehen', punkt(ev)).then(() => { wartet = false; });
        });
        return e;
      }
      default: // Label, Panel
        return tag('div');
    }
  }

  uebernehmen(c, e, vorher) {
    const s = e.style;
    s.left = `${c.rect.left}px`;
    s.top = `${c.rect.top}px`;
    s.width = `${c.rect.width}px`;
    s.height = `${c.rect.height}px`;
    s.font = schrift(c.font);
    s.color = farbe(c.font.color);
    s.display = c.visible ? '' : 'none';
    e.title = c.hint;
    e.classList.toggle('gesperrt', !c.enabled);
    if ('disabled' in e) e.disabled = !c.enabled;
    this[`zeige${c.kind}`](c, e, vorher);
    benennen(c, e);
  }

  zeigeLabel(c, e) {
    if (e.textContent !== c.caption) e.textContent = c.caption;
    e.classList.toggle('umbruch', c.wordWrap);
    e.style.background = c.transparent ? 'transparent' : farbe(c.color);
    // A one-line label grows to the right until its whole text shows.
    if (!c.wordWrap) e.style.width = 'auto', e.style.minWidth = `${c.rect.width}px`;
  }

  zeigeEdit(c, e) {
    if (e.value !== c.text) {
      e.value = c.text;
      // A text set by the program shows from its start; typing keeps the cursor where it is.
      if (c.readOnly || document.activeElement !== e) this.anDenAnfang.push(e);
    }
    e.readOnly = c.readOnly;
    tabStopp(e, !c.readOnly);
    e.style.background = farbe(c.color);
  }

  zeigeMemo(c, e) {
    const text = c.lines.join('\n');
    if (e.value !== text) e.value = text;
    e.readOnly = c.readOnly;
    tabStopp(e, !c.readOnly);
    e.style.background = farbe(c.color);
  }

  zeigeListBox(c, e) {
    if ([...e.children].map((x) => x.textContent).join('\n') !== c.items.join('\n') || e.children.length !== c.items.length) {
      e.replaceChildren(...c.items.map((text) => {
        const x = tag('div', 'eintrag');
        x.textContent = text;
        return x;
      }));
    }
    [...e.children].forEach((x, i) => x.classList.toggle('gewaehlt', i === c.itemIndex));
    tabStopp(e, c.waehlbar);
    e.style.background = farbe(c.color);
  }

  zeigeComboBox(c, e) {
    if (this.eigeneAuswahl) {
      this.eigeneAuswahl.zeigen(e, { text: c.text, eintraege: c.items, index: c.itemIndex, aktiv: c.enabled, sichtbar: c.visible });
      e.style.background = farbe(c.color);
      return;
    }
    const text = e.firstChild;
    if (text.textContent !== c.text) text.textContent = c.text;
    e.style.background = farbe(c.color);
    e.setAttribute('aria-disabled', String(!c.enabled));
    tabStopp(e, c.enabled);
  }

  zeigeCheckBox(c, e) {
    const [box, text] = e.children;
    if (text.textContent !== c.caption) text.textContent = c.caption;
    box.checked = c.checked;
    box.disabled = !c.enabled;
  }

  zeigeButton(c, e) {
    if (e.textContent !== c.caption) e.textContent = c.caption;
  }

  zeigePanel(c, e) {
    e.style.background = farbe(c.color);
    e.classList.toggle('erhaben', c.bevel);
  }

  // A picture as large as the control allows, centred and undistorted.
  zeigeImage(c, e, vorher) {
    if (e.width === c.rect.width && e.height === c.rect.height && vorher.picture === c.picture && e.dataset.gezeichnet) return;
    e.width = c.rect.width;
    e.height = c.rect.height;
    e.dataset.gezeichnet = '1';
    // Drawn text needs the page's styles: drawn once they are all written.
    this.nachLayout.push(() => {
      const ctx = e.getContext('2d');
      const seite = Math.min(e.width, e.height);
      ctx.translate((e.width - seite) / 2, (e.height - seite) / 2);
      ctx.scale(seite / BildGroesse, seite / BildGroesse);
      zeichne(ctx, this.bild(c.picture), 96, this.bild);
    });
  }

  // A paint box shows what its form drew last.
  zeigePaintBox(c, e) {
    tabStopp(e, c.tasten);
    if (e.width !== c.rect.width) e.width = c.rect.width;
    if (e.height !== c.rect.height) e.height = c.rect.height;
    // The drawn texts as the canvas's fallback content, for screen readers.
    const texte = c.ops.filter((op) => op.op === 'text').map((op) => op.text).join('\n');
    if (e.textContent !== texte) e.textContent = texte;
    this.nachLayout.push(() => {
      const ctx = e.getContext('2d');
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, e.width, e.height);
      // The form draws in design units; a scaled window shows them at its scale.
      ctx.scale(c.massstab, c.massstab);
      zeichne(ctx, c.ops, 96, this.bild, { lesbar: this.lesbareLeinwand });
    });
  }

  // ---- the drop-down list of a combo box

  listeOeffnen(e, form, i) {
    const c = this.fenster[form].zustand.controls[i];
    const offen = this.offeneListe;
    offen?.schliessen();
    if (!c.enabled || offen?.box === e) return;
    this.offeneListe = new Aufklappliste(e, c, (zahl) => this.ausfuehren(form, i, 'waehlen', { zahl }),
      () => { this.offeneListe = null; });
  }
}
