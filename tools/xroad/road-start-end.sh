#!/usr/bin/env bash
# The shortest road: the program starts, shows its main window, and ends from
# its menu by keyboard (Alt+D, B) with exit status 0; then once more, ending
# through the menu opened with the mouse.
source "$(dirname "$0")/lib.sh"
xr_init

xr_start
xr_end

xr_start
# "&Datei" is the first item of the menu bar, at the top left of the client area.
xr_click "$XR_MAIN" 20 10
xr_wait_menu
xr_key b
xr_wait_exit 10
