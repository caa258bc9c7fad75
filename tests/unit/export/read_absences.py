# read_absences.py FORMAT FILE EXPECT: a month with absences as its readers
# see it. EXPECT (JSON) names the cells ([worker, day, letter, fill]), the
# kinds the legend holds and does not, each worker's counts, the workers
# away each day, and a shift description that must stay inside its cell.
import csv
import html
import json
import re
import subprocess
import sys
import tempfile

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


fmt, path = sys.argv[1], sys.argv[2]
with open(sys.argv[3], encoding="utf-8") as f:
    want = json.load(f)


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def near(rgb, hexcolour):
    r, g, b = (int(hexcolour[i:i + 2], 16) for i in (0, 2, 4))
    return max(abs(rgb[0] - r), abs(rgb[1] - g), abs(rgb[2] - b)) <= 6


def read_pdf():
    text = " ".join(run("pdftotext", "-enc", "UTF-8", path, "-").decode("utf-8").split())
    for desc in want["legend"]:
        check(desc in text, "the legend's %r" % desc)
    for desc in want["not_in_legend"]:
        check(desc not in text, "no %r in the legend" % desc)
    words = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                         run("pdftotext", "-f", "1", "-l", "1", "-bbox", path, "-").decode("utf-8")):
        words.append((float(m[1]), float(m[2]), float(m[3]), float(m[4]), html.unescape(m[5])))
    head = {}
    top = min((w[1] for w in words if w[4] == "31"), default=0)
    for w in words:
        if abs(w[1] - top) < 1 and w[4].isdigit():
            head.setdefault(int(w[4]), (w[0] + w[2]) / 2)
    check(1 in head and 2 in head, "the head's day numbers")
    if not (1 in head and 2 in head):
        return
    day_w = head[2] - head[1]
    grid_x = head[1] - day_w / 2
    DPI = 100
    with tempfile.TemporaryDirectory() as tmp:
        run("pdftoppm", "-f", "1", "-l", "1", "-r", str(DPI), path, tmp + "/page")
        import glob
        data = open(glob.glob(tmp + "/page*.ppm")[0], "rb").read()
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
    width, offset = int(m[1]), m.end()

    def pixel(x_pt, y_pt):
        x, y = int(x_pt * DPI / 72), int(y_pt * DPI / 72)
        i = offset + 3 * (y * width + x)
        return data[i], data[i + 1], data[i + 2]

    for name, day, letter, fill in want["cells"]:
        rows = [w for w in words if w[4] == name]
        check(rows, "the name %r" % name)
        if not rows:
            continue
        y = (rows[0][1] + rows[0][3]) / 2
        left = grid_x + (day - 1) * day_w
        got = pixel(left + 2, y)
        check(near(got, fill), "%s day %d: filled %s, not %s" % (name, day, got, fill))
        letters = [w for w in words if w[4] == letter and left < (w[0] + w[2]) / 2 < left + day_w and w[1] < y < w[3]]
        check(letters, "%s day %d shows %s" % (name, day, letter))
    # The working days at the right leave the absences out.
    tot = [w for w in words if w[4] == "Tot"]
    check(tot, "the head's Tot")
    for name, counts in want["counts"].items():
        rows = [w for w in words if w[4] == name]
        if not tot or not rows:
            continue
        x, y = (tot[0][0] + tot[0][2]) / 2, (rows[0][1] + rows[0][3]) / 2
        got = [w[4] for w in words if w[0] < x < w[2] and w[1] < y < w[3]]
        check(got == [str(counts["Tot"])], "%s works %s days, not %s" % (name, counts["Tot"], got))
    # The long description's words stay left of day 1's column.
    start = want["wide"][:3]
    cover = [w[1] for w in words if w[4].startswith("Copertura")]
    check(cover, "the coverage table")
    label = [w for w in words if w[4].startswith(start) and cover and w[1] > cover[0]]
    check(label, "the coverage row of the long description")
    for w in label:
        row = [v for v in words if abs((v[1] + v[3]) / 2 - (w[1] + w[3]) / 2) < 1 and v[0] < grid_x]
        check(all(v[2] <= grid_x + 0.01 for v in row), "the description ends at %s, day 1 starts at %s" %
              (max(v[2] for v in row), grid_x))


def read_xlsx():
    import openpyxl
    wb = openpyxl.load_workbook(path)
    ws = wb.worksheets[0]
    values = openpyxl.load_workbook(path, data_only=True).worksheets[0]
    heads = {ws.cell(1, c).value: c for c in range(1, ws.max_column + 1)}
    rows = {ws.cell(r, 1).value: r for r in range(3, ws.max_row + 1)}
    for name, day, letter, fill in want["cells"]:
        check(ws.cell(rows[name], day + 1).value == letter, "%s day %d holds %s" % (name, day, letter))
    rules = {}
    for cf in ws.conditional_formatting:
        for r in cf.rules:
            if r.type == "cellIs" and r.operator == "equal":
                rules[r.formula[0].strip('"')] = r.dxf.fill.bgColor.rgb[-6:] if r.dxf and r.dxf.fill else None
    for name, day, letter, fill in want["cells"]:
        check(rules.get(letter) == fill, "a rule fills %s with %s (%s)" % (letter, fill, rules.get(letter)))
    for name, counts in want["counts"].items():
        for head, n in counts.items():
            check(head in heads, "a totals column %s" % head)
            if head in heads:
                f = ws.cell(rows[name], heads[head]).value
                check(isinstance(f, str) and f.startswith("="), "%s: %s is a formula (%r)" % (name, head, f))
                got = values.cell(rows[name], heads[head]).value
                check(got == n, "%s: %s counts %s, not %s" % (name, head, n, got))
    away = [r for r in range(3, ws.max_row + 1) if ws.cell(r, 1).value == "Assenti"]
    check(away, "a row of the workers away")
    for day, n in want["away"].items():
        if away:
            got = values.cell(away[0], int(day) + 1).value
            check(got == n, "day %s: %s away, not %s" % (day, n, got))
    legend = " ".join(str(c.value) for row in wb["Legenda"].iter_rows() for c in row if c.value)
    for desc in want["legend"]:
        check(desc in legend, "the legend sheet's %r" % desc)


def read_csv():
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = {r[0]: r for r in csv.reader(f, delimiter=";")}
    for name, day, letter, fill in want["cells"]:
        check(rows[name][day] == letter, "%s day %d holds %r, not %s" % (name, day, rows[name][day], letter))


{"pdf": read_pdf, "xlsx": read_xlsx, "csv": read_csv}[fmt]()
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
