#!/usr/bin/env python3
"""Splits a reference list of terms at random into the halves "tune" and "report".

    scripts/split-reference.py [tools/dictbuild/data/engineering-reference.tsv]

Each field is shuffled on its own with a fixed seed, so both halves hold every field in the same
share; the first half of each field (rounded up) becomes "tune". The half is written as a fourth
column once: a file that has one already is left as it is, so that the report half never moves.
"""
import random
import sys
from collections import defaultdict

SEED = 20061213
DEFAULT = "tools/dictbuild/data/engineering-reference.tsv"


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    rows = defaultdict(list)  # field -> line numbers of its terms
    for number, line in enumerate(lines):
        if not line or line.startswith("#"):
            continue
        columns = line.split("\t")
        if len(columns) != 3:
            sys.exit(f"{path}:{number + 1}: expected three columns (already split?)")
        rows[columns[2]].append(number)
    generator = random.Random(SEED)
    for field in sorted(rows):
        numbers = rows[field]
        generator.shuffle(numbers)
        tune = (len(numbers) + 1) // 2
        for place, number in enumerate(numbers):
            lines[number] += "\t" + ("tune" if place < tune else "report")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    for field in sorted(rows):
        print(f"{field}: {(len(rows[field]) + 1) // 2} tune, {len(rows[field]) // 2} report")


if __name__ == "__main__":
    main()
