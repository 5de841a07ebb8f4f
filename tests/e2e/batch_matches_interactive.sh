#!/usr/bin/env bash
# pna --batch writes the very bytes of the interactive program: for every
# example design and the 50-loop network, the full-screen program retrieves the
# design, solves it with Calculate > Hardy Cross (after Calculate > Assumed Flows
# for one of them) and writes Flow Data and Node Data to new output files; the
# batch run's files must be identical.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
WORK=$(mktemp -d)
trap 'stop_tmux; rm -rf "$WORK"' EXIT

# The consistency check's alert of a clean design, closed (Assumed Flows).
close_all_clear() {
    wait_for "There are no inconsistencies found in your input data."
    send Enter
    wait_gone "There are no inconsistencies found"
}

# The interactive run of one design in a fresh program.
interactive_reports() {
    local design=$1 assumed=$2
    start_pna
    dismiss_about_box
    retrieve_design "$(basename "$design")"
    if [ "$assumed" = yes ]; then
        pick_item M-c "Assumed Flows" a
        close_all_clear
        wait_for "Flow Assumptions Made."
        send Enter
        wait_gone "Flow Assumptions Made."
    fi
    solve_hardy_cross
    report_to_new_file f interactive-flow
    report_to_new_file n interactive-node
    send C-x
    wait_for "PNA-EXIT=0"
    stop_tmux
}

check_design() {
    local design=$1 assumed=$2 name kind batch_options=()
    name=$(basename "$design" .pna)
    run=$((run + 1))  # a short directory name, whole in the file-name field
    PNA_WORKDIR="$WORK/$run"
    mkdir -p "$PNA_WORKDIR"
    cp "$design" "$PNA_WORKDIR/"
    interactive_reports "$design" "$assumed"
    [ "$assumed" = yes ] && batch_options=(--assumed-flows)
    "$PNA_BIN" --batch "$PNA_WORKDIR/$name.pna" -o "$PNA_WORKDIR/batch" "${batch_options[@]}" \
        </dev/null >"$PNA_WORKDIR/stdout" 2>"$PNA_WORKDIR/stderr" ||
        fail "batch run of $name failed: $(cat "$PNA_WORKDIR/stderr")"
    for kind in flow node; do
        [ -s "$PNA_WORKDIR/interactive-$kind.prn" ] || fail "$name: no interactive $kind report"
        cmp "$PNA_WORKDIR/interactive-$kind.prn" "$PNA_WORKDIR/batch/$name-$kind.prn" ||
            fail "$name ($assumed assumed flows): the $kind reports differ"
    done
    [ -s "$PNA_WORKDIR/stdout" ] && fail "$name: the batch run wrote to standard output"
    echo "same bytes: $name${batch_options[*]:+ ${batch_options[*]}}"
}

run=0
for design in "$SOURCE_DIR"/data/examples/*.pna "$SOURCE_DIR/tests/data/capacity_grid.pna"; do
    check_design "$design" no
done
check_design "$SOURCE_DIR/data/examples/jeppson_3loop.pna" yes
echo "PASS batch_matches_interactive"
