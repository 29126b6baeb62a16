#!/usr/bin/env bash
# Enter on a focused button: the main window starts with the focus in its
# first header box; Tab leads through the header to "Speichern", and Return
# there clicks it, as Space does. Without a tournament name it asks for one
# and puts the focus into the name box, where Return does nothing.
source "$(dirname "$0")/lib.sh"
xr_init
xr_start

# Ausrichtender Verein, Turniername, Datum, Wettkampfleiter, Schiedsrichter, "Speichern".
xr_key Tab Tab Tab Tab Tab Return
box=$(xr_wait_window '^Turniername$' 10) || xr_fail "Return on the focused button did nothing"
xr_focus "$box"
xr_key Return
xr_no_window '^Turniername$' 10

# Return in the name box shows nothing.
xr_focus "$XR_MAIN"
xr_key Return
xr_settle
[ -z "$(xdotool search --onlyvisible --name '^Turniername$' 2>/dev/null || true)" ] ||
  xr_fail "Return in a text box clicked something"

xr_end
