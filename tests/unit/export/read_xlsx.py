# read_xlsx.py FILE ACCOUNT: the workbook as openpyxl reads it.
import sys

import openpyxl
from openpyxl.utils import get_column_letter

from reader import account, check, shift_of, verdict

month = account()
wb = openpyxl.load_workbook(sys.argv[1])
check(wb.sheetnames == [month["title"], "Legenda"], "sheets %s" % wb.sheetnames)
ws = wb[month["title"]]
days = month["days"]


def rgb(cell):
    f = cell.fill
    return f.fgColor.rgb[-6:] if f is not None and f.fill_type == "solid" else None


def reddish(c):
    return c is not None and int(c[0:2], 16) > 0xB0 and int(c[2:4], 16) < 0xA0 and int(c[4:6], 16) < 0xA0


def yellowish(c):
    return c is not None and int(c[0:2], 16) > 0xE0 and int(c[2:4], 16) > 0xB0 and int(c[4:6], 16) < 0x90


check(ws["A1"].value == "Nome", "the name column's head")
check([ws.cell(1, d + 1).value for d in range(1, days + 1)] == list(range(1, days + 1)), "day numbers on top")
check(ws.cell(2, 2).value == "Ma", "1 December 2026 is a Tuesday")
for d, kind in enumerate(month["kinds"], start=1):
    fill = rgb(ws.cell(1, d + 1))
    if kind == "H":
        check(reddish(fill), "day %d: a holiday's head is red (%s)" % (d, fill))
    elif kind == "S":
        check(yellowish(fill), "day %d: a Saturday's head is yellow (%s)" % (d, fill))
    else:
        check(not reddish(fill) and not yellowish(fill), "day %d: a weekday's head is plain (%s)" % (d, fill))
workers = month["workers"]
totals = None
for c in range(days + 2, days + 10):
    if ws.cell(1, c).value == "A":
        totals = c
        break
check(totals is not None, "a totals column for A")
for i, w in enumerate(workers):
    row = 3 + i
    check(ws.cell(row, 1).value == w["name"], "name %r" % w["name"])
    for d in range(days):
        c = w["cells"][d]
        want = None if c in " ." else c
        check(ws.cell(row, d + 2).value == want, "%s day %d: %r" % (w["name"], d + 1, ws.cell(row, d + 2).value))
    if totals:
        f = ws.cell(row, totals).value
        check(isinstance(f, str) and f.startswith("=COUNTIF(B%d:%s%d," % (row, get_column_letter(days + 1), row)),
              "the total of A is a COUNTIF over the row: %r" % f)
# The check's counts stand as the formulas' values until a spreadsheet
# computes them again.
values = openpyxl.load_workbook(sys.argv[1], data_only=True)[month["title"]]
if totals:
    heads = [ws.cell(1, c).value for c in range(totals, totals + 6)]
    for i, w in enumerate(workers):
        cells = w["cells"][:days]
        for k, head in enumerate(heads):
            # Days worked as the check counts them: a letter of no shift is none.
            want = sum(c in month["letters"][:4] for c in cells) if head == "Tot" else cells.count(head)
            check(values.cell(3 + i, totals + k).value == want, "%s: %s counts %s" % (w["name"], head, want))
# The counts per day, under the workers.
found = [r for r in range(3, ws.max_row + 1) if ws.cell(r, 1).value == "Turno A"]
check(found, "a coverage row for A")
if found:
    f = ws.cell(found[0], 2).value
    check(isinstance(f, str) and f.startswith("=COUNTIF(B3:B%d," % (2 + len(workers))), "day count formula %r" % f)
    check(ws.cell(found[0] + 1, 2).value == 2, "the weekday figure of A under it")
# Each letter fills its cells through a rule, so edits recolour.
rules = {}
for cf in ws.conditional_formatting:
    for r in cf.rules:
        if r.type == "cellIs" and r.operator == "equal":
            rules[r.formula[0].strip('"')] = str(cf.sqref)
for letter in month["letters"]:
    check(rules.get(letter) == "B3:%s%d" % (get_column_letter(days + 1), 2 + len(workers)),
          "a fill rule for %s over the grid (%s)" % (letter, rules.get(letter)))
check(ws.freeze_panes == "B3", "names and head frozen (%s)" % ws.freeze_panes)
check(ws.page_setup.orientation == "landscape", "landscape")
check(ws.sheet_properties.pageSetUpPr.fitToPage and ws.page_setup.fitToWidth in (None, 1)
      and ws.page_setup.fitToHeight == 0, "fit to one page wide")
legend = wb["Legenda"]
texts = [legend.cell(r, 2).value for r in range(1, legend.max_row + 1)]
for desc in month["descriptions"]:
    check(" ".join(desc.split()) in texts, "legend holds %r" % desc)
verdict()
