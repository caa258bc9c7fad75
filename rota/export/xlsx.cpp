// The month as a workbook for the office: a sheet with the grid (names
// frozen on the left, days on top), totals that are COUNTIF formulas so
// they follow edits made in the sheet, coverage rows against the figures,
// and a second sheet with the legend.
#include <xlsxwriter.h>

#include <cstdio>

#include "rota/export/colours.h"
#include "rota/export/formats.h"
#include "rota/export/workbook_bytes.h"

namespace rota_export {
namespace {

// Also the zero-based row of the first worker and the number of rows frozen and repeated in print.
// The heads are written to rows 0 and 1 by number, so changing this alone would move the workers
// but not the heads.
constexpr int HEAD_ROWS = 2;  // day numbers, weekdays
constexpr uint8_t PAPER_A4 = 9;

// Rows and columns count from zero, as in the library: Cell(2, 1) is "B3". The reference is
// relative, without $, which the coverage rules below depend on.
std::string Cell(lxw_row_t row, lxw_col_t col) {
  char s[LXW_MAX_CELL_NAME_LENGTH];
  lxw_rowcol_to_cell(s, row, col);
  return s;
}

std::string Range(lxw_row_t r1, lxw_col_t c1, lxw_row_t r2, lxw_col_t c2) {
  char s[LXW_MAX_CELL_RANGE_LENGTH];
  lxw_rowcol_to_range(s, r1, c1, r2, c2);
  return s;
}

// A COUNTIF criterion that matches the letter exactly: wildcards and quotes
// taken as themselves.
std::string Exactly(const std::string& letter) {
  // The leading = makes the criterion a comparison, so a letter such as < is not taken for an
  // operator. For * the result is "=~*", and for a double quote, doubled as formulas want it,
  // "=""".
  std::string s = "\"=";
  for (char c : letter) {
    if (c == '*' || c == '?' || c == '~') s += '~';
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

// A text value for a conditional rule: the letter in quotes.
std::string Quoted(const std::string& letter) {
  // No ~ here, unlike Exactly: an equal-to rule compares text without wildcards.
  std::string s = "\"";
  for (char c : letter) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

// Builds one workbook for one call of Write, which hands wb_ to the library to close. The view and
// the check are held by reference and must outlive the object.
class Book {
 public:
  Book(const MonthView& v, const RotaCheck& check, const char* file)
      : v_(v), check_(check), wb_(workbook_new(file)) {}
  ~Book() {
    if (wb_ != nullptr) workbook_close(wb_);  // only after a failure: nothing is kept
  }

  bool Write(std::string* why) {
    if (wb_ == nullptr) {
      if (why) *why = "the workbook could not be made";
      return false;
    }
    Grid();
    Legend();
    // workbook_close frees the workbook even when it reports an error, so wb_ is cleared first;
    // otherwise the destructor would close it a second time.
    lxw_workbook* wb = wb_;
    wb_ = nullptr;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR && why) *why = lxw_strerror(e);
    return e == LXW_NO_ERROR;
  }

 private:
  // Each call adds a new format that the workbook owns until it is closed, so those for the day
  // and total cells are made once, ahead of the loops. White means no fill at all.
  lxw_format* Format(uint32_t fill, bool bold = false, uint32_t ink = INK) {
    lxw_format* f = workbook_add_format(wb_);
    format_set_align(f, LXW_ALIGN_CENTER);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_border_color(f, RULE);
    format_set_font_color(f, ink);
    if (fill != 0xFFFFFF) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, fill);
    }
    if (bold) format_set_bold(f);
    return f;
  }

  lxw_format* HeadFormat(DayKind k) {
    switch (k) {
      case DayKind::Saturday: return Format(SATURDAY_HEAD, true);
      case DayKind::Holiday: return Format(HOLIDAY_HEAD, true, 0xFFFFFF);
      case DayKind::Weekday: break;
    }
    return Format(0xF0F0F0, true);
  }

  // Columns run: names, days, shown shifts with the free day last, absence kinds in use, then Tot.
  // Rows run: two heads, workers, an empty row, coverage, absences. With 30 days and 10 workers,
  // counting from zero, the days take columns 1 to 30 and the workers rows 2 to 11; the totals
  // start at column 31 and the coverage at row 13.
  void Grid() {
    lxw_worksheet* ws = workbook_add_worksheet(wb_, v_.title.c_str());
    const int n = static_cast<int>(v_.worker.size());
    const lxw_col_t last_day = static_cast<lxw_col_t>(v_.days);
    const lxw_row_t first_row = HEAD_ROWS, last_row = static_cast<lxw_row_t>(HEAD_ROWS + n - 1);

    lxw_format* name_head = Format(0xF0F0F0, true);
    lxw_format* name = workbook_add_format(wb_);
    format_set_border(name, LXW_BORDER_THIN);
    format_set_border_color(name, RULE);
    format_set_align(name, LXW_ALIGN_VERTICAL_CENTER);
    // Both arrays are indexed by the DayKind's number, so their order must follow that of the
    // enum: weekday, Saturday, holiday.
    lxw_format* head[3] = {HeadFormat(DayKind::Weekday), HeadFormat(DayKind::Saturday), HeadFormat(DayKind::Holiday)};
    lxw_format* body[3] = {Format(0xFFFFFF), Format(SATURDAY_FILL), Format(HOLIDAY_FILL)};
    lxw_format* total = Format(0xF7F7F7);

    worksheet_set_column(ws, 0, 0, 18, nullptr);
    worksheet_set_column(ws, 1, last_day, 3.3, nullptr);
    worksheet_write_string(ws, 0, 0, "Nome", name_head);
    worksheet_write_blank(ws, 1, 0, name_head);
    for (int j = 0; j < v_.days; ++j) {
      const int k = static_cast<int>(v_.kind[j]);
      worksheet_write_number(ws, 0, static_cast<lxw_col_t>(j + 1), j + 1, head[k]);
      worksheet_write_string(ws, 1, static_cast<lxw_col_t>(j + 1), WEEKDAY_SHORT[v_.weekday[j]], head[k]);
    }

    // The totals of each worker, right of the days.
    const lxw_col_t totals = last_day + 1;
    // FREE is kept whatever the check says, so nshown is at least 1. That it comes last matters:
    // the sum of working days leaves out the last of these columns.
    int shown[NSHIFT + 1], nshown = 0;  // the active shifts, then the free day last
    for (int s = 0; s <= NSHIFT; ++s)
      if (s == FREE || ShiftShown(check_, s)) shown[nshown++] = s;
    // The range goes one column past the shifts, so Tot has its width even when no absence kind
    // follows.
    worksheet_set_column(ws, totals, static_cast<lxw_col_t>(totals + nshown), 4.2, nullptr);
    for (int t = 0; t < nshown; ++t) {
      worksheet_write_string(ws, 0, static_cast<lxw_col_t>(totals + t), v_.shift[shown[t]].text.c_str(),
                             Format(SHIFT_FILL[shown[t]], true));
      worksheet_write_blank(ws, 1, static_cast<lxw_col_t>(totals + t), name_head);
    }
    // Then a count of each kind of absence the month holds.
    int kinds[64], nkinds = 0;
    for (std::size_t k = 0; k < v_.absence.size() && nkinds < 64; ++k)
      if (v_.absence[k].used) kinds[nkinds++] = static_cast<int>(k);
    const lxw_col_t first_kind = static_cast<lxw_col_t>(totals + nshown);
    if (nkinds > 0) worksheet_set_column(ws, first_kind, static_cast<lxw_col_t>(first_kind + nkinds), 4.2, nullptr);
    for (int t = 0; t < nkinds; ++t) {
      const lxw_col_t col = static_cast<lxw_col_t>(first_kind + t);
      worksheet_write_string(ws, 0, col, v_.absence[kinds[t]].text.c_str(), Format(AbsenceFill(kinds[t]), true));
      worksheet_write_blank(ws, 1, col, name_head);
    }
    const lxw_col_t worked = static_cast<lxw_col_t>(first_kind + nkinds);
    worksheet_write_string(ws, 0, worked, "Tot", name_head);
    worksheet_write_blank(ws, 1, worked, name_head);

    for (int r = 0; r < n; ++r) {
      const WorkerView& w = v_.worker[r];
      const lxw_row_t row = static_cast<lxw_row_t>(first_row + r);
      worksheet_write_string(ws, row, 0, w.name.c_str(), name);
      for (int j = 0; j < v_.days; ++j) {
        lxw_format* f = body[static_cast<int>(v_.kind[j])];
        const CellView& c = w.cell[j];
        const lxw_col_t col = static_cast<lxw_col_t>(j + 1);
        if (c.kind != Cell::Rest && c.kind != Cell::Blank)
          worksheet_write_string(ws, row, col, Utf8(c.letter).c_str(), f);
        else
          worksheet_write_blank(ws, row, col, f);
      }
      const std::string days = Range(row, 1, row, last_day);
      for (int t = 0; t < nshown; ++t) {
        const int s = shown[t];
        // The check's count goes into the file as the formula's stored result, for readers that
        // show a value without calculating; a spreadsheet replaces it when it recalculates.
        const int count = s == FREE ? check_.worker[r].free_days : check_.worker[r].shifts[s];
        const std::string f = "=COUNTIF(" + days + "," + Exactly(v_.shift[s].text) + ")";
        worksheet_write_formula_num(ws, row, static_cast<lxw_col_t>(totals + t), f.c_str(), total, count);
      }
      int away[64] = {};
      for (int j = 0; j < v_.days; ++j)
        for (int t = 0; t < nkinds; ++t) away[t] += w.cell[j].kind == Cell::Absence && w.cell[j].absence == kinds[t];
      for (int t = 0; t < nkinds; ++t) {
        const std::string f = "=COUNTIF(" + days + "," + Exactly(v_.absence[kinds[t]].text) + ")";
        worksheet_write_formula_num(ws, row, static_cast<lxw_col_t>(first_kind + t), f.c_str(), total, away[t]);
      }
      // Working days: the days on the shifts' columns, as the check counts
      // them (the free day's column is the last).
      const std::string f = nshown > 1 ? "=SUM(" + Range(row, totals, row, static_cast<lxw_col_t>(totals + nshown - 2)) + ")" : "=0";
      // With totals at 31 and three shifts plus the free day, nshown is 4 and the first worker's
      // sum covers columns 31 to 33, "=SUM(AF3:AH3)". With the free day alone there is nothing to
      // add, hence "=0".
      worksheet_write_formula_num(ws, row, worked, f.c_str(), total, check_.worker[r].working_days);
    }

    // Each shown shift's letter fills its cells, also after an edit, and
    // each kind's the same way.
    if (n > 0) {
      // Adds one rule over the whole block of worker and day cells. Without workers last_row would
      // lie above first_row, hence the test around it.
      auto rule = [&](const std::string& letter, uint32_t colour) {
        lxw_format* fill = workbook_add_format(wb_);
        format_set_bg_color(fill, colour);
        std::string value = Quoted(letter);
        lxw_conditional_format cf = {};
        cf.type = LXW_CONDITIONAL_TYPE_CELL;
        cf.criteria = LXW_CONDITIONAL_CRITERIA_EQUAL_TO;
        cf.value_string = value.data();
        cf.format = fill;
        worksheet_conditional_format_range(ws, first_row, 1, last_row, last_day, &cf);
      };
      // Shifts and kinds without a column in the totals get a rule too, so that one typed in later
      // takes its colour.
      for (int s = 0; s <= NSHIFT; ++s) rule(v_.shift[s].text, SHIFT_FILL[s]);
      for (std::size_t k = 0; k < v_.absence.size(); ++k) rule(v_.absence[k].text, AbsenceFill(static_cast<int>(k)));
    }

    // The offset of 2 leaves one empty row under the workers. Coverage returns the next unused
    // row, since its height depends on the shown shifts.
    const lxw_row_t after = Coverage(ws, last_row + 2, first_row, last_row, shown, nshown);
    Away(ws, after, first_row, last_row, kinds, nkinds);

    worksheet_freeze_panes(ws, HEAD_ROWS, 1);
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, PAPER_A4);
    // One page wide and as many tall as needed; the repeated rows and column keep days and names
    // on the further pages.
    worksheet_fit_to_pages(ws, 1, 0);
    worksheet_repeat_rows(ws, 0, HEAD_ROWS - 1);
    worksheet_repeat_columns(ws, 0, 0);
    worksheet_set_margins(ws, 0.4, 0.4, 0.6, 0.6);
    const std::string header = "&C&\"-,Bold\"Turni di " + v_.title;
    worksheet_set_header(ws, header.c_str());
    worksheet_set_footer(ws, "&CPagina &P / &N");
  }

  // For each active shift, the workers on it each day (a formula) over the
  // day's figure; a day short of it turns red, one over it orange.
  // Gives the row after them.
  lxw_row_t Coverage(lxw_worksheet* ws, lxw_row_t row, lxw_row_t first, lxw_row_t last, const int* shown, int nshown) {
    lxw_format* label = workbook_add_format(wb_);
    format_set_bold(label);
    lxw_format* count = Format(0xFFFFFF);
    lxw_format* figure = Format(0xF7F7F7);
    format_set_italic(figure);
    lxw_format* short_fill = workbook_add_format(wb_);
    format_set_bg_color(short_fill, SHORT_FILL);
    format_set_font_color(short_fill, 0xFFFFFF);
    format_set_bold(short_fill);
    lxw_format* over_fill = workbook_add_format(wb_);
    format_set_bg_color(over_fill, OVER_FILL);
    const lxw_col_t last_day = static_cast<lxw_col_t>(v_.days);
    for (int t = 0; t < nshown; ++t) {
      const int s = shown[t];
      if (s == FREE) continue;
      const std::string letter = v_.shift[s].text;
      worksheet_write_string(ws, row, 0, ("Turno " + letter).c_str(), label);
      worksheet_write_string(ws, row + 1, 0, ("Richiesti " + letter).c_str(), nullptr);
      for (int j = 0; j < v_.days; ++j) {
        const lxw_col_t col = static_cast<lxw_col_t>(j + 1);
        const std::string f = "=COUNTIF(" + Range(first, col, last, col) + "," + Exactly(letter) + ")";
        worksheet_write_formula_num(ws, row, col, f.c_str(), count, Staffed(s, j));
        // A holiday's figure stays empty rather than 0: the ISNUMBER test in both rules then fails
        // and the day is not coloured.
        if (v_.kind[j] == DayKind::Holiday)
          worksheet_write_blank(ws, row + 1, col, figure);
        else
          worksheet_write_number(ws, row + 1, col, v_.Figure(s, j), figure);
      }
      // Both rules are written for the first day, and the spreadsheet shifts their relative
      // references along the row. With row at 13 they compare B14 with B15, and on day 5 F14 with
      // F15.
      const std::string on = Cell(row, 1), need = Cell(row + 1, 1);
      std::string short_rule = "=AND(ISNUMBER(" + need + ")," + on + "<" + need + ")";
      // Without ISNUMBER an empty figure would compare as 0, and a holiday with anyone on the
      // shift would turn orange.
      std::string over_rule = "=AND(ISNUMBER(" + need + ")," + on + ">" + need + ")";
      lxw_conditional_format cf = {};
      cf.type = LXW_CONDITIONAL_TYPE_FORMULA;
      cf.value_string = short_rule.data();
      cf.format = short_fill;
      worksheet_conditional_format_range(ws, row, 1, row, last_day, &cf);
      cf.value_string = over_rule.data();
      cf.format = over_fill;
      worksheet_conditional_format_range(ws, row, 1, row, last_day, &cf);
      row += 2;
    }
    return row;
  }

  // The workers away each day: the cells holding a kind's letter.
  void Away(lxw_worksheet* ws, lxw_row_t row, lxw_row_t first, lxw_row_t last, const int* kinds, int nkinds) {
    // Without kinds the formula below would be a bare "=".
    if (nkinds == 0) return;
    lxw_format* label = workbook_add_format(wb_);
    format_set_bold(label);
    lxw_format* count = Format(0xFFFFFF);
    worksheet_write_string(ws, row, 0, "Assenti", label);
    for (int j = 0; j < v_.days; ++j) {
      const lxw_col_t col = static_cast<lxw_col_t>(j + 1);
      std::string f = "=";
      int n = 0;
      for (int t = 0; t < nkinds; ++t) {
        f += (t ? "+COUNTIF(" : "COUNTIF(") + Range(first, col, last, col) + "," + Exactly(v_.absence[kinds[t]].text) + ")";
        for (const WorkerView& w : v_.worker) n += w.cell[j].kind == Cell::Absence && w.cell[j].absence == kinds[t];
      }
      worksheet_write_formula_num(ws, row, col, f.c_str(), count, n);
    }
  }

  // Workers on shift s on day index j: the check's count on the days it
  // checks, the cells' count on the others.
  int Staffed(int s, int j) const {
    // CheckOfDay takes the day of the month, from 1, while j counts from 0; null means the check
    // does not cover that day.
    if (const DayCheck* d = CheckOfDay(check_, j + 1)) return d->staffed[s];
    int n = 0;
    for (const WorkerView& w : v_.worker) n += w.cell[j].kind == Cell::Shift && w.cell[j].shift == s;
    return n;
  }

  void Legend() {
    lxw_worksheet* ws = workbook_add_worksheet(wb_, "Legenda");
    lxw_format* head = workbook_add_format(wb_);
    format_set_bold(head);
    worksheet_set_column(ws, 0, 0, 10, nullptr);
    worksheet_set_column(ws, 1, 1, 28, nullptr);
    worksheet_write_string(ws, 0, 0, ("Turni di " + v_.title).c_str(), head);
    worksheet_write_string(ws, 2, 0, "Lettera", head);
    worksheet_write_string(ws, 2, 1, "Descrizione", head);
    lxw_row_t row = 3;
    for (int s = 0; s <= NSHIFT; ++s) {
      if (s != FREE && !ShiftShown(check_, s)) continue;
      worksheet_write_string(ws, row, 0, v_.shift[s].text.c_str(), Format(SHIFT_FILL[s], true));
      worksheet_write_string(ws, row, 1, v_.shift[s].desc.c_str(), nullptr);
      ++row;
    }
    for (std::size_t k = 0; k < v_.absence.size(); ++k) {
      const KindView& a = v_.absence[k];
      if (!a.used) continue;
      worksheet_write_string(ws, row, 0, a.text.c_str(), Format(AbsenceFill(static_cast<int>(k)), true));
      worksheet_write_string(ws, row++, 1, (a.desc + (a.request ? " (richiesta)" : "")).c_str(), nullptr);
    }
    ++row;
    worksheet_write_string(ws, row, 0, "Sa", Format(SATURDAY_HEAD, true));
    worksheet_write_string(ws, row++, 1, "Sabato", nullptr);
    worksheet_write_string(ws, row, 0, "Do", Format(HOLIDAY_HEAD, true, 0xFFFFFF));
    worksheet_write_string(ws, row++, 1, "Domenica o festivo", nullptr);
    worksheet_write_string(ws, row, 0, "", Format(SHORT_FILL, true));
    worksheet_write_string(ws, row++, 1, "Giorno scoperto (meno del richiesto)", nullptr);
    worksheet_write_string(ws, row, 0, "", Format(OVER_FILL, true));
    // The two escapes are ù in UTF-8, the encoding the library expects; the space after them ends
    // the second, which would otherwise take in further hex digits.
    worksheet_write_string(ws, row++, 1, "Giorno con pi\xC3\xB9 del richiesto", nullptr);
  }

  const MonthView& v_;
  const RotaCheck& check_;
  // Null when the workbook could not be made and once Write has taken it over; the destructor
  // relies on that.
  lxw_workbook* wb_;
};

}  // namespace

Result<std::string> XlsxOfMonth(const MonthView& view, const RotaCheck& check, const AbsenceBook& book) {
  // This copy lives until the function ends, as it must: Book keeps only a reference to it.
  const MonthView v = WithAbsences(view, book);
  std::string bytes, why;
  // The Book is a temporary that ends inside the lambda, so the file is closed before
  // WorkbookBytes reads it back.
  if (!WorkbookBytes([&](const char* file, std::string* w) { return Book(v, check, file).Write(w); }, &bytes, &why))
    return Fail("libxlsxwriter: " + why);
  return bytes;
}

}  // namespace rota_export
