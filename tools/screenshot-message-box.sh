#!/usr/bin/env bash
# Takes the picture tests/screenshots/message-box-warning-24.png: the
# message box of warning 24 ("Info Turnierabbruch") as it shows on a virtual
# 1280 x 1024 screen under a small window manager, each line of its text as
# given, captured by the window's own id with its frame. The box is shown by
# its test, which holds it until the picture is taken. Installs Xvfb,
# Openbox, xdotool and ImageMagick when they are missing.
# Usage: tools/screenshot-message-box.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
out=tests/screenshots/message-box-warning-24.png

source tools/screenshot-lib.sh
shot_need Xvfb:xvfb openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick
shot_build "$build" mainwindow_tests -- tests/mainwindow_tests
shot_screen

mkdir -p "$tmp/run"
chmod 700 "$tmp/run"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_SHOT_HOLD=$tmp/taken \
  "$build/tests/mainwindow_tests" --gtest_filter=MessageBoxLines.Warning24OnTheScreen \
  >"$tmp/test.log" 2>&1 &
prog=$!
SHOT_PIDS=("$prog" "${SHOT_PIDS[@]}")
win=""
for _ in $(seq 100); do
  win=$(xdotool search --all --onlyvisible --pid "$prog" --name '^Info Turnierabbruch$' 2>/dev/null | head -1) && [ -n "$win" ] && break
  kill -0 "$prog" 2>/dev/null || { cat "$tmp/test.log" >&2; echo "the test ended before the picture was taken" >&2; exit 1; }
  sleep 0.2
done
[ -n "$win" ] || { echo "no window 'Info Turnierabbruch'" >&2; exit 1; }
sleep "${PIROL_SHOT_DELAY:-2}"
mkdir -p "$(dirname "$out")"
import -frame -window "$win" "$out"
touch "$tmp/taken"
wait "$prog" || { cat "$tmp/test.log" >&2; echo "the picture test failed" >&2; exit 1; }
echo "wrote $out"
