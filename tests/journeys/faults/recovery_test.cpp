// A program ended from outside (SIGTERM at logout or shutdown, SIGHUP when
// its terminal goes, SIGINT) with an unsaved month keeps that month in a
// .REC beside the month file and ends as the signal ends a program; the
// next start offers it back.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "rota/core/month_file.h"
#include "rota/core/state.h"
#include "tests/journeys/faults/child_program.h"

namespace apptest {
namespace {

const std::string CHANGE_CELL = at::ClickCell(0, 1);  // B becomes C
const char* const kAsk0 = "Modifiche non salvate";
const char* const kAsk1 = "trovate: recuperarle ?";

class Recovery : public ChildJourney {
 protected:
  // May 2024 on disk, with B in cell (0, 1).
  void SetUp() override {
    ChildJourney::SetUp();
    MonthRows m;
    m.cells = {"ABCDL", "LDCBA"};
    saved = m.Text();
    Write("Mag2024.ORS", saved);
  }

  // The cell (0, 1) of a month file, or 0 when it does not read.
  static char Cell01(const char* file) {
    const Result<Month> m = ReadMonthFile(file);
    return m ? m->row[0].tur[1] : 0;
  }

  bool NoTemporaries() {
    for (const auto& e : std::filesystem::directory_iterator(Path("")))
      if (e.path().filename().string()[0] == '.') return false;
    return true;
  }

  std::string saved;
};

class EndSignal : public Recovery, public ::testing::WithParamInterface<int> {};

TEST_P(EndSignal, KeepsTheUnsavedMonthAndEndsAsTheSignalDoes) {
  const int sig = GetParam();
  ASSERT_TRUE(StartChild(CHANGE_CELL));
  const int status = EndChild(sig);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), sig);
  EXPECT_EQ(Read("Mag2024.ORS"), saved) << "nothing is saved behind the user's back";
  EXPECT_EQ(Cell01("Mag2024.REC"), 'C') << "the month as it stood should be kept";
  EXPECT_TRUE(NoTemporaries());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Taken back at the next start: the month as it stood, developed and not
// saved; saving it removes the .REC.
TEST_F(Recovery, TheNextStartTakesItBackAndASaveEndsIt) {
  ASSERT_TRUE(StartChild(CHANGE_CELL));
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  ASSERT_TRUE(Exists("Mag2024.REC"));
  EXPECT_EQ(Play("snap ask.png\ntext s\nwait 20\nsnap back.png\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("ask.png"), kAsk0, kAsk1);
  ExpectCell(Snap("back.png"), 0, 1, 'C', 15);
  EXPECT_EQ(L[0].tur[1], 'C');
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(SAL, 0);
  EXPECT_TRUE(Exists("Mag2024.REC")) << "kept until the month is saved";

  EXPECT_EQ(Play("text s\n" + SAVE + "text s\nsnap saved.png\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS");
  EXPECT_EQ(Cell01("Mag2024.ORS"), 'C');
  EXPECT_FALSE(Exists("Mag2024.REC"));
}

// "No" leaves the month as its file has it and sets the .REC aside as
// .RE~, which it names; the next start asks nothing.
TEST_F(Recovery, NoSetsTheRecoveryAsideAndSaysSo) {
  ASSERT_TRUE(StartChild(CHANGE_CELL));
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  EXPECT_EQ(Play("text n\nsnap aside.png\nEnter\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("aside.png"), "Messe da parte in:", "Mag2024.RE~");
  EXPECT_EQ(L[0].tur[1], 'B');
  EXPECT_EQ(SAL, 1);
  EXPECT_FALSE(Exists("Mag2024.REC"));
  EXPECT_EQ(Cell01("Mag2024.RE~"), 'C') << "the unsaved month should be kept aside";
  EXPECT_EQ(Read("Mag2024.ORS"), saved);
  EXPECT_EQ(Play("wait 20\nsnap look.png\n"), platform::headless::SCRIPT_END);
  EXPECT_FALSE(ShowsDialog(Snap("look.png"), kAsk0, kAsk1));
}

// Esc (a reflex key, or the window closed) answers nothing: the .REC stays
// and the question comes again at the next showing of the month, after a
// step away and back as at the next start.
TEST_F(Recovery, EscKeepsTheRecoveryAndAsksAgain) {
  ASSERT_TRUE(StartChild(CHANGE_CELL));
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  EXPECT_EQ(Play("Esc\nwait 20\nsnap after.png\nRight\nLeft\nwait 20\nsnap again.png\n"),
            platform::headless::SCRIPT_END);
  EXPECT_FALSE(ShowsDialog(Snap("after.png"), kAsk0, kAsk1));
  ExpectDialog(Snap("again.png"), kAsk0, kAsk1);
  EXPECT_EQ(Cell01("Mag2024.REC"), 'C');
  EXPECT_EQ(Play("Esc\nwait 20\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(L[0].tur[1], 'B');
  EXPECT_EQ(Cell01("Mag2024.REC"), 'C');
  EXPECT_FALSE(Exists("Mag2024.RE~"));
  EXPECT_EQ(Play("wait 20\nsnap look.png\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("look.png"), kAsk0, kAsk1);
}

// Left unanswered, the .REC outlives a save of the month as its file had
// it: it is set aside as .RE~, not removed.
TEST_F(Recovery, ASaveAfterEscSetsTheRecoveryAside) {
  ASSERT_TRUE(StartChild(CHANGE_CELL));
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  EXPECT_EQ(Play("Esc\nwait 20\n" + at::ClickCell(1, 1) + SAVE + "text s\nEnter\nwait 20\n"),
            platform::headless::SCRIPT_END);
  EXPECT_NE(Read("Mag2024.ORS"), saved) << "the month should be saved";
  EXPECT_EQ(Cell01("Mag2024.ORS"), 'B');
  EXPECT_FALSE(Exists("Mag2024.REC"));
  EXPECT_EQ(Cell01("Mag2024.RE~"), 'C') << "the unsaved month left unanswered should be kept aside";
}

// Left unanswered and the month changed again, a program ended from outside
// keeps both: the earlier unsaved month aside as .RE~, the new one as .REC.
TEST_F(Recovery, AnEndAfterEscKeepsTheEarlierRecoveryAside) {
  ASSERT_TRUE(StartChild(CHANGE_CELL));
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  ASSERT_TRUE(StartChild("Esc\nwait 20\n" + at::ClickCell(0, 1) + at::ClickCell(0, 1)));  // B, C, D
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM, 1)));
  EXPECT_EQ(Cell01("Mag2024.RE~"), 'C');
  EXPECT_EQ(Cell01("Mag2024.REC"), 'D');
  EXPECT_EQ(Read("Mag2024.ORS"), saved);
}

// Ended from outside while "File salvato" is shown: the month was written
// whole, so it is saved; no .REC is left and the next start asks nothing.
TEST_F(Recovery, AnEndWhileTheSaveIsConfirmedLeavesNoRecovery) {
  ASSERT_TRUE(StartChild(CHANGE_CELL + SAVE + "text s\nsnap saved.png\n"));
  ExpectDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS");
  ASSERT_TRUE(WIFSIGNALED(EndChild(SIGTERM)));
  EXPECT_FALSE(Exists("Mag2024.REC"));
  EXPECT_EQ(Cell01("Mag2024.ORS"), 'C');
  EXPECT_EQ(Play("wait 20\nsnap look.png\n"), platform::headless::SCRIPT_END);
  EXPECT_FALSE(ShowsDialog(Snap("look.png"), kAsk0, kAsk1));
  EXPECT_EQ(L[0].tur[1], 'C');
  EXPECT_EQ(SAL, 1);
}

// A month with nothing unsaved leaves nothing behind.
TEST_F(Recovery, NothingUnsavedWritesNoRecovery) {
  ASSERT_TRUE(StartChild(""));
  const int status = EndChild(SIGTERM);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_FALSE(Exists("Mag2024.REC"));
}

// The question comes when the .REC is not older than the month file or
// there is no month file, also for a month stepped to.
TEST_F(Recovery, AskedOnlyForARecoveryNotOlderThanItsMonthFile) {
  namespace fs = std::filesystem;
  MonthRows june;  // the month looked at, in its file and its .REC
  june.cells = {"AD"};
  const auto now = fs::file_time_type::clock::now();
  const struct {
    const char* what;
    std::string script;  // from start-up to the month looked at
    bool month_file;
    int rec_age_s, file_age_s;  // seconds ago
    bool asked;
  } rows[] = {
      {"newer than its file", "", true, 10, 100, true},
      {"older than its file", "", true, 100, 10, false},
      {"no month file", "", false, 10, 0, true},
      {"a month stepped to", "Right\n", true, 10, 100, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const bool june_step = !r.script.empty();
    const std::string file = june_step ? "Giu2024.ORS" : "Mag2024.ORS";
    const std::string rec = june_step ? "Giu2024.REC" : "Mag2024.REC";
    fs::remove(Path("Mag2024.ORS"));
    june.mese = june_step ? 6 : 5;
    Write(rec, june.Text());
    fs::last_write_time(Path(rec), now - std::chrono::seconds(r.rec_age_s));
    if (r.month_file) {
      Write(file, june.Text());
      fs::last_write_time(Path(file), now - std::chrono::seconds(r.file_age_s));
    }
    EXPECT_EQ(Play(r.script + "wait 20\nsnap look.png\n"), platform::headless::SCRIPT_END);
    EXPECT_EQ(ShowsDialog(Snap("look.png"), kAsk0, kAsk1), r.asked);
    EXPECT_TRUE(Exists(rec)) << "the question left unanswered removes nothing";
    fs::remove(Path(rec));
    fs::remove(Path(file));
  }
}

}  // namespace
}  // namespace apptest
