#!/usr/bin/env bash
# Special events: a played tournament of 7 teams is prepared on drive C:,
# opened with Ctrl+O, team 4 is disqualified and team 5 gets a deduction of
# 3 points through the "Besonderheiten" menu and the entry panels; then
# "Beenden". The teams and rounds files must carry both events.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_seven_played_tournament "$name"

xr_open_tournament "$name"

ok_x=$XR_ENTRY_OK_X ok_y=$XR_ENTRY_OK_Y

# "&Besonderheiten" - "&Disqualifikation": the start-number box has the focus.
xr_menu b d
xr_type 4
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
box=$(xr_wait_window '^Information Disqualifikation$' 10) || xr_fail "no disqualification box"
xr_focus "$box"
xr_key Return
xr_no_window '^Information Disqualifikation$'
xr_focus "$XR_MAIN"

# "Nachträglicher &Punkteabzug": the start number into the focused box, a
# click into the points box (no tab stop), the points.
xr_menu b p
xr_type 5
xr_click "$XR_MAIN" $((560 * 6 / 4 + 12 + XR_MAIN_DX)) $((74 * 13 / 8 + 12 + XR_MAIN_DY))
xr_type 3
xr_click "$XR_MAIN" "$ok_x" "$ok_y"
box=$(xr_wait_window '^Information Abzug Spielpunkte$' 10) || xr_fail "no deduction box"
xr_focus "$box"
xr_key Return
xr_no_window '^Information Abzug Spielpunkte$'

# "&Beenden" asks whether to save; "Nein" (n) answers No.
xr_end_without_saving

xr_expect_line "$teams" 23 "SC Riessersee d_q"
xr_expect_line "$teams" 30 "EV Fuessen abz_3"
xr_expect_line "$teams" 9 "EC Haag"
# The lane results stay 5:3.
for r in $(seq 0 6); do
  xr_expect_line "$rounds" $((27 * r + 1)) " 5"
  xr_expect_line "$rounds" $((27 * r + 2)) " 3"
done
# Team 4 (lines 16 to 18 of a round's 27) has 0 game points and 0:0 in the 6
# rounds it plays and keeps its bye round; each opponent got 2 and 0:0.
zeros=$(xr_lines "$rounds" | awk 'NR % 27 == 16 && $1 == "0"' | wc -l)
[ "$zeros" -eq 6 ] || xr_fail "team 4 has 0 game points in $zeros rounds, expected 6"
stock=$(xr_lines "$rounds" | awk '(NR % 27 == 17 || NR % 27 == 18) && $1 == "0"' | wc -l)
[ "$stock" -eq 12 ] || xr_fail "team 4 has $stock stock-point lines of 0, expected 12"
twos=$(xr_lines "$rounds" | awk 'NR % 27 > 6 && (NR % 27 - 7) % 3 == 0 && $1 == "2"' | wc -l)
[ "$twos" -eq 6 ] || xr_fail "$twos opponents of team 4 with 2 game points, expected 6"
echo "road special: disqualification and deduction written"
