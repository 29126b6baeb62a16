#!/usr/bin/env bash
# A disqualification that cannot write one of its two files writes neither:
# a played tournament of seven teams is opened with Ctrl+O and its teams file
# made read-only. "&Besonderheiten" - "&Disqualifikation" of team 3 - "ok"
# shows the box about the teams file and no "Information Disqualifikation";
# the teams and the rounds file are unchanged byte for byte. Made writable,
# the same disqualification writes both.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_seven_played_tournament "$name"
xr_keep_files "$teams" "$rounds"

xr_open_tournament "$name"
# Read-only: the write layer refuses it even for root.
chmod 444 "$teams"

disqualify_team_3() {
  xr_focus "$XR_MAIN"
  xr_menu b d
  # The box keeps what was typed last time.
  xr_key ctrl+a
  xr_type 3
  xr_click "$XR_MAIN" "$XR_ENTRY_OK_X" "$XR_ENTRY_OK_Y"
}

disqualify_team_3
xr_answer Speichern Return disqualification-write-failed-box
xr_settle
[ -z "$(xdotool search --onlyvisible --name '^Information Disqualifikation$' 2>/dev/null || true)" ] ||
  xr_fail "the failed disqualification was told as done"
kill -0 "$XR_PID" 2>/dev/null || xr_fail "the program ended after the failed write"
xr_expect_unchanged "after the failed disqualification"

chmod 644 "$teams"
disqualify_team_3
xr_answer 'Information Disqualifikation' Return
xr_end_without_saving

xr_expect_line "$teams" 16 "TSV Peiting d_q"
cmp -s "$rounds" "$XR_TMP/$(basename "$rounds").before" && xr_fail "the disqualification left the rounds file as it was"
# Team 3 (lines 13 to 15 of a round's 27) lost every round it played 0:2.
zeros=$(xr_lines "$rounds" | awk 'NR % 27 == 13 && $1 == "0"' | wc -l)
[ "$zeros" -eq 6 ] || xr_fail "team 3 has 0 game points in $zeros rounds, expected 6"
echo "road disqualification-write-failed: a read-only teams file stopped the disqualification with both files unchanged; writable, both were written"
