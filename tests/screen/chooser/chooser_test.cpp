/*
 * Checks how month files are ordered by name and how the window that lets the user pick one
 * behaves. The ordering tests call the comparator directly, on pairs and through a sort. The
 * window tests put files in a scratch directory, queue keys and clicks in a script, and only then
 * open the window, which consumes them. Results are judged by the name returned and by screens,
 * compared with each other or with a stored picture.
 */
#include "rota/app/chooser.h"

#include <png.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "tests/support/script.h"
#include "platform/graphics.h"

namespace rota_test {
namespace {

using namespace support;

using Names = std::vector<std::string>;

// A comparator promises only the sign of its result, so magnitudes are reduced to -1, 0 or 1
// before comparing.
int Sign(int v) { return (v > 0) - (v < 0); }

// The comparator gets pointers to fixed 13-byte records, room for an 8.3 name and its terminator,
// so the strings are copied into such records for qsort and back afterwards.
Names Sorted(Names names) {
  std::vector<std::array<char, 13>> list(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) std::snprintf(list[i].data(), 13, "%s", names[i].c_str());
  std::qsort(list.data(), list.size(), 13, sortfil);
  Names out;
  for (const auto& n : list) out.emplace_back(n.data());
  return out;
}

// Alphabetical order would put DIC2024 first and GEN2025 next to GEN2024.
TEST(Sortfil, OrdersByYearThenByMonth) {
  EXPECT_EQ(Sorted({"GEN2025.ORS", "DIC2024.ORS", "FEB2024.ORS", "GEN2024.ORS"}),
            (Names{"GEN2024.ORS", "FEB2024.ORS", "DIC2024.ORS", "GEN2025.ORS"}));
}

struct Pair {
  const char* a;
  const char* b;
  int sign;
};

class SortfilPairs : public ::testing::TestWithParam<Pair> {};

TEST_P(SortfilPairs, ComparesYearAndExtensionFirst) {
  char a[13], b[13];
  std::snprintf(a, sizeof a, "%s", GetParam().a);
  std::snprintf(b, sizeof b, "%s", GetParam().b);
  // Both argument orders are tried, since a sort relies on the comparator being antisymmetric; a
  // tie must stay 0 either way.
  EXPECT_EQ(Sign(sortfil(a, b)), GetParam().sign);
  EXPECT_EQ(Sign(sortfil(b, a)), -GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortfilPairs,
    ::testing::Values(Pair{"DIC2023.ORS", "GEN2024.ORS", -1},  // the year before any month
                      Pair{"SET2024.ORS", "OTT2024.ORS", -1}, Pair{"Mar2024.ORS", "FEB2024.ORS", 1},
                      Pair{"dic2024.ORS", "Nov2024.ORS", 1},   // months without regard to case
                      Pair{"XYZ2024.ORS", "GEN2024.ORS", 0},   // no month counts as January
                      Pair{"XYZ2024.ORS", "FEB2024.ORS", -1}, Pair{"GEN2024.ORS", "GEN2024.TXT", -1},
                      Pair{"GEN2024.ORS", "GEN2024.ORS", 0}));

// The i-th (from 1) of a list of months in the chooser's order: January
// 2020 onwards.
std::string Month(int i) {
  static const char* const prefix[12] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                         "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
  // For example, i = 11 gives NOV2020.ORS and i = 13 gives GEN2021.ORS.
  return prefix[(i - 1) % 12] + std::to_string(2020 + (i - 1) / 12) + ".ORS";
}

class Chooser : public ScreenTest {
 protected:
  // The month files from..to (and a file of another kind) are all there is.
  void Files(int from, int to) {
    // Emptying the directory first lets one test call this again for a different list.
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove(e.path());
    std::ofstream(dir / "ALTRO.TXT");
    // The newest month is created first, so creation order is the reverse of the order expected in
    // the window.
    for (int i = to; i >= from; --i) std::ofstream(dir / Month(i));
  }
  std::string Choose() {
    // The buffer starts non-empty, so an empty result proves that the call cleared it.
    char name[13] = "rimasto";
    Run([&] { EXPECT_EQ(LoadFile2("Carica", name, "ORS"), name); });
    // Input left over would mean that the window closed earlier than the test planned.
    EXPECT_TRUE(script.Spent());
    return name;
  }
  // The screen after keys, then Esc.
  Frame View(const std::vector<int>& keys) {
    Frame f;
    for (int k : keys) script.Key(k);
    // The capture fills f only while Choose runs, so f must not be read before that; Esc then
    // closes the window.
    script.Capture(&f).Key(ESC);
    Choose();
    return f;
  }
};

struct Choice {
  int files;
  std::vector<int> keys;  // key codes, or 100 + a row to click on
  int chosen;             // from 1; 0 for none
};

class Choices : public Chooser, public ::testing::WithParamInterface<Choice> {};

TEST_P(Choices, EnterOrOkTakesTheSelectedName) {
  Files(1, GetParam().files);
  const Frame before = Snapshot();
  for (int k : GetParam().keys) {
    // Values from 100 are rows counted from 0, each 13 pixels high: 102 clicks at y = 191 + 26 =
    // 217, the third name.
    if (k >= 100)
      script.Click(260, 191 + 13 * (k - 100));
    else
      script.Key(k);
  }
  EXPECT_EQ(Choose(), GetParam().chosen ? Month(GetParam().chosen) : "");
  EXPECT_EQ(Snapshot(), before);  // the screen under the window is back
}

// With 25 names a page down moves from the 1st to the 11th; with 3 it stops at the last. Up on the
// first name stays there.
INSTANTIATE_TEST_SUITE_P(Lists, Choices,
                         ::testing::Values(Choice{25, {INV}, 1}, Choice{25, {PGG, INV}, 11}, Choice{25, {END, INV}, 25},
                                           Choice{25, {END, HOM, INV}, 1}, Choice{25, {SU, INV}, 1},
                                           Choice{3, {END, INV}, 3}, Choice{3, {PGG, INV}, 3},
                                           Choice{4, {102, INV}, 3}, Choice{4, {GIU, ESC}, 0}));

TEST_F(Chooser, OkButtonAndArrowsAreClicked) {
  Files(1, 4);
  // The selection goes 1, 2, 3, 2, so Ok gives the second month.
  script.Click(345, 307).Click(345, 307).Click(345, 267).Click(406, 267);  // down, down, up, Ok
  EXPECT_EQ(Choose(), Month(2));
  script.Click(406, 307);  // "Annulla"
  EXPECT_EQ(Choose(), "");
}

// The pages of a long list look as a shorter list does when it starts
// there: the same rows, the same selection, the same name field.
TEST_F(Chooser, PagesOfTwentyFiveNames) {
  Files(1, 25);
  const Frame top = View({});
  const Frame page_down = View({PGG});
  const Frame end = View({END});
  const Frame home = View({END, HOM});
  EXPECT_EQ(home, top);

  Files(11, 25);  // names 11..20 shown, the eleventh selected
  EXPECT_EQ(page_down, View({}));
  Files(16, 25);  // names 16..25 shown, the last selected
  // Nine steps down from name 16 reach name 25.
  EXPECT_EQ(end, View({GIU, GIU, GIU, GIU, GIU, GIU, GIU, GIU, GIU}));
  // Guards the comparison above: the moved selection must be visible on the screen.
  EXPECT_NE(end, View({}));
}

TEST_F(Chooser, NoFileSaysSoAndGivesNothing) {
  std::ofstream(dir / "ALTRO.TXT");
  Frame message, expected;
  script.Capture(&message).Key(INV);
  EXPECT_EQ(Choose(), "");
  script.Capture(&expected).Key(INV);
  // The same message drawn directly serves as the expected picture.
  Run([] { Messaggio("Carica", "Nessun file *.ORS", "\x8A stato trovato"); });
  EXPECT_EQ(message, expected);
}

std::vector<uint32_t> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // The header already gives the size, so a picture of other dimensions is refused before its
  // pixels are decoded.
  if (image.width != SCREEN_W || image.height != SCREEN_H ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return {};
  std::vector<uint32_t> pixels(SCREEN_W * SCREEN_H);
  // Packs each pixel as 0xRRGGBB, so that it can be compared with the framebuffer's words.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  return pixels;
}

TEST_F(Chooser, LooksAsItsReference) {
  for (const char* f : {"GEN2025.ORS", "DIC2024.ORS", "FEB2024.ORS", "GEN2024.ORS"}) std::ofstream(dir / f);
  std::vector<uint32_t> shown(SCREEN_W * SCREEN_H);
  std::string written = (std::filesystem::temp_directory_path() / "orsel-chooser.png").string();
  script.Key(GIU)
      .Do([&] {
        // Both copies are taken while the window is still open, after the selection moved down and
        // before Esc.
        platform::framebuffer_rgb(shown.data());
        platform::write_png(written.c_str());
      })
      .Key(ESC);
  Choose();
  const std::vector<uint32_t> reference = ReadPng(ORSEL_FIXTURES "/screens/chooser.png");
  // Stopping here leaves the written picture on disk for inspection.
  ASSERT_FALSE(reference.empty()) << "no reference; this run's screen is " << written;
  EXPECT_TRUE(shown == reference) << "the screen differs from its reference; this run's screen is " << written;
  if (shown == reference) std::filesystem::remove(written);  // kept only to be looked at
}

}  // namespace
}  // namespace rota_test
