#!/usr/bin/env bash
# The real program in a real terminal: start-up screen, the about box, the menu
# bar by F10 and Alt, Clear Data on an empty network, and Ctrl-X back to a
# working shell.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
trap stop_tmux EXIT

start_pna
wait_for "PNA: Hardy Cross Analysis - Revision 6"
wait_for " 200 NODES and  50 LOOPS Version"

# The menu bar as the layout places the titles (trailing blanks dropped).
expect_row 1 " Utilities  Input  Calculate  Output  Routines  Order                          "

send Enter
wait_gone "Revision 6"
# The dot pattern: rows 2, 4, ... 24 at columns 2, 6, ... 78.
for row in 2 12 24; do
    line=$(screen_row "$row")
    expected=$(for i in $(seq 1 20); do printf ' ·  '; done | sed 's/ *$//')
    [ "$line" = "$expected" ] || fail "row $row is '$line'"
done
for row in 3 13 25; do
    [ -z "$(screen_row "$row" | tr -d ' ')" ] || fail "row $row is not blank"
done

# F10 opens the first menu; Right twice reaches Calculate.
send F10
wait_for "Online Help Function"
send Right
wait_for "Start New Design"
send Right
wait_for "Inconsistency"
expect_not_seen "Online Help Function"
send Escape
wait_gone "Inconsistency"

# Alt+C opens Calculate; Right from Utilities reaches Input.
send M-c
wait_for "Inconsistency"
wait_for "Swap Two Node Numbers"
send Escape
wait_gone "Inconsistency"

# Clear Data on an empty network clears at once, without the warning.
send M-c
wait_for "Clear Data"
send c
wait_gone "Inconsistency"
sleep 0.3
expect_not_seen "WARNING"
expect_row 1 " Utilities  Input  Calculate  Output  Routines  Order                          "

# Ctrl-X ends the program on a cleared screen and the shell answers again.
send C-x
wait_for "PNA-EXIT=0"
send "echo shell-ok" Enter
wait_for "shell-ok"
expect_not_seen "Utilities"
echo "PASS start_and_menus"
