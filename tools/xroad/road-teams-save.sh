#!/usr/bin/env bash
# The teams form saves only what the user changed, and a failed save keeps
# it open. A played tournament of 7 teams with five players each ("Spieler
# 1A" .. "Spieler 7E"); its teams file is cut just inside team 4's third
# player. The teams form says at its opening that the file could not be read
# whole; the file is then put back whole, as a second instance would save
# it. Team 1 gets a new captain and "Mannschaften Speichern" writes it,
# leaving every other line, team 4's players among them, as stored. Opened
# again, the teams file made read-only, team 1 renamed: the save reports the
# failed write, the form stays open with the new name and the file is
# unchanged; made writable again, a second save writes the name. Then
# "Beenden".
source "$(dirname "$0")/lib.sh"
xr_init

name=Fruehjahrspokal
xr_seven_played_tournament "$name" "4.4.2010"
expected_teams() {
  local i p
  for i in "${!XR_SEVEN_CLUBS[@]}"; do
    printf '%s\n' "$((i + 1))" "${clubs[$i]}"
    for p in A B C D E; do
      if [ "$i" -eq 0 ] && [ "$p" = A ]; then printf '%s\n' "$captain1"; else printf '%s\n' "Spieler $((i + 1))$p"; fi
    done
  done
}
clubs=("${XR_SEVEN_CLUBS[@]}")
captain1="Spieler 1A"
expected_teams | xr_write "$teams"
cp "$teams" "$XR_TMP/teams.whole"

# Cut inside "Spieler 4C": team 4's players 3 to 5 and all later teams are lost.
at=$(grep -abo 'Spieler 4C' "$teams" | head -1 | cut -d: -f1)
[ -n "$at" ] || xr_fail "no 'Spieler 4C' in the teams file"
truncate -s $((at + 9)) "$teams"

# Compares the whole teams file with expected_teams.
check_teams() {
  local want got
  want=$(expected_teams)
  got=$(xr_lines "$teams")
  if [ "$got" != "$want" ]; then
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") >&2 || true
    xr_fail "$1: the teams file differs from the expected one (above: expected, then got)"
  fi
}

xr_open_tournament "$name"

# "&Mannschaften" - "Mannschaften &eingeben und ändern": the box comes first.
xr_menu m e
xr_answer Mannschaften Return
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open"

# Meanwhile the file is whole again.
cp "$XR_TMP/teams.whole" "$teams"

# Team 1 is shown, the focus on its club name: Tab to the captain, a new one, "ok".
xr_focus "$teamsform"
xr_key Tab ctrl+a
xr_paste "Sepp Huber"
xr_click_dlu "$teamsform" 313 82
# "Mannschaften Speichern": no question, the form closes.
xr_click_dlu "$teamsform" 313 117
xr_no_window '^Mannschaften eingeben$'
captain1="Sepp Huber"
check_teams "after the save over the repaired file"

# Again, on a read-only teams file: team 1 renamed, "ok", "Mannschaften Speichern".
cp "$teams" "$XR_TMP/teams.before"
chmod 444 "$teams"
xr_focus "$XR_MAIN"
xr_menu m e
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open again"
xr_focus "$teamsform"
xr_key ctrl+a
xr_paste "ESV Aying Neu"
xr_click_dlu "$teamsform" 313 82
xr_click_dlu "$teamsform" 313 117
box=$(xr_wait_window '^Speichern$' 10) || xr_fail "no box on the failed write"
import -window "$teamsform" "${XR_SHOT_DIR:-$XR_TMP}/teams-save-failed.png" 2>/dev/null || true
xr_focus "$box"
xr_key Return
xr_no_window '^Speichern$'
xr_wait_window '^Mannschaften eingeben$' 2 >/dev/null || xr_fail "the failed save closed the teams form"
cmp -s "$teams" "$XR_TMP/teams.before" || xr_fail "the failed save changed the teams file"

# Writable again: the second save writes the new name and closes the form.
chmod 644 "$teams"
xr_focus "$teamsform"
xr_click_dlu "$teamsform" 313 117
xr_no_window '^Mannschaften eingeben$'
clubs[0]="ESV Aying Neu"
check_teams "after the second save"

# "&Beenden" asks whether to save; "Nein" (n) answers No.
xr_end_without_saving
echo "road teams-save: only the edit was written over the repaired file; a failed save kept the form and its edit"
