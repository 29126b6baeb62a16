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

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v openbox >/dev/null || need+=(openbox)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

if [ ! -x "$build/pirol" ] || [ ! -x "$build/tools/install_tree" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j3 --target pirol install_tree
fi

tmp=$(mktemp -d)
prog=""
wm=""
xvfb=""
cleanup() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# The server picks a free display and writes its number to fd 3.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$tmp/display")
openbox --sm-disable >"$tmp/wm.log" 2>&1 &
wm=$!
sleep 1

# A private drive C: with the installed data tree, help document included.
mkdir -p "$tmp/c" "$tmp/run"
chmod 700 "$tmp/run"
PIROL_DRIVE_C=$tmp/c "$build/tools/install_tree" >/dev/null
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_DRIVE_C=$tmp/c "$build/pirol" &
prog=$!
main=""
for _ in $(seq 50); do
  main=$(xdotool search --all --onlyvisible --pid "$prog" --name '^Neu$' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.2
done
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
# The free area at the right of the maximised main window holds the mode's menu.
xdotool mousemove 1100 800 click 3
sleep 0.5
xdotool key Down Return
viewer=""
for _ in $(seq 50); do
  viewer=$(xdotool search --all --onlyvisible --pid "$prog" --name '^Hilfe' 2>/dev/null | head -1) && [ -n "$viewer" ] && break
  sleep 0.2
done
[ -n "$viewer" ] || { echo "the help viewer did not appear" >&2; exit 1; }
sleep "${PIROL_SHOT_DELAY:-1}"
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
