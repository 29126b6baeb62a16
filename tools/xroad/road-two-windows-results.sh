#!/usr/bin/env bash
# Two windows at once: a played tournament of 7 teams is opened with Ctrl+O
# and its results form stays open while the main window enters special
# events through its panels. In every order the form's "OK" keeps what the
# main window stored:
#   1. team 4 disqualified, then "OK" on round 1 (its boxes still show 5:3);
#   2. a deduction of 3 for team 5, then "OK" on round 2;
#   3. an abort after round 4, then "OK" on round 3: refused with the
#      abort's warning, nothing stored.
# Then "Abbrechen", "Beenden"; the files are checked.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_tournament_files "$name"

printf '%s\n' " 7" " 3" " 1" " 0" " 0" "$name" "12.1.2009" "Gruber" "Maier" "EC Haag" | xr_write "$header"
xr_seven_teams | xr_write "$teams"
xr_seven_played_rounds | xr_write "$rounds"

# Line (1-based) of team t's game points in round r (both 1-based): 27 lines
# a round, 6 lane lines, then 3 lines a team.
gp_line() { echo $((27 * ($1 - 1) + 6 + 3 * ($2 - 1) + 1)); }
# Round r, team t: game points, plus and minus points.
expect_team() {
  local l
  l=$(gp_line "$1" "$2")
  xr_expect_line "$rounds" "$l" "$3"
  xr_expect_line "$rounds" $((l + 1)) "$4"
  xr_expect_line "$rounds" $((l + 2)) "$5"
}
answer() {  # caption, key
  local box
  box=$(xr_wait_window "^$1\$" 10) || xr_fail "no box '$1'"
  xr_focus "$box"
  xr_key "$2"
  xr_no_window "^$1\$" 10
}

xr_open_tournament "$name"

ok_x=$XR_ENTRY_OK_X ok_y=$XR_ENTRY_OK_Y

# "Ergebnisse" - "Ergebnisse eingeben und ändern": round 1 is shown.
xr_key alt+e e
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
confirm() { xr_focus "$form"; xr_click_dlu "$form" 440 387; }

# 1. Disqualification of team 4 in the main window, then "OK" on round 1,
# whose lane 3 (5 against 4) still shows 5:3.
xr_focus "$XR_MAIN"
xr_key alt+b d
sleep 0.5
xr_type 4
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
answer "Information Disqualifikation" Return
confirm
answer Drucken Escape
answer "Nächste Runde" Return

# 2. Deduction of 3 for team 5, then "OK" on round 2.
xr_focus "$XR_MAIN"
xr_key alt+b p
sleep 0.5
xr_type 5
xr_click "$XR_MAIN" $((560 * 6 / 4 + 12 + XR_MAIN_DX)) $((74 * 13 / 8 + 12 + XR_MAIN_DY))
xr_type 3
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
answer "Information Abzug Spielpunkte" Return
confirm
answer Drucken Escape
answer "Nächste Runde" Return
before_abort=$(xr_lines "$rounds")

# 3. Abort after round 4 in the main window; the form's "OK" on round 3
# is refused and stores nothing.
xr_focus "$XR_MAIN"
xr_key alt+b t
sleep 0.5
xr_type 4
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
answer "Hinweis Turnierabbruch" Return
aborted=$(xr_lines "$rounds")
[ "$aborted" != "$before_abort" ] || xr_fail "the abort did not change the rounds file"
confirm
answer "Info Turnierabbruch" Return
[ "$(xr_lines "$rounds")" = "$aborted" ] || xr_fail "the refused OK changed the rounds file"
xdotool search --onlyvisible --name '^(Drucken|Nächste Runde)$' >/dev/null 2>&1 &&
  xr_fail "the refused OK asked its questions"

# "Abbrechen" closes the form; "Beenden" asks whether to save: Escape is No.
xr_focus "$form"
xr_click_dlu "$form" 558 387
xr_no_window "^Ergebnisse $name\$" 10
xr_focus "$XR_MAIN"
xr_key alt+d b
answer Speichern Escape
xr_wait_exit 10

# Both markers stay in the teams file, which the form never writes.
xr_expect_line "$teams" 23 "SC Riessersee d_q"
xr_expect_line "$teams" 30 "EV Fuessen abz_3"
# Round 1 (7-2, 3-6, 5-4; team 1 sits out) as confirmed: 5:3 scored, the
# disqualified team 4 0:2 with 0:0 stock points, the team sitting out as stored.
expect_team 1 7 " 2" " 5" " 3"
expect_team 1 2 " 0" " 3" " 5"
expect_team 1 5 " 2" " 0" " 0"
expect_team 1 4 " 0" " 0" " 0"
expect_team 1 1 " 1" " 4" " 4"
# Round 2 (1-3, 4-7, 6-5): confirmed, team 4 again 0:2.
expect_team 2 1 " 2" " 5" " 3"
expect_team 2 7 " 2" " 0" " 0"
expect_team 2 4 " 0" " 0" " 0"
# Round 3 (2-4, 1-5, 6-7) was not confirmed: team 6 keeps what was stored.
expect_team 3 6 " 1" " 4" " 4"
expect_team 3 2 " 2" " 0" " 0"
# Rounds 5 to 7 are cancelled for every team.
for r in 5 6 7; do
  for t in $(seq 1 7); do expect_team "$r" "$t" " 0" " 0" " 0"; done
done
echo "road two-windows-results: every event kept"
