#!/usr/bin/env bash
# The check reports in a real terminal: a worked example solved, Output >
# Balance of Flow on the screen one node at a time, then Balance of Flow and
# Assumptions into one report file.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$(dirname "$0")/../data/jeppson_2loop.pna"

start_pna
dismiss_about_box
retrieve_design jeppson_2loop.pna
solve_hardy_cross

# On the screen: the title over node 1, then each node on a screen of its own.
pick_item M-o "Balance of Flow" b
wait_for "Where would like data printed?"
send Enter
wait_for " For Node Number   1:   Calculated      Assumed"
expect_row 1 "     NODE BALANCE FOR HARDY CROSS"
expect_row 5 " Pipe Number   1         -6.8671          -5.0000"
for node in 2 3 4 5 6; do
    send Space
    wait_for " For Node Number   $node:"
    expect_row 1 " For Node Number   $node:   Calculated      Assumed"
    expect_not_seen "NODE BALANCE"
done
send Space
wait_for "$MAIN_MENU_BAR"
expect_not_seen "For Node Number"

# Into a new file, then the assumptions appended to it.
pick_item M-o "Balance of Flow" b
wait_for "Where would like data printed?"
send Down Down Enter
wait_for "Enter a file name (no extension)"
send "checks" Enter
wait_gone "Enter a file name"
wait_for "$MAIN_MENU_BAR"
pick_item M-o "Assumptions" a
wait_for "Where would like data printed?"
send Down Down Down Enter
wait_for "Data will be appended to"
send Enter
wait_gone "Data will be appended to"
wait_for "$MAIN_MENU_BAR"

send C-x
wait_for "PNA-EXIT=0"
REPORT="$PNA_WORKDIR/checks.prn"
[ -f "$REPORT" ] || fail "no report file"
tr -d '\r' < "$REPORT" > "$PNA_WORKDIR/checks.txt"
[ "$(grep -c $'\r$' "$REPORT")" = "$(wc -l < "$REPORT")" ] || fail "a line without CR LF"
for line in \
    "     NODE BALANCE FOR HARDY CROSS" \
    "Calculated Total =      -10.0000         -10.0000 " \
    "     Given Total =       10.0000          10.0000 " \
    "             INITIAL ASSUMPTIONS MADE IN ANALYSIS" \
    "         Feet           in        cfs" \
    "  1   2   2000.00     12.0        5.0000      95.0" \
    "Pipes in Loop  2 :     5       6      -7      -2  "; do
    grep -qxF -- "$line" "$PNA_WORKDIR/checks.txt" || fail "no line '$line' in: $(cat "$PNA_WORKDIR/checks.txt")"
done
[ "$(grep -c "For Node Number" "$PNA_WORKDIR/checks.txt")" = 6 ] || fail "node blocks"
grep -q $'\f' "$REPORT" && fail "a form feed in a file"
echo "PASS check_reports"
