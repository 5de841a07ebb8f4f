#!/usr/bin/env bash
# A terminal that cannot place the cursor (TERM=dumb) or one not known at all
# is refused at start with a message, not shown a blind screen; a usable one
# after it still starts.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
trap stop_tmux EXIT

E2E_TERM=dumb start_pna
wait_for "cannot place the cursor"
wait_for "PNA-EXIT=1"
stop_tmux

E2E_PNA_ENV="TERM=no-such-terminal" start_pna
wait_for 'the terminal type "no-such-terminal" is not known here'
wait_for "PNA-EXIT=1"
restart_pna
wait_for "Revision 6"
send Enter
wait_gone "Revision 6"
send C-x
wait_for "PNA-AGAIN=0"
echo "PASS unusable_terminal"
