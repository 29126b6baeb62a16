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
shot_need Xvfb:xvfb xdpyinfo:x11-utils setxkbmap:x11-xkb-utils openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick
shot_build "$build" mainwindow_tests -- tests/mainwindow_tests
shot_screen

shot_held_test mainwindow_tests MessageBoxLines.Warning24OnTheScreen "Info Turnierabbruch" "$out"
