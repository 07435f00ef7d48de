#!/usr/bin/env python3
"""Runs one ztk analysis three times, as text, csv and json, and checks each sheet:

  text  exits 0 and prints something;
  csv   starts with the UTF-8 byte-order mark, reads as ';'-separated rows, and no cell
        that reads as a number uses a decimal point;
  json  parses, holds "analysis", "notes" and "results", and every KEY=VALUE given after
        "--" is there: KEY a path of object keys and list indices ("results.t",
        "results.groups.0.mean"), VALUE a number (compared to 6 significant digits), a
        string, or "*" for any value.

usage: check_formats.py ZTK ARGS... [-- KEY=VALUE ...]
"""
import csv
import io
import json
import math
import re
import subprocess
import sys


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def run(ztk, args, form):
    done = subprocess.run([ztk] + args + ["--format", form], capture_output=True)
    if done.returncode != 0:
        fail(f"--format {form} exited {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done.stdout


def lookup(document, path):
    value = document
    for part in path.split("."):
        if isinstance(value, list):
            if not re.fullmatch(r"\d+", part) or int(part) >= len(value):
                fail(f"{path}: no item {part}")
            value = value[int(part)]
        elif isinstance(value, dict):
            if part not in value:
                fail(f"{path}: no key {part} (keys: {', '.join(value)})")
            value = value[part]
        else:
            fail(f"{path}: {part} is below a plain value")
    return value


def main():
    ztk, rest = sys.argv[1], sys.argv[2:]
    expected = []
    if "--" in rest:
        at = rest.index("--")
        rest, expected = rest[:at], rest[at + 1:]

    if not run(ztk, rest, "text").strip():
        fail("the text sheet is empty")

    sheet = run(ztk, rest, "csv")
    if not sheet.startswith(b"\xef\xbb\xbf"):
        fail("the csv sheet does not start with the UTF-8 byte-order mark")
    rows = list(csv.reader(io.StringIO(sheet[3:].decode("utf-8")), delimiter=";"))
    if not rows:
        fail("the csv sheet is empty")
    for row in rows:
        for cell in row:
            if re.fullmatch(r"-?\d+\.\d+([eE][-+]?\d+)?", cell):
                fail(f"the csv cell {cell!r} has a decimal point")

    document = json.loads(run(ztk, rest, "json").decode("utf-8"))
    for key in ("analysis", "notes", "results"):
        if key not in document:
            fail(f"the json sheet has no {key}")
    for item in expected:
        path, _, want = item.partition("=")
        value = lookup(document, path)
        if want == "*":
            continue
        try:
            number = float(want)
        except ValueError:
            if value != want:
                fail(f"{path} is {value!r}, not {want!r}")
            continue
        if not isinstance(value, (int, float)) or not math.isclose(value, number, rel_tol=5e-6, abs_tol=1e-12):
            fail(f"{path} is {value!r}, not {number}")


main()
