# Helpers for driving the real pna in a detached 80x25 tmux terminal.
# Source this file; set PNA_BIN to the program before calling start_pna.

E2E_SOCKET="pna-e2e-$$-$RANDOM"
E2E_SESSION="pna"

tmx() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

# The main screen's first row.
MAIN_MENU_BAR=" Utilities  Input  Calculate  Output  Routines  Order"

# A directory of its own for the run, removed with the terminal at the end; the
# files named are copied into it.
use_work_dir() {
    PNA_WORKDIR=$(mktemp -d)
    trap 'stop_tmux; rm -rf "$PNA_WORKDIR"' EXIT
    [ $# -eq 0 ] || cp "$@" "$PNA_WORKDIR/"
}

# Starts an interactive shell in the terminal, then pna in it from its directory
# (or from PNA_WORKDIR when that is set).
# E2E_PNA_ENV: assignments put before the program on its command line.
start_pna() {
    local dir bin
    bin="$(cd "$(dirname "$PNA_BIN")" && pwd)/$(basename "$PNA_BIN")"
    dir=${PNA_WORKDIR:-$(dirname "$bin")}
    tmx new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
        "env -i PATH=$PATH HOME=$HOME ${LSAN_OPTIONS:+LSAN_OPTIONS=$LSAN_OPTIONS} TERM=${E2E_TERM:-tmux-256color} LANG=${E2E_LANG:-C.UTF-8} bash --norc --noprofile"
    tmx set-option -t "$E2E_SESSION" status off >/dev/null
    tmx resize-window -t "$E2E_SESSION" -x 80 -y 25 >/dev/null 2>&1 || true
    tmx send-keys -t "$E2E_SESSION" "cd '$dir' && ${E2E_PNA_ENV:-} '$bin'; echo PNA-EXIT=\$?" Enter
}

# Starts pna again in the terminal's shell, after it has ended.
restart_pna() {
    local bin
    bin="$(cd "$(dirname "$PNA_BIN")" && pwd)/$(basename "$PNA_BIN")"
    tmx send-keys -t "$E2E_SESSION" "clear; '$bin'; echo PNA-AGAIN=\$?" Enter
}

stop_tmux() { tmx kill-server >/dev/null 2>&1 || true; }

screen_text() { tmx capture-pane -p -t "$E2E_SESSION"; }

# Line N (1-based) of the screen, without trailing blanks (tmux drops them).
screen_row() { screen_text | sed -n "${1}p" | sed 's/ *$//'; }

# Sends tmux key names or, with -l, literal text.
send() { tmx send-keys -t "$E2E_SESSION" "$@"; }

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    screen_text >&2
    echo "----------------" >&2
    stop_tmux
    exit 1
}

# Waits up to 5 s for a text to appear on the screen.
wait_for() {
    local text=$1 i
    for i in $(seq 1 100); do
        screen_text | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "did not see: $text"
}

# Waits up to 5 s for a text to leave the screen.
wait_gone() {
    local text=$1 i
    for i in $(seq 1 100); do
        screen_text | grep -qF -- "$text" || return 0
        sleep 0.05
    done
    fail "still see: $text"
}

# Waits for the about box of the start and closes it.
dismiss_about_box() {
    wait_for "PNA: Hardy Cross Analysis - Revision 6"
    send Enter
    wait_gone "Revision 6"
}

# Utilities > Retrieve A Design File from the working directory as proposed,
# where the named design is the first file listed.
retrieve_design() {
    local name=$1
    send M-u
    wait_for "Retrieve A Design File"
    send r
    wait_for "Enter Search Directory"
    send Enter
    wait_for "${name:0:15}"  # the list box shows 15 characters
    send Enter
    wait_for "You selected $PNA_WORKDIR/$name"
    send Enter
    wait_gone "You selected"
    expect_not_seen "A problem occurred"
}

# Utilities > Save a Design File as NAME in the working directory; waits until
# the file is there.
save_design() {
    local name=$1
    send M-u
    wait_for "Save a Design File"
    send s
    wait_for "Enter a file name (no extension)"
    wait_for "$PNA_WORKDIR/"
    send -l "$name"
    send Enter
    wait_gone "Enter a file name"
    wait_for_file "$PNA_WORKDIR/$name.pna"
}

# Waits up to 5 s for a file to be there and not empty.
wait_for_file() {
    local path=$1 i
    for i in $(seq 1 100); do
        [ -s "$path" ] && return 0
        sleep 0.05
    done
    fail "no $path was written"
}

# Fails unless screen row N shows the text (trailing blanks aside).
expect_row() {
    local row=$1 text
    text=$(printf '%s' "$2" | sed 's/ *$//')
    [ "$(screen_row "$row")" = "$text" ] || fail "row $row is '$(screen_row "$row")', expected '$text'"
}

# Fails when the text is anywhere on the screen.
expect_not_seen() { screen_text | grep -qF -- "$1" && fail "unexpected: $1"; return 0; }

# Opens a menu by its Alt key, waits for the item's text and picks it by its letter.
pick_item() {
    send "$1"
    wait_for "$2"
    send "$3"
}

# Calculate > Hardy Cross on a consistent design; waits for the main screen.
solve_hardy_cross() {
    pick_item M-c "Hardy Cross" h
    wait_for "There are no inconsistencies found in your input data."
    send Enter
    wait_gone "There are no inconsistencies found"
    wait_for "$MAIN_MENU_BAR"
}

# Output > the report of access letter KEY ("f" Flow Data, "n" Node Data) into a
# new output file NAME.prn of the working directory; waits until it is written.
report_to_new_file() {
    local key=$1 name=$2
    pick_item M-o "Flow Data" "$key"
    wait_for "Where would like data printed?"
    send Down Down Enter
    wait_for "Enter a file name (no extension)"
    wait_for "$PNA_WORKDIR/"
    send -l "$name"
    send Enter
    wait_gone "Enter a file name"
    wait_for_file "$PNA_WORKDIR/$name.prn"
}

# Utilities > Import EPANET File of NAME in the working directory; waits for
# the import's notice, left open.
import_model() {
    local name=$1
    pick_item M-u "Import EPANET File" i
    wait_for "Enter Search Directory"
    send Enter
    wait_for "$name"
    send Enter
    wait_for "You selected $PNA_WORKDIR/$name"
    send Enter
    wait_for "Node 1 is reservoir"
}

# A working directory holding the EPANET model at PATH, pna started in it and
# the model imported; the import's notice closed once each TEXT is seen in it.
start_with_imported_model() {
    local model=$1 text
    shift
    use_work_dir "$model"
    start_pna
    dismiss_about_box
    import_model "$(basename "$model")"
    for text in "$@"; do
        wait_for "$text"
    done
    send Enter
    wait_gone "Node 1 is reservoir"
    wait_for "$MAIN_MENU_BAR"
}
