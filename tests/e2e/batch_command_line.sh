#!/usr/bin/env bash
# The program's arguments as a shell sees them: --help, --version, a usage
# error, and a batch run with no terminal at all (no TERM, standard input and
# output not a terminal) writing into the current directory.
set -u
PNA_BIN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run ARGS...: status, stdout and stderr of pna in WORK/run, with no terminal.
run() {
    rm -rf "$WORK/run" && mkdir "$WORK/run"
    (cd "$WORK/run" && env -i PATH=/usr/bin:/bin "$PNA_BIN" "$@" </dev/null >"$WORK/out" 2>"$WORK/err")
    status=$?
}

run --help
[ $status -eq 0 ] || fail "--help: status $status"
head -1 "$WORK/out" | grep -q '^Usage: pna$' || fail "--help: $(cat "$WORK/out")"
grep -qF -- "--batch DESIGN.pna" "$WORK/out" || fail "--help does not show --batch"
[ -s "$WORK/err" ] && fail "--help wrote to standard error"

version=$(sed -n 's/^project(pna VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")
run --version
[ $status -eq 0 ] && [ "$(cat "$WORK/out")" = "pna $version" ] ||
    fail "--version: status $status, '$(cat "$WORK/out")', want 'pna $version'"

# A standard output that cannot take the text is a failure, told on standard error.
for option in --help --version; do
    env -i PATH=/usr/bin:/bin "$PNA_BIN" $option >/dev/full 2>"$WORK/err"
    status=$?
    [ $status -eq 1 ] || fail "$option >/dev/full: status $status"
    [ "$(cat "$WORK/err")" = "pna: cannot write to standard output" ] || fail "$(cat "$WORK/err")"
done

run --batch "$SOURCE_DIR/data/examples/jeppson_2loop.pna" --frobnicate
[ $status -eq 2 ] || fail "unknown option: status $status"
[ -s "$WORK/out" ] && fail "unknown option wrote to standard output"
[ "$(head -1 "$WORK/err")" = "pna: unknown option --frobnicate" ] || fail "$(cat "$WORK/err")"
sed -n 2p "$WORK/err" | grep -q '^Usage: pna$' || fail "no usage after the error"
[ -z "$(ls -A "$WORK/run")" ] || fail "a usage error wrote $(ls -A "$WORK/run")"

run --batch "$SOURCE_DIR/data/examples/jeppson_2loop_metric.pna" --report node
[ $status -eq 0 ] || fail "batch run: status $status: $(cat "$WORK/err")"
[ "$(ls -A "$WORK/run")" = "jeppson_2loop_metric-node.prn" ] ||
    fail "batch run wrote: $(ls -A "$WORK/run")"
grep -q "Node Data for Network" "$WORK/run/jeppson_2loop_metric-node.prn" || fail "node report"
[ -s "$WORK/out" ] || [ -s "$WORK/err" ] && fail "batch run said: $(cat "$WORK/out" "$WORK/err")"

run --batch "$WORK/absent.pna"
[ $status -eq 1 ] || fail "missing design: status $status"
[ "$(wc -l <"$WORK/err")" -eq 1 ] && grep -qF "pna: $WORK/absent.pna: A problem occurred while loading your input file." "$WORK/err" ||
    fail "missing design: $(cat "$WORK/err")"
[ -z "$(ls -A "$WORK/run")" ] || fail "a failed run wrote $(ls -A "$WORK/run")"
echo "PASS batch_command_line"
