#!/usr/bin/env bash
# Start-up to the first frame: the program (headless, and in a window under Xvfb)
# beside the bare SDL and cairo program that shows one frame. A timed command, not a
# test. Uses hyperfine when it is installed (apt-get install hyperfine), else a loop
# timed with date +%s%N.
#
#   bash tests/bench_startup/measure_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-30}
program="$build/app/vorarevir"
bare="$build/tests/bench_startup/bare_frame"
for f in "$program" "$bare"; do
  [[ -x $f ]] || { echo "missing $f: build the targets vorarevir and bare_frame first" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# "frames 1" then "quit" ends the run right after the first frame tick. Headless runs
# draw only when a picture is asked for, so the headless runs are timed twice: to the
# first tick, and to the first frame drawn and written as a PNG (beside the bare
# program writing its PNG).
printf 'frames 1\nquit\n' >"$work/first-frame.vrs"
printf 'frames 1\nshot %s\nquit\n' "$work/first-frame.png" >"$work/first-shot.vrs"
# In a window the program draws and presents its first frame before a script's first
# command runs; "frames 1" there would also wait for the next tick of the 24-a-second
# clock (up to 42 ms), which is not start-up. So window runs quit at once.
printf 'quit\n' >"$work/first-present.vrs"
export SDL_AUDIODRIVER=dummy

# name, command...
measure() {
  local name=$1
  shift
  if command -v hyperfine >/dev/null; then
    hyperfine --style basic --warmup 3 --runs "$runs" -N --export-json "$work/$name.json" "$*" >/dev/null
    python3 - "$work/$name.json" "$name" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print(f"{sys.argv[2]:<28} mean {r['mean']*1000:7.1f} ms  median {r['median']*1000:7.1f} ms  (sd {r['stddev']*1000:.1f}, {len(r['times'])} runs)")
PY
  else
    local times=()
    for ((i = 0; i < 3; i++)); do "$@" >/dev/null; done
    for ((i = 0; i < runs; i++)); do
      local t0 t1
      t0=$(date +%s%N)
      "$@" >/dev/null
      t1=$(date +%s%N)
      times+=($(((t1 - t0) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v name="$name" '
      { a[NR] = $1; s += $1 }
      END { printf "%-28s mean %7.1f ms  median %7.1f ms  (%d runs)\n", name, s / NR / 1000, a[int((NR + 1) / 2)] / 1000, NR }'
  fi
}

echo "headless (no display):"
measure bare-headless "$bare" --headless
measure vorarevir-headless "$program" --headless --data-dir "$work/data" --script "$work/first-frame.vrs"
measure bare-headless-png "$bare" --headless --png "$work/bare.png"
measure vorarevir-headless-png "$program" --headless --data-dir "$work/data" --script "$work/first-shot.vrs"

if command -v Xvfb >/dev/null; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r -t 20 number <&3
  export DISPLAY=":$number" SDL_VIDEODRIVER=x11
  echo "window under Xvfb ($DISPLAY), SDL's default renderer:"
  measure bare-window "$bare"
  measure vorarevir-window "$program" --data-dir "$work/data" --script "$work/first-present.vrs"
  echo "window under Xvfb, SDL's software renderer (no GL driver loaded):"
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  measure bare-window-sw "$bare"
  measure vorarevir-window-sw "$program" --data-dir "$work/data" --script "$work/first-present.vrs"
else
  echo "Xvfb is not installed: no window figures"
fi
