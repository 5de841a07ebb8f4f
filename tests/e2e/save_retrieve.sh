#!/usr/bin/env bash
# The real program in a real terminal, working in a scratch directory: retrieve
# an example design through the directory dialog, save it again under another
# name, and find both files byte for byte the design file layout.
set -u
PNA_BIN=$1
EXAMPLE="$(cd "$(dirname "$0")/../../data/examples" && pwd)/jeppson_2loop.pna"
. "$(dirname "$0")/tmux_driver.sh"
PNA_WORKDIR=$(mktemp -d)
trap 'stop_tmux; rm -rf "$PNA_WORKDIR"' EXIT
cp "$EXAMPLE" "$PNA_WORKDIR/jeppson_2loop.pna"

start_pna
dismiss_about_box

# Utilities > Retrieve A Design File: the directory as proposed, the one file.
send M-u
wait_for "Retrieve A Design File"
send r
wait_for "Enter Search Directory"
wait_for "$PNA_WORKDIR"
send Enter
wait_for "jeppson_2loop.p"
send Enter
wait_for "You selected $PNA_WORKDIR/jeppson_2loop.pna"
send Enter
wait_gone "You selected"
expect_not_seen "A problem occurred"

# Utilities > Save a Design File: the field holds the directory; add the name.
send M-u
wait_for "Save a Design File"
send s
wait_for "Enter a file name (no extension)"
wait_for "$PNA_WORKDIR/"
send "again" Enter
wait_gone "Enter a file name"
for i in $(seq 1 100); do
    [ -s "$PNA_WORKDIR/again.pna" ] && break
    sleep 0.05
done
cmp "$EXAMPLE" "$PNA_WORKDIR/again.pna" || fail "the saved design differs from the example"
cmp "$EXAMPLE" "$PNA_WORKDIR/jeppson_2loop.pna" || fail "the retrieved design changed"
[ "$(ls -A "$PNA_WORKDIR" | sort | tr '\n' ' ')" = "again.pna jeppson_2loop.pna " ] ||
    fail "unexpected files: $(ls -A "$PNA_WORKDIR")"

send C-x
wait_for "PNA-EXIT=0"
echo "PASS save_retrieve"
