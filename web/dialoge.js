// The program's modal dialogs and message boxes as HTML dialogs; each answers with a promise that
// the program waits for.

function dialog(id, titel, text) {
  const d = document.getElementById(id);
  d.querySelector('h2').textContent = titel;
  const p = d.querySelector('p.text');
  if (p) p.textContent = text;
  return d;
}

// Opens the dialog and resolves with what the button pressed gives (Escape: the cancel value).
function antwort(d, werte, abbruch) {
  return new Promise((fertig) => {
    const knoepfe = [...d.querySelectorAll('button[data-antwort]')];
    const schliessen = (wert) => {
      knoepfe.forEach((k) => { k.onclick = null; });
      d.oncancel = null;
      d.close();
      fertig(wert);
    };
    knoepfe.forEach((k) => { k.onclick = (e) => { e.preventDefault(); schliessen(werte[k.dataset.antwort]()); }; });
    d.oncancel = (e) => { e.preventDefault(); schliessen(abbruch); };
    d.showModal();
  });
}

export const dialoge = {
  frage(titel, text) {
    return antwort(dialog('frage', titel, text), { ja: () => true, nein: () => false }, false);
  },
  meldung(titel, text, fehler) {
    const d = dialog('meldung', titel, text);
    d.classList.toggle('fehler', fehler);
    return antwort(d, { ok: () => undefined }, undefined);
  },
  // A file from the device: { name, bytes } or null when cancelled.
  async oeffnen(titel) {
    const d = dialog('oeffnen', titel || 'Öffnen');
    const feld = d.querySelector('input[type=file]');
    feld.value = '';
    const datei = await antwort(d, { ok: () => feld.files[0] ?? null, abbrechen: () => null }, null);
    return datei ? { name: datei.name, bytes: new Uint8Array(await datei.arrayBuffer()) } : null;
  },
  // The name to save under, or null when cancelled.
  speichern(titel, vorschlag) {
    const d = dialog('speichern', titel || 'Speichern unter');
    const feld = d.querySelector('input[type=text]');
    feld.value = vorschlag;
    const name = antwort(d, { ok: () => feld.value.trim() || null, abbrechen: () => null }, null);
    feld.focus();
    return name;
  },
};
