#!/usr/bin/env bash
# Two windows at once: a played tournament of 7 teams is opened with Ctrl+O
# and its results form stays open while the main window enters special
# events through its panels. In every order the form's "OK" keeps what the
# main window stored:
#   1. team 6 not appeared while round 1 is shown (its lane 2, 3-6, still
#      shows 5:3): "OK" stores nothing, says so and shows the walkover; the
#      second "OK" stores it;
#   2. team 2 disqualified while round 2 is shown, in which it sits out:
#      "OK" on round 2 stores at once, with team 6's walkover filled in;
#   3. a deduction of 3 for team 5, then "OK" on round 3 with the walkovers
#      of both marked teams;
#   4. an abort after round 4, then "OK" on round 4: refused with the
#      abort's warning, nothing stored.
# Then "Abbrechen", "Beenden"; the files are checked.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_seven_played_tournament "$name"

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
xr_open_tournament "$name"

ok_x=$XR_ENTRY_OK_X ok_y=$XR_ENTRY_OK_Y

# "Ergebnisse" - "Ergebnisse eingeben und ändern": round 1 is shown.
xr_menu e e
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
confirm() { xr_focus "$form"; xr_click_dlu "$form" 440 387; }

# 1. "Nichtantreten" of team 6 in the main window: the choice "Bitte hier
# klicken um die Mannschaft als nicht angetreten zu kennzeichnen", its "ok",
# the start number into the box it focuses, the entry's "ok".
xr_focus "$XR_MAIN"
xr_menu b n
xr_click "$XR_MAIN" $((405 * 6 / 4 + 12 + XR_MAIN_DX)) $((74 * 13 / 8 + 13 + XR_MAIN_DY))
xr_click "$XR_MAIN" $((470 * 6 / 4 + 45 + XR_MAIN_DX)) $((205 * 13 / 8 + 16 + XR_MAIN_DY))
xr_settle
xr_type 6
xr_click "$XR_MAIN" $((670 + 12 + XR_MAIN_DX)) $((460 + 10 + XR_MAIN_DY))
xr_answer "Information Nichtantreten" Return
xr_expect_line "$teams" 37 "ESC Dorfen n_a"
# The form's "OK" on round 1, whose lane 2 (3 against 6) still shows 5:3:
# refused with one box, the lane shown again with the walkover.
played=$(xr_lines "$rounds")
confirm
xr_answer Ergebnisse Return
[ "$(xr_lines "$rounds")" = "$played" ] || xr_fail "the refused OK changed the rounds file"
xdotool search --onlyvisible --name '^(Drucken|Nächste Runde)$' >/dev/null 2>&1 &&
  xr_fail "the refused OK asked its questions"
confirm
xr_answer Drucken n
xr_answer "Nächste Runde" Return

# 2. Disqualification of team 2, which sits out round 2, then "OK" on
# round 2: no lane shown changes, so it is stored at once.
xr_focus "$XR_MAIN"
xr_menu b d
xr_type 2
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
xr_answer "Information Disqualifikation" Return
confirm
xr_answer Drucken n
xr_answer "Nächste Runde" Return

# 3. Deduction of 3 for team 5, then "OK" on round 3.
xr_focus "$XR_MAIN"
xr_menu b p
xr_type 5
xr_click "$XR_MAIN" $((560 * 6 / 4 + 12 + XR_MAIN_DX)) $((74 * 13 / 8 + 12 + XR_MAIN_DY))
xr_type 3
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
xr_answer "Information Abzug Spielpunkte" Return
confirm
xr_answer Drucken n
xr_answer "Nächste Runde" Return
before_abort=$(xr_lines "$rounds")

# 4. Abort after round 4 in the main window; the form's "OK" on round 4
# is refused and stores nothing.
xr_focus "$XR_MAIN"
xr_menu b t
xr_type 4
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
xr_answer "Hinweis Turnierabbruch" Return
aborted=$(xr_lines "$rounds")
[ "$aborted" != "$before_abort" ] || xr_fail "the abort did not change the rounds file"
confirm
xr_answer "Info Turnierabbruch" Return
[ "$(xr_lines "$rounds")" = "$aborted" ] || xr_fail "the refused OK changed the rounds file"
xdotool search --onlyvisible --name '^(Drucken|Nächste Runde)$' >/dev/null 2>&1 &&
  xr_fail "the refused OK asked its questions"

# "Abbrechen" closes the form; "Beenden" asks whether to save: "Nein" (n) answers No.
xr_focus "$form"
xr_click_dlu "$form" 558 387
xr_no_window "^Ergebnisse $name\$" 10
xr_focus "$XR_MAIN"
xr_menu d b
xr_answer Speichern n
xr_wait_exit 10

# The markers stay in the teams file, which the form never writes.
xr_expect_line "$teams" 37 "ESC Dorfen n_a"
xr_expect_line "$teams" 9 "EC Haag d_q"
xr_expect_line "$teams" 30 "EV Fuessen abz_3"
# Line (1-based) of lane l's first result in round r.
lane_line() { echo $((27 * ($1 - 1) + 2 * ($2 - 1) + 1)); }
# Round 1 (7-2, 3-6, 5-4; team 1 sits out) as confirmed: 5:3 scored, the
# walkover of lane 2 stored as shown, the disqualified team 2 0:2 with 0:0
# stock points, the team sitting out as stored.
xr_expect_line "$rounds" "$(lane_line 1 2)" "100"
xr_expect_line "$rounds" $(($(lane_line 1 2) + 1)) " 0"
expect_team 1 3 " 2" " 0" " 0"
expect_team 1 6 " 0" " 0" " 0"
expect_team 1 7 " 2" " 0" " 0"
expect_team 1 2 " 0" " 0" " 0"
expect_team 1 5 " 2" " 5" " 3"
expect_team 1 1 " 1" " 4" " 4"
# Round 2 (1-3, 4-7, 6-5; team 2 sits out): confirmed, team 6's walkover filled in.
xr_expect_line "$rounds" "$(lane_line 2 3)" " 0"
xr_expect_line "$rounds" $(($(lane_line 2 3) + 1)) "100"
expect_team 2 1 " 2" " 5" " 3"
expect_team 2 5 " 2" " 0" " 0"
expect_team 2 6 " 0" " 0" " 0"
expect_team 2 2 " 1" " 4" " 4"
# Round 3 (2-4, 1-5, 6-7; team 3 sits out): both walkovers, team 2 0:2.
expect_team 3 4 " 2" " 0" " 0"
expect_team 3 2 " 0" " 0" " 0"
expect_team 3 7 " 2" " 0" " 0"
expect_team 3 1 " 2" " 5" " 3"
expect_team 3 3 " 1" " 4" " 4"
# Rounds 5 to 7 are cancelled for every team.
for r in 5 6 7; do
  for t in $(seq 1 7); do expect_team "$r" "$t" " 0" " 0" " 0"; done
done
echo "road two-windows-results: every event kept"
