#!/usr/bin/env bash
# The environment misstates the terminal's size (LINES and COLUMNS smaller than
# the window): the size notice shows until a resize arrives, after which the
# kernel's size counts; from the notice Ctrl-X and Ctrl-C end the program.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
trap stop_tmux EXIT

notice="PNA needs a terminal of at least 80 x 25"

E2E_PNA_ENV="LINES=24 COLUMNS=79" start_pna
wait_for "$notice"
tmx resize-window -t "$E2E_SESSION" -x 81 -y 26
tmx resize-window -t "$E2E_SESSION" -x 80 -y 25
wait_for "Revision 6"
expect_not_seen "$notice"
send Enter
wait_gone "Revision 6"
send C-x
wait_for "PNA-EXIT=0"
stop_tmux

for key in C-x C-c; do
    E2E_PNA_ENV="LINES=24 COLUMNS=79" start_pna
    wait_for "$notice"
    send "$key"
    wait_for "PNA-EXIT=0"
    stop_tmux
done
echo "PASS misreported_size"
