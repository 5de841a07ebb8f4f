#!/usr/bin/env bash
# The plots in a real terminal (tmux, which has no pixel graphics): on a solved
# example Output > Hydraulic Network shows the cell rendering with its labels as
# text, any key brings the main screen back, S writes the picture as a PNG beside
# the design, V the report picture as an SVG (or says why not, without the
# picture module); Output > Graphic Loop draws a loop's box.
set -u
PNA_BIN=$1
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$SOURCE_DIR/tests/data/jeppson_2loop.pna"
DOTS=" ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·"

expect_main_screen() {
    wait_for "$MAIN_MENU_BAR"
    expect_row 1 "$MAIN_MENU_BAR"
    expect_row 2 "$DOTS"
    expect_row 24 "$DOTS"
    expect_not_seen "Graphics Representation"
}

show_plot() {
    send M-o
    wait_for "Hydraulic Network"
    send h
    wait_for "Graphics Representation of Network"
}

start_pna
dismiss_about_box
retrieve_design jeppson_2loop.pna
solve_hardy_cross
expect_main_screen

show_plot
expect_row 1 "                   Graphics Representation of Network"
wait_for "Lines represent Hydraulic Grade in Feet"
for label in N1 N2 N3 N4 N5 N6 P1 P2 P7; do
    screen_text | grep -qE "(^|[^0-9A-Z])$label([^0-9]|$)" || fail "no label $label"
done
send x
expect_main_screen

# Still the same menus and dialogs: the terminal came back as it was.
send M-o
wait_for "Flow Data"
send Escape
wait_gone "Flow Data"
expect_main_screen

show_plot
send S
wait_for "The picture of the network was written to"
wait_for "$PNA_WORKDIR/jeppson_2loop.png"
send Enter
expect_main_screen
head -c 8 "$PNA_WORKDIR/jeppson_2loop.png" | od -An -c | grep -q "211   P   N   G" ||
    fail "jeppson_2loop.png is no PNG"

# S again: the file is there, so the program asks first; No keeps it.
touch -d '2001-01-01' "$PNA_WORKDIR/jeppson_2loop.png"
show_plot
send S
wait_for "A file of this name already exists:"
send Tab Enter
expect_main_screen
[ "$(stat -c %Y "$PNA_WORKDIR/jeppson_2loop.png")" = "$(date -d 2001-01-01 +%s)" ] ||
    fail "the picture was written over without a yes"

# V writes the report picture as an SVG beside the PNG.
show_plot
send V
wait_for "The picture of the network was written to"
wait_for "$PNA_WORKDIR/jeppson_2loop.svg"
send Enter
expect_main_screen
head -c 5 "$PNA_WORKDIR/jeppson_2loop.svg" | grep -q "<?xml" || fail "jeppson_2loop.svg is no SVG"
grep -q "<svg" "$PNA_WORKDIR/jeppson_2loop.svg" || fail "jeppson_2loop.svg has no <svg>"

# A taller terminal shows more rows of the picture, also when it grows while
# the picture is on view; the main screen then sits at the top left as always.
show_plot
n4_row() { screen_text | grep -n "N4" | head -1 | cut -d: -f1; }
[ "$(n4_row)" -le 25 ] || fail "N4 below row 25 on a 25-row terminal"
tmx resize-window -t "$E2E_SESSION" -x 80 -y 43
for i in $(seq 1 100); do [ "$(n4_row)" -gt 35 ] && break; sleep 0.05; done
[ "$(n4_row)" -gt 35 ] || fail "N4 at row $(n4_row) of a 43-row terminal"
screen_text | grep -q "Graphics Representation of Network" || fail "the title went"
send x
expect_main_screen
[ -z "$(screen_row 30 | tr -d ' ')" ] || fail "row 30 of the taller terminal is not blank"
tmx resize-window -t "$E2E_SESSION" -x 80 -y 25
expect_main_screen

send M-o
wait_for "Graphic Loop"
send g
wait_for "Enter Loop to Edit"
send Enter
wait_for "Arrow shows direction of assumed flow"
wait_for "Loop Number  1"
wait_for "Pipe  1"
send Space
expect_main_screen

send C-x
wait_for "PNA-EXIT=0"
stop_tmux

# Without UTF-8 the lines show as dots and the labels as ever.
E2E_LANG=C E2E_TERM=xterm start_pna
dismiss_about_box
retrieve_design jeppson_2loop.pna
show_plot
for label in N1 N6 P1 P7; do
    screen_text | grep -qE "(^|[^0-9A-Z])$label([^0-9]|$)" || fail "no label $label without UTF-8"
done
screen_text | grep -q "\.\.\." || fail "no dotted lines without UTF-8"
send x
wait_for "$MAIN_MENU_BAR"
expect_not_seen "Graphics Representation"
send C-x
wait_for "PNA-EXIT=0"
stop_tmux

# A copy of the program without its picture module: V says so, naming the
# module, and writes nothing; the program goes on.
mkdir "$PNA_WORKDIR/alone"
cp "$PNA_BIN" "$PNA_WORKDIR/alone/pna"
rm "$PNA_WORKDIR/jeppson_2loop.svg"
PNA_BIN=$PNA_WORKDIR/alone/pna
start_pna
dismiss_about_box
retrieve_design jeppson_2loop.pna
show_plot
send V
wait_for "No picture was written:"
wait_for "the picture module pna-picture.so is in neither"
screen_text | grep -q "/alone nor " || fail "the program's folder is not named"
send Enter
expect_main_screen
[ ! -e "$PNA_WORKDIR/jeppson_2loop.svg" ] || fail "an SVG was written without the module"
send C-x
wait_for "PNA-EXIT=0"
echo "PASS network_plot"
