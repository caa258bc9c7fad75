/*
 * Lets the user pick one file out of all that match an extension, in a scrolling window of ten
 * rows. ChooseFile counts the matches, allocates a list for them, fills and sorts it, and runs a
 * Chooser over it. Chooser::Run repeats three steps: Apply turns a command into a new view and
 * selection, Refresh shows them, and Poll waits for the next command or a final result.
 */
#include "RUNLIB/file_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "GOBJ/PulText.h"
#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/files.h"
#include "RUNLIB/lang.h"
#include "RUNLIB/util.h"
#include "platform/dos.h"
#include "platform/graphics.h"

namespace {

constexpr int ROWS = 10;
constexpr int NAME_SIZE = 13;
using Name = char[NAME_SIZE];

const Palette ROW_PALETTE = {{BLACK, DARKGRAY, DARKGRAY, DARKGRAY, LIGHTCYAN, BLACK, BLACK, BLACK,
                               BLACK, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLACK, BLACK}};
const Palette FIELD_PALETTE = {{BLACK, WHITE, DARKGRAY, BLACK, LIGHTCYAN, BLACK, BLACK, BLACK,
                                BLACK, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLACK, BLACK}};
const FStyle ROW_FRAME = {0, 0, 1};
const TStyle ROW_TEXT = {0, 0, 1, 1, 0, 1};

enum Command { NONE, ROW_UP, ROW_DOWN, PAGE_UP, PAGE_DOWN, FIRST, LAST, ROW_CLICKED };
enum Result { UNDECIDED = -1, CANCEL = 0, OK = 1 };

void NoFile(const char* tit, const char* ext) {
  char lin0[32];
  std::snprintf(lin0, sizeof lin0, "%s%s", Lang("Nessun file *.", "No file *."), ext);
  Messaggio(tit, lin0, Lang("\x8A stato trovato", "found"));
}

int CountNames(const char* pattern) {
  dos::ffblk ff;
  int n = 0;
  for (int r = FindFirst(pattern, &ff, 0); r == 0; r = FindNext(&ff)) ++n;
  return n;
}

// Fills list with at most n names that match and gives how many. The search
// runs to its end all the same, so its block is released.
int FillNames(const char* pattern, Name* list, int n) {
  dos::ffblk ff;
  int found = 0;
  for (int r = FindFirst(pattern, &ff, 0); r == 0; r = FindNext(&ff))
    if (found < n) CopyLabel(list[found++], ff.ff_name, NAME_SIZE - 1);
  return found;
}

// The chooser's window and the state of its view.
class Chooser {
 public:
  // The list must hold at least one name, as list_[0] goes straight into the field.
  Chooser(const char* tit, Name* list, int n) : list_(list), n_(n), shown_(min(n, ROWS)) {
    w_.Apri(180, 140, 460, 340, tit, LIGHTGRAY);
    HiddenCursor hide;
    DFin(200, 180, 319, 320, fnorm, BLACK, WHITE, DARKGRAY, BLACK);
    // Rows are 13 pixels apart: row 0 spans 185 to 197 and row 9 spans 302 to 314, inside the
    // frame that ends at 320.
    for (int i = 0; i < shown_; ++i)
      rows_[i].SetShow(204, 185 + 13 * i, 315, 197 + 13 * i, ROW_FRAME, list_[i], ROW_TEXT, ROW_PALETTE);
    DText(386, 195, Lang("Nome File", "File Name"), tnorm, YELLOW, BLACK);
    field_.SetShow(333, 210, 440, 230, fnorm, list_[0], tnorm, FIELD_PALETTE);
    arrows_[0].SetShow(333, 255, 358, 280, fnorm, "\x18", tnorm, pul);
    arrows_[1].SetShow(333, 295, 358, 320, fnorm, "\x19", tnorm, pul);
    cmd_[0].SetShow(373, 255, 440, 280, fnorm, "Ok", tnorm, pul);
    cmd_[1].SetShow(373, 295, 440, 320, fnorm, Lang("Annulla", "Cancel"), tnorm, pul);
  }

  ~Chooser() { w_.Chiudi(); }

  Result Run() {
    Result result = UNDECIDED;
    Command com = NONE;
    while (result == UNDECIDED) {
      // On the first pass com is NONE, so Apply only sets fine_, and Refresh then draws the first
      // selection.
      Apply(com);
      Refresh();
      com = NONE;
      while (com == NONE && result == UNDECIDED) Poll(com, result);
    }
    return result;
  }

  const char* Chosen() const { return field_.s; }

 private:
  void Apply(Command com) {
    switch (com) {
      case ROW_UP:
        // The view scrolls only when the bar stands on its first row. At the top of the list both
        // values drop to -1 and the limits below bring them back to 0.
        if (sel_ == iniz_) --iniz_;
        --sel_;
        break;
      case ROW_DOWN:
        // fine_ still holds the end of the view before this command. With 12 names, view 0 to 9
        // and sel_ 9, the view moves to 1 to 10 and sel_ to 10.
        if (sel_ == fine_ - 1) ++iniz_;
        ++sel_;
        break;
      case PAGE_UP:
        iniz_ -= ROWS;
        sel_ -= ROWS;
        break;
      case PAGE_DOWN:
        // View and bar move together, so the bar keeps its row unless a limit applies. With 25
        // names, iniz_ 10 and sel_ 12, the sums are 20 and 22; iniz_ is then held at 15 and the
        // bar lands on row 7.
        iniz_ += ROWS;
        sel_ += ROWS;
        break;
      case FIRST:
        iniz_ = sel_ = 0;
        break;
      case LAST:
        iniz_ = n_ - ROWS;
        sel_ = n_ - 1;
        break;
      default:
        break;
    }
    if (iniz_ < 0) iniz_ = 0;
    // A list shorter than a page always starts at 0: with 4 names LAST gives -6 and 3, which end
    // as 0 and 3.
    if (iniz_ + ROWS > n_) iniz_ = n_ > ROWS ? n_ - ROWS : 0;
    if (sel_ < 0) sel_ = 0;
    if (sel_ > n_ - 1) sel_ = n_ - 1;
    fine_ = min(iniz_ + ROWS, n_);
  }

  void Refresh() {
    for (int i = 0; i < shown_; ++i) {
      rows_[i].AggStr(list_[iniz_ + i]);
      // State 2 shows the selection bar and 0 a plain row.
      rows_[i].Aggiorna(iniz_ + i == sel_ ? 2 : 0);
    }
    field_.AggStr(list_[sel_]);
  }

  void Poll(Command& com, Result& result) {
    bool marked = false;
    for (int i = 0; i < shown_; ++i) marked = marked || rows_[i].p != 0;
    // If no row is in a non-zero state, the selected one gets its bar back, so the selection stays
    // visible while polling.
    if (!marked && sel_ >= iniz_ && sel_ < fine_) rows_[sel_ - iniz_].Aggiorna(2);
    switch (Key()) {
      case INV: result = OK; return;
      case ESC: result = CANCEL; return;
      case SU: com = ROW_UP; return;
      case GIU: com = ROW_DOWN; return;
      case PGS: com = PAGE_UP; return;
      case PGG: com = PAGE_DOWN; return;
      case HOM: com = FIRST; return;
      case END: com = LAST; return;
      default: break;
    }
    int c = SceltaT(2, cmd_, 0);
    // The rows and arrows are still polled after this, but any result ends Run before a further
    // command is applied.
    if (c >= 0) result = c == 0 ? OK : CANCEL;
    int k = SceltaT(shown_, rows_, 0);
    if (k >= 0) {
      rows_[k].Aggiorna(2);
      sel_ = iniz_ + k;
      // sel_ is already set, so Apply has no case for this command; it serves to end the polling
      // loop and let Refresh clear the old row and update the field.
      com = ROW_CLICKED;
    }
    int a = SceltaT(2, arrows_, 1);
    // An arrow overrides a row click from the same pass, but moves on from the row just clicked.
    if (a >= 0) com = a == 0 ? ROW_UP : ROW_DOWN;
  }

  Window w_;
  PulText rows_[ROWS];
  PulText field_;
  PulText arrows_[2];
  PulText cmd_[2];
  // Borrowed from ChooseFile, which frees it.
  Name* list_;
  int n_, shown_;
  // List indexes: the first row shown, the selected name and one past the last row shown. After
  // Apply, 0 <= iniz_ <= sel_ < fine_ <= n_.
  int iniz_ = 0, sel_ = 0, fine_ = 0;
};

}  // namespace

char* ChooseFile(const char* tit, char* filename, const char* ext, NameCompare cmp) {
  // Cleared first, so each early return below already gives the empty result.
  filename[0] = '\0';
  char pattern[16];
  std::snprintf(pattern, sizeof pattern, "*.%s", ext);
  int n = CountNames(pattern);
  // Freed however the chooser ends, also when the program unwinds past it.
  struct Names {
    Name* list = nullptr;
    ~Names() {
      if (list) dos::farfree(list);
    }
  } names;
  if (n > 0) {
    names.list = static_cast<Name*>(dos::farmalloc(static_cast<unsigned long>(n) * sizeof(Name)));
    if (!names.list) {
      MemError();
      return filename;
    }
    // Files may come and go between the two searches.
    n = FillNames(pattern, names.list, n);
  }
  // Tested after both searches, because the files counted by the first may be gone by the second.
  if (n == 0) {
    NoFile(tit, ext);
    return filename;
  }
  std::qsort(names.list, static_cast<std::size_t>(n), sizeof(Name), cmp);
  // Declared after names, so it is destroyed first and never outlives the list it points to.
  Chooser chooser(tit, names.list, n);
  if (chooser.Run() == OK) CopyLabel(filename, chooser.Chosen(), NAME_SIZE - 1);
  return filename;
}
