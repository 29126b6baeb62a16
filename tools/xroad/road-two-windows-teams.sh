#!/usr/bin/env bash
# Two windows at once: a tournament of 7 teams is prepared on drive C: and
# opened with Ctrl+O; the teams form is opened and team 1 gets a new captain
# there; while the form stays open, team 4 is disqualified and team 5 gets a
# deduction of 3 points in the main window; then "Mannschaften Speichern" in
# the teams form and "Beenden". The teams file must carry the form's edit
# and both markers, the rounds file the disqualification.
source "$(dirname "$0")/lib.sh"
xr_init

name=Herbstpokal
xr_tournament_files "$name"

printf '%s\n' " 7" " 3" " 1" " 0" " 0" "$name" "3.10.2009" "Gruber" "Maier" "EC Haag" | xr_write "$header"
clubs=("${XR_SEVEN_CLUBS[@]}")
expected_teams() {
  local i
  for i in "${!clubs[@]}"; do
    printf '%s\n' "$((i + 1))" "${clubs[$i]}" "${captains[$i]}" "" "" "" ""
  done
}
captains=()
for i in "${!clubs[@]}"; do captains[$i]="Kapitaen $((i + 1))"; done
expected_teams | xr_write "$teams"
xr_seven_played_rounds | xr_write "$rounds"

ok_x=$XR_ENTRY_OK_X ok_y=$XR_ENTRY_OK_Y

# Clicks "ok" of the open entry and confirms the information box CAPTION.
confirm_entry() {
  xr_click "$XR_MAIN" "$ok_x" "$ok_y"
  box=$(xr_wait_window "^$1\$" 10) || xr_fail "no box '$1'"
  xr_focus "$box"
  xr_key Return
  xr_no_window "^$1\$"
  xr_focus "$XR_MAIN"
}

xr_open_tournament "$name"

# "&Mannschaften" - "Mannschaften &eingeben und ändern": team 1 in the boxes,
# the focus on its club name; Tab to the captain, a new one, "ok".
xr_menu m e
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open"
xr_focus "$teamsform"
xr_key Tab ctrl+a
xr_paste "Sepp Huber"
xr_click_dlu "$teamsform" 313 82

# Meanwhile in the main window: disqualification of team 4, deduction for team 5.
xr_focus "$XR_MAIN"
xr_menu b d
xr_type 4
confirm_entry "Information Disqualifikation"
xr_menu b p
xr_type 5
xr_click "$XR_MAIN" $((560 * 6 / 4 + 12 + XR_MAIN_DX)) $((74 * 13 / 8 + 12 + XR_MAIN_DY))
xr_type 3
confirm_entry "Information Abzug Spielpunkte"

# Back in the teams form, still open: "Mannschaften Speichern" closes it.
xr_focus "$teamsform"
xr_click_dlu "$teamsform" 313 117
xr_no_window '^Mannschaften eingeben$'

# "&Beenden" asks whether to save; "Nein" (n) answers No.
xr_end_without_saving

# The whole teams file, line by line.
clubs[3]="SC Riessersee d_q"
clubs[4]="EV Fuessen abz_3"
captains[0]="Sepp Huber"
want=$(expected_teams)
got=$(xr_lines "$teams")
if [ "$got" != "$want" ]; then
  diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") >&2 || true
  xr_fail "the teams file differs from the expected one (above: expected, then got)"
fi
# Team 4 keeps 0 game points in the 6 rounds it plays.
zeros=$(xr_lines "$rounds" | awk 'NR % 27 == 16 && $1 == "0"' | wc -l)
[ "$zeros" -eq 6 ] || xr_fail "team 4 has 0 game points in $zeros rounds, expected 6"
echo "road two-windows-teams: the teams form kept the disqualification and the deduction"
