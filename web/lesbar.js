// What the phone's pages are built with: elements, and the program's colours as backgrounds with
// text in black or white, whichever reads better on them.
import { farbe } from './farben.js';

export const tag = (name, klasse, eltern) => {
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
function schriftAuf(wert) {
  const l = leuchtdichte(farbe(wert));
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? '#000' : '#fff';
}



export function faerben(e, wert) {
  e.style.background = farbe(wert);
  e.style.color = schriftAuf(wert);
}
