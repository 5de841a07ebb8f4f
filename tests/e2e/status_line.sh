#!/usr/bin/env bash
# The status line in a real terminal: at 80 x 40, row 26 names the design, the
# units, the last solve and "F10 menu" after a retrieve and a solve; a change of
# the units marks it not solved. At 80 x 25 nothing is drawn under row 25.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/tests/data/jeppson_2loop.pna"

start_pna
dismiss_about_box
row25_before=$(screen_row 25)
tmx resize-window -t "$E2E_SESSION" -x 80 -y 40
sleep 0.3
retrieve_design jeppson_2loop.pna
wait_for "jeppson_2loop.pna  English  not solved since the last change"

send M-c
wait_for "Hardy Cross"
send h
wait_for "There are no inconsistencies found in your input data."
send Enter
wait_for "passes, converged  no limits"
screen_row 26 | grep -q '^jeppson_2loop.pna  English  [0-9]* passes, converged  no limits *F10 menu$' ||
    fail "row 26 is not the status line: $(screen_row 26)"
[ "$(screen_row 25)" = "$row25_before" ] || fail "row 25 changed: $(screen_row 25)"
for row in 27 40; do
    [ -z "$(screen_row $row | tr -d ' ')" ] || fail "row $row is not blank"
done

tmx resize-window -t "$E2E_SESSION" -x 80 -y 25
sleep 0.3
[ "$(tmx display-message -p -t "$E2E_SESSION" '#{pane_height}')" = 25 ] || fail "not 25 rows"
[ "$(screen_row 25)" = "$row25_before" ] || fail "row 25 at 80 x 25 changed: $(screen_row 25)"
expect_not_seen "F10 menu"

send C-x
wait_for "PNA-EXIT=0"
