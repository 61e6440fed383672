// Starts the program in the page: the module, the page's side of the platform, downloads and
// printing.
import { Binder } from './binder.js';
import { dialoge } from './dialoge.js';
import { schriftFamilie } from './farben.js';
import { zeichne } from './leinwand.js';
import { Bildschirm, Telefon, istTelefon } from './telefon.js';

const tisch = document.getElementById('schreibtisch');
// The program lays its windows out for the window size at start; later sizes scale the whole.
const telefon = istTelefon();
const start = telefon ? Bildschirm : [window.innerWidth, window.innerHeight];
const anpassen = () => {
  const s = Math.min(window.innerWidth / start[0], window.innerHeight / start[1]);
  tisch.style.transform = s === 1 ? '' : `scale(${s})`;
};
window.addEventListener('resize', anpassen);

// The program is German: one decimal separator on the whole page, whatever the browser's language.
const dezimalTrenner = () => ',';

function herunterladen(dateien) {
  for (const { name, bytes } of dateien) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }
}

// Printed pages become A4 pages of the page's print view, then the browser's print dialog opens.
async function drucken(seiten, bild) {
  if (!seiten.length) return;
  await document.fonts.ready;
  const druck = document.getElementById('druck');
  druck.replaceChildren(...seiten.map((seite) => {
    const c = document.createElement('canvas');
    c.width = seite.width;
    c.height = seite.height;
    c.style.width = `${(seite.width / seite.dpi) * 25.4}mm`;
    c.style.height = `${(seite.height / seite.dpi) * 25.4}mm`;
    const ctx = c.getContext('2d');
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, c.width, c.height);
    zeichne(ctx, seite.ops, seite.dpi, bild);
    return c;
  }));
  setTimeout(() => window.print(), 0);
}

// Both faces are in before the grid is built and measured.
async function schriftenLaden() {
  await Promise.all(['', 'bold '].map((f) => document.fonts.load(`${f}11px ${schriftFamilie}`).catch(() => [])));
}

// The module compiles while the faces load.
const [modul] = await Promise.all([
  Kurslotse({ oberflaeche: { ...dialoge, jetzt: () => new Date(), bildschirm: () => start, dezimalTrenner } }),
  schriftenLaden(),
]);
const binder = new Binder(modul, tisch);
if (telefon) new Telefon(modul, binder);
binder.nachHandler = async () => {
  herunterladen(modul.downloads());
  await drucken(modul.seiten(), binder.bild);
};
await binder.starten();
document.getElementById('laden').remove();
document.body.dataset.bereit = 'ja';
performance.mark('kurslotse-bereit');
// The page works offline once it has been loaded. Installing fetches every file again, so not
// before the grid takes clicks.
navigator.serviceWorker?.register('offline.js').catch(() => {});
