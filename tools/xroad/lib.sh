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
#   xr_desk_up [bare]       the desk alone (X server, window manager, keyboard), each step checked
#   xr_until S CMD...       wait up to S seconds (not scaled) for CMD to succeed
#   xr_find_window REGEX    the id of a visible window whose name matches, if any
#   xr_wait_window REGEX [S]   wait up to S (10) times XR_WAIT_SCALE (3) seconds for a visible window whose name matches; prints its id
#   xr_no_window REGEX [S]  wait until no visible window matches (a box that should close)
#   xr_answer CAPTION KEY [SHOT]  answer the box CAPTION with KEY and wait until it is gone;
#                           with XR_SHOT_DIR set, the box is first kept as $XR_SHOT_DIR/SHOT.png
#   xr_focus WID            raise and focus a window and wait until it is the active one
#   xr_open_dialog          Ctrl+O in the main window; waits for the open dialog and focuses it
#   xr_menu M I             Alt+M, then item letter I once the menu is open; waits for it to close
#   xr_wait_menu, xr_wait_no_menu   wait for a menu of the program to be shown / gone
#   xr_settle               wait until the program and the X server are at rest (before checking
#                           that something did not happen)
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
XR_DISPLAY=""
XR_STEP=""
XR_DELAY=${XR_DELAY:-0.3}
# Every wait for a condition gives up only after its seconds times this
# factor: a loaded machine is slow, and a wait that is met returns at once.
XR_WAIT_SCALE=${XR_WAIT_SCALE:-3}
# Seconds each step of bringing the desk up may take.
XR_DESK_SECS=${XR_DESK_SECS:-30}

# Waits up to $1 seconds (not scaled) for the command after it to succeed.
xr_until() {
  local secs=$1 i
  shift
  for i in $(seq 1 $((secs * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

xr_alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }

# A display number is free when neither its lock file nor its socket is
# there; a number is never taken again while either of the last server's is.
xr_display_free() { [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]; }
xr_display_gone() { ! xr_alive "$XR_XVFB" && xr_display_free "$XR_DISPLAY"; }

# Ends the desk's window manager and X server and waits until the server's
# socket and lock file are gone.
xr_desk_down() {
  if xr_alive "$XR_WM"; then kill "$XR_WM" 2>/dev/null || true; fi
  if xr_alive "$XR_XVFB"; then kill "$XR_XVFB" 2>/dev/null || true; fi
  [ -n "$XR_WM" ] && { wait "$XR_WM" 2>/dev/null || true; }
  [ -n "$XR_XVFB" ] && { wait "$XR_XVFB" 2>/dev/null || true; }
  if [ -n "$XR_DISPLAY" ] && ! xr_until 10 xr_display_gone; then
    echo "xroad: the X server of display :$XR_DISPLAY left its socket or lock file" >&2
  fi
  XR_WM=""
  XR_XVFB=""
}

xr_cleanup() {
  if xr_alive "$XR_PID"; then kill "$XR_PID" 2>/dev/null || true; fi
  [ -n "$XR_PID" ] && { wait "$XR_PID" 2>/dev/null || true; }
  xr_desk_down
  wait 2>/dev/null || true
  if [ -n "$XR_TMP" ] && [ -z "${XR_KEEP:-}" ]; then rm -rf "$XR_TMP"; fi
}

# What the desk holds: the processes and the window tree, so that a fault of
# the desk can be told from a fault of the program.
xr_desk_report() {
  echo "--- desk: display ${DISPLAY:-none}" >&2
  if xr_alive "$XR_XVFB"; then echo "X server: running (pid $XR_XVFB)" >&2; else echo "X server: not running" >&2; fi
  if xr_alive "$XR_WM"; then echo "window manager: running (pid $XR_WM)" >&2; else echo "window manager: not running" >&2; fi
  if [ -n "$XR_PID" ]; then
    if xr_alive "$XR_PID"; then echo "program: running (pid $XR_PID)" >&2; else echo "program: ended" >&2; fi
  fi
  if [ -n "${DISPLAY:-}" ] && xr_alive "$XR_XVFB"; then
    echo "window tree:" >&2
    timeout 5 xwininfo -root -tree 2>&1 | grep -E '^ +[0-9]+ child|0x[0-9a-f]+ ' | head -40 >&2 || true
  fi
  if [ -n "$XR_TMP" ] && [ -s "$XR_TMP/wm.log" ]; then
    echo "window manager output:" >&2
    tail -5 "$XR_TMP/wm.log" >&2
  fi
}

xr_fail() {
  local shot=""
  if [ -n "$XR_TMP" ] && [ -n "${DISPLAY:-}" ] && xr_alive "$XR_XVFB"; then
    shot=${XR_FAIL_DIR:-/tmp}/xroad-fail-$(basename "$0" .sh)-$$.png
    timeout 10 import -window root "$shot" 2>/dev/null || shot=""
  fi
  echo "ROAD FAILED ($(basename "$0")): $*${shot:+ (screen: $shot)}" >&2
  xr_desk_report
  if [ -n "$XR_TMP" ] && [ -f "$XR_TMP/program.log" ]; then
    echo "--- program output" >&2
    tail -20 "$XR_TMP/program.log" >&2
  fi
  exit 1
}

# The desk could not be brought up: no fault of the program.
xr_desk_fail() {
  echo "ROAD FAILED ($(basename "$0")): the desk: $*" >&2
  xr_desk_report
  exit 1
}

# Starts Xvfb on a free display of its own, from a random start so that
# roads run one after another do not take the number just given back. The
# server must not reset when its last client leaves (the check that it
# answers is such a client): a client that connects during the reset, the
# window manager or setxkbmap, cannot open the display.
xr_start_server() {
  local n tries
  n=$((100 + RANDOM % 800))
  for tries in $(seq 1 50); do
    xr_display_free "$n" && break
    n=$((n + 1))
  done
  XR_DISPLAY=$n
  rm -f "$XR_TMP/display"
  Xvfb ":$n" -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>"$XR_TMP/display" \
    >"$XR_TMP/xvfb.log" 2>&1 &
  XR_XVFB=$!
  export DISPLAY=:$n
  xr_until "$XR_DESK_SECS" eval 'xr_server_ready || ! xr_alive "$XR_XVFB"'
  xr_server_ready || { tail -3 "$XR_TMP/xvfb.log" >&2; return 1; }
}
xr_server_ready() {
  xr_alive "$XR_XVFB" && [ -s "$XR_TMP/display" ] && xdpyinfo >/dev/null 2>&1
}

# The window manager runs and has put up its check window: the root names a
# window, and that window names itself.
xr_wm_ready() {
  local root own
  xr_alive "$XR_WM" || return 1
  root=$(xprop -root -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{print $2}')
  case "$root" in 0x*) ;; *) return 1 ;; esac
  own=$(xprop -id "$root" -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{print $2}')
  [ "$own" = "$root" ]
}

xr_wm_ready_or_gone() { xr_wm_ready || ! xr_alive "$XR_WM"; }

xr_keyboard_ready() { setxkbmap -query 2>/dev/null | awk '$1 == "layout:" && $2 == "de" {f = 1} END {exit !f}'; }

# One try at the desk; XR_STEP names the step that did not come.
xr_desk_try() {
  xr_start_server || { XR_STEP="the X server did not start on display :$XR_DISPLAY"; return 1; }
  openbox --sm-disable >"$XR_TMP/wm.log" 2>&1 &
  XR_WM=$!
  xr_until "$XR_DESK_SECS" xr_wm_ready_or_gone
  if ! xr_wm_ready; then
    XR_STEP="the window manager did not start"
    xr_alive "$XR_WM" ||
      XR_STEP="the window manager ended at its start: $(tail -2 "$XR_TMP/wm.log" | tr '\n' ' ')"
    return 1
  fi
  setxkbmap de 2>>"$XR_TMP/wm.log" || true
  xr_until "$XR_DESK_SECS" xr_keyboard_ready || { XR_STEP="the German keyboard map was not set"; return 1; }
}

xr_init() {
  for c in Xvfb openbox xdotool xclip xwininfo xprop xdpyinfo setxkbmap import; do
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

  xr_desk_up
}

# Brings the desk up in XR_TMP: the X server, and unless "bare" is given the
# window manager and the German keyboard. Each step is checked; a desk that
# did not come up is ended and tried again before the road is failed as a
# fault of the desk.
xr_desk_up() {
  local attempt
  for attempt in 1 2 3; do
    if [ "${1:-}" = bare ]; then
      xr_start_server && return 0
      XR_STEP="the X server did not start on display :$XR_DISPLAY"
    else
      xr_desk_try && return 0
    fi
    echo "xroad: desk try $attempt: $XR_STEP" >&2
    [ "$attempt" -eq 3 ] && break
    xr_desk_down
  done
  xr_desk_fail "$XR_STEP"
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
  xr_open_dialog
  xr_paste "$1.rtf"
  xr_key Return
  XR_MAIN=$(xr_wait_window "^$1\$" 10) || xr_fail "the tournament was not opened"
  xr_focus "$XR_MAIN"
}

# Ctrl+O in the main window: waits for the open dialog and focuses it.
xr_open_dialog() {
  local dlg
  xr_key ctrl+o
  dlg=$(xr_wait_window '^Öffnen$' 10) || xr_fail "no open dialog"
  xr_focus "$dlg"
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
}

# The window opens maximised; under load the window manager may take a while.
xr_wait_maximised() {
  local g end=$((SECONDS + 10 * XR_WAIT_SCALE))
  while :; do
    read -r -a g <<<"$(xr_geometry "$XR_MAIN")"
    [ "${g[2]:-0}" -ge 1200 ] && return 0
    [ "$SECONDS" -ge "$end" ] && break
    sleep 0.1
  done
  xr_fail "the main window is not maximised (${g[*]})"
}

# Prints the id of the last visible window whose name matches, if any.
xr_find_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true
}

xr_wait_window() {
  local regex=$1 secs=${2:-10} id="" end
  end=$((SECONDS + secs * XR_WAIT_SCALE))
  while :; do
    id=$(xr_find_window "$regex")
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ -n "$XR_PID" ] && ! kill -0 "$XR_PID" 2>/dev/null; then
      echo "xroad: the program ended while waiting for '$regex'" >&2
      return 1
    fi
    [ "$SECONDS" -ge "$end" ] && break
    sleep 0.1
  done
  echo "xroad: no window '$regex' after $((secs * XR_WAIT_SCALE))s" >&2
  return 1
}

xr_no_window() {
  local regex=$1 secs=${2:-10} end
  end=$((SECONDS + secs * XR_WAIT_SCALE))
  while :; do
    [ -z "$(xr_find_window "$regex")" ] && return 0
    [ "$SECONDS" -ge "$end" ] && break
    sleep 0.1
  done
  xr_fail "window '$regex' is still open after $((secs * XR_WAIT_SCALE))s"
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

# Raises and focuses a window and waits until the window manager has made
# it the active one; a window that cannot be (a modal box keeps it) is left
# as the window manager has it.
xr_focus() {
  local end=$((SECONDS + 5 * XR_WAIT_SCALE))
  while :; do
    timeout 5 xdotool windowactivate "$1" >/dev/null 2>&1 || timeout 5 xdotool windowfocus "$1" >/dev/null 2>&1 || true
    xr_until 2 xr_is_active "$1" && return 0
    [ "$SECONDS" -ge "$end" ] && break
  done
  echo "xroad: window $1 did not become active" >&2
}
xr_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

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
  xr_menu d b
  xr_wait_exit 10
}

# "&Beenden" of an open tournament: Alt+D, B, No to "Wollen Sie das Turnier
# speichern?"; fails unless the program then exits with status 0.
xr_end_without_saving() {
  xr_focus "$XR_MAIN"
  xr_menu d b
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

# State and CPU ticks of a process: "S 123".
xr_cpu() { awk '{print $3, $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo "gone 0"; }

# Waits until the program and the X server are at rest: both asleep over
# half a second and the program's CPU time grown by at most one tick (a
# blinking cursor). What the keys and clicks sent so far has then been
# handled; a box that was to come is shown. Used before checking that
# something did not happen.
xr_settle() {
  local end=$((SECONDS + 10 * XR_WAIT_SCALE)) p x first="" calm=0
  while [ "$SECONDS" -lt "$end" ]; do
    read -r -a p <<<"$(xr_cpu "$XR_PID")"
    read -r -a x <<<"$(xr_cpu "$XR_XVFB")"
    if [ "${p[0]}" != R ] && [ "${x[0]}" != R ] && [ -n "$first" ] &&
       [ $((p[1] - first)) -le 1 ]; then
      calm=$((calm + 1))
      [ "$calm" -ge 5 ] && return 0
    else
      calm=0
      first=${p[1]}
    fi
    sleep 0.1
  done
  # A check that something did not happen means nothing before the program
  # has handled what it was sent.
  xr_fail "the program did not come to rest within $((10 * XR_WAIT_SCALE))s"
}

# The program shows a menu (a drop-down or context menu): a window of its own
# that the window manager does not manage. The window type cannot tell, as
# the toolkit shows a menu's window again as a normal one.
xr_menu_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$XR_PID" 2>/dev/null || true); do
    case "$(xwininfo -id "$w" 2>/dev/null)" in *"Override Redirect State: yes"*) return 0 ;; esac
  done
  return 1
}
xr_wait_menu() {
  xr_until $((5 * XR_WAIT_SCALE)) xr_menu_shown || xr_fail "no menu opened"
}
xr_wait_no_menu() {
  xr_until $((5 * XR_WAIT_SCALE)) eval '! xr_menu_shown' || xr_fail "the menu did not close"
}

# A menu command by keyboard: Alt with the menu's letter, then the item's
# letter once the menu is open: xr_menu b d ("&Besonderheiten", "&Disqualifikation").
xr_menu() {
  xr_key "alt+$1"
  xr_wait_menu
  xr_key "$2"
  xr_wait_no_menu
}
