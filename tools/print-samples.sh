#!/usr/bin/env bash
# Prints every printout of a sample tournament (15 teams, long club names with
# umlauts, member names, a deduction) to PDF through the printer canvas,
# checks the files (tests/printouts) and renders the first page of each into
# tests/screenshots/printouts/<name>.png (and a second page into <name>-2.png)
# for a person to look at. The PDFs
# stay in <build dir>/printouts. Installs poppler-utils when pdftoppm is missing.
# Usage: tools/print-samples.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${PIROL_BUILD_DIR:-build}}
pdfs=$build/printouts
pngs=tests/screenshots/printouts
dpi=${PIROL_SAMPLE_DPI:-120}

if ! command -v pdftoppm >/dev/null || ! command -v pdftotext >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends poppler-utils >/dev/null
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${PIROL_JOBS:-$(nproc)}" --target printouts_tests

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
mkdir -p "$pdfs" "$pngs"
rm -f "$pdfs"/*.pdf
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp PIROL_PRINTOUTS_DIR=$(realpath "$pdfs") \
  "$build/tests/printouts_tests"

for pdf in "$pdfs"/*.pdf; do
  name=$(basename "$pdf" .pdf)
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  pdftoppm -png -r "$dpi" -f 1 -l 1 -singlefile "$pdf" "$pngs/$name"
  echo "wrote $pngs/$name.png (page 1 of $pages)"
  # A printout of two pages (the final result with its closing) shows both.
  if [ "$pages" -eq 2 ]; then
    pdftoppm -png -r "$dpi" -f 2 -l 2 -singlefile "$pdf" "$pngs/$name-2"
    echo "wrote $pngs/$name-2.png (page 2 of $pages)"
  else
    rm -f "$pngs/$name-2.png"
  fi
done
