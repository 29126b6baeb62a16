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

source tools/screenshot-lib.sh
shot_need Xvfb:xvfb openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick
shot_build "$build" editors_tests -- tests/editors_tests
shot_screen

mkdir -p "$tmp/run"
chmod 700 "$tmp/run"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_SHOT_HOLD=$tmp/taken \
  "$build/tests/editors_tests" --gtest_filter=EditorPictures.TemplateEditorWithAFormattedDocument \
  >"$tmp/test.log" 2>&1 &
prog=$!
SHOT_PIDS=("$prog" "${SHOT_PIDS[@]}")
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
echo "wrote $out"
