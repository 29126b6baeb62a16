#!/usr/bin/env bash
# The results form when its rounds file cannot be written: a stored
# four-team tournament (3 rounds, none played) with a read-only rounds file
# is opened with Ctrl+O. Round 1 is typed and confirmed: the "Speichern"
# box names the file, no question follows, the form stays on round 1 with
# the typed results and the file is unchanged. Made writable, a second "OK"
# stores the round and asks on. The last round goes the same way; then the
# final result goes to the clipboard with a text the user lengthened in the
# box past 2,000 characters, and comes back whole; "&Beenden", not saving.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtpokal
xr_tournament_files "$name"
printf '%s\n' " 4" " 2" " 0" " 0" " 0" "$name" "1.3.2009" "Leiter" "Schiri" "EC Test" | xr_write "$header"
for i in 1 2 3 4; do printf '%s\n' "$i" "Verein $i" "Kapitaen $i" "" "" "" ""; done | xr_write "$teams"
# Three unplayed rounds: 4 lane lines and 3 lines for each of 4 teams.
for i in $(seq 1 48); do echo " 0"; done | xr_write "$rounds"
chmod 444 "$rounds"
cp "$rounds" "$XR_TMP/rounds.before"

xr_open_tournament "$name"
xr_menu e e
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
xr_focus "$form"

# Lane 1 and lane 2, first shooter and opponent, from the first box on.
enter_round() {
  xr_focus "$form"
  xr_click_dlu "$form" 212 49
  local v
  for v in "$@"; do
    xr_key ctrl+a
    xr_type "$v"
    xr_key Tab
  done
}
confirm() { xr_focus "$form"; xr_click_dlu "$form" 440 387; }
# The text of the box under dialog units (x, y), copied through the clipboard.
box_text() {
  printf '' | xclip -selection clipboard -i
  xr_focus "$form"
  xr_click_dlu "$form" "$1" "$2"
  xr_key ctrl+a ctrl+c
  xclip -selection clipboard -o 2>/dev/null || true
}
# No question may come once the program has handled the OK.
no_question() {
  xr_settle
  if xdotool search --onlyvisible --name '^(Drucken|Nächste Runde|Endergebnis)$' >/dev/null 2>&1; then
    xr_fail "a question followed the failed write"
  fi
}
expect_boxes() {
  local got
  got="$(box_text 212 49) $(box_text 237 49) $(box_text 212 74) $(box_text 237 74)"
  [ "$got" = "$1" ] || xr_fail "the boxes hold '$got', expected '$1'"
}

# Round 1 against the read-only file.
enter_round 7 3 5 5
confirm
xr_answer Speichern Return results-write-failed-box
no_question
xr_wait_window "^Ergebnisse $name\$" 2 >/dev/null || xr_fail "the form closed after the failed write"
[ -n "${XR_SHOT_DIR:-}" ] && import -window "$form" "$XR_SHOT_DIR/results-write-failed-form.png"
cmp -s "$rounds" "$XR_TMP/rounds.before" || xr_fail "the read-only rounds file changed"
expect_boxes "7 3 5 5"

# Writable again: the second "OK" stores round 1 and asks on.
chmod 644 "$rounds"
confirm
xr_answer Drucken n
xr_answer "Nächste Runde" Return
xr_expect_line "$rounds" 1 " 7"
xr_expect_line "$rounds" 2 " 3"
xr_expect_line "$rounds" 3 " 5"
xr_expect_line "$rounds" 4 " 5"

enter_round 2 9 6 6
confirm
xr_answer Drucken n
xr_answer "Nächste Runde" Return

# The last round against the read-only file: no "Endergebnis".
enter_round 4 4 11 6
chmod 444 "$rounds"
cp "$rounds" "$XR_TMP/rounds.two"
confirm
xr_answer Speichern Return
no_question
cmp -s "$rounds" "$XR_TMP/rounds.two" || xr_fail "the read-only rounds file changed at the last round"
expect_boxes "4 4 11 6"
chmod 644 "$rounds"
confirm
xr_answer Endergebnis Return
xr_answer Mannschaftsmitglieder n
xr_answer Aufsteiger n
xr_answer Absteiger n
xr_expect_line "$rounds" 33 " 4"
xr_expect_line "$rounds" 36 " 6"

# Options "ok"; the text is lengthened in the box by a long note, then
# "Drucken nach Bearbeitung mit Word" and "ok".
xr_focus "$form"
xr_click_dlu "$form" 313 296
xr_click_dlu "$form" 400 100
xr_key ctrl+End
note=""
for i in $(seq 1 40); do note+="Anmerkung $i: Spielfeld Süd, Bahnen nachgezogen, Eis einwandfrei, Wertung gültig."$'\n'; done
note+="ENDE DER ANMERKUNGEN"
xr_paste "$note"
xr_click_dlu "$form" 277 342
xr_click_dlu "$form" 462 350
xr_answer "Ausgabe über Word" Return
clip=$(xclip -selection clipboard -o)
chars=$(printf '%s' "$clip" | wc -m)
[ "$chars" -gt 3000 ] || xr_fail "the clipboard holds $chars characters"
grep -qF "Rang  Vereinsname" <<<"$clip" || xr_fail "the clipboard lacks the head of the result"
[ "$(tail -1 <<<"$clip")" = "ENDE DER ANMERKUNGEN" ] || xr_fail "the clipboard lacks the end of the text: $(tail -1 <<<"$clip")"

xr_focus "$form"
xr_click_dlu "$form" 558 387
xr_no_window "^Ergebnisse $name\$" 10
xr_end_without_saving
echo "road results-write-failed: no question after a failed write, stored on the second OK, whole text on the clipboard"
