#!/usr/bin/env bash
# The winners list from the main window: a tournament prepared on drive C:
# (4 teams, 3 rounds played) is opened, "&Siegerliste ausgeben" is answered
# with clicks (member names up to rank 2, a relegation line for 1 team),
# the printer is chosen and the page goes to a PDF file through the real
# print dialog; then the program ends from its menu.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
xr_init

name=Wintercup
turniere=$(xr_host 'C:\Pirol_07\Turniere')
# Header: teams, lanes, byes, return round, swap, name, date, manager, referee, club.
printf '%s\n' ' 4' ' 2' ' 0' ' 0' ' 0' "$name" 12.01.2027 Huber Maier 'EC Alpha' |
  "$XR_BUILD/tools/rtf_lines" --write "$turniere/$name.rtf"
# Seven lines per team: start number, club, five members.
{
  printf '%s\n' ' 1' 'EC Alpha' 'Kapitän A' 'Anna' '' '' ''
  printf '%s\n' ' 2' 'ESV Bärnau' 'Kapitän B' 'Bert' '' '' ''
  printf '%s\n' ' 3' 'EV Großköllnbach' 'Kapitän C' 'Carl' '' '' ''
  printf '%s\n' ' 4' 'ESC Delta' 'Kapitän D' 'Dora' '' '' ''
} | "$XR_BUILD/tools/rtf_lines" --write "$turniere/Mannschaften/Mannschaften_$name.rtf"
# Per round: both results of the 2 lanes, then game points, plus and minus
# points of each team. Sums: Alpha 6 GP 30:9, Bärnau 2 GP 13:22,
# Großköllnbach 4 GP 21:16, Delta 0 GP 12:29.
{
  printf '%s\n' 10 ' 3' ' 9' ' 6'  ' 2' 10 ' 3'  ' 0' ' 3' 10  ' 2' ' 9' ' 6'  ' 0' ' 6' ' 9'
  printf '%s\n' 12 ' 4' ' 5' ' 8'  ' 2' 12 ' 4'  ' 2' ' 8' ' 5'  ' 0' ' 5' ' 8'  ' 0' ' 4' 12
  printf '%s\n' ' 8' ' 2' ' 7' ' 2'  ' 2' ' 8' ' 2'  ' 0' ' 2' ' 7'  ' 2' ' 7' ' 2'  ' 0' ' 2' ' 8'
} | "$XR_BUILD/tools/rtf_lines" --write "$turniere/Runden/Runden_$name.rtf"

cp "$turniere/Mannschaften/Mannschaften_$name.rtf" "$turniere/Runden/Runden_$name.rtf" "$XR_TMP/"

export HOME=$XR_TMP/home
mkdir -p "$HOME"
cd "$XR_TMP"
xr_start

# The form's controls lie below the menu bar and right of the toolbar docked
# on the left; positions below are in dialog units of "ID_Form1".
OX=38 OY=18
click_dlu() { xr_click "$XR_MAIN" $((OX + $1 * 6 / 4)) $((OY + $2 * 13 / 8)); }

xr_wait_maximised

xr_menu d f
xr_wait_window '^(Open|Öffnen)$' >/dev/null || xr_fail "no file dialog"
xr_paste "$name.rtf"
xr_key Return
xr_no_window '^(Open|Öffnen)$'
xr_wait_window "^$name\$" >/dev/null || xr_fail "the tournament was not opened"
xr_focus "$XR_MAIN"

xr_menu a s
# Member names up to rank 2: "ja" shows the count box and focuses it.
click_dlu 303 335
xr_type 2
# A relegation line for one team.
click_dlu 303 376
xr_type 1
# "ok" of the options, then "Drucken ohne weitere Bearbeitung" and "ok".
click_dlu 328 392
click_dlu 434 306
click_dlu 497 355
dialog=$(xr_wait_window '^(Print|Drucken)$') || xr_fail "no print dialog"
pdf=$XR_TMP/Siegerliste.pdf
# Printing to a PDF file: the dialog's output file box ("Ausgabe&datei",
# untranslated "Output &file"), then "Drucken".
if [ "$(xdotool getwindowname "$dialog")" = Drucken ]; then xr_key alt+d; else xr_key alt+f; fi
xr_key ctrl+a
xr_paste "$pdf"
xr_key Return
xr_no_window '^(Print|Drucken)$'
xr_until $((5 * XR_WAIT_SCALE)) test -s "$pdf" || true
xr_expect_file "$pdf"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || xr_fail "the final result has $pages pages, expected 1"
pdftotext -layout "$pdf" "$XR_TMP/Siegerliste.txt"
text=$XR_TMP/Siegerliste.txt

# Line number of the first line holding the text; fails when there is none.
line_of() {
  local n
  n=$(grep -nF -- "$1" "$text" | head -1 | cut -d: -f1)
  [ -n "$n" ] || xr_fail "the printed page lacks '$1'"
  echo "$n"
}
for t in 'EC Alpha' Siegerliste "$name" am 12.01.2027 \
  'Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!' \
  Huber Maier '(Wettkampfleiter)' '(Schiedsrichter)'; do
  line_of "$t" >/dev/null
done
# The ranking over all three rounds, the member lines of ranks 1 and 2, and
# the relegation line above the last team.
prev=0
for t in 'Rang' 'EC Alpha' 'Kapitän A Anna' 'EV Großköllnbach' 'Kapitän C Carl' 'ESV Bärnau' \
  '-----------------------------------' 'ESC Delta'; do
  n=$(grep -nF -- "$t" "$text" | awk -F: -v after="$prev" '$1 > after {print $1; exit}')
  [ -n "$n" ] || xr_fail "'$t' is not printed below line $prev"
  prev=$n
done
grep -q 'Kapitän B\|Kapitän D' "$text" && xr_fail "member names printed below rank 2"
for row in 'EC Alpha +6 +30 +9 +3.3333' 'EV Großköllnbach +4 +21 +16 +1.3125' \
  'ESV Bärnau +2 +13 +22 +0.5909' 'ESC Delta +0 +12 +29 +0.4138'; do
  grep -Eq -- "$row" "$text" || xr_fail "no printed row matching '$row'"
done

# The program ends from its menu; with a tournament open it asks to save: No.
xr_focus "$XR_MAIN"
xr_menu d b
xr_wait_window '^Speichern$' >/dev/null || xr_fail "no save question at the end"
xr_key alt+n
xr_wait_exit 10

# Opening and the winners list leave the teams and rounds files as prepared.
cmp -s "$XR_TMP/Mannschaften_$name.rtf" "$turniere/Mannschaften/Mannschaften_$name.rtf" ||
  xr_fail "the teams file was changed"
cmp -s "$XR_TMP/Runden_$name.rtf" "$turniere/Runden/Runden_$name.rtf" || xr_fail "the rounds file was changed"
