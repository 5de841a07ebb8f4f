#!/usr/bin/env bash
# Keys as a real terminal sends them: a stray byte of a cut UTF-8 character does
# not swallow the Alt key after it, and Ctrl-End (an extended key of terminfo)
# clears an edit field from the cursor to its end.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir

start_pna
dismiss_about_box

# The first byte of a two-byte character, and nothing after it.
send -H c3
sleep 0.2
send M-u
wait_for "Save a Design File"
send Escape
wait_gone "Save a Design File"
send -H e2 82
sleep 0.2
send Escape M-u
wait_for "Save a Design File"

send s
wait_for "Enter a file name (no extension)"
wait_for "$PNA_WORKDIR/"
send Home C-End
wait_gone "$PNA_WORKDIR/"
send Escape
wait_gone "Enter a file name"

send C-x
wait_for "PNA-EXIT=0"
echo "PASS key_sequences"
