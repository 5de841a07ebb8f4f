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
    """`answer` is sent `delay` seconds after each device attributes request
    (ESC [ c), never when None (the test sends it itself); `window` is the size
    the system tells: rows, columns, pixel width, pixel height."""

    def __init__(self, program, directory, answer=VT340, window=(25, 80, 1300, 800), delay=0):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(directory)
            os.execve(program, [program], {"TERM": "xterm-256color", "LANG": "C.UTF-8",
                                           "PATH": os.environ.get("PATH", "/usr/bin")})
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", *window))
        self.answer = answer
        self.delay = delay
        self.output = b""
        self.asked = 0
        self.asked_at = None  # when the first request was seen
        self.due = []  # when the answers not yet sent are due

    def pump(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            self.send_due_answers()
            ready, _, _ = select.select([self.fd], [], [], 0.01 if self.due else 0.05)
            if not ready:
                continue
            try:
                chunk = os.read(self.fd, 1 << 20)
            except OSError:
                return
            self.output += chunk
            while self.output.count(ESC + b"[c") > self.asked:
                self.asked += 1
                self.asked_at = self.asked_at or time.time()
                if self.answer is not None:
                    self.due.append(time.time() + self.delay)
            self.send_due_answers()

    def send_due_answers(self):
        while self.due and self.due[0] <= time.time():
            self.due.pop(0)
            os.write(self.fd, self.answer)

    @staticmethod
    def without_escapes(output):
        return re.sub(rb"\x1b(\[[0-9;?]*[A-Za-z]|\([A-Z])", b"", output)

    def wait_for(self, text, seconds=10, start=0):
        """Waits for bytes of the output from `start` on, or for a text of them
        without their escapes."""
        end = time.time() + seconds
        while time.time() < end:
            shown = self.output[start:]
            if text in shown or (not text.startswith(ESC) and text in self.without_escapes(shown)):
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
