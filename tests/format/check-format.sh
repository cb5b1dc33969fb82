#!/usr/bin/env bash
# Every tracked C++ source must already be as .clang-format lays it out; clang-format names
# each place that is not.
# Usage: check-format.sh CLANG_FORMAT REPO_ROOT
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 CLANG_FORMAT REPO_ROOT" >&2
    exit 2
fi
cd "$2"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$1" --dry-run -Werror
echo "every tracked .cpp and .h is formatted"
