#!/usr/bin/env python3
"""The real pna in a pseudo-terminal that answers the plot's query with absurd
window sizes, as a hostile or broken terminal may.

For each case, Output > Hydraulic Network must show the plot within a second:
as the cell rendering, or as a sixel or kitty picture of at most 8 x 640 by
8 x 350 pixels; a key then ends the plot, and Ctrl-X the program with status 0.
A SIGTERM while a picture is being written ends its escape sequence first.
Usage: hostile_terminal.py PNA DESIGN.pna
"""
import base64
import os
import shutil
import signal
import struct
import sys
import tempfile
import time

from pty_terminal import ESC, Terminal, VT340, fail, open_plot

LARGEST = (8 * 640, 8 * 350)
KITTY_OK = ESC + b"_Gi=31;OK" + ESC + b"\\"
SIXEL_DA = ESC + b"[?62;4c"


def size_answer(height, width):
    return ESC + b"[4;" + height + b";" + width + b"t"


# name, answer to the query, window the system tells (rows, columns, pixels)
CASES = [
    ("size at the int limit", size_answer(b"2147483647", b"2147483647") + SIXEL_DA,
     (25, 80, 0, 0)),
    ("a million pixels a side", size_answer(b"1000000", b"1000000") + SIXEL_DA, (25, 80, 0, 0)),
    ("99999 pixels a side", size_answer(b"99999", b"99999") + SIXEL_DA, (25, 80, 0, 0)),
    ("a window of 65535 x 65535 pixels", VT340, (25, 80, 65535, 65535)),
    ("kitty at the int limit",
     KITTY_OK + size_answer(b"2147483647", b"2147483647") + ESC + b"[?62c", (25, 80, 0, 0)),
    ("kitty in a 65535-pixel window", KITTY_OK + ESC + b"[?62c", (25, 80, 65535, 65535)),
    ("size zero", size_answer(b"0", b"0") + SIXEL_DA, (25, 80, 0, 0)),
    ("negative size", size_answer(b"-350", b"-640") + SIXEL_DA, (25, 80, 0, 0)),
    ("size beyond any integer",
     size_answer(b"99999999999999999999", b"99999999999999999999") + SIXEL_DA, (25, 80, 0, 0)),
    ("no pictures at all", ESC + b"[?1;2c", (25, 80, 65535, 65535)),
    ("a real 8K window, the largest scale", VT340, (120, 480, 7680, 4320)),
]


def picture_size(shown):
    """(kind, width, height) of the first whole picture in `shown`, None for none yet."""
    begin = shown.find(ESC + b"P")
    finish = shown.find(ESC + b"\\", begin)
    if begin >= 0 and finish >= 0:
        body = shown[begin:finish]
        raster = body[body.index(b'"') + 1:].split(b"#")[0].split(b";")
        return "sixel", int(raster[2]), int(raster[3])
    begin = shown.find(ESC + b"_Ga=T")
    last = shown.find(b"m=0;", begin)
    if begin >= 0 and last >= 0 and shown.find(ESC + b"\\", last) >= 0:
        first = shown[shown.index(b";", begin) + 1:shown.index(ESC + b"\\", begin)]
        png = base64.b64decode(first[:32])
        width, height = struct.unpack(">II", png[16:24])
        return "kitty", width, height
    if b"Graphics Representation of Network" in Terminal.without_escapes(shown):
        return "cells", 0, 0
    return None


def run_case(program, design, work, name, answer, window):
    term = Terminal(program, work, answer, window)
    start = open_plot(term, design)
    asked = time.time()
    term.send(b"h")
    shown = None
    while shown is None and time.time() - asked < 5:
        term.pump(0.02)
        shown = picture_size(term.output[start:])
    took = time.time() - asked
    if shown is None:
        fail("%s: no plot after %.1f s" % (name, took))
    kind, width, height = shown
    if took > 1:
        fail("%s: the plot took %.2f s" % (name, took))
    if width > LARGEST[0] or height > LARGEST[1]:
        fail("%s: a %s picture of %d x %d" % (name, kind, width, height))
    term.send(b"\r")
    term.wait_for(b"Hydraulic Network")  # the menu bar's item again
    status = term.exit_status()
    if status != 0:
        fail("%s: pna ended with %d" % (name, status))
    print("%-34s %-5s %4d x %-4d in %.2f s" % (name, kind, width, height, took))


def terminated_during_picture(program, design, work):
    """SIGTERM while a large sixel picture is still being written: the program
    ends the picture's escape sequence (ST) before it restores the terminal."""
    term = Terminal(program, work, VT340, (120, 480, 7680, 4320))
    start = open_plot(term, design)
    term.send(b"h")
    end = time.time() + 5
    while ESC + b"P" not in term.output[start:] and time.time() < end:
        term.pump(0.001)
    begun = term.output.find(ESC + b"P", start)
    if begun < 0:
        fail("no sixel picture was begun")
    os.kill(term.pid, signal.SIGTERM)
    term.pump(1)
    _, status = os.waitpid(term.pid, 0)
    if not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGTERM):
        fail("pna did not end by its SIGTERM: status %d" % status)
    if ESC + b"\\" not in term.output[begun:]:
        fail("the picture's escape sequence was left open")
    print("%-34s ended by ST, then the restore" % "SIGTERM during a picture")


def main():
    program, design = os.path.abspath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp()
    try:
        shutil.copy(design, work)
        for name, answer, window in CASES:
            run_case(program, design, work, name, answer, window)
        terminated_during_picture(program, design, work)
        print("PASS hostile_terminal")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
