#!/usr/bin/env bash
# Results road: a stored four-team tournament is opened with Ctrl+O, its
# three rounds are typed into the results form and confirmed, the final
# result goes to the printer (a PDF file), and the program ends from its
# menu with exit status 0. The rounds file and the PDF are checked.
source "$(dirname "$0")/lib.sh"
xr_init

name=Strasse
tour=$(xr_host "C:\\Pirol_07\\Turniere\\$name.rtf")
teams=$(xr_host "C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_$name.rtf")
rounds=$(xr_host "C:\\Pirol_07\\Turniere\\Runden\\Runden_$name.rtf")
printf '%s\n' " 4" " 2" " 1" " 0" " 0" "$name" "1.3.2009" "Leiter" "Schiri" "EC Test" |
  "$XR_BUILD/tools/rtf_lines" --write "$tour"
{
  for i in 1 2 3 4; do printf '%s\n' "$i" "Verein $i" "Kapitaen $i" "" "" "" ""; done
} | "$XR_BUILD/tools/rtf_lines" --write "$teams"

xr_start

# Open the stored tournament.
xr_open_dialog
xr_key ctrl+a
xr_paste "$tour"
xr_key Return
xr_no_window '^Öffnen$' 10
XR_MAIN=$(xr_wait_window "^$name\$" 10) || xr_fail "the tournament was not opened"
xr_focus "$XR_MAIN"

# "Ergebnisse" > "Ergebnisse eingeben und ändern".
xr_menu e e
form=$(xr_wait_window "^Ergebnisse $name\$" 10) || xr_fail "the results form did not open"
xr_focus "$form"
xr_click_dlu "$form" 212 49

# One round: lane 1 and lane 2, first shooter and opponent, then "OK".
enter_round() {
  xr_type "$1"; xr_key Tab
  xr_type "$2"; xr_key Tab
  xr_type "$3"; xr_key Tab
  xr_type "$4"
  xr_click_dlu "$form" 440 387
}
enter_round 7 3 5 5
xr_answer Drucken n
xr_answer "Nächste Runde" Return
enter_round 2 9 100 0
xr_answer Drucken n
xr_answer "Nächste Runde" Return
enter_round 4 4 11 6
xr_answer Endergebnis Return
xr_answer Mannschaftsmitglieder n
xr_answer Aufsteiger n
xr_answer Absteiger n

# Options "ok", "Drucken ohne weitere Bearbeitung", output "ok", the print dialog.
xr_click_dlu "$form" 313 296
xr_click_dlu "$form" 277 327
xr_click_dlu "$form" 462 350
dialog=$(xr_wait_window '^(Print|Drucken)$') || xr_fail "no print dialog"
pdf=$XR_TMP/Endergebnis.pdf
# Printing to a PDF file: the output file box ("Ausgabe&datei", untranslated
# "Output &file"), then "Drucken".
if [ "$(xdotool getwindowname "$dialog")" = Drucken ]; then xr_key alt+d; else xr_key alt+f; fi
xr_key ctrl+a
xr_paste "$pdf"
xr_key Return
xr_no_window '^(Print|Drucken)$'
xr_until $((5 * XR_WAIT_SCALE)) test -s "$pdf" || true
xr_expect_file "$pdf"

# Once more to the clipboard, with its hint.
xr_focus "$form"
xr_click_dlu "$form" 313 296
xr_click_dlu "$form" 277 342
xr_click_dlu "$form" 462 350
xr_answer "Ausgabe über Word" Return
clip=$(xclip -selection clipboard -o)
grep -qF "Rang  Vereinsname" <<<"$clip" || xr_fail "the clipboard lacks the result text"

xr_focus "$form"
xr_click_dlu "$form" 558 387
xr_no_window "^Ergebnisse $name\$" 10

# End: "Beenden" asks whether to save; yes.
xr_focus "$XR_MAIN"
xr_menu d b
xr_answer Speichern Return
xr_wait_exit 10

# Three rounds of 2 x 2 lane lines and 3 x 4 team lines.
xr_expect_line "$rounds" 1 " 7"
xr_expect_line "$rounds" 2 " 3"
xr_expect_line "$rounds" 3 " 5"
xr_expect_line "$rounds" 4 " 5"
[ "$(xr_lines "$rounds" | wc -l)" -eq 48 ] || xr_fail "the rounds file has $(xr_lines "$rounds" | wc -l) lines"
xr_expect_line "$rounds" 17 " 2"
xr_expect_line "$rounds" 18 " 9"
xr_expect_line "$rounds" 19 "100"
xr_expect_line "$rounds" 20 " 0"
xr_expect_line "$rounds" 33 " 4"
xr_expect_line "$rounds" 36 " 6"
text=$(pdftotext "$pdf" -)
for want in Siegerliste "$name" "Verein 1" "(Wettkampfleiter)"; do
  grep -qF "$want" <<<"$text" || xr_fail "the PDF lacks '$want'"
done
echo "road-results: ok"
