#!/usr/bin/env bash
# Runs a program under the X display with a window manager and the desktop's
# accessibility bus, then a Python check that reads it through the bus (with
# atspi_tree.py beside this script to import); the check's status is the
# status, and the check's first argument the program's name. Run under
# xvfb-run and dbus-run-session:
#   run_on_bus.sh PROGRAM CHECK.py [ARGUMENTS...]
# Ends with 77 (skipped) when openbox, the bus launcher or pyatspi is missing.
set -uo pipefail
program=$1
check=$2
shift 2
launcher=/usr/libexec/at-spi-bus-launcher
command -v openbox >/dev/null || { echo "no openbox: skipped"; exit 77; }
[[ -x $launcher ]] || { echo "no $launcher: skipped"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi: skipped"; exit 77; }
[[ -n "${DISPLAY:-}" && -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || {
  echo "no display or session bus: skipped"
  exit 77
}

pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" /usr/bin/python3 "$check" "$(basename "$program")" "$@"
