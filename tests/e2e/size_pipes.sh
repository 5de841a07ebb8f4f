#!/usr/bin/env bash
# Size Pipes in a real terminal: the two-loop benchmark retrieved, its
# catalogue chosen, a minimum pressure head of 30 m, the search's progress line,
# Esc once the least cost is reached (the search keeps it), the table of sizes,
# "Apply", then Node Data to a file: every node past the
# reservoir at 30 m or more, and the sizes the least-cost design has.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/data/examples/two_loop.pna" "$SOURCE_DIR/data/catalogues/two_loop.csv"

start_pna
dismiss_about_box
retrieve_design two_loop.pna

pick_item M-c "Size Pipes" z
wait_for "Enter Search Directory"
send Enter
wait_for "two_loop.csv"
send Enter
wait_for "You selected $PNA_WORKDIR/two_loop.csv"
send Enter
wait_for "Size Pipes from the Catalogue"
send -l 30
send Enter Enter End BSpace BSpace BSpace BSpace BSpace BSpace
# More evaluations than the search gets through before the Esc.
send -l 10000000
send Enter Enter
wait_for "EVALUATIONS"
wait_for "BEST COST     419000.00 LOWEST   30.36"
send Escape
wait_for "Pipe   Old Size       New Size          Cost   Lowest Pressure"
wait_for "Total cost     419000.00, lowest pressure head   30.36 Mtrs at node   6"
screen_text | grep -qE '^ +8 +50\.80 cm +1 in +2000\.00' || fail "pipe 8 is not 1 in"
send Enter
wait_for "Apply the new sizes to your network?"
send Enter
wait_gone "Apply the new sizes"
wait_for "$MAIN_MENU_BAR"
report_to_new_file n nodes
send C-x
wait_for "PNA-EXIT=0"

tr -d '\r' < "$PNA_WORKDIR/nodes.prn" | awk '
    $1 ~ /^[0-9]+$/ && NF >= 5 { rows++; if ($1 > 1 && $3 < 30) low = low " " $1 "=" $3 }
    END { if (rows != 7) { print "rows: " rows; exit 1 } if (low != "") { print "below 30:" low; exit 1 } }
' || fail "Node Data: not every pressure head at 30 m or more"
echo "size_pipes: ok"
