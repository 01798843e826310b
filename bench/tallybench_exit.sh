#!/usr/bin/env bash
# How long tallybench takes to end once its window is closed, in a real X server: each given
# tallybench runs in a fresh folder (its home too), is closed through the window manager
# (Alt+F4) either at once or after a count was typed (then the save question is answered OK),
# and the time from the close (or the answer) to the end of the process is taken. The binaries
# take turns, five runs each; the median is printed.
# usage: DISPLAY=:N bench/tallybench_exit.sh path/to/tallybench [path/to/other/tallybench ...]
# needs: an X server with a window manager on $DISPLAY (Xvfb and openbox do), xdotool, bc.
set -euo pipefail
runs=5

# One run; prints the seconds from the close to the end of the process.
one_run() {
  local bin=$1 typed=$2 dir pid window t0 t1
  dir=$(mktemp -d)
  cp "$bin" "$dir/"
  (cd "$dir" && HOME=$dir exec ./tallybench >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" --name '^tallybench$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 1.5
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.3
  if [ "$typed" = yes ]; then
    xdotool type --delay 150 5
    xdotool key Return
    sleep 0.5
    xdotool key alt+F4
    sleep 1
    t0=$(date +%s.%N)
    xdotool key Return  # 是否需要保存码单。 OK
  else
    t0=$(date +%s.%N)
    xdotool key alt+F4
  fi
  wait "$pid" || true
  t1=$(date +%s.%N)
  rm -rf "$dir"
  echo "$t1 - $t0" | bc
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A times
for _ in $(seq "$runs"); do
  for bin in "$@"; do
    for typed in no yes; do
      times["$bin $typed"]+="$(one_run "$bin" "$typed") "
    done
  done
done
printf '%-60s %14s %22s\n' tallybench "closed at once" "closed after a save"
for bin in "$@"; do
  at_once=$(tr ' ' '\n' <<<"${times["$bin no"]}" | grep . | median)
  saved=$(tr ' ' '\n' <<<"${times["$bin yes"]}" | grep . | median)
  printf '%-60s %12.3f s %20.3f s\n' "$bin" "$at_once" "$saved"
done
