/*
 * Works the save and load dialogs with scripted input in the test's own directory and checks the
 * name left in the caller's buffer. A test queues its input and then calls Save or Load, which run
 * the dialog, check that the script was used up and the screen restored, and return the name. An
 * empty name stands for a cancelled choice or for nothing to choose from.
 */
#include "RUNLIB/file_dialogs.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KEYMOUSE/Key.h"
#include "tests/support/dialog.h"
#include "tests/support/script.h"
#include "platform/dos/testing.h"

namespace runlib_test {
using namespace support;
namespace {

class FileDialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    before = Snapshot();
  }
  std::string Save(const char* proposed) {
    // Thirteen bytes hold eight letters, the dot, three for the extension and the terminator. The
    // same buffer carries the proposal in and the result out.
    char name[13];
    std::snprintf(name, sizeof name, "%s", proposed);
    Run([&] { SaveFile("Esporta", name, "TXT"); });
    EXPECT_TRUE(script.Spent());
    EXPECT_EQ(Snapshot(), before);
    return name;
  }
  std::string Load(const char* ext = "ORS") {
    // Starts with a name no test expects, so a dialog that leaves the buffer alone cannot pass for
    // one that empties it.
    char name[13] = "rimasto";
    Run([&] { LoadFile("Carica", name, ext); });
    EXPECT_TRUE(script.Spent());
    EXPECT_EQ(Snapshot(), before);
    return name;
  }
  Frame before;
};

struct Typed {
  const char* text;
  const char* result;
};

class SaveTyped : public FileDialogTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(SaveTyped, TheExtensionIsForced) {
  script.Type(GetParam().text).Key(INV).Key(INV);  // end the edit, then confirm
  EXPECT_EQ(Save(""), GetParam().result);
}

// A typed extension is replaced, not kept or added to. Nine letters are cut to eight, and an empty
// name stays empty instead of becoming a bare .TXT.
INSTANTIATE_TEST_SUITE_P(Names, SaveTyped,
                         ::testing::Values(Typed{"gen", "GEN.TXT"}, Typed{"lista.dat", "LISTA.TXT"},
                                           Typed{"", ""}, Typed{"verylongn", "VERYLONG.TXT"}));

TEST_F(FileDialogTest, SaveKeepsAProposedNameAndCancels) {
  script.Key(INV).Key(INV);
  EXPECT_EQ(Save("mese"), "MESE.TXT");
  // The first key ends the edit and the second answers the buttons. ESC at that point empties the
  // name, although one was proposed.
  script.Key(INV).Key(ESC);
  EXPECT_EQ(Save("mese"), "");
  script.Key(ESC).Click(365, 285);  // the cancel button
  EXPECT_EQ(Save("mese"), "");
  script.Key(INV).Click(275, 285);  // the OK button
  EXPECT_EQ(Save("mese"), "MESE.TXT");
}

TEST_F(FileDialogTest, SaveEditsAgainOnN) {
  // After the first edit, N opens the editor again on GEN.TXT; backspacing
  // over ".TXT" and the N and typing "x" gives GEX.
  script.Type("gen").Key(INV).Key('n');
  for (int i = 0; i < 5; ++i) script.Key(8);
  script.Type("x").Key(INV).Key(INV);
  EXPECT_EQ(Save(""), "GEX.TXT");
}

TEST_F(FileDialogTest, AnExistingNameAsksToOverwrite) {
  WriteFile("GEN.TXT", "x");
  // The file exists, so a third question follows the edit and the confirmation. No gives an empty
  // name, and yes in the next run gives the name.
  script.Type("gen").Key(INV).Key(INV).Key('n');
  EXPECT_EQ(Save(""), "");
  script.Type("gen").Key(INV).Key(INV).Key('s');
  EXPECT_EQ(Save(""), "GEN.TXT");
}

TEST_F(FileDialogTest, ANameFoundOnlyAlongPathAsksToOverwrite) {
  std::filesystem::create_directory(dir / "bin");
  WriteFile("bin/LISTA.TXT", "x");
  const char* old = std::getenv("PATH");
  std::string keep = old ? old : "";
  // PATH holds only the bin directory, and the file is not in the current one, so only a search
  // along PATH can find it.
  setenv("PATH", (dir / "bin").c_str(), 1);
  script.Type("lista").Key(INV).Key(INV).Key('n');
  // The result is kept so that PATH is put back before it is judged.
  std::string result = Save("");
  setenv("PATH", keep.c_str(), 1);
  EXPECT_EQ(result, "");
}

TEST_F(FileDialogTest, LoadListsInByteOrder) {
  // Written out of order, with one file of another extension, so neither creation order nor an
  // unfiltered list would pass. Byte order puts DIC before FEB and GEN, which is not the order of
  // the months.
  for (const char* f : {"GEN2025.ORS", "DIC2024.ORS", "FEB2024.ORS", "GEN2024.ORS", "ALTRO.TXT"}) WriteFile(f, "");
  const std::vector<std::string> order = {"DIC2024.ORS", "FEB2024.ORS", "GEN2024.ORS", "GEN2025.ORS"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The selection starts on the first name, so i steps down reach entry i.
    for (std::size_t k = 0; k < i; ++k) script.Key(GIU);
    script.Key(INV);
    EXPECT_EQ(Load(), order[i]);
  }
}

struct Choice {
  std::vector<int> keys;  // key codes, or a row to click as 100 + row
  int files;
  int chosen;  // 1-based, 0 for nothing
};

class LoadChoice : public FileDialogTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(LoadChoice, KeysAndClicksMoveTheSelection) {
  // Counting from 101 keeps the numbers at three digits, so byte order is also number order: F102
  // comes before F110.
  for (int i = 1; i <= GetParam().files; ++i) WriteFile("F" + std::to_string(100 + i) + ".DAT", "");
  for (int k : GetParam().keys) {
    // Works only while the key codes used stay below 100. A value of 102 is row 2, clicked at y
    // 191 + 26 = 217.
    if (k >= 100)
      script.Click(260, 191 + 13 * (k - 100));
    else
      script.Key(k);
  }
  std::string expected = GetParam().chosen ? "F" + std::to_string(100 + GetParam().chosen) + ".DAT" : "";
  EXPECT_EQ(Load("DAT"), expected);
}

// A page is ten rows: PGG goes from 1 to 11, and PGS from 25 to 15. Moves stop at the ends, so
// three pages down from 1 give 25 and not 31, and with three files one page down gives 3. After
// PGG the top row shows entry 11, so a click on row 9 takes 11 + 9 = 20.
INSTANTIATE_TEST_SUITE_P(
    Lists, LoadChoice,
    ::testing::Values(Choice{{INV}, 25, 1}, Choice{{PGG, INV}, 25, 11}, Choice{{END, INV}, 25, 25},
                      Choice{{END, HOM, INV}, 25, 1}, Choice{{SU, INV}, 25, 1}, Choice{{PGG, SU, INV}, 25, 10},
                      Choice{{GIU, GIU, GIU, GIU, GIU, GIU, GIU, GIU, GIU, GIU, GIU, INV}, 25, 12},
                      Choice{{END, PGS, INV}, 25, 15}, Choice{{PGG, PGG, PGG, INV}, 25, 25},
                      Choice{{END, INV}, 3, 3}, Choice{{PGG, GIU, INV}, 3, 3}, Choice{{GIU, PGS, INV}, 3, 1},
                      Choice{{102, INV}, 25, 3}, Choice{{PGG, 109, INV}, 25, 20}, Choice{{ESC}, 25, 0},
                      Choice{{GIU, ESC}, 3, 0}));

TEST_F(FileDialogTest, TheButtonsOfTheChooser) {
  for (int i = 1; i <= 12; ++i) WriteFile("F" + std::to_string(100 + i) + ".DAT", "");
  struct Case {
    std::vector<std::pair<int, int>> clicks;
    const char* result;
  };
  const std::pair<int, int> up{345, 267}, down{345, 307}, ok{406, 267}, cancel{406, 307};
  // The third case goes down once and up twice: the second step up finds the first entry and stays
  // there, giving F101.
  for (const Case& c : {Case{{ok}, "F101.DAT"}, Case{{down, down, ok}, "F103.DAT"}, Case{{down, up, up, ok}, "F101.DAT"},
                        Case{{down, cancel}, ""}}) {
    for (auto [x, y] : c.clicks) script.Click(x, y);
    EXPECT_EQ(Load("DAT"), c.result);
  }
}

TEST_F(FileDialogTest, NoMatchingFileSaysSo) {
  WriteFile("ALTRO.TXT", "");
  Frame message;
  // The message is a dialog of its own and needs INV to close it before LoadFile can return.
  script.Capture(&message).Key(INV);
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(DialogLine(message, 0), DialogLineOf("Nessun file *.ORS", 0));
  EXPECT_EQ(DialogLine(message, 1), DialogLineOf("\x8A stato trovato", 1));
}

TEST_F(FileDialogTest, NoMemoryForTheListGivesTheMessage) {
  WriteFile("GEN2024.ORS", "");
  dos::testing::fail_allocations_after(1);  // the error area of the first search, then nothing
  Frame message;
  script.Capture(&message).Key(INV);
  char name[13] = "x";
  // Called directly and not through Load, so here the screen is not compared afterwards.
  Run([&] { LoadFile("Carica", name, "ORS"); });
  EXPECT_TRUE(script.Spent());
  EXPECT_STREQ(name, "");
  EXPECT_EQ(DialogLine(message, 0), DialogLineOf("Memoria insufficiente", 0));
}

}  // namespace
}  // namespace runlib_test
