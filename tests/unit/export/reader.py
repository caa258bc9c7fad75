# What the reader scripts share: the month's account and a plain verdict.
import json
import sys


def account():
    with open(sys.argv[2], encoding="utf-8") as f:
        return json.load(f)


failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def verdict():
    for f in failures:
        print("FAIL:", f)
    sys.exit(1 if failures else 0)


def shift_of(month, letter):
    """0..3 for a working shift, None otherwise."""
    i = month["letters"].find(letter)
    return i if 0 <= i < 4 and letter != " " else None
