#include <string>

#include "platform/backend.h"
#include "tests/unit/surface/surface_helpers.h"

namespace surface_test {
namespace {

class RecordingBackend final : public platform::Backend {
 public:
  const char* failure = nullptr;
  int opened = 0, closed = 0;
  Status open() override {
    // Counted before the failure is decided, so a refused open still shows as an attempt.
    ++opened;
    if (failure) return Fail(failure);
    return {};
  }
  void close() override { ++closed; }
  void pump() override {}
  void present() override {}
  void wait_event(int) override {}
  uint64_t now_ms() override { return 0; }
  [[noreturn]] void exit(int code) override { throw platform::ExitRequest{code}; }
};

class Graph : public Surface {
 protected:
  RecordingBackend backend;
  void SetUp() override {
    Surface::SetUp();
    platform::set_backend(&backend);
  }
  // The platform holds a pointer to a member of this fixture, so it is cleared before the fixture
  // is destroyed.
  void TearDown() override { platform::set_backend(nullptr); }
};

TEST_F(Graph, StartsOnTheBackendWithAClearScreen) {
  // A pixel and a colour other than the defaults, so that the start has something to reset.
  putpixel(5, 5, 9);
  setcolor(3);
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(backend.opened, 1);
  EXPECT_EQ(getpixel(5, 5), 0u);
  EXPECT_EQ(getcolor(), 15);
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 479);
  closegraph();
  EXPECT_EQ(backend.closed, 1);
}

TEST_F(Graph, AFailedStartGivesANegativeCodeWithTheBackendsReason) {
  backend.failure = "no display here";
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  const int code = graphresult();
  EXPECT_LT(code, 0);
  EXPECT_NE(std::string(grapherrormsg(code)).find("no display here"), std::string::npos);
  EXPECT_EQ(graphresult(), grOk);  // read once, then reset
}

// First a bad driver with a valid mode, then a valid driver with a bad mode, so each code answers
// to one cause.
TEST_F(Graph, UnknownDriverOrModeIsRefusedWithoutOpening) {
  int driver = 3, mode = VGAHI;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grInvalidDriver);
  driver = VGA;
  mode = 0;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grInvalidMode);
  EXPECT_EQ(backend.opened, 0);
  EXPECT_STRNE(grapherrormsg(grInvalidMode), grapherrormsg(grInvalidDriver));
}

}  // namespace
}  // namespace surface_test
