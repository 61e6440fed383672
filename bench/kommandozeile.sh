#!/usr/bin/env bash
# The command-line tool's commands as whole processes, against a program on Qt's core that reads
# a student file and prints a line (cli_referenz), a cancelled course on a level of one student;
# the year-group listing of an empty level and of 1,000 and 5,000 files. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"; $sudo apt-get install -y hyperfine; }
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
cli=build/src/cli/kurslotse-cli
faelle=tests/faelle
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A level directory of n copies of one plan, each in the class list (Windows-1252).
jahrgang() { # directory, number of files
  local ef="$1/EF"
  mkdir -p "$ef"
  {
    printf 'Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n'
    for ((i = 0; i < $2; i++)); do
      printf '"%d";"1";"w";"EF";"a";"M\xfcller%d";"Anna";"2006"\r\n' "$i" "$i"
      ln -f "$faelle/gueltige_ef_wahl/plan.abi" "$ef/Müller${i}_Anna.abi"
    done
  } >"$ef/Schüler EF.txt"
}
for n in 0 1 1000 5000; do jahrgang "$tmp/s$n" "$n"; done

datum="--datum 01.02.2021"
hyperfine --warmup 5 --runs 30 -N \
  "build/bench/cli_referenz $faelle/zwei_lk_a/plan.abi" \
  "$cli pruefen $faelle/gueltige_ef_wahl/plan.abi $datum" \
  "$cli abiturnote $faelle/alle_noten/plan.abi $datum" \
  "$cli code $faelle/gueltige_ef_wahl/plan.abi" \
  "$cli scan --ausgabe $tmp/scan.abi -- '$(cat "$faelle/scan_gueltig/scan.txt")'" \
  "$cli stufe $tmp/s0 $datum" \
  "$cli ausfall $tmp/s1 --kurs Biologie --art LK $datum"
hyperfine --warmup 2 --runs 20 -N \
  "build/bench/cli_referenz $faelle/zwei_lk_a/plan.abi" \
  "$cli stufe $tmp/s0 $datum" \
  "$cli stufe $tmp/s1000 $datum" \
  "$cli stufe $tmp/s5000 $datum"
