#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window under a real X display with a window manager: it asks the
# window manager for a size it cannot resize nor maximise, so a resize request
# (xdotool windowsize) leaves it as it was.
#   frame_refuses_resize.sh PROGRAM
# Run under xvfb-run; ends with 77 (skipped) when openbox, xdotool or xprop is missing.
set -uo pipefail
program=$1
for tool in openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
[[ -n "${DISPLAY:-}" ]] || { echo "no display: skipped"; exit 77; }

pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pids+=($!)
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "${pids[1]}" 2>/dev/null | head -1)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "the main window did not appear"; exit 1; }
sleep 0.5

size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
before=$(size)
xdotool windowsize "$window" 800 560
sleep 1
after=$(size)
echo "size before: $before, after the resize request: $after"
[[ "$before" == "$after" ]] || { echo "the window was resized"; exit 1; }
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions"
if grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$actions"; then
  echo "the window manager offers resizing or maximising"
  exit 1
fi
