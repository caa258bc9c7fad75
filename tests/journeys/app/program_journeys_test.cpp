// Journeys of the program as a whole: its screens against their reference
// snapshots, the help viewer, the About box and the refused argument.
#include <fstream>

#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

TEST_F(Journey, MainScreenEmptyAndDevelopedMatchTheirReferences) {
  const std::string develop = "alt\nRight\nRight\nDown\nDown\nEnter\n";
  EXPECT_EQ(Play("wait 20\nsnap main_empty.png\n" + develop + "snap main_developed.png\n"), END);
  for (const char* name : {"main_empty", "main_developed"}) {
    SCOPED_TRACE(name);
    ExpectSameAsReference(Path(std::string(name) + ".png"), std::string(ORSEL_SCREENS) + "/" + name + ".png",
                          ORSEL_ACTUAL_DIR, name);
  }
}

std::string FirstLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line.substr(0, 42);
}

// From the "?" menu and with F1 alike.
TEST_F(Journey, HelpFromTheMenuOrF1IsFoundInTheProgramFolder) {
  SetTextFolder(ORSEL_TEXTS);
  for (const std::string& open : {at::Menu(3, 0), std::string("F1\n")}) {
    SCOPED_TRACE(open);
    EXPECT_EQ(Play("wait 20\nsnap before.png\n" + open + "snap help.png\nEsc\nwait 20\n"), END);
    const Frame help = Snap("help.png");
    const TStyle page = {0, 0, 1, 0, 0, 2};
    const std::string first = FirstLine(std::string(ORSEL_TEXTS) + "/Orsel.hlp");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ColourIn(help, 0, {143, 148, 477, 157}), Glyphs(first.c_str(), page, 147, 150));
    EXPECT_EQ(ColourIn(help, 15, {151, 130, 489, 144}), Glyphs("Aiuto", tnorm, 320, 138));
    EXPECT_EQ(Snapshot(), Snap("before.png"));  // closed, the screen is back
    EXPECT_FALSE(Exists("Orsel.hlp"));
  }
}

TEST_F(Journey, HelpWithoutAnyTextAsksToRetryTheFile) {
  EXPECT_EQ(Play(at::Menu(3, 0) + "snap error.png\nEsc\nwait 20\n"), END);
  ExpectDialog(Snap("error.png"), "Errore sul file", "Orsel.hlp");
}

TEST_F(Journey, AboutShowsItsLinesAndCloses) {
  EXPECT_EQ(Play("wait 20\nsnap before.png\n" + at::Menu(3, 2) + "snap about.png\nSpace\nwait 20\n"), END);
  const Frame f = Snap("about.png");
  EXPECT_EQ(ColourIn(f, 14, {228, 188, 412, 265}), Glyphs("Calvendori", {2, 0, 6, 0, 1, 1}, 320, 205));
  EXPECT_EQ(ColourIn(f, 11, {228, 188, 412, 265}), Glyphs("Versione 1.2", {2, 0, 4, 0, 1, 1}, 320, 225));
  EXPECT_EQ(ColourIn(f, 10, {228, 188, 412, 265}), Glyphs("Orsel 2026", {2, 0, 4, 0, 1, 1}, 320, 250));
  EXPECT_EQ(At(f, 280, 270), 0);  // the Ok button's ring
  EXPECT_EQ(At(f, 360, 300), 0);
  EXPECT_EQ(Snapshot(), Snap("before.png"));
}

TEST(Program, RefusesAnyArgumentBeforeGraphics) {
  // Without a display, a program that started graphics first would fail
  // with a graphics error instead.
  const std::string cmd =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '") + ORSEL_PROGRAM + "' extra 2>/dev/null";
  std::string out;
  EXPECT_EQ(Shell(cmd, out), 1);
  EXPECT_EQ(out, "\nErrore: Il programma non prevede argomenti");
}

// With no display at all SDL would fall back to a driver that draws
// nowhere; the program must say it cannot start instead of running unseen.
TEST(Program, WithoutAnyDisplayReportsTheGraphicsError) {
  const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent timeout 10 '") +
                          ORSEL_PROGRAM + "' 2>/dev/null";
  std::string out;
  EXPECT_EQ(Shell(cmd, out), 1);
  EXPECT_EQ(out.rfind("\nGraphics error: ", 0), 0u) << out;
}

// orsel-script runs in the folder it is given, finds the help text in the
// sources for a build tree, and ends with the program's exit code.
TEST_F(Journey, TheScriptRunnerPlaysInItsFolderAndGivesTheExitCode) {
  Write("run.txt", at::Menu(3, 0) + "snap help.png\nEsc\nEsc\ntext s\n");
  const std::string cmd = std::string("'") + ORSEL_SCRIPT + "' run.txt '" + Path("") + "' 2>&1";
  std::string out;
  EXPECT_EQ(Shell(cmd, out), 0);
  EXPECT_EQ(out, "exit 0\n");
  const std::string first = FirstLine(std::string(ORSEL_TEXTS) + "/Orsel.hlp");
  EXPECT_EQ(ColourIn(Snap("help.png"), 0, {143, 148, 477, 157}), Glyphs(first.c_str(), {0, 0, 1, 0, 0, 2}, 147, 150));
}

// A script may run out anywhere: in a drop-down menu, the chooser, the
// viewer, a question, the setup window, the line editor. The runner then
// ends with 255 and says nothing more (nor does the sanitizer build's leak
// check).
TEST_F(Journey, TheScriptRunnerEndsCleanlyWhereverTheScriptRunsOut) {
  Write("Mag2024.ORS", MonthRows{}.Text());
  const struct {
    const char* where;
    std::string script;
  } rows[] = {
      {"menu", "click 12 13\n"}, {"chooser", at::Menu(0, 0)},      {"viewer", at::Menu(3, 0)},
      {"question", "Esc\n"},     {"setup window", at::Menu(1, 0)}, {"line editor", "Enter\n"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.where);
    Write("run.txt", r.script);
    std::string out;
    EXPECT_EQ(Shell("'" + std::string(ORSEL_SCRIPT) + "' run.txt '" + Path("") + "' 2>&1", out), END);
    EXPECT_EQ(out, "exit 255\n");
  }
}

// A script it cannot play is refused before the program starts, with what
// is wrong: a folder, a file without end, a wait of more than a day.
TEST_F(Journey, TheScriptRunnerRefusesWhatItCannotPlay) {
  Write("long.txt", "Esc\nwait 86400001\n");
  const struct {
    std::string script;
    const char* says;
  } rows[] = {{Path(""), "is a folder"}, {"/dev/zero", "is longer than"}, {"long.txt", "line 2"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.script);
    std::string out;
    EXPECT_EQ(Shell("'" + std::string(ORSEL_SCRIPT) + "' '" + r.script + "' '" + Path("") + "' 2>&1", out), 2);
    EXPECT_EQ(out.rfind("orsel-script: ", 0), 0u) << out;
    EXPECT_NE(out.find(r.says), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace apptest
