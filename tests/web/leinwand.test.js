// The phone's drawings read at 4.5 : 1: a drawn text whose colour does not on what lies under it
// is shown in black or white; the desktop-sized page keeps the program's colours.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { zeichne } from '../../web/leinwand.js';

// A canvas that notes the colour each text is written in.
function leinwand() {
  const texte = [];
  return {
    texte,
    save() {}, restore() {}, fillRect() {},
    measureText: () => ({ width: 40, fontBoundingBoxAscent: 9, fontBoundingBoxDescent: 2 }),
    fillText(text) { texte.push([text, this.fillStyle]); },
  };
}

const schrift = (color) => ({ name: 'Tahoma', size: 8, height: 0, bold: false, italic: false, underline: false, color });
const flaeche = (color) => ({ op: 'fill', color, rect: { left: 0, top: 0, width: 100, height: 20 } });
const text = (color, background = 0x80000000) => ({ op: 'text', text: 'Mathematik', x: 2, y: 2, background, font: schrift(color) });

test('a drawn text on the phone reads on its background, elsewhere it keeps its colour', () => {
  const faelle = [
    // ops, colour on the phone, colour elsewhere
    { ops: [flaeche(0x008000), text(0x000000)], telefon: 'rgb(255,255,255)', sonst: 'rgb(0,0,0)' },  // 4.1 : 1
    { ops: [flaeche(0x00ffff), text(0x000000)], telefon: 'rgb(0,0,0)', sonst: 'rgb(0,0,0)' },  // yellow reads
    { ops: [text(0xffffff, 0x00ffff)], telefon: 'rgb(0,0,0)', sonst: 'rgb(255,255,255)' },  // its own background
    { ops: [text(0x808080)], telefon: 'rgb(128,128,128)', sonst: 'rgb(128,128,128)' },  // nothing known under it
  ];
  for (const { ops, telefon, sonst } of faelle) {
    for (const [lesbar, farbe] of [[true, telefon], [false, sonst]]) {
      const ctx = leinwand();
      zeichne(ctx, ops, 96, () => [], { lesbar });
      assert.deepEqual(ctx.texte, [['Mathematik', farbe]], JSON.stringify({ ops, lesbar }));
    }
  }
});
