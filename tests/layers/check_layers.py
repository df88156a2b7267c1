#!/usr/bin/env python3
"""Fails on every #include under src/ whose arrow runs up or sideways.

main -> app -> subsystems (estimate, quote, plan, layout, output) -> design,
model -> catalogue, platform. Design draws the model's plain values but no
subsystem; the model knows nothing of design. Nothing below app includes app/.

usage: check_layers.py <src folder>
"""
import os
import re
import sys

SUBSYSTEMS = {"estimate", "quote", "plan", "layout", "output"}
BOTTOM = {"catalogue", "platform"}
# What the files of each folder may include.
ALLOWED = {
    "platform": {"platform"},
    "catalogue": {"catalogue", "platform"},
    "model": {"model"} | BOTTOM,
    "design": {"design", "model"} | BOTTOM,
    **{s: SUBSYSTEMS | {"design", "model"} | BOTTOM for s in SUBSYSTEMS},
    "app": {"app"} | SUBSYSTEMS | {"design", "model"} | BOTTOM,
    "main": {"main", "app"} | SUBSYSTEMS | {"design", "model"} | BOTTOM,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def arrows(src):
    """(file, line number, included folder) of every quoted include."""
    for root, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    # A name beside the file ("StartFrame.h", "Camera.moc") stays in its folder.
                    if "/" not in target or os.path.exists(os.path.join(root, target)):
                        continue
                    yield os.path.relpath(path, src), number, target.split("/", 1)[0]


def check(src):
    faults = []
    for rel, number, folder in arrows(src):
        layer = rel.split(os.sep, 1)[0]
        allowed = ALLOWED.get(layer)
        if allowed is None:
            faults.append(f"{rel}: a file outside every layer folder")
            continue
        if folder in allowed:
            continue
        faults.append(f"{rel}:{number}: {layer} includes {folder}/")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes run against the layers", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
