#!/usr/bin/env bash
# Writes the expected results of every case in faelle.txt with the command-line tool given,
# e.g.  tests/faelle/erwartung.sh build/src/cli/kurslotse-cli
# Only for a deliberate change of the program's answers: review the diff before committing.
set -euo pipefail
cli=$(realpath "$1")
cd "$(dirname "$0")"
datum=01.02.2021

# Runs the tool in the case folder; keeps stdout in $2, stderr in $3 (each only if not empty)
# and the exit status in $4.
laufen() { # case, stdout file, stderr file, status file, arguments...
  local fall=$1 aus=$2 fehler=$3 status=$4; shift 4
  local rc=0
  (cd "$fall" && LC_ALL=de_DE.UTF-8 "$cli" "$@" >"$aus.neu" 2>"$fehler.neu") || rc=$?
  for f in "$fall/$aus" "$fall/$fehler"; do
    if [[ -s $f.neu ]]; then mv "$f.neu" "$f"; else rm -f "$f.neu" "$f"; fi
  done
  echo "$rc" >"$fall/$status"
}

grep -v '^#' faelle.txt | while read -r fall _; do
  [[ -n $fall ]] || continue
  plan=plan.abi
  if [[ -f $fall/scan.txt ]]; then
    rm -f "$fall/erwartet.abi"
    laufen "$fall" scan.aus scan.fehler scan.status scan --ausgabe erwartet.abi -- "$(cat "$fall/scan.txt")"
    rm -f "$fall/scan.aus"
    [[ -f $fall/erwartet.abi ]] || continue
    plan=erwartet.abi
  fi
  laufen "$fall" pruefen.txt pruefen.fehler pruefen.status pruefen "$plan" --datum "$datum"
  laufen "$fall" pruefen.json pruefen.fehler pruefen.status pruefen "$plan" --datum "$datum" --json
  # The estimate only for a possible plan; for any other it repeats the report.
  rm -f "$fall"/abiturnote.*
  if [[ $(cat "$fall/pruefen.status") == 0 ]]; then
    laufen "$fall" abiturnote.txt abiturnote.fehler abiturnote.status abiturnote "$plan" --datum "$datum"
    laufen "$fall" abiturnote.json abiturnote.fehler abiturnote.status abiturnote "$plan" --datum "$datum" --json
  fi
done
