#include "rota/app/export_dialog.h"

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

// The window's rows: the formats whose row has a label, in the table's order.
constexpr int Offered() {
  int n = 0;
  for (const rota_export::FormatRow& f : rota_export::FORMATS) n += f.label != nullptr;
  return n;
}
constexpr int NROWS = Offered();
constexpr std::array<const rota_export::FormatRow*, NROWS> Rows() {
  std::array<const rota_export::FormatRow*, NROWS> rows{};
  int i = 0;
  for (const rota_export::FormatRow& f : rota_export::FORMATS)
    if (f.label != nullptr) rows[i++] = &f;
  return rows;
}
constexpr std::array<const rota_export::FormatRow*, NROWS> ROWS = Rows();

// The window takes its height from its rows, centred on the screen: the
// caption, the rows, the file name's field and Annulla.
constexpr int BH = 26, BGAP = 6;
constexpr int HEIGHT = 40 + NROWS * (BH + BGAP) + 6 + 70;
constexpr int X1 = 200, X2 = 440, Y1 = (SCREEN_H - HEIGHT) / 2, Y2 = Y1 + HEIGHT;
static_assert(Y1 >= 0, "more rows than the screen holds");
constexpr int BX1 = 220, BX2 = 420, BY = Y1 + 40;
constexpr int FY = BY + NROWS * (BH + BGAP) + 6;  // the file name's field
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
  PulText row[NROWS], field, cancel;
  for (int i = 0; i < NROWS; ++i) {
    const int y = BY + i * (BH + BGAP);
    row[i].SetShow(BX1, y, BX2, y + BH, fnorm, ROWS[i]->label, LEFT, ROW);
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
      for (int i = 0; i < NROWS; ++i) row[i].Aggiorna(i == sel ? 2 : 0);
      field.AggStr(rota_export::ExportName(ROWS[sel]->format, MesCor, AnnCor).c_str());
      shown = sel;
    }
    const int k = Key();
    switch (k) {
      case ESC: chosen = -1; break;
      case INV: chosen = sel; break;
      case SU: sel = (sel + NROWS - 1) % NROWS; break;
      case GIU:
      case TAB: sel = (sel + 1) % NROWS; break;
      case HOM: sel = 0; break;
      case END: sel = NROWS - 1; break;
      default:
        for (int i = 0; i < NROWS; ++i)
          if (k > 0 && platform::ascii_upper(k) == ROWS[i]->hot) chosen = i;
        break;
    }
    if (chosen != -2) break;
    const int c = SceltaT(NROWS, row, 0);
    if (c >= 0) chosen = c;
    if (SceltaT(1, &cancel, 0) == 0) chosen = -1;
    // A press on a row draws it pressed: the selection stays marked.
    for (int i = 0; i < NROWS; ++i)
      if (i == sel && row[i].p == 0) row[i].Aggiorna(2);
  }
  w.Chiudi();
  return chosen;
}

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
  const Result<std::vector<rota_export::NamedBytes>> files = rota_export::Make(job);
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
  if (chosen >= 0) Write(ROWS[chosen]->format);
}
