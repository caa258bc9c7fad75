"""orsel-cli check --json read back by Python's json and held against the
text of the same check: the findings, each worker's counts, hours and
absences, each day's staffing, and the exit code.

Usage: check_json_test.py ORSEL_CLI
"""
import json
import os
import sys

from cli_files import CLEAN_AUGUST, month_file, scratch
from cli_files import run as run_in

CLI = sys.argv[1]
MONTHS = ["Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
          "Settembre", "Ottobre", "Novembre", "Dicembre"]
NAMES = ["A", "B", "C", "D"]


def run(folder, *args):
    return run_in(CLI, folder, *args)


def section(lines, head):
    """The lines after the one starting with head, up to a blank line."""
    at = next(i for i, l in enumerate(lines) if l.startswith(head))
    end = next((i for i in range(at + 1, len(lines)) if not lines[i]), len(lines))
    return lines[at + 1:end]


def check_against_text(data, text, code):
    lines = text.split("\n")
    assert lines[0] == f"Verifica: {MONTHS[data['month'] - 1]} {data['year']}", lines[0]
    assert data["developed"] is True

    # The findings, one line each, in the same order.
    texts = [f["text"] for f in data["findings"]]
    if texts:
        assert section(lines, "Regole (") == texts, (section(lines, "Regole ("), texts)
    else:
        assert "Regole: nessuna violazione" in lines
    for f in data["findings"]:
        assert ("shift" in f) == (f["rule"] in ("short", "over")) and ("row" in f) != ("shift" in f), f
    shorts = any(f["rule"] in ("short", "over") for f in data["findings"])
    assert code == (3 if shorts else 4 if data["findings"] else 0), (code, data["findings"])

    # Each worker's counts against the table "Per lavoratore".
    letters = data["letters"]
    head = section(lines, "Per lavoratore")[0].split()
    shown = [n for n in NAMES if letters[n] in head[1:-4]]
    table = section(lines, "Per lavoratore")[1:]
    hours = section(lines, "Ore")[1:]
    kinds = section(lines, "Ore")[0].split()[3:]
    for w, row, hour in zip(data["workers"], table, hours):
        assert row[:16].rstrip() == w["name"][:16], (row, w["name"])
        got = list(map(int, row[17:].split()))
        want = [w["counts"][n] for n in shown] + [w["counts"]["L"], w["saturdays"], w["worked"], w["longest_run"]]
        assert got == want, (w["name"], got, want)
        assert w["worked"] == sum(w["counts"][n] for n in NAMES), w
        cols = hour[17:].split()
        # The text writes hours the Italian way, the JSON with a dot.
        assert cols[0] == ("-" if w["hours"] is None else f"{w['hours']:.1f}".replace(".", ",")), (cols, w["hours"])
        assert int(cols[1]) == w["holidays_worked"]
        for kind, n in zip(kinds, cols[2:]):
            if kind == "No":
                assert int(n) == w["requests"]["refused"], (kind, n, w)
            else:
                assert int(n) == w["absences"].get(kind, 0), (kind, n, w)
    assert len(table) >= len(data["workers"])

    # Each checked day's staffing against the table "Per giorno".
    rows = section(lines, "Per giorno")[1:]
    checked = [d for d in data["days"] if d["kind"] != "holiday"]
    assert len([r for r in rows if not r.startswith("*")]) == len(checked)
    for d, row in zip(checked, rows):
        assert int(row[2:5]) == d["day"], (row, d)
        pairs = [p for p in row[6:].split() if "/" in p]
        want = [f"{d['shifts'][n]['staffed']}/{d['shifts'][n]['needed']}" for n in shown]
        assert pairs == want, (row, want)


def main():
    with scratch() as (folder, put):
        # August 2026 after July: a night into a morning, a Sunday worked,
        # seven days in a row, an unknown letter, an absence, a request.
        clean = CLEAN_AUGUST
        put("Lug2026.ORS", month_file(7, 2026, [1, 0, 0, 0, 0, 0, 0, 0],
                                      [("Nicol\xe0", " " * 30 + "C"), ('Jo "Bo"', ""), ("Anna", "")]))
        put("Orsel.Cfg", ("3 1 0 0 0 0 0 0 0\r\nA\r\nB\r\nC\r\nD\r\nL\r\nMattina 6-14\r\nPomeriggio 14-22\r\n"
                          "Notte 22-6\r\nLungo\r\nLibero\r\n").encode("cp437"))
        put("Assenze.txt", "Anna;04/08/2026;06/08/2026;F\r\nAnna;07/08/2026;;R\r\n".encode("utf-8"))
        august = [("Nicol\xe0", "A" + clean[1:2] + "CA" + clean[4:]), ('Jo "Bo"', clean[:7] + "AA" + clean[9:]),
                  ("Anna", clean[:3] + "FFFA" + "X" + clean[8:])]
        sunday = [("Nicol\xe0", clean[:1] + "A" + clean[2:]), ('Jo "Bo"', ""), ("Anna", "")]
        cases = [
            ("broken rules and days over", august),
            ("broken rules only", sunday),
            ("nothing found", [("Anna", clean)]),
        ]
        for what, rows in cases:
            if what == "nothing found":
                # Anna works the days of her absence in the clean month.
                os.remove(os.path.join(folder, "Lug2026.ORS"))
                os.remove(os.path.join(folder, "Assenze.txt"))
            put("Ago2026.ORS", month_file(8, 2026, [1, 0, 0, 0, 0, 0, 0, 0], rows))
            code, out, err = run(folder, "check", "--json", "Ago2026.ORS")
            data = json.loads(out)
            tcode, text, _ = run(folder, "check", "Ago2026.ORS")
            assert code == tcode, (what, code, tcode, err)
            try:
                check_against_text(data, text, code)
            except AssertionError:
                print(what, "\n", text, "\n", out, file=sys.stderr)
                raise
            assert code == {"broken rules and days over": 3, "broken rules only": 4, "nothing found": 0}[what], (what, code)
            if what.startswith("broken rules and"):
                rules = {(f["rule"], f.get("row"), f["day"]) for f in data["findings"]}
                for want in [("short_rest", 1, 1), ("saturday_without_free_day", 1, 1), ("short_rest", 1, 4),
                             ("holiday_worked", 2, 9), ("long_run", 2, 9), ("saturday_without_free_day", 2, 8),
                             ("unknown_letter", 3, 8), ("over", None, 1)]:
                    assert want in rules, (want, rules)
                anna = data["workers"][2]
                assert anna["absences"] == {"F": 3} and anna["requests"] == {"honoured": 0, "refused": 1}, anna
                assert data["workers"][0]["name"] == "Nicol\u00e0" and data["workers"][1]["name"] == 'Jo "Bo"'
                assert data["workers"][0]["hours"] == 8.0 * 22, data["workers"][0]["hours"]
            print("ok:", what)


main()
