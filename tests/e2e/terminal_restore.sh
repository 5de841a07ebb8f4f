#!/usr/bin/env bash
# Every way out of the program leaves the terminal as it found it: the line
# settings (stty -g) and the terminal's keypad, cursor, mouse and screen modes
# after Exit, the ending signals, a crash and input that is no terminal.
set -u
PNA_BIN=$1
. "$(dirname "$0")/tmux_driver.sh"
WORK=$(mktemp -d)
trap 'stop_tmux; rm -rf "$WORK"' EXIT
bin="$(cd "$(dirname "$PNA_BIN")" && pwd)/$(basename "$PNA_BIN")"

tmx new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
    "env -i PATH=$PATH HOME=$HOME TERM=tmux-256color LANG=C.UTF-8 bash --norc --noprofile"
tmx set-option -t "$E2E_SESSION" status off >/dev/null

# The modes tmux keeps for the pane: keypad (cursor keys, keypad), cursor shown,
# mouse reporting of any kind, the alternate screen.
modes() {
    tmx display -p -t "$E2E_SESSION" \
        'keypad=#{keypad_cursor_flag}#{keypad_flag} cursor=#{cursor_flag} mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_sgr_flag}#{mouse_utf8_flag} alternate=#{alternate_on}'
}

pna_pid() {
    local shell_pid
    shell_pid=$(tmx list-panes -t "$E2E_SESSION" -F '#{pane_pid}')
    pgrep -s "$(ps -o sid= -p "$shell_pid" | tr -d ' ')" -x "$(basename "$bin")"
}

# Runs pna from the shell, ends it the given way, and compares the terminal
# with what it was before.
check_way_out() {
    local way=$1 expected_status=$2 before
    send "clear; stty -g > '$WORK/before'" Enter
    sleep 0.2
    before=$(modes)
    if [ "$way" = "input" ]; then
        send "'$bin' < /dev/null; echo PNA-EXIT=\$?; stty -g > '$WORK/after'" Enter
        wait_for "standard input is not a terminal"
    else
        # An interactive shell would drop the rest of the line after a child's SIGINT.
        send "bash -c \"'$bin'; echo PNA-EXIT=\\\$?\"; stty -g > '$WORK/after'" Enter
        wait_for "Revision 6"
        send Enter
        wait_gone "Revision 6"
        case $way in
            ctrl-x) send C-x ;;
            *) kill "-$way" "$(pna_pid)" || fail "no pna to send $way" ;;
        esac
    fi
    wait_for "PNA-EXIT=$expected_status"
    for i in $(seq 1 100); do [ -s "$WORK/after" ] && break; sleep 0.05; done
    cmp -s "$WORK/before" "$WORK/after" || fail "$way: stty $(cat "$WORK/after") instead of $(cat "$WORK/before")"
    [ "$(modes)" = "$before" ] || fail "$way: $(modes) instead of $before"
    rm -f "$WORK/before" "$WORK/after"
}

check_way_out ctrl-x 0
check_way_out INT 130
check_way_out TERM 143
check_way_out HUP 129
check_way_out QUIT 131
check_way_out SEGV 139
check_way_out input 1
echo "PASS terminal_restore"
