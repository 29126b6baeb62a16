#!/usr/bin/env bash
# "&Speichern" on a new tournament whose header was typed but not taken with
# the header's "Speichern": Ctrl+S takes "Neujahrscup" from the boxes and
# saves it without a box; then, after "Neues Turnier", "&Speichern" from the
# menu opened with the mouse does the same for "Osterpokal". "Beenden" at
# the end.
source "$(dirname "$0")/lib.sh"
xr_init

click_dlu() { xr_click "$XR_MAIN" $((XR_MAIN_DX + $1 * 6 / 4)) $((XR_MAIN_DY + $2 * 13 / 8)); }
# A whole header with 7 teams and no return round, from the first header box.
type_header() {
  click_dlu 250 52
  xr_paste "ESV Aying"
  xr_key Tab
  xr_paste "$1"
  xr_key Tab
  xr_type "1.1.2027"
  xr_key Tab
  xr_paste "Huber"
  xr_key Tab
  xr_paste "Weiß"
  click_dlu 325 172
  xr_type 7
  click_dlu 385 210
}
# No box comes up, and the header is stored as typed under the name $1.
expect_saved() {
  local file
  xr_settle
  [ -z "$(xdotool search --onlyvisible --name '^(Turniername|Speichern|Mannschaften)$' 2>/dev/null || true)" ] ||
    xr_fail "$2 on the typed header showed a box"
  xr_wait_window "^$1\$" 10 >/dev/null || xr_fail "$2: the window caption is not the tournament's name"
  file=$(xr_host "C:\\Pirol_07\\Turniere\\$1.rtf")
  xr_expect_line "$file" 1 " 7"
  xr_expect_line "$file" 6 "$1"
  xr_expect_line "$file" 7 "1.1.2027"
  xr_expect_line "$file" 9 "Weiß"
  xr_expect_line "$(xr_host 'C:\Pirol_07\zwischen')" 6 "$1"
}

xr_start
xr_wait_maximised
type_header Neujahrscup
xr_key ctrl+s
expect_saved Neujahrscup Ctrl+S

xr_focus "$XR_MAIN"
xr_key ctrl+n
xr_answer Speichern n
xr_wait_window '^Neues Turnier$' 10 >/dev/null || xr_fail "no new tournament"
xr_focus "$XR_MAIN"
type_header Osterpokal
# "&Datei" opened with the mouse, then "&Speichern" by its letter.
xr_click "$XR_MAIN" 20 10
xr_wait_menu
xr_key s
expect_saved Osterpokal "the menu's Speichern"

xr_end_without_saving
echo "road save-new-header: Ctrl+S and the menu's Speichern took the typed header of a new tournament"
