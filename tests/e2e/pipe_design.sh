#!/usr/bin/env bash
# Pipe design in a real terminal: a solved worked example, one diameter changed
# in the design table, "Calculate" (the solver with its consistency alert), the
# table shown again with the new flows, "Continue", then Flow Data to a file.
# The report equals that of the changed design retrieved and solved afresh.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/data/examples/jeppson_2loop.pna"
NO_INCONSISTENCIES="There are no inconsistencies found in your input data."

# The same design with pipe 3's diameter 8 in. instead of 6: one value a line,
# the pipes from line 15 on, eight values each, the diameter their fourth.
DIAMETER_LINE=34
[ "$(sed -n "${DIAMETER_LINE}p" "$PNA_WORKDIR/jeppson_2loop.pna" | tr -d '\r ')" = 6 ] ||
    fail "pipe 3's diameter is not on line $DIAMETER_LINE"
mkdir "$PNA_WORKDIR/fresh"
sed "${DIAMETER_LINE}s/6/8/" "$PNA_WORKDIR/jeppson_2loop.pna" > "$PNA_WORKDIR/fresh/jeppson_2loop.pna"

# Columns C1-C2 of the design table's row R, the frame's first (multi-byte)
# character dropped: window column c is column c there.
table_cells() { screen_row $(($1 + 5)) | sed 's/^│//' | cut -c "$2-$3"; }

start_pna
dismiss_about_box
retrieve_design jeppson_2loop.pna
solve_hardy_cross

send M-c
wait_for "Pipe Design Routine"
send p
wait_for "Pipe  Node     Flow    Head Loss     Hydraulic      Length  Diameter  H-W"
wait_for " #  From To   (cfs)     (Feet)        Slope %       (Feet)    (in)    C"
OLD_FLOW=$(table_cells 3 14 19)
# Pipe 3's diameter: two rows down, Enter to the second field, the text replaced.
send Down Down Enter End BSpace BSpace BSpace BSpace BSpace BSpace BSpace
send -l 8
send Tab Enter
wait_for "$NO_INCONSISTENCIES"
send Enter
wait_for "Pipe  Node     Flow    Head Loss"
wait_gone "$NO_INCONSISTENCIES"
NEW_FLOW=$(table_cells 3 14 19)
[ "$NEW_FLOW" != "$OLD_FLOW" ] || fail "pipe 3's flow stayed $OLD_FLOW"
table_cells 3 60 66 | grep -qx ' 8 *' || fail "pipe 3's diameter is not 8"
send Tab Tab Enter
wait_gone "Pipe  Node     Flow"
wait_for "$MAIN_MENU_BAR"
report_to_new_file f designed
send C-x
wait_for "PNA-EXIT=0"

# The changed design solved afresh by another start of the program.
PNA_WORKDIR=$PNA_WORKDIR/fresh
send "clear; cd '$PNA_WORKDIR'" Enter
restart_pna
dismiss_about_box
retrieve_design jeppson_2loop.pna
solve_hardy_cross
report_to_new_file f fresh
send C-x
wait_for "PNA-AGAIN=0"

cmp -s "$PNA_WORKDIR/../designed.prn" "$PNA_WORKDIR/fresh.prn" ||
    fail "the reports differ: $(diff "$PNA_WORKDIR/../designed.prn" "$PNA_WORKDIR/fresh.prn")"
# Pipe 3's row: the new diameter, and the flow the table showed (cut there to
# six characters, rounded here to 0.001).
tr -d '\r' < "$PNA_WORKDIR/fresh.prn" | awk -v flow="$NEW_FLOW" '
    $1 == 3 && NF == 8 { found = 1; d = $6 - flow; if (d < 0) d = -d; if ($4 != "8.0" || d > 0.0015) exit 1 }
    END { exit !found }' || fail "pipe 3's report row: $(grep -a ' 3 ' "$PNA_WORKDIR/fresh.prn")"
echo "PASS pipe_design"
