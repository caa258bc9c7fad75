/*
 * Runs the window that lists the month's absences and carries out its commands. Run loads the
 * book, then alternates between drawing the rows and polling, and passes each command to its
 * method. The methods share book_, the list drawn from it and the selection, and reread the file
 * before acting on it, so edits made outside meanwhile are kept. A change goes into book_, then
 * through Save, which writes the file and rebuilds the list.
 */
#include "rota/app/absences_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "platform/graphics.h"
#include "rota/app/absence_book.h"
#include "rota/app/absence_cells.h"
#include "rota/app/absence_notices.h"
#include "rota/app/absence_pages.h"
#include "rota/app/cover_view.h"
#include "rota/app/history.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/core/cover.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

constexpr int ROWS = 16;  // list rows shown at once
constexpr int X1 = 10, Y1 = 60, X2 = 630, Y2 = 420;
constexpr int LX1 = 20, LY1 = 102, LX2 = 486, LY2 = 322;  // the list's panel
// The 16 rows end at 107 + 16 * 13 = 315, inside the panel's bottom edge at 322.
constexpr int ROW_Y = LY1 + 5, ROW_STEP = 13;
// The three columns of a row: name, days, kind.
constexpr int COL_X[4] = {LX1 + 4, LX1 + 144, LX1 + 324, LX2 - 4};
// The room for the kind's text in characters of 8 pixels: (482 - 344 - 12) / 8 = 15.
constexpr int KIND_CHARS = (COL_X[3] - COL_X[2] - 12) / 8;
constexpr int BX1 = 520, BX2 = 620;

const Palette ROW_PALETTE = {{BLACK, DARKGRAY, DARKGRAY, DARKGRAY, LIGHTCYAN, BLACK, BLACK, BLACK,
                               BLACK, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLACK, BLACK}};
const FStyle ROW_FRAME = {0, 0, 1};
const TStyle LEFT = {0, 0, 1, 1, 0, 1};

// The values index LABEL, and less one they index cmd_, so the three must keep the same order.
enum Command { NONE, ADD, REMOVE, KINDS, COVER, CLOSE };
const char* const LABEL[] = {"", "Aggiungi", "Rimuovi", "Tipi", "Copri", "Chiudi"};
constexpr int NCOMMANDS = 5;

// "02/05/2024", "02/05-10/05/2024" within a year, else both whole.
std::string DaysText(const Absence& a) {
  const std::string from = AbsenceDateText(a.from), to = AbsenceDateText(a.to);
  if (confdate(a.from, a.to) == 0) return from;
  if (a.from.da_year == a.to.da_year) return from.substr(0, 5) + "-" + to;
  return from + "-" + to;
}

std::string KindText(const AbsenceBook& book, unsigned char letter) {
  std::string s(1, static_cast<char>(letter));
  // A letter the book has no kind for is shown alone.
  if (const AbsenceKind* k = book.Kind(letter)) s += " " + k->description;
  return s.substr(0, KIND_CHARS);
}

class AbsencesWindow {
 public:
  AbsencesWindow() {
    w_.Apri(X1, Y1, X2, Y2, "Assenze", LIGHTGRAY);
    HiddenCursor hide;
    DText(COL_X[0] + 8, LY1 - 10, "Nome", LEFT, YELLOW, BLACK);
    DText(COL_X[1] + 8, LY1 - 10, "Giorni", LEFT, YELLOW, BLACK);
    DText(COL_X[2] + 8, LY1 - 10, "Tipo", LEFT, YELLOW, BLACK);
    DFin(LX1, LY1, LX2, LY2, fnorm, BLACK, WHITE, DARKGRAY, BLACK);
    // Who Aggiungi adds for, and the keys.
    const std::string who = std::string("Lavoratore: ") + (NT > 0 && pe >= 0 ? L[ini + pe].nom : "");
    DText(LX1 + 4, LY2 + 26, who.c_str(), LEFT, YELLOW, BLACK);
    DText(LX1 + 4, LY2 + 50, "A/Ins aggiunge, R/Canc rimuove, T tipi, C copre, Esc chiude", LEFT, WHITE, BLACK);
    for (int c = 1; c <= NCOMMANDS; ++c) {
      // The first four buttons stand 32 apart from the list's top (102, 134, 166, 198); Chiudi is
      // set apart at its foot.
      const int y = c == CLOSE ? LY2 - 26 : LY1 + 32 * (c - 1);
      cmd_[c - 1].SetShow(BX1, y, BX2, y + 26, fnorm, LABEL[c], tnorm, pul);
    }
    arrows_[0].SetShow(LX2 + 5, LY1, LX2 + 27, LY1 + 25, fnorm, "\x18", tnorm, pul);
    arrows_[1].SetShow(LX2 + 5, LY2 - 25, LX2 + 27, LY2, fnorm, "\x19", tnorm, pul);
  }
  ~AbsencesWindow() { w_.Chiudi(); }

  void Run() {
    // A book that cannot be read ends the window here; ReadFolderBook has already told the user.
    if (!Reload()) return;
    for (;;) {
      Refresh();
      const Command c = Poll();
      if (c == CLOSE) return;
      // The step is recorded before the command can change anything.
      if (c != NONE) RecordStep(LABEL[c]);
      if (c == ADD) Add();
      if (c == REMOVE) Remove();
      if (c == KINDS) Kinds();
      if (c == COVER) Cover();
    }
  }

 private:
  // The book from the file, and the month's lines of it.
  bool Reload() {
    // A failed read returns before the list and the selection are touched.
    if (!ReadFolderBook(&book_)) return false;
    const Month m = MonthShown();
    const date first = m.First(), last = m.Day(m.Days());
    list_.clear();
    // A line counts when it starts by the month's last day and ends on or after its first:
    // 28/04-03/05 is listed in April and in May.
    for (const Absence& a : book_.absences())
      if (confdate(a.from, last) <= 0 && confdate(first, a.to) <= 0) list_.push_back(a);
    // By first day; lines of the same day as the file has them.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const Absence& a, const Absence& b) { return confdate(a.from, b.from) < 0; });
    // The list may have become shorter: selection 4 with 3 lines left becomes 2, and an empty list
    // gives 0.
    sel_ = std::clamp(sel_, 0, std::max(0, static_cast<int>(list_.size()) - 1));
    Scroll();
    return true;
  }

  void Scroll() {
    const int n = static_cast<int>(list_.size());
    // Moves the top row only as far as the selection needs: with top_ 0 and sel_ 20 it becomes 20
    // - 16 + 1 = 5.
    top_ = std::clamp(top_, std::max(0, sel_ - ROWS + 1), sel_);
    // After lines have gone, this pulls the top back so that the last page stays full: 18 lines
    // allow at most 2.
    top_ = std::clamp(top_, 0, std::max(0, n - ROWS));
    shown_ = std::min(ROWS, n - top_);
  }

  void Refresh() {
    HiddenCursor hide;
    for (int i = 0; i < ROWS; ++i) {
      const int y = ROW_Y + ROW_STEP * i;
      if (i >= shown_) {
        // Rows past the end are painted over, or lines shown earlier would remain.
        DFin2(LX1 + 3, y, LX2 - 3, y + ROW_STEP - 1, 0, 0, 0, WHITE, WHITE, WHITE, WHITE);
        continue;
      }
      const Absence& a = list_[top_ + i];
      const std::string text[3] = {a.name, DaysText(a), KindText(book_, a.letter)};
      for (int c = 0; c < 3; ++c) {
        PulText& b = row_[i][c];
        b.SetShow(COL_X[c], y, COL_X[c + 1] - 1, y + ROW_STEP - 2, ROW_FRAME, text[c].c_str(), LEFT, ROW_PALETTE);
        if (top_ + i == sel_) b.Aggiorna(2);
      }
    }
  }

  // Waits until there is a command, or returns NONE when the selection has moved so that Run draws
  // again. Clearing bit 0x20 lets small initials match the labels: 'a' (0x61) becomes 'A' (0x41).
  Command Poll() {
    for (;;) {
      const int n = static_cast<int>(list_.size());
      const int old = sel_;
      switch (const int k = Key()) {
        case ESC:
        case INV: return CLOSE;
        case INS: return ADD;
        case DEL: return REMOVE;
        case SU: --sel_; break;
        case GIU: ++sel_; break;
        case PGS: sel_ -= ROWS; break;
        case PGG: sel_ += ROWS; break;
        case HOM: sel_ = 0; break;
        case END: sel_ = n - 1; break;
        default:
          // The initials A R T C; Chiudi is Esc or Enter.
          for (int c = ADD; c <= COVER; ++c)
            if (k > 0 && (k & ~0x20) == LABEL[c][0]) return static_cast<Command>(c);
          break;
      }
      const int b = SceltaT(NCOMMANDS, cmd_, 0);
      // Buttons count from 0 and commands from 1, as 0 is NONE.
      if (b >= 0) return static_cast<Command>(b + 1);
      for (int i = 0; i < shown_; ++i) {
        const int c = SceltaT(3, row_[i], 0);
        if (c >= 0) sel_ = top_ + i;
      }
      const int a = SceltaT(2, arrows_, 1);
      if (a >= 0) sel_ += a == 0 ? -1 : 1;
      // The keys above move freely, and the range is put right here: End on an empty list gives
      // -1, which becomes 0.
      sel_ = std::clamp(sel_, 0, std::max(0, n - 1));
      if (sel_ != old) {
        Scroll();
        return NONE;
      }
    }
  }

  void Add() {
    if (NT == 0 || pe < 0) return;
    const char* name = L[ini + pe].nom;
    if (!NameFitsBook(name) || !Reload()) return;
    // AskAbsence refuses a book without kinds, so they are given first.
    GiveKinds(&book_);
    Absence a;
    if (!AskAbsence(name, MonthShown().First(), book_, &a)) return;
    book_.Add(a);
    // Save has already rebuilt list_, so the search below can find the new line.
    if (!Save()) return;
    OfferCover(book_, a);
    // The new line is selected when it falls in the month.
    for (std::size_t i = 0; i < list_.size(); ++i)
      if (list_[i].name == a.name && confdate(list_[i].from, a.from) == 0 && confdate(list_[i].to, a.to) == 0)
        sel_ = static_cast<int>(i);
    Scroll();
  }

  void Remove() {
    if (list_.empty()) return;
    // A copy, because Reload rebuilds list_ and may move or drop the line; if it has left the file
    // meanwhile, Remove finds nothing and nothing is saved.
    const Absence a = list_[sel_];
    if (!Domanda("Conferma", "Cancellare l'assenza", "selezionata?")) return;
    if (!Reload()) return;
    if (book_.Remove(a.name, a.from, a.to)) Save();
  }

  void Kinds() {
    if (!Reload()) return;
    GiveKinds(&book_);
    std::vector<AbsenceKind> kinds;
    if (!AskKinds(book_, &kinds)) return;
    book_.SetKinds(kinds);
    Save();
  }

  void Cover() {
    if (SVI == 0) {
      Messaggio("Copri", "Impossibile coprire:", "Tabella non sviluppata");
      return;
    }
    if (!Reload()) return;
    if (!book_.Usable(ShiftsShown())) {
      FolderAbsences();  // what stands in the way
      Messaggio("Copri", "Impossibile coprire:", "Assenze.txt non valido");
      return;
    }
    ShowCover(CoverMonth(MonthShown(), book_));
  }

  bool Save() {
    const bool saved = SaveFolderBook(book_);
    // Done after a failed write too, so that the list returns to what the file holds; the result
    // is still that of the write.
    Reload();
    return saved;
  }

  Window w_;
  PulText row_[ROWS][3];
  PulText cmd_[NCOMMANDS];
  PulText arrows_[2];
  AbsenceBook book_;
  std::vector<Absence> list_;  // the lines that touch the month, by first day
  int top_ = 0, sel_ = 0, shown_ = 0;
};

}  // namespace

// The inner block ends the window's life, and so closes it, before the grid is drawn.
void ShowAbsences() {
  {
    AbsencesWindow w;
    w.Run();
  }
  // The grid under the window shows what the book and Copri made of it.
  DisTab();
}
