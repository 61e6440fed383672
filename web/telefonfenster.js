// The program's other windows as pages of the phone: one at a time over the plan, the controls in
// reading order, named as the desktop names them. Read-only texts become pages to read (with their
// colour's meaning in words), a drawing a surface to pan at a readable size.
import { faerben, tag } from './lesbar.js';

const ueberlappen = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;

export class Fensterseiten {
  constructor(modul, binder) {
    this.modul = modul;
    this.binder = binder;
  }

  zeigen() {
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
    if (e.blickpunkt === schluessel) return;
    e.blickpunkt = schluessel;
    if (!b) return;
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
    const text = [c.farbText, ...c.lines].join('\n');
    if (t.text === text) return;
    t.text = text;
    const zeile = (inhalt, klasse) => {
      const p = tag('p', klasse);
      p.textContent = inhalt || '\u00a0';
      return p;
    };
    t.replaceChildren(...(c.farbText ? [zeile(c.farbText, 'bedeutung')] : []), ...c.lines.map((z) => zeile(z)));
  }
}
