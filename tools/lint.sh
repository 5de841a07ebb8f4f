#!/usr/bin/env bash
# The style checks of CI: every C++ file of src/, tests/ and bench/ as
# clang-format writes it, and clang-tidy's checks (.clang-tidy) over every
# source file of the compile database in BUILD (build/clang by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/clang}

mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' \
  'bench/*.cpp' 'bench/*.hpp')
clang-format --dry-run --Werror "${files[@]}"

run-clang-tidy -p "$build" -j "${PNA_TIDY_JOBS:-5}" -quiet "$PWD/(src|tests|bench)/" >"$build/clang-tidy.log" 2>&1 ||
  { grep -E 'error:|warning:|note:' "$build/clang-tidy.log"; exit 1; }
echo "clang-format and clang-tidy: ${#files[@]} files clean"
