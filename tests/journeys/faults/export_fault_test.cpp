// An export writes its files through the program's own file streams (the
// helper only makes the bytes), so a device error in an export meets the
// program's critical-error window.
#include <cerrno>

#include "tests/journeys/faults/cued_journey.h"

namespace apptest {
namespace {

using dos::testing::Op;

// The disk full half-way through the chart: the window says so, and
// "Riprova" once there is room writes the chart whole.
TEST_F(CuedJourney, ADeviceErrorInAnExportOpensTheProgramsWindowAndRetryWritesTheChart) {
  EXPECT_EQ(PlayParts({
                {DEVELOP + "F3\nwait 20\nEnter\n", Arm(Op::write, ENOSPC, 300)},
                {"snap fault.png\n", Clear()},
                {"Enter\nwait 20\nsnap done.png\nEnter\nwait 20\n", nullptr},
            }),
            platform::headless::SCRIPT_END);
  EXPECT_TRUE(ShowsDialog(Snap("fault.png"), "Spazio insufficiente", "sul drive C"));
  EXPECT_TRUE(ShowsDialog(Snap("done.png"), "File esportato:", "Mag2024.PDF"));
  const std::string pdf = Read("Mag2024.PDF");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

}  // namespace
}  // namespace apptest
