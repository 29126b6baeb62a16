#!/usr/bin/env bash
# Takes the picture tests/screenshots/help-topic.png: the help viewer on the
# topic of the mode questions, opened as a user opens it (right click on the
# main window's free area, "Direkthilfe"), on a virtual 1280 x 1024 screen
# under a small window manager. Installs Xvfb, Openbox, xdotool and
# ImageMagick when they are missing. Usage: tools/screenshot-help.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
out=tests/screenshots/help-topic.png

source tools/screenshot-lib.sh
shot_need Xvfb:xvfb xdpyinfo:x11-utils setxkbmap:x11-xkb-utils openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick
shot_build "$build" pirol install_tree -- pirol tools/install_tree
shot_screen

# A private drive C: with the installed data tree, help document included.
mkdir -p "$tmp/c" "$tmp/run"
chmod 700 "$tmp/run"
PIROL_DRIVE_C=$tmp/c "$build/tools/install_tree" >/dev/null
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_DRIVE_C=$tmp/c "$build/pirol" &
prog=$!
SHOT_PIDS=("$prog" "${SHOT_PIDS[@]}")
main=""
for _ in $(seq 50); do
  main=$(xdotool search --all --onlyvisible --pid "$prog" --name '^Neu$' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.2
done
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
XR_PID=$prog XR_MAIN=$main xr_wait_maximised
# The free area at the right of the maximised main window holds the mode's menu.
xdotool mousemove 1100 800 click 3
XR_PID=$prog xr_wait_menu
xdotool key Down Return
viewer=""
for _ in $(seq 50); do
  viewer=$(xdotool search --all --onlyvisible --pid "$prog" --name '^Hilfe' 2>/dev/null | head -1) && [ -n "$viewer" ] && break
  sleep 0.2
done
[ -n "$viewer" ] || { echo "the help viewer did not appear" >&2; exit 1; }
shot_settle "$prog"
mkdir -p "$(dirname "$out")"
import -window root "$tmp/root.png"
# The viewer with its title bar, cut out of the screen.
# The window manager's frame is the parent of the viewer's window.
frame=$(xwininfo -tree -id "$viewer" | awk '/Parent window id/{print $4}')
root=$(xwininfo -root | awk '/Window id/{print $4}')
[ "$frame" = "$root" ] && frame=$viewer
geom=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print w"x"h"+"x"+"y}')
convert "$tmp/root.png" -crop "$geom" +repage "$out"
echo "wrote $out"
