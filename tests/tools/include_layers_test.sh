#!/usr/bin/env bash
# The include-direction check: on small trees it must fail on an include that
# runs up, one that runs sideways and a folder the layering does not place, and
# pass a tree whose includes all run down (a listed folder may be missing).
set -euo pipefail
check="$(dirname "$0")/../../tools/check_include_layers.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree() {  # tree NAME: a fresh root with three layers
    rm -rf "${work:?}/$1"
    mkdir -p "$work/$1/src/top" "$work/$1/src/left" "$work/$1/src/right" "$work/$1/src/base"
    printf '# Map\n\n```layers\ntop\nleft right future\nbase\n```\n' >"$work/$1/ARCHITECTURE.md"
    printf '#include "left/l.hpp"\n#include "base/b.hpp"\n#include "top/t.hpp"\n' >"$work/$1/src/top/t.cpp"
    printf '#include "base/b.hpp"\n' >"$work/$1/src/left/l.hpp"
    printf '#include <vector>\n#include "local.inc"\n' >"$work/$1/src/right/r.hpp"
    printf '#pragma once\n' >"$work/$1/src/base/b.hpp"
}

expect() {  # expect STATUS WORDS NAME
    local status=0 output
    output=$(python3 "$check" "$work/$3") || status=$?
    if [ "$status" -ne "$1" ] || ! grep -q -- "$2" <<<"$output"; then
        echo "tree $3: wanted status $1 and \"$2\", got $status:"
        echo "$output"
        exit 1
    fi
}

tree down
expect 0 "runs down the 3 layers" down

tree up
printf '#include "top/t.hpp"\n' >>"$work/up/src/base/b.hpp"
expect 1 "src/base/b.hpp:2: base includes top upwards" up

tree sideways
printf '#include "right/r.hpp"\n' >>"$work/sideways/src/left/l.hpp"
expect 1 "left includes right sideways" sideways

tree unplaced
mkdir -p "$work/unplaced/src/stray"
printf '#pragma once\n' >"$work/unplaced/src/stray/s.hpp"
expect 1 "folder stray is not placed" unplaced

tree unknown
printf '#include "elsewhere/e.hpp"\n' >>"$work/unknown/src/top/t.cpp"
expect 1 "includes elsewhere/, which ARCHITECTURE.md does not place" unknown

# The real tree.
python3 "$check" "$(dirname "$0")/../.."
