#!/usr/bin/env python3
"""Reads what bench/side-by-side.sh left in DATA (build/bench-data):

    bench/side-by-side-table.py DATA rounds NAME   rounds per text of our benchmark NAME
    bench/side-by-side-table.py DATA table         the side-by-side table, in Markdown
"""
import json
import re
import sys


def ours(data):
    """Our results by name, less the "/iterations:N" of those run a fixed number of times."""
    benchmarks = json.load(open(data + "/side-by-side.json"))["benchmarks"]
    return {re.sub(r"/iterations:[0-9]+$", "", b["name"]): b for b in benchmarks}


def dictd(data, name):
    """dictd_match's line: server time, STATUS median (the round trip), matches of one round."""
    text = open(data + "/dictd-%s.txt" % name).read()
    number = lambda label: float(re.search(label + r" ([0-9.]+) us", text).group(1))
    matches = int(re.search(r"(\d+) matches a round", text).group(1))
    return number("server time"), number("STATUS median"), matches


def table(data):
    results = ours(data)
    print("| FreeDict English-Turkish: lugatix / dictd | texts | matches of one round "
          "| lugatix median | dictd server time | dictd round trip (STATUS) | ratio |")
    print("|---|---|---|---|---|---|---|")

    def row(label, our_name, dictd_name, texts):
        b = results[our_name]
        net, trip, dictd_matches = dictd(data, dictd_name)
        ours_matched = "%d" % b["matches"] if "matches" in b else "-"
        print("| %s | %s | %s / %d | %.1f µs | %.1f µs | %.1f µs | %.1f× |" % (
            label, texts, ours_matched, dictd_matches, b["median_us"], net, trip,
            net / b["median_us"]))

    row("scan, matches copied out / MATCH substring", "scan/en2tr/freedict", "substring", '"ab"')
    row("scan, matches copied out / MATCH substring", "scanTexts/en2tr/freedict",
        "substring-texts", "%d of 2–5 letters" % results["scanTexts/en2tr/freedict"]["texts"])
    row("prefix lookup (`findAnchorId`) / MATCH prefix", "prefixes/en2tr/freedict", "prefixes",
        "%d of 1–8 letters" % results["prefixes/en2tr/freedict"]["texts"])
    keystroke = results["keystroke/en2tr/freedict"]
    print("\nOurs alone, same run: the whole keystroke (prefix lookup, 100 rows, entry), "
          "median %.1f µs, p99 %.1f µs" % (keystroke["median_us"], keystroke["p99_us"]))


def main():
    if len(sys.argv) == 4 and sys.argv[2] == "rounds":
        b = ours(sys.argv[1])[sys.argv[3]]
        print(int(b["iterations"]) // int(b["texts"]))
    elif len(sys.argv) == 3 and sys.argv[2] == "table":
        table(sys.argv[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
