#!/usr/bin/env bash
# The results form on files it cannot read: a played tournament of 7 teams
# (every lane 5:3) is opened with Ctrl+O. Its mode template is then cut
# short: the results form says so at its opening, "OK" on a typed round says
# so again and stores nothing, and "Abbrechen" closes the form. The template
# back and the teams file deleted: the form says so at its opening, shows no
# names and "OK" stores nothing. The teams file back: "OK" shows the lanes
# again with their names and stored results and stores nothing; a second
# "OK" stores the round as shown. Then "&Beenden", not saving.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_seven_played_tournament "$name"
template=$(xr_host "C:\\Pirol_07\\Modi\\Sieben Mannschaften.rtf")
xr_expect_file "$template"
cp "$template" "$XR_TMP/template.whole"
cp "$teams" "$XR_TMP/teams.whole"
cp "$rounds" "$XR_TMP/rounds.before"

xr_open_tournament "$name"

open_results() {
  xr_focus "$XR_MAIN"
  xr_menu e e
  # One box on the file before the form takes input.
  xr_answer Ergebnisse Return "$1"
  form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
  xr_focus "$form"
}
confirm() { xr_focus "$form"; xr_click_dlu "$form" 440 387; }
# "OK" refused with one box: no question, the rounds file as before, the form open.
refused() {
  xr_answer Ergebnisse Return "$1"
  xr_settle
  if xdotool search --onlyvisible --name '^(Drucken|Nächste Runde|Endergebnis)$' >/dev/null 2>&1; then
    xr_fail "$1: a question followed the refusal"
  fi
  cmp -s "$rounds" "$XR_TMP/rounds.before" || xr_fail "$1: the rounds file was written"
  xr_wait_window "^Ergebnisse $name\$" 2 >/dev/null || xr_fail "$1: the form closed"
}
# The text of the result box under dialog units (x, y), through the clipboard;
# the clipboard emptied first serves on apart from the output, since an
# empty box copies nothing that would end it.
box_text() {
  printf '' | xclip -selection clipboard -i >/dev/null 2>&1
  xr_focus "$form"
  xr_click_dlu "$form" "$1" "$2"
  xr_key ctrl+a ctrl+c
  xclip -selection clipboard -o 2>/dev/null || true
}

# The template cut while the program runs; lane 1 typed as 7:3.
xr_cut_file "$template" template
open_results results-unread-template-opened
xr_click_dlu "$form" 212 49
xr_key ctrl+a
xr_type 7
xr_key Tab ctrl+a
xr_type 3
confirm
refused results-unread-template-ok
# "Abbrechen".
xr_click_dlu "$form" 558 387
xr_no_window "^Ergebnisse $name\$" 10

# The template back, the teams file gone: no names, and "OK" stores no draws.
cp "$XR_TMP/template.whole" "$template"
rm "$teams"
open_results results-unread-teams-opened
[ -z "$(box_text 212 49)$(box_text 237 49)" ] || xr_fail "lane 1 shows a result without its teams"
confirm
refused results-unread-teams-ok

# The teams file back: the lanes are shown again with what is stored.
cp "$XR_TMP/teams.whole" "$teams"
confirm
refused results-unread-names-read
got=$(echo $(box_text 212 49) $(box_text 237 49) $(box_text 212 74) $(box_text 237 74))
[ "$got" = "5 3 5 3" ] || xr_fail "the lanes shown again hold '$got', expected '5 3 5 3'"

# A second "OK" stores round 1 as shown and asks on; both No.
confirm
xr_answer Drucken n
xr_answer "Nächste Runde" n
xr_no_window "^Ergebnisse $name\$" 10
for n in 1 3 5; do xr_expect_line "$rounds" "$n" " 5"; xr_expect_line "$rounds" $((n + 1)) " 3"; done
[ "$(xr_lines "$rounds" | wc -l)" -eq 189 ] || xr_fail "the rounds file has $(xr_lines "$rounds" | wc -l) lines"

xr_end_without_saving
cmp -s "$teams" "$XR_TMP/teams.whole" || xr_fail "the teams file was written"
echo "road results-unread: a cut template and a missing teams file named, no round stored over them"
