# read_csv.py FILE ACCOUNT: the CSV as Python's csv module reads it.
import csv
import io

from reader import account, check, verdict

month = account()
raw = open(__import__("sys").argv[1], "rb").read()
check(raw.startswith(b"\xef\xbb\xbf"), "starts with the UTF-8 byte-order mark")
check(b"\r\n" in raw, "records end with CR LF")
text = raw.decode("utf-8-sig")
rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))
check(rows[0] == ["Nome"] + [str(d) for d in range(1, month["days"] + 1)], "header: the name column, then the days")
workers = month["workers"]
check(len(rows) == 1 + len(workers), "one record a worker")
for w, row in zip(workers, rows[1:]):
    name = w["name"]
    if name[0] in "=+-@":
        name = "'" + name  # never taken for a formula
    check(row[0] == name, "name %r read back as %r" % (name, row[0]))
    want = [c if c in month["letters"] else "" for c in w["cells"][: month["days"]]]
    check(row[1:] == want, "cells of %s" % w["name"])
check(any(";" in r[0] and '"' in r[0] for r in rows[1:]), "a name with ';' and '\"' survives")
verdict()
