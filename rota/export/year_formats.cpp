// The year as a workbook: a sheet with a row per worker and a column group
// per month found, then the totals as SUM formulas over the months, and
// below them the most, the fewest and the spread of each total as formulas.
#include "rota/export/year_formats.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"
#include "rota/export/colours.h"
#include "rota/export/workbook_bytes.h"

namespace rota_export {

// The same columns serve each month group and the totals, so their number is the width of a group.
// Shifts carry their own number in count, the fixed columns a COUNT_ value, absence kinds and
// findings the negative marks of YearColumn.
std::vector<YearColumn> YearColumns(const YearSummary& y) {
  std::vector<YearColumn> c;
  auto letter = [&y](int s) { return platform::cp437_to_utf8(std::string(1, static_cast<char>(y.shifts.letter[s]))); };
  for (int s = 0; s < NSHIFT; ++s)
    if (YearShiftShown(y, s)) c.push_back({letter(s), s});
  c.push_back({letter(FREE), COUNT_FREE});
  c.push_back({"Sa", COUNT_SATURDAYS});
  c.push_back({"Fs", COUNT_WEEKENDS});
  c.push_back({"Fe", COUNT_HOLIDAYS});
  c.push_back({"Lv", COUNT_WORKED});
  c.push_back({"Ore", COUNT_MINUTES});
  // l is an int so that the loop can pass 255 and end. Its value is both the kind's cp437 letter
  // and its index in y.kinds.
  for (int l = 0; l < 256; ++l)
    if (y.kinds[l]) c.push_back({platform::cp437_to_utf8(std::string(1, static_cast<char>(l))), YearColumn::KIND, static_cast<unsigned char>(l)});
  c.push_back({"Rg", YearColumn::FINDINGS});
  return c;
}

std::optional<double> YearValue(const YearColumn& c, const YearCounts& n) {
  // KIND and FINDINGS are marks of YearColumn, not counts for CountOf, so they are taken first.
  if (c.count == YearColumn::KIND) return n.absences[c.kind];
  if (c.count == YearColumn::FINDINGS) return n.findings;
  // Minutes become hours, 450 giving 7.5; without hours the result is empty, which is not the same
  // as 0.
  if (c.count == COUNT_MINUTES) return n.has_hours ? std::optional<double>(n.minutes / 60.0) : std::nullopt;
  return CountOf(n, c.count);
}

namespace {

std::string CellName(lxw_row_t row, lxw_col_t col) {
  char s[LXW_MAX_CELL_NAME_LENGTH];
  lxw_rowcol_to_cell(s, row, col);
  return s;
}

// Past the null test no path returns before workbook_close, which writes the file and frees the
// workbook; an early return added between them would leak it.
bool WriteYearBook(const YearSummary& y, const char* file, std::string* why) {
  lxw_workbook* wb = workbook_new(file);
  if (wb == nullptr) {
    if (why) *why = "the workbook could not be made";
    return false;
  }
  const std::string title = "Anno " + std::to_string(y.year);
  lxw_worksheet* ws = workbook_add_worksheet(wb, title.c_str());
  lxw_format* head = workbook_add_format(wb);
  format_set_bold(head);
  format_set_align(head, LXW_ALIGN_CENTER);
  format_set_border(head, LXW_BORDER_THIN);
  format_set_border_color(head, RULE);
  format_set_bg_color(head, 0xF0F0F0);
  lxw_format* total = workbook_add_format(wb);
  format_set_bg_color(total, 0xF7F7F7);
  format_set_num_format(total, "0.##");
  lxw_format* hours = workbook_add_format(wb);
  format_set_num_format(hours, "0.##");

  const std::vector<YearColumn> cols = YearColumns(y);
  const lxw_col_t width = static_cast<lxw_col_t>(cols.size());
  std::vector<int> months;
  for (int i = 0; i < 12; ++i)
    if (y.found[i]) months.push_back(i);
  const int n = static_cast<int>(y.workers.size());
  constexpr lxw_row_t FIRST = 2;
  // Column 0 has the names and each group takes width columns: with 3 months and 14 columns the
  // groups start at 1, 15 and 29, and the totals at 43.
  const lxw_col_t totals = static_cast<lxw_col_t>(1 + months.size() * width);

  worksheet_set_column(ws, 0, 0, 18, nullptr);
  worksheet_set_column(ws, 1, static_cast<lxw_col_t>(totals + width - 1), 4.5, nullptr);
  worksheet_freeze_panes(ws, FIRST, 1);
  worksheet_write_string(ws, 0, 0, "Nome", head);
  worksheet_write_blank(ws, 1, 0, head);
  auto group = [&](lxw_col_t at, const char* name) {
    if (width > 1)
      worksheet_merge_range(ws, 0, at, 0, static_cast<lxw_col_t>(at + width - 1), name, head);
    else
      worksheet_write_string(ws, 0, at, name, head);
    for (lxw_col_t c = 0; c < width; ++c) worksheet_write_string(ws, 1, at + c, cols[c].head.c_str(), head);
  };
  for (std::size_t g = 0; g < months.size(); ++g) group(static_cast<lxw_col_t>(1 + g * width), stm[months[g]]);
  group(totals, "Totale");

  for (int r = 0; r < n; ++r) {
    const YearWorker& w = y.workers[r];
    const lxw_row_t row = static_cast<lxw_row_t>(FIRST + r);
    worksheet_write_string(ws, row, 0, platform::cp437_to_utf8(w.name).c_str(), nullptr);
    for (lxw_col_t c = 0; c < width; ++c) {
      std::string sum;
      for (std::size_t g = 0; g < months.size(); ++g) {
        const lxw_col_t col = static_cast<lxw_col_t>(1 + g * width + c);
        // The cell joins the sum before the worker's presence is tested, so a number typed later
        // into an empty month counts. With those 3 months of 14 columns, the first worker's first
        // total is "=SUM(B3,P3,AD3)".
        sum += (sum.empty() ? "" : ",") + CellName(row, col);
        if (!w.in[months[g]]) continue;
        const std::optional<double> v = YearValue(cols[c], w.month[months[g]]);
        if (v) worksheet_write_number(ws, row, col, *v, hours);
      }
      // The summary's own total is stored as the formula's result; where it has no value, as for
      // hours without any, 0 is stored.
      const std::optional<double> t = YearValue(cols[c], w.total);
      const std::string f = sum.empty() ? "=0" : "=SUM(" + sum + ")";
      worksheet_write_formula_num(ws, row, totals + c, f.c_str(), total, t.value_or(0));
    }
  }
  // The most, the fewest and the spread of each total.
  if (n > 0) {
    const char* label[3] = {"Massimo", "Minimo", "Divario"};
    for (int k = 0; k < 3; ++k) {
      // One empty row parts these from the workers: with 10 of them in rows 2 to 11, the three
      // rows are 13 to 15.
      const lxw_row_t row = static_cast<lxw_row_t>(FIRST + n + 1 + k);
      worksheet_write_string(ws, row, 0, label[k], head);
      for (lxw_col_t c = 0; c < width; ++c) {
        const lxw_col_t col = totals + c;
        const std::string range = CellName(FIRST, col) + ":" + CellName(static_cast<lxw_row_t>(FIRST + n - 1), col);
        const std::string most = CellName(FIRST + n + 1, col), fewest = CellName(FIRST + n + 2, col);
        // The spread refers to the two cells above it: with 10 workers and the totals at column
        // 43, the first is "=AR14-AR15".
        const std::string f = k == 0 ? "=MAX(" + range + ")" : k == 1 ? "=MIN(" + range + ")" : "=" + most + "-" + fewest;
        worksheet_write_formula(ws, row, col, f.c_str(), total);
      }
    }
  }
  const lxw_error e = workbook_close(wb);
  if (e != LXW_NO_ERROR && why) *why = lxw_strerror(e);
  return e == LXW_NO_ERROR;
}

}  // namespace

bool XlsxOfYear(const YearSummary& y, std::string* bytes, std::string* why) {
  return WorkbookBytes([&y](const char* file, std::string* w) { return WriteYearBook(y, file, w); }, bytes, why);
}

}  // namespace rota_export
