#!/usr/bin/env python3
"""Writes capacity_grid.pna: a network at the solver's capacity limits.

A 10 x 5 grid of 50 loops whose 115 sides are pipes; 85 of the sides have a
node in their middle, which makes 151 nodes and 200 pipes. Node 1 (a corner)
supplies what every other grid corner draws; the assumed flows are a spanning
tree's plus a different clockwise circulation around each loop, so continuity
holds and no loop starts without flow.

With --plain it writes plain_grid.pna instead: the same 10 x 5 grid without
the middle nodes (66 nodes, 115 pipes, loops of four pipes).
"""
import sys
from collections import deque

COLS, ROWS = 10, 5
DX, DY = 1000.0, 800.0
PLAIN = "--plain" in sys.argv[1:]
SPLIT_LIMIT = 0 if PLAIN else 85


def main():
    nodes = {}  # (col, row) in half-steps -> number

    def node(c, r):
        if (c, r) not in nodes:
            nodes[(c, r)] = len(nodes) + 1
        return nodes[(c, r)]

    for r in range(ROWS + 1):
        for c in range(COLS + 1):
            node(2 * c, 2 * (ROWS - r))  # node 1 at the top left corner
    sides = []
    for r in range(ROWS + 1):
        for c in range(COLS):
            sides.append(((2 * c, 2 * r), (2 * c + 2, 2 * r)))
    for r in range(ROWS):
        for c in range(COLS + 1):
            sides.append(((2 * c, 2 * r), (2 * c, 2 * r + 2)))
    pipes = []  # (from, to)
    side_pipes = {}  # side -> list of pipes from its first end to its second
    for i, (a, b) in enumerate(sides):
        if i % 4 != 3 and sum(len(v) == 2 for v in side_pipes.values()) < SPLIT_LIMIT:
            mid = ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)
            chain = [a, mid, b]
        else:
            chain = [a, b]
        side_pipes[(a, b)] = []
        for u, v in zip(chain, chain[1:]):
            pipes.append((node(*u), node(*v)))
            side_pipes[(a, b)].append(len(pipes))
    expected = (66, 115) if PLAIN else (151, 200)
    assert (len(nodes), len(pipes)) == expected, (len(nodes), len(pipes))

    def walk(a, b):  # signed pipes going from grid point a to neighbour b
        if (a, b) in side_pipes:
            return list(side_pipes[(a, b)])
        return [-p for p in reversed(side_pipes[(b, a)])]

    loops = []
    for r in range(ROWS):
        for c in range(COLS):
            tl, tr = (2 * c, 2 * r + 2), (2 * c + 2, 2 * r + 2)
            br, bl = (2 * c + 2, 2 * r), (2 * c, 2 * r)
            loops.append(walk(tl, tr) + walk(tr, br) + walk(br, bl) + walk(bl, tl))

    inflow = {n: 0.0 for n in nodes.values()}
    for (c, r), n in nodes.items():
        if n != 1 and c % 2 == 0 and r % 2 == 0:
            inflow[n] = -0.25 - 0.05 * (n % 4)
    inflow[1] = -sum(inflow.values())

    flow = [0.0] * (len(pipes) + 1)
    adj = {n: [] for n in nodes.values()}
    for p, (f, t) in enumerate(pipes, 1):
        adj[f].append((p, t, 1))
        adj[t].append((p, f, -1))
    parent, order, seen = {}, [], {1}
    queue = deque([1])
    while queue:
        n = queue.popleft()
        order.append(n)
        for p, m, s in adj[n]:
            if m not in seen:
                seen.add(m)
                parent[m] = (p, n, s)
                queue.append(m)
    carried = {n: -inflow[n] for n in nodes.values()}
    for n in reversed(order[1:]):
        p, up, s = parent[n]
        flow[p] += s * carried[n]
        carried[up] += carried[n]
    for k, loop in enumerate(loops, 1):
        for e in loop:
            flow[abs(e)] += (0.02 + 0.01 * (k % 7)) * (1 if e > 0 else -1)

    xy = {n: (c / 2 * DX, r / 2 * DY) for (c, r), n in nodes.items()}
    lines = ["English", len(loops), len(nodes), len(pipes)]
    for loop in loops:
        lines += [len(loop)] + loop
    for p, (f, t) in enumerate(pipes, 1):
        diameter = (6, 8, 10, 12)[p % 4]
        c_factor = (100, 110, 120, 130)[p % 3]
        x, y = xy.get(p, (0.0, 0.0))
        lines += [f, t, 0, diameter, round(flow[p], 6), c_factor, x, y]
    for n in range(1, len(nodes) + 1):
        lines += [0, round(inflow[n], 6)]
    lines.append(300)
    name = "plain_grid.pna" if PLAIN else "capacity_grid.pna"
    with open(name, "w", newline="") as out:
        for value in lines:
            text = value if isinstance(value, str) else f"{value:g}"
            if not isinstance(value, str) and not text.startswith("-"):
                text = " " + text
            out.write(text + ("" if isinstance(value, str) else " ") + "\r\n")


main()
