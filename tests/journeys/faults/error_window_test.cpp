// The critical-error window met by every command that does file work, at
// every step of it (open, write, flush, close, the spooler): once answered
// it gives back the screen it covered, so nothing is left drawn that a
// click could go through, and a failed export or save is never confirmed.
#include <cerrno>
#include <string>

#include "rota/core/state.h"
#include "tests/journeys/faults/cued_journey.h"

namespace apptest {
namespace {

using dos::testing::Op;

const char* const kNoFault = nullptr;

struct Command {
  const char* name;
  std::string before;   // lines before the command; the screen is then taken as it was
  std::string command;  // the command's lines; the fault comes with its file work
  Op op;                // unused when failing_spooler
  int err;
  long after;
  const char* line0;    // the window's first line
  std::string answer;   // lines that answer the window
  std::string close;    // lines that close what the command left open
  bool same_screen;     // the screen afterwards is the one from before the command
  bool failing_spooler = false;
};

void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

const std::string ESC = "Esc\n";
const std::string ANNULLA = "click 365 285\n";  // the window's right button, over cell (8, 14)

const Command kCommands[] = {
    {"StampaSpoolerFails", DEVELOP, at::Menu(2, 4), Op::open, 0, 0, "Errore di dispositivo", ESC, "", true, true},
    {"StampaAnnullaClicked", DEVELOP, at::Menu(2, 4), Op::open, 0, 0, "Errore di dispositivo", ANNULLA, "", true, true},
    {"EsportaTxtDiskFullMidFile", DEVELOP, at::Menu(0, 2), Op::write, ENOSPC, 300, "Spazio insufficiente", ESC, "", true},
    {"EsportaTxtAnnullaClicked", DEVELOP, at::Menu(0, 2), Op::write, ENOSPC, 300, "Spazio insufficiente", ANNULLA, "",
     true},
    {"EsportaHtmWriteProtected", DEVELOP, at::Menu(0, 3), Op::open, EROFS, 0, "Disco protetto", ESC, "", true},
    {"EsportaHtmFlushFault", DEVELOP, at::Menu(0, 3), Op::sync, EIO, 0, "Errore di scrittura", ESC, "", true},
    {"EsportaHtmRenameOnFullDisk", DEVELOP, at::Menu(0, 3), Op::rename, ENOSPC, 0, "Spazio insufficiente", ESC, "",
     true},
    {"SalvaFlushFault", DEVELOP, SAVE, Op::sync, EIO, 0, "Errore di scrittura", ESC, "", true},
    {"SalvaConfigDiskFull", "", at::Menu(1, 3), Op::write, ENOSPC, 40, "Spazio insufficiente", ESC, "", true},
    {"ViewerReadFault", "", at::Menu(3, 0), Op::read, EIO, 0, "Errore di lettura", ESC, "Esc\n", true},
    {"ChooserReadFault", "", at::Menu(0, 0) + "Enter\n", Op::read, EIO, 0, "Errore di lettura", ESC, "", true},
    {"MonthStepReadFault", "", "Right\n", Op::read, EIO, 0, "Errore di lettura", ESC, "", false},
    {"CaricaConfigReadFault", "", at::Menu(1, 2), Op::read, EIO, 0, "Errore di lettura", ESC, "", false},
};

class ErrorWindow : public CuedJourney, public ::testing::WithParamInterface<Command> {};

TEST_P(ErrorWindow, GivesTheScreenBackAndNothingIsConfirmed) {
  const Command& c = GetParam();
  Write("Orsel.Cfg", Config(30));
  Write("Orsel.hlp", "Aiuto\n");
  MonthRows june;
  june.mese = 6;
  Write("Giu2024.ORS", june.Text());
  if (c.failing_spooler) StandInSpooler("cat >/dev/null\nexit 1\n");
  const std::string cfg = Read("Orsel.Cfg");
  const int code = PlayParts({
      {c.before + "wait 20\nsnap before.png\n" + c.command,
       c.failing_spooler ? std::function<void()>() : [c] { dos::testing::fail(c.op, c.err, c.after, 1); }},
      {"snap fault.png\n" + c.answer + "wait 20\n" + c.close + "wait 20\nsnap after.png\n", Clear()},
  });
  EXPECT_EQ(code, platform::headless::SCRIPT_END);
  // A spooler that fails without a word: the reason is its exit status.
  const char* line1 = c.failing_spooler ? "lp: errore 1" : "sul drive C";
  EXPECT_TRUE(ShowsDialog(Snap("fault.png"), c.line0, line1));
  const Frame after = Snap("after.png");
  EXPECT_FALSE(ShowsDialog(after, c.line0, line1)) << "the window was left drawn";
  if (c.same_screen) {
    EXPECT_EQ(after, Snap("before.png")) << "the screen under the window should come back";
  }
  // Nothing half-done was kept or confirmed.
  EXPECT_FALSE(Exists("Mag2024.TXT"));
  EXPECT_FALSE(Exists("Mag2024.HTM"));
  EXPECT_FALSE(Exists("Mag2024.ORS"));
  EXPECT_EQ(Read("Orsel.Cfg"), cfg);
}

INSTANTIATE_TEST_SUITE_P(Commands, ErrorWindow, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// The month file read at start-up, while the screen is still being built
// with a black palette: the window is shown in its colours all the same,
// and the start-up goes on to an empty month.
TEST_F(CuedJourney, ADeviceErrorAtStartUpIsSeenAndAnswered) {
  MonthRows may;
  may.cells = {"ABC"};
  Write("Mag2024.ORS", may.Text());
  AtStart([] { dos::testing::fail(Op::read, EIO, 0, 1); });
  EXPECT_EQ(PlayParts({{"snap fault.png\nEsc\nwait 20\nsnap after.png\n", nullptr}}), platform::headless::SCRIPT_END);
  EXPECT_TRUE(ShowsDialog(Snap("fault.png"), "Errore di lettura", "sul drive C"));
  const Frame after = Snap("after.png");
  EXPECT_FALSE(ShowsDialog(after, "Errore di lettura", "sul drive C"));
  EXPECT_FALSE(ShowsDialog(after, "File danneggiato:", "Mag2024.ORS")) << "a device error is no damaged file";
  EXPECT_TRUE(TableEmpty(after));
  EXPECT_EQ(SVI, 0);
}

// An export whose file cannot be made (a folder has its name) is not
// confirmed: the retry question names the file, and after "Annulla" the
// screen is as it was.
TEST_F(CuedJourney, AnExportThatCannotBeWrittenIsNotConfirmed) {
  const struct {
    const char* file;
    std::string command;
  } exports[] = {{"Mag2024.TXT", at::Menu(0, 2)}, {"Mag2024.HTM", at::Menu(0, 3)}};
  for (const auto& e : exports) {
    SCOPED_TRACE(e.file);
    std::filesystem::create_directory(Path(e.file));
    EXPECT_EQ(PlayParts({{DEVELOP + "wait 20\nsnap before.png\n" + e.command +
                              "snap asked.png\nEsc\nwait 20\nsnap after.png\n",
                          nullptr}}),
              platform::headless::SCRIPT_END);
    EXPECT_TRUE(ShowsDialog(Snap("asked.png"), "Errore sul file", e.file));
    EXPECT_EQ(Snap("after.png"), Snap("before.png")) << "a failed export was confirmed";
    EXPECT_TRUE(std::filesystem::is_empty(Path(e.file)));
  }
}

// "Riprova" once the disk has room again writes the whole export, and only
// then is it confirmed.
TEST_F(CuedJourney, AnExportRetriedAfterTheFaultIsConfirmedWhole) {
  EXPECT_EQ(PlayParts({
                {DEVELOP + at::Menu(0, 2), Arm(Op::write, ENOSPC, 300)},
                {"snap fault.png\n", Clear()},
                {"Enter\nwait 20\nsnap done.png\nEnter\nwait 20\n", nullptr},
            }),
            platform::headless::SCRIPT_END);
  EXPECT_TRUE(ShowsDialog(Snap("fault.png"), "Spazio insufficiente", "sul drive C"));
  EXPECT_TRUE(ShowsDialog(Snap("done.png"), "File esportato:", "Mag2024.TXT"));
  const std::string retried = Read("Mag2024.TXT");
  EXPECT_EQ(PlayParts({{DEVELOP + at::Menu(0, 2) + "Enter\nwait 20\n", nullptr}}), platform::headless::SCRIPT_END);
  EXPECT_EQ(retried, Read("Mag2024.TXT")) << "the retried export should be the whole report";
}

}  // namespace
}  // namespace apptest
