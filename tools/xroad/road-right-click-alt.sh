#!/usr/bin/env bash
# Right clicks on list boxes and Alt with letters that are no mnemonic. A
# stored four-team tournament is opened. In a header box Alt+O, Alt+K type
# nothing while AltGr still types "@" and "{"; the round list of
# "Zwischenergebnisse drucken" opens its menu on a right click and asks
# nothing. In the results form round 1 gets a 9, Alt+O, Alt+K leave it, a
# right click on "Runde 3" opens the context menu ("Direkthilfe") and Escape
# closes it over round 1 with its 9. In the teams form a typed box keeps its
# text under Alt letters and a right click on a team. The program ends from
# its menu with exit status 0.
source "$(dirname "$0")/lib.sh"
xr_init

name=Rechtsklick
xr_tournament_files "$name"
printf '%s\n' " 4" " 2" " 1" " 0" " 0" "$name" "1.3.2009" "Leiter" "Schiri" "EC Test" | xr_write "$header"
for i in 1 2 3 4; do printf '%s\n' "$i" "Verein $i" "Kapitaen $i" "" "" "" ""; done | xr_write "$teams"

xr_open_tournament "$name"

# The text of the focused box, through the clipboard.
box_text() {
  printf '' | xclip -selection clipboard -i
  xr_key ctrl+a ctrl+c
  xclip -selection clipboard -o 2>/dev/null || true
}
expect_box() {
  local got
  got=$(box_text)
  [ "$got" = "$1" ] || xr_fail "$2: the box holds '$got', expected '$1'"
}
# AltGr of the German keyboard with a key, as the keyboard sends it.
altgr() {
  xdotool keydown ISO_Level3_Shift key "$1" keyup ISO_Level3_Shift
  sleep "$XR_DELAY"
}
# The program's visible windows: one more while a context menu is shown.
windows_shown() { { xdotool search --onlyvisible --class '^pirol$' 2>/dev/null || true; } | wc -l; }
main_click_dlu() { xr_click "$XR_MAIN" $(($2 * 6 / 4 + XR_MAIN_DX)) $(($3 * 13 / 8 + XR_MAIN_DY)) "$1"; }

# The referee box of the header: Alt+O, Alt+K type nothing, AltGr types.
main_click_dlu 1 300 137
xr_key End alt+o alt+k
expect_box "Schiri" "header box after Alt+O, Alt+K"
xr_key End
altgr q
altgr 7
expect_box "Schiri@{" "header box after AltGr+Q, AltGr+7"
xr_key ctrl+a BackSpace
xr_type Schiri
expect_box "Schiri" "header box typed again"

# "Zwischenergebnisse drucken": a right click on "Runde 2" asks nothing.
xr_menu a z
before=$(windows_shown)
main_click_dlu 3 67 12
xr_wait_menu
xr_settle
if xdotool search --onlyvisible --name '^Drucken$' >/dev/null 2>&1; then
  xr_fail "a right click on the round list asked to print"
fi
[ "$(windows_shown)" -gt "$before" ] || xr_fail "no context menu on the round list"
xr_key Escape
[ "$(windows_shown)" -eq "$before" ] || xr_fail "the context menu of the round list is still open"

# The results form: round 1, lane 1 gets a 9.
xr_focus "$XR_MAIN"
xr_menu e e
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
xr_focus "$form"
xr_click_dlu "$form" 212 49
xr_type 9
xr_key alt+o alt+k
expect_box "9" "result box after Alt+O, Alt+K"

# A right click on "Runde 3" of the round list (rows of 13 pixels).
list_x=$((300 * 6 / 4))
list_y=$((375 * 13 / 8 + 2 * 13 + 6))
before=$(windows_shown)
xr_click "$form" "$list_x" "$list_y" 3
[ "$(windows_shown)" -gt "$before" ] || xr_fail "no context menu on the round list of the results form"
if [ -n "${XR_SHOTS:-}" ]; then xr_shot "$XR_SHOTS/road-right-click-alt-menu.png"; fi
xr_key Escape
[ "$(windows_shown)" -eq "$before" ] || xr_fail "the context menu is still open"
xdotool search --onlyvisible --name "^Ergebnisse $name\$" >/dev/null || xr_fail "Escape closed the results form"
if [ -n "${XR_SHOTS:-}" ]; then import -window "$form" "$XR_SHOTS/road-right-click-alt-after.png"; fi
xr_click_dlu "$form" 212 49
expect_box "9" "round 1 after the right click on Runde 3"

# "Abbrechen" leaves the form.
xr_click_dlu "$form" 558 387
xr_no_window "^Ergebnisse $name\$" 10

# The teams form: a typed club name keeps its text.
xr_focus "$XR_MAIN"
xr_menu m e
teamsform=$(xr_wait_window '^Mannschaften eingeben$' 10) || xr_fail "the teams form did not open"
xr_focus "$teamsform"
xr_click_dlu "$teamsform" 150 38
xr_key ctrl+a
xr_type Neu
xr_key alt+o alt+k alt+m
expect_box "Neu" "club name box after Alt+O, Alt+K, Alt+M"
before=$(windows_shown)
xr_click_dlu "$teamsform" 300 38 3
[ "$(windows_shown)" -gt "$before" ] || xr_fail "no context menu on the team list"
xr_key Escape
xr_click_dlu "$teamsform" 150 38
expect_box "Neu" "club name box after the right click on a team"
xr_click_dlu "$teamsform" 313 145
xr_no_window '^Mannschaften eingeben$' 10

xr_end_without_saving
echo "road-right-click-alt: ok"
