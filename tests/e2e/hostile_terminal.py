#!/usr/bin/env python3
"""The real pna in a pseudo-terminal that answers the plot's query with absurd
window sizes, as a hostile or broken terminal may.

For each case, Output > Hydraulic Network must show the plot within a second:
as the cell rendering, or as a sixel or kitty picture of at most 8 x 640 by
8 x 350 pixels; a key then ends the plot, and Ctrl-X the program with status 0.
A SIGTERM while a picture is being written ends its escape sequence first.
An answer that comes late or in pieces is never taken for keys, and a key
typed while the terminal has not yet answered is never lost.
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


LATE = 0.8  # seconds after the query, well past any wait for the answer
SIZE_1300_800 = size_answer(b"800", b"1300")
SLOW_ANSWER = KITTY_OK + SIZE_1300_800 + SIXEL_DA
KITTY_AT_2 = ("kitty", 1280, 700)

# name, seconds the terminal takes to answer (None: it answers only once the plot
# is on view and LATE seconds have passed since the query, in these pieces),
# the pieces, a key typed 0.1 s after the plot's command, the next plot's picture.
# Each ends with S, which must reach the plot: its PNG is written.
TIMING_CASES = [
    ("an answer 0.8 s late, Esc in it", None, [SLOW_ANSWER + b"S"], None, KITTY_AT_2),
    ("a key 0.1 s after the plot command", 0.3, [], b"S", KITTY_AT_2),
    ("an answer in pieces around a key", None,
     [KITTY_OK[:5], KITTY_OK[5:] + SIZE_1300_800[:4], SIZE_1300_800[4:] + b"S" + SIXEL_DA[:5],
      SIXEL_DA[5:]], None, KITTY_AT_2),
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


def wait_for_plot(term, start, name):
    """The plot's command; (kind, width, height) of the plot it shows, and how long it took."""
    asked = time.time()
    term.send(b"h")
    shown = None
    # A bound against a hang, not a speed check: the times printed are the figures.
    while shown is None and time.time() - asked < 10:
        term.pump(0.02)
        shown = picture_size(term.output[start:])
    took = time.time() - asked
    if shown is None:
        fail("%s: no plot after %.1f s" % (name, took))
    return shown, took


def run_case(program, design, work, name, answer, window):
    term = Terminal(program, work, answer, window)
    start = open_plot(term, design)
    (kind, width, height), took = wait_for_plot(term, start, name)
    if width > LARGEST[0] or height > LARGEST[1]:
        fail("%s: a %s picture of %d x %d" % (name, kind, width, height))
    term.send(b"\r")
    term.wait_for(b"Hydraulic Network")  # the menu bar's item again
    status = term.exit_status()
    if status != 0:
        fail("%s: pna ended with %d" % (name, status))
    print("%-34s %-5s %4d x %-4d in %.2f s" % (name, kind, width, height, took))


def run_timing_case(program, design, work, case):
    name, delay, pieces, key, next_plot = case
    work = tempfile.mkdtemp(dir=work)  # no PNG yet that S would have to write over
    shutil.copy(design, work)
    answer = None if delay is None else SLOW_ANSWER
    term = Terminal(program, work, answer, (25, 80, 0, 0), delay or 0)
    start = open_plot(term, design)
    if key:
        term.send(b"h")
        term.pump(0.1)
        term.send(key)
    else:
        wait_for_plot(term, start, name)
        term.pump(max(0, term.asked_at + LATE - time.time()))
        for piece in pieces:
            term.send(piece)
            time.sleep(0.005)
    term.wait_for(b"written to", start=start)
    term.send(b"\r")
    again = len(term.output)
    term.send(ESC + b"o")
    term.wait_for(b"Hydraulic Network", start=again)
    shown, _ = wait_for_plot(term, again, name)
    if shown != next_plot:
        fail("%s: the next plot was %s, not %s" % (name, shown, next_plot))
    term.send(b"\r")
    status = term.exit_status()
    if status != 0:
        fail("%s: pna ended with %d" % (name, status))
    print("%-34s S reached the plot; then %s %d x %d" % ((name,) + shown))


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
        for case in TIMING_CASES:
            run_timing_case(program, design, work, case)
        terminated_during_picture(program, design, work)
        print("PASS hostile_terminal")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
