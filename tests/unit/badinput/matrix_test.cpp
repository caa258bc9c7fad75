// The bad-input matrix: damaged month, configuration, previous-month and
// help files, each with what its reader makes of it. A month file breaking
// the layout's limits is refused and changes nothing; the configuration is
// brought into its limits (worker count 1..100, figures 0..50) and taken as
// written otherwise; a previous month's file that cannot be used whole
// counts as absent; a help text too long for the line table is cut, with
// the memory message. The sanitizer build runs the same rows, so none may
// read past a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GOBJ/styles.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/viewer.h"
#include "platform/graphics.h"
#include "rota/core/config_file.h"
#include "rota/core/continuation.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "tests/fuzz/support.h"
#include "tests/support/folder.h"
#include "tests/support/script.h"

namespace {

using Lines = std::vector<std::string>;

// The matrix reads its fixtures before it enters the scratch folder, so the path is still resolved
// from the directory the test program was started in.
std::string Fixture(const char* path) { return fuzz::ReadFile((std::string(ORSEL_FIXTURES) + "/" + path).c_str()); }

// Takes LF and CR LF alike. A line end at the very end of the text adds no empty line:
// "a\r\nb\r\n" and "a\nb" both give a and b.
Lines Split(const std::string& text) {
  Lines v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

// Every line gets CR LF, the last one too, so an edited fixture has uniform line ends throughout
// and not just on the line that was changed.
std::string Join(const Lines& v) {
  std::string s;
  for (const auto& l : v) s += l + "\r\n";
  return s;
}

// text with line i (from 0) replaced or dropped, or cut after n lines.
std::string Set(const std::string& text, std::size_t i, const std::string& line) {
  // The index is not checked, so line i must exist. An empty replacement leaves an empty line in
  // place, whereas Drop moves the following lines up.
  Lines v = Split(text);
  v[i] = line;
  return Join(v);
}
std::string Drop(const std::string& text, std::size_t i) {
  Lines v = Split(text);
  v.erase(v.begin() + static_cast<long>(i));
  return Join(v);
}
// Whole lines only: 20 lines of the month file are its two heading lines and 18 of the 30 workers.
// An n beyond the end would pad the text with empty lines.
std::string Head(const std::string& text, std::size_t n) {
  Lines v = Split(text);
  v.resize(n);
  return Join(v);
}



// The same 3000 bytes on every run, so a failure can be repeated. 251 is prime and does not divide
// 7919, so the values 0 to 250 all occur, NUL, LF, CR and Ctrl-Z among them; the first three are
// 13, 151 and 38.
std::string Garbage() {
  std::string s;
  for (unsigned i = 0; i < 3000; ++i) s += static_cast<char>((i * 7919u + 13u) % 251u);
  return s;
}

// The figures NT, NAL..NDL, NAS..NDS.
std::vector<int> Figures() { return {NT, NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS}; }

// Decides which row function runs and under which name the bytes are written: Mag2024.ORS for
// Month and Previous, Orsel.Cfg for Config, Orsel.hlp for Help.
enum class Reader { Month, Config, Previous, Help };

// The table fills these by position, so the order of the fields matters. The bytes are a
// std::string because some rows hold NUL characters, which would end a C string early.
struct Row {
  const char* what;
  Reader reader;
  std::string bytes;
  // Month and Previous: refused means the reader gave 0 and nothing changed.
  bool refused = false;
  // Defaults to a function that does nothing, since calling an empty std::function throws. It is
  // skipped for refused Month and Previous rows; for Help rows it is the whole test.
  std::function<void()> check = [] {};
};

// Runs a month-file row: read over a known state.
void MonthRow(const Row& r) {
  fuzz::WriteFile("Mag2024.ORS", r.bytes);
  fuzz::SetKnownState();
  // Taken between setting the known state and reading, so a difference found afterwards comes from
  // the read alone.
  const fuzz::RotaState before = fuzz::Snapshot();
  const int got = LeggiFile("Mag2024.ORS");
  if (r.refused) {
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(fuzz::Snapshot() == before) << "a refused file changed the state";
    return;
  }
  // A fatal check, because everything below would otherwise judge the known state instead of what
  // the file gave.
  ASSERT_EQ(got, 1);
  fuzz::CheckStateSound();
  // Comes before the developments, which work on the same globals the row's check looks at.
  r.check();
  // An accepted file must also be fit to develop, with either value of cond. The second pass
  // starts from what the first one left.
  for (int cond : {0, 1}) {
    Sviluppa(cond);
    fuzz::CheckDeveloped();
  }
}

// There is no refused case here: whatever the bytes, the state after LoadOptions must be sound and
// fit to develop, whether its values came from the file or are defaults.
void ConfigRow(const Row& r) {
  fuzz::WriteFile("Orsel.Cfg", r.bytes);
  fuzz::SetKnownState();
  LoadOptions();
  fuzz::CheckStateSound();
  // Holds each figure to 0..MAXFIG by itself; a failure prints the value that broke the limit.
  for (int f : {NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS}) EXPECT_TRUE(f >= 0 && f <= MAXFIG) << f;
  r.check();
  // The configuration carries no month, so one is set before developing.
  MesCor = 5;
  AnnCor = 2024;
  for (int cond : {0, 1}) {
    Sviluppa(cond);
    fuzz::CheckDeveloped();
  }
}

// The file as that of the month before June 2024, for a list of 10: the
// development continues from it, or, when it is refused, develops as if
// there were no file.
void PreviousRow(const Row& r) {
  // Sets everything up anew on each call, so that two snapshots can differ only through the file
  // lying in the folder.
  auto develop = [] {
    fuzz::SetKnownState();
    NT = 10;
    MesCor = 6;
    AnnCor = 2024;
    turL = 'L';
    DelTab();
    Sviluppa(0);
    fuzz::CheckDeveloped();
    return fuzz::Snapshot();
  };
  fuzz::WriteFile("Mag2024.ORS", r.bytes);
  // Asks the reader directly first; the developments below then show the same verdict through its
  // effect.
  EXPECT_EQ(ReadPreviousMonth(6, 2024).month.has_value(), !r.refused);
  const fuzz::RotaState with_file = develop();
  if (!r.refused) {
    // Runs after develop, so the check sees the list at 10 workers and the tables as the
    // development left them.
    r.check();
    return;
  }
  // The file has to go before the second run, or the comparison would set the damaged file against
  // itself and pass whatever it did.
  std::remove("Mag2024.ORS");
  EXPECT_TRUE(develop() == with_file) << "an unusable file changed the development";
}

void HelpRow(const Row& r) {
  fuzz::WriteFile("Orsel.hlp", r.bytes);
  r.check();
}

// Both ends are included, so Numbered(3, 5) gives three lines; from above to gives an empty text.
// Each line carries its own number, which lets a compared page show exactly where it stands.
std::string Numbered(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "Riga " + std::to_string(i) + "\n";
  return s;
}

// What the viewer shows first and after End for text, on a green screen:
// with a memory message first when memory says so.
struct Seen {
  // The message frame stays empty unless View was told to expect the message.
  support::Frame message, last_page;
};
// Queues the whole script before the viewer starts. Each capture waits for the next idle moment,
// so last_page holds what End drew, before Esc closes the viewer.
Seen View(const char* file, bool message_first) {
  support::Script s;
  Seen seen;
  if (message_first) s.Capture(&seen.message).Key(INV);
  s.Key(END).Capture(&seen.last_page).Key(ESC);
  support::RunScripted(s, GREEN, [file] { ViewFile("Aiuto", file); });
  // Actions left over mean the viewer closed early. The opposite case, a viewer still waiting
  // after the script's end, is reported by RunScripted.
  EXPECT_TRUE(s.Spent());
  return seen;
}
// The reference for the help rows: the message raised by a direct call, on the same green screen
// as in View, so the two frames can be compared pixel for pixel.
support::Frame MemoryMessage() {
  support::Script s;
  support::Frame f;
  s.Capture(&f).Key(INV);
  support::RunScripted(s, GREEN, [] { MemError(); });
  return f;
}

TEST(BadInput, Matrix) {
  const std::string month = Fixture("badinput/month/Mag2024.ORS");  // May 2024, 30 workers
  const std::string config = Fixture("badinput/config/Default.Cfg");
  // A well-formed worker line. 71 of them after the fixture's 30 make the 101 lines that a count
  // of 101 asks for, so such a file is refused for its count and not for missing lines.
  const std::string good_row = "NUOVO            ABABABABABABABABABABABABABABABA";
  const std::vector<Row> rows = {
      // ---- month files --------------------------------------------------------
      {"month: no workers", Reader::Month, Set(month, 1, "0 7 5 3 0 2 2 2 0"), true},
      {"month: 101 workers", Reader::Month, Set(month, 1, "101 7 5 3 0 2 2 2 0") + Join(Lines(71, good_row)),
       true},
      {"month: -5 workers", Reader::Month, Set(month, 1, "-5 7 5 3 0 2 2 2 0"), true},
      {"month: a million workers", Reader::Month, Set(month, 1, "1000000 7 5 3 0 2 2 2 0"), true},
      {"month: month 0", Reader::Month, Set(month, 0, "0 2024"), true},
      {"month: month 13", Reader::Month, Set(month, 0, "13 2024"), true},
      {"month: text for the month", Reader::Month, Set(month, 0, "Maggio 2024"), true},
      {"month: text for a figure", Reader::Month, Set(month, 1, "30 sette 5 3 0 2 2 2 0"), true},
      {"month: a year beyond 16 bits", Reader::Month, Set(month, 0, "5 99999"), true},
      {"month: a figure beyond 16 bits", Reader::Month, Set(month, 1, "30 1000000 5 3 0 2 2 2 0"), true},
      {"month: negative figures become 0, as in the configuration", Reader::Month,
       Set(month, 1, "30 -5 5 3 0 -32768 2 2 0"), false,
       [] { EXPECT_EQ(Figures(), (std::vector<int>{30, 0, 5, 3, 0, 0, 2, 2, 0})); EXPECT_EQ(NTL, 8); }},
      {"month: figures past 50 become 50", Reader::Month,
       Set(month, 1, "30 51 32767 32767 32767 32767 32767 32767 32767"), false,
       [] { EXPECT_EQ(NTL, 4 * MAXFIG); }},
      {"month: a worker line missing", Reader::Month, Drop(month, 31), true},
      {"month: the figures line missing", Reader::Month, Drop(month, 1), true},
      {"month: Ctrl-Z in a name ends the file early", Reader::Month, Set(month, 20, "ZETA\x1a"), true},
      {"month: extra lines after the workers are not read", Reader::Month, month + good_row + "\r\n",
       false, [] { EXPECT_EQ(NT, 30); EXPECT_STREQ(L[30].nom, "Prima 30"); }},
      {"month: a line longer than its columns is cut", Reader::Month,
       Set(month, 2, "Nome lunghissimo oltre le colonne fisse AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), false,
       [] {
         // The first 16 columns are the name, the 17th is skipped and the next 31 are cells: 23
         // characters of text and 8 of the As. The rest of the line must not spill into the next
         // worker.
         EXPECT_STREQ(L[0].nom, "Nome lunghissimo");
         EXPECT_EQ(std::string(L[0].tur), "oltre le colonne fisse AAAAAAAA");
         EXPECT_STREQ(L[1].nom, "Lavoratore 2");
       }},
      {"month: a short line has blank cells", Reader::Month, Set(month, 2, "Corto  AB"), false,
       [] {
         // All nine characters lie within the 16 columns of the name, so the AB belongs to the
         // name and no cell is filled.
         EXPECT_STREQ(L[0].nom, "Corto  AB");
         EXPECT_EQ(std::string(L[0].tur), std::string(31, ' '));
       }},
      {"month: an empty worker line is a nameless worker", Reader::Month, Set(month, 2, ""), false,
       [] { EXPECT_STREQ(L[0].nom, ""); EXPECT_STREQ(L[1].nom, "Lavoratore 2"); }},
      {"month: control characters in a name are kept, a NUL becomes a blank", Reader::Month,
       Set(month, 2, std::string("\x01\x07Nome\x1b\t") + '\0' + "        AAA"), false,
       [] { EXPECT_STREQ(L[0].nom, "\x01\x07Nome\x1b\t"); }},
      {"month: binary garbage", Reader::Month, Garbage(), true},
      {"month: empty", Reader::Month, "", true},

      // ---- configuration files ------------------------------------------------
      {"config: no workers become 1", Reader::Config, Set(config, 0, "0 7 5 3 0 2 2 2 0"), false,
       [] { EXPECT_EQ(NT, 1); EXPECT_STREQ(L[0].nom, "Lavoratore 1"); }},
      {"config: 101 workers become 100", Reader::Config,
       Set(config, 0, "101 7 5 3 0 2 2 2 0") + Join(Lines(80, "EXTRA")), false,
       [] {
         // The fixture's 30 names come first, then 70 of the 80 added lines fill records 30 to 99;
         // the last ten are not read.
         EXPECT_EQ(NT, 100);
         EXPECT_STREQ(L[29].nom, "Lavoratore 30");
         EXPECT_STREQ(L[30].nom, "EXTRA");
         EXPECT_STREQ(L[99].nom, "EXTRA");
       }},
      {"config: -5 workers become 1", Reader::Config, Set(config, 0, "-5 7 5 3 0 2 2 2 0"), false,
       [] { EXPECT_EQ(NT, 1); }},
      {"config: a million workers become 100", Reader::Config, Set(config, 0, "1000000 7 5 3 0 2 2 2 0"),
       false, [] { EXPECT_EQ(NT, 100); EXPECT_STREQ(L[99].nom, "Lavoratore 100"); }},
      {"config: negative figures become 0, huge ones 50", Reader::Config,
       Set(config, 0, "30 -5 51 1000000 -99999999999999 50 0 -1 7"), false,
       [] { EXPECT_EQ(Figures(), (std::vector<int>{30, 0, 50, 50, 0, 50, 0, 0, 7})); }},
      {"config: ending after the letters keeps the default texts", Reader::Config, Head(config, 2), false,
       [] {
         EXPECT_STREQ(DESC[0], "Orario  8:00-12:00");
         EXPECT_STREQ(DESC[4], "Giorno Libero");
         EXPECT_STREQ(L[0].nom, "Lavoratore 1");
       }},
      {"config: ending inside the names keeps the later default names", Reader::Config,
       Set(Head(config, 10), 7, "Primo"), false,
       [] {
         EXPECT_STREQ(L[0].nom, "Primo");
         EXPECT_STREQ(L[3].nom, "Lavoratore 4");
         EXPECT_STREQ(L[29].nom, "Lavoratore 30");
       }},
      {"config: extra lines are not read", Reader::Config, config + "Oltre la fine\r\n", false,
       [] { EXPECT_EQ(NT, 30); EXPECT_STREQ(L[30].nom, "Lavoratore 31"); }},
      {"config: long lines are cut to their fields", Reader::Config,
       Set(Set(config, 2, "Una descrizione troppo lunga per il campo"), 7, "Un nome oltre sedici caratteri"),
       false,
       [] {
         // A description keeps 21 characters and a name 16. The lines after a cut one still have
         // to land in their own fields.
         EXPECT_STREQ(DESC[0], "Una descrizione tropp");
         EXPECT_STREQ(L[0].nom, "Un nome oltre se");
       }},
      {"config: short lines are short texts", Reader::Config, Set(Set(config, 2, ""), 7, "Al"),
       false, [] { EXPECT_STREQ(DESC[0], ""); EXPECT_STREQ(L[0].nom, "Al"); EXPECT_STREQ(DESC[1], "Orario 12:00-16:00"); }},
      {"config: text for a figure is damage: the defaults stand", Reader::Config,
       Set(config, 0, "12 sette 5 3 0 2 2 2 0"), false,
       [] {
         // The 12 before the bad word is not kept either: the worker count is back at 30, so
         // damage in one figure discards the whole line.
         EXPECT_EQ(Figures(), (std::vector<int>{30, 7, 5, 3, 0, 2, 2, 2, 0}));
         EXPECT_EQ(turA, 'A');
       }},
      {"config: control characters in names are kept", Reader::Config, Set(config, 7, "\x01Nome\x7f\x1b"),
       false, [] { EXPECT_STREQ(L[0].nom, "\x01Nome\x7f\x1b"); }},
      {"config: binary garbage keeps every value in its limits", Reader::Config, Garbage(), false,
       [] { EXPECT_EQ(NT, 30); }},
      {"config: empty is the defaults", Reader::Config, "", false,
       [] {
         EXPECT_EQ(Figures(), (std::vector<int>{30, 7, 5, 3, 0, 2, 2, 2, 0}));
         EXPECT_EQ(std::string({char(turA), char(turB), char(turC), char(turD), char(turL)}), "ABCDL");
         EXPECT_STREQ(L[29].nom, "Lavoratore 30");
       }},

      // ---- the previous month's file, as the continuation reads it ------------
      {"previous: no workers is absent", Reader::Previous, Set(month, 1, "0 7 5 3 0 2 2 2 0"), true},
      {"previous: 101 workers is absent", Reader::Previous,
       Set(month, 1, "101 7 5 3 0 2 2 2 0") + Join(Lines(71, good_row)), true},
      {"previous: -5 workers is absent", Reader::Previous, Set(month, 1, "-5 7 5 3 0 2 2 2 0"), true},
      {"previous: a million workers is absent", Reader::Previous, Set(month, 1, "1000000 7 5 3 0 2 2 2 0"),
       true},
      {"previous: fewer worker lines is absent", Reader::Previous, Head(month, 20), true},
      {"previous: text for the worker count is absent", Reader::Previous, Set(month, 1, "trenta 7 5 3 0 2 2 2 0"),
       true},
      {"previous: text for a figure is absent", Reader::Previous, Set(month, 1, "30 7 5 tre 0 2 2 2 0"), true},
      {"previous: binary garbage is absent", Reader::Previous, Garbage(), true},
      {"previous: empty is absent", Reader::Previous, "", true},
      {"previous: its month line is not read", Reader::Previous, Set(month, 0, "13 anno"), false,
       [] { EXPECT_NE(std::string(TT[0], 31), std::string(31, ' ')); }},
      {"previous: more rows than the list", Reader::Previous, month, false, [] {
         // 30 rows read, the orders kept to the 10 of the list.
         EXPECT_NE(std::string(TT[29], 31), std::string(31, ' '));
         // NT is still 10 here, so an entry between 10 and 29, valid for the file's own rows,
         // would fail.
         for (int i = 0; i < NT; ++i) EXPECT_TRUE(TL[i] >= 0 && TL[i] < NT && TS[i] >= 0 && TS[i] < NT);
       }},

      // ---- help texts -----------------------------------------------------------
      {"help: a million lines are cut where the line table ends, with the memory message", Reader::Help,
       Numbered(1, 1000000), false,
       [] {
         const support::Frame message = MemoryMessage();
         const Seen cut = View("Orsel.hlp", true);
         // Guards the next comparison: colour 2 is GREEN, and two screens left plain green would
         // also compare equal.
         EXPECT_NE(std::count(message.begin(), message.end(), 2), SCREEN_W * SCREEN_H) << "no message drawn";
         EXPECT_TRUE(cut.message == message) << "no memory message before the cut text";
         // 65535 / 4 is 16383 in whole numbers, so "Riga 16383" has to be the last line kept of
         // the million.
         const int kept = 65535 / 4;
         fuzz::WriteFile("VISTA.TXT", Numbered(kept - 24, kept));
         const Seen tail = View("VISTA.TXT", false);
         EXPECT_TRUE(cut.last_page == tail.last_page) << "the last page is not the last line kept";
       }},
      {"help: no line end at all is an empty page", Reader::Help, std::string(100000, 'x'), false,
       [] {
         // With no line end in it, the text of 100000 characters has to look the same as an empty
         // file.
         const Seen none = View("Orsel.hlp", false);
         fuzz::WriteFile("VISTA.TXT", "");
         const Seen empty = View("VISTA.TXT", false);
         EXPECT_TRUE(none.last_page == empty.last_page);
       }},
      {"help: binary garbage is shown and closes", Reader::Help, Garbage(), false,
       [] { View("Orsel.hlp", false); }},
  };

  // Entered once the rows are built and before any runs, so the relative file names used by the
  // row functions all land in this folder.
  support::ScratchFolder folder;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Keeps a row from reading a file that an earlier one wrote, such as its month file or
    // VISTA.TXT.
    fuzz::ClearFolder();
    // A fatal assertion returns from the row function alone, so the rows after a failing one still
    // run.
    switch (r.reader) {
      case Reader::Month: MonthRow(r); break;
      case Reader::Config: ConfigRow(r); break;
      case Reader::Previous: PreviousRow(r); break;
      case Reader::Help: HelpRow(r); break;
    }
  }
}

}  // namespace
