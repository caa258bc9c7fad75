// The month as a chart for the notice board: A4 landscape, a title, a
// legend, the grid with the day columns shaded as on the screen and each
// shift's cells in its own light colour, each worker's totals at the right,
// and on the last page how each day is covered against its figures. Text is
// real text in DejaVu Sans, found through fontconfig.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "rota/export/colours.h"
#include "rota/export/formats.h"
#include "rota/export/lifelong_caches.h"

namespace rota_export {
namespace {

constexpr double PAGE_W = 841.89, PAGE_H = 595.28;  // A4 landscape, in points
constexpr double MARGIN = 28;
constexpr double NAME_W = 108;
constexpr double TOTAL_W = 19;
constexpr double DAY_ROW_H = 14, WEEKDAY_ROW_H = 11;
constexpr double TITLE_H = 34, LEGEND_LINE_H = 14, FOOTER_H = 16;
constexpr double COVER_ROW_H = 12, COVER_GAP = 17;
constexpr double MAX_ROW_H = 17, MIN_ROW_H = 13;
constexpr const char* FONT = "DejaVu Sans";
constexpr char ELLIPSIS[] = "\xE2\x80\xA6";

// Takes 0xRRGGBB and scales each byte to cairo's 0 to 1, so 0x505050 gives about 0.31 in each
// channel. It replaces the context's current source, including a hatch set by RestMark.
void Colour(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void Box(cairo_t* cr, double x, double y, double w, double h, uint32_t fill) {
  Colour(cr, fill);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Cairo hands the PDF over in pieces, and closure is the string that joins them. The string has to
// outlive the surface, which can still write while it is being finished.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Lays out and draws the chart on one cairo context. The constructor settles the columns and,
// through Plan, the rows a page; after that Pages is fixed and Page can be called for each index
// from 0. The caller ends each page with cairo_show_page. The view and the check are held by
// reference and must outlive the chart, and check.worker must follow the same order as the view's
// workers, since Row reads both with one index.
class Chart {
 public:
  Chart(const MonthView& v, const RotaCheck& check, cairo_t* cr) : v_(v), check_(check), cr_(cr) {
    // Both lists keep the shifts' order. The free day is counted in the totals even when no shift
    // is active, but gets no coverage row.
    for (int s = 0; s <= NSHIFT; ++s)
      if (s == FREE || ShiftShown(check_, s)) shown_[nshown_++] = s;
    for (int s = 0; s < NSHIFT; ++s)
      if (ShiftShown(check_, s)) covered_[ncovered_++] = s;
    // One column more than shown_, for the "Tot" column. With four active shifts and the free day
    // that is 19 * 6 = 114 points, which leaves 563.89 for the days, about 18.2 each in a month of
    // 31.
    totals_w_ = TOTAL_W * (nshown_ + 1);
    grid_x_ = MARGIN + NAME_W;
    day_w_ = (PAGE_W - 2 * MARGIN - NAME_W - totals_w_) / v_.days;
    totals_x_ = grid_x_ + day_w_ * v_.days;
    // Comes after the lists are filled: the legend it measures reads shown_, and the room it keeps
    // for the coverage depends on ncovered_.
    Plan();
  }

  ~Chart() {
    if (hatch_ != nullptr) cairo_pattern_destroy(hatch_);
  }
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  int Pages() const { return pages_; }

  void Page(int p) {
    Title(p);
    // Each part gives the y where the next one starts. Fills go down before the lines, so Grid and
    // WeekRules come after the rows; drawn earlier, their lines would be partly covered by the
    // cells' boxes.
    const double y = Legend(MARGIN + TITLE_H);
    double row_y = Head(y);
    const int first = p * per_page_;
    const int last = std::min(static_cast<int>(v_.worker.size()), first + per_page_);
    const double body = row_y;
    for (int r = first; r < last; ++r, row_y += row_h_) Row(r, row_y);
    Grid(body, row_h_, last - first, false);
    // Runs from the top of the head, not of the body, so the week lines cross the day numbers too.
    // After the loop row_y is the bottom of the last row.
    WeekRules(y, row_y);
    if (p == pages_ - 1) Coverage(row_y + COVER_GAP);
    Footer();
  }

 private:
  // Rows a page: as many as fit with the legend, the head and the coverage,
  // all on one page when they fit at the smallest readable height.
  void Plan() {
    // Measuring changes the font of the context, and the save and restore keep that from leaking
    // out. Started at y = 0, the legend's end is also its height: 20 points for one line, 34 for
    // two.
    cairo_save(cr_);
    legend_h_ = Legend(0, false);
    cairo_restore(cr_);
    // The coverage is drawn on the last page only, but its room is kept on every page, so that any
    // page can be the last. With a legend of two lines and four covered shifts, 365.28 points are
    // left for rows.
    const double room = PAGE_H - 2 * MARGIN - TITLE_H - legend_h_ - DAY_ROW_H - WEEKDAY_ROW_H - FOOTER_H -
                        COVER_GAP - COVER_ROW_H * ncovered_;
    // An empty list counts as one row, which avoids a division by zero and still gives one page.
    const int n = std::max(1, static_cast<int>(v_.worker.size()));
    if (n * MIN_ROW_H <= room) {
      per_page_ = n;
      // In a room of 365.28, 20 workers would get 18.3 points each and are held to 17, while 25
      // get 14.6.
      row_h_ = std::min(MAX_ROW_H, room / n);
    } else {
      // Rounded down to whole rows: 365.28 / 13 gives 28 a page. For 40 workers the division
      // below, rounded up, makes (40 + 27) / 28 = 2 pages.
      per_page_ = static_cast<int>(room / MIN_ROW_H);
      row_h_ = MIN_ROW_H;
    }
    pages_ = (n + per_page_ - 1) / per_page_;
  }

  void Font(double size, bool bold) {
    cairo_select_font_face(cr_, FONT, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
  }

  // Measures in the font set last, so Font has to be called first. The advance is used rather than
  // the inked width, so blanks at the ends count as well.
  double Width(const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    return e.x_advance;
  }

  // Text with its left end, centre or right end (align 0, 1, 2) at x and
  // its middle on y.
  void Text(const std::string& s, double x, double y, int align, uint32_t ink = INK) {
    // Cairo places text by its baseline. Moving it down by half of ascent less descent puts the
    // middle of the font, not of these particular letters, on y, so texts in one row line up.
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    const double w = Width(s);
    Colour(cr_, ink);
    cairo_move_to(cr_, x - w * align / 2.0, y + (fe.ascent - fe.descent) / 2);
    cairo_show_text(cr_, s.c_str());
  }

  // Text in a width: a smaller size when it does not fit, down to 5.5 pt,
  // and cut with an ellipsis when even that is too wide, so it never runs
  // into the next cell.
  void Fitted(const std::string& s, double x, double y, double w, double size, bool bold, int align = 0,
              uint32_t ink = INK) {
    Font(size, bold);
    const double need = Width(s);
    // Width grows about in step with size: a name that needs 120 points at size 8 in a width of
    // 100 is set at 6.67. One that needs 160 would come to 5, is held at 5.5, and goes on to be
    // cut.
    if (need > w) Font(std::max(5.5, size * w / need), bold);
    std::string shown = s;
    if (Width(shown) > w) {
      // Whole UTF-8 characters go from the end until the rest and an
      // ellipsis fit.
      while (!shown.empty() && Width(shown + ELLIPSIS) > w)
        while (!shown.empty()) {
          // Bytes of the form 10xxxxxx continue a character, so the inner loop goes on until it
          // has removed the byte that starts one. An accented letter of two bytes goes whole, and
          // no broken UTF-8 reaches cairo.
          const unsigned char last = static_cast<unsigned char>(shown.back());
          shown.pop_back();
          if ((last & 0xC0) != 0x80) break;
        }
      shown += ELLIPSIS;
    }
    Text(shown, x, y, align, ink);
  }

  void Title(int p) {
    Fitted("Turni di " + v_.title, MARGIN, MARGIN + 10, PAGE_W / 2, 20, true);
    Font(9, false);
    char page[32];
    std::snprintf(page, sizeof page, "pagina %d / %d", p + 1, pages_);
    Text(page, PAGE_W - MARGIN, MARGIN + 10, 2, 0x555555);
    Colour(cr_, 0x555555);
    cairo_set_line_width(cr_, 0.8);
    cairo_move_to(cr_, MARGIN, MARGIN + TITLE_H - 8);
    cairo_line_to(cr_, PAGE_W - MARGIN, MARGIN + TITLE_H - 8);
    cairo_stroke(cr_);
  }

  // A swatch and its text; gives the width taken.
  double Key(double x, double y, uint32_t fill, const std::string& mark, bool rest, const std::string& text,
             bool draw) {
    constexpr double SW = 14, SH = 10;
    Font(7.5, false);
    // Swatch, gap, text and the space before the next item. The regular font is set first because
    // the text is measured, and later drawn, in it; only the mark on the swatch is bold.
    const double w = SW + 4 + Width(text) + 10;
    if (!draw) return w;
    Box(cr_, x, y - SH / 2, SW, SH, fill);
    if (rest) RestMark(x, y - SH / 2, SW, SH);
    Colour(cr_, RULE);
    cairo_set_line_width(cr_, 0.4);
    cairo_rectangle(cr_, x, y - SH / 2, SW, SH);
    cairo_stroke(cr_);
    Font(7.5, true);
    Text(mark, x + SW / 2, y, 1);
    Font(7.5, false);
    Text(text, x + SW + 4, y, 0);
    return w;
  }

  // The legend from y; gives where it ends. Items wrap onto more lines when
  // the descriptions are long.
  double Legend(double y, bool draw = true) {
    struct Item {
      uint32_t fill;
      std::string mark;
      bool rest;
      std::string text;
    };
    std::vector<Item> items;
    // The items follow the order of the grid's meanings: the shown shifts, then the absences some
    // cell of the month really holds, then the fixed marks. The colour of an absence goes by its
    // place in the whole list, so skipping unused kinds does not shift the colours away from those
    // in Row.
    for (int t = 0; t < nshown_; ++t) {
      const ShiftView& s = v_.shift[shown_[t]];
      items.push_back({SHIFT_FILL[shown_[t]], s.text, false, s.desc.empty() ? s.text : s.desc});
    }
    for (std::size_t k = 0; k < v_.absence.size(); ++k) {
      const KindView& a = v_.absence[k];
      if (a.used) items.push_back({AbsenceFill(static_cast<int>(k)), a.text, false, a.desc});
    }
    items.push_back({HOLIDAY_FILL, "", true, "Riposo"});
    items.push_back({SATURDAY_HEAD, "", false, "Sabato"});
    items.push_back({HOLIDAY_HEAD, "", false, "Domenica o festivo"});
    items.push_back({SHORT_FILL, "", false, "Giorno scoperto"});
    items.push_back({OVER_FILL, "", false, "In eccesso"});
    double x = MARGIN, line = y + LEGEND_LINE_H / 2;
    for (const Item& it : items) {
      // Each item is measured before it is placed. The test for x > MARGIN lets an item wider than
      // the whole line stay at the start of one, instead of leaving an empty line above it.
      const double w = Key(x, line, it.fill, it.mark, it.rest, it.text, false);
      if (x > MARGIN && x + w > PAGE_W - MARGIN) {
        x = MARGIN;
        line += LEGEND_LINE_H;
      }
      if (draw) Key(x, line, it.fill, it.mark, it.rest, it.text, true);
      x += w;
    }
    // Half a line from the middle of the last one to its bottom, then 6 points of air before the
    // head. Plan relies on this being the same whether or not anything is drawn.
    return line + LEGEND_LINE_H / 2 + 6;
  }

  uint32_t HeadFill(int j) const {
    switch (v_.kind[j]) {
      case DayKind::Saturday: return SATURDAY_HEAD;
      case DayKind::Holiday: return HOLIDAY_HEAD;
      case DayKind::Weekday: break;
    }
    return 0xEDEDED;
  }

  double Head(double y) {
    const double h = DAY_ROW_H + WEEKDAY_ROW_H;
    Box(cr_, MARGIN, y, NAME_W, h, 0xEDEDED);
    Font(8, true);
    Text("Nome", MARGIN + 4, y + h / 2, 0);
    for (int j = 0; j < v_.days; ++j) {
      const double x = grid_x_ + j * day_w_;
      const uint32_t ink = v_.kind[j] == DayKind::Holiday ? 0xFFFFFF : INK;
      Box(cr_, x, y, day_w_, h, HeadFill(j));
      Font(8, true);
      Text(std::to_string(j + 1), x + day_w_ / 2, y + DAY_ROW_H / 2 + 1, 1, ink);
      Font(6.5, false);
      Text(WEEKDAY_SHORT[v_.weekday[j]], x + day_w_ / 2, y + DAY_ROW_H + WEEKDAY_ROW_H / 2 - 1, 1, ink);
    }
    // The step past the last shown shift is the "Tot" column, here as in Row, so the two loops
    // must keep the same order and count.
    for (int t = 0; t <= nshown_; ++t) {
      const double x = totals_x_ + t * TOTAL_W;
      Box(cr_, x, y, TOTAL_W, h, t < nshown_ ? SHIFT_FILL[shown_[t]] : 0xEDEDED);
      Font(8, true);
      Text(t < nshown_ ? v_.shift[shown_[t]].text : "Tot", x + TOTAL_W / 2, y + h / 2, 1);
    }
    Grid(y, h, 1, true);
    return y + h;
  }

  // Thin lines around every cell of n rows of height h from y; the totals'
  // columns split or as one.
  void Grid(double y, double h, int n, bool head, bool totals = true) {
    // All the lines are gathered into one path and stroked once at the end. With n = 0 only the
    // top line has any length.
    const double bottom = y + h * n;
    Colour(cr_, RULE);
    cairo_set_line_width(cr_, 0.35);
    for (int i = 0; i <= n; ++i) {
      cairo_move_to(cr_, MARGIN, y + i * h);
      cairo_line_to(cr_, totals_x_ + totals_w_, y + i * h);
    }
    cairo_move_to(cr_, MARGIN, y);
    cairo_line_to(cr_, MARGIN, bottom);
    for (int j = 0; j <= v_.days; ++j) {
      cairo_move_to(cr_, grid_x_ + j * day_w_, y);
      cairo_line_to(cr_, grid_x_ + j * day_w_, bottom);
    }
    // Starts at 1 because the day lines above already drew the left edge of the totals. Without
    // split totals only the right edge, t = nshown_ + 1, is left.
    for (int t = 1; t <= nshown_ + 1; ++t) {
      if (!totals && t <= nshown_) continue;
      cairo_move_to(cr_, totals_x_ + t * TOTAL_W, y);
      cairo_line_to(cr_, totals_x_ + t * TOTAL_W, bottom);
    }
    if (head) {
      cairo_move_to(cr_, grid_x_, y + DAY_ROW_H);
      cairo_line_to(cr_, totals_x_, y + DAY_ROW_H);
    }
    cairo_stroke(cr_);
  }

  // Darker lines before each Monday and around the grid, so weeks read at a
  // glance.
  void WeekRules(double top, double bottom) {
    Colour(cr_, 0x505050);
    cairo_set_line_width(cr_, 0.9);
    // Starts at the second day: a month that begins on a Monday has the line at grid_x_ already,
    // from the one drawn below.
    for (int j = 1; j < v_.days; ++j)
      if (v_.weekday[j] == 0) {
        cairo_move_to(cr_, grid_x_ + j * day_w_, top);
        cairo_line_to(cr_, grid_x_ + j * day_w_, bottom);
      }
    cairo_rectangle(cr_, MARGIN, top, totals_x_ + totals_w_ - MARGIN, bottom - top);
    cairo_move_to(cr_, grid_x_, top);
    cairo_line_to(cr_, grid_x_, bottom);
    cairo_move_to(cr_, totals_x_, top);
    cairo_line_to(cr_, totals_x_, bottom);
    cairo_stroke(cr_);
  }

  // Fine diagonal hatching in the holiday red: a rest day. One tile, laid
  // as a pattern, keeps the file small.
  void RestMark(double x, double y, double w, double h) {
    // The tile is made at first use and kept for the life of the chart. The pattern holds its own
    // reference to the surface, so the surface can be let go here, and the destructor frees the
    // pattern.
    if (hatch_ == nullptr) {
      constexpr double S = 3.2;
      const cairo_rectangle_t tile = {0, 0, S, S};
      cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &tile);
      cairo_t* t = cairo_create(surface);
      Colour(t, 0xD08080);
      cairo_set_line_width(t, 0.5);
      // The line for d = -3.2 runs through (0, 3.2) and (3.2, 0), corner to corner, so it carries
      // on from tile to tile. The tiles are laid from the page's origin rather than the cell's, so
      // the hatching also runs on across neighbouring rest days.
      for (double d = -S; d <= S; d += S) {
        cairo_move_to(t, d, 2 * S);
        cairo_line_to(t, d + 2 * S, 0);
      }
      cairo_stroke(t);
      cairo_destroy(t);
      hatch_ = cairo_pattern_create_for_surface(surface);
      cairo_surface_destroy(surface);
      cairo_pattern_set_extend(hatch_, CAIRO_EXTEND_REPEAT);
    }
    cairo_set_source(cr_, hatch_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
  }

  void Row(int r, double y) {
    const WorkerView& w = v_.worker[r];
    const uint32_t band = r % 2 ? 0xF4F4F4 : 0xFFFFFF;
    Box(cr_, MARGIN, y, NAME_W, row_h_, band);
    Fitted(w.name, MARGIN + 4, y + row_h_ / 2, NAME_W - 8, 8, false);
    for (int j = 0; j < v_.days; ++j) {
      const double x = grid_x_ + j * day_w_;
      const CellView& c = w.cell[j];
      // The day's own shade comes first and what the cell holds overrides it. Rest, blank and
      // unknown cells keep the shade, so a rest day's hatching lies over its weekend colour. White
      // is not drawn, as the paper is white already.
      uint32_t fill = DayFill(v_.kind[j]);
      if (c.kind == Cell::Shift) fill = SHIFT_FILL[c.shift];
      if (c.kind == Cell::Free) fill = SHIFT_FILL[FREE];
      if (c.kind == Cell::Absence) fill = AbsenceFill(c.absence);
      if (fill != 0xFFFFFF) Box(cr_, x, y, day_w_, row_h_, fill);
      if (c.kind == Cell::Rest) RestMark(x, y, day_w_, row_h_);
      if (c.kind != Cell::Rest && c.kind != Cell::Blank) {
        // The letter shrinks with the row: 7.8 points in the lowest row of 13, and never more than
        // 8. A letter with no known meaning is not bold.
        Font(std::min(8.0, row_h_ * 0.6), c.kind != Cell::Other);
        Text(Utf8(c.letter), x + day_w_ / 2, y + row_h_ / 2, 1, c.kind == Cell::Free ? 0x606060 : INK);
      }
    }
    for (int t = 0; t <= nshown_; ++t) {
      const double x = totals_x_ + t * TOTAL_W;
      Box(cr_, x, y, TOTAL_W, row_h_, band);
      const WorkerCheck& wc = check_.worker[r];
      // -1 stands for the "Tot" column, which shows the working days and is set in bold; zeros are
      // greyed.
      const int s = t < nshown_ ? shown_[t] : -1;
      const int n = s < 0 ? wc.working_days : s == FREE ? wc.free_days : wc.shifts[s];
      Font(7.5, s < 0);
      Text(std::to_string(n), x + TOTAL_W / 2, y + row_h_ / 2, 1, n == 0 ? 0xA0A0A0 : INK);
    }
  }

  // Per active shift and day: the workers on it over its figure, a short
  // day in red and an over-staffed one in orange.
  void Coverage(double y) {
    const double top = y;
    Font(7, true);
    // The heading sits in the gap that Page leaves above y, so it takes no row of its own.
    Text("Copertura: in turno / richiesti", MARGIN, y - COVER_GAP / 2 + 1, 0, 0x404040);
    for (int k = 0; k < ncovered_; ++k, y += COVER_ROW_H) {
      const int s = covered_[k];
      Box(cr_, MARGIN, y, NAME_W, COVER_ROW_H, SHIFT_FILL[s]);
      Fitted(v_.shift[s].text + "  " + v_.shift[s].desc, MARGIN + 4, y + COVER_ROW_H / 2, NAME_W - 8, 7, false);
      int short_days = 0;
      for (int j = 0; j < v_.days; ++j) {
        const double x = grid_x_ + j * day_w_;
        const DayCheck* d = CheckOfDay(check_, j + 1);
        // A day the check has nothing for gets its shade and no figures, and does not count as
        // short.
        if (d == nullptr) {
          Box(cr_, x, y, day_w_, COVER_ROW_H, DayFill(v_.kind[j]));
          continue;
        }
        const bool short_staffed = d->staffed[s] < d->needed[s];
        const bool over = d->staffed[s] > d->needed[s];
        short_days += short_staffed;
        if (short_staffed || over) Box(cr_, x, y, day_w_, COVER_ROW_H, short_staffed ? SHORT_FILL : OVER_FILL);
        // The larger size needs days of 22 points or more. One active shift in a month of 28 days
        // gives 620.89 / 28, about 22.2; with 31 days it is 20 and the smaller size is used.
        Font(day_w_ < 22 ? 5.5 : 6.5, short_staffed);
        Text(std::to_string(d->staffed[s]) + "/" + std::to_string(d->needed[s]), x + day_w_ / 2,
             y + COVER_ROW_H / 2, 1, short_staffed ? 0xFFFFFF : INK);
      }
      Box(cr_, totals_x_, y, totals_w_, COVER_ROW_H, 0xF4F4F4);
      Font(6.5, short_days > 0);
      Text(short_days == 0 ? "coperto" : std::to_string(short_days) + (short_days == 1 ? " giorno scoperto" : " giorni scoperti"),
           totals_x_ + totals_w_ / 2, y + COVER_ROW_H / 2, 1, short_days ? HOLIDAY_TEXT : 0x404040);
    }
    // Drawn after the rows, from the saved top because y has moved on. The totals stay one column,
    // since the words about short days run across all of it.
    Grid(top, COVER_ROW_H, ncovered_, false, false);
  }

  void Footer() {
    Font(7, false);
    Text("Orsel \xC2\xB7 Turni di " + v_.title, MARGIN, PAGE_H - MARGIN + 4, 0, 0x707070);
  }

  const MonthView& v_;
  const RotaCheck& check_;
  cairo_t* cr_;
  int shown_[NSHIFT + 1] = {}, nshown_ = 0;  // the totals' columns: active shifts and the free day
  int covered_[NSHIFT] = {}, ncovered_ = 0;  // the coverage rows
  double totals_w_ = 0, grid_x_ = 0, day_w_ = 0, totals_x_ = 0;
  double legend_h_ = 0, row_h_ = MAX_ROW_H;
  cairo_pattern_t* hatch_ = nullptr;
  int per_page_ = 1, pages_ = 1;
};

}  // namespace

Result<std::string> PdfOfMonth(const MonthView& view, const RotaCheck& check, const AbsenceBook& book) {
  // Has to come before the chart is made: the legend asks which kinds are used, and the rows need
  // each cell's absence index.
  const MonthView v = WithAbsences(view, book);
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &bytes, PAGE_W, PAGE_H);
  const std::string title = "Turni di " + v.title;
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Orsel");
  cairo_t* cr = cairo_create(surface);
  Chart chart(v, check, cr);
  for (int p = 0; p < chart.Pages(); ++p) {
    chart.Page(p);
    cairo_show_page(cr);
  }
  // Cairo keeps the first error on the context and ignores later drawing, so one check after all
  // pages is enough. It must be read before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Finishing writes what is left of the PDF through Append, so bytes is complete only after it,
  // and the surface's status is asked again for errors from that last part.
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) return Fail(std::string("cairo: ") + cairo_status_to_string(status));
  return bytes;
}

}  // namespace rota_export

// Stands outside the namespaces and takes no semicolon, since it becomes either a whole function
// or nothing.
ORSEL_LIFELONG_CACHES()
