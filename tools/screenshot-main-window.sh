#!/usr/bin/env bash
# Takes the picture tests/screenshots/main-window.png: the program's main
# window, maximised on a virtual 1280 x 1024 screen under a small window
# manager (which does the maximising and draws the caption). Installs Xvfb,
# Openbox and ImageMagick when they are missing. Usage: tools/screenshot-main-window.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
out=tests/screenshots/main-window.png

source tools/screenshot-lib.sh
shot_need Xvfb:xvfb xdpyinfo:x11-utils setxkbmap:x11-xkb-utils openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick
shot_build "$build" pirol -- pirol
shot_screen

# A private drive C: so that the picture never depends on, or touches, real data.
mkdir -p "$tmp/c" "$tmp/run"
chmod 700 "$tmp/run"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_DRIVE_C=$tmp/c "$build/pirol" &
prog=$!
SHOT_PIDS=("$prog" "${SHOT_PIDS[@]}")
XR_PID=$prog
XR_MAIN=$(xr_wait_window '^Neu$' 20) || { echo "the main window did not appear" >&2; exit 1; }
xr_wait_maximised
xr_settle
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "wrote $out"
