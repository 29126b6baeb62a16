#!/usr/bin/env bash
# Builds everything and runs all tests. Installs the build packages first
# when they are missing (needs root or sudo).
set -euo pipefail
cd "$(dirname "$0")"
./installation/install-packages.sh build
build=${PIROL_BUILD_DIR:-build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIROL_WERROR=$werror >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# ctest names the skipped tests without their reasons; its JUnit report has
# each one's output, where GoogleTest writes the reason after "Skipped".
junit=Testing/Temporary/LastTest.junit.xml
rm -f "$build/$junit"
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --output-junit "$junit" || status=$?
if [ -f "$build/$junit" ]; then
  skipped=$(awk -f tests/support/skip_reasons.awk "$build/$junit" | LC_ALL=C sort)
  if [ -n "$skipped" ]; then
    echo
    echo "Skipped, and why:"
    printf '%s\n' "$skipped"
  fi
fi
exit $status
