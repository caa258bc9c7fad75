// A month left with unsaved changes: "File non salvato!" answered "Si", and
// the save it asked for does not complete (a full disk cancelled at the
// critical-error window, or "Sovrascrivere ?" answered No). The month is not
// left: a step to another month does not happen, and the exit first says
// that the changes are not saved, then asks its own question. Esc at the
// question takes no step at all.
#include <cerrno>
#include <string>
#include <vector>

#include "tests/journeys/faults/cued_journey.h"

namespace apptest {
namespace {

using dos::testing::Op;

const std::string CHANGE_CELL = at::ClickCell(0, 1);  // B becomes C

class UnsavedStep : public CuedJourney {
 protected:
  // May 2024 on disk, loaded at start.
  void SetUp() override {
    CuedJourney::SetUp();
    Write("Orsel.Cfg", Config(30));
    MonthRows m;
    m.cells = {"ABCDL", "LDCBA"};
    old_month = m.Text();
    Write("Mag2024.ORS", old_month);
  }

  // The cell changed, then `leave` (a step or Esc), "Si" to save and "Si"
  // to overwrite; then, as `fault` says, the write fails on a full disk and
  // the error window is cancelled, or the overwrite is declined. `after`
  // runs once the program is back on its main screen.
  int LeaveWithoutSaving(const std::string& leave, bool fault, const std::string& after) {
    const std::string changed = CHANGE_CELL + "snap changed.png\n" + leave + "text s\n";
    if (!fault) return PlayParts({{changed + "text n\nwait 20\n" + after, nullptr}});
    return PlayParts({
        {changed + "text s\n", Arm(Op::write, ENOSPC, 300)},
        {"snap fault.png\nEsc\n", Clear()},
        {"wait 20\n" + after, nullptr},
    });
  }

  // The month in memory is May with its change, unsaved; its file as it was.
  void ExpectStillChangedAndUnsaved() {
    EXPECT_EQ(MesCor, 5);
    EXPECT_EQ(AnnCor, 2024);
    EXPECT_EQ(SVI, 1);
    EXPECT_EQ(SAL, 0);
    EXPECT_EQ(L[0].tur[1], 'C');
    EXPECT_EQ(Read("Mag2024.ORS"), old_month);
  }

  std::string old_month;
};

TEST_F(UnsavedStep, AStepWhoseSaveDidNotCompleteStaysOnTheMonth) {
  const struct {
    const char* how;
    std::string step;
    bool fault;
  } rows[] = {
      {"Right, disk full", "Right\n", true},
      {"Left, disk full", "Left\n", true},
      {"the > button, disk full", "click 104 70\n", true},
      {"the < button, disk full", "click 22 70\n", true},
      {"Right, overwrite declined", "Right\n", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.how);
    // The main screen as it was before the step; the next step asks again.
    EXPECT_EQ(LeaveWithoutSaving(r.step, r.fault, "snap after.png\n" + r.step + "snap again.png\n"),
              platform::headless::SCRIPT_END);
    if (r.fault) {
      EXPECT_TRUE(ShowsDialog(Snap("fault.png"), "Spazio insufficiente", "sul drive C"));
    }
    EXPECT_EQ(Snap("after.png"), Snap("changed.png")) << "the month was left";
    EXPECT_TRUE(ShowsDialog(Snap("again.png"), "Vuoi salvare", "le modifiche ?"));
    ExpectStillChangedAndUnsaved();
  }
}

TEST_F(UnsavedStep, AnExitWhoseSaveDidNotCompleteSaysSoBeforeItsQuestion) {
  for (const bool fault : {true, false}) {
    SCOPED_TRACE(fault ? "disk full" : "overwrite declined");
    EXPECT_EQ(LeaveWithoutSaving("Esc\n", fault, "snap told.png\nEnter\nsnap quit.png\ntext n\nwait 20\n"),
              platform::headless::SCRIPT_END);
    EXPECT_TRUE(ShowsDialog(Snap("told.png"), "Le modifiche", "non sono salvate"));
    EXPECT_TRUE(ShowsDialog(Snap("quit.png"), "Vuoi veramente", "uscire ?"));
    ExpectStillChangedAndUnsaved();
  }
  // Answered Si, the exit question still ends the program.
  EXPECT_EQ(LeaveWithoutSaving("Esc\n", true, "Enter\ntext s\n"), 0);
}

// Esc at "Vuoi salvare le modifiche ?" (closing its window comes as Esc
// too) cancels what asked: the month stays shown and unsaved, the exit asks
// nothing more, and the next step asks again.
TEST_F(UnsavedStep, EscAtTheQuestionTakesNoStep) {
  const struct {
    const char* how;
    std::string step;
  } rows[] = {
      {"Right", "Right\n"},          {"Left", "Left\n"},
      {"the > button", "click 104 70\n"}, {"the < button", "click 22 70\n"},
      {"Esc", "Esc\n"},              {"File Esci", at::Menu(0, 4)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.how);
    EXPECT_EQ(PlayParts({{CHANGE_CELL + "wait 20\nsnap changed.png\n" + r.step + "wait 20\nsnap asked.png\nEsc\nwait 20\n"
                          "snap after.png\n" + r.step + "wait 20\nsnap again.png\n",
                          nullptr}}),
              platform::headless::SCRIPT_END);
    EXPECT_TRUE(ShowsDialog(Snap("asked.png"), "Vuoi salvare", "le modifiche ?"));
    EXPECT_EQ(Snap("after.png"), Snap("changed.png")) << "the month was left";
    EXPECT_TRUE(ShowsDialog(Snap("again.png"), "Vuoi salvare", "le modifiche ?"));
    ExpectStillChangedAndUnsaved();
  }
}

}  // namespace
}  // namespace apptest
