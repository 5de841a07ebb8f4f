#!/usr/bin/env bash
# The real program in a real terminal, in a scratch directory: Input > Start
# New Design typed key by key for the one-loop example of the help pages (four
# pipes around one loop, pipe 2 against the clock, four nodes with their
# coordinates), then Utilities > Save a Design File, and the saved file byte
# for byte the design file layout.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir

# Waits for a form's title, types one value per field (an empty value leaves
# the field empty) and presses Enter once more on the highlighted "Continue".
fill_form() {
    local title=$1 value
    shift
    wait_for "$title"
    for value in "$@"; do
        [ -n "$value" ] && send -l -- "$value"
        send Enter
    done
    send Enter
    wait_gone "$title"
}

start_pna
dismiss_about_box

send M-i
wait_for "Start New Design"
send s
wait_for "What units do you wish to use?"
send Enter                                   # English
wait_for "Select Help Topic"
send Escape
wait_gone "Select Help Topic"
expect_not_seen "WARNING"                    # nothing to erase yet

fill_form "Input Initial Information" Tester OneLoop 4 4 1 150

wait_for "How Many Pipes in Loop # 1"
send 4 Enter
wait_gone "How Many Pipes"
fill_form "Enter Pipes Loop Number  1" 1 -2 3 4

wait_for "Pipe length in Feet"
#                                            from to length diameter flow  C
fill_form "Input Flow Information for Pipe 1" 1  2  1000   12       1.2   120
fill_form "Input Flow Information for Pipe 2" 3  2  1000   8        -.7   120
fill_form "Input Flow Information for Pipe 3" 3  4  1000   8        -.3   120
fill_form "Input Flow Information for Pipe 4" 4  1  1000   12       -.8   120
#                                       elevation inflow x    y
fill_form "Input Information for Node 1" 100      2      ""   1000
fill_form "Input Information for Node 2" 95       -.5    1000 1000
fill_form "Input Information for Node 3" 90       -1     1000 ""
fill_form "Input Information for Node 4" 95       -.5    ""   ""

wait_for "Now use <Calculate>, <Hardy Cross> to perform"
wait_for "data use <File>, <Save Design>."
send Enter                                   # OK
wait_gone "Now use <Calculate>"
expect_row 1 " Utilities  Input  Calculate  Output  Routines  Order                          "

save_design oneloop

# The layout: the unit system; the counts as loops, nodes, pipes; the loop;
# each pipe with the coordinates of the node of its number; each node's
# elevation and inflow; the head at node 1. A number is its text (a blank in
# place of a plus sign, no 0 before the point) and one blank.
numbers() {
    local value
    for value in "$@"; do
        case $value in
            -*) printf '%s \r\n' "$value" ;;
            *) printf ' %s \r\n' "$value" ;;
        esac
    done
}
{
    printf 'English\r\n'
    numbers 1 4 4
    numbers 4 1 -2 3 4
    numbers 1 2 1000 12 1.2 120 0 1000
    numbers 3 2 1000 8 -.7 120 1000 1000
    numbers 3 4 1000 8 -.3 120 1000 0
    numbers 4 1 1000 12 -.8 120 0 0
    numbers 100 2 95 -.5 90 -1 95 -.5
    numbers 150
} >"$PNA_WORKDIR/expected"
cmp "$PNA_WORKDIR/expected" "$PNA_WORKDIR/oneloop.pna" ||
    fail "the saved design differs: $(od -c "$PNA_WORKDIR/oneloop.pna" | head -20)"

send C-x
wait_for "PNA-EXIT=0"

# The program started again: retrieve the design through the directory dialog
# and save it under another name; both files are the layout.
restart_pna
dismiss_about_box
retrieve_design oneloop.pna
save_design again
cmp "$PNA_WORKDIR/expected" "$PNA_WORKDIR/again.pna" ||
    fail "the design saved after a retrieve differs: $(od -c "$PNA_WORKDIR/again.pna" | head -20)"
cmp "$PNA_WORKDIR/expected" "$PNA_WORKDIR/oneloop.pna" || fail "the retrieved design changed"

send C-x
wait_for "PNA-AGAIN=0"
echo "PASS enter_design"
