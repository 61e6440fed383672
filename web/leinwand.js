// Replays the program's recorded drawings on an HTML canvas; one device unit is one canvas pixel.
import { durchsichtig, farbe, kontrast, schrift, schriftAuf } from './farben.js';

export const BildGroesse = 100;

const abspielen = {
  text(ctx, op, dpi) {
    ctx.font = schrift(op.font, dpi);
    ctx.textBaseline = 'top';
    if (op.background !== durchsichtig) {
      const m = ctx.measureText(op.text);
      ctx.fillStyle = farbe(op.background);
      ctx.fillRect(op.x, op.y, m.width, m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    }
    ctx.fillStyle = farbe(op.font.color);
    ctx.fillText(op.text, op.x, op.y);
    if (op.font.underline) {
      const m = ctx.measureText(op.text);
      ctx.fillRect(op.x, op.y + m.fontBoundingBoxAscent + 1, m.width, 1);
    }
  },
  line(ctx, op) {
    ctx.strokeStyle = farbe(op.color);
    ctx.lineWidth = Math.max(1, op.width);
    const halb = ctx.lineWidth % 2 ? 0.5 : 0;
    ctx.beginPath();
    ctx.moveTo(op.x1 + halb, op.y1 + halb);
    ctx.lineTo(op.x2 + halb, op.y2 + halb);
    ctx.stroke();
  },
  fill(ctx, op) {
    ctx.fillStyle = farbe(op.color);
    ctx.fillRect(op.rect.left, op.rect.top, op.rect.width, op.rect.height);
  },
  rectangle(ctx, op) {
    const r = op.rect;
    umriss(ctx, op, () => ctx.rect(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1));
  },
  ellipse(ctx, op) {
    const r = op.rect;
    umriss(ctx, op, () => ctx.ellipse(r.left + r.width / 2, r.top + r.height / 2, (r.width - 1) / 2, (r.height - 1) / 2, 0, 0, 2 * Math.PI));
  },
  picture(ctx, op, dpi, bild) {
    ctx.save();
    ctx.translate(op.rect.left, op.rect.top);
    ctx.scale(op.rect.width / BildGroesse, op.rect.height / BildGroesse);
    zeichne(ctx, bild(op.picture), dpi, bild);
    ctx.restore();
  },
};

function umriss(ctx, op, pfad) {
  ctx.beginPath();
  pfad();
  if (op.brush !== durchsichtig) {
    ctx.fillStyle = farbe(op.brush);
    ctx.fill();
  }
  ctx.strokeStyle = farbe(op.pen);
  ctx.lineWidth = Math.max(1, op.penWidth);
  ctx.stroke();
}

// Where a text's colour does not read at this contrast on what lies under it, black or white does.
const Mindestkontrast = 4.5;

const innen = (r, x, y) => x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;

function lesbar(op, flaechen) {
  const unter = op.background !== durchsichtig ? op.background
    : flaechen.findLast((f) => innen(f.rect, op.x + 1, op.y + 1))?.farbe;
  if (unter === undefined || kontrast(op.font.color, unter) >= Mindestkontrast) return op;
  return { ...op, font: { ...op.font, color: schriftAuf(unter) } };
}

// bild(name) gives the ops of one of the program's own pictures. With lesbar, every text reads on
// its background as the phone's pages must; elsewhere the program's colours stay as they are.
export function zeichne(ctx, ops, dpi, bild, { lesbar: lesbarMachen = false } = {}) {
  ctx.save();
  const flaechen = [];
  for (const op of ops) {
    if (lesbarMachen && op.op === 'fill') flaechen.push({ rect: op.rect, farbe: op.color });
    if (lesbarMachen && op.op === 'rectangle' && op.brush !== durchsichtig) flaechen.push({ rect: op.rect, farbe: op.brush });
    abspielen[op.op](ctx, lesbarMachen && op.op === 'text' ? lesbar(op, flaechen) : op, dpi, bild);
  }
  ctx.restore();
}
