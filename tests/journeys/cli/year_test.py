"""orsel-cli year over months with a renamed, an added and a missing
worker and a damaged file: the JSON against each month's own check, the
text, the CSV and the workbook (openpyxl) against the JSON.

Usage: year_test.py ORSEL_CLI
"""
import csv
import json
import os
import sys

import openpyxl

import cli_files
from cli_files import CLEAN_AUGUST, scratch

CLI = sys.argv[1]
NAMES = ["A", "B", "C", "D", "L"]


def month_file(month, rows):
    return cli_files.month_file(month, 2026, [1, 0, 0, 0, 0, 0, 0, 0], rows)


def run(folder, *args):
    return cli_files.run(CLI, folder, *args)


def expect(cond, what):
    if not cond:
        raise AssertionError(what)


def totals_from_checks(folder, files):
    """Each name's counts summed over the months' own checks."""
    sums = {}
    for f in files:
        code, out, err = run(folder, "check", "--json", f)
        expect(code in (0, 3, 4), (f, code, err))
        data = json.loads(out)
        rules = {}
        for x in data["findings"]:
            if "row" in x:
                rules[x["row"]] = rules.get(x["row"], 0) + 1
        for w in data["workers"]:
            s = sums.setdefault(w["name"], {"counts": dict.fromkeys(NAMES, 0), "saturdays": 0, "holidays_worked": 0,
                                            "worked": 0, "hours": None, "absences": {}, "findings": 0, "months": []})
            for n in NAMES:
                s["counts"][n] += w["counts"][n]
            for k in ("saturdays", "holidays_worked", "worked"):
                s[k] += w[k]
            if w["hours"] is not None:
                s["hours"] = (s["hours"] or 0) + w["hours"]
            for k, v in w["absences"].items():
                s["absences"][k] = s["absences"].get(k, 0) + v
            s["findings"] += rules.get(w["row"], 0)
            s["months"].append(data["month"])
    return sums


def main():
    with scratch() as (folder, put):
        clean = CLEAN_AUGUST
        put("Gen2026.ORS", month_file(1, [("Anna", "AAAAB"), ("Bruno", "BBB"), ("Carla", "CCX")]))
        put("Feb2026.ORS", month_file(2, [("Anna", "AAAA"), ("Bruno Neri", "B"), ("Dario", "FF")]))
        put("Mar2026.ORS", b"3 2026\r\n3 1 0 0 0 0 0 0 0\r\nAnna\r\n")  # cut short
        put("Ago2026.ORS", month_file(8, [("Anna", clean)]))
        put("Assenze.txt", b"Dario;02/02/2026;03/02/2026;F\r\n")

        code, out, err = run(folder, "year", "2026", "--json")
        expect(code == 0, (code, err))
        expect("Mar2026.ORS: damaged at line 4" in err and "left out" in err, err)
        y = json.loads(out)
        expect(y["year"] == 2026 and y["months"] == [1, 2, 8], y["months"])
        expect([d["file"] for d in y["damaged"]] == ["Mar2026.ORS"] and y["damaged"][0]["month"] == 3, y["damaged"])
        names = [w["name"] for w in y["workers"]]
        expect(names == ["Anna", "Bruno", "Carla", "Bruno Neri", "Dario"], names)
        sums = totals_from_checks(folder, ["Gen2026.ORS", "Feb2026.ORS", "Ago2026.ORS"])
        for w in y["workers"]:
            s = sums[w["name"]]
            for k in ("counts", "saturdays", "holidays_worked", "worked", "absences", "findings", "months"):
                expect(w[k] == s[k], (w["name"], k, w[k], s[k]))
            expect((w["hours"] is None) == (s["hours"] is None) and abs((w["hours"] or 0) - (s["hours"] or 0)) < 1e-9,
                   (w["name"], w["hours"], s["hours"]))
        by = {w["name"]: w for w in y["workers"]}
        expect(by["Carla"]["months"] == [1] and by["Dario"]["absences"] == {"F": 2}, by)

        # The text says the same.
        code, text, err = run(folder, "year", "2026")
        expect(code == 0, err)
        lines = text.split("\n")
        expect(lines[0] == "Anno 2026" and "File danneggiato, escluso: Mar2026.ORS" in lines, text)
        expect(all(len(l) <= 41 for l in lines), [l for l in lines if len(l) > 41])
        at = lines.index("Turni per lavoratore") + 2
        for i, w in enumerate(y["workers"]):
            row = lines[at + i]
            expect(row[:16].rstrip() == w["name"], row)
            got = list(map(int, row[16:].split()))
            expect(got == [w["counts"][n] for n in ("A", "B", "C", "L")] + [w["worked"]], (row, w))

        # CSV: a row per worker, blanks for a month without the name, totals.
        code, out, err = run(folder, "year", "2026", "--format", "csv")
        expect(code == 0, err)
        with open(os.path.join(folder, "Anno2026.CSV"), encoding="utf-8-sig", newline="") as f:
            rows = list(csv.reader(f, delimiter=";"))
        head = rows[0]
        expect(head[0] == "Nome" and "Gen A" in head and "Feb A" in head and "Ago A" in head and "Mar A" not in head, head)
        for w, row in zip(y["workers"], rows[1:]):
            cell = dict(zip(head, row))
            expect(cell["Nome"] == w["name"], row)
            expect(int(cell["Totale A"]) == w["counts"]["A"] and int(cell["Totale Rg"]) == w["findings"], (row, w))
            for m, short in ((1, "Gen"), (2, "Feb"), (8, "Ago")):
                expect((cell[short + " Lv"] == "") == (m not in w["months"]), (w["name"], short, cell[short + " Lv"]))
        expect(len(rows) == 1 + len(y["workers"]), len(rows))

        # The workbook: totals are SUM formulas over the month groups whose
        # values stand until a spreadsheet computes them again.
        code, out, err = run(folder, "year", "2026", "--format", "xlsx")
        expect(code == 0, err)
        code, _, err = run(folder, "year", "2026", "--format", "xlsx")
        expect(code == 1 and "--force" in err, (code, err))
        expect(run(folder, "year", "2026", "--format", "xlsx", "--force")[0] == 0, "--force replaces it")
        path = os.path.join(folder, "Anno2026.XLSX")
        ws = openpyxl.load_workbook(path)["Anno 2026"]
        values = openpyxl.load_workbook(path, data_only=True)["Anno 2026"]
        heads = [ws.cell(2, c).value for c in range(1, ws.max_column + 1)]
        groups = [ws.cell(1, c).value for c in range(1, ws.max_column + 1) if ws.cell(1, c).value]
        expect(groups == ["Nome", "Gennaio", "Febbraio", "Agosto", "Totale"], groups)
        width = heads.index("Rg")
        total_a = 2 + 3 * width
        expect(heads[total_a - 1] == "A", heads)
        for i, w in enumerate(y["workers"]):
            r = 3 + i
            expect(ws.cell(r, 1).value == w["name"], ws.cell(r, 1).value)
            f = ws.cell(r, total_a).value
            expect(isinstance(f, str) and f.startswith("=SUM("), f)
            expect(values.cell(r, total_a).value == w["counts"]["A"], (w["name"], values.cell(r, total_a).value))
        n = len(y["workers"])
        labels = [ws.cell(3 + n + 1 + k, 1).value for k in range(3)]
        expect(labels == ["Massimo", "Minimo", "Divario"], labels)
        expect(str(ws.cell(3 + n + 1, total_a).value).startswith("=MAX("), ws.cell(3 + n + 1, total_a).value)

        # Never onto a file Orsel reads, even with --force or through a link.
        os.symlink("Gen2026.ORS", os.path.join(folder, "link.xlsx"))
        for out in ("Gen2026.ORS", "gen2026.ors", "Orsel.Cfg", "link.xlsx"):
            before = open(os.path.join(folder, "Gen2026.ORS"), "rb").read()
            code, _, err = run(folder, "year", "2026", "--format", "xlsx", "-o", out, "--force")
            expect(code == 1 and "a file Orsel reads" in err, (out, code, err))
            expect(open(os.path.join(folder, "Gen2026.ORS"), "rb").read() == before, out)

        # A year without files says so.
        code, out, err = run(folder, "year", "2025")
        expect(code == 1 and "no month file of 2025" in err, (code, err))
    print("ok")


main()
