// Whole-program journeys: the program runs on the headless backend in an
// empty folder of its own, driven by a script; the test looks at the files,
// the snapshots the script took, the last screen and the state it ended in.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DATA/date.h"
#include "platform/backend.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "rota/app/month_table.h"
#include "rota/app/orsel.h"
#include "rota/app/screen.h"
#include "rota/core/state.h"
#include "tests/support/dialog.h"
#include "tests/support/process.h"
#include "tests/support/folder.h"
#include "tests/support/pixels.h"
#include "tests/support/platform.h"

namespace apptest {

using namespace support;

inline date Day(int y, int m, int d) {
  return {static_cast<short>(y), static_cast<unsigned char>(d), static_cast<unsigned char>(m)};
}

// Where the script's clicks go.
namespace at {
// A menu item: the title's button, then the item in its drop-down.
inline std::string Menu(int title, int item) {
  static const int title_x[4] = {2, 58, 122, 194};  // "File", "Setup", "Azioni", "?"
  const int x = title_x[title];
  return "click " + std::to_string(x + 10) + " 13\nclick " + std::to_string(x + 12) + " " +
         std::to_string(37 + 18 * item) + "\n";
}
inline std::string Cell(int i, int j) {
  return std::to_string(139 + 16 * j) + " " + std::to_string(105 + 22 * i);
}
inline std::string ClickCell(int i, int j) { return "click " + Cell(i, j) + "\n"; }
inline std::string ClickName(int i) { return "click 63 " + std::to_string(105 + 22 * i) + "\n"; }
}  // namespace at

inline const std::string DEVELOP = at::Menu(2, 2);  // "Azioni" "Sviluppa norm."
inline const std::string SAVE = at::Menu(0, 1);     // "File" "Salva"

inline std::string Repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line + "\n";
  return s;
}

// Typed text, one character a line: the console drops keys typed ahead of
// a poll, as a user typing keeps pace with the program.
inline std::string Type(const std::string& text) {
  std::string s;
  for (char c : text) s += c == ' ' ? std::string("Space\n") : "text " + std::string(1, c) + "\n";
  return s;
}

// A month file as the program writes it.
struct MonthRows {
  int mese = 5, anno = 2024;
  int fig[9] = {30, 7, 5, 3, 0, 2, 2, 2, 0};
  std::vector<std::string> names;  // fig[0] of them, "Nome r" when empty
  std::vector<std::string> cells;  // per row, 31 cells; blank when missing
  std::string Text() const {
    std::ostringstream o;
    o << mese << " " << anno << "\n";
    for (int i = 0; i < 9; ++i) o << fig[i] << (i < 8 ? " " : "\n");
    for (int r = 0; r < fig[0]; ++r) {
      std::string nm = r < static_cast<int>(names.size()) ? names[r] : "Nome " + std::to_string(r + 1);
      std::string c = r < static_cast<int>(cells.size()) ? cells[r] : "";
      c.resize(31, ' ');
      nm.resize(16, ' ');
      o << nm << " " << c << "\n";
    }
    return o.str();
  }
};

// Text as the program writes it to disk: CR LF line ends.
inline std::string Crlf(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return s;
}

// A configuration with nt workers named "Nome 1"... and the given figures.
inline std::string Config(int nt, const int weekday[4] = nullptr, const int saturday[4] = nullptr) {
  static const int wd[4] = {7, 5, 3, 0}, sa[4] = {2, 2, 2, 0};
  const int* w = weekday ? weekday : wd;
  const int* s = saturday ? saturday : sa;
  std::ostringstream o;
  o << nt << " " << w[0] << " " << w[1] << " " << w[2] << " " << w[3] << " " << s[0] << " " << s[1] << " " << s[2]
    << " " << s[3] << "\nA B C D L\n";
  o << "Orario  8:00-12:00\nOrario 12:00-16:00\nOrario 16:00-20:00\nTurno prolungato\nGiorno Libero\n";
  for (int r = 1; r <= nt; ++r) o << "Nome " << r << "\n";
  return o.str();
}

class Journey : public ::testing::Test {
 protected:
  void SetUp() override { SetTextFolder(""); }

  // Runs the program with today as its date until it exits or the script
  // runs out; gives the exit code (platform::headless::SCRIPT_END when the
  // script ran out). The last screen stays in the framebuffer. A backend
  // given stands between the program and the headless one.
  int Play(const std::string& script, date today = Day(2024, 5, 15), platform::Backend* backend = nullptr) {
    ResetPlatform(backend);
    ResetState();
    const Status loaded = platform::headless::load_script_text(script);
    EXPECT_TRUE(loaded) << loaded.why();
    SetStartDate(today);
    char name[] = "orsel";
    char* argv[] = {name, nullptr};
    int code = -1;
    try {
      OrselMain(1, argv);
    } catch (const platform::ExitRequest& e) {
      code = e.code;
    }
    EXPECT_EQ(platform::headless::failed_snaps(), 0);
    return code;
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
  }
  Frame Snap(const std::string& name) const {
    Frame f = ReadSnap((folder_ / name).string());
    EXPECT_FALSE(f.empty()) << "no snapshot " << name;
    if (f.empty()) f.assign(SCREEN_W * SCREEN_H, 255);
    return f;
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  ScratchFolder folder_;
};

constexpr TStyle CELL_TEXT = {0, 0, 1, 0, 1, 1};

// Cell (i, j) shows ch in colour col on a face of colour face (cyan unless
// marked): its face holds exactly the glyph's pixels, in that colour.
inline void ExpectCell(const Frame& f, int i, int j, char ch, int col, int face = 3) {
  const int x1 = 131 + 16 * j, y1 = 95 + 22 * i, x2 = x1 + 15, y2 = y1 + 19;
  const char s[2] = {ch, 0};
  const Pixels g = Glyphs(s, CELL_TEXT, (x1 + x2) / 2, (y1 + y2) / 2 + 1);
  const Rect r = {x1 + 1, y1 + 1, x2 - 1, y2 - 1};
  EXPECT_EQ(ColourIn(f, col, r), g) << "cell " << i << ", " << j << " should show " << int(ch & 0xFF);
  EXPECT_EQ(ColourIn(f, face, r).size(), size_t(14 * 18) - g.size()) << "cell " << i << ", " << j << " face " << face;
}

// No cell of the table shows anything.
inline bool TableEmpty(const Frame& f) {
  for (int c : {4, 14, 15})
    if (!ColourIn(f, c, {131, 95, 626, 466}).empty()) return false;
  return true;
}

inline void ExpectDialog(const Frame& f, const char* line0, const char* line1) {
  EXPECT_EQ(DialogLine(f, 0), DialogLineOf(line0, 0)) << "first line should read " << line0;
  EXPECT_EQ(DialogLine(f, 1), DialogLineOf(line1, 1)) << "second line should read " << line1;
}

// Row k of the viewer's page over the program's own lines (a pixel row
// apart) shows line, in black.
inline void ExpectViewerLine(const Frame& f, int k, const std::string& line) {
  const TStyle page = {0, 0, 1, 0, 0, 2};  // 8x8 font, left and top
  const int y = 150 + 9 * k;
  EXPECT_EQ(ColourIn(f, 0, {147, y, 475, y + 8}), Glyphs(line.c_str(), page, 147, y)) << "row " << k << ": " << line;
}
inline constexpr int VIEWER_LINES = 22;  // a page of them

// The line under the main window that says what Ctrl+Z and Ctrl+Y would do.
inline constexpr Rect UNDO_LINE = {10, 470, 629, 478};
inline Pixels UndoLineOf(const std::string& undo, const std::string& redo = "") {
  const TStyle plain = {0, 0, 1, 0, 0, 2};
  return Union(Glyphs(undo.c_str(), plain, 13, 471), Glyphs(redo.c_str(), plain, 330, 471));
}
inline ::testing::AssertionResult ShowsUndoLine(const Frame& f, const std::string& undo, const std::string& redo = "") {
  if (ColourIn(f, 0, UNDO_LINE) == UndoLineOf(undo, redo) && ColourIn(f, 3, UNDO_LINE).size() +
      UndoLineOf(undo, redo).size() == size_t(620 * 9))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the undo line should read \"" << undo << "\" and \"" << redo << "\"";
}
// The frame with the undo line blank, as on a month just loaded.
inline Frame WithoutUndoLine(Frame f) {
  for (int y = UNDO_LINE.y1; y <= UNDO_LINE.y2; ++y)
    for (int x = UNDO_LINE.x1; x <= UNDO_LINE.x2; ++x) f[y * SCREEN_W + x] = 3;
  return f;
}

using support::Shell;

// The rows of a month as Sviluppa develops them from the current state.
std::vector<std::string> Developed(int mode);

}  // namespace apptest
