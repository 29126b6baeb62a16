#!/usr/bin/env bash
# The main window when the tournament file cannot be written: a stored
# played tournament of seven teams is opened with "Datei" - "Turnier
# Öffnen", its tournament file made read-only and the date in the header
# changed. "&Beenden" - "Ja" reports the failed write and stops: no teams
# question, the program runs on with the typed date and the file is
# unchanged byte for byte. Ctrl+S reports it again. Made writable, "&Beenden"
# - "Ja" writes the new date and ends the program.
source "$(dirname "$0")/lib.sh"
xr_init

name=Herbstturnier
xr_seven_played_tournament "$name" "4.4.2010"
xr_keep_files "$header" "$teams" "$rounds"

xr_start
xr_wait_maximised

# Controls of the main window by their place in dialog units, below the menu
# bar and right of the toolbar.
click_dlu() { xr_click "$XR_MAIN" $((XR_MAIN_DX + $1 * 6 / 4)) $((XR_MAIN_DY + $2 * 13 / 8)); }
date_box() { click_dlu 250 93; }

# The text of the date box, through the clipboard.
date_text() {
  printf '' | xclip -selection clipboard -i
  xr_focus "$XR_MAIN"
  date_box
  xr_key ctrl+a ctrl+c
  xclip -selection clipboard -o 2>/dev/null || true
}

# "Datei" - "Turnier Öffnen": the file dialog starts in the tournament folder.
xr_menu d f
xr_wait_window '^(Open|Öffnen)$' >/dev/null || xr_fail "no file dialog"
xr_paste "$name.rtf"
xr_key Return
xr_no_window '^(Open|Öffnen)$'
XR_MAIN=$(xr_wait_window "^$name\$" 10) || xr_fail "the tournament was not opened"
[ "$(date_text)" = "4.4.2010" ] || xr_fail "the opened tournament shows the date '$(date_text)'"
xr_expect_unchanged "after opening"
# Read-only: the write layer refuses it even for root.
chmod 444 "$header"

# A new date in the header.
xr_focus "$XR_MAIN"
date_box
xr_key ctrl+a
xr_type "21.11.2010"

# Waits for a "Speichern" box other than the window $1 (the question just
# answered, which may still be closing) and prints its id.
next_save_box() {
  local id i
  for i in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --name '^Speichern$' 2>/dev/null || true); do
      [ "$id" != "$1" ] && { echo "$id"; return 0; }
    done
    kill -0 "$XR_PID" 2>/dev/null || { echo "xroad: the program ended" >&2; return 1; }
    sleep 0.1
  done
  echo "xroad: no second 'Speichern' box" >&2
  return 1
}

# Answers the failure box $1 with OK and checks that the command stopped
# there; $2 names the step. The box's text is seen in its screenshot: the box
# copies nothing to the clipboard here.
failure_box() {
  local box=$1
  xr_focus "$box"
  xr_key Return
  xr_no_window '^Speichern$' 10
  # No teams question, no form: the command stops at the box.
  xr_settle
  [ -z "$(xdotool search --onlyvisible --name '^(Mannschaften|Mannschaften eingeben)$' 2>/dev/null || true)" ] ||
    xr_fail "$2: the failed write went on to the teams"
  kill -0 "$XR_PID" 2>/dev/null || xr_fail "$2: the program ended after the failed write"
  xr_wait_window "^$name\$" 2 >/dev/null || xr_fail "$2: the main window no longer shows the tournament"
  xr_expect_unchanged "$2"
  local d
  d=$(date_text)
  [ "$d" = "21.11.2010" ] || xr_fail "$2: the date box holds '$d', expected the typed '21.11.2010'"
}

# "&Beenden" - "Ja" on the read-only file.
xr_focus "$XR_MAIN"
xr_menu d b
question=$(xr_wait_window '^Speichern$' 10) || xr_fail "no question whether to save"
xr_focus "$question"
xr_key Return
box=$(next_save_box "$question") || xr_fail "no box on the failed write at the end"
import -window "$box" "${XR_SHOT_DIR:-$XR_TMP}/header-write-failed-box.png" 2>/dev/null || true
failure_box "$box" "Beenden"

# Ctrl+S on the still read-only file: the box again, no question before it.
xr_focus "$XR_MAIN"
xr_key ctrl+s
box=$(next_save_box "") || xr_fail "no box on the failed write at Ctrl+S"
failure_box "$box" "Ctrl+S"

# Writable again: "&Beenden" - "Ja" writes the new date and ends the program.
chmod 644 "$header"
xr_focus "$XR_MAIN"
xr_menu d b
xr_answer Speichern Return
xr_wait_exit 10
xr_expect_line "$header" 7 "21.11.2010"
xr_expect_line "$header" 6 "$name"
xr_expect_line "$header" 1 " 7"
echo "road header-write-failed: the failed write stopped the end and Ctrl+S with the typed date kept; writable, the end saved it"
