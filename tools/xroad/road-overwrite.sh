#!/usr/bin/env bash
# A new tournament under the name of a stored one: the header's "Speichern"
# asks before it writes over the stored tournament, with "Nein" as the
# default. Return (No) keeps its three files byte for byte and leaves the
# name box free for a new name; Yes replaces the stored tournament: the new
# header, and its old teams and rounds files are gone; the tournament saved
# in this run is saved again with Ctrl+S without the question.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtmeisterschaft
xr_tournament_files "$name"
# Four teams, two lanes, one round played.
printf '%s\n' " 4" " 2" " 1" " 0" " 0" "$name" "12.1.2009" "Gruber" "Maier" "EC Haag" | xr_write "$header"
for i in 1 2 3 4; do printf '%s\n' "$i" "Verein $i" "Kapitaen $i" "" "" "" ""; done | xr_write "$teams"
printf '%s\n' " 5" " 3" " 7" " 7" " 2" " 5" " 3" " 0" " 3" " 5" " 1" " 7" " 7" " 1" " 7" " 7" | xr_write "$rounds"
xr_keep_files "$header" "$teams" "$rounds"
scratch=$(xr_host 'C:\Pirol_07\zwischen')

xr_start
xr_wait_maximised

# Controls of the main window by their place in dialog units, below the menu
# bar and right of the toolbar.
click_dlu() { xr_click "$XR_MAIN" $((XR_MAIN_DX + $1 * 6 / 4)) $((XR_MAIN_DY + $2 * 13 / 8)); }
team_count() { click_dlu 325 172; }
return_round_no() { click_dlu 385 210; }
header_save() { click_dlu 286 279; }

# The header of a new tournament with 7 teams and no return round; the focus
# is in the first header box.
type_header() {
  xr_paste "ESV Aying"
  xr_key Tab
  xr_paste "$name"
  xr_key Tab
  xr_type "3.2.2010"
  xr_key Tab
  xr_paste "Huber"
  xr_key Tab
  xr_paste "Weiß"
  team_count
  xr_type 7
  return_round_no
}

type_header
header_save
box=$(xr_wait_window '^Speichern$' 10) || xr_fail "no question before writing over the stored tournament"
import -window "$box" "${XR_SHOT_DIR:-$XR_TMP}/overwrite-question.png" 2>/dev/null || true
# Return presses the default, No.
xr_answer Speichern Return
# No: nothing stored, not even the scratch header, and no further question.
xr_settle
[ -z "$(xdotool search --onlyvisible --name '^Mannschaften$' 2>/dev/null || true)" ] || xr_fail "No went on to the teams"
xr_expect_unchanged "after No"
[ ! -e "$scratch" ] || xr_fail "after No: zwischen was written"

# The focus is in the name box, which takes a new name without a refusal.
xr_key ctrl+a
xr_paste "Stadtpokal"
xr_settle
[ -z "$(xdotool search --onlyvisible --name '^Turniername$' 2>/dev/null || true)" ] ||
  xr_fail "the name box refused the new name"
header_save
xr_answer Mannschaften n
xr_expect_line "$(xr_host 'C:\Pirol_07\Turniere\Stadtpokal.rtf')" 1 " 7"
xr_expect_line "$(xr_host 'C:\Pirol_07\Turniere\Stadtpokal.rtf')" 6 "Stadtpokal"
xr_expect_unchanged "after the new name"

# "Neues Turnier", the same header again, and Yes (Alt+J): the stored
# tournament is replaced.
xr_focus "$XR_MAIN"
xr_key ctrl+n
xr_answer Speichern n
xr_wait_window '^Neues Turnier$' 10 >/dev/null || xr_fail "no new tournament"
xr_focus "$XR_MAIN"
click_dlu 250 52
type_header
header_save
xr_answer Speichern alt+j
xr_answer Mannschaften n
xr_expect_line "$header" 1 " 7"
xr_expect_line "$header" 7 "3.2.2010"
xr_expect_line "$header" 9 "Weiß"
[ ! -e "$teams" ] || xr_fail "Yes kept the old tournament's teams file"
[ ! -e "$rounds" ] || xr_fail "Yes kept the old tournament's rounds file"

# Saved in this run: Ctrl+S asks nothing.
xr_focus "$XR_MAIN"
xr_key ctrl+s
xr_settle
[ -z "$(xdotool search --onlyvisible --name '^Speichern$' 2>/dev/null || true)" ] ||
  xr_fail "saving the tournament saved in this run asked again"

xr_end_without_saving
