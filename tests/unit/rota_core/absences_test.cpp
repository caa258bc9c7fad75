/*
 * Takes AbsenceBook through its file: Scrivi puts bytes on disk, Read parses them, On, Notices and
 * Usable answer from the book, and after Add, Remove, Rename or SetKinds the result of Write is
 * compared byte for byte through Leggi. A line that cannot be understood does not make Read fail;
 * it is kept and told by Notices with its number. Names are held in code page 437 whatever the
 * file's encoding, so the same name can have different bytes in the file and in the questions.
 */
#include <cstring>
#include <string>
#include <vector>

#include "rota/core/absences.h"
#include "support.h"

namespace {

using Absences = RotaTest;

// date holds the year first, then day and month, hence the reordering. Nothing is checked: D(30,
// 2, 2027) makes a day February lacks, which a test below relies on.
date D(int d, int m, int y) { return {static_cast<short>(y), static_cast<unsigned char>(d), static_cast<unsigned char>(m)}; }

// Each call writes assenze.TXT over again. A function that returns a value cannot use ASSERT, so a
// failed read is recorded and an empty book handed back, rather than taking the value out of a
// failed result.
AbsenceBook Book(const std::string& bytes) {
  Scrivi("assenze.TXT", bytes);
  Result<AbsenceBook> b = AbsenceBook::Read(ABSENCE_FILE);
  EXPECT_TRUE(b.ok()) << b.why();
  return b.ok() ? *b : AbsenceBook();
}

std::vector<lav> Rows(std::vector<std::string> names) {
  std::vector<lav> rows(names.size());
  for (std::size_t r = 0; r < names.size(); ++r) std::snprintf(rows[r].nom, sizeof rows[r].nom, "%s", names[r].c_str());
  return rows;
}

std::string Notices(const AbsenceBook& b, const Shifts& s, const std::vector<lav>& rows) {
  std::string out;
  for (const AbsenceNotice& n : b.Notices(s, rows.data(), static_cast<int>(rows.size())))
    out += std::to_string(n.line) + (n.blocking ? "! " : ": ") + n.text + "\n";
  return out;
}

TEST_F(Absences, NoFileMeansNothing) {
  Result<AbsenceBook> b = AbsenceBook::Read(ABSENCE_FILE);
  ASSERT_TRUE(b.ok());
  EXPECT_FALSE(b->exists());
  EXPECT_TRUE(b->absences().empty());
  EXPECT_EQ(b->On("Mario", D(3, 2, 2027)), 0);
}

TEST_F(Absences, KindsAndAbsencesAsWritten) {
  const AbsenceBook b = Book(
      "# ferie d'estate\r\n"
      "\r\n"
      " Mario Rossi ; 03/02/2027 ; 05/02/2027 ; F \r\n"
      "Anna;2027-02-10;;M\r\n"
      "Anna;28/02/2027;02/03/2027;R\r\n"
      "Bruno;01/02/2027;03/02/2027;R\r\n"
      "Bruno;02/02/2027;;F\r\n"
      "Mario Rossi;05/02/2027;;M\r\n");
  ASSERT_EQ(b.kinds().size(), 4u) << "the default kinds stand without kind lines";
  EXPECT_TRUE(b.Kind('R')->request);
  EXPECT_FALSE(b.Kind('F')->request);
  ASSERT_EQ(b.absences().size(), 6u);
  EXPECT_EQ(b.absences()[0].name, "Mario Rossi");
  EXPECT_EQ(b.absences()[0].line, 3);
  // A want of 0 means no absence; case matters in names, so "mario rossi" finds nothing. With 28
  // days in February 2027, its day 30 is 2 March, Anna's last day, and day 31 is 3 March, one too
  // late. On 2 February Bruno's request R comes first in the file, yet F is given because it is no
  // request; on the 5th Mario Rossi has F and M, both absences, and the earlier line gives F.
  const struct {
    const char* name;
    date d;
    unsigned char want;
  } cases[] = {
      {"Mario Rossi", D(2, 2, 2027), 0},   {"Mario Rossi", D(3, 2, 2027), 'F'}, {"Mario Rossi", D(5, 2, 2027), 'F'},
      {"Mario Rossi", D(6, 2, 2027), 0},   {"mario rossi", D(4, 2, 2027), 0},   {"Anna", D(10, 2, 2027), 'M'},
      {"Anna", D(11, 2, 2027), 0},         {"Anna", D(1, 3, 2027), 'R'},
      // A day past February's end in the month's columns is the real day it stands for.
      {"Anna", D(30, 2, 2027), 'R'},       {"Anna", D(31, 2, 2027), 0},
      // The first line wins, but an absence wins over a request.
      {"Bruno", D(1, 2, 2027), 'R'},       {"Bruno", D(2, 2, 2027), 'F'},       {"Mario Rossi", D(5, 2, 2027), 'F'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(b.On(c.name, c.d), c.want) << c.name << " " << AbsenceDateText(c.d) << " " << int(c.d.da_day);
}

TEST_F(Absences, LinesThatCannotBeReadAndClashingLettersAreToldWithTheirLine) {
  const Shifts shifts = DefaultShifts();
  const AbsenceBook b = Book(
      "F;Ferie\n"                       // 1
      "A;Assemblea\n"                   // 2: a shift's letter
      "FF;Doppio\n"                     // 3: not one letter
      "F;Ancora ferie\n"                // 4: taken by line 1
      "X;Corso;forse\n"                 // 5: only "richiesta"
      "Mario;31/02/2027;;F\n"           // 6: no such day
      "Mario;05/02/2027;04/02/2027;F\n" // 7: ends before it starts
      "Mario;05/02/2027;;Q\n"           // 8: no such kind
      "Mario;01/02/2027\n"              // 9: two fields: a kind with no letter
      "Ugo;01/02/2027;;F\n"             // 10: nobody
      "Eva;01/02/2027;;F\n");           // 11: two workers
  EXPECT_EQ(Notices(b, shifts, Rows({"Mario", "Eva", "Eva"})),
            "2! the kind letter 'A' is shift A's letter: a kind's letter must differ from the shifts' letters, the blank, "
            "the rest mark and the other kinds\n"
            "3! a kind's letter is one character\n"
            "4! the kind letter 'F' is another kind's letter: a kind's letter must differ from the shifts' letters, the "
            "blank, the rest mark and the other kinds\n"
            "5! the third field of a kind can only be \"richiesta\"\n"
            "6! the first day is not a date (dd/mm/yyyy or yyyy-mm-dd)\n"
            "7! the last day is before the first\n"
            "8! no kind has the letter 'Q'\n"
            "9! a kind's letter is one character\n"
            "10: \"Ugo\" is the name of no worker\n"
            "11: 2 workers are named \"Eva\": the line applies to each\n");
  EXPECT_FALSE(b.Usable(shifts));
  EXPECT_TRUE(Book("Mario;01/02/2027;;F\n").Usable(shifts));
}

TEST_F(Absences, ChangesKeepEveryOtherLineAsItWas) {
  AbsenceBook b = Book(
      "# commento \xC3\xA8 mio\n"
      "F;Ferie\n"
      "R;Riposo richiesto;richiesta\n"
      "   \n"
      "Mario;2027-02-03;;F\n"
      "riga strana\n"
      "Luca;03/02/2027;04/02/2027;R\n");
  // Rename returns the number of lines changed and touches the name alone, so 2027-02-03 keeps its
  // spelling. 0x81 is ü in code page 437 and goes into this UTF-8 file as C3 BC.
  EXPECT_EQ(b.Rename("Mario", "M\x81ller"), 1);
  b.Add({"Luca", D(8, 2, 2027), D(8, 2, 2027), 'F'});
  EXPECT_TRUE(b.Remove("Luca", D(3, 2, 2027), D(4, 2, 2027)));
  EXPECT_FALSE(b.Remove("Luca", D(3, 2, 2027), D(3, 2, 2027)));
  ASSERT_TRUE(b.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Leggi("assenze.TXT"),
            "# commento \xC3\xA8 mio\n"
            "F;Ferie\n"
            "R;Riposo richiesto;richiesta\n"
            "   \n"
            "M\xC3\xBCller;2027-02-03;;F\n"
            "riga strana\n"
            "Luca;08/02/2027;;F\n")
      << "found whatever its case, written back in place as UTF-8 with the file's own line ends";
  const AbsenceBook again = Book(Leggi("assenze.TXT"));
  EXPECT_EQ(again.On("M\x81ller", D(3, 2, 2027)), 'F');
}

// A file written by DOS tools stays theirs: the lines not changed keep
// their bytes, a new one is code page 437 too, and the closing Ctrl-Z stays.
TEST_F(Absences, ACodePage437FileIsReadAsOneAndStaysOne) {
  AbsenceBook b = Book("# \x8A ferie\r\nNi\xA4o;01/03/2027;;F\r\n\x1A");
  EXPECT_EQ(b.On("Ni\xA4o", D(1, 3, 2027)), 'F');
  // The new line goes in before the Ctrl-Z, which has to stay the last byte to count as the end of
  // the file.
  b.Add({"Nicol\x95", D(2, 3, 2027), D(2, 3, 2027), 'M'});
  ASSERT_TRUE(b.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Leggi("assenze.TXT"), "# \x8A ferie\r\nNi\xA4o;01/03/2027;;F\r\nNicol\x95;02/03/2027;;M\r\n\x1A");
}

// The month and configuration files' rule: bytes that are valid UTF-8
// read as UTF-8, unless a Ctrl-Z ends the file (code page 437 then).
TEST_F(Absences, AFileEndedByCtrlZIsCodePage437EvenWhenItLooksLikeUtf8) {
  const std::string line = "R\xC3\xA8;01/03/2027;;F\r\n";
  // As UTF-8, C3 A8 is one character, è, held as 0x8A; with the Ctrl-Z the same two bytes are two
  // characters of the name.
  EXPECT_EQ(Book(line).On("R\x8A", D(1, 3, 2027)), 'F');
  EXPECT_EQ(Book(line + "\x1A").On("R\xC3\xA8", D(1, 3, 2027)), 'F');
}

TEST_F(Absences, AUtf8NameCodePage437LacksIsSpeltAsTypedNamesAre) {
  const AbsenceBook b = Book("\xC5\x81ukasz;01/03/2027;;M\n");
  EXPECT_EQ(b.On("Lukasz", D(1, 3, 2027)), 'M');
}

TEST_F(Absences, ANewFileMovesTheDefaultLettersTheShiftsUse) {
  Shifts shifts = DefaultShifts();
  const unsigned char letters[] = {'M', 'P', 'N', 'D', 'L'};
  std::memcpy(shifts.letter, letters, sizeof letters);
  std::vector<std::string> moved;
  const AbsenceBook b = AbsenceBook::Created(shifts, &moved);
  // M and P belong to shifts here, so these two kinds take A and B, which no shift and no other
  // kind uses. F and R stay, and the kinds keep their order.
  EXPECT_EQ(moved, (std::vector<std::string>{"M -> A (Malattia)", "P -> B (Permesso)"}));
  std::string kinds;
  for (const AbsenceKind& k : b.kinds()) kinds += std::string(1, static_cast<char>(k.letter)) + " ";
  EXPECT_EQ(kinds, "F A B R ");
  EXPECT_TRUE(b.Usable(shifts));
  ASSERT_TRUE(b.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Book(Leggi(ABSENCE_FILE)).kinds().size(), 4u);
}

TEST_F(Absences, KindsReplacedWhereTheyStood) {
  AbsenceBook b = Book("# tipi\nF;Ferie\nM;Malattia\nMario;01/03/2027;;F\n");
  // The new kinds stand where the old kind lines were, between the comment and the absence. With
  // no kind lines to replace, as in the second book, they go before the first absence, with the
  // file's own CR LF.
  b.SetKinds({{'F', "Ferie", false}, {'C', "Corso", false}});
  ASSERT_TRUE(b.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Leggi("assenze.TXT"), "# tipi\nF;Ferie\nC;Corso\nMario;01/03/2027;;F\n");
  AbsenceBook none = Book("# solo assenze\r\nMario;01/03/2027;;F\r\n");
  none.SetKinds({{'F', "Ferie", false}});
  ASSERT_TRUE(none.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Leggi("assenze.TXT"), "# solo assenze\r\nF;Ferie\r\nMario;01/03/2027;;F\r\n");
}

// A Ctrl-Z ends the file only as its last bytes, as files written by DOS
// tools end. One inside hides nothing: it is told with its line, no absence
// of the file is applied, and the file is not written over (which would
// drop what follows it in a reader that stops there).
TEST_F(Absences, ACtrlZInsideIsToldAndKeepsTheFileFromBeingAppliedOrRewritten) {
  const std::vector<lav> rows = Rows({"Mario", "Luca"});
  const struct {
    const char* what;
    std::string bytes;
    int line;  // 0: none inside
  } cases[] = {
      {"at the end", "Mario;01/03/2027;;M\r\nLuca;02/03/2027;;F\r\n\x1A", 0},
      {"several at the end", "Mario;01/03/2027;;M\r\nLuca;02/03/2027;;F\r\n\x1A\x1A\x1A", 0},
      {"between lines", "Mario;01/03/2027;;M\r\n\x1ALuca;02/03/2027;;F\r\n# nota\r\n", 2},
      {"inside a line", "# tipi\r\nMario;01/03/2027;;M\x1A\r\nLuca;02/03/2027;;F\r\n", 2},
      {"before a line end at the end", "Mario;01/03/2027;;M\r\nLuca;02/03/2027;;F\x1A\r\n", 2},
  };
  for (const auto& c : cases) {
    AbsenceBook b = Book(c.bytes);
    const std::string told = Notices(b, DefaultShifts(), rows);
    // Written with nothing changed: a book whose marks are at the end must give back its exact
    // bytes, all three marks included, and one with a mark inside must refuse.
    const Status wrote = b.Write(ABSENCE_FILE);
    if (c.line == 0) {
      EXPECT_EQ(told, "") << c.what;
      EXPECT_TRUE(b.Usable(DefaultShifts())) << c.what;
      EXPECT_EQ(b.On("Luca", D(2, 3, 2027)), 'F') << c.what;
      EXPECT_TRUE(wrote.ok()) << c.what;
      EXPECT_EQ(Leggi("assenze.TXT"), c.bytes) << c.what;
      continue;
    }
    EXPECT_NE(told.find(std::to_string(c.line) + "! a Ctrl-Z (an end-of-file mark) inside the file"),
              std::string::npos)
        << c.what << ": " << told;
    EXPECT_FALSE(b.Usable(DefaultShifts())) << c.what;
    EXPECT_FALSE(wrote.ok()) << c.what;
    EXPECT_NE(wrote.why().find("line " + std::to_string(c.line) + ": a Ctrl-Z"), std::string::npos) << wrote.why();
    // A change does not lift the refusal, and the file still keeps its bytes.
    b.Add({"Mario", D(9, 3, 2027), D(9, 3, 2027), 'F'});
    EXPECT_FALSE(b.Write(ABSENCE_FILE).ok()) << c.what;
    EXPECT_EQ(Leggi("assenze.TXT"), c.bytes) << c.what;
  }
}

// A UTF-8 file with a line a DOS tool wrote: the file stays UTF-8, that
// line is read as code page 437 and told, and a rewrite keeps the bytes of
// every line it does not change. A file starting with two byte-order marks
// means what it says and keeps them.
TEST_F(Absences, AnAlmostUtf8FileStaysUtf8AndKeepsTheBytesOfItsLines) {
  const std::string bytes =
      "# ferie \xC3\xA8\r\nN\xC3\xB2la;01/03/2027;;F\r\nN\x95la;05/03/2027;;M\r\nZ\xC3\xBCrich;07/03/2027;;P\r\n";
  AbsenceBook b = Book(bytes);
  const std::vector<lav> rows = Rows({"N\x95la", "Z\x81rich"});
  EXPECT_EQ(Notices(b, DefaultShifts(), rows), "3: not UTF-8: read as code page 437\n");
  EXPECT_TRUE(b.Usable(DefaultShifts()));
  EXPECT_EQ(b.On("N\x95la", D(1, 3, 2027)), 'F');
  EXPECT_EQ(b.On("N\x95la", D(5, 3, 2027)), 'M');
  EXPECT_EQ(b.On("Z\x81rich", D(7, 3, 2027)), 'P');
  b.Add({"Fran\x87ois", D(9, 3, 2027), D(9, 3, 2027), 'F'});
  ASSERT_TRUE(b.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Leggi("assenze.TXT"), bytes + "Fran\xC3\xA7ois;09/03/2027;;F\r\n");
  EXPECT_TRUE(b.Remove("N\x95la", D(1, 3, 2027), D(1, 3, 2027)));
  ASSERT_TRUE(b.Write(ABSENCE_FILE).ok());
  const AbsenceBook again = Book(Leggi("assenze.TXT"));
  EXPECT_EQ(again.On("N\x95la", D(5, 3, 2027)), 'M');
  EXPECT_EQ(again.On("Z\x81rich", D(7, 3, 2027)), 'P');
  EXPECT_EQ(again.On("Fran\x87ois", D(9, 3, 2027)), 'F');

  // The literal is split because F is a hexadecimal digit and would be read as part of the escape
  // before it.
  const std::string marked = "\xEF\xBB\xBF\xEF\xBB\xBF" "F;Ferie\r\nR;Riposo;richiesta\r\nN\xC3\xB2la;01/03/2027;;R\r\n";
  AbsenceBook twice = Book(marked);
  ASSERT_EQ(twice.kinds().size(), 2u);
  EXPECT_EQ(twice.On("N\x95la", D(1, 3, 2027)), 'R');
  twice.Add({"Luca", D(2, 3, 2027), D(2, 3, 2027), 'F'});
  ASSERT_TRUE(twice.Write(ABSENCE_FILE).ok());
  EXPECT_EQ(Leggi("assenze.TXT"), marked + "Luca;02/03/2027;;F\r\n");
  const AbsenceBook read_back = Book(Leggi("assenze.TXT"));
  EXPECT_EQ(read_back.kinds().size(), 2u);
  EXPECT_EQ(read_back.On("Luca", D(2, 3, 2027)), 'F');
}

TEST(AbsenceDate, BothSpellingsAndOnlyRealDays) {
  // The separator settles the order of the fields, so 2027/02/03 is refused, as are missing zeros
  // and the year 0. 2028 is a leap year and 2027 is not, which decides the two cases of 29
  // February.
  const struct {
    const char* text;
    bool ok;
    int d = 0, m = 0, y = 0;
  } cases[] = {{"03/02/2027", true, 3, 2, 2027}, {"2027-02-03", true, 3, 2, 2027}, {"29/02/2028", true, 29, 2, 2028},
               {"29/02/2027", false},            {"3/2/2027", false},             {"00/01/2027", false},
               {"01/13/2027", false},            {"2027/02/03", false},           {"01/01/0000", false},
               {"", false}};
  for (const auto& c : cases) {
    date d{};
    EXPECT_EQ(ParseAbsenceDate(c.text, &d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(AbsenceDateText(d), AbsenceDateText(D(c.d, c.m, c.y)));
    }
  }
}

}  // namespace
