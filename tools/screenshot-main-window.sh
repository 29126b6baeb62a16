#!/usr/bin/env bash
# Takes the picture tests/screenshots/main-window.png: the program's main
# window, maximised on a virtual 1280 x 1024 screen under a small window
# manager (which does the maximising and draws the caption). Installs Xvfb,
# Openbox and ImageMagick when they are missing. Usage: tools/screenshot-main-window.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
out=tests/screenshots/main-window.png

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v openbox >/dev/null || need+=(openbox)
command -v import >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

if [ ! -x "$build/pirol" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target pirol
fi

tmp=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
prog=""
wm=""
cleanup() {
  [ -n "$prog" ] && kill "$prog" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
sleep 1
DISPLAY=$display openbox --sm-disable >"$tmp/wm.log" 2>&1 &
wm=$!
sleep 1

# A private drive C: so that the picture never depends on, or touches, real data.
mkdir -p "$tmp/c" "$tmp/run"
chmod 700 "$tmp/run"
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_DRIVE_C=$tmp/c "$build/pirol" &
prog=$!
sleep "${PIROL_SHOT_DELAY:-3}"
kill -0 "$prog" || { echo "the program ended before the picture was taken" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window root "$out"
echo "wrote $out"
