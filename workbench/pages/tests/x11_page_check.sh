#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A page on a real X display with a window manager and the desktop's
# accessibility bus: the page's check (x11_graph_check.py, say) reads the
# page's controls from the bus and drives the page with xdotool.
#   x11_page_check.sh PATH/TO/mathloom CHECK.py  (inside xvfb-run and dbus-run-session)
# Ends with 77 (skipped) when a tool it needs is missing.
set -uo pipefail
program=$1
check=$2
bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
[[ -x $bus_launcher ]] || { echo "no accessibility bus: skipped"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi: skipped"; exit 77; }
[[ -n "${DISPLAY:-}" && -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || {
  echo "no display or session bus: skipped"
  exit 77
}

pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pids+=($!)
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "${pids[2]}" 2>/dev/null | head -1)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "the main window did not appear"; exit 1; }
sleep 1
/usr/bin/python3 "$check" "$window"
