// The shift-definition page: the five letters and their descriptions, each
// edited in place in its field.
#include <cstring>

#include "GOBJ/SceltaT.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "platform/graphics.h"
#include "rota/app/setup_dialog.h"
#include "rota/app/setup_pages.h"

namespace {

constexpr char DEFAULT[5] = {'A', 'B', 'C', 'D', 'L'};

constexpr FStyle FIELD = {1, 0, 0};
constexpr Palette FIELD_COLOURS = {{BLACK, WHITE, DARKGRAY, DARKGRAY, LIGHTCYAN, DARKGRAY, BLUE, BLUE,
                                    BLACK, DARKGRAY, DARKGRAY, WHITE, LIGHTCYAN, DARKGRAY, BLUE, BLUE}};
constexpr TStyle DESC_TEXT = {0, 0, 1, 1, 0, 1};

void Draw(const Shifts& shifts, PulText letters[5], PulText descs[5], PulText cmd[4]) {
  {
    HiddenCursor hide;
    SetupPanel(150, 160, 385, 320);
    SetupCaption(164, 171, "Turno");
    SetupCaption(254, 171, "Descrizione");
    for (int i = 0; i < 5; ++i) {
      const char caption[2] = {DEFAULT[i], 0};
      SetupCaption(160, 192 + 28 * i, caption);
    }
  }
  for (int i = 0; i < 5; ++i) {
    const int y = 183 + 28 * i;
    const char letter[2] = {static_cast<char>(shifts.letter[i]), 0};
    letters[i].SetShow(175, y, 195, y + 19, FIELD, letter, tnorm, FIELD_COLOURS);
    descs[i].SetShow(205, y, 375, y + 19, FIELD, shifts.desc[i], DESC_TEXT, FIELD_COLOURS);
  }
  ShowCommands(cmd, "Param.");
}

// A letter left empty is the row's default letter again, not the old one.
void EditLetter(Shifts& shifts, PulText& f, int i) {
  f.Get(3, 1);
  if (f.s[0] == 0) {
    const char d[2] = {DEFAULT[i], 0};
    f.AggStr(d);
  }
  shifts.letter[i] = static_cast<unsigned char>(f.s[0]);
}

void EditDesc(Shifts& shifts, PulText& f, int i) {
  f.Get(0, 20);
  CopyLabel(shifts.desc[i], f.s, MAXDESC);
}

// The field a function key stands for: F1 + i gives the field i of first.
int FieldKey(int k, int first) { return k <= first && k > first - 5 ? first - k : -1; }

constexpr int TO_PARAMETERS = 2;

}  // namespace

int DefOrsel(Month& team) {
  PulText letters[5], descs[5], cmd[4];
  Draw(team.shifts, letters, descs, cmd);
  for (;;) {
    const int k = Key();
    if (const int r = KeyResult(k, TO_PARAMETERS); r >= 0) return r;
    int i = FieldKey(k, F1);
    if (i < 0) i = SceltaT(5, letters, 0);
    if (i >= 0) EditLetter(team.shifts, letters[i], i);
    i = FieldKey(k, F6);
    if (i < 0) i = SceltaT(5, descs, 0);
    if (i >= 0) EditDesc(team.shifts, descs[i], i);
    const int r = DoCommand(cmd, CommandKey(k), TO_PARAMETERS, team);
    if (r >= 0) return r;
  }
}
