#!/usr/bin/env python3
"""The real pna in a pseudo-terminal that answers like a sixel terminal.

The terminal says it has sixel graphics (device attributes with 4) and a window
of 1300 x 800 pixels. Output > Hydraulic Network must then write the plot as a
sixel image at scale 2; S writes the PNG, whose pixels the sixel image must show
exactly, each as a 2 x 2 square. Usage: sixel_terminal.py PNA DESIGN.pna
"""
import os
import re
import shutil
import struct
import sys
import tempfile
import zlib

from pty_terminal import ESC, Terminal, fail, open_plot


def decode_sixel(stream):
    """The colour register of every pixel of a DCS ... q ... ST image."""
    body = stream[stream.index(b"q") + 1:]
    raster = re.match(rb'"(\d+);(\d+);(\d+);(\d+)', body)
    width, height = int(raster.group(3)), int(raster.group(4))
    pixels = [[-1] * width for _ in range(height)]
    x = band = color = 0
    i = raster.end()
    while body[i:i + 2] != ESC + b"\\":
        c = body[i:i + 1]
        if c == b"#":
            m = re.match(rb"#(\d+)((?:;\d+)*)", body[i:])
            color = int(m.group(1))
            i += m.end()
        elif c == b"$":
            x, i = 0, i + 1
        elif c == b"-":
            x, band, i = 0, band + 6, i + 1
        else:
            count = 1
            if c == b"!":
                m = re.match(rb"!(\d+)", body[i:])
                count = int(m.group(1))
                i += m.end()
            bits = body[i] - 63
            i += 1
            for _ in range(count):
                for bit in range(6):
                    if bits >> bit & 1 and band + bit < height:
                        pixels[band + bit][x] = color
                x += 1
    return pixels


def decode_png(data):
    """The palette index of every pixel of an 8-bit palette PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    i, chunks = 8, {}
    while i < len(data):
        length, kind = struct.unpack(">I4s", data[i:i + 8])
        chunks[kind] = chunks.get(kind, b"") + data[i + 8:i + 8 + length]
        i += 12 + length
    width, height, depth, kind = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert depth == 8 and kind == 3, (depth, kind)
    raw = zlib.decompress(chunks[b"IDAT"])
    rows, previous = [], bytearray(width)
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(width):
            a = row[x - 1] if x else 0
            b = previous[x]
            c = previous[x - 1] if x else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(list(row))
        previous = row
    return rows


def main():
    program, design = os.path.abspath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp()
    try:
        shutil.copy(design, work)
        term = Terminal(program, work)
        start = open_plot(term, design)
        term.send(b"h")
        dcs = term.wait_for_image(start)
        if ESC + b"[c" not in term.output[start:]:
            fail("the terminal was not asked what it can show")
        sixel = decode_sixel(dcs)
        term.send(b"S")
        term.wait_for(b"written to")
        term.send(b"\r")
        term.pump(0.5)
        png = decode_png(open(os.path.join(work, os.path.splitext(os.path.basename(design))[0]
                                           + ".png"), "rb").read())
        if (len(sixel), len(sixel[0])) != (700, 1280):
            fail("sixel image of %d x %d, not 1280 x 700" % (len(sixel[0]), len(sixel)))
        wrong = sum(sixel[y][x] != png[y // 2][x // 2] for y in range(700) for x in range(1280))
        if wrong:
            fail("%d sixel pixels differ from the PNG's" % wrong)
        colors = {c for row in png for c in row}
        if not {3, 5, 10} <= colors:
            fail("the picture lacks background, nodes or pipes: %s" % sorted(colors))
        status = term.exit_status()
        if status != 0:
            fail("pna ended with %d" % status)
        print("PASS sixel_terminal")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
