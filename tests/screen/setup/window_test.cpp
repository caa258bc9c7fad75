// The window as a whole: how it ends, what Annulla puts back, what Ok does
// to the month table, Salva, and the switch between the pages.
#include <cstring>

#include "rota/core/config_file.h"
#include "rota/core/shown_month.h"
#include "setup_fixture.h"

namespace setuptest {
namespace {

const Script EDIT_NT = {"text +"};
const Script EDIT_A = {"F1", "Backspace", "text X", "Enter"};

// A developed month in every record, in and beyond the list: each letter,
// the blank and the rest mark in turn.
constexpr char PATTERN[] = "ABCDL \xB0";

char PatternCell(int r, int d) { return PATTERN[(r + d) % 7]; }

void Develop() {
  for (int r = 0; r < MAXLAV; ++r)
    for (int d = 0; d < MAXGIO; ++d) L[r].tur[d] = PatternCell(r, d);
  SVI = 1;
  SAL = 1;
}

// Marks over the month's name, which only DisFin draws, and over the first
// cell, which DisTab draws, so a test can tell which of them ran.
void Mark() {
  setfillstyle(SOLID_FILL, 13);
  bar(20, 45, 100, 55);
  bar(133, 97, 144, 112);
}

bool Redrawn(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (platform::pixel(x, y) == 13) return false;
  return true;
}
bool NameRedrawn() { return Redrawn(20, 45, 100, 55); }
bool CellRedrawn() { return Redrawn(133, 97, 144, 112); }

bool Blank() {
  for (const lav& w : L)
    if (std::strspn(w.tur, " ") != MAXGIO || w.tur[MAXGIO] != 0) return false;
  return true;
}

class SetupWindow : public Setup {};

TEST_F(SetupWindow, EndsAndResults) {
  struct Case {
    const char* name;
    int code;
    Script script;
    bool kept;  // the edit stays
  } cases[] = {
      {"Enter on the parameters", 2, EDIT_NT + Script{"Enter"}, true},
      {"Ok on the parameters", 2, EDIT_NT + Script{OK}, true},
      {"Esc on the parameters", 2, EDIT_NT + Script{"Esc"}, false},
      {"Annulla on the parameters", 2, EDIT_NT + Script{ANNULLA}, false},
      {"Enter on the shifts", 3, EDIT_A + Script{"Enter"}, true},
      {"Ok on the shifts", 3, EDIT_A + Script{OK}, true},
      {"Esc on the shifts", 3, EDIT_A + Script{"Esc"}, false},
      {"Annulla on the shifts", 3, EDIT_A + Script{ANNULLA}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    ASSERT_TRUE(Run(c.code, c.script));
    EXPECT_EQ(NT, c.kept && c.code == 2 ? 31 : 30);
    EXPECT_EQ(turA, c.kept && c.code == 3 ? 'X' : 'A');
  }
}

// Annulla puts back what both pages changed and leaves the screen as it
// was: the window takes its pixels with it and nothing is redrawn.
TEST_F(SetupWindow, AnnullaUndoesBothPages) {
  Develop();
  MainScreen();
  Mark();
  const Frame before = Snapshot();
  ASSERT_TRUE(Run(2, {"text -", "F2", "text 8", "Tab", "F1", "Backspace", "text X", "Enter", "F6", "text !",
                      "Enter", "F5", "Backspace", "text 0", "Enter", "Esc"}));
  EXPECT_EQ(NT, 30);
  EXPECT_EQ(NAL, 7);
  EXPECT_EQ(NDS, 0);
  EXPECT_EQ(turA, 'A');
  EXPECT_EQ(turL, 'L');
  EXPECT_STREQ(DESC[0], "Orario  8:00-12:00");
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(L[0].tur[0], 'A');
  EXPECT_TRUE(SameFrame(Snapshot(), before));
}

TEST_F(SetupWindow, AnnullaAfterSalvaKeepsTheFile) {
  struct Case {
    const char* name;
    int code;
    Script script;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"parameters", 2, {"text +", "F8", SALVA, "text +", "Esc"}, "31 7 5 3 1 2 2 2 0", "A B C D L"},
      {"shifts", 3, {"F1", "Backspace", "text X", "Enter", SALVA, "F2", "Backspace", "text Y", "Enter", ANNULLA},
       "30 7 5 3 0 2 2 2 0", "X B C D L"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    ASSERT_TRUE(Run(c.code, c.script));
    const std::string file = Read("Orsel.Cfg");
    EXPECT_EQ(file.substr(0, file.find("Orario")), std::string(c.line1) + "\r\n" + c.line2 + "\r\n");
    EXPECT_EQ(NT, 30);
    EXPECT_EQ(NDL, 0);
    EXPECT_EQ(turA, 'A');
    EXPECT_EQ(turB, 'B');
    LoadOptions();  // the file holds what Salva saw
    EXPECT_EQ(NT, c.code == 2 ? 31 : 30);
    EXPECT_EQ(turA, c.code == 2 ? 'A' : 'X');
  }
}

// What Ok does to the month table, by what changed.
TEST_F(SetupWindow, OkAppliesTheChanges) {
  struct Case {
    const char* name;
    int code;
    Script edit;
    bool emptied;
    bool to_top;
  } cases[] = {
      {"worker count", 2, {"text +"}, true, true},
      {"a weekday figure", 2, {"F1"}, true, false},
      {"a Saturday figure", 2, {"text 2"}, true, false},
      {"a figure and back", 2, {"F1", "F2"}, false, false},
      {"a letter", 3, EDIT_A, false, false},
      {"a description", 3, {"F6", "text !", "Enter"}, false, false},
      {"nothing", 2, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    Develop();
    ini = 13;
    pe = 4;
    MainScreen();
    Mark();
    ASSERT_TRUE(Run(c.code, c.edit + Script{"Enter"}));
    EXPECT_EQ(Blank(), c.emptied);
    EXPECT_EQ(SVI, c.emptied ? 0 : 1);
    EXPECT_EQ(ini, c.to_top ? 0 : 13);
    EXPECT_EQ(pe, c.to_top ? 0 : 4);
    EXPECT_EQ(NameRedrawn(), c.to_top);
    EXPECT_TRUE(CellRedrawn());
    EXPECT_EQ(L[99].tur[30], c.emptied ? ' ' : PatternCell(99, 30));
  }
}

// Letters changed on Ok rewrite every cell of all 100 records, each cell at
// most once, and the month stays developed.
TEST_F(SetupWindow, NewLettersRewriteTheMonth) {
  struct Case {
    const char* name;
    Script edit;
    const char* now;  // the new letter of each of "ABCDL \xB0"
  } cases[] = {
      {"A becomes X", {"F1", "Backspace", "text X", "Enter"}, "XBCDL \xB0"},
      {"A and B exchanged", {"F1", "Backspace", "text B", "Enter", "F2", "Backspace", "text A", "Enter"},
       "BACDL \xB0"},
      {"D and L exchanged", {"F4", "Backspace", "text L", "Enter", "F5", "Backspace", "text D", "Enter"},
       "ABCLD \xB0"},
      {"A takes B's letter", {"F1", "Backspace", "text B", "Enter"}, "BBCDL \xB0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    Develop();
    ASSERT_TRUE(Run(3, c.edit + Script{"Enter"}));
    int wrong = 0;
    for (int r = 0; r < MAXLAV; ++r)
      for (int d = 0; d < MAXGIO; ++d) wrong += L[r].tur[d] != c.now[(r + d) % 7];
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(SVI, 1);
    EXPECT_EQ(L[0].tur[MAXGIO], 0);
  }
}

// More workers: the records after the old end come back into the list as
// they were, names included, the table is emptied and the list scrolled to
// the top, and the main window shows the new rows.
TEST_F(SetupWindow, MoreWorkersComeBackWithTheirNames) {
  NT = 10;
  std::strcpy(L[10].nom, "Bianchi Anna");
  std::strcpy(L[12].nom, "Verdi Luca");
  Develop();
  MainScreen();
  ASSERT_TRUE(Run(2, {"text +", "text +", NT_UP, "Enter"}));
  EXPECT_EQ(NT, 13);
  EXPECT_TRUE(Blank());
  EXPECT_EQ(ini, 0);
  EXPECT_EQ(pe, 0);
  EXPECT_STREQ(L[10].nom, "Bianchi Anna");
  EXPECT_STREQ(L[11].nom, "Lavoratore 12");
  EXPECT_STREQ(L[12].nom, "Verdi Luca");
  EXPECT_EQ(NV, 13);
  EXPECT_STREQ(Nam[10].s, "Bianchi Anna");
  EXPECT_STREQ(Nam[12].s, "Verdi Luca");
  // Row 12 (y 359-378) has its name button and an empty row of cells; row 13
  // is the bare panel.
  EXPECT_EQ(platform::pixel(13, 359), 11);
  EXPECT_EQ(platform::pixel(131, 359), 11);
  int bare = 0;
  for (int y = 381; y <= 400; ++y)
    for (int x = 11; x <= 116; ++x) bare += platform::pixel(x, y) == 3;
  EXPECT_EQ(bare, 106 * 20);
}

// Switching away and back draws the first page again from the values of
// that moment: edits on either page show.
TEST_F(SetupWindow, TabThereAndBackKeepsTheEdits) {
  struct Case {
    const char* name;
    int code;
    Script script;
  } cases[] = {
      {"from the parameters", 2, {"text +", "Tab", "F1", "Backspace", "text X", "Enter", "Tab"}},
      {"from the shifts", 3, {"F1", "Backspace", "text X", "Enter", "Tab", "text +", "Tab"}},
      {"with the buttons", 2, {"text +", SWITCH, "F1", "Backspace", "text X", "Enter", SWITCH}},
      {"with S", 3, {"F1", "Backspace", "text X", "Enter", "text S", "text +", "text s"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    NT = 31;
    turA = 'X';
    ASSERT_TRUE(Run(c.code, {"snap fresh.png", "Esc"}));
    ResetState();
    ASSERT_TRUE(Run(c.code, c.script + Script{"snap back.png", "Enter"}));
    EXPECT_TRUE(SameFrame(ReadSnap("back.png"), ReadSnap("fresh.png")));
    EXPECT_EQ(NT, 31);
    EXPECT_EQ(turA, 'X');
  }
}

}  // namespace
}  // namespace setuptest
