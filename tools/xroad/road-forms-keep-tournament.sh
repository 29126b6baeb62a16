#!/usr/bin/env bash
# A form keeps the tournament it was opened for. A played tournament of 7
# teams is opened with Ctrl+O and its teams form opened (Alt+M, E):
#   - Ctrl+N, "Neues Turnier" from the menu opened with the mouse, and Ctrl+O
#     each show a box naming the open teams form, and the main window keeps
#     the tournament (no save question, no file dialog);
#   - the teams command again says that the form is open;
#   - the teams form saves a new captain into this tournament's teams file.
# Then its results form (Alt+E, E) with round 1 typed: Ctrl+O shows the box
# naming it, and the form's "OK" stores the round. "Beenden" at the end.
source "$(dirname "$0")/lib.sh"
xr_init

name=Stadtpokal
xr_seven_played_tournament "$name"
scratch=$(xr_host 'C:\Pirol_07\zwischen')

visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }

# Runs the command (the rest of the arguments, run as they are) while a form
# is open: the box CAPTION ($1) comes, Return closes it, and no other window
# opens (no save question, no file dialog); the main window still holds the
# tournament and no file changed. $2 names the box's screenshot.
expect_refusal() {
  local caption=$1 shot=$2 before box
  shift 2
  xr_focus "$XR_MAIN"
  before=$(visible_windows)
  "$@"
  box=$(xr_wait_window "^$caption\$" 10) || xr_fail "no box '$caption' while a form is open"
  [ -n "${XR_SHOT_DIR:-}" ] && import -window "$box" "$XR_SHOT_DIR/forms-open-$shot.png"
  xr_focus "$box"
  xr_key Return
  xr_no_window "^$caption\$" 10
  xr_settle
  [ "$(visible_windows)" = "$before" ] || xr_fail "$caption went on although a form is open"
  xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1 || xr_fail "$caption changed the main window"
  xr_expect_unchanged "$caption while a form is open"
}
# "&Datei" opened with the mouse, then "&Neues Turnier" by its letter.
new_from_menu() {
  xr_click "$XR_MAIN" 20 10
  xr_wait_menu
  xr_key n
}

xr_open_tournament "$name"
xr_wait_maximised
xr_menu m e
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open"
xr_keep_files "$header" "$teams" "$rounds" "$scratch"

expect_refusal "Neues Turnier" new-key xr_key ctrl+n
expect_refusal "Neues Turnier" new-menu new_from_menu
expect_refusal "Turnier Öffnen" open-key xr_key ctrl+o

# The teams command while its form is open says so.
xr_focus "$XR_MAIN"
xr_menu m e
xr_answer Mannschaften Return

# The teams form: team 1's captain, "ok", "Mannschaften Speichern".
xr_focus "$teamsform"
xr_click_dlu "$teamsform" 100 40
xr_key Tab ctrl+a
xr_paste "Sepp Huber"
xr_click_dlu "$teamsform" 313 82
xr_click_dlu "$teamsform" 313 117
xr_no_window '^Mannschaften eingeben$'
xr_expect_line "$teams" 3 "Sepp Huber"

# The results form with round 1 typed: 9:1, 8:2, 7:3.
xr_focus "$XR_MAIN"
xr_menu e e
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
xr_focus "$form"
xr_click_dlu "$form" 212 49
xr_key ctrl+a
xr_type 9
for v in 1 8 2 7 3; do
  xr_key Tab ctrl+a
  xr_type "$v"
done
XR_KEPT=()
xr_keep_files "$header" "$teams" "$rounds" "$scratch"
expect_refusal "Turnier Öffnen" open-results xr_key ctrl+o

# The form's "OK" stores round 1; no further printout, no next round.
xr_focus "$form"
xr_click_dlu "$form" 440 387
xr_answer Drucken n
xr_answer "Nächste Runde" n
xr_no_window "^Ergebnisse $name\$"
i=1
for v in " 9" " 1" " 8" " 2" " 7" " 3"; do
  xr_expect_line "$rounds" "$i" "$v"
  i=$((i + 1))
done

xr_end_without_saving
echo "road forms-keep-tournament: new and open were refused while a form was open; the forms stored their own tournament"
