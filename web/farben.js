// Colours as the program stores them (red in the low byte); system colours resolved the way the
// desktop edition shows them.
const systemFarben = { 3: 0xdbcdbf, 5: 0xffffff, 8: 0x000000, 15: 0xf0f0f0 };

export const durchsichtig = 0x80000000;
const schwarz = 0x000000;
const weiss = 0xffffff;

const aufgeloest = (wert) => (wert >= durchsichtig ? systemFarben[wert - durchsichtig] ?? systemFarben[15] : wert);

export function farbe(wert) {
  const w = aufgeloest(wert);
  return `rgb(${w & 255},${(w >> 8) & 255},${(w >> 16) & 255})`;
}

function leuchtdichte(wert) {
  const w = aufgeloest(wert);
  const [r, g, b] = [w & 255, (w >> 8) & 255, (w >> 16) & 255].map((v) => {
    const s = v / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// The contrast ratio of two colours of the program.
export function kontrast(a, b) {
  const [la, lb] = [leuchtdichte(a), leuchtdichte(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// Black or white, whichever stands out more from a background colour of the program.
export const schriftAuf = (hintergrund) =>
  (kontrast(schwarz, hintergrund) >= kontrast(weiss, hintergrund) ? schwarz : weiss);

// The page's own face with Tahoma's metrics (kurslotse.css); the device's Tahoma when it has one.
export const schriftFamilie = '"Kurslotse Tahoma"';

// A font of the program in CSS: points count 1/72 inch at the given resolution.
export function schrift(font, dpi = 96) {
  const pixel = font.height > 0 ? font.height : (font.size * dpi) / 72;
  const familie = font.name === 'Tahoma' ? `${schriftFamilie}, sans-serif` : `"${font.name}", serif`;
  return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${pixel}px ${familie}`;
}
