#!/usr/bin/env python3
"""Writes the two least-cost design benchmarks as Metric design files from their
published data: the two-loop network of Alperovits and Shamir (1977) and the Hanoi
network of Fujiwara and Khang (1990).

Node 1 is the reservoir (its elevation is the fixed head, pressure head 0). A pipe
in no loop is listed as a loop of its own, there and back (+p, -p): its head sum is
exactly 0, so its correction is 0, and the node heads reach the nodes beyond it.
These loops come first, so that the solver's test sees a real loop's correction.
The assumed flows follow a spanning tree from node 1 (each loop's closing pipe
carries a small flow), so that they balance at every node."""
import sys

def write(path, nodes, pipes, loops, diameter_cm, c=130.0):
    tree = {p for p, _ in enumerate(pipes, 1)}
    for loop in loops:
        tree -= {abs(e) for e in loop}
    all_loops = [[p, -p] for p in sorted(tree)] + loops
    n = len(nodes)
    flows = assumed_flows(nodes, pipes, loops)
    out = ["Metric", f"{len(all_loops)}", f"{n}", f"{len(pipes)}"]
    for loop in all_loops:
        out.append(f"{len(loop)}")
        out += [f"{e}" for e in loop]
    for j, (a, b, length) in enumerate(pipes, 1):
        out += [f"{a}", f"{b}", f"{length}", f"{diameter_cm}", f"{flows[j]:.9g}", f"{c}", "0", "0"]
    for elevation, demand in nodes:
        out += [f"{elevation}", f"{demand:.9g}"]
    out.append("0")
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode())

def assumed_flows(nodes, pipes, loops):
    chords = {abs(loop[0]) for loop in loops}
    inflow = {k: d for k, (_, d) in enumerate(nodes, 1)}
    flows = {}
    for p in chords:
        a, b, _ = pipes[p - 1]
        flows[p] = 0.001
        inflow[a] -= 0.001
        inflow[b] += 0.001
    tree = [(j, a, b) for j, (a, b, _) in enumerate(pipes, 1) if j not in chords]
    # Peel leaves of the spanning tree: a leaf other than node 1 passes its whole
    # balance to its one tree pipe.
    while tree:
        degree = {}
        for _, a, b in tree:
            degree[a] = degree.get(a, 0) + 1
            degree[b] = degree.get(b, 0) + 1
        for j, a, b in tree:
            leaf = b if degree[b] == 1 and b != 1 else a if degree[a] == 1 and a != 1 else None
            if leaf is None:
                continue
            other = a if leaf == b else b
            q = -inflow[leaf]  # what the leaf needs from the pipe
            flows[j] = q if leaf == b else -q
            inflow[other] -= q
            inflow[leaf] = 0.0
            tree.remove((j, a, b))
            break
    return flows

CMH = 1.0 / 3600.0  # m3/h to m3/s

def two_loop(path):
    demand = [100, 100, 120, 270, 330, 200]
    elevation = [150, 160, 155, 150, 165, 160]
    nodes = [(210, sum(demand) * CMH)] + [(z, -d * CMH) for z, d in zip(elevation, demand)]
    ends = [(1, 2), (2, 3), (2, 4), (4, 5), (4, 6), (6, 7), (3, 5), (5, 7)]
    pipes = [(a, b, 1000) for a, b in ends]
    loops = [[2, 7, -4, -3], [4, 8, -6, -5]]
    write(path, nodes, pipes, loops, diameter_cm=20 * 2.54)

def hanoi(path):
    demand = [890, 850, 130, 725, 1005, 1350, 550, 525, 525, 500, 560, 940, 615, 280,
              310, 865, 1345, 60, 1275, 930, 485, 1045, 820, 170, 900, 370, 290, 360,
              360, 105, 805]
    nodes = [(100, sum(demand) * CMH)] + [(0, -d * CMH) for d in demand]
    pipes = [(1, 2, 100), (2, 3, 1350), (3, 4, 900), (4, 5, 1150), (5, 6, 1450),
             (6, 7, 450), (7, 8, 850), (8, 9, 850), (9, 10, 800), (10, 11, 950),
             (11, 12, 1200), (12, 13, 3500), (10, 14, 800), (14, 15, 500), (15, 16, 550),
             (17, 16, 2730), (18, 17, 1750), (19, 18, 800), (3, 19, 400), (3, 20, 2200),
             (20, 21, 1500), (21, 22, 500), (20, 23, 2650), (23, 24, 1230), (24, 25, 1300),
             (26, 25, 850), (27, 26, 300), (16, 27, 750), (23, 28, 1500), (28, 29, 2000),
             (29, 30, 1600), (30, 31, 150), (32, 31, 860), (25, 32, 950)]
    loops = [[3, 4, 5, 6, 7, 8, 9, 13, 14, 15, -16, -17, -18, -19],
             [19, 18, 17, 16, 28, 27, 26, -25, -24, -23, -20],
             [24, 25, 34, 33, -32, -31, -30, -29]]
    write(path, nodes, pipes, loops, diameter_cm=40 * 2.54)

if __name__ == "__main__":
    two_loop(sys.argv[1])
    hanoi(sys.argv[2])
