#!/usr/bin/env bash
# Printing on a machine without a printer: a small tournament (four teams, one
# round played) is prepared on drive C: and opened with "Turnier Ö&ffnen";
# each print command of the main window goes through the real print dialog
# to its PDF printer. The dialog offers a file named after the document in
# the documents folder; one printout takes that file, the others get a typed
# name, one of them with a page range. Each PDF must hold its pages and
# texts, drawn from the corner of the page; Cancel prints nothing.
source "$(dirname "$0")/lib.sh"
for c in pdfinfo pdftotext; do
  command -v "$c" >/dev/null || { echo "xroad: $c is missing (poppler-utils)" >&2; exit 1; }
done
xr_init

name=herbstcup
turniere=$(xr_host 'C:\Pirol_07\Turniere')
printf '%s\n' ' 4' ' 2' ' 0' ' 0' ' 0' "$name" '24.10.2026' 'Jürgen Kößler' 'Sören Bäuml' 'EV Grünwald' |
  "$XR_BUILD/tools/rtf_lines" --write "$turniere/$name.rtf"
{
  n=0
  for club in 'EC Grün-Weiß Großköllnbach am Inn' 'ESV Bärnau' 'Eisstockfreunde Töging-Süd' 'TSV Übersee'; do
    n=$((n + 1))
    printf '%2d\n%s\n' "$n" "$club"
    printf 'Spieler %s\n' A B C D E
  done
} | "$XR_BUILD/tools/rtf_lines" --write "$turniere/Mannschaften/Mannschaften_$name.rtf"
# Round 1: lane results, then game points, plus and minus points per team.
{
  printf '%s\n' '13' ' 7' ' 5' ' 9'
  printf '%s\n' ' 2' '13' ' 7' ' 0' ' 7' '13' ' 0' ' 5' ' 9' ' 2' ' 9' ' 5'
} | "$XR_BUILD/tools/rtf_lines" --write "$turniere/Runden/Runden_$name.rtf"

out=$XR_TMP/pdf
mkdir -p "$out"
# A home of its own with a documents folder, for the file the dialog offers.
export HOME=$XR_TMP/home XDG_CONFIG_HOME=$XR_TMP/home/.config
docs=$HOME/Documents
mkdir -p "$docs" "$XDG_CONFIG_HOME"

xr_start

# Datei > Turnier Öffnen: the open dialog starts in the tournaments folder.
xr_menu d f
dialog=$(xr_wait_window '^Öffnen$' 10) || xr_fail "no open dialog"
xr_focus "$dialog"
xr_type "$name.rtf"
xr_key Return
xr_no_window '^Öffnen$' 10
xr_wait_window "^$name\$" 10 >/dev/null || xr_fail "the tournament did not open"
xr_focus "$XR_MAIN"

# Prints through the print dialog into FILE: the PDF printer is the only one
# on this machine; the output file box follows the printer's name with Tab.
# The path is pasted: it holds capitals.
print_to() {
  local file=$1 dlg
  dlg=$(xr_wait_window '^Drucken$' 15) || xr_fail "no print dialog for $file"
  xr_focus "$dlg"
  xr_key alt+n Tab ctrl+a
  xr_paste "$file"
  [ -n "${XR_SHOT_DIALOG:-}" ] && xr_shot "$XR_SHOT_DIALOG"
  xr_key Return
  xr_no_window '^Drucken$' 15
}

# Prints through the print dialog into the file it offers.
print_offered() {
  local dlg
  dlg=$(xr_wait_window '^Drucken$' 15) || xr_fail "no print dialog"
  xr_focus "$dlg"
  xr_key Return
  xr_no_window '^Drucken$' 15
}

# Prints pages FROM to TO into FILE: "Einstellungen >>" opens the range,
# "Seiten von" is clicked, the two page boxes are typed.
print_range_to() {
  local file=$1 from=$2 to=$3 dlg
  dlg=$(xr_wait_window '^Drucken$' 15) || xr_fail "no print dialog for $file"
  xr_focus "$dlg"
  xr_key alt+n Tab ctrl+a
  xr_paste "$file"
  xr_key alt+e
  xr_settle
  xr_click "$dlg" 38 243
  xr_click "$dlg" 150 243
  xr_key ctrl+a
  xr_type "$from"
  xr_key Tab ctrl+a
  xr_type "$to"
  [ -n "${XR_SHOT_DIALOG:-}" ] && import -window "$dlg" "$XR_SHOT_DIALOG"
  xr_key Return
  xr_no_window '^Drucken$' 15
}

expect_pdf() {
  local file=$1 pages=$2 got text
  shift 2
  [ -f "$file" ] || xr_fail "no PDF $file"
  got=$(pdfinfo "$file" | awk '/^Pages:/ {print $2}')
  [ "$got" = "$pages" ] || xr_fail "$file: $got pages, expected $pages"
  text=$(pdftotext -raw "$file" - | tr -s ' \n' '  ')
  for want in "$@"; do
    case "$text" in *"$want"*) ;; *) xr_fail "$file: no text '$want'" ;; esac
  done
}

# Ausgeben > Wertungskarten drucken: 3 rounds of 2 lanes, four cards a page,
# into the file the dialog offers.
xr_menu a w
print_offered
expect_pdf "$docs/Wertungskarten.pdf" 2 "EC Grün-Weiß Großköllnbach am Inn" "ESV Bärnau"

# Ausgeben > Kehrkarten drucken: four cards of three rows on one page. The
# dialog offers a file of its own name, so nothing asks to overwrite the
# score cards.
xr_focus "$XR_MAIN"
xr_menu a k
print_offered
expect_pdf "$docs/Kehrkarten.pdf" 1 "Nr:" "Gegner" "Summe" "ESV Bärnau"
expect_pdf "$docs/Wertungskarten.pdf" 2 "ESV Bärnau"
# Drawn from the page's corner: the frame's first text stands 100 dots (12 pt) in.
boxes=$(pdftotext -bbox -f 1 -l 1 "$docs/Kehrkarten.pdf" -)
xmin=$(grep '>Nr:<' <<<"$boxes" | head -1 | sed 's/.*xMin="\([0-9.]*\)".*/\1/')
awk -v x="$xmin" 'BEGIN { exit !(x > 11 && x < 16) }' || xr_fail "kehrkarten: 'Nr:' at x $xmin pt, not 12 pt"

# Ausgeben > Zwischenergebnisse drucken; the list has round 1 current, Space picks it; Yes.
xr_focus "$XR_MAIN"
xr_menu a z
xr_key space
box=$(xr_wait_window '^Drucken$' 10) || xr_fail "no print question"
xr_focus "$box"
xr_key Return
# The print dialog that follows has the question's caption.
xr_until $((10 * XR_WAIT_SCALE)) eval '[ -n "$(xr_find_window "^Drucken\$")" ] && [ "$(xr_find_window "^Drucken\$")" != "$box" ]' ||
  xr_fail "no print dialog after the print question"
print_to "$out/zwischenergebnis.pdf"
expect_pdf "$out/zwischenergebnis.pdf" 1 "Zwischenergebnis nach 1. Runde" "Ergebnisse der 1. Runde" "$name" "13"

# Cancel in the print dialog prints nothing and tells nothing.
xr_focus "$XR_MAIN"
xr_menu a k
dlg=$(xr_wait_window '^Drucken$' 15) || xr_fail "no print dialog to cancel"
xr_focus "$dlg"
xr_key Escape
xr_no_window '^Drucken$' 10
xr_settle
[ -z "$(xdotool search --onlyvisible --name '^Kehrkarten$' 2>/dev/null || true)" ] || xr_fail "a message after Cancel"
[ "$(ls "$out" | wc -l)" -eq 1 ] || xr_fail "Cancel wrote a file: $(ls "$out")"
[ "$(ls "$docs" | wc -l)" -eq 2 ] || xr_fail "Cancel wrote a file: $(ls "$docs")"

# The score cards once more, only their second page.
xr_focus "$XR_MAIN"
xr_menu a w
print_range_to "$out/seite2.pdf" 2 2
expect_pdf "$out/seite2.pdf" 1
[ "$(pdftotext -raw "$out/seite2.pdf" -)" = "$(pdftotext -raw -f 2 -l 2 "$docs/Wertungskarten.pdf" -)" ] ||
  xr_fail "seite2.pdf is not the second page of the score cards"

# Datei > Beenden asks whether to save the open tournament: Nein.
xr_focus "$XR_MAIN"
xr_menu d b
ask=$(xr_wait_window '^Speichern$' 10) || xr_fail "no save question at the end"
xr_focus "$ask"
xr_key n
xr_wait_exit 10
