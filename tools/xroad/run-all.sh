#!/usr/bin/env bash
# Runs every road tools/xroad/road-*.sh, each with its own X server, and
# fails when one fails. Usage: tools/xroad/run-all.sh [road ...]
# PIROL_BUILD_DIR names the build (default build); it must hold pirol and tools/.
set -uo pipefail
cd "$(dirname "$0")"
roads=("$@")
[ ${#roads[@]} -eq 0 ] && roads=(road-*.sh)
passed=0
failed=0
for road in "${roads[@]}"; do
  start=$(date +%s)
  if timeout 600 bash "$road"; then
    passed=$((passed + 1))
    echo "road ${road%.sh}: passed ($(( $(date +%s) - start )) s)"
  else
    failed=$((failed + 1))
    echo "road ${road%.sh}: FAILED ($(( $(date +%s) - start )) s)"
  fi
done
echo "roads: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
