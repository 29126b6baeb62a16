# Shared steps of the screenshot scripts: packages, build, a virtual screen
# with a window manager, and cleaning up. Source it from the repository root.

# Installs the Debian packages whose commands are missing; arguments are
# command:package pairs.
shot_need() {
  local need=() pair
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null || need+=("${pair#*:}")
  done
  [ ${#need[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
}

# Builds the targets in build folder $1 unless every one of the files after
# "--" is there: shot_build DIR TARGET... -- FILE...
shot_build() {
  local build=$1 targets=() files=() f missing=0
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  files=("$@")
  for f in "${files[@]}"; do [ -x "$build/$f" ] || missing=1; done
  [ "$missing" -eq 0 ] && return 0
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j3 --target "${targets[@]}"
}

# The desk's steps are the roads' own.
source "$(dirname "${BASH_SOURCE[0]}")/xroad/lib.sh"

# A private folder ($tmp) removed at the end, with the processes named in
# SHOT_PIDS and the desk ended first.
tmp=$(mktemp -d)
SHOT_PIDS=()
shot_cleanup() {
  local p
  for p in "${SHOT_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  xr_desk_down
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap shot_cleanup EXIT

# A virtual 1280 x 1024 screen on a free display (DISPLAY is exported), with
# openbox and the German keyboard unless "bare" is given.
shot_screen() {
  XR_TMP=$tmp
  xr_desk_up "${1:-}"
}

# Waits until the program $1 and the screen are at rest, so that the picture
# shows the window painted.
shot_settle() {
  XR_PID=$1 xr_settle
}

# Runs the picture test FILTER of test program PROG (built in $build) on the
# screen, which holds its window until the picture is taken, and captures the
# visible window of that program whose title is TITLE, with its frame, into
# OUT: shot_held_test PROG FILTER TITLE OUT
shot_held_test() {
  local prog_name=$1 filter=$2 title=$3 out=$4 prog win="" _
  mkdir -p "$tmp/run"
  chmod 700 "$tmp/run"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp/run PIROL_SHOT_HOLD=$tmp/taken \
    "$build/tests/$prog_name" --gtest_filter="$filter" >"$tmp/test.log" 2>&1 &
  prog=$!
  SHOT_PIDS=("$prog" "${SHOT_PIDS[@]}")
  for _ in $(seq 100); do
    win=$(xdotool search --all --onlyvisible --pid "$prog" --name "^$title\$" 2>/dev/null | head -1) && [ -n "$win" ] && break
    kill -0 "$prog" 2>/dev/null || { cat "$tmp/test.log" >&2; echo "the test ended before the picture was taken" >&2; exit 1; }
    sleep 0.2
  done
  [ -n "$win" ] || { echo "no window '$title'" >&2; exit 1; }
  shot_settle "$prog"
  mkdir -p "$(dirname "$out")"
  import -frame -window "$win" "$out"
  touch "$tmp/taken"
  wait "$prog" || { cat "$tmp/test.log" >&2; echo "the picture test failed" >&2; exit 1; }
  echo "wrote $out"
}
