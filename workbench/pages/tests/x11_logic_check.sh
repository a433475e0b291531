#!/usr/bin/env bash
# The logic page on a real X display with the desktop's accessibility bus:
# a window manager (openbox), a session bus with the accessibility bus on it,
# the program with its accessibility always on, then x11_logic_check.py.
#   x11_logic_check.sh PATH/TO/mathloom      (run inside xvfb-run)
set -euo pipefail
if [[ -z "${LOGIC_CHECK_ON_BUS:-}" ]]; then
  LOGIC_CHECK_ON_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mathloom' | head -1)
[[ -n "$window" ]] || { echo "the main window did not appear"; exit 1; }
sleep 1
/usr/bin/python3 "$here/x11_logic_check.py" "$window"
