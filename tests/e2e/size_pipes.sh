#!/usr/bin/env bash
# Size Pipes in a real terminal, twice: on the two-loop benchmark retrieved, a
# minimum pressure head of 30 m typed into the dialog; then on the same network
# imported from its EPANET file with Design Limits' minimum set to 30 m, which
# the dialog proposes. Each time the catalogue chosen, the search's progress
# line, Esc once the least cost is reached (the search keeps it), the table of
# sizes, "Apply", then Node Data to a file: every node past the reservoir at
# 30 m or more, and the sizes the least-cost design has.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/data/examples/two_loop.pna" "$SOURCE_DIR/data/networks/two_loop.inp" \
    "$SOURCE_DIR/data/catalogues/two_loop.csv"

# Size Pipes to the least cost, Apply, Node Data into NODES.prn, exit; TYPED is
# the minimum pressure head typed into the dialog, "" to take the one proposed.
size_and_apply() {
    local typed=$1 nodes=$2 exited=$3
    pick_item M-c "Size Pipes" z
    wait_for "Enter Search Directory"
    send Enter
    wait_for "two_loop.csv"
    send Enter
    wait_for "You selected $PNA_WORKDIR/two_loop.csv"
    send Enter
    wait_for "Size Pipes from the Catalogue"
    [ -z "$typed" ] || send -l "$typed"
    screen_text | grep -qE "Minimum Pressure Head \(Mtrs\).* 30" ||
        fail "no minimum of 30 m in the dialog: $(screen_text)"
    send Enter Enter End BSpace BSpace BSpace BSpace BSpace BSpace
    # More evaluations than the search gets through before the Esc.
    send -l 10000000
    send Enter Enter
    wait_for "EVALUATIONS"
    wait_for "BEST COST     419000.00 LOWEST   30.36"
    send Escape
    wait_for "Pipe   Old Size       New Size          Cost   Lowest Pressure"
    wait_for "Total cost     419000.00, lowest pressure head   30.36 Mtrs at node   6"
    screen_text | grep -qE '^ +8 +[0-9.]+ cm +1 in +2000\.00' || fail "pipe 8 is not 1 in"
    send Enter
    wait_for "Apply the new sizes to your network?"
    send Enter
    wait_gone "Apply the new sizes"
    wait_for "$MAIN_MENU_BAR"
    report_to_new_file n "$nodes"
    send C-x
    wait_for "$exited"

    tr -d '\r' < "$PNA_WORKDIR/$nodes.prn" | awk '
        $1 ~ /^[0-9]+$/ && NF >= 5 { rows++; if ($1 > 1 && $3 < 30) low = low " " $1 "=" $3 }
        END { if (rows != 7) { print "rows: " rows; exit 1 } if (low != "") { print "below 30:" low; exit 1 } }
    ' || fail "Node Data of $nodes: not every pressure head at 30 m or more"
}

start_pna
dismiss_about_box
retrieve_design two_loop.pna
size_and_apply 30 retrieved-nodes "PNA-EXIT=0"

restart_pna
dismiss_about_box
pick_item M-u "Import EPANET File" i
wait_for "Enter Search Directory"
send Enter
wait_for "two_loop.inp"
send Enter
wait_for "You selected $PNA_WORKDIR/two_loop.inp"
send Enter
wait_for "Read over: [TAGS]"
send Enter
wait_gone "Read over: [TAGS]"
wait_for "$MAIN_MENU_BAR"
pick_item M-u "Design Limits" d
wait_for "Design Limits (a blank field sets no limit)"
send -l 30
send Enter Enter Enter Enter
wait_gone "Design Limits (a blank"
wait_for "$MAIN_MENU_BAR"
size_and_apply "" imported-nodes "PNA-AGAIN=0"
echo "size_pipes: ok"
