#!/usr/bin/env bash
# Takes the pictures tests/screenshots/main-window-options.png (the main
# window's final-result options with the mode questions above them),
# results-form.png (the results form with its bordered lane labels and its
# output controls) and mode-editor.png, drawn by the windows themselves on a
# virtual X screen with the fonts installed here. Installs Xvfb when it is
# missing. Usage: tools/screenshot-dialogs.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
out=tests/screenshots

source tools/screenshot-lib.sh
shot_need Xvfb:xvfb
shot_build "$build" mainwindow_tests editors_tests -- tests/mainwindow_tests tests/editors_tests
shot_screen bare

mkdir -p "$tmp/run" "$tmp/shots" "$out"
chmod 700 "$tmp/run"
run() {
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run \
    PIROL_SCREENSHOTS=$tmp/shots "$@" >"$tmp/test.log" 2>&1 || { cat "$tmp/test.log" >&2; exit 1; }
}
run "$build/tests/mainwindow_tests" --gtest_filter='DialogPictures.*'
run "$build/tests/editors_tests" --gtest_filter='EditorPictures.ModeEditor*'
for name in main-window-options.png results-form.png mode-editor.png; do
  [ -s "$tmp/shots/$name" ] || { echo "no $name was drawn" >&2; exit 1; }
  cp "$tmp/shots/$name" "$out/$name"
  echo "wrote $out/$name"
done
