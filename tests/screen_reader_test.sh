#!/usr/bin/env bash
# What a blind pupil hears of the window through GNOME's screen reader Orca. In a session bus of
# its own and a virtual X display, Orca runs without a speech server and writes each utterance to
# a transcript (orca_without_speech.py); the program runs beside it and is used by keys alone:
# eight Tabs to "P2: Geschichte", Space, Orca's flat review of the window from its top line by
# line, then Tab round the whole cycle of the window's 40 buttons. The transcript must hold:
#   - after Space the choice ("checked") and the sentence on the verdicts it changed;
#   - in the flat review all seven verdicts and the closing picture;
#   - in the Tab cycle 40 different stops, none of them without a name (nowhere an utterance that
#     begins with a bare role such as "push button.").
# Then the program is closed by its closing picture and Orca is stopped; nothing of the session
# may outlive the test. The transcript is printed when a check fails. Each key waits for what Orca
# says to it: about half a minute on an idle machine, longer on a busy one.
#   screen_reader_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/virtual_display.sh"
source "$here/leftover_processes.sh"

SENTENCE="Erfüllt: Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt. 1 von 7 Regeln erfüllt."
VERDICTS=(
    "Beide Prüfungen auf erhöhtem Niveau gewählt"
    "Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt"
    "Mündliche Prüfung gewählt"
    "Literarisch-sprachlich-künstlerisches Aufgabenfeld abgedeckt"
    "Mathematisch-naturwissenschaftliches Aufgabenfeld abgedeckt"
    "Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt"
    "Mindestens zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik"
)

# Inside the session: Orca, the program, the keys.
if [[ ${2:-} == --in-session ]]; then
    work=$3
    transcript=$work/transcript.txt
    VIRTUAL_DISPLAY_PID="" app="" orca=""
    trap 'stop_process "$app"; stop_process "$orca"; stop_virtual_display' EXIT
    start_virtual_display "$work" || { echo "screen_reader_test: Xvfb did not start" >&2; exit 1; }

    # waits up to TENTHS tenths of a second until the transcript holds TEXT
    heard() {
        local text=$1 tries=$2 _
        for _ in $(seq "$tries"); do
            grep -qF -- "$text" "$transcript" 2>/dev/null && return 0
            sleep 0.1
        done
        return 1
    }
    step() { echo "=== $1" >>"$transcript"; }
    # the number of utterances in the transcript that match the extended regular expression
    count() { grep -cE -- "$1" "$transcript" || true; }
    # presses each key and waits, up to TENTHS tenths of a second, until one more utterance
    # matching PATTERN has been heard, so that a busy machine slows the test down instead of
    # letting Orca skip stops or mixing up the sections
    press() {
        local tries=$1 pattern=$2 key before _
        shift 2
        for key in "$@"; do
            before=$(count "$pattern")
            xdotool key --clearmodifiers "$key"
            for _ in $(seq "$tries"); do
                (($(count "$pattern") > before)) && break
                sleep 0.1
            done
            sleep 0.2
        done
    }
    STOP="^SPEECH OUTPUT: '.+ (push button|check box (not )?checked)\.'$"
    ANY="^SPEECH OUTPUT: "

    /usr/bin/python3 "$here/orca_without_speech.py" "$transcript" >"$work/orca.out" 2>&1 &
    orca=$!
    heard "Screen reader on." 300 || { echo "screen_reader_test: Orca did not start" >&2; exit 1; }

    step "start"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
    app=$!
    window=$(program_window "$app") || { echo "screen_reader_test: no window" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    heard "P1: Deutsch" 150 || { echo "screen_reader_test: Orca did not present the window" >&2; exit 1; }

    step "tabs"
    press 50 "$STOP" Tab Tab Tab Tab Tab Tab Tab Tab
    step "space"
    press 50 "$SENTENCE" space
    step "review"
    press 30 "$ANY" KP_Insert+KP_Home $(printf 'KP_Page_Up %.0s' $(seq 22))
    step "cycle"
    press 50 "$STOP" $(printf 'Tab %.0s' $(seq 40))
    step "end"

    click_closing_picture "$window"
    wait_for_end "$app" || { echo "screen_reader_test: the program did not end" >&2; exit 1; }
    status=0
    wait "$app" || status=$?
    app=""
    [[ $status == 0 ]] || { echo "screen_reader_test: the program ended with status $status" >&2; exit 1; }
    exit 0
fi

require_tools screen_reader_test Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher orca
# Found, not imported: Orca's modules connect to the accessibility bus when imported.
/usr/bin/python3 -c 'import importlib.util as u, sys; sys.exit(not (u.find_spec("orca") and u.find_spec("pyatspi")))' ||
    { echo "screen_reader_test: Orca or pyatspi is missing" >&2; exit 1; }

work=$(mktemp -d)
mark="HOME=$work/home"
trap 'end_marked_processes "$mark" 0 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work"/{home,config,cache,data,runtime}
chmod 700 "$work/runtime"

status=0
mapfile -t sanitizers < <(sanitizer_environment)
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    "${sanitizers[@]}" dbus-run-session -- "$0" "$program" --in-session "$work" || status=$?
if ! end_marked_processes "$mark" 50; then
    echo "screen_reader_test: processes of the session outlived it (listed above)" >&2
    exit 1
fi
[[ $status == 0 ]] || exit "$status"

# The utterances between the step marker FROM and the next marker.
section() {
    awk -v from="=== $1" '$0 == from { on = 1; next } /^=== / { on = 0 } on' "$work/transcript.txt"
}
problems=()
space=$(section space)
grep -qxF "SPEECH OUTPUT: 'checked'" <<<"$space" || problems+=("Space: the choice was not heard")
grep -qF "$SENTENCE" <<<"$space" || problems+=("Space: the sentence was not heard")
review=$(section review)
for verdict in "${VERDICTS[@]}" ; do
    grep -qE "$verdict: (nicht )?erfüllt" <<<"$review" || problems+=("flat review: no \"$verdict\"")
done
grep -qF "Ende: Programm schließen" <<<"$review" || problems+=("flat review: no closing picture")
stops=$(section cycle | grep -E "^SPEECH OUTPUT: '.+ (push button|check box (not )?checked)\.'$" |
    sort -u | wc -l)
[[ $stops == 40 ]] || problems+=("Tab cycle: $stops different stops heard, not 40")
unnamed=$(grep -E "^SPEECH OUTPUT: '(push button|check box|toggle button|image|panel|filler)\b" \
    "$work/transcript.txt" || true)
[[ -z $unnamed ]] || problems+=("stops without a name: $unnamed")

if ((${#problems[@]})); then
    cat "$work/transcript.txt"
    printf 'screen_reader_test: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "screen_reader_test: $(grep -c '^SPEECH OUTPUT' "$work/transcript.txt") utterances heard as expected"
