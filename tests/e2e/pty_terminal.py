"""The real pna in a pseudo-terminal that answers its queries as a chosen
terminal would: what the pixel-terminal tests share."""
import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

ESC = b"\x1b"
VT340 = ESC + b"[?63;4;22c"  # device attributes of a terminal with sixel


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Terminal:
    """`answer` is sent for each device attributes request (ESC [ c); `window`
    is the size the system tells: rows, columns, pixel width, pixel height."""

    def __init__(self, program, directory, answer=VT340, window=(25, 80, 1300, 800)):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(directory)
            os.execve(program, [program], {"TERM": "xterm-256color", "LANG": "C.UTF-8",
                                           "PATH": os.environ.get("PATH", "/usr/bin")})
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", *window))
        self.answer = answer
        self.output = b""
        self.answered = 0

    def pump(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if not ready:
                continue
            try:
                chunk = os.read(self.fd, 1 << 20)
            except OSError:
                return
            self.output += chunk
            while self.output.count(ESC + b"[c") > self.answered:
                self.answered += 1
                os.write(self.fd, self.answer)

    @staticmethod
    def without_escapes(output):
        return re.sub(rb"\x1b(\[[0-9;?]*[A-Za-z]|\([A-Z])", b"", output)

    def plain(self):
        return self.without_escapes(self.output)

    def wait_for(self, text, seconds=10):
        """Waits for bytes of the output, or for a text of it without its escapes."""
        end = time.time() + seconds
        while time.time() < end:
            if text in self.output or (not text.startswith(ESC) and text in self.plain()):
                return
            self.pump(0.05)
        fail("did not see %r" % text)

    def wait_for_image(self, start, seconds=10):
        """The first whole DCS ... ST written after `start`."""
        end = time.time() + seconds
        while time.time() < end:
            shown = self.output[start:]
            begin = shown.find(ESC + b"P")
            finish = shown.find(ESC + b"\\", begin)
            if begin >= 0 and finish >= 0:
                return shown[begin:finish + 2]
            self.pump(0.05)
        fail("no sixel image was written")

    def send(self, keys):
        os.write(self.fd, keys)

    def exit_status(self, seconds=5):
        """Ctrl-X from the main screen; the program's exit status."""
        self.send(b"\x18")
        end = time.time() + seconds
        while time.time() < end:
            self.pump(0.1)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                return os.WEXITSTATUS(status) if os.WIFEXITED(status) else -1
        fail("pna did not end")


def open_plot(term, design):
    """Retrieves the design (Utilities > Retrieve) and asks for Output >
    Hydraulic Network; the output's length before the plot's command."""
    term.wait_for(b"Revision 6")
    term.send(b"\r")
    term.pump(0.3)
    term.send(ESC + b"u")
    term.wait_for(b"Retrieve A Design File")
    term.send(b"r")
    term.wait_for(b"Enter Search Directory")
    term.send(b"\r")
    term.wait_for(os.path.basename(design)[:10].encode())
    term.send(b"\r")
    term.wait_for(b"You selected")
    term.send(b"\r")
    term.pump(0.3)
    start = len(term.output)
    term.send(ESC + b"o")
    term.wait_for(b"Hydraulic Network")
    return start
