// Journeys of undo and redo on the main screen: each kind of change taken
// back with Ctrl+Z and made again with Ctrl+Y (and Ctrl+Shift+Z), the
// screen and the folder's files as they were, byte for byte; back to where
// the month was saved; a fresh history after a month step or a load; a
// file changed outside the program in the meantime left alone.
#include <filesystem>
#include <map>

#include "rota/core/state.h"
#include "tests/journeys/faults/cued_journey.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

const int END = platform::headless::SCRIPT_END;

// What a step may change: the month shown, its flags, the screen (the undo
// line aside) and every file of the folder but the snapshots.
struct Seen {
  std::string month;
  int sal = -1;
  Frame screen;
  std::map<std::string, std::string> files;
};

std::string MonthText() {
  std::string s = std::to_string(MesCor) + "/" + std::to_string(AnnCor) + " NT " + std::to_string(NT) + " SVI " +
                  std::to_string(SVI) + " figures " + std::to_string(NAL) + std::to_string(NBL) + std::to_string(NCL) +
                  std::to_string(NDL) + std::to_string(NAS) + std::to_string(NBS) + std::to_string(NCS) +
                  std::to_string(NDS) + " letters " + std::string{char(turA), char(turB), char(turC), char(turD), char(turL)};
  for (int r = 0; r < NT; ++r) s += std::string("\n") + L[r].nom + "|" + L[r].tur;
  return s;
}

class Undo : public CuedJourney {
 protected:
  Seen Look() {
    Seen s{MonthText(), SAL, WithoutUndoLine(Snapshot()), {}};
    for (const auto& e : fs::directory_iterator(fs::current_path()))
      if (e.path().extension() != ".png") s.files[e.path().filename().string()] = Read(e.path().filename().string());
    return s;
  }
  static void ExpectSame(const Seen& a, const Seen& b, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.sal, b.sal);
    EXPECT_TRUE(SameFrame(a.screen, b.screen));
    EXPECT_EQ(a.files, b.files);
  }
};

std::string RightClick(int i, int j) { return "rclick " + at::Cell(i, j) + "\n"; }

struct Kind {
  const char* name;
  std::string before;  // brings the month to where the change starts
  std::string change;
  const char* label;   // what the undo line names
  const char* previous = "Sviluppa norm.";  // what it names before the change ("" for nothing)
};

class EachKind : public Undo, public ::testing::WithParamInterface<Kind> {};

// The change, Ctrl+Z, Ctrl+Y, Ctrl+Z and Ctrl+Shift+Z: each undo gives back
// the month, the screen and the files as they were before, each redo as
// they were after.
TEST_P(EachKind, IsTakenBackWholeAndMadeAgain) {
  const Kind& k = GetParam();
  Write("Orsel.Cfg", Config(8));
  Seen before, after;
  const std::string undo_line = std::string("Annulla: ") + k.label, redo_line = std::string("Ripeti: ") + k.label;
  EXPECT_EQ(PlayParts({
                {k.before + "wait 20\n", [&] { before = Look(); }},
                {k.change + "wait 20\n",
                 [&] {
                   after = Look();
                   EXPECT_TRUE(ShowsUndoLine(Snapshot(), undo_line));
                   EXPECT_TRUE(after.month != before.month || after.files != before.files) << "nothing changed";
                 }},
                {"Ctrl+Z\nwait 20\n",
                 [&] {
                   ExpectSame(Look(), before, "undone");
                   EXPECT_TRUE(ShowsUndoLine(Snapshot(), *k.previous ? std::string("Annulla: ") + k.previous : "", redo_line));
                 }},
                {"Ctrl+Y\nwait 20\n", [&] { ExpectSame(Look(), after, "redone"); }},
                {"Ctrl+Z\nwait 20\n", [&] { ExpectSame(Look(), before, "undone again"); }},
                {"Ctrl+Shift+Z\nwait 20\n", [&] { ExpectSame(Look(), after, "redone with Ctrl+Shift+Z"); }},
            }),
            END);
}

const std::string DEVELOPED = DEVELOP + "wait 20\n";
const std::string SAVED = DEVELOPED + SAVE + "wait 20\nEnter\n";

INSTANTIATE_TEST_SUITE_P(
    Journeys, EachKind,
    ::testing::Values(
        Kind{"ACell", SAVED, at::ClickCell(0, 1), "Cella"},
        Kind{"TheNormalDevelopment", "", DEVELOP, "Sviluppa norm.", ""},
        Kind{"TheConditionalDevelopment", "", at::Menu(2, 3), "Sviluppa cond.", ""},
        Kind{"ARightClickAbsence", "", RightClick(1, 1), "Assenza", ""},
        // The absence and the cover it was offered, one step.
        Kind{"ARightClickAbsenceCovered", DEVELOPED, RightClick(0, 1) + "wait 20\ntext s\nwait 20\nEsc\n", "Assenza"},
        Kind{"Copri", DEVELOPED + RightClick(0, 1) + "wait 20\ntext n\n", "F4\nwait 20\ntext c\nwait 20\nEsc\nwait 20\nEsc\n",
             "Copri", "Assenza"},
        Kind{"AWorkerInserted", DEVELOPED + "End\n", "Ins\nwait 20\nEsc\n", "Inserisci"},
        Kind{"AWorkerDeleted", DEVELOPED + "Down\n", "Del\nwait 20\ntext s\n", "Cancella"},
        Kind{"AWorkerRenamed", DEVELOPED, "Enter\n" + Repeat("Backspace", 12) + Type("Ada") + "Enter\n", "Rinomina"},
        // Her line in Assenze.txt renamed, and the configuration saved at
        // the offer: Orsel.Cfg goes back and forth with the line.
        Kind{"AWorkerRenamedWithTheConfigurationSaved", DEVELOPED + RightClick(0, 1) + "wait 20\ntext n\n",
             "Enter\n" + Repeat("Backspace", 12) + Type("Ada") + "Enter\nwait 20\ntext s\n", "Rinomina", "Assenza"},
        Kind{"TheParameters", DEVELOPED, at::Menu(1, 0) + "text +\nEnter\n", "Parametri"},
        Kind{"TheShiftLetters", DEVELOPED, at::Menu(1, 1) + "F1\nBackspace\ntext X\nEnter\nEnter\n", "Def. Orsel"},
        Kind{"AnAbsenceAddedInF4", "", "F4\nwait 20\ntext a\nwait 20\nEnter\nwait 20\nEsc\n", "Aggiungi", ""},
        Kind{"TheConfigurationLoaded", at::Menu(1, 0) + "text +\nEnter\n", at::Menu(1, 2), "Carica config.", "Parametri"}),
    [](const auto& info) { return std::string(info.param.name); });

// A month file loaded at start: May 2024 of eight workers.
class FromAFile : public Undo {
 protected:
  void SetUp() override {
    Undo::SetUp();
    Write("Orsel.Cfg", Config(8));
    MonthRows m;
    m.fig[0] = 8;
    m.cells = {"ABCDLABCDL", "LDCBALDCBA"};
    Write("Mag2024.ORS", m.Text());
  }
};

// Two changes after the save: undoing one leaves the month unsaved (the
// step asks), undoing both brings it back to its file (the step does not).
TEST_F(FromAFile, AnUndoBackToTheSavedMonthLeavesNothingUnsaved) {
  const std::string two = at::ClickCell(0, 1) + at::ClickCell(1, 1) + "wait 20\n";
  EXPECT_EQ(PlayParts({{two + "Ctrl+Z\nwait 20\n", [] { EXPECT_EQ(SAL, 0); }},
                       {"Right\nwait 20\nsnap asked.png\nEsc\nwait 20\nCtrl+Z\nwait 20\n", [] { EXPECT_EQ(SAL, 1); }},
                       {"Right\nwait 20\n", nullptr}}),
            END);
  EXPECT_TRUE(ShowsDialog(Snap("asked.png"), "Vuoi salvare", "le modifiche ?"));
  EXPECT_EQ(MesCor, 6);  // the step went without a question
}

// 100 cell changes are all taken back, to the month as loaded; the next
// Ctrl+Z finds nothing more: a load starts afresh.
TEST_F(FromAFile, AHundredStepsAreKeptAndALoadStartsAfresh) {
  Seen loaded;
  EXPECT_EQ(PlayParts({{"wait 20\n", [&] { loaded = Look(); }},
                       // Round the cycle of a Thursday, blank to D and over again.
                       {Repeat(at::ClickCell(2, 1).substr(0, at::ClickCell(2, 1).size() - 1), 100) + "wait 20\n",
                        [] { EXPECT_EQ(L[2].tur[1], 'D'); }},
                       {Repeat("Ctrl+Z", 100) + "wait 20\n", [&] { ExpectSame(Look(), loaded, "all undone"); }},
                       {"Ctrl+Z\nwait 20\n", [&] { ExpectSame(Look(), loaded, "nothing more"); }}}),
            END);
  EXPECT_TRUE(ShowsUndoLine(Snapshot(), "", "Ripeti: Cella"));
}

// A changed cell saved ("Si" to overwrite, then the message), a step to
// June and back: nothing to undo, the cell stays as saved.
TEST_F(FromAFile, AMonthStepStartsAfresh) {
  Frame back;
  EXPECT_EQ(PlayParts({{at::ClickCell(0, 1) + "wait 20\n" + SAVE + "wait 20\nEnter\nwait 20\nEnter\nRight\nwait 20\n"
                        "Left\nwait 20\n",
                        [&] { back = Snapshot(); }},
                       {"Ctrl+Z\nwait 20\n", nullptr}}),
            END);
  EXPECT_TRUE(ShowsUndoLine(back, ""));
  EXPECT_EQ(L[0].tur[1], 'C');
  EXPECT_TRUE(SameFrame(Snapshot(), back));
}

// Assenze.txt written by a person after the right click is not the file the
// step left: the undo says so and leaves it, and takes back the rest.
TEST_F(Undo, AFileChangedOutsideInTheMeantimeIsLeftAndSaid) {
  Write("Orsel.Cfg", Config(8));
  const std::string edited = "Nome 3;06/05/2024;;P\r\n";
  EXPECT_EQ(PlayParts({{RightClick(1, 1) + "wait 20\n", [&] { Write("Assenze.txt", edited); }},
                       {"Ctrl+Z\nwait 20\nsnap said.png\nEnter\nwait 20\n", nullptr}}),
            END);
  ExpectDialog(Snap("said.png"), "Cambiato nel frattempo:", "Assenze.txt");
  EXPECT_EQ(Read("Assenze.txt"), edited);
  EXPECT_TRUE(ShowsUndoLine(Snapshot(), "", "Ripeti: Assenza"));
}

}  // namespace
}  // namespace apptest
