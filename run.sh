#!/usr/bin/env bash
# Builds and starts the program on a Debian 12 machine: installs the missing
# packages, builds, and creates the data tree under drive C: (PIROL_DRIVE_C,
# or the home folder) when it is missing. Never overwrites a tournament.
set -euo pipefail
cd "$(dirname "$0")"
# The build configures the tests as well, so it needs the build packages.
./installation/install-packages.sh run
./installation/install-packages.sh build
build=${PIROL_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target pirol install_tree
"$build/tools/install_tree" installation/Pirol_07
exec "$build/pirol"
