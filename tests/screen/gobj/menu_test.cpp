#include "GOBJ/Menu.h"

#include <cstdio>
#include <cstring>

#include "KEYMOUSE/Key.h"
#include "screen.h"

namespace gobjtest {
namespace {

const char kTitles[4][16] = {"File", "Azioni", "Opzioni", "Aiuto"};
const int kCounts[4] = {5, 4, 5, 3};
const char kItems[4][5][16] = {
    {"Apri", "Salva", "Copia", "Esci", "Fine"},  // short: the stroked measure rules
    {"Sviluppa norm.", "Sviluppa cond.", "Cancella", "Ordina"},
    {"Parametri", "Turni", "Colori", "Lingua", "Suoni"},
    {"Aiuto", "Informazioni", "Autore"},
};

const InputEvent ENTER = K(13), ESCAPE = K(27), UP = X(S_UP), DOWN = X(S_DOWN), LEFT = X(S_LEFT), RIGHT = X(S_RIGHT);

class Menus : public Screen {
 protected:
  Menu menu;
  Frame bar;  // the screen with the bar drawn and nothing open

  void SetUp() override {
    Screen::SetUp();
    Fill(1);
    menu.SetShow(4, kTitles, kCounts, kItems);
    bar = Snapshot();
  }

  // The main loop's pass: one key read, one Check; until something happens.
  int Run(const std::vector<InputEvent>& evs, int passes = 30) {
    Post(evs);
    int r = -1;
    for (int i = 0; i < passes && r == -1; ++i) {
      Key();
      r = menu.Check();
    }
    return r;
  }

  // Left edge and right edge of menu t's drop-down, as the toolkit measures it.
  int PanelRight(int t) {
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    int lu = 0;
    for (int j = 0; j < kCounts[t]; ++j) lu = std::max(lu, textwidth(kItems[t][j]));
    return menu.p[t].x1 + lu + 32;
  }
};

TEST_F(Menus, BarGeometry) {
  // n characters give a button 8n + 23 wide, 2 px apart, from y 2 to 24.
  const int x1[4] = {2, 58, 130, 210}, x2[4] = {56, 128, 208, 272};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(menu.p[i].x1, x1[i]);
    EXPECT_EQ(menu.p[i].x2, x2[i]);
    EXPECT_EQ(menu.p[i].y1, 2);
    EXPECT_EQ(menu.p[i].y2, 24);
    EXPECT_EQ(platform::pixel(x1[i], 2), 0);
    EXPECT_EQ(platform::pixel(x2[i], 24), 0);
    EXPECT_EQ(platform::pixel(x1[i] - 1, 10), 1);
    EXPECT_EQ(platform::pixel(x2[i] + 1, 10), 1);
  }
  EXPECT_EQ(platform::pixel(30, 25), 1);
  EXPECT_EQ(platform::pixel(30, 1), 1);
}

TEST_F(Menus, ClosedCheckGivesMinusOneAtOnce) {
  Post({M(300, 300, 0)});
  Key();
  EXPECT_EQ(menu.Check(), -1);
  EXPECT_TRUE(SameFrame(Snapshot(), bar));
}

// With the first menu opened by an Alt tap: the drop-down, its geometry and
// the first item highlighted.
TEST_F(Menus, AltTapOpensTheFirstMenu) {
  Frame open;
  backend.on_pump = [&] {
    if (platform::input::pending() == 2) open = Snapshot();  // Enter and its separator left
  };
  EXPECT_EQ(Run({ALT_DOWN, ALT_UP, ENTER}), 1);
  EXPECT_TRUE(SameFrame(Snapshot(), bar));

  ASSERT_FALSE(open.empty());
  const int right = PanelRight(0), bottom = 18 * 5 + 34;
  const auto at = [&](int x, int y) { return open[y * SCREEN_W + x]; };
  EXPECT_EQ(at(2, 25), 0);                   // border
  EXPECT_EQ(at(right - 2, bottom - 2), 0);   // border's far corner, inside the shadow
  EXPECT_EQ(at(right, bottom), 0);           // shadow
  EXPECT_EQ(at(right, 25), 1);               // shadow starts 2 below the top
  EXPECT_EQ(at(right + 1, 40), 1);
  EXPECT_EQ(at(8, 32), 12);                  // item 0 highlighted: light red face
  EXPECT_EQ(at(6, 30), 4);                   // its red light edge, the frame starting at (X+4, 29)
  EXPECT_EQ(at(6, 28), 7);
  EXPECT_EQ(at(5, 30), 7);
  EXPECT_EQ(at(8, 50), 7);                   // item 1 flat
  EXPECT_EQ(at(right - 6, 31), 15);          // its dark edge at x X+lu+26
}

// A label wider in the 8x8 font than the stroked measure allows still ends
// inside the panel, left of its shadow, so closing leaves nothing behind.
TEST_F(Menus, LongItemsStayInsideTheirPanel) {
  Frame open;
  backend.on_pump = [&] {
    if (platform::input::pending() == 2) open = Snapshot();
  };
  EXPECT_EQ(Run({M(70, 10, 1), M(70, 10, 0), ESCAPE}), 0);
  ASSERT_FALSE(open.empty());
  const Pixels changed = Changed(bar, open);
  int right = 0;
  for (auto [x, y] : changed) right = std::max(right, x);
  const int bottom = 18 * 4 + 34;
  EXPECT_TRUE(AllIn(changed, {58, 25, right, bottom}));
  EXPECT_EQ(open[bottom * SCREEN_W + right], 0);  // the shadow's corner is the rightmost pixel
  EXPECT_EQ(open[26 * SCREEN_W + right], 1);      // the shadow starts 2 below the top
  EXPECT_EQ(open[27 * SCREEN_W + right], 0);
  for (int y = 27; y <= bottom; ++y) EXPECT_EQ(open[y * SCREEN_W + right - 2], 0) << y;  // the border, left of the shadow
  EXPECT_TRUE(SameFrame(Snapshot(), bar));
}

TEST_F(Menus, DropDownWithoutMemoryWorksAndStays) {
  dos::testing::fail_allocations_after(0);
  EXPECT_EQ(Run({ALT_DOWN, ALT_UP, DOWN, ENTER}), 2);
  const Pixels left = Changed(bar, Snapshot());
  EXPECT_TRUE(AnyIn(left, {2, 25, 30, 124}));
  EXPECT_TRUE(AllIn(left, {2, 25, PanelRight(0), 124}));
}

TEST_F(Menus, KeyboardChoices) {
  struct Case {
    const char* name;
    std::vector<InputEvent> keys;
    int result;
  } cases[] = {
      {"enter", {ENTER}, 1},
      {"space", {K(32)}, 1},
      {"down", {DOWN, ENTER}, 2},
      {"down wraps to the first", {DOWN, DOWN, DOWN, DOWN, DOWN, ENTER}, 1},
      {"up wraps to the last", {UP, ENTER}, 5},
      {"up twice", {UP, UP, ENTER}, 4},
      {"right opens the second", {RIGHT, ENTER}, 6},
      {"left opens the last", {LEFT, ENTER}, 15},
      {"left then down", {LEFT, DOWN, DOWN, ENTER}, 17},
      {"right wraps", {RIGHT, RIGHT, RIGHT, RIGHT, DOWN, ENTER}, 2},
      {"escape", {ESCAPE, ENTER}, 0},
      {"second alt tap", {ALT_DOWN, ALT_UP, ENTER}, 0},
      {"click on empty screen", {M(500, 400, 1), M(500, 400, 0), ENTER}, 0},
      {"click on the open title", {M(20, 10, 1), M(20, 10, 0), ENTER}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::input::reset();
    std::vector<InputEvent> evs = {ALT_DOWN, ALT_UP};
    evs.insert(evs.end(), c.keys.begin(), c.keys.end());
    EXPECT_EQ(Run(evs), c.result);
    EXPECT_TRUE(SameFrame(Snapshot(), bar));
    for (const auto& t : menu.p) EXPECT_EQ(t.p, 0);
  }
}

TEST_F(Menus, ClickingAnItemGivesItsNumber) {
  // Third item of the second menu: 5 + 3.
  EXPECT_EQ(Run({M(70, 10, 1), M(70, 10, 0), M(70, 70, 1), M(70, 70, 0), ESCAPE}), 8);
  EXPECT_TRUE(SameFrame(Snapshot(), bar));
}

TEST_F(Menus, DraggingAcrossItemsMovesTheHighlight) {
  // The modifier event keeps the move apart from the release, as time would.
  EXPECT_EQ(Run({M(20, 10, 1), M(20, 10, 0), M(20, 50, 1), M(20, 70, 1), Mods(0), M(20, 70, 0), ESCAPE}), 3);
}

TEST_F(Menus, ClickingAnotherTitleSwitchesMenus) {
  EXPECT_EQ(Run({M(20, 10, 1), M(20, 10, 0), M(150, 10, 1), M(150, 10, 0), ENTER}), 10);
  EXPECT_TRUE(SameFrame(Snapshot(), bar));
}

TEST_F(Menus, SwitchingRestoresTheFirstDropDown) {
  Frame second;
  backend.on_pump = [&] {
    if (platform::input::pending() == 2) second = Snapshot();
  };
  EXPECT_EQ(Run({ALT_DOWN, ALT_UP, RIGHT, ESCAPE}), 0);
  ASSERT_FALSE(second.empty());
  // Left of the second drop-down the first one's area is background again.
  for (int y = 25; y <= 18 * 5 + 34; ++y)
    for (int x = 2; x < 58; ++x) ASSERT_EQ(second[y * SCREEN_W + x], 1) << x << "," << y;
  EXPECT_EQ(second[25 * SCREEN_W + 58], 0);  // the second drop-down's border
}

TEST_F(Menus, PressOnATitleReleasedOutsideOpensNothing) {
  EXPECT_EQ(Run({M(70, 10, 1), M(300, 300, 0)}, 6), -1);
  for (const auto& t : menu.p) EXPECT_EQ(t.p, 0);
  EXPECT_TRUE(SameFrame(Snapshot(), bar));
}

TEST_F(Menus, AltWithAnotherKeyArmsTheMenuToo) {
  EXPECT_EQ(Run({ALT_DOWN, X(45), ALT_UP, ENTER}), 1);
}

TEST(MenuUnset, GivesMinusOne) {
  Menu m;
  EXPECT_EQ(m.Attiva(1), -1);
  EXPECT_EQ(m.Check(), -1);
}

struct File {
  std::FILE* f = std::tmpfile();
  explicit File(const char* text) {
    std::fputs(text, f);
    std::rewind(f);
  }
  ~File() { std::fclose(f); }
};

TEST(MenuFile, ReadsTitlesAndItems) {
  Menu m;
  File file("2\r\nFile\r\nUn titolo lunghissimo\r\n2\r\nApri\r\nChiudi\r\n1\nVoce\n");
  ASSERT_EQ(m.Leggi(file.f), 1);
  EXPECT_EQ(m.nt, 2);
  EXPECT_STREQ(m.tit[0], "File");
  EXPECT_STREQ(m.tit[1], "Un titolo lungh");  // cut to 15
  EXPECT_EQ(m.nm[0], 2);
  EXPECT_EQ(m.nm[1], 1);
  EXPECT_STREQ(m.voc[0][1], "Chiudi");
  EXPECT_STREQ(m.voc[1][0], "Voce");
}

TEST(MenuFile, RefusesBrokenFilesAndKeepsTheMenu) {
  const char* broken[] = {"", "x\nA\n1\nB\n", "5\nA\nB\nC\nD\nE\n", "1\nA\n6\n1\n2\n3\n4\n5\n6\n", "1\nA\n2\nB\n",
                          "2\nA\n"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    Menu m;
    m.Set(1, kTitles, kCounts, kItems);
    File file(text);
    EXPECT_EQ(m.Leggi(file.f), 0);
    EXPECT_EQ(m.nt, 1);
    EXPECT_STREQ(m.tit[0], "File");
  }
}

}  // namespace
}  // namespace gobjtest
