#!/usr/bin/env bash
# The results form on a damaged rounds file: a played tournament of 7 teams
# whose rounds file is cut at 60 % of its bytes is opened with Ctrl+O and
# its results form says at its opening that the file could not be read.
# Round 1 is changed on lane 1 to 7:3; "OK" asks before writing over the
# file: No keeps it byte for byte and the form open, Yes writes it whole
# with the round and goes on with "Drucken" and "Nächste Runde" (both No,
# the form closes); then "Beenden", not saving the tournament.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_seven_played_tournament "$name"
xr_cut_file "$rounds" rounds
if xr_lines "$rounds" >/dev/null; then xr_fail "the cut rounds file still reads whole"; fi

xr_open_tournament "$name"

# "Ergebnisse" - "Ergebnisse eingeben und ändern": one box on the damaged
# file before the form takes input, then round 1 is shown.
xr_menu e e
xr_answer Ergebnisse Return
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
xr_focus "$form"

# Lane 1 (7 against 2) from 5:3 to 7:3, then "OK".
xr_click_dlu "$form" 212 49
xr_key ctrl+a
xr_type 7
xr_key Tab ctrl+a
xr_type 3
confirm() { xr_focus "$form"; xr_click_dlu "$form" 440 387; }

# "Nein" (n): nothing is written, no further question, the form stays open.
confirm
box=$(xr_wait_window '^Ergebnisse$' 10) || xr_fail "OK did not ask before writing over the damaged file"
[ -n "${XR_SHOT_DIR:-}" ] && import -window "$box" "$XR_SHOT_DIR/results-damaged-question.png"
xr_focus "$box"
xr_key n
xr_no_window '^Ergebnisse$' 10
cmp -s "$rounds" "$XR_TMP/rounds.before" || xr_fail "No wrote the damaged rounds file"
xdotool search --onlyvisible --name '^(Drucken|Nächste Runde)$' >/dev/null 2>&1 &&
  xr_fail "No went on with the questions"
xr_wait_window "^Ergebnisse $name\$" 2 >/dev/null || xr_fail "the form closed on No"

# Return is Yes: the file is written whole, then the usual questions.
confirm
xr_answer Ergebnisse Return
xr_answer Drucken n
xr_answer "Nächste Runde" n
xr_no_window "^Ergebnisse $name\$" 10

xr_lines "$rounds" >/dev/null || xr_fail "the rounds file does not read whole after Yes"
xr_expect_line "$rounds" 1 " 7"
xr_expect_line "$rounds" 2 " 3"
# Lane 2 as it was read; team 7, first on lane 1, 2 game points and 7:3.
xr_expect_line "$rounds" 3 " 5"
xr_expect_line "$rounds" 4 " 3"
xr_expect_line "$rounds" 25 " 2"
xr_expect_line "$rounds" 26 " 7"
xr_expect_line "$rounds" 27 " 3"
# All 7 rounds of 27 lines.
[ "$(xr_lines "$rounds" | wc -l)" -eq 189 ] || xr_fail "the rounds file has $(xr_lines "$rounds" | wc -l) lines"
cp "$rounds" "$XR_TMP/rounds.after"

# "Beenden" asks whether to save the tournament; "Nein" (n) answers No.
xr_focus "$XR_MAIN"
xr_menu d b
xr_answer Speichern n
xr_wait_exit 10
cmp -s "$rounds" "$XR_TMP/rounds.after" || xr_fail "the rounds file changed after the form wrote it"
echo "road results-damaged: kept on No, written whole on Yes"
