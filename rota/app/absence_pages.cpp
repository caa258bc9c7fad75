/*
 * Two modal windows, each a loop that reads a key, tests the fields and buttons for a click and
 * ends on Ok or Annulla. What is typed stays in the window's own fields and copies, and *out is
 * written only once the checks have passed. A refused value gives a message and the loop goes on
 * with the entries as they were. The caller applies the result to the book and saves it.
 */
#include <string>
#include <vector>

#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "platform/graphics.h"
#include "rota/app/absence_cells.h"
#include "rota/app/absence_pages.h"
#include "rota/app/setup_pages.h"
#include "rota/core/shown_month.h"

namespace {

constexpr FStyle FIELD = {1, 0, 0};
constexpr Palette FIELD_COLOURS = {{BLACK, WHITE, DARKGRAY, DARKGRAY, LIGHTCYAN, DARKGRAY, BLUE, BLUE,
                                    BLACK, DARKGRAY, DARKGRAY, WHITE, LIGHTCYAN, DARKGRAY, BLUE, BLUE}};
constexpr TStyle LEFT = {0, 0, 1, 1, 0, 1};

// Ok and Annulla along the bottom of a window: 1, 0, or -1 while neither.
int OkCancel(PulText cmd[2], int k) {
  // The keys are looked at first, so Enter and Esc answer whatever the mouse does.
  if (k == INV) return 1;
  if (k == ESC) return 0;
  // Button 0 (Ok) becomes 1 and button 1 (Annulla) becomes 0; callers keep looping on -1.
  const int b = SceltaT(2, cmd, 0);
  return b < 0 ? -1 : b == 0 ? 1 : 0;
}

void ShowOkCancel(PulText cmd[2], int y) {
  cmd[0].SetShow(240, y, 310, y + 26, fnorm, "Ok", tnorm, pul);
  cmd[1].SetShow(330, y, 400, y + 26, fnorm, "Annulla", tnorm, pul);
}

std::string KindLabel(const AbsenceKind& k) { return std::string(1, static_cast<char>(k.letter)) + " " + k.description; }

}  // namespace

bool AskAbsence(const char* name, date first, const AbsenceBook& book, Absence* out) {
  const std::vector<AbsenceKind>& kinds = book.kinds();
  // The loop below indexes kinds and takes remainders by its size, so an empty book has to leave
  // here, before the window opens.
  if (kinds.empty()) return false;
  Window w;
  w.Apri(160, 130, 480, 350, "Aggiungi", LIGHTGRAY);
  PulText from, to, kind, step[2], cmd[2];
  {
    HiddenCursor hide;
    SetupPanel(175, 160, 465, 300);
    SetupCaption(185, 176, "Lavoratore");
    DText(275, 176, name, LEFT, YELLOW, BLACK);
    SetupCaption(185, 204, "Dal (F1)");
    SetupCaption(185, 232, "Al (F2)");
    SetupCaption(185, 260, "Tipo");
  }
  const std::string day = AbsenceDateText(first);
  from.SetShow(275, 194, 375, 213, FIELD, day.c_str(), LEFT, FIELD_COLOURS);
  to.SetShow(275, 222, 375, 241, FIELD, day.c_str(), LEFT, FIELD_COLOURS);
  step[0].SetShow(245, 250, 268, 270, fnorm, "<", tnorm, pul);
  step[1].SetShow(435, 250, 458, 270, fnorm, ">", tnorm, pul);
  ShowOkCancel(cmd, 312);
  // shown starts at a value k_at never has, so the first pass draws the kind.
  int k_at = 0, shown = -1;
  for (;;) {
    if (k_at != shown) {
      kind.SetShow(275, 250, 428, 270, FIELD, KindLabel(kinds[k_at]).c_str(), LEFT, FIELD_COLOURS);
      shown = k_at;
    }
    const int k = Key();
    if (k == F1 || SceltaT(1, &from, 0) == 0) from.Get(0, 10);
    if (k == F2 || SceltaT(1, &to, 0) == 0) to.Get(0, 10);
    const int s = SceltaT(2, step, 0);
    const int n = static_cast<int>(kinds.size());
    // Adding n keeps the index from going negative: with 3 kinds, a step back from 0 gives (0 + 3
    // - 1) % 3 = 2.
    if (k == SIN || s == 0 || SceltaT(1, &kind, 0) == 0) k_at = (k_at + n - 1) % n;
    if (k == DES || s == 1) k_at = (k_at + 1) % n;
    const int r = OkCancel(cmd, k);
    if (r == 0) break;
    if (r < 0) continue;
    Absence a;
    a.name = name;
    a.letter = kinds[k_at].letter;
    if (!ParseAbsenceDate(from.s, &a.from)) {
      Messaggio("Aggiungi", "Data non valida:", from.s);
      continue;
    }
    // A last day left empty stands for an absence of one day.
    a.to = a.from;
    if (to.s[0] != '\0' && !ParseAbsenceDate(to.s, &a.to)) {
      Messaggio("Aggiungi", "Data non valida:", to.s);
      continue;
    }
    // Equal days pass; only a last day before the first is refused.
    if (confdate(a.to, a.from) < 0) {
      Messaggio("Aggiungi", "L'ultimo giorno viene", "prima del primo");
      continue;
    }
    *out = a;
    w.Chiudi();
    return true;
  }
  w.Chiudi();
  return false;
}

bool AskKinds(const AbsenceBook& book, std::vector<AbsenceKind>* out) {
  std::vector<AbsenceKind> kinds = book.kinds();
  // The resize below would cut the kinds past the last row, and Ok would then hand back a book
  // without them.
  if (kinds.size() > KIND_ROWS) {
    Messaggio("Tipi", "Troppi tipi: si", "cambiano in Assenze.txt");
    return false;
  }
  // Each row needs an entry, since the lambdas and the loop index kinds by row.
  kinds.resize(KIND_ROWS);
  Window w;
  w.Apri(120, 90, 520, 400, "Tipi", LIGHTGRAY);
  PulText letter[KIND_ROWS], desc[KIND_ROWS], request[KIND_ROWS], cmd[2];
  {
    HiddenCursor hide;
    SetupPanel(135, 118, 505, 350);
    SetupCaption(145, 130, "Lett. (F1)");
    SetupCaption(232, 130, "Descrizione (F2)");
    SetupCaption(410, 130, "(F3)");
  }
  // Draws row i from kinds, so a change must be stored there before the row is shown again.
  auto show = [&](int i) {
    const int y = 142 + 25 * i;
    const char l[2] = {static_cast<char>(kinds[i].letter), 0};
    letter[i].SetShow(160, y, 180, y + 19, FIELD, l, tnorm, FIELD_COLOURS);
    desc[i].SetShow(190, y, 395, y + 19, FIELD, kinds[i].description.c_str(), LEFT, FIELD_COLOURS);
    request[i].SetShow(405, y, 495, y + 19, fnorm, kinds[i].request ? "Richiesta" : "Assenza", tnorm, pul);
  };
  for (int i = 0; i < KIND_ROWS; ++i) show(i);
  ShowOkCancel(cmd, 362);
  int row = 0, marked = -1;
  auto edit_letter = [&](int i) {
    letter[i].Get(3, 1);
    // An emptied field gives letter 0, which Ok takes as an unused row.
    kinds[i].letter = static_cast<unsigned char>(letter[i].s[0]);
  };
  auto edit_desc = [&](int i) {
    desc[i].Get(0, 24);
    kinds[i].description = desc[i].s;
  };
  auto flip = [&](int i) {
    kinds[i].request = !kinds[i].request;
    show(i);
  };
  for (;;) {
    if (row != marked) {
      // The row the keys act on, marked by an arrow on its left.
      HiddenCursor hide;
      for (int i = 0; i < KIND_ROWS; ++i)
        DText(147, 152 + 25 * i, i == row ? "\x10" : " ", LEFT, i == row ? YELLOW : LIGHTGRAY, LIGHTGRAY);
      marked = row;
    }
    const int k = Key();
    // Both ends wrap: up from row 0 gives (0 + 8 - 1) % 8 = 7, and down from 7 gives 0.
    if (k == SU) row = (row + KIND_ROWS - 1) % KIND_ROWS;
    if (k == GIU) row = (row + 1) % KIND_ROWS;
    if (k == F1) edit_letter(row);
    if (k == F2) edit_desc(row);
    if (k == F3) flip(row);
    // The assignment inside the call moves the marked row to the one clicked, so the keys act on
    // it from then on.
    if (const int i = SceltaT(KIND_ROWS, letter, 0); i >= 0) edit_letter(row = i);
    if (const int i = SceltaT(KIND_ROWS, desc, 0); i >= 0) edit_desc(row = i);
    if (const int i = SceltaT(KIND_ROWS, request, 0); i >= 0) flip(row = i);
    const int r = OkCancel(cmd, k);
    if (r == 0) break;
    if (r < 0) continue;
    // What the file can hold: a letter no shift has, once; a description
    // without the field separator.
    std::vector<AbsenceKind> made;
    const Shifts shifts = ShiftsShown();
    std::string wrong;
    for (const AbsenceKind& kd : kinds) {
      // A row without a letter is skipped whatever its description says; blanking the letter is
      // how a kind is removed.
      if (kd.letter == 0 || kd.letter == ' ') continue;
      const std::string l(1, static_cast<char>(kd.letter));
      bool twice = false;
      // made holds only the rows already accepted, so of two rows with the same letter the lower
      // one is refused.
      for (const AbsenceKind& m : made) twice = twice || m.letter == kd.letter;
      if (!KindLetterFree(shifts, kd.letter) || twice)
        wrong = "Lettera non valida: " + l;
      else if (kd.description.empty() || kd.description.find(';') != std::string::npos)
        wrong = "Descrizione di " + l + "?";
      // Stops at the first bad row, so the message speaks of the topmost one.
      if (!wrong.empty()) break;
      made.push_back(kd);
    }
    // Without a kind AskAbsence would return at once and no absence could be added.
    if (wrong.empty() && made.empty()) wrong = "Serve almeno un tipo";
    if (!wrong.empty()) {
      Messaggio("Tipi", wrong.c_str(), "");
      continue;
    }
    *out = made;
    w.Chiudi();
    return true;
  }
  w.Chiudi();
  return false;
}
