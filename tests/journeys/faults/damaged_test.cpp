// Month files that are there but cannot be read: the month is shown empty
// with "File danneggiato:" and the name, and a save that replaces such a
// file first keeps its bytes as .BAK beside it. A save that cannot write
// its file (a folder has its name) says so, naming the file.
#include <filesystem>
#include <string>

#include "rota/core/month_file.h"
#include "rota/core/state.h"
#include "tests/journeys/faults/cued_journey.h"

namespace apptest {
namespace {

std::string CutShort() {
  MonthRows may;
  const std::string whole = may.Text();
  return whole.substr(0, whole.size() / 3);  // 30 workers declared, 9 there
}

std::string TextForNumbers() { return "5 2024\n30 sette 5 3 0 2 2 2 0\nNome 1\n"; }

struct Damage {
  const char* name;
  std::string bytes;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class Damaged : public CuedJourney, public ::testing::WithParamInterface<Damage> {};

TEST_P(Damaged, IsToldOfAndKeptAsBakWhenASaveReplacesIt) {
  const Damage& d = GetParam();
  Write("Mag2024.ORS", d.bytes);
  EXPECT_EQ(Play("snap told.png\nEnter\nwait 20\nsnap empty.png\n" + DEVELOP + SAVE +
                 "snap ask.png\ntext s\nsnap saved.png\nEnter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  ExpectDialog(Snap("told.png"), "File danneggiato:", "Mag2024.ORS");
  EXPECT_TRUE(TableEmpty(Snap("empty.png")));
  ExpectDialog(Snap("ask.png"), "Il file esiste gi\x85", "Sovrascrivere ?");
  ExpectDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS");
  EXPECT_EQ(Read("Mag2024.BAK"), d.bytes) << "the damaged bytes should be kept whole";
  EXPECT_TRUE(ReadMonthFile("Mag2024.ORS")) << "the new file should read";
  EXPECT_EQ(SAL, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, Damaged,
                         ::testing::Values(Damage{"CutShort", CutShort()}, Damage{"TextForNumbers", TextForNumbers()},
                                           Damage{"NotText", std::string("\x00\x1A\xFF\x0D", 4)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that reads is replaced without a word and without a copy.
TEST_F(CuedJourney, AReadableMonthFileIsReplacedWithoutACopy) {
  MonthRows may;
  Write("Mag2024.ORS", may.Text());
  EXPECT_EQ(Play(DEVELOP + SAVE + "text s\nsnap saved.png\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS");
  EXPECT_FALSE(Exists("Mag2024.BAK"));
}

// When the damaged bytes cannot be kept (a folder is named like the copy),
// nothing replaces them: the retry question names the copy, and after
// "Annulla" the month is still unsaved.
TEST_F(CuedJourney, DamagedBytesThatCannotBeKeptAreNotReplaced) {
  Write("Mag2024.ORS", CutShort());
  std::filesystem::create_directory(Path("Mag2024.BAK"));
  EXPECT_EQ(Play("Enter\n" + DEVELOP + SAVE + "text s\nsnap asked.png\nEsc\nwait 20\nsnap after.png\n"),
            platform::headless::SCRIPT_END);
  EXPECT_TRUE(ShowsDialog(Snap("asked.png"), "Errore sul file", "Mag2024.BAK"));
  EXPECT_FALSE(ShowsDialog(Snap("after.png"), "File salvato:", "Mag2024.ORS"));
  EXPECT_EQ(Read("Mag2024.ORS"), CutShort());
  EXPECT_EQ(SAL, 0);
}

// A folder named like the month file: "Salva" names the file in the retry
// question; once the folder is gone "Riprova" saves.
TEST_F(CuedJourney, ASaveOntoAFolderNamesTheFileAndRetries) {
  std::filesystem::create_directory(Path("Mag2024.ORS"));
  EXPECT_EQ(PlayParts({
                {DEVELOP + SAVE + "snap asked.png\nEsc\nwait 20\nsnap after.png\n", nullptr},
                {SAVE + "snap again.png\n", [this] { std::filesystem::remove(Path("Mag2024.ORS")); }},
                {"Enter\nsnap saved.png\nEnter\nwait 20\n", nullptr},
            }),
            platform::headless::SCRIPT_END);
  EXPECT_TRUE(ShowsDialog(Snap("asked.png"), "Errore sul file", "Mag2024.ORS"));
  EXPECT_FALSE(ShowsDialog(Snap("after.png"), "File salvato:", "Mag2024.ORS"));
  EXPECT_TRUE(ShowsDialog(Snap("again.png"), "Errore sul file", "Mag2024.ORS"));
  EXPECT_TRUE(ShowsDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS"));
  EXPECT_TRUE(ReadMonthFile("Mag2024.ORS"));
  EXPECT_EQ(SAL, 1);
}

// A damaged file picked in the chooser is told of too; the month shown stays.
TEST_F(CuedJourney, ADamagedFilePickedInTheChooserIsToldOf) {
  Write("Gen2025.ORS", TextForNumbers());
  EXPECT_EQ(Play(at::Menu(0, 0) + "Enter\nsnap told.png\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("told.png"), "File danneggiato:", "Gen2025.ORS");
  EXPECT_EQ(MesCor, 5);
  EXPECT_EQ(SVI, 0);
}

// A configuration with text where a figure belongs is told of at the start
// and on "Carica config.", as the command line refuses it: the defaults
// stand, and the file stays as it is until "Salva config." writes them.
TEST_F(CuedJourney, ADamagedConfigurationIsToldOfAndKeptUntilSaved) {
  const std::string damaged = "3 7 x 3 0 2 2 2 0\r\nx 3 0 2 2\r\nuno\r\ndue\r\ntre\r\nquattro\r\ncinque\r\nAnna\r\n";
  Write("Orsel.Cfg", damaged);
  EXPECT_EQ(Play("snap told.png\nEnter\nwait 20\nsnap start.png\n" + at::Menu(1, 2) +
                 "snap again.png\nEnter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  ExpectDialog(Snap("told.png"), "File danneggiato:", "Orsel.Cfg");
  EXPECT_FALSE(ShowsDialog(Snap("start.png"), "File danneggiato:", "Orsel.Cfg"));
  ExpectDialog(Snap("again.png"), "File danneggiato:", "Orsel.Cfg");
  EXPECT_EQ(NT, 30);
  EXPECT_EQ(NAL, 7);
  EXPECT_EQ(NBL, 5);
  EXPECT_EQ(turA, 'A');
  EXPECT_STREQ(L[0].nom, "Lavoratore 1");
  EXPECT_EQ(Read("Orsel.Cfg"), damaged);

  EXPECT_EQ(Play("Enter\nwait 20\n" + at::Menu(1, 3) + "wait 20\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(Read("Orsel.Cfg").substr(0, 20), "30 7 5 3 0 2 2 2 0\r\n");
}

}  // namespace
}  // namespace apptest
