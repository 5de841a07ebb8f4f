#!/usr/bin/env python3
"""Writes demand_grid.inp: a 10 x 10 grid of 100 nodes (a reservoir at one corner,
99 junctions) in GPM, every row joined along, four columns joined down (27 loops),
each junction's demand spread over two to five [DEMANDS] categories, as the
scripting tools write a model with many demand categories."""
import random

random.seed(18)
lines = ['[TITLE]', 'demand grid', '', '[JUNCTIONS]', ';ID Elev Demand Pattern']
ids = {}
for r in range(10):
    for c in range(10):
        ids[r, c] = 'R0' if (r, c) == (0, 0) else f'J{r}-{c}'
for (r, c), name in ids.items():
    if name != 'R0':
        lines.append(f'{name} {random.uniform(0, 40):.2f} 0')
lines += ['', '[RESERVOIRS]', ';ID Head', 'R0 250', '', '[PIPES]',
          ';ID Node1 Node2 Length Diameter Roughness MinorLoss Status']
pipe = 0
for r in range(10):
    for c in range(10):
        if c < 9:
            pipe += 1
            lines.append(f'P{pipe} {ids[r, c]} {ids[r, c + 1]} {random.uniform(300, 900):.1f} '
                         f'{random.choice([6, 8, 10, 12])} {random.choice([100, 120, 130])} 0 Open')
        if r < 9 and c in (0, 3, 6, 9):
            pipe += 1
            lines.append(f'P{pipe} {ids[r, c]} {ids[r + 1, c]} {random.uniform(300, 900):.1f} '
                         f'{random.choice([8, 10, 12, 16])} {random.choice([100, 120, 130])} 0 Open')
lines += ['', '[DEMANDS]', ';Junction Demand Pattern Category']
for name in ids.values():
    if name != 'R0':
        for category in range(random.randint(2, 5)):
            lines.append(f'{name} {random.uniform(1, 12):.3f} ;cat{category}')
lines += ['', '[COORDINATES]', ';Node X Y']
for (r, c), name in ids.items():
    lines.append(f'{name} {c * 100} {-r * 100}')
lines += ['', '[OPTIONS]', 'UNITS GPM', 'HEADLOSS H-W', '', '[END]', '']
open('demand_grid.inp', 'w').write('\n'.join(lines))
