#!/usr/bin/env bash
# Configures and builds into build/ (or $TUMARKO_BUILD_DIR); extra arguments go to CMake.
# The configure step is quiet unless it fails, and then shows everything it said.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TUMARKO_BUILD_DIR:-$root/build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$build" "$@" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
cmake --build "$build" -j"$(nproc)"
