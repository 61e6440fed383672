// Colours as the program stores them (red in the low byte); system colours resolved the way the
// desktop edition shows them.
const systemFarben = { 3: 'rgb(191,205,219)', 5: '#ffffff', 8: '#000000', 15: '#f0f0f0' };

export const durchsichtig = 0x80000000;

export function farbe(wert) {
  if (wert >= durchsichtig) return systemFarben[wert - durchsichtig] ?? systemFarben[15];
  return `rgb(${wert & 255},${(wert >> 8) & 255},${(wert >> 16) & 255})`;
}

// The page's own face with Tahoma's metrics (kurslotse.css); the device's Tahoma when it has one.
export const schriftFamilie = '"Kurslotse Tahoma"';

// A font of the program in CSS: points count 1/72 inch at the given resolution.
export function schrift(font, dpi = 96) {
  const pixel = font.height > 0 ? font.height : (font.size * dpi) / 72;
  const familie = font.name === 'Tahoma' ? `${schriftFamilie}, sans-serif` : `"${font.name}", serif`;
  return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${pixel}px ${familie}`;
}
