#!/usr/bin/env bash
# The real program and its terminal: a larger terminal shows the screen at the
# top left with the status line under it, a smaller one a notice until it is enlarged; a terminal without
# colours or UTF-8 still shows the menus; SIGTERM and SIGHUP put the terminal back.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
trap stop_tmux EXIT

bar=" Utilities  Input  Calculate  Output  Routines  Order"

start_pna
wait_for "Revision 6"
send Enter
wait_gone "Revision 6"

tmx resize-window -t "$E2E_SESSION" -x 100 -y 30
sleep 0.3
expect_row 1 "$bar"
screen_row 26 | grep -q 'no design file  no units  not solved since the last change.*F10 menu' ||
    fail "row 26 of a larger terminal is not the status line: $(screen_row 26)"
[ -z "$(screen_row 27 | tr -d ' ')" ] || fail "row 27 of a larger terminal is not blank"

tmx resize-window -t "$E2E_SESSION" -x 70 -y 20
wait_for "PNA needs a terminal of at least 80 x 25"
send M-c   # ignored while the screen cannot be seen
tmx resize-window -t "$E2E_SESSION" -x 80 -y 25
wait_for "Utilities"
expect_row 1 "$bar"
expect_not_seen "Inconsistency"

# SIGTERM ends the program and leaves a working shell with echo back on.
shell_pid=$(tmx list-panes -t "$E2E_SESSION" -F '#{pane_pid}')
pna_pid=$(pgrep -P "$shell_pid" -x "$(basename "$PNA_BIN")") || fail "no pna process to signal"
kill -TERM "$pna_pid"
wait_for "PNA-EXIT=143"
send "stty -a | grep -o ' echo ' ; echo sane-ok" Enter
wait_for "sane-ok"
screen_text | grep -q ' echo ' || fail "echo is off after SIGTERM"
stop_tmux

# No colours and no UTF-8: the menus still show and work.
E2E_TERM=vt100 E2E_LANG=C start_pna
wait_for "Revision 6"
send Enter
wait_gone "Revision 6"
send M-c
wait_for "Inconsistency"
send Escape
wait_gone "Inconsistency"
send C-x
wait_for "PNA-EXIT=0"
echo "PASS terminal_sizes_and_signals"
