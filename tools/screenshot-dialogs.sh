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

if ! command -v Xvfb >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb >/dev/null
fi

if [ ! -x "$build/tests/mainwindow_tests" ] || [ ! -x "$build/tests/editors_tests" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j3 --target mainwindow_tests editors_tests
fi

tmp=$(mktemp -d)
xvfb=""
cleanup() {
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
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

mkdir -p "$tmp/run" "$tmp/shots" "$out"
chmod 700 "$tmp/run"
run() {
  DISPLAY=:$(cat "$tmp/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run \
    PIROL_SCREENSHOTS=$tmp/shots "$@" >"$tmp/test.log" 2>&1 || { cat "$tmp/test.log" >&2; exit 1; }
}
run "$build/tests/mainwindow_tests" --gtest_filter='DialogPictures.*'
run "$build/tests/editors_tests" --gtest_filter='EditorPictures.ModeEditor*'
for name in main-window-options.png results-form.png mode-editor.png; do
  [ -s "$tmp/shots/$name" ] || { echo "no $name was drawn" >&2; exit 1; }
  cp "$tmp/shots/$name" "$out/$name"
  echo "wrote $out/$name"
done
