#!/usr/bin/env bash
# Input > Remove Pipe on an imported model in a real terminal: the pipe goes,
# the loops are found again and Hardy Cross solves the smaller network at once.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
start_with_imported_model "$SOURCE_DIR/data/networks/two_loop.inp" "Node 1 is reservoir 1"

# Pipe 8, the last of the list, joins nodes 5 and 7.
pick_item M-i "H. Remove Pipe" h
wait_for "Enter Pipe to Remove"
wait_for "Pipe Number  8"
send Down Down Down Down Down Down Down
send Enter
wait_for "pipe 8 (8) removed"
wait_for "1 loops found from the plan"
send Enter
wait_gone "loops found from the plan"
solve_hardy_cross

# Node 1 cannot go.
pick_item M-i "I. Remove Node" n
wait_for "Enter Node to Remove"
send Enter
wait_for "Node 1 is the reference node"
send Enter
wait_gone "reference node"

report_to_new_file f removed-flow
send C-x
wait_for "PNA-EXIT=0"
lines=$(grep -cE '^ *[0-9]+ +[0-9]+ +[0-9]+ ' "$PNA_WORKDIR/removed-flow.prn")
[ "$lines" -eq 7 ] || fail "7 pipes in the flow report, not $lines: $(cat "$PNA_WORKDIR/removed-flow.prn")"
echo "PASS remove_items"
