#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The constants page and a cover link on a real X display, driven as a user
# drives them: the pointer and the keyboard through xdotool, the clipboard read
# back by another program (xclip), the link's address handed to the desktop's
# opener (xdg-open, here a stand-in that writes down what it was given), the
# About box opened with F1.
#   x11_clipboard_check.sh PATH/TO/mathloom      (run inside xvfb-run)
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

cat >"$work/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
EOF
chmod +x "$work/xdg-open"

PATH="$work:$PATH" QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=X-Generic "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mathloom' | head -1)
[[ -n "$window" ]] || { echo "the main window did not appear"; exit 1; }

failures=0
expect() {  # what, wanted, got
  if [[ "$2" == "$3" ]]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: wanted '$2', got '$3'"
    failures=$((failures + 1))
  fi
}

clipboard() {  # the text on the X clipboard, once an owner answers
  for _ in $(seq 50); do
    if text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null); then
      printf '%s' "$text"
      return
    fi
    sleep 0.1
  done
}

# Client points of the fixed 594 x 439 window: tool bar button i is centred at
# (27 + 55 i, 27); the list's row r at (100, 73 + 12 r), 12 pixels a row.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
}

click 522 27 # the tool bar's second page
click 137 27 # the constants page
click 100 157 # row 7, Planck's constant
expect "a click on row 7 copies its value" "6.620775e-034" "$(clipboard)"
xdotool key Down
sleep 0.3
expect "Down copies row 8" "101325" "$(clipboard)"

click 27 27 # back to the tool bar's first page
click 27 27 # the cover
xdotool mousemove --window "$window" 450 394 # onto the mail link
sleep 0.3
xdotool click 1
for _ in $(seq 50); do
  [[ -s "$work/opened" ]] && break
  sleep 0.1
done
expect "a press on the mail link opens its address" "mailto:lan@ml.example" \
  "$(cat "$work/opened" 2>/dev/null)"

about_boxes() {
  xdotool search --onlyvisible --name '^关于 Mathloom$' 2>/dev/null | wc -l
}
# The pointer still rests on the link, which holds the capture: the About box
# takes it, so its button answers the mouse.
xdotool key F1
sleep 0.5
expect "F1 opens the About box" 1 "$(about_boxes)"
about=$(xdotool search --onlyvisible --name '^关于 Mathloom$' | head -1)
xdotool mousemove --window "$about" 304 21 click 1 # its button "确定"
sleep 0.5
expect "its button closes it" 0 "$(about_boxes)"
xdotool key F1
sleep 0.5
expect "F1 opens it again" 1 "$(about_boxes)"
xdotool key Escape
sleep 0.5
expect "Escape closes it" 0 "$(about_boxes)"

echo "$((7 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
