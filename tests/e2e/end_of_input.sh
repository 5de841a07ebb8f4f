#!/usr/bin/env bash
# When the terminal's input ends while the program runs (its terminal closed,
# the hang-up ignored as under nohup), the program ends as by Exit instead of
# waiting for keys that cannot come; input that is no terminal at all is refused.
set -u
PNA_BIN=$1

for input in /dev/null "<&-"; do
    if [ "$input" = /dev/null ]; then
        message=$(timeout 10 "$PNA_BIN" < /dev/null 2>&1 >/dev/null); status=$?
    else
        message=$(timeout 10 "$PNA_BIN" 2>&1 >/dev/null <&-); status=$?
    fi
    [ "$status" -ne 0 ] || { echo "FAIL: pna with input $input ended with status 0" >&2; exit 1; }
    case $message in
        *"standard input is not a terminal"*) ;;
        *) echo "FAIL: pna with input $input said '$message'" >&2; exit 1 ;;
    esac
done
message=$(echo x | timeout 10 "$PNA_BIN" 2>&1 >/dev/null) && { echo "FAIL: a pipe as input was taken" >&2; exit 1; }

python3 - "$PNA_BIN" <<'PYTHON'
import fcntl, os, pty, select, signal, struct, sys, termios, time

program = sys.argv[1]
signal.signal(signal.SIGHUP, signal.SIG_IGN)  # inherited: the program sees only the end of input
pid, master = pty.fork()
if pid == 0:
    fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    os.execve(program, [program], {"TERM": "xterm-256color", "LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"})

seen = b""
deadline = time.monotonic() + 10
while b"Revision 6" not in seen:
    if time.monotonic() > deadline:
        sys.exit("FAIL: the about box did not show")
    ready, _, _ = select.select([master], [], [], 0.1)
    if ready:
        seen += os.read(master, 65536)
os.close(master)

deadline = time.monotonic() + 10
while True:
    ended, status = os.waitpid(pid, os.WNOHANG)
    if ended:
        break
    if time.monotonic() > deadline:
        os.kill(pid, signal.SIGKILL)
        sys.exit("FAIL: still running 10 s after the end of its input")
    time.sleep(0.05)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    sys.exit("FAIL: ended with status %d" % status)
PYTHON
[ $? -eq 0 ] || exit 1
echo "PASS end_of_input"
