#!/usr/bin/env python3
"""Runs one ztk analysis three times, as text, csv and json, and checks each sheet:

  text  exits 0 and prints something;
  csv   starts with the UTF-8 byte-order mark, reads as ';'-separated rows, and no cell
        that reads as a number uses a decimal point;
  json  parses, holds "analysis", "notes" and "results", and every KEY=VALUE given after
        "--" is there: KEY a path of object keys and list indices ("results.t",
        "results.groups.0.mean"), VALUE a number (compared to 6 significant digits, or to
        the digits it is written with when fewer: "0.1766" is any of 0.1766...), a
        string, or "*" for any value.
Each figure is stated once and read by the three checks: a number VALUE must also be
printed in the text sheet and in the csv sheet, to the digits they show. A KEY written
json:KEY is a value that only json keeps as such (an identifier, a setting the sheets
word in their prose): it is checked there alone, as is every text VALUE.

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


# A sign may stand apart from its number, as in a line's equation ("Y = 3.93 X - 17.58").
NUMBER = r"(?:- )?-?\d+(?:[.,]\d+)?(?:[eE][-+]?\d+)?"


def last_digit(written):
    """One unit of the last digit of a number as written ("0.1766" gives 0.0001)."""
    mantissa, _, exponent = written.lower().partition("e")
    if "." not in mantissa:
        return 1e-12  # a whole number is exact
    decimals = len(mantissa.partition(".")[2])
    return 10.0 ** (-decimals + (int(exponent) if exponent else 0))


def numbers_in(text, decimal):
    """The numbers printed in text, with decimal as their decimal mark."""
    found = []
    for token in re.findall(NUMBER, text):
        if decimal == "." and "," in token:
            found.extend(float(part) for part in token.replace("- ", "-").split(",") if re.fullmatch(r"-?\d+", part))
            continue
        try:
            found.append(float(token.replace("- ", "-").replace(",", ".")))
        except ValueError:
            pass
    return found


def shows(numbers, number, written):
    # Sheets print fewer digits than json: 6 significant ones at least.
    return any(math.isclose(n, number, rel_tol=1e-5, abs_tol=last_digit(written)) for n in numbers)


def main():
    ztk, rest = sys.argv[1], sys.argv[2:]
    expected = []
    if "--" in rest:
        at = rest.index("--")
        rest, expected = rest[:at], rest[at + 1:]

    text = run(ztk, rest, "text").decode("utf-8")
    if not text.strip():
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

    text_numbers = numbers_in(text, ".")
    # A cell that is a number has a decimal comma; prose keeps the digits as printed.
    csv_numbers = [n for row in rows for cell in row for n in numbers_in(cell, "any")]
    document = json.loads(run(ztk, rest, "json").decode("utf-8"))
    for key in ("analysis", "notes", "results"):
        if key not in document:
            fail(f"the json sheet has no {key}")
    for item in expected:
        path, _, want = item.partition("=")
        everywhere = not path.startswith("json:")
        path = path.removeprefix("json:")
        value = lookup(document, path)
        if want == "*":
            continue
        try:
            number = float(want)
        except ValueError:
            if value != want:
                fail(f"{path} is {value!r}, not {want!r}")
            continue
        if not isinstance(value, (int, float)) or not math.isclose(value, number, rel_tol=5e-6, abs_tol=last_digit(want)):
            fail(f"{path} is {value!r}, not {number}")
        if not everywhere:
            continue
        if not shows(text_numbers, number, want):
            fail(f"{path} = {number} is not printed in the text sheet")
        if not shows(csv_numbers, number, want):
            fail(f"{path} = {number} is in no cell of the csv sheet")


main()
