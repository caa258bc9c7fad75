// orsel-manpage IN OUT: the manual page IN with the export formats put in
// from their table, written as OUT. In IN, @MONTH_CHOICES@ stands for the
// names of every format as a synopsis gives choices ("pdf | xlsx | ..."),
// @YEAR_CHOICES@ for those a year is exported in, @YEAR_FORMATS@ for these
// joined by "|", a line holding only @FORMAT_LIST@ for an entry a
// format: its name, the file it makes for January 2024, what it is, and a
// line holding only @PART_LIST@ for an entry a part of Ottimizza's value:
// its JSON name, its Italian words, what it counts.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "rota/export/seam/format.h"
#include "rota/plan/model.h"

namespace {

using rota_export::FORMATS;

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

std::string Names(bool year, const char* between) {
  std::string s;
  for (const rota_export::FormatRow& f : FORMATS)
    if (!year || f.year) s += (s.empty() ? "" : between) + std::string(f.name);
  return s;
}

std::string Entries() {
  std::string s;
  for (std::size_t i = 0; i < std::size(FORMATS); ++i) {
    const rota_export::FormatRow& f = FORMATS[i];
    s += ".TP\n.BR " + std::string(f.name) + " \" (\" Gen2024" + f.suffix + " )\n" + f.manual +
         (i + 1 < std::size(FORMATS) ? ";\n" : ".\n");
  }
  return s;
}

// An entry a part of Ottimizza's value: its JSON name, its words.
std::string Parts() {
  std::string s;
  for (const plan::PartName& p : plan::PART_NAMES)
    s += ".TP\n.B " + std::string(p.json) + "\n(\"" + p.words + "\") " + p.manual + ".\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orsel-manpage IN OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string page(std::istreambuf_iterator<char>(in), {});
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "orsel-manpage: cannot read %s\n", argv[1]);
    return 1;
  }
  page = Replaced(page, "@FORMAT_LIST@\n", Entries());
  page = Replaced(page, "@PART_LIST@\n", Parts());
  page = Replaced(page, "@MONTH_CHOICES@", Names(false, " | "));
  page = Replaced(page, "@YEAR_CHOICES@", Names(true, " | "));
  page = Replaced(page, "@YEAR_FORMATS@", Names(true, "|"));
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  if (!out.flush()) {
    std::fprintf(stderr, "orsel-manpage: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
