// The readers behind the screens: the viewer's text, the menu file and the
// line editor's keys. Whatever comes in, the loops end on their keys, what
// is kept fits its fields and the screen under a closed window comes back.
#include <cstring>
#include <vector>

#include "GOBJ/Menu.h"
#include "RUNLIB/loaders.h"
#include "GOBJ/PulText.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/viewer.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "tests/fuzz/support.h"
#include "tests/fuzz/targets.h"
#include "tests/support/pixels.h"

namespace fuzz {
namespace {

using platform::InputEvent;

void Background() {
  setfillstyle(SOLID_FILL, 2);
  bar(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}

// Keys for the viewer, after the memory message when the text is longer
// than the line table.
std::vector<InputEvent> ViewerKeys(const uint8_t* data, std::size_t size, std::vector<InputEvent> keys) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < size && data[i] != 0x1A; ++i) lines += data[i] == '\n';
  if (lines > 65535 / 4) keys.insert(keys.begin(), Key(INV));
  return keys;
}

}  // namespace

void Viewer(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile("TESTO.TXT", data, size);

  StartScreen();
  Background();
  const support::Frame before = support::Snapshot();
  Post(ViewerKeys(data, size, {Key(END), Key(PGS), Key(SU), Key(GIU), Key(PGG), Key(HOM), Key(SU), Key(ESC)}));
  ViewFile("Aiuto", "testo.txt");
  FUZZ_CHECK(platform::input::pending() == 0);
  FUZZ_CHECK(support::Snapshot() == before);

  // The open's error area and the table of lines granted, no line: an
  // empty page.
  StartScreen();
  dos::testing::fail_allocations_after(2);
  Post(ViewerKeys(data, size, {Key(GIU), Key(ESC)}));
  ViewFile("Aiuto", "TESTO.TXT");
  FUZZ_CHECK(platform::input::pending() == 0);

  // No memory at all: the memory message, or an empty file's empty page.
  StartScreen();
  dos::testing::fail_allocations_after(0);
  Post({Key(INV)});
  ViewFile("Aiuto", "TESTO.TXT");
  FUZZ_CHECK(platform::input::pending() == 0);
  dos::testing::reset();
}

void MenuFile(const uint8_t* data, std::size_t size) {
  ClearFolder();
  WriteFile("MENU.MNU", data, size);
  StartScreen();
  Background();
  Menu m;
  LoadMenuFile(m, "menu.mnu");
  if (m.nt == 0) return;  // refused: the menu stays unset
  FUZZ_CHECK(m.nt >= 1 && m.nt <= MENU_TITLES);
  for (int i = 0; i < m.nt; ++i) {
    FUZZ_CHECK(m.nm[i] >= 1 && m.nm[i] <= MENU_ITEMS);
    FUZZ_CHECK(strnlen(m.tit[i], MAXCHV + 1) <= MAXCHV);
    for (int j = 0; j < m.nm[i]; ++j) FUZZ_CHECK(strnlen(m.voc[i][j], MAXCHV + 1) <= MAXCHV);
  }
  m.Show();
  const support::Frame bar = support::Snapshot();
  // Every menu opened from the keyboard, its items walked, then dismissed.
  std::vector<InputEvent> keys;
  for (int i = 0; i < m.nt; ++i) {
    for (int j = 0; j <= MENU_ITEMS; ++j) keys.push_back(Key(GIU));
    keys.push_back(Key(SU));
    keys.push_back(Key(DES));
  }
  keys.push_back(Key(SIN));
  keys.push_back(Key(ESC));
  Post(keys);
  FUZZ_CHECK(m.Attiva(1) == 0);
  FUZZ_CHECK(platform::input::pending() == 0);
  FUZZ_CHECK(support::Snapshot() == bar);
}

// Bytes: mode, nc, two of label style, the label's length, the label, then
// one event a byte: 32..255 a character, below 32 a key of the editor's
// table or the mouse. Enter is added at the end, so every edit ends.
void LineEditor(const uint8_t* data, std::size_t size) {
  if (size < 5) return;
  const int mode = static_cast<signed char>(data[0]);
  const int nc = static_cast<signed char>(data[1]);
  const unsigned char s1 = data[2], s2 = data[3];
  const TStyle ts = {static_cast<unsigned char>(s1 & 1 ? 2 : 0), static_cast<unsigned char>(s1 >> 1 & 1),
                     static_cast<unsigned char>(1 + (s1 >> 2) % 8), static_cast<unsigned char>(s2 % 3),
                     static_cast<unsigned char>(s2 / 3 % 3), static_cast<unsigned char>(s2 / 9 % 3)};
  std::size_t at = 5;
  const std::size_t label_len = std::min<std::size_t>(data[4] % 32, size - at);
  char label[40] = {};
  std::memcpy(label, data + at, label_len);
  at += label_len;

  static const int kKeys[32] = {INS, HOM, END, SIN, DES, DEL, BKS, INS, HOM, END, SIN, DES,  DEL, INV, BKS, DES,
                                -1,  -2,  SU,  GIU, TAB, 1,   26,  -59, SIN, DES, BKS, ESC, DEL, INS, HOM, END};
  std::vector<InputEvent> events;
  for (; at < size; ++at) {
    const int b = data[at];
    const int k = b >= 32 ? b : kKeys[b];
    if (k == -1)
      events.push_back(InputEvent::mouse(300 + b, 200, 1));  // press; a release anywhere confirms
    else if (k == -2)
      events.push_back(InputEvent::mouse(10, 400, 0));
    else
      events.push_back(Key(k));
  }
  events.push_back(Key(INV));

  StartScreen();
  PulText field;
  field.SetShow(100, 100, 400, 140, fnorm, label, ts, pul);
  char start[MAXCH + 1];
  std::strcpy(start, field.s);
  Post(events);
  field.Get(mode, nc);
  platform::input::reset();

  const int limit = nc < 1 || nc > MAXCH ? MAXCH : nc;
  const std::size_t len = std::strlen(field.s);
  FUZZ_CHECK(CheckValid(field.s, mode) == 1);
  FUZZ_CHECK(len <= static_cast<std::size_t>(std::max<int>(limit, static_cast<int>(std::strlen(start)))));

  // What one mode takes, a wider one takes too, for any text.
  for (const char* t : {label, field.s}) {
    for (int m = -2; m <= 8; ++m) {
      const int ok = CheckValid(t, m);
      FUZZ_CHECK(ok == 0 || ok == 1);
      if (m < 0 || m > 6) FUZZ_CHECK(ok == 1);
    }
    if (CheckValid(t, 1) || CheckValid(t, 2)) FUZZ_CHECK(CheckValid(t, 3));
    if (CheckValid(t, 3)) FUZZ_CHECK(CheckValid(t, 0));
    if (CheckValid(t, 2)) FUZZ_CHECK(CheckValid(t, 4));
    if (CheckValid(t, 4)) FUZZ_CHECK(CheckValid(t, 5) && CheckValid(t, 0));
    if (CheckValid(t, 6)) FUZZ_CHECK(CheckValid(t, 0) && std::strlen(t) <= 12);
  }
}

}  // namespace fuzz
