# Shell helpers for the X-server roads: the real program under Xvfb with
# openbox, driven by xdotool with keys and clicks only, as a person would.
# A road sources this file, calls xr_init, prepares files on the private
# drive C: if it wants, calls xr_start, drives the program and ends it with
# xr_end (Alt+D, B) which fails unless the program exits with status 0.
#
# Environment: PIROL_BUILD_DIR (default build) holds pirol and tools/install_tree.
#
# Functions:
#   xr_init                 Xvfb + openbox + German keyboard, private drive C: with the data tree
#   xr_host PATH            host path of a Windows path "C:\..."
#   xr_start                start the program, wait for its main window; sets XR_MAIN (window id)
#   xr_wait_maximised       wait until the main window is maximised (clicks by place need it)
#   xr_wait_window REGEX [S]   wait up to S seconds (10) for a visible window whose name matches; prints its id
#   xr_no_window REGEX [S]  wait until no visible window matches (a box that should close)
#   xr_answer CAPTION KEY [SHOT]  answer the box CAPTION with KEY and wait until it is gone;
#                           with XR_SHOT_DIR set, the box is first kept as $XR_SHOT_DIR/SHOT.png
#   xr_focus WID            raise and focus a window
#   xr_key KEY...           press keys (xdotool names: Tab, Return, alt+d, ctrl+n, ...)
#   xr_type TEXT            type plain ASCII text (no umlauts, no capitals trouble: use xr_paste)
#   xr_paste TEXT           put TEXT on the clipboard and paste it with Ctrl+V (umlauts, capitals)
#   xr_geometry WID         prints "X Y W H" of the window's client area on the screen (xwininfo)
#   xr_click WID X Y [BTN]  click at client pixel (X, Y) of the window
#   xr_click_dlu WID X Y [BTN]  the same in dialog units of the window's template (x*6/4, y*13/8)
#   xr_shot FILE            screenshot of the whole screen
#   xr_end                  Alt+D, B; waits for the program; fails unless its exit status is 0
#   xr_end_without_saving   the same for an open tournament, answering No to "Speichern"
#   xr_wait_exit [S]        wait for the program to end by itself; fails unless status 0
#   xr_fail MESSAGE         print the message with a screenshot path and stop the road
#   xr_expect_file PATH     fail unless the host file exists
#   xr_expect_line PATH N TEXT   fail unless line N (1-based) of the RTF data file reads TEXT
#   xr_keep_files PATH...   keep copies of the host files to compare against
#   xr_expect_unchanged STEP    fail unless the kept files are still the same byte for byte

set -euo pipefail

XR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
XR_BUILD=${PIROL_BUILD_DIR:-$XR_ROOT/build}
case "$XR_BUILD" in /*) ;; *) XR_BUILD=$XR_ROOT/$XR_BUILD ;; esac
XR_TMP=""
XR_XVFB=""
XR_WM=""
XR_PID=""
XR_MAIN=""
XR_DELAY=${XR_DELAY:-0.3}

xr_cleanup() {
  if [ -n "$XR_PID" ] && kill -0 "$XR_PID" 2>/dev/null; then kill "$XR_PID" 2>/dev/null || true; fi
  if [ -n "$XR_WM" ]; then kill "$XR_WM" 2>/dev/null || true; fi
  if [ -n "$XR_XVFB" ]; then kill "$XR_XVFB" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "$XR_TMP" ] && [ -z "${XR_KEEP:-}" ]; then rm -rf "$XR_TMP"; fi
}

xr_fail() {
  local shot=""
  if [ -n "$XR_TMP" ] && [ -n "${DISPLAY:-}" ]; then
    shot=${XR_FAIL_DIR:-/tmp}/xroad-fail-$(basename "$0" .sh)-$$.png
    import -window root "$shot" 2>/dev/null || shot=""
  fi
  echo "ROAD FAILED ($(basename "$0")): $*${shot:+ (screen: $shot)}" >&2
  if [ -n "$XR_TMP" ] && [ -f "$XR_TMP/program.log" ]; then
    echo "--- program output" >&2
    tail -20 "$XR_TMP/program.log" >&2
  fi
  exit 1
}

xr_init() {
  for c in Xvfb openbox xdotool xclip xwininfo setxkbmap import; do
    command -v "$c" >/dev/null || { echo "xroad: $c is missing (installation/install-packages.sh xroad)" >&2; exit 1; }
  done
  [ -x "$XR_BUILD/pirol" ] || { echo "xroad: $XR_BUILD/pirol is not built" >&2; exit 1; }
  [ -x "$XR_BUILD/tools/install_tree" ] || { echo "xroad: $XR_BUILD/tools/install_tree is not built" >&2; exit 1; }
  XR_TMP=$(mktemp -d /tmp/xroad.XXXXXX)
  trap xr_cleanup EXIT
  mkdir -p "$XR_TMP/c" "$XR_TMP/run"
  chmod 700 "$XR_TMP/run"
  export PIROL_DRIVE_C=$XR_TMP/c
  export XDG_RUNTIME_DIR=$XR_TMP/run
  "$XR_BUILD/tools/install_tree" "$XR_ROOT/installation/Pirol_07" >/dev/null

  # Xvfb picks a free display itself and tells its number.
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$XR_TMP/xvfb.log" 2>&1 &
  XR_XVFB=$!
  # A busy machine can take many seconds to bring the server up.
  local n="" i
  for i in $(seq 1 600); do
    if read -r -t 0.1 n <&3 2>/dev/null && [ -n "$n" ]; then break; fi
  done
  exec 3<&-
  [ -n "$n" ] || xr_fail "Xvfb did not start"
  export DISPLAY=:$n
  openbox --sm-disable >"$XR_TMP/wm.log" 2>&1 &
  XR_WM=$!
  for i in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break
    sleep 0.1
  done
  setxkbmap de
}

xr_host() {
  local p=$1
  p=${p#[Cc]:}
  p=${p//\\//}
  echo "$PIROL_DRIVE_C$p"
}

# The data files of tournament $1 on drive C:, in header, teams and rounds.
xr_tournament_files() {
  header=$(xr_host "C:\\Pirol_07\\Turniere\\$1.rtf")
  teams=$(xr_host "C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_$1.rtf")
  rounds=$(xr_host "C:\\Pirol_07\\Turniere\\Runden\\Runden_$1.rtf")
}

# Writes the lines on standard input as the data file $1.
xr_write() { "$XR_BUILD/tools/rtf_lines" --write "$1"; }

# Seven teams of a tournament without return round: the clubs, and the teams
# file with captain "Kapitaen N" and no further players.
XR_SEVEN_CLUBS=("ESV Aying" "EC Haag" "TSV Peiting" "SC Riessersee" "EV Fuessen" "ESC Dorfen" "FC Kreuth")
xr_seven_teams() {
  local i
  for i in "${!XR_SEVEN_CLUBS[@]}"; do
    printf '%s\n' "$((i + 1))" "${XR_SEVEN_CLUBS[$i]}" "Kapitaen $((i + 1))" "" "" "" ""
  done
}

# Their 7 rounds of 3 lanes, every lane 5:3, and every team stored with 1
# game point and 4:4 stock points a round: a round scored again, a
# disqualification and an abort each leave values of their own.
xr_seven_played_rounds() {
  local r l t
  for r in $(seq 1 7); do
    for l in 1 2 3; do printf '%s\n' " 5" " 3"; done
    for t in $(seq 1 7); do printf '%s\n' " 1" " 4" " 4"; done
  done
}

# Tournament $1 of these seven teams, every round played, on drive C:: its
# header (dated $2, default 12.1.2009), teams and rounds files; sets header,
# teams and rounds to their host paths.
xr_seven_played_tournament() {
  xr_tournament_files "$1"
  printf '%s\n' " 7" " 3" " 1" " 0" " 0" "$1" "${2:-12.1.2009}" "Gruber" "Maier" "EC Haag" | xr_write "$header"
  xr_seven_teams | xr_write "$teams"
  xr_seven_played_rounds | xr_write "$rounds"
}

# Cuts the data file $1 to 60 % of its bytes, as a file damaged on the disk,
# and keeps the cut file as $XR_TMP/$2.before to compare against.
xr_cut_file() {
  local size
  size=$(stat -c %s "$1")
  truncate -s $((size * 6 / 10)) "$1"
  cp "$1" "$XR_TMP/$2.before"
}

# Starts the program and opens tournament $1 with Ctrl+O (the open dialog
# starts in the tournament folder with the file-name box focused); XR_MAIN is
# then its main window, focused.
xr_open_tournament() {
  xr_start
  xr_key ctrl+o
  sleep 1
  xr_paste "$1.rtf"
  xr_key Return
  XR_MAIN=$(xr_wait_window "^$1\$" 10) || xr_fail "the tournament was not opened"
  xr_focus "$XR_MAIN"
}

# Main-window client pixels are the controls' own, moved by the toolbar
# docked at the left and the menu bar above; the special-event entries' "ok".
XR_MAIN_DX=39
XR_MAIN_DY=18
XR_ENTRY_OK_X=$((750 + XR_MAIN_DX + 12))
XR_ENTRY_OK_Y=$((180 + XR_MAIN_DY + 10))

xr_start() {
  QT_QPA_PLATFORM=xcb "$XR_BUILD/pirol" >"$XR_TMP/program.log" 2>&1 &
  XR_PID=$!
  XR_MAIN=$(xr_wait_window '^Neu$' 20) || xr_fail "the main window did not appear"
  xr_focus "$XR_MAIN"
  sleep 0.5
}

# The window opens maximised; under load the window manager may take a while.
xr_wait_maximised() {
  local g i
  for i in $(seq 1 100); do
    read -r -a g <<<"$(xr_geometry "$XR_MAIN")"
    [ "${g[2]}" -ge 1200 ] && return 0
    sleep 0.1
  done
  xr_fail "the main window is not maximised (${g[*]})"
}

xr_wait_window() {
  local regex=$1 secs=${2:-10} id="" i
  for i in $(seq 1 $((secs * 10))); do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ -n "$XR_PID" ] && ! kill -0 "$XR_PID" 2>/dev/null; then
      echo "xroad: the program ended while waiting for '$regex'" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "xroad: no window '$regex' after ${secs}s" >&2
  return 1
}

xr_no_window() {
  local regex=$1 secs=${2:-10} i
  for i in $(seq 1 $((secs * 10))); do
    [ -z "$(xdotool search --onlyvisible --name "$regex" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  xr_fail "window '$regex' is still open after ${secs}s"
}

# Waits for the box or question captioned $1, answers it with key $2
# (Return, Escape, ...) and waits until it is gone. With a name $3 and
# XR_SHOT_DIR set, a screenshot of the box is kept under that name first.
xr_answer() {
  local box
  box=$(xr_wait_window "^$1\$" 10) || xr_fail "no box '$1'"
  [ -n "${3:-}" ] && [ -n "${XR_SHOT_DIR:-}" ] && import -window "$box" "$XR_SHOT_DIR/$3.png"
  xr_focus "$box"
  xr_key "$2"
  xr_no_window "^$1\$" 10
}

xr_focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
  sleep 0.2
}

xr_key() {
  local k
  for k in "$@"; do
    xdotool key --clearmodifiers "$k"
    sleep "$XR_DELAY"
  done
}

xr_type() {
  xdotool type --clearmodifiers --delay 60 "$1"
  sleep "$XR_DELAY"
}

xr_paste() {
  printf '%s' "$1" | xclip -selection clipboard -i
  sleep 0.1
  xdotool key --clearmodifiers ctrl+v
  sleep "$XR_DELAY"
}

xr_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
    END {print x, y, w, h}'
}

xr_click() {
  local wid=$1 x=$2 y=$3 btn=${4:-1} g
  read -r -a g <<<"$(xr_geometry "$wid")"
  xdotool mousemove --sync $((g[0] + x)) $((g[1] + y))
  sleep 0.1
  xdotool click "$btn"
  sleep "$XR_DELAY"
}

xr_click_dlu() {
  xr_click "$1" $(($2 * 6 / 4)) $(($3 * 13 / 8)) "${4:-1}"
}

xr_shot() {
  import -window root "$1"
}

xr_wait_exit() {
  local secs=${1:-10} i status
  for i in $(seq 1 $((secs * 10))); do
    kill -0 "$XR_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$XR_PID" 2>/dev/null && xr_fail "the program did not end within ${secs}s"
  status=0
  wait "$XR_PID" || status=$?
  XR_PID=""
  [ "$status" -eq 0 ] || xr_fail "the program ended with exit status $status"
}

xr_end() {
  xr_focus "$XR_MAIN"
  xr_key alt+d
  sleep 0.3
  xr_key b
  xr_wait_exit 10
}

# "&Beenden" of an open tournament: Alt+D, B, No to "Wollen Sie das Turnier
# speichern?"; fails unless the program then exits with status 0.
xr_end_without_saving() {
  xr_focus "$XR_MAIN"
  xr_key alt+d b
  xr_answer Speichern n
  xr_wait_exit 10
}

xr_expect_file() {
  [ -f "$1" ] || xr_fail "missing file $1"
}

# Plain text of an RTF data file, one value per line, through the program's own reader.
xr_lines() {
  "$XR_BUILD/tools/rtf_lines" "$1"
}

xr_expect_line() {
  local file=$1 n=$2 want=$3 got
  xr_expect_file "$file"
  got=$(xr_lines "$file" | sed -n "${n}p")
  [ "$got" = "$want" ] || xr_fail "$file line $n: '$got', expected '$want'"
}

XR_KEPT=()
xr_keep_files() {
  local f
  for f in "$@"; do
    cp "$f" "$XR_TMP/$(basename "$f").before"
    XR_KEPT+=("$f")
  done
}

xr_expect_unchanged() {
  local f
  for f in "${XR_KEPT[@]}"; do
    cmp -s "$f" "$XR_TMP/$(basename "$f").before" || xr_fail "$1: $(basename "$f") was changed"
  done
}
