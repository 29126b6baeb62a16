#!/usr/bin/env bash
# Takes the picture tests/screenshots/template-editor-toolbar.png: the
# template editor with a formatted document, its toolbar and its text box,
# on a virtual 1280 x 1024 screen under a small window manager, captured by
# the window's own id with its frame. The menu item that opens the editor is
# inactive, so the editor is shown by its picture test, which holds the
# window until the picture is taken. Installs Xvfb, Openbox, xdotool and
# ImageMagick when they are missing.
# Usage: tools/screenshot-template-editor.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
out=tests/screenshots/template-editor-toolbar.png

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

if [ ! -x "$build/tests/editors_tests" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j3 --target editors_tests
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
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=:$(cat "$tmp/display")
openbox --sm-disable >"$tmp/wm.log" 2>&1 &
wm=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break
  sleep 0.1
done

mkdir -p "$tmp/run"
chmod 700 "$tmp/run"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_SHOT_HOLD=$tmp/taken \
  "$build/tests/editors_tests" --gtest_filter=EditorPictures.TemplateEditorWithAFormattedDocument \
  >"$tmp/test.log" 2>&1 &
prog=$!
win=""
for _ in $(seq 100); do
  win=$(xdotool search --all --onlyvisible --pid "$prog" --name '^Vorlage$' 2>/dev/null | head -1) && [ -n "$win" ] && break
  kill -0 "$prog" 2>/dev/null || { cat "$tmp/test.log" >&2; echo "the test ended before the picture was taken" >&2; exit 1; }
  sleep 0.2
done
[ -n "$win" ] || { echo "no window 'Vorlage'" >&2; exit 1; }
sleep "${PIROL_SHOT_DELAY:-2}"
mkdir -p "$(dirname "$out")"
import -frame -window "$win" "$out"
touch "$tmp/taken"
wait "$prog" || { cat "$tmp/test.log" >&2; echo "the picture test failed" >&2; exit 1; }
prog=""
echo "wrote $out"
