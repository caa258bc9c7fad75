/*
 * Exercises the text configuration Orsel.Cfg in both directions: what a load makes of whole,
 * short, damaged, DOS and UTF-8 files, and which exact bytes a save writes. Most tests put bytes
 * on disk with Scrivi, load them, and compare the globals through the three small collectors
 * below; saved files are read back with Leggi. The later tests do the same on a Month value and
 * check that the globals stay untouched. Loads and saves share those globals, so several tests
 * overwrite them before loading, to prove that a value came from the load.
 */
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "rota/core/config_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"

namespace {

using Config = RotaTest;

// The order is the file's first line with two totals put in: the sixth value sums the four before
// it and the last sums the four before that. With the defaults, 7+5+3+0 gives 15 and 2+2+2+0 gives
// 6.
std::vector<int> Numeri() { return {NT, NAL, NBL, NCL, NDL, NTL, NAS, NBS, NCS, NDS, NTS}; }
std::string Lettere() { return {char(turA), char(turB), char(turC), char(turD), char(turL)}; }
std::vector<std::string> Descrizioni() { return {DESC[0], DESC[1], DESC[2], DESC[3], DESC[4]}; }

const std::vector<std::string> kDescDefault = {"Orario  8:00-12:00", "Orario 12:00-16:00",
                                               "Orario 16:00-20:00", "Turno prolungato", "Giorno Libero"};

// Rows count from 0 but names from 1, so row 5 must be "Lavoratore 6". A mismatch ends this helper
// only; the calling test goes on.
void ExpectDefaultNames(int from) {
  for (int r = from; r < MAXLAV; ++r) ASSERT_EQ(std::string(L[r].nom), "Lavoratore " + std::to_string(r + 1));
}

TEST_F(Config, DefaultsWithoutAFile) {
  // Rows 50 and 70 lie beyond the 30 default workers: a load must reset every row up to MAXLAV,
  // not just those in use.
  std::strcpy(L[50].nom, "Altro");
  L[70].tur[3] = 'A';
  SVI = SAL = 1;
  LoadOptions();
  EXPECT_EQ(Numeri(), (std::vector<int>{30, 7, 5, 3, 0, 15, 2, 2, 2, 0, 6}));
  EXPECT_EQ(Lettere(), "ABCDL");
  EXPECT_EQ(Descrizioni(), kDescDefault);
  ExpectDefaultNames(0);
  EXPECT_EQ(std::string(L[70].tur), std::string(31, ' '));
  EXPECT_EQ(SVI, 0);
  EXPECT_EQ(SAL, 0);
}

// The file written from the defaults: 37 lines, names padded to 16.
TEST_F(Config, DefaultFile) {
  LoadOptions();
  ASSERT_EQ(SaveOptions(), 1);
  // Nine numbers, not eleven: the two totals are left out of the file because they follow from the
  // figures.
  std::string expect = "30 7 5 3 0 2 2 2 0\r\nA B C D L\r\n";
  for (const std::string& d : kDescDefault) expect += d + "\r\n";
  for (int r = 1; r <= 30; ++r) {
    char line[32];
    // "Lavoratore 1" has 12 characters and gets 4 blanks. With CR LF and the terminator a line
    // needs 19 bytes of the 32.
    std::snprintf(line, sizeof line, "%-16s\r\n", ("Lavoratore " + std::to_string(r)).c_str());
    expect += line;
  }
  EXPECT_EQ(Leggi("Orsel.Cfg"), expect);
}

TEST_F(Config, RoundTrip) {
  LoadOptions();
  NT = 5;
  // The two totals are not set here and still hold 15 and 6; the load below has to work them out
  // again as 2+1+1+1 = 5 and 1+0+0+1 = 2.
  NAL = 2, NBL = 1, NCL = 1, NDL = 1, NAS = 1, NBS = 0, NCS = 0, NDS = 1;
  turA = 'M', turB = 'P', turC = 'N', turD = 'X', turL = 'F';
  std::strcpy(DESC[0], "");
  std::strcpy(DESC[1], "   Con spazi davanti");
  std::strcpy(DESC[4], "Riposo \x8a");
  std::strcpy(L[0].nom, "  Davanti");
  std::strcpy(L[1].nom, "In  mezzo");
  // Exactly 16 characters, the full width of the name field, so it is written without padding and
  // must come back uncut.
  std::strcpy(L[2].nom, "SEDICICARATTERI!");
  // Blanks at the end cannot be told from the padding, so this name returns as "Coda"; leading and
  // inner blanks survive.
  std::strcpy(L[3].nom, "Coda    ");
  std::strcpy(L[4].nom, "");
  ASSERT_EQ(SaveOptions(), 1);
  // Wipes all names, so that the first five can only come from the file and the rest only from the
  // defaults.
  for (int r = 0; r < MAXLAV; ++r) std::strcpy(L[r].nom, "x");
  LoadOptions();
  EXPECT_EQ(Numeri(), (std::vector<int>{5, 2, 1, 1, 1, 5, 1, 0, 0, 1, 2}));
  EXPECT_EQ(Lettere(), "MPNXF");
  EXPECT_EQ(Descrizioni(), (std::vector<std::string>{"", "   Con spazi davanti", "Orario 16:00-20:00",
                                                     "Turno prolungato", "Riposo \x8a"}));
  EXPECT_EQ((std::vector<std::string>{L[0].nom, L[1].nom, L[2].nom, L[3].nom, L[4].nom}),
            (std::vector<std::string>{"  Davanti", "In  mezzo", "SEDICICARATTERI!", "Coda", ""}));
  ExpectDefaultNames(5);
}

// Each value before the file's end is taken, each after it keeps its default.
TEST_F(Config, FilesThatEndEarly) {
  // Totals mix read and default figures: "4 1 1" sets the count and two figures, and the weekday
  // total becomes 1+1+3+0 = 5. An empty line is a value too: the second description turns empty,
  // while the third, behind the Ctrl-Z, keeps its default. The last name counts even without a
  // line end.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<int> numeri;
    std::string lettere;
    std::vector<std::string> desc;
    int nomi;  // names read from the file
  } cases[] = {
      {"empty", "", {30, 7, 5, 3, 0, 15, 2, 2, 2, 0, 6}, "ABCDL", kDescDefault, 0},
      {"in line 1", "4 1 1", {4, 1, 1, 3, 0, 5, 2, 2, 2, 0, 6}, "ABCDL", kDescDefault, 0},
      {"in line 2", "4 1 1 1 0 1 1 1 0\r\nQ R", {4, 1, 1, 1, 0, 3, 1, 1, 1, 0, 3}, "QRCDL", kDescDefault, 0},
      {"after line 2", "4 1 1 1 0 1 1 1 0\r\nQ R S T U\r\n", {4, 1, 1, 1, 0, 3, 1, 1, 1, 0, 3}, "QRSTU",
       kDescDefault, 0},
      {"after two descriptions", "4 1 1 1 0 1 1 1 0\r\nQ R S T U\r\nuno\r\n\r\n\x1a",
       {4, 1, 1, 1, 0, 3, 1, 1, 1, 0, 3}, "QRSTU",
       {"uno", "", "Orario 16:00-20:00", "Turno prolungato", "Giorno Libero"}, 0},
      {"after two names", "4 1 1 1 0 1 1 1 0\r\nQ R S T U\r\na\r\nb\r\nc\r\nd\r\ne\r\nN0\r\nN1",
       {4, 1, 1, 1, 0, 3, 1, 1, 1, 0, 3}, "QRSTU", {"a", "b", "c", "d", "e"}, 2},
  };
  for (const auto& c : cases) {
    Scrivi("Orsel.Cfg", c.bytes);
    LoadOptions();
    EXPECT_EQ(Numeri(), c.numeri) << c.what;
    EXPECT_EQ(Lettere(), c.lettere) << c.what;
    EXPECT_EQ(Descrizioni(), c.desc) << c.what;
    for (int r = 0; r < c.nomi; ++r) EXPECT_EQ(std::string(L[r].nom), "N" + std::to_string(r)) << c.what;
    ExpectDefaultNames(c.nomi);
  }
}

// Values beyond the limits are brought inside them; long lines are cut;
// a file written by DOS tools (upper-case name, CR LF, Ctrl-Z) reads the same.
TEST_F(Config, DamagedAndDosFiles) {
  // The count is held to 100 and each figure to 0..50, also where the number is too long for an
  // int. The totals are summed afterwards and have no such limit: 0+50+50+3 = 103 and 0+2+50+0 =
  // 52.
  std::string many = "150 -5 70 99999999999999 3 -1 2 51 0\nA B C D L\na\nb\nc\nd\n";
  // Cut after 21 characters. The rest of the line must be dropped, or it would be taken as the
  // first name and shift all the others.
  many += "Descrizione ben oltre ventun caratteri\n";
  // 150 names for 100 rows: the surplus is ignored. Row 7 is cut to 16 characters, the last of
  // them a blank, which then goes as padding does.
  for (int r = 0; r < 150; ++r) many += "Nome " + std::to_string(r) + (r == 7 ? " con coda lunghissima" : "") + "\n";
  Scrivi("Orsel.Cfg", many);
  LoadOptions();
  EXPECT_EQ(Numeri(), (std::vector<int>{100, 0, 50, 50, 3, 103, 0, 2, 50, 0, 52}));
  EXPECT_STREQ(DESC[4], "Descrizione ben oltre");
  EXPECT_STREQ(L[99].nom, "Nome 99");
  EXPECT_STREQ(L[7].nom, "Nome 7 con coda");

  // The worker count has a lower limit of 1, unlike the figures, which may be 0.
  Scrivi("Orsel.Cfg", "0 1 0 0 0 1 0 0 0\nA B C D L\n");
  LoadOptions();
  EXPECT_EQ(NT, 1);

  // Where file names are case-sensitive both spellings could exist side by side, and the load
  // might then find the old file.
  std::filesystem::remove("Orsel.Cfg");
  Scrivi("ORSEL.CFG", "3 1 1 1 0 1 0 0 0\r\nA B C D L\r\na\r\nb\r\nc\r\nd\r\ne\r\nPRIMO\r\nNICOL\x95\r\nTERZO           \r\n\x1a");
  LoadOptions();
  EXPECT_EQ(NT, 3);
  EXPECT_STREQ(L[1].nom, "NICOL\x95");
  EXPECT_STREQ(L[2].nom, "TERZO");
  EXPECT_STREQ(DESC[4], "e");
}

// A file a modern editor saved as UTF-8 (valid as a whole, a multi-byte
// character or a byte order mark) reads as its characters: each its code
// page 437 byte where it has one, else spelt as typed names are. A file a
// Ctrl-Z ends, and any other, reads byte for byte. Saving writes code page
// 437.
TEST_F(Config, FilesSavedAsUtf8ReadAsTheirCharacters) {
  const std::string head = "2 1 1 1 0 1 0 0 0\n";
  const std::string desc = "a\nb\nc\nd\ne\n";
  // Literals such as "\x90" "BCDL" are split because B, C and D are hex digits and would otherwise
  // join the escape. The arrow and the inverse circle do have code page 437 places, but those are
  // the bytes of Ctrl-Z and line feed, so they are spelt "->" and "?". One stray \xE8 is enough to
  // make the whole file read byte for byte.
  const struct {
    const char* what;
    std::string bytes;
    const char* letters;
    const char* name0;
    const char* name1;
  } cases[] = {
      {"UTF-8", head + "\u00C9 B C D L\n" + desc + "Nicol\u00F2\n\u2591 Z\n", "\x90" "BCDL", "Nicol\x95", "\xB0 Z"},
      {"a letter code page 437 lacks", head + "A B C D L\n" + desc + "\u0141ukasz M\u00FCller\nNi\u00F1o Jos\u00E9\n",
       "ABCDL", "Lukasz M\x81ller", "Ni\xA4o Jos\x82"},
      {"no code page 437 byte", head + "A B C D L\n" + desc + "\u20AC\u00E8\nZ\n", "ABCDL", "EUR\x8A", "Z"},
      {"byte order mark", "\xEF\xBB\xBF" + head + "A B C D L\n" + desc + "Anna\nZ\n", "ABCDL", "Anna", "Z"},
      {"byte order mark and letters", "\xEF\xBB\xBF" + head + "M P N X F\n" + desc + "Jos\u00E9\n\u0141ukasz\n",
       "MPNXF", "Jos\x82", "Lukasz"},
      {"line-end symbols spelt", head + "A B C D L\n" + desc + "a\u2192b\u25D9c\nZ\n", "ABCDL", "a->b?c", "Z"},
      {"code page 437", head + "\x90 B C D L\n" + desc + "Nicol\x95\nZ\n", "\x90" "BCDL", "Nicol\x95", "Z"},
      {"not UTF-8 throughout", head + "A B C D L\n" + desc + "\u00E8\xE8\nZ\n", "ABCDL", "\xC3\xA8\xE8", "Z"},
      {"ended by Ctrl-Z", head + "A B C D L\n" + desc + "\u00E8\nZ\n\x1A", "ABCDL", "\xC3\xA8", "Z"},
  };
  for (const auto& c : cases) {
    Scrivi("Orsel.Cfg", c.bytes);
    LoadOptions();
    EXPECT_EQ(Lettere(), c.letters) << c.what;
    EXPECT_STREQ(L[0].nom, c.name0) << c.what;
    EXPECT_STREQ(L[1].nom, c.name1) << c.what;
  }
  // Padding counts code page 437 bytes, not UTF-8 ones: six bytes for the first name leave 10
  // blanks, three for the second leave 13.
  Scrivi("Orsel.Cfg", cases[0].bytes);
  LoadOptions();
  ASSERT_EQ(SaveOptions(), 1);
  EXPECT_EQ(Leggi("Orsel.Cfg"), "2 1 1 1 0 1 0 0 0\r\n\x90 B C D L\r\na\r\nb\r\nc\r\nd\r\ne\r\nNicol\x95" +
                                    std::string(10, ' ') + "\r\n\xB0 Z" + std::string(13, ' ') + "\r\n");
}

// The configuration as a value: laid over a month's team, leaving its month,
// year and cells, without the globals; what it cannot read said with why.
TEST_F(Config, ReadAndWrittenAsAValueWithoutTheGlobals) {
  LoadOptions();
  const std::vector<int> shown = Numeri();
  // Two workers but one name: row 1 must fall back to its default name.
  Scrivi("Orsel.Cfg", "2 4 0 0 0 1 0 0 0\nM P N X F\na\nb\nc\nd\ne\nUno\n");
  Month m = DefaultTeam();
  // Month, year and one cell get values of their own, so that a read which reset them would show.
  m.month = 7;
  m.year = 2031;
  m.row[0].tur[0] = 'A';
  const Result<ConfigFound> read = ReadConfiguration(m);
  ASSERT_TRUE(read) << read.why();
  EXPECT_EQ(*read, ConfigFound::Whole);
  EXPECT_EQ(m.workers, 2);
  EXPECT_EQ(m.staffing.weekday[0], 4);
  EXPECT_EQ(m.shifts.letter[FREE], 'F');
  EXPECT_STREQ(m.shifts.desc[4], "e");
  EXPECT_STREQ(m.row[0].nom, "Uno");
  EXPECT_STREQ(m.row[1].nom, "Lavoratore 2");
  EXPECT_EQ(m.row[0].tur[0], 'A');
  // Both numbers in one check: 7 * 10000 + 2031.
  EXPECT_EQ(m.month * 10000 + m.year, 72031);
  EXPECT_EQ(Numeri(), shown);

  m.workers = 1;
  ASSERT_TRUE(WriteConfiguration(m));
  EXPECT_EQ(Leggi("Orsel.Cfg"), "1 4 0 0 0 1 0 0 0\r\nM P N X F\r\na\r\nb\r\nc\r\nd\r\ne\r\nUno             \r\n");
  EXPECT_EQ(Numeri(), shown);

  Scrivi("Altro.Cfg", "4 1 0 0 0 1 0 0 0\n");
  Month other = DefaultTeam();
  ASSERT_TRUE(ReadConfiguration(other, "Altro.Cfg"));
  EXPECT_EQ(other.workers, 4);
  // A file that is not there counts as a successful read, not as a failure.
  EXPECT_EQ(ReadConfiguration(other, "Manca.Cfg").ok(), true);
  // Removes the file written above, so that the read by default name finds nothing and reports
  // None.
  dos::remove("Orsel.Cfg");
  Month none = DefaultTeam();
  const Result<ConfigFound> missing = ReadConfiguration(none);
  ASSERT_TRUE(missing);
  EXPECT_EQ(*missing, ConfigFound::None);
}

// Text where the worker count or a figure belongs: the file is damaged and
// nothing of it is taken; for a development it is no team, as a file that
// ends before its nine numbers is not, and a file that cannot be read.
TEST_F(Config, TextForANumberIsDamage) {
  const struct {
    const char* what;
    std::string bytes;
    ConfigFound found;
    const char* own;  // why it is not the folder's own team, or empty
  } cases[] = {
      {"a letter for a figure", "3 7 x 3 0 2 2 2 0\nx 3 0 2 2\na\nb\nc\nd\ne\nUno\n", ConfigFound::Damaged,
       "Orsel.Cfg: damaged: text stands where the worker count or a figure belongs"},
      {"a word for the count", "trenta lavoratori\r\n", ConfigFound::Damaged, "damaged"},
      {"a sign alone", "3 - 1 1 0 1 0 0 0\n", ConfigFound::Damaged, "damaged"},
      {"text after the eighth figure", "3 1 1 1 0 1 0 0 zero\nA B C D L\n", ConfigFound::Damaged, "damaged"},
      {"empty", "", ConfigFound::Early, "Orsel.Cfg: it ends before the worker count and the eight figures"},
      {"ends in line 1", "3 7 5", ConfigFound::Early, "ends before"},
      {"whole", "3 7 5 3 0 2 2 2 0\n", ConfigFound::Whole, ""},
  };
  for (const auto& c : cases) {
    Scrivi("Orsel.Cfg", c.bytes);
    Month m = DefaultTeam();
    const Result<ConfigFound> read = ReadConfiguration(m);
    // Damage and an early end are findings of a successful read; OwnTeam is what turns them into a
    // refusal with its reason.
    ASSERT_TRUE(read) << c.what << ": " << read.why();
    EXPECT_EQ(*read, c.found) << c.what;
    const Status own = OwnTeam(read);
    EXPECT_EQ(own.ok(), *c.own == '\0') << c.what;
    EXPECT_NE(own.why().find(c.own), std::string::npos) << c.what << ": " << own.why();
    // Unlike a file that ends early, a damaged one gives up even the good values before the fault:
    // the 3 and 7 of the first case are not kept.
    if (c.found == ConfigFound::Damaged) {
      const Month defaults = DefaultTeam();
      EXPECT_EQ(m.workers, defaults.workers) << c.what;
      EXPECT_EQ(std::memcmp(&m.staffing, &defaults.staffing, sizeof m.staffing), 0) << c.what;
      EXPECT_EQ(std::memcmp(&m.shifts, &defaults.shifts, sizeof m.shifts), 0) << c.what;
    }
  }
  // The same damaged bytes through the globals: the finding is reported and the defaults are put
  // in place.
  Scrivi("Orsel.Cfg", cases[0].bytes);
  const Result<ConfigFound> shown = LoadConfiguration();
  ASSERT_TRUE(shown);
  EXPECT_EQ(*shown, ConfigFound::Damaged);
  EXPECT_EQ(Numeri(), (std::vector<int>{30, 7, 5, 3, 0, 15, 2, 2, 2, 0, 6})) << "the defaults stand";
  EXPECT_EQ(Lettere(), "ABCDL");
  ExpectDefaultNames(0);
  std::filesystem::create_directory("Cfg");
  Month team = DefaultTeam();
  // A folder cannot be read at all, so here the read itself fails and OwnTeam passes its reason
  // on.
  EXPECT_EQ(OwnTeam(ReadConfiguration(team, "Cfg"), "Cfg").why(), "Cfg: not a regular file but a folder");
}

// What is saved reads back the same: code page 437 bytes that would also
// be UTF-8 (two box characters C2 B6 read as U+00B6) end with a Ctrl-Z;
// others do not.
TEST_F(Config, SavedNamesThatLookLikeUtf8ReadBackTheSame) {
  // \x81 without a lead byte is not UTF-8, so "M\x81ller" needs no mark. Plain ASCII is valid
  // UTF-8 but means the same either way, so it needs none either.
  const struct {
    const char* what;
    const char* name;
    bool marked;
  } cases[] = {
      {"box characters that make U+00B6", "A\xC2\xB6" "B", true},
      {"a byte order mark", "\xEF\xBB\xBF" "Anna", true},
      {"accented letters", "M\x81ller", false},
      {"plain", "Anna", false},
  };
  for (const auto& c : cases) {
    LoadOptions();
    std::strcpy(L[0].nom, c.name);
    ASSERT_EQ(SaveOptions(), 1) << c.what;
    const std::string bytes = Leggi("Orsel.Cfg");
    EXPECT_EQ(bytes.back() == '\x1A', c.marked) << c.what;
    // Cleared so that the name compared below can only come from the file.
    std::strcpy(L[0].nom, "");
    LoadOptions();
    EXPECT_STREQ(L[0].nom, c.name) << c.what;
  }
}

TEST_F(Config, FailedWriteIsReportedAndKeepsTheOldFile) {
  LoadOptions();
  ASSERT_EQ(SaveOptions(), 1);
  // Makes the globals differ from the file just saved, so that a failed save which still changed
  // the file could be noticed.
  NT = 12;
  std::strcpy(DESC[2], "Altro orario");
  ExpectFailedSavesKeepTheOldFile("Orsel.Cfg", SaveOptions);
}

}  // namespace
