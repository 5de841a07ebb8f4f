#!/usr/bin/env python3
"""The real pna in a pseudo-terminal of 80x25: time to the first complete
screen, bytes sent to the terminal per keystroke, and CPU used while idle.

Usage: bench/terminal_bench.py build/default/bin/pna
"""
import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time


def read_until_quiet(fd, quiet=0.15, limit=5.0):
    """Everything the program writes until it has been silent for `quiet` s."""
    data = b""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            break
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    program = os.path.abspath(sys.argv[1])
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(os.path.dirname(program))
        env = {"PATH": os.environ.get("PATH", ""), "TERM": "xterm-256color", "LANG": "C.UTF-8"}
        os.execve(program, [program], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    start = time.monotonic()
    seen = b""
    while b"LOOPS Version" not in seen:
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            sys.exit("no first screen within 5 s")
        seen += os.read(fd, 65536)
    first_screen = time.monotonic() - start
    seen += read_until_quiet(fd)
    print(f"start-up to first complete screen: {first_screen * 1000:.1f} ms, {len(seen)} bytes")

    def keystroke(name, keys):
        os.write(fd, keys)
        print(f"{name}: {len(read_until_quiet(fd))} bytes")

    keystroke("close the about box (Enter)", b"\r")
    keystroke("open Input (Alt+I)", b"\x1bi")
    keystroke("move down one item", b"\x1bOB")
    keystroke("Initial Information (I)", b"I")
    keystroke("type one character into an edit field", b"A")
    keystroke("type a second character", b"B")

    before = cpu_seconds(pid)
    time.sleep(10)
    print(f"CPU while idle for 10 s: {cpu_seconds(pid) - before:.3f} s")

    os.write(fd, b"\x1b\x18")
    read_until_quiet(fd)
    os.kill(pid, 15)
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
