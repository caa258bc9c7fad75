// Where the window and its parts stand, to the pixel, and the two pages
// against their reference pictures. Set ORSEL_UPDATE_SCREENS to write the
// references anew from what the pages draw now.
#include <cstdlib>

#include "setup_fixture.h"

namespace setuptest {
namespace {

class Layout : public Setup {
 protected:
  // The page of code as it stands open, in colour numbers.
  Frame Page(int code) {
    EXPECT_TRUE(Run(code, {"snap page.png", "Esc"}));
    const Frame f = ReadSnap("page.png");
    EXPECT_EQ(f.size(), static_cast<size_t>(SCREEN_W * SCREEN_H));
    return f;
  }

  struct Px {
    int x, y, col;
  };
  static void ExpectPixels(const std::vector<uint8_t>& f, std::initializer_list<Px> px) {
    for (const Px& p : px) EXPECT_EQ(At(f, p.x, p.y), p.col) << "(" << p.x << "," << p.y << ")";
  }
};

TEST_F(Layout, WindowCoversItsAreaOnly) {
  const std::vector<uint8_t> f = Page(2);
  int outside = 0;
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x) {
      const bool in = x >= 130 && x <= 512 && y >= 120 && y <= 342 && !(x > 509 && y < 123) && !(x < 133 && y > 339);
      if (!in) outside += At(f, x, y) != 3;
    }
  EXPECT_EQ(outside, 0);
  ExpectPixels(f, {
                      {130, 120, 0}, {509, 339, 0}, {131, 121, 15},  // border and light edge
                      {510, 123, 0}, {512, 342, 0}, {133, 342, 0},   // shadow
                      {132, 122, 3}, {135, 125, 3}, {136, 126, 8},   // cyan band, sunken bevel
                      {137, 127, 0}, {139, 140, 3},                  // title bar
                      {137, 150, 0}, {140, 150, 7}, {140, 330, 7},   // body
                  });
}

// Arrow button 0, the worker count's decrement: a raised grey button with a
// left-pointing triangle, its columns growing from the tip on the left.
TEST_F(Layout, ArrowButton) {
  const std::vector<uint8_t> f = Page(2);
  ExpectPixels(f, {{160, 167, 0}, {177, 184, 0}, {161, 168, 15}, {161, 182, 15}, {176, 183, 8},
                   {176, 169, 8}, {161, 183, 7}, {176, 168, 7}, {162, 169, 7}, {175, 182, 7},
                   {159, 167, 7}, {178, 184, 7}});
  std::vector<int> column;
  for (int x = 162; x <= 175; ++x) {
    int n = 0;
    for (int y = 169; y <= 182; ++y) n += At(f, x, y) == 15;
    if (n) column.push_back(n);
  }
  ASSERT_GE(column.size(), 3u);
  EXPECT_LT(column.front(), column.back());
  EXPECT_TRUE(std::is_sorted(column.begin(), column.end()));
}

// The worker count's display showing 30: two cells 8 px apart centred in
// the panel, lit segments light green, unlit ones in the dark grey face.
TEST_F(Layout, DisplayDigits) {
  const std::vector<uint8_t> f = Page(2);
  ExpectPixels(f, {{180, 167, 0}, {181, 168, 15}, {216, 183, 0}, {185, 175, 8}, {191, 171, 8},
                   // "3" at (192, 171): top, upper right and middle lit, upper left unlit
                   {193, 171, 10}, {196, 171, 10}, {197, 172, 10}, {197, 175, 10}, {194, 176, 10},
                   {192, 172, 8}, {192, 177, 8}, {196, 181, 10},
                   // "0" at (200, 171): left segments lit, middle unlit
                   {200, 172, 10}, {200, 180, 10}, {201, 176, 8}, {204, 176, 8}, {201, 181, 10}, {206, 171, 8}});
}

// The letter field of A: a black ring round a dark grey face, the letter
// light cyan outlined in dark grey about the field's centre; the description
// beside it starts 8 px in from its left edge.
TEST_F(Layout, ShiftFields) {
  const std::vector<uint8_t> f = Page(3);
  ExpectPixels(f, {{175, 183, 0}, {195, 202, 0}, {175, 202, 0}, {176, 184, 8}, {194, 201, 8}, {205, 183, 0},
                   {375, 202, 0}, {206, 184, 8}});
  int x1 = SCREEN_W, x2 = -1, y1 = SCREEN_H, y2 = -1;
  for (int y = 184; y <= 201; ++y)
    for (int x = 176; x <= 194; ++x)
      if (At(f, x, y) == 11) x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  ASSERT_GE(x2, 0);
  EXPECT_LE(std::abs((x1 + x2) / 2 - 185), 1);
  EXPECT_LE(std::abs((y1 + y2) / 2 - 192), 1);
  int left = SCREEN_W;
  for (int y = 184; y <= 201; ++y)
    for (int x = 206; x <= 374; ++x)
      if (At(f, x, y) == 11) left = std::min(left, x);
  EXPECT_EQ(left, 213);
}

TEST_F(Layout, PagesMatchTheirReferences) {
  for (auto [code, name] : {std::pair{2, "setup_parameters.png"}, std::pair{3, "setup_shifts.png"}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Run(code, {"snap page.png", "Esc"}));
    const fs::path ref = fs::path(ORSEL_FIXTURES) / "screens" / name;
    if (std::getenv("ORSEL_UPDATE_SCREENS")) fs::copy_file("page.png", ref, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(SameFrame(ReadSnap("page.png"), ReadSnap(ref)));
  }
}

}  // namespace
}  // namespace setuptest
