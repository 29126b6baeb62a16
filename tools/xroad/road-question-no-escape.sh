#!/usr/bin/env bash
# A question of only "Ja" and "Nein" has no escape: a played tournament is
# opened with Ctrl+O and its date edited in the header box. "Neues Turnier"
# (Ctrl+N) asks whether to save it: Escape and Alt+F4 leave the question
# open and the window as it was; "Nein" (n) resets the window. The tournament
# is opened again, the date edited once more, and "&Beenden" asks again:
# Escape and Alt+F4 leave the question open and the program running; "Nein"
# ends it with exit status 0. The tournament file is never written.
source "$(dirname "$0")/lib.sh"
xr_init

name=Winterpokal
xr_seven_played_tournament "$name"
xr_keep_files "$header"

click_dlu() { xr_click "$XR_MAIN" $((XR_MAIN_DX + $1 * 6 / 4)) $((XR_MAIN_DY + $2 * 13 / 8)); }
edit_date() {
  click_dlu 250 93
  xr_key ctrl+a
  xr_type "24.12.2009"
}

# Escape, then Alt+F4 on the save question: it stays open, and so does the
# window behind it (caption $1).
try_to_escape() {
  local box key
  for key in Escape alt+F4; do
    box=$(xr_wait_window '^Speichern$' 10) || xr_fail "no question 'Speichern'"
    xr_focus "$box"
    xr_key "$key"
    xr_settle
    xdotool search --onlyvisible --name '^Speichern$' >/dev/null 2>&1 || xr_fail "$key answered the save question"
    kill -0 "$XR_PID" 2>/dev/null || xr_fail "$key on the save question ended the program"
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || xr_fail "$key on the save question changed the window"
  done
}

xr_open_tournament "$name"
xr_wait_maximised
edit_date
xr_key ctrl+n
try_to_escape "$name"
[ -n "${XR_SHOT_DIR:-}" ] && import -window "$(xr_wait_window '^Speichern$')" "$XR_SHOT_DIR/save-question.png"
xr_answer Speichern n
XR_MAIN=$(xr_wait_window '^Neues Turnier$' 10) || xr_fail "No to the save question did not reset the window"
xr_expect_unchanged "after No to the question of Neues Turnier"

# Opened again: Ctrl+O on the empty window asks nothing.
xr_focus "$XR_MAIN"
xr_open_dialog
xr_paste "$name.rtf"
xr_key Return
XR_MAIN=$(xr_wait_window "^$name\$" 10) || xr_fail "the tournament was not opened again"
xr_focus "$XR_MAIN"
edit_date
xr_menu d b
try_to_escape "$name"
xr_answer Speichern n
xr_wait_exit 10
xr_expect_unchanged "after No to the question of Beenden"
echo "road question-no-escape: Escape and Alt+F4 left the save question open; Nein answered it"
