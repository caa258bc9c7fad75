/*
 * Gets a file name, picked from the list chooser or typed into a field, and hands it back in the
 * caller's buffer. SaveFile alternates between editing the field and Decide until OK or cancel
 * comes. Each edit ends with the name given its extension, checked and written back, so the user
 * confirms the name in its final form.
 */
#include "RUNLIB/file_dialogs.h"

#include <cstdio>

#include "GOBJ/PulText.h"
#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialog_box.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/file_list.h"
#include "RUNLIB/files.h"
#include "RUNLIB/lang.h"
#include "RUNLIB/util.h"
#include "platform/graphics.h"

namespace {

constexpr int NAME_SIZE = 13;
const Palette FIELD_PALETTE = {{BLACK, WHITE, DARKGRAY, BLACK, LIGHTCYAN, BLACK, BLACK, BLACK,
                                BLACK, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLACK, BLACK}};

enum Result { UNDECIDED = -1, CANCEL = 0, OK = 1 };

// Buttons OK and cancel, then the name field, in one group.
enum { B_OK, B_CANCEL, B_FIELD };

// Polls until a decision or a request to edit the name again.
Result Decide(PulText b[3]) {
  for (;;) {
    int k = Key();
    if (k == INV) return OK;
    if (k == ESC) return CANCEL;
    bool again = k == 'N' || k == 'n';
    int c = SceltaT(3, b, 0);
    if (c == B_OK) return OK;
    if (c == B_CANCEL) return CANCEL;
    // The buttons are weighed before the N key, so a click on OK or cancel in the same pass wins
    // over a new edit.
    if (again || c == B_FIELD) return UNDECIDED;
  }
}

}  // namespace

char* LoadFile(const char* tit, char* filename, const char* ext) { return ChooseFile(tit, filename, ext, sortfun); }

char* SaveFile(const char* tit, char* filename, const char* ext) {
  Window w;
  w.Apri(dialog_box::X1, dialog_box::Y1, dialog_box::X2, dialog_box::Y2, tit, dialog_box::COL);
  PulText b[3];
  {
    HiddenCursor hide;
    dialog_box::Buttons(b, "OK", Lang("Annulla", "Cancel"));
    b[B_FIELD].SetShow(240, 220, 400, 250, fnorm, filename, tnorm, FIELD_PALETTE);
    DText(320, 205, Lang("Nome del File", "File Name"), tnorm, YELLOW, BLACK);
  }
  Result result = UNDECIDED;
  while (result == UNDECIDED) {
    b[B_FIELD].Get(6, 12);
    char name[MAXCH + 1];
    std::snprintf(name, sizeof name, "%s", b[B_FIELD].s);
    ChangeExt(name, ext);
    // A name that fails the check becomes empty. OK on an empty name skips the overwrite question
    // and gives the same empty result as a cancel.
    if (!CheckValid(name, 6)) name[0] = '\0';
    b[B_FIELD].AggStr(name);
    result = Decide(b);
  }
  w.Chiudi();
  const char* name = b[B_FIELD].s;
  // Refusing to overwrite ends the whole dialog as a cancel; the field is not offered again.
  if (result == OK && name[0] && SearchPath(name) &&
      !Domanda(tit, Lang("Il file esiste gi\x85", "File already exists"), Lang("Sovrascrivere ?", "Overwrite ?")))
    result = CANCEL;
  if (result == OK)
    CopyLabel(filename, name, NAME_SIZE - 1);
  else
    filename[0] = '\0';
  return filename;
}
