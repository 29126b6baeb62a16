#!/usr/bin/env bash
# The context help as a person uses it: a right click on the tournament-name
# box, "Direkthilfe", the help window on the name's topic; Escape closes it.
# A right click on the main window's free area and "Direkthilfe" bring the one
# help window back on the mode's topic, and a second request turns it to the
# name's topic again; the program then ends with Alt+D, B and exit status 0
# while the help window is still open.
source "$(dirname "$0")/lib.sh"
xr_init
xr_start

# The popup opens at the mouse; its one item lies just below and right of it.
direkthilfe() {
  xr_click "$XR_MAIN" "$1" "$2" 3
  xr_wait_menu
  xdotool mousemove_relative --sync 25 10
  xdotool click 1
  xr_wait_no_menu
}

# The name box sits at 190, 65 dialog units of the client area, which lies
# below the menu bar and right of the toolbar docked at the left.
read -r -a main <<<"$(xr_geometry "$XR_MAIN")"
client_x=$((190 * 6 / 4 + 40 + 20))
client_y=$((65 * 13 / 8 + 22 + 6))
direkthilfe "$client_x" "$client_y"
viewer=$(xr_wait_window '^Hilfe – Turniername$' 10) || xr_fail "no help window on the tournament name's topic"
[ "$(xdotool search --onlyvisible --name '^Hilfe' | wc -l)" -eq 1 ] || xr_fail "more than one help window"

xr_focus "$viewer"
xr_key Escape
xr_no_window '^Hilfe' 5

# The free area at the right of the main window carries the mode questions' menu.
direkthilfe $((main[2] - 150)) $((main[3] - 150))
xr_wait_window '^Hilfe – Turniermodus$' 10 >/dev/null || xr_fail "no help window on the mode's topic"
[ "$(xdotool search --onlyvisible --name '^Hilfe' | wc -l)" -eq 1 ] || xr_fail "more than one help window"

# A second request while the window is open replaces its topic.
xr_focus "$XR_MAIN"
direkthilfe "$client_x" "$client_y"
xr_wait_window '^Hilfe – Turniername$' 10 >/dev/null || xr_fail "the open help window did not turn to the name's topic"
[ "$(xdotool search --onlyvisible --name '^Hilfe' | wc -l)" -eq 1 ] || xr_fail "more than one help window"

xr_end
