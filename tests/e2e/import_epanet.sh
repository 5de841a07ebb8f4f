#!/usr/bin/env bash
# An EPANET model in a real terminal: Utilities > Import EPANET File, Input >
# Find Loops From Plan, Hardy Cross, Flow Data on the screen and into a file,
# Save; then Retrieve of the saved design solves to the same reports.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
start_with_imported_model "$SOURCE_DIR/data/networks/two_loop.inp" \
    "Node 1 is reservoir 1" "Read over: [TAGS]"

pick_item M-i "G. Find Loops From Plan" g
wait_for "2 loops found from the plan"
send Enter
wait_gone "loops found from the plan"
solve_hardy_cross

# Flow Data on the screen: pipe 1 carries the whole supply, 1120 m3/h.
pick_item M-o "Flow Data" f
wait_for "Where would like data printed?"
send Enter
wait_for "Flow Data for Network"
screen_text | grep -q "^ *1 *1 *2 .* 0.31111 " || fail "pipe 1 on the screen: $(screen_text)"
for i in 1 2 3; do
    screen_text | grep -qF "$MAIN_MENU_BAR" && break
    send Space
    sleep 0.2
done
wait_for "$MAIN_MENU_BAR"
report_to_new_file f imported-flow
report_to_new_file n imported-node
save_design saved

# The saved design retrieved gives the same reports.
pick_item M-c "Clear Data" c
wait_for "All current data will be ERASED"
send Enter
wait_gone "ERASED"
retrieve_design saved.pna
solve_hardy_cross
report_to_new_file f retrieved-flow
report_to_new_file n retrieved-node
send C-x
wait_for "PNA-EXIT=0"

# A design file keeps 7 significant digits, so the starting flows come back
# changed in their last bits, and Hardy Cross stops a little elsewhere within
# its tolerance: the heads and head losses agree to 0.0001 m, and every other
# digit is the same.
rounded() { awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^-?[0-9]+\.[0-9][0-9][0-9][0-9][0-9]/) $i = sprintf("%.4f", $i); print }' "$1"; }
for report in flow node; do
    diff <(rounded "$PNA_WORKDIR/imported-$report.prn") <(rounded "$PNA_WORKDIR/retrieved-$report.prn") ||
        fail "the $report reports differ"
done
grep -q "PNA TRAILER 1" "$PNA_WORKDIR/saved.pna" || fail "no trailer in the saved design"
grep -q "lengths as-entered" "$PNA_WORKDIR/saved.pna" || fail "the saved design lost its lengths setting"
echo "PASS import_epanet"
