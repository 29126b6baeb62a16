#!/usr/bin/env bash
# Takes the pictures tests/screenshots/list-boxes-teams.png (the teams form
# of a tournament with more teams than its list shows, scrolled down),
# list-boxes-main-window.png (the main window's round list) and
# etched-frame.png (the main window's final-result options in their etched
# frame), each by its window's own id on a virtual X screen under openbox. Usage:
# tools/screenshot-list-boxes.sh [build dir] (it needs pirol and
# tools/install_tree built there).
set -euo pipefail
cd "$(dirname "$0")/.."
export PIROL_BUILD_DIR=$(cd "${1:-${PIROL_BUILD_DIR:-build}}" && pwd)
out=$(pwd)/tests/screenshots
mkdir -p "$out"

source tools/xroad/lib.sh
xr_init

name=Herbstpokal
xr_tournament_files "$name"
printf '%s\n' " 7" " 3" " 1" " 0" " 0" "$name" "3.10.2009" "Gruber" "Maier" "EC Haag" | xr_write "$header"
xr_seven_teams | xr_write "$teams"
xr_seven_played_rounds | xr_write "$rounds"

xr_open_tournament "$name"

# Takes the picture of window $1 as $2, cut to the rectangle $3 (WxH+X+Y) if given.
shot() {
  xr_settle
  import -window "$1" ${3:+-crop "$3"} +repage "$out/$2"
  echo "wrote $out/$2"
}

# The teams form: seven teams, the list beside the team's boxes shows three.
# Its third team is clicked, then the scroll bar's down arrow twice.
xr_menu m e
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open"
xr_focus "$teamsform"
xr_click "$teamsform" 430 79
xr_click "$teamsform" 538 80
xr_click "$teamsform" 538 80
shot "$teamsform" list-boxes-teams.png 580x260+0+0
xdotool windowclose "$teamsform" 2>/dev/null || xr_key alt+F4
xr_no_window '^Mannschaften eingeben$'

# The main window's round list.
xr_focus "$XR_MAIN"
xr_menu a z
shot "$XR_MAIN" list-boxes-main-window.png 420x160+0+0

# Picking a round asks whether to print; No.
xr_key space
box=$(xr_wait_window '^Drucken$' 10) || xr_fail "no question after the round"
xr_focus "$box"
xr_key n
xr_no_window '^Drucken$'

# The final-result options in their etched frame.
xr_focus "$XR_MAIN"
xr_menu a s
shot "$XR_MAIN" etched-frame.png 640x260+200+470

xr_menu d b
box=$(xr_wait_window '^Speichern$' 10) || xr_fail "no save question"
xr_focus "$box"
xr_key n
xr_wait_exit 10
