// What the pages are built with: elements, and (on the phone) the program's colours as backgrounds
// with text in black or white, whichever reads better on them.
import { farbe, schriftAuf } from './farben.js';

export const tag = (name, klasse, eltern) => {
  const e = document.createElement(name);
  if (klasse) e.className = klasse;
  if (eltern) eltern.append(e);
  return e;
};

export function faerben(e, wert) {
  e.style.background = farbe(wert);
  e.style.color = farbe(schriftAuf(wert));
}
