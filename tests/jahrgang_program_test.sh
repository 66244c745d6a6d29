#!/usr/bin/env bash
# The real abiturwahl-jahrgang as a coordinator runs it from a shell: help and version, mistakes
# on the command line, files it cannot read, the README's example report on the example year
# group (from the file and from standard input), the report as a table, the exit statuses, and
# colour on a terminal only, unless NO_COLOR is set.
#   jahrgang_program_test.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
source_dir=$2
example=$source_dir/docs/jahrgang-beispiel.csv
source "$(dirname "$0")/leftover_processes.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sanitizers < <(sanitizer_environment)
failures=0
fail() {
    echo "jahrgang_program_test: $*" >&2
    failures=$((failures + 1))
}

# run INPUT ARGS...: the program in a clean environment, reading INPUT; its status in $status,
# its output in $work/out and $work/err.
run() {
    local input=$1
    shift
    status=0
    env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "${sanitizers[@]}" timeout 30 "$program" "$@" \
        <"$input" >"$work/out" 2>"$work/err" || status=$?
}

# expect WHAT STATUS OUT-FIRST-LINE ERR-FIRST-LINE: the last run's status and first lines.
expect() {
    [[ $status == "$2" ]] || fail "$1: exit status $status, not $2"
    [[ $(head -n1 "$work/out") == "$3" ]] || fail "$1: stdout begins \"$(head -n1 "$work/out")\""
    [[ $(head -n1 "$work/err") == "$4" ]] || fail "$1: stderr begins \"$(head -n1 "$work/err")\""
}

usage="Aufruf: abiturwahl-jahrgang [--csv | --faecher] DATEI"
run /dev/null --help
expect "--help" 0 "$usage" ""
run /dev/null -v
expect "-v" 0 "abiturwahl-jahrgang (Abiturwahl) 1.0.0" ""
run /dev/null
expect "no file" 2 "" "abiturwahl-jahrgang: Welche Datei? Es fehlt der Name der Datei, oder „-“ für die Standardeingabe (Hilfe: abiturwahl-jahrgang --help)"
run /dev/null --bunt "$example"
expect "--bunt" 2 "" "abiturwahl-jahrgang: unbekannte Option „--bunt“ (Hilfe: abiturwahl-jahrgang --help)"
run /dev/null "$work/fehlt.csv"
expect "a missing file" 2 "" "abiturwahl-jahrgang: „$work/fehlt.csv“: Die Datei gibt es nicht."
run /dev/null "$program"
expect "a program as the file" 2 "" "abiturwahl-jahrgang: „$program“: Die Datei enthält Binärdaten (ein Nullbyte in Zeile 1) und ist keine Textdatei."

# The README's example, as the command prints it.
awk '/^\$ abiturwahl-jahrgang docs\/jahrgang-beispiel.csv$/ {on = 1; next} on && /^```$/ {exit} on' \
    "$source_dir/README.md" >"$work/readme"
[[ -s $work/readme ]] || fail "the README shows no example report"
run "$example" "$example"
expect "the example" 1 "$(head -n1 "$work/readme")" ""
cmp -s "$work/out" "$work/readme" || fail "the example's report differs from the README's: $(diff "$work/readme" "$work/out" | head -5)"
run "$example" -
expect "the example from standard input" 1 "$(head -n1 "$work/readme")" ""
cmp -s "$work/out" "$work/readme" || fail "the report from standard input differs from the README's"

run "$example" --csv "$example"
expect "--csv" 1 "$(printf '\xEF\xBB\xBF')Nr;Nachname;Vorname;Kurs;P1;P2;P3;P4;P5;BLL;Ergebnis;Beide Prüfungen auf erhöhtem Niveau gewählt;Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt;Mündliche Prüfung gewählt;Literarisch-sprachlich-künstlerisches Aufgabenfeld abgedeckt;Mathematisch-naturwissenschaftliches Aufgabenfeld abgedeckt;Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt;Mindestens zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik;kann ersetzen;Fehler"$'\r' ""
[[ $(wc -l <"$work/out") == 31 && $(grep -c $'\r$' "$work/out") == 31 ]] ||
    fail "--csv: not 31 lines ending in CRLF"
# The page's saved report is held against the same file (web/tests/jahrgang_chromium.test.mjs).
cmp -s "$work/out" "$source_dir/tests/data/jahrgang-beispiel-bericht.csv" ||
    fail "--csv: the report differs from tests/data/jahrgang-beispiel-bericht.csv"

# The exams per subject as a table; the page's table is held against the same file.
run "$example" --faecher "$example"
expect "--faecher" 1 "$(printf '\xEF\xBB\xBF')Prüfungen je Fach;erhöhtes Niveau, schriftlich;;grundlegendes Niveau, schriftlich;;mündlich;;"$'\r' ""
cmp -s "$work/out" "$source_dir/tests/data/jahrgang-beispiel-faecher.csv" ||
    fail "--faecher: the table differs from tests/data/jahrgang-beispiel-faecher.csv"
[[ $(wc -l <"$work/out") == $(grep -c $'\r$' "$work/out") ]] || fail "--faecher: a line not ending in CRLF"

head -n 2 "$example" >"$work/valid.csv"
run /dev/null "$work/valid.csv"
expect "all rules met" 0 "Zeile 2 · 1, Albrecht, Lena, 12a: alle Regeln erfüllt" ""

# On a terminal the verdicts are coloured, with NO_COLOR not.
terminal() {
    env -i PATH=/usr/bin:/bin LANG=C.UTF-8 TERM=xterm "${sanitizers[@]}" "$@" \
        script -qec "$(printf '%q ' "$program" "$example")" /dev/null </dev/null >"$work/tty" 2>&1 || true
}
terminal
grep -q $'\e\\[32malle Regeln erfüllt\e\\[0m' "$work/tty" || fail "no colour on a terminal"
terminal NO_COLOR=1
! grep -q $'\e\\[' "$work/tty" || fail "colour on a terminal with NO_COLOR=1"

((failures == 0)) || exit 1
echo "jahrgang_program_test: all passed"
