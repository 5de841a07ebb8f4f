#!/usr/bin/env bash
# The real program in a real terminal: Utilities > Choose Units shows its
# dialog and takes the answer, and the help list opens from the Utilities menu.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
trap stop_tmux EXIT

start_pna
dismiss_about_box

# Utilities > Choose Units: nothing chosen yet.
send F10
wait_for "Choose Units"
send c
wait_for "What units do you wish to use?"
wait_for "English: LENGTH - ft : DIAMETER - in"
wait_for "Metric : LENGTH - m  : DIAMETER - cm"
wait_for "< English >"
wait_for "< Metric >"
screen_text | grep -q "Current Unit System: *│" || fail "a system is shown before any was chosen"
send Tab Enter
wait_gone "What units do you wish to use?"

# Again: the system chosen is the one in force.
send M-u
wait_for "Choose Units"
send c
wait_for "Current Unit System: Metric"
send Escape
wait_gone "Current Unit System"

# Utilities > Online Help Function: the topic list, a page, back to the list.
send F10
wait_for "Online Help Function"
send o
wait_for "Select Help Topic"
wait_for "[X] Using PNA"
wait_for "[ ] Exit Help"
send Enter
wait_for "USING PNA"
wait_for "This is a program which performs Hardy Cross Calculations for"
send Enter
wait_for "Select Help Topic"
send Up Enter
wait_gone "Select Help Topic"
expect_row 1 " Utilities  Input  Calculate  Output  Routines  Order                          "

send C-x
wait_for "PNA-EXIT=0"
echo "PASS units_and_help"
