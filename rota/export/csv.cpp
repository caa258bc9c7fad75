// The month as CSV for spreadsheets with Italian settings: UTF-8 with a
// byte-order mark, ';' between fields, CR LF after each record, fields
// quoted as RFC 4180 asks.
#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"
#include "rota/export/formats.h"
#include "rota/export/year_formats.h"

namespace rota_export {
namespace {

// A field that a spreadsheet would take for a formula gets an apostrophe in
// front: a name from someone else's month file must not run anything.
bool LooksLikeFormula(const std::string& s) {
  return !s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@' || s[0] == '\t' || s[0] == '\r');
}

void Field(std::string& out, const std::string& value) {
  const std::string s = LooksLikeFormula(value) ? "'" + value : value;
  if (s.find_first_of(";\"\r\n") == std::string::npos) {
    out += s;
    return;
  }
  out += '"';
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CellText(const MonthView& v, const CellView& c) {
  switch (c.kind) {
    case Cell::Shift: return v.shift[c.shift].text;
    case Cell::Free: return v.shift[FREE].text;
    case Cell::Absence:
    case Cell::Other: return Utf8(c.letter);
    case Cell::Rest:
    case Cell::Blank: return "";
  }
  return "";
}

}  // namespace

std::string CsvOfMonth(const MonthView& v, const AbsenceBook& /*book*/) {
  std::string out = "\xEF\xBB\xBF";
  Field(out, "Nome");
  for (int j = 0; j < v.days; ++j) out += ";" + std::to_string(j + 1);
  out += "\r\n";
  for (const WorkerView& w : v.worker) {
    Field(out, w.name);
    for (int j = 0; j < v.days; ++j) {
      out += ';';
      Field(out, CellText(v, w.cell[j]));
    }
    out += "\r\n";
  }
  return out;
}

// A row per worker: the name, a group of columns per month found (blank
// where the month lacks the name), then the totals.
std::string CsvOfYear(const YearSummary& y) {
  const std::vector<YearColumn> cols = YearColumns(y);
  std::string out = "\xEF\xBB\xBF";
  Field(out, "Nome");
  auto heads = [&](const std::string& group) {
    for (const YearColumn& c : cols) {
      out += ';';
      Field(out, group + " " + c.head);
    }
  };
  for (int i = 0; i < 12; ++i)
    if (y.found[i]) heads(std::string(stm[i], 3));
  heads("Totale");
  out += "\r\n";
  auto values = [&](const YearCounts& n, bool in) {
    for (const YearColumn& c : cols) {
      out += ';';
      const std::optional<double> v = in ? YearValue(c, n) : std::nullopt;
      if (!v) continue;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", *v);
      std::string s = buf;
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
      // Italian settings read a decimal comma.
      std::replace(s.begin(), s.end(), '.', ',');
      out += s;
    }
  };
  for (const YearWorker& w : y.workers) {
    Field(out, platform::cp437_to_utf8(w.name));
    for (int i = 0; i < 12; ++i)
      if (y.found[i]) values(w.month[i], w.in[i]);
    values(w.total, true);
    out += "\r\n";
  }
  return out;
}

}  // namespace rota_export
