#!/usr/bin/env bash
# A form opened and left as it was changes nothing: the two-loop network in
# Metric, pipe 6's form (an assumed flow of 1.415842E-02, whose text is longer
# than a form's 9-character value) opened and closed with Continue, then Hardy
# Cross: the reports equal those of the run without the form.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/data/examples/jeppson_2loop_metric.pna"
DESIGN=jeppson_2loop_metric.pna

# Flow Data and Node Data of the design as retrieved and solved, into NAME-flows.prn
# and NAME-nodes.prn.
solve_and_report() {
    solve_hardy_cross
    report_to_new_file f "$1-flows"
    wait_for "$MAIN_MENU_BAR"
    report_to_new_file n "$1-nodes"
    wait_for "$MAIN_MENU_BAR"
}

start_pna
dismiss_about_box
retrieve_design "$DESIGN"
solve_and_report plain
send C-x
wait_for "PNA-EXIT=0"

restart_pna
dismiss_about_box
retrieve_design "$DESIGN"
pick_item M-i "D. Pipe Information (one)" d
wait_for "Enter Pipe to Edit"
send Down Down Down Down Down Enter
wait_for "Input Flow Information for Pipe 6"
wait_for "Pipe flow in cms"
screen_text | grep -F "Pipe flow in cms" | grep -qF ".01415842" ||
    fail "pipe 6's flow does not open as .01415842"
send Tab Enter
wait_gone "Input Flow Information for Pipe 6"
solve_and_report form
send C-x
wait_for "PNA-AGAIN=0"

for report in flows nodes; do
    [ -s "$PNA_WORKDIR/plain-$report.prn" ] || fail "no plain-$report.prn"
    cmp -s "$PNA_WORKDIR/plain-$report.prn" "$PNA_WORKDIR/form-$report.prn" ||
        fail "the $report report changed after the form: $(diff "$PNA_WORKDIR/plain-$report.prn" "$PNA_WORKDIR/form-$report.prn")"
done
echo "PASS untouched_form"
