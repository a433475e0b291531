# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers the scripts share; sourced, never run.

# Prints the comment block at the top of the calling script (its usage), for --help.
print_usage() {
  sed -n '2,/^[^#]/{/SPDX-License-Identifier/d;/^#/s/^# \{0,1\}//p}' "$0"
}

# Refuses a call with status 2: the complaint, then where the usage is.
refuse() {
  echo "scripts/$(basename "$0"): $*" >&2
  echo "see: scripts/$(basename "$0") --help" >&2
  exit 2
}

# configure BUILD_DIR [CMAKE_OPTIONS...]: configures a build tree that has no
# build files yet, saying so, since the first run takes a few seconds.
configure() {
  local build=$1
  shift
  [[ -f "$build/build.ninja" ]] && return 0
  echo "configuring ${build#"$root/"}/ ..." >&2
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
}

# build BUILD_DIR TARGET...: builds the targets. A build done within a second
# says nothing; a longer one shows its progress on standard error (on a
# terminal one line that counts up), leaving standard output to the program
# built. A failed build shows its whole log.
build() {
  local build=$1
  shift
  local targets=() log="$build/last-build.log"
  for target in "$@"; do targets+=(--target "$target"); done
  cmake --build "$build" "${targets[@]}" >"$log" 2>&1 &
  local builder=$! status=0 shown=0
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$builder" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$builder" 2>/dev/null; then
    shown=1
    echo "building $* in ${build#"$root/"}/ ..." >&2
    tail -n +1 -f --pid="$builder" "$log" | show_progress
  fi
  wait "$builder" || status=$?
  if [[ $status -ne 0 ]]; then
    [[ $shown -eq 1 && ! -t 2 ]] || cat "$log" >&2
    return "$status"
  fi
}

# Build lines in, progress out: on a terminal the step counter on one line,
# elsewhere every line.
show_progress() {
  if [[ ! -t 2 ]]; then
    cat >&2
    return
  fi
  local width line
  width=$(($(tput cols 2>/dev/null || echo 80) - 1))
  while IFS= read -r line; do
    [[ "$line" == \[*\]* ]] && printf '\r\033[K%s' "${line:0:$width}" >&2
  done
  printf '\n' >&2
}
