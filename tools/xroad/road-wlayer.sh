#!/usr/bin/env bash
# The other ways to end the program, each from a fresh start, each with exit
# status 0: the toolbar's "Beenden" button, the window manager's close
# request (Alt+F4), the "Datei" menu walked with the arrow keys, and the end
# after a context menu and after a click on an inactive item.
source "$(dirname "$0")/lib.sh"
xr_init

# The toolbar is docked at the left under the menu bar; its fourth button
# (31 x 30, below its handle) is "Beenden".
xr_start
xr_click "$XR_MAIN" 19 138
xr_wait_exit 10

xr_start
xr_key alt+F4
xr_wait_exit 10

# Alt+D opens "Datei" on its first item; Up wraps round to the last, "Beenden".
xr_start
xr_key alt+d Up Return
xr_wait_exit 10

# A context menu opened on the free client area and left with Escape.
xr_start
xr_click "$XR_MAIN" 900 60 3
xr_wait_window '.' 2 >/dev/null
xr_key Escape
xr_end

# "entwickeln" is the last menu; its inactive item keeps the menu open.
xr_start
xr_key alt+d Left
xr_key Down Return
xr_key Escape Escape
xr_end
