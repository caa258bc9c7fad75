#include "rota/app/export_dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/files.h"
#include "rota/app/report.h"
#include "platform/graphics.h"
#include "platform/names.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/export/seam/export.h"
#include "rota/export/seam/format.h"
#include "rota/export/seam/helper.h"
#include "rota/export/seam/output.h"

namespace {

using rota_export::Format;

// The window's rows: the formats whose row has a label, in the table's
// order, then the printed report, which is looked at before it goes.
struct Choice {
  Format format;
  const char* label;
  char hot;  // the key that runs it at once
  bool print = false;
};
constexpr int Offered() {
  int n = 0;
  for (const rota_export::FormatRow& f : rota_export::FORMATS) n += f.label != nullptr;
  return n;
}
constexpr int NFORMATS = Offered() + 1;
constexpr std::array<Choice, NFORMATS> Choices() {
  std::array<Choice, NFORMATS> rows{};
  int i = 0;
  for (const rota_export::FormatRow& f : rota_export::FORMATS)
    if (f.label != nullptr) rows[i++] = {f.format, f.label, f.hot};
  rows[i] = {Format::Pdf, "Stampa", 'S', true};
  return rows;
}
constexpr std::array<Choice, NFORMATS> CHOICES = Choices();

// The window grows down with its rows (caption, rows, the file name's field
// and Annulla), and up once the screen's bottom would cut it.
constexpr int BH = 26, BGAP = 6;
constexpr int HEIGHT = 40 + NFORMATS * (BH + BGAP) + 6 + 58 + 12;
constexpr int X1 = 200, X2 = 440, Y1 = std::min(118, SCREEN_H - 10 - HEIGHT), Y2 = Y1 + HEIGHT;
static_assert(Y1 >= 0, "more rows than the screen holds");
constexpr int BX1 = 220, BX2 = 420, BY = Y1 + 40;
constexpr int FY = BY + NFORMATS * (BH + BGAP) + 6;  // the file name's field
constexpr TStyle LEFT = {0, 0, 1, 1, 0, 1};  // the 8x8 font, outlined, from the left
// Released as the other buttons; selected with the chooser's light red face.
const Palette ROW = {{BLACK, WHITE, LIGHTGRAY, DARKGRAY, WHITE, BLACK, BLUE, BLUE,
                      BLACK, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLUE, BLUE}};
const Palette FIELD = {{BLACK, WHITE, DARKGRAY, BLACK, LIGHTCYAN, BLACK, BLACK, BLACK,
                        BLACK, WHITE, DARKGRAY, BLACK, LIGHTCYAN, BLACK, BLACK, BLACK}};

// The window: gives the format chosen, or -1 when it was closed.
int Choose() {
  Window w;
  w.Apri(X1, Y1, X2, Y2, "Esporta", LIGHTGRAY);
  PulText row[NFORMATS], field, cancel;
  for (int i = 0; i < NFORMATS; ++i) {
    const int y = BY + i * (BH + BGAP);
    row[i].SetShow(BX1, y, BX2, y + BH, fnorm, CHOICES[i].label, LEFT, ROW);
  }
  {
    HiddenCursor hide;
    DText(BX1, FY + 11, "File:", LEFT, YELLOW, BLACK);
  }
  field.SetShow(BX1 + 56, FY, BX2, FY + 20, fnorm, "", tnorm, FIELD);
  cancel.SetShow(280, FY + 32, 360, FY + 58, fnorm, "Annulla", tnorm, pul);

  int sel = 0, shown = -1, chosen = -2;
  while (chosen == -2) {
    if (sel != shown) {
      for (int i = 0; i < NFORMATS; ++i) row[i].Aggiorna(i == sel ? 2 : 0);
      const Choice& c = CHOICES[sel];
      field.AggStr(c.print ? "Stampante" : rota_export::ExportName(c.format, MesCor, AnnCor).c_str());
      shown = sel;
    }
    const int k = Key();
    switch (k) {
      case ESC: chosen = -1; break;
      case INV: chosen = sel; break;
      case SU: sel = (sel + NFORMATS - 1) % NFORMATS; break;
      case GIU:
      case TAB: sel = (sel + 1) % NFORMATS; break;
      case HOM: sel = 0; break;
      case END: sel = NFORMATS - 1; break;
      default:
        for (int i = 0; i < NFORMATS; ++i)
          if (k > 0 && platform::ascii_upper(k) == CHOICES[i].hot) chosen = i;
        break;
    }
    if (chosen != -2) break;
    const int c = SceltaT(NFORMATS, row, 0);
    if (c >= 0) chosen = c;
    if (SceltaT(1, &cancel, 0) == 0) chosen = -1;
    // A press on a row draws it pressed: the selection stays marked.
    for (int i = 0; i < NFORMATS; ++i)
      if (i == sel && row[i].p == 0) row[i].Aggiorna(2);
  }
  w.Chiudi();
  return chosen;
}

// While the helper works: after a few quiet seconds (an export takes well
// under one) a window says so with the seconds gone, and the keyboard is
// read again: Esc stops the helper. The screen under it comes back at the
// end.
class Progress {
 public:
  Progress() = default;
  ~Progress() {
    if (open_) w_.Chiudi();
  }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  bool Going(double seconds) {
    if (seconds < kQuiet) return true;
    if (!open_) {
      w_.Apri(PX1, PY1, PX2, PY2, "Esporta", LIGHTGRAY);
      HiddenCursor hide;
      DText(PX1 + 20, PY1 + 36, "Esportazione in corso", LEFT, YELLOW, BLACK);
      DText(PX1 + 20, PY1 + 56, "Esc: annulla", LEFT, YELLOW, BLACK);
      open_ = true;
    }
    const int s = static_cast<int>(seconds);
    if (s != shown_) {
      char text[16];
      std::snprintf(text, sizeof text, "%d s", s);
      HiddenCursor hide;
      setfillstyle(SOLID_FILL, LIGHTGRAY);
      bar(PX2 - 70, PY1 + 50, PX2 - 8, PY1 + 66);
      DText(PX2 - 66, PY1 + 56, text, LEFT, YELLOW, BLACK);
      shown_ = s;
    }
    if (Key() == ESC) stopped_ = true;
    return !stopped_;
  }
  bool stopped() const { return stopped_; }

 private:
  static constexpr double kQuiet = 3;
  static constexpr int PX1 = 190, PY1 = 196, PX2 = 450, PY2 = 276;
  Window w_;
  bool open_ = false;
  int shown_ = -1;
  bool stopped_ = false;
};

void Write(Format f) {
  rota_export::ExportJob job;
  job.format = f;
  job.out = rota_export::ExportName(f, MesCor, AnnCor);
  const char* name = job.out.c_str();
  // What went wrong in the helper or the format's library, for the log.
  auto failed = [name](const std::string& why) {
    std::fprintf(stderr, "orsel: %s\n", why.c_str());
    Messaggio("Esporta", "Impossibile esportare:", name);
  };
  // Never over a file of the program, whatever leads there: no question.
  if (const Status may = rota_export::MayWrite(job.out, ""); !may) return failed(may.why());
  // Nor into a folder that is not a calendar folder of ours.
  if (rota_export::IsFolder(f))
    if (const auto ours = rota_export::OurCalendars(job.out); !ours) return failed(ours.why());
  if (rota_export::OutputExists(f, job.out) && !Domanda("Esporta", "Il file esiste gi\x85", "Sovrascrivere ?")) return;
  job.month = MonthShown();
  job.force = true;
  Result<std::vector<rota_export::NamedBytes>> files = Failure{};
  bool stopped = false;
  {
    Progress progress;
    files = rota_export::Make(job, [&progress](double seconds) { return progress.Going(seconds); });
    stopped = progress.stopped();
  }
  if (stopped) {
    Messaggio("Esporta", "Esportazione annullata:", name);
    return;
  }
  if (!files) return failed(files.why());
  auto put = [&job, &files](const char*) {
    const Status done = rota_export::Put(job, *files);
    if (!done) std::fprintf(stderr, "orsel: %s\n", done.why().c_str());
    return done ? 1 : 0;
  };
  if (!rota_export::IsFolder(f)) {
    // A file goes as the other saves go, with their questions.
    if (Fsave(name, put)) Messaggio("Esporta", "File esportato:", name);
    return;
  }
  const int reported = CriticalErrors();
  if (put(name))
    Messaggio("Esporta", "File esportato:", name);
  else if (CriticalErrors() == reported)
    Messaggio("Esporta", "Impossibile esportare:", name);
}

}  // namespace

void EsportaFormati() {
  if (NT == 0 || SVI == 0) {
    Messaggio("Esporta", "Impossibile esportare:", "Tabella non sviluppata");
    return;
  }
  if (!rota_export::HelperInstalled()) {
    std::fprintf(stderr, "orsel: the export helper is neither beside the program nor in its libexec folder\n");
    Messaggio("Esporta", "Impossibile esportare:", "Modulo mancante");
    return;
  }
  const int chosen = Choose();
  if (chosen < 0) return;
  if (CHOICES[chosen].print)
    PrintPreview();
  else
    Write(CHOICES[chosen].format);
}
