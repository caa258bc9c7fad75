#include "GOBJ/Display.h"
#include "GOBJ/Menu.h"
#include "GOBJ/Window.h"
#include "KEYMOUSE/Key.h"
#include "KEYMOUSE/Mouse.h"
#include "screen.h"

namespace gobjtest {
namespace {

// Each drawing operation hides the cursor and shows it again: after it the
// cursor is visible as before, and it is visible while a loop polls.
TEST_F(Screen, DrawingLeavesTheCursorShown) {
  Mouse m;
  m.Attiva();
  m.AC();
  ASSERT_TRUE(platform::cursor().visible);
  int polls = 0, hidden_polls = 0;
  backend.on_pump = [&] { ++polls, hidden_polls += !platform::cursor().visible; };

  Window w;
  w.Apri(200, 150, 400, 300, "Finestra", 7);
  EXPECT_TRUE(platform::cursor().visible);
  PulText b;
  b.SetShow(220, 200, 380, 224, fnorm, "Nome", tnorm, pul);
  b.Aggiorna(1);
  b.Aggiorna(0);
  Post({K('x'), K(27)});
  b.Get(0, 16);
  EXPECT_TRUE(platform::cursor().visible);
  Display d;
  d.SetShow(220, 240, 260, 260, fnorm, 0, 15, 7, 8, -42, 3, 0, 12);
  d.Aggiorna(7);
  d.Clear();
  w.Clear("Altro");
  w.Chiudi();
  EXPECT_TRUE(platform::cursor().visible);

  const char t[1][16] = {"File"};
  const int n[1] = {2};
  const char v[1][5][16] = {{"Uno", "Due"}};
  Menu menu;
  menu.SetShow(1, t, n, v);
  Post({ALT_DOWN, ALT_UP, K(27)});
  int r = -1;
  for (int i = 0; i < 10 && r == -1; ++i) {
    Key();
    r = menu.Check();
  }
  EXPECT_EQ(r, 0);
  menu.Del(0);
  EXPECT_TRUE(platform::cursor().visible);
  EXPECT_GT(polls, 0);
  EXPECT_EQ(hidden_polls, 0);
}

}  // namespace
}  // namespace gobjtest
