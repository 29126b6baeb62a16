#!/usr/bin/env bash
# A special event on a damaged rounds file: a played tournament of 7 teams
# whose rounds file is cut at 60 % of its bytes is opened with Ctrl+O and
# team 3 is disqualified through "Besonderheiten". The program says it could
# not read the file, under the command's name, and writes neither file; then
# "Beenden".
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_seven_played_tournament "$name"
xr_cut_file "$rounds" rounds
cp "$teams" "$XR_TMP/teams.before"

xr_open_tournament "$name"

# "&Besonderheiten" - "&Disqualifikation": the start-number box has the focus.
xr_menu b d
xr_type 3
xr_click "$XR_MAIN" "$XR_ENTRY_OK_X" "$XR_ENTRY_OK_Y"
box=$(xr_wait_window '^Disqualifikation$' 10) || xr_fail "no box on the damaged rounds file"
xr_focus "$box"
xr_key Return
xr_no_window '^Disqualifikation$'
# No success is told after the refusal.
if xr_wait_window '^Information Disqualifikation$' 2 >/dev/null 2>&1; then xr_fail "the disqualification was told as done"; fi

cmp -s "$rounds" "$XR_TMP/rounds.before" || xr_fail "the damaged rounds file was written"
cmp -s "$teams" "$XR_TMP/teams.before" || xr_fail "the teams file was written"

# "&Beenden" asks whether to save; "Nein" (n) answers No.
xr_end_without_saving

cmp -s "$rounds" "$XR_TMP/rounds.before" || xr_fail "the damaged rounds file was written at the end"
cmp -s "$teams" "$XR_TMP/teams.before" || xr_fail "the teams file was written at the end"
echo "road special-damaged: refused, both files unchanged"
