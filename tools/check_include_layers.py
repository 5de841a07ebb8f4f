#!/usr/bin/env python3
"""Fails when an include in src/ runs up or sideways against ARCHITECTURE.md.

The layering is the fenced block marked `layers` in ARCHITECTURE.md: one line per
layer, highest first, each a set of folders of src/. A file may include its own
folder and folders of lower layers only.

usage: check_include_layers.py [ROOT]   (ROOT: the repository's top, by default
the folder above this script's)
"""
import pathlib
import re
import sys

kInclude = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')
kSources = ('.cpp', '.hpp', '.inc', '.h')


def read_layers(architecture):
    """{folder: height}, the lowest layer 0."""
    text = architecture.read_text(encoding='utf-8')
    block = re.search(r'^```layers\n(.*?)^```', text, re.M | re.S)
    if not block:
        sys.exit(f'{architecture}: no ```layers block')
    rows = [line.split() for line in block.group(1).splitlines() if line.strip()]
    layers = {}
    for height, folders in enumerate(reversed(rows)):
        for folder in folders:
            if folder in layers:
                sys.exit(f'{architecture}: {folder} is listed twice')
            layers[folder] = height
    return layers


def faults(root, layers):
    src = root / 'src'
    for path in sorted(src.rglob('*')):
        if path.suffix not in kSources or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            yield f'src/{relative}: outside every folder of the layering'
            continue
        home = relative.parts[0]
        if home not in layers:
            yield f'src/{relative}: folder {home} is not placed in ARCHITECTURE.md'
            continue
        lines = path.read_text(encoding='utf-8', errors='replace').splitlines()
        for number, line in enumerate(lines, 1):
            match = kInclude.match(line)
            if not match or match.group(1) == home:
                continue
            target = match.group(1)
            if target not in layers:
                yield f'src/{relative}:{number}: includes {target}/, which ARCHITECTURE.md does not place'
            elif layers[target] == layers[home]:
                yield f'src/{relative}:{number}: {home} includes {target} sideways (same layer)'
            elif layers[target] > layers[home]:
                yield f'src/{relative}:{number}: {home} includes {target} upwards'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    layers = read_layers(root / 'ARCHITECTURE.md')
    found = list(faults(root, layers))
    for fault in found:
        print(fault)
    if found:
        print(f'{len(found)} include(s) against the layering of ARCHITECTURE.md')
        return 1
    print(f'every include of src/ runs down the {len(set(layers.values()))} layers')
    return 0


if __name__ == '__main__':
    sys.exit(main())
