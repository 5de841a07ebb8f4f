#!/usr/bin/env bash
# The real program in a real terminal, working in a scratch directory: retrieve
# an example design through the directory dialog, save it again under another
# name, and find both files byte for byte the design file layout.
set -u
PNA_BIN=$1
EXAMPLE="$(cd "$(dirname "$0")/../../data/examples" && pwd)/jeppson_2loop.pna"
. "$(dirname "$0")/tmux_driver.sh"
use_work_dir "$EXAMPLE"

start_pna
dismiss_about_box

retrieve_design jeppson_2loop.pna

save_design again
cmp "$EXAMPLE" "$PNA_WORKDIR/again.pna" || fail "the saved design differs from the example"
cmp "$EXAMPLE" "$PNA_WORKDIR/jeppson_2loop.pna" || fail "the retrieved design changed"
[ "$(ls -A "$PNA_WORKDIR" | sort | tr '\n' ' ')" = "again.pna jeppson_2loop.pna " ] ||
    fail "unexpected files: $(ls -A "$PNA_WORKDIR")"

send C-x
wait_for "PNA-EXIT=0"
echo "PASS save_retrieve"
