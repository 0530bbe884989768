#!/usr/bin/env python3
"""Writes what `./dev measure` left in build/measure into the tables of docs/measurements.md whose rows name their case:
the text rows' milliseconds, layouts and bytes, the seconds and peaks of the texts in nodes, and the bound calls'
instructions. It prints each row that it changes; the figures in sentences are left to whoever reads the output.
"""
import collections
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MEASURED = ROOT / "build" / "measure"
PAGE = ROOT / "docs" / "measurements.md"
UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}
# The bound calls' table, by the statement that each of its rows names.
CALLS = {"empty(sprite, i, i)": "emptyFunction", "handMade:nothing(i, i)": "methodOfNothing",
         "handMade:setPosition(i, i)": "handMadeSetPosition", "sprite:getPositionX()": "getPositionX",
         "sprite:setPosition(i, i)": "setPosition", "peered:setPosition(i, i)": "peeredSetPosition",
         "parent:getChildByTag(1)": "pushObject", "node:addChild(sprite) node:removeChild(sprite, false)": "addChild"}


def milliseconds(value):
    return f"{value:.0f}" if value >= 100 else f"{value:.1f}" if value >= 10 else f"{value:.2f}" if value >= 1 else \
        f"{value:.3g}"


def text_rows():
    """Row name: (milliseconds, layouts, KiB a turn)."""
    rows = {}
    for line in (MEASURED / "benchmarks.txt").read_text().splitlines():
        found = re.match(r"layOut\w+/(\w+)\s+([0-9.]+) (ns|us|ms|s)\s", line)
        layouts, size = re.search(r"layouts=(\d+)", line), re.search(r"bytes=([0-9.]+)(k?)", line)
        if found and layouts and size:
            kib = float(size[1]) * (1000 if size[2] else 1) / 1024
            rows[found[1]] = (float(found[2]) * UNITS[found[3]], layouts[1], kib)
    return rows


def runs(name, fields):
    """Case: [(seconds, MiB)] of the lines of a measure script's output."""
    cases = collections.defaultdict(list)
    for line in (MEASURED / name).read_text().splitlines():
        found = re.match(r"((?:\w+ ){%d})\S+ ([0-9.]+) s (\d+) KB" % fields, line)
        if found:
            cases[found[1].strip()].append((float(found[2]), int(found[3]) / 1024))
    return cases


def spread(values):
    seconds, peaks = sorted((f"{v[0]:.2f}" for v in values), key=float), sorted(round(v[1]) for v in values)
    shown = seconds[0] if seconds[0] == seconds[-1] else f"{seconds[0]}-{seconds[-1]}"
    peak = f"{peaks[0]}" if peaks[0] == peaks[-1] else f"{peaks[0]}-{peaks[-1]}"
    return f"{shown} s, {peak} MiB"


def best(values):
    return f"{min(v[0] for v in values):.2f} s, {max(v[1] for v in values):.0f} MiB" if values else ""


def main():
    texts = text_rows()
    in_nodes = {**runs("label_pictures.txt", 1), **runs("rich_texts.txt", 1)}
    hostile = runs("hostile_nodes.txt", 2)
    calls = dict(line.split()[:2] for line in (MEASURED / "calls.txt").read_text().splitlines())
    lines = PAGE.read_text().split("\n")
    for index, line in enumerate(lines):
        cells = line.split(" | ")
        names = re.findall(r"`(\w+)`", cells[0])
        if (found := re.match(r"\| `(\w+)` \|(.*)\| [0-9.]+ \| \d+, [0-9.]+ \|$", line)) and found[1] in texts:
            value, layouts, kib = texts[found[1]]
            lines[index] = f"| `{found[1]}` |{found[2]}| {milliseconds(value)} | {layouts}, {kib:.1f} |"
        elif len(cells) == 6 and len(names) == 1 and f"{names[0]} label" in hostile:
            nodes = [best(hostile.get(f"{names[0]} {node}", [])) for node in ("label", "stroke", "widget", "node")]
            lines[index] = " | ".join(cells[:2] + nodes) + " |"
        elif re.search(r"\| [0-9.-]+ s, [0-9-]+ MiB \|$", line) and names and all(n in in_nodes for n in names):
            lines[index] = " | ".join(cells[:-1] + [spread([v for n in names for v in in_nodes[n]]) + " |"])
        elif (found := re.match(r"\| `([^`]+)`(.*) \| [0-9,]+ \|$", line)) and CALLS.get(found[1]) in calls:
            lines[index] = f"| `{found[1]}`{found[2]} | {int(calls[CALLS[found[1]]]):,} |"
        if lines[index] != line:
            print(lines[index])
    PAGE.write_text("\n".join(lines))


if __name__ == "__main__":
    sys.exit(main())
