#!/usr/bin/env bash
# A teams file cut at 60 % of its bytes: a played tournament of 7 teams is
# opened with Ctrl+O and the teams form is opened; it says at once that the
# file could not be read whole. "Mannschaften Speichern" asks before it
# writes over the file: "Nein" leaves the file and the form as they
# are, Return (Yes) writes the shown teams and closes the form. The file
# then reads whole, and a disqualification of team 3 works on it again;
# then "Beenden".
source "$(dirname "$0")/lib.sh"
xr_init

name=Winterpokal
xr_seven_played_tournament "$name" "9.1.2010"
xr_cut_file "$teams" teams

xr_open_tournament "$name"

# "&Mannschaften" - "Mannschaften &eingeben und ändern": the box comes first.
xr_menu m e
box=$(xr_wait_window '^Mannschaften$' 10) || xr_fail "no box on the damaged teams file at the opening"
xr_focus "$box"
xr_key Return
xr_no_window '^Mannschaften$'
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open"

# "Mannschaften Speichern", and No: nothing written, the form stays.
xr_focus "$teamsform"
xr_click_dlu "$teamsform" 313 117
box=$(xr_wait_window '^Mannschaften Speichern$' 10) || xr_fail "no overwrite question"
xr_focus "$box"
xr_key n
xr_no_window '^Mannschaften Speichern$'
cmp -s "$teams" "$XR_TMP/teams.before" || xr_fail "No wrote the damaged teams file"
xr_wait_window '^Mannschaften eingeben$' 2 >/dev/null || xr_fail "No closed the teams form"

# Again, and Yes: the shown teams are written and the form closes.
xr_focus "$teamsform"
xr_click_dlu "$teamsform" 313 117
box=$(xr_wait_window '^Mannschaften Speichern$' 10) || xr_fail "no overwrite question the second time"
xr_focus "$box"
xr_key Return
xr_no_window '^Mannschaften eingeben$'
cmp -s "$teams" "$XR_TMP/teams.before" && xr_fail "Yes did not write the teams file"
xr_expect_line "$teams" 2 "ESV Aying"

# "&Besonderheiten" - "&Disqualifikation" of team 3 succeeds on the new file.
xr_focus "$XR_MAIN"
xr_menu b d
xr_type 3
xr_click "$XR_MAIN" "$XR_ENTRY_OK_X" "$XR_ENTRY_OK_Y"
box=$(xr_wait_window '^Information Disqualifikation$' 10) || xr_fail "the disqualification on the rewritten file failed"
xr_focus "$box"
xr_key Return
xr_no_window '^Information Disqualifikation$'

# "&Beenden" asks whether to save; "Nein" (n) answers No.
xr_end_without_saving

xr_expect_line "$teams" 16 "${XR_SEVEN_CLUBS[2]} d_q"
echo "road teams-damaged: asked, No kept the file, Yes replaced it"
