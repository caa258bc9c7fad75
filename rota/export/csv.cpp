// The month as CSV for spreadsheets with Italian settings: UTF-8 with a
// byte-order mark, ';' between fields, CR LF after each record, fields
// quoted as RFC 4180 asks.
#include "rota/export/formats.h"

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

}  // namespace rota_export
