// The drop-down list of a combo box. The focus stays on the box, which points screen readers at
// the marked item; keys work the list as in a native one: arrows move, Enter and Space choose,
// Escape closes, a letter marks the next item that begins with it.
import { schrift } from './farben.js';

let listen = 0;

// The next item after the one at ab that begins with the letter, round the end of the list; -1
// when none does.
export function naechsterMit(texte, ab, buchstabe) {
  const n = texte.length;
  const klein = buchstabe.toLocaleLowerCase('de');
  for (let schritt = 1; schritt <= n; schritt++) {
    const zahl = (ab + schritt + n) % n;
    if (texte[zahl].toLocaleLowerCase('de').startsWith(klein)) return zahl;
  }
  return -1;
}

// A letter typed, not a key that does something else.
export const istBuchstabe = (ev) => ev.key.length === 1 && ev.key !== ' ' && !ev.ctrlKey && !ev.altKey && !ev.metaKey;

export class Aufklappliste {
  // box: the combo box's element; c: its state; waehlen(zahl): what the user's choice runs;
  // geschlossen(): told when the list goes, however it goes.
  constructor(box, c, waehlen, geschlossen) {
    this.box = box;
    this.waehlen = waehlen;
    this.geschlossen = geschlossen;
    this.id = `aufklappliste-${(listen += 1)}`;
    const liste = document.createElement('div');
    liste.className = 'aufklappliste';
    liste.id = this.id;
    liste.setAttribute('role', 'listbox');
    liste.dataset.fuer = c.name;
    liste.style.minWidth = `${c.rect.width}px`;
    liste.style.font = schrift(c.font);
    this.eintraege = c.items.map((text, zahl) => {
      const x = document.createElement('div');
      x.className = 'eintrag';
      x.id = `${this.id}-${zahl}`;
      x.textContent = text || '\u00a0';
      x.setAttribute('role', 'option');
      x.setAttribute('aria-selected', String(zahl === c.itemIndex));
      x.addEventListener('click', () => this.nehmen(zahl));
      x.addEventListener('pointermove', () => this.markieren(zahl, false));
      return x;
    });
    liste.append(...this.eintraege);
    this.element = liste;
    this.markiert = -1;

    // Above everything, below the box or above it where the window ends.
    document.body.append(liste);
    const r = box.getBoundingClientRect();
    const massstab = r.width / box.offsetWidth || 1;
    liste.style.transform = `scale(${massstab})`;
    const hoehe = liste.offsetHeight * massstab;
    const unten = r.bottom + hoehe <= window.innerHeight || r.top < hoehe;
    liste.style.left = `${r.left}px`;
    liste.style.top = `${unten ? r.bottom : r.top - hoehe}px`;
    box.setAttribute('aria-expanded', 'true');
    box.setAttribute('aria-controls', this.id);
    this.markieren(c.itemIndex);
  }

  // Marks an item; one marked by key scrolls the list, and nothing else, until it shows.
  markieren(zahl, zeigen = true) {
    if (zahl < 0 || zahl >= this.eintraege.length || zahl === this.markiert) return;
    this.eintraege[this.markiert]?.classList.remove('markiert');
    this.markiert = zahl;
    const x = this.eintraege[zahl];
    x.classList.add('markiert');
    this.box.setAttribute('aria-activedescendant', x.id);
    const l = this.element;
    if (!zeigen) return;
    if (x.offsetTop < l.scrollTop) l.scrollTop = x.offsetTop;
    else if (x.offsetTop + x.offsetHeight > l.scrollTop + l.clientHeight) l.scrollTop = x.offsetTop + x.offsetHeight - l.clientHeight;
  }

  // A key pressed on the box while the list is open; true when the list used it.
  taste(ev) {
    const n = this.eintraege.length;
    const ziel = {
      ArrowDown: this.markiert + 1, ArrowUp: Math.max(0, this.markiert - 1), Home: 0, End: n - 1,
      PageDown: Math.min(n - 1, this.markiert + 10), PageUp: Math.max(0, this.markiert - 10),
    }[ev.key];
    if (ziel !== undefined) {
      this.markieren(ziel);
    } else if (ev.key === 'Enter' || ev.key === ' ') {
      if (this.markiert >= 0) this.nehmen(this.markiert);
      else this.schliessen();
    } else if (ev.key === 'Escape') {
      this.schliessen();
    } else if (ev.key === 'Tab') {
      this.schliessen();
      return false;
    } else if (istBuchstabe(ev)) {
      this.markieren(naechsterMit(this.eintraege.map((x) => x.textContent), this.markiert, ev.key));
    } else {
      return false;
    }
    return true;
  }

  nehmen(zahl) {
    this.schliessen();
    this.box.focus();
    this.waehlen(zahl);
  }

  schliessen() {
    if (!this.element.isConnected) return;
    this.element.remove();
    this.box.setAttribute('aria-expanded', 'false');
    this.box.removeAttribute('aria-controls');
    this.box.removeAttribute('aria-activedescendant');
    this.geschlossen();
  }
}
