#!/usr/bin/env bash
# cmake --install of the built tree into a fresh prefix: bin/pna and its data
# files under share/pna; the installed pna, started from a directory of the
# user's, finds its help file there (a form's Help shows the topic's text)
# and retrieves designs from the directory it started in.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
BUILD_DIR=$(cd "$(dirname "$PNA_BIN")/.." && pwd)
PREFIX=$(mktemp -d)
use_work_dir "$(dirname "$0")/../data/jeppson_2loop.pna"
trap 'stop_tmux; rm -rf "$PNA_WORKDIR" "$PREFIX"' EXIT

cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$PREFIX/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$PREFIX/install.log")"
for file in bin/pna share/pna/pnahelp.hlp share/pna/ORDER.FRM share/pna/ABOUT.FRM \
    share/pna/examples/jeppson_2loop.pna share/pna/examples/jeppson_2loop_metric.pna; do
    [ -f "$PREFIX/$file" ] || fail "not installed: $file"
done
[ -x "$PREFIX/bin/pna" ] || fail "bin/pna is not executable"
[ ! -e "$PNA_WORKDIR/pnahelp.hlp" ] || fail "the user's directory holds a help file"

PNA_BIN=$PREFIX/bin/pna
start_pna
dismiss_about_box

# A form's Help reads the installed help file.
pick_item M-i "Initial Information" i
wait_for "Input Initial Information"
send Tab Tab Tab Enter
wait_for "Choose Topic"
wait_for "Initial Information"
send Enter
wait_for "INITIAL INFORMATION"
wait_for "Name of Engineer and Name of Project label the reports"
send Enter
wait_gone "INITIAL INFORMATION"
send Escape
wait_gone "Input Initial Information"

# Designs are the start directory's.
retrieve_design jeppson_2loop.pna

send C-x
wait_for "PNA-EXIT=0"
echo "PASS installed_program"
