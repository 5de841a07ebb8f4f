#!/usr/bin/env bash
# The analysis in a real terminal: retrieve a worked example, Calculate > Hardy
# Cross with its consistency alert and progress line, then Output > Flow Data
# and Node Data into a new output file whose rows agree with the published flows.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/tests/data/jeppson_2loop.pna"

start_pna
# Everything the program sends to the terminal, to see lines that the next
# repaint removes at once.
tmx pipe-pane -o -t "$E2E_SESSION" "cat >> '$PNA_WORKDIR/terminal.log'"
dismiss_about_box

retrieve_design jeppson_2loop.pna

# Calculate > Hardy Cross: the consistency check first, then the passes.
send M-c
wait_for "Hardy Cross"
send h
wait_for "There are no inconsistencies found in your input data."
send Enter
wait_gone "There are no inconsistencies found"
sleep 0.3
expect_row 1 "$MAIN_MENU_BAR"
expect_not_seen "ITERATION"
grep -aq "ITERATION   [1-9] TOLERANCE: 0.100E-04 CORRELATION 0.[0-9][0-9][0-9]D-[0-9][0-9]" \
    "$PNA_WORKDIR/terminal.log" || fail "no progress line was shown"

# Output > Flow Data to a new output file, then Node Data appended to it.
send M-o
wait_for "Flow Data"
send f
wait_for "Where would like data printed?"
send Down Down Enter
wait_for "Enter a file name (no extension)"
send "results" Enter
wait_gone "Enter a file name"
sleep 0.3
expect_row 1 "$MAIN_MENU_BAR"
send M-o
wait_for "Node Data"
send n
wait_for "Where would like data printed?"
send Down Down Down Enter
wait_for "Data will be appended to"
wait_for "$PNA_WORKDIR/results.prn"
send Enter
wait_gone "Data will be appended to"
sleep 0.3
expect_row 1 "$MAIN_MENU_BAR"

send C-x
wait_for "PNA-EXIT=0"
REPORT="$PNA_WORKDIR/results.prn"
[ -f "$REPORT" ] || fail "no report file"
grep -q $'\r$' "$REPORT" || fail "report lines do not end with CR LF"
tr -d '\r' < "$REPORT" > "$PNA_WORKDIR/results.txt"

# The published balanced flows (cfs): the program's constants differ a little
# from the source's, so they agree to about 0.02 % of the largest flow, and the
# report rounds them to 0.001. The head losses of pipes 1 and 5 are the ones the
# program's own head-loss form gives (about 73.15 and 115.96 ft).
awk '
    BEGIN { split("6.8661 3.8331 0.63389 3.1339 3.0330 0.53302 4.4670", published, " ") }
    /Flow Data for Network/ { flow = 1; node = 0 }
    /Node Data for Network/ { flow = 0; node = 1 }
    flow && NF == 8 && $1 ~ /^[0-9]+$/ {
        seen++
        diff = $6 - published[$1]; if (diff < 0) diff = -diff
        if (diff > 0.0025) { print "pipe " $1 " flow " $6 " published " published[$1]; bad = 1 }
        if ($1 == 1) loss1 = $8
        if ($1 == 5) loss5 = $8
    }
    node && $1 ~ /^[0-9]+$/ && $5 == "|" { nodes++; if ($1 == 1) head1 = $4 }
    END {
        if (seen != 7) { print "flow rows: " seen; bad = 1 }
        if (nodes != 6) { print "node rows: " nodes; bad = 1 }
        if (head1 != "300.000000") { print "node 1 total head " head1; bad = 1 }
        if (loss1 < 73.14 || loss1 > 73.16 || loss5 < 115.95 || loss5 > 115.97) {
            print "head losses " loss1 " " loss5; bad = 1
        }
        exit bad
    }' "$PNA_WORKDIR/results.txt" || fail "report rows disagree: $(cat "$PNA_WORKDIR/results.txt")"
grep -qF " Number|From To |    in     Feet   |        Flow in cfs       |    Feet" \
    "$PNA_WORKDIR/results.txt" || fail "flow header"
grep -qF " Number| (Feet)    | (Feet)     |    (Feet)" "$PNA_WORKDIR/results.txt" || fail "node header"
echo "PASS analysis"
