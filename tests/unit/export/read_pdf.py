# read_pdf.py FILE ACCOUNT [--pages]: the chart as poppler reads it. The
# text (pdftotext) holds the title, every name and the legend; on the first
# page as rendered (pdftoppm) the head of each day column and the first
# worker's blank or rest cells carry the colour the calendar gives the day.
# With --pages the workers of the file run on past the account's, each page
# with the head and its "pagina N / M".
import html
import re
import subprocess
import sys
import tempfile

from reader import account, check, verdict

month = account()
pdf = sys.argv[1]
pages_run = "--pages" in sys.argv


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


text = run("pdftotext", "-enc", "UTF-8", pdf, "-").decode("utf-8")
pages = text.split("\f")
pages = [p for p in pages if p.strip()]
check(("Turni di " + month["title"]) in text, "the title")
for w in month["workers"]:
    check(w["name"] in text, "the name %r" % w["name"])
for letter, desc in zip(month["letters"], month["descriptions"]):
    if letter == "D" and "D" not in "".join(w["cells"] for w in month["workers"]):
        continue
    check(" ".join(desc.split()) in " ".join(text.split()), "the legend's %r" % desc)
for n, p in enumerate(pages, start=1):
    check("pagina %d / %d" % (n, len(pages)) in p, "page %d says so" % n)
    check("Nome" in p and re.search(r"\b31\b", p), "page %d has the head" % n)
if pages_run:
    check(len(pages) > 1, "a hundred workers take more than a page (%d)" % len(pages))
    for i in range(7, 101):
        check("Persona %d" % i in text, "Persona %d" % i)
    check("Copertura" in pages[-1] and all("Copertura" not in p for p in pages[:-1]), "coverage on the last page")
else:
    check(len(pages) == 1, "six workers fit one page")

# Where the words are on page 1, in points.
words = []
for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                     run("pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-").decode("utf-8")):
    words.append((float(m[1]), float(m[2]), float(m[3]), float(m[4]), html.unescape(m[5])))
days = month["days"]
last = [w for w in words if w[4] == str(days)]
check(last, "the last day's number")
head_y = min(w[1] for w in last) if last else 0
head = {}
for w in words:
    if abs(w[1] - head_y) < 1 and w[4].isdigit() and 1 <= int(w[4]) <= days:
        head.setdefault(int(w[4]), w)
check(sorted(head) == list(range(1, days + 1)), "a head cell for every day")

DPI = 100
with tempfile.TemporaryDirectory() as tmp:
    run("pdftoppm", "-f", "1", "-l", "1", "-r", str(DPI), pdf, tmp + "/page")
    import glob
    data = open(glob.glob(tmp + "/page*.ppm")[0], "rb").read()
magic, width, height, maxval, pixels = re.match(rb"(P6)\s+(\d+)\s+(\d+)\s+(\d+)\s", data).groups() + (None,)
offset = re.match(rb"P6\s+\d+\s+\d+\s+\d+\s", data).end()
width, height = int(width), int(height)


def pixel(x_pt, y_pt):
    x, y = int(x_pt * DPI / 72), int(y_pt * DPI / 72)
    i = offset + 3 * (y * width + x)
    return data[i], data[i + 1], data[i + 2]


def kind_of(rgb):
    r, g, b = rgb
    if r > g + 25 and abs(g - b) < 30:
        return "H"
    if r > 200 and g > 170 and b < g - 40:
        return "S"
    if abs(r - g) < 20 and abs(g - b) < 20:
        return "W"
    return "?"


first = [w for w in words if w[4] == month["workers"][0]["name"].split()[0]]
check(first, "the first worker's name on page 1")
row_y = (first[0][1] + first[0][3]) / 2 if first else 0
for d, w in head.items():
    want = month["kinds"][d - 1]
    # Beside the number, inside its cell.
    got = kind_of(pixel(w[0] - 1.5, (w[1] + w[3]) / 2))
    check(got == want, "day %d: head shaded %s, the calendar says %s" % (d, got, want))
    cell = month["workers"][0]["cells"][d - 1]
    if cell in " ." and want != "W":
        # The first worker's free cell takes the column's shade; a rest
        # cell's hatching is red too.
        xs = [w[0] - 2 + k for k in range(int(w[2] - w[0]) + 4)]
        shades = {kind_of(pixel(x, row_y)) for x in xs}
        check(want in shades and not ({"S", "H"} - {want}) & shades,
              "day %d: the first worker's cell shaded %s, the calendar says %s" % (d, shades, want))
verdict()
