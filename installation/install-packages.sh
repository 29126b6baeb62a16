#!/usr/bin/env bash
# Installs the Debian packages the program needs: "build" for building and
# the tests, "run" for starting the program, "peers" for the RTF peer checks,
# "xroad" for the roads under a real X server, "fuzz" for the RTF fuzzer,
# "memcheck" for the window tests under valgrind.
set -euo pipefail
build_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
            libbenchmark-dev fonts-liberation2 poppler-utils qt6-translations-l10n)
# qt6-translations-l10n: the toolkit's own buttons and dialogs in German.
run_pkgs=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation2 qt6-translations-l10n)
peer_pkgs=(libreoffice-writer-nogui)
# The roads driven under a real X server: server, window manager, keys and clicks, clipboard.
xroad_pkgs=(xvfb openbox xdotool xclip x11-utils x11-xkb-utils imagemagick poppler-utils)
case "${1:-build}" in
  build) pkgs=("${build_pkgs[@]}") ;;
  run) pkgs=("${run_pkgs[@]}") ;;
  peers) pkgs=("${peer_pkgs[@]}") ;;
  xroad) pkgs=("${xroad_pkgs[@]}") ;;
  fuzz) pkgs=(clang libclang-rt-14-dev) ;;
  memcheck) pkgs=(valgrind) ;;
  *) echo "usage: $0 build|run|peers|xroad|fuzz|memcheck" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
