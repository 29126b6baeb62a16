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
shot_need Xvfb:xvfb xdpyinfo:x11-utils setxkbmap:x11-xkb-utils openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick
shot_build "$build" editors_tests -- tests/editors_tests
shot_screen

shot_held_test editors_tests EditorPictures.TemplateEditorWithAFormattedDocument "Vorlage" "$out"
