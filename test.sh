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
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
