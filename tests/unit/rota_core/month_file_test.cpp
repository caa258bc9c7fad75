#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "support.h"

namespace {

using MonthFile = RotaTest;

// Everything LeggiFile may change.
struct Stato {
  std::vector<std::string> nomi, celle;
  std::vector<int> numeri;
  bool operator==(const Stato&) const = default;
};
Stato Fotografa() {
  Stato s;
  for (int r = 0; r < MAXLAV; ++r) {
    s.nomi.emplace_back(L[r].nom);
    // Copies the terminator too, so a row that lost its closing zero compares as different.
    s.celle.emplace_back(L[r].tur, MAXGIO + 1);
  }
  s.numeri = {MesCor, AnnCor, NT, NAL, NBL, NCL, NDL, NTL, NAS, NBS, NCS, NDS, NTS};
  return s;
}

TEST(MonthFileName, FromMonthAndYear) {
  const struct {
    int m, a;
    const char* want;
  } cases[] = {{1, 2024, "Gen2024.ORS"}, {5, 1998, "Mag1998.ORS"}, {12, 1997, "Dic1997.ORS"},
               {9, 2030, "Set2030.ORS"}, {0, 2024, ""},            {13, 2024, ""}};
  for (const auto& c : cases) {
    // Names such as "Gen2024.ORS" need 12 bytes with the closing zero; a month outside 1 to 12
    // gives an empty string.
    char s[13];
    EXPECT_STREQ(MeseFile(s, static_cast<unsigned char>(c.m), c.a), c.want) << c.m;
  }
}

// Names with leading, inner and trailing blanks and of full length, a
// leading-blank name first, a developed month: the file has the fixed
// columns with blanks after the month's last day, and reads back the same.
TEST_F(MonthFile, RoundTrip) {
  const struct {
    int m, a;
    const char* name;
    int days;
  } months[] = {{4, 2025, "Apr2025.ORS", 30}, {2, 2023, "Feb2023.ORS", 28}, {1, 2024, "Gen2024.ORS", 31}};
  for (const auto& mo : months) {
    Prepara(5, {2, 1, 1, 0}, {1, 1, 0, 0}, mo.m, mo.a);
    std::strcpy(L[0].nom, "   Primo");
    std::strcpy(L[1].nom, "Nome  Con Spazi");
    std::strcpy(L[2].nom, "SEDICICARATTERI!");
    std::strcpy(L[3].nom, "Coda   ");
    std::strcpy(L[4].nom, "Nicol\x95");
    Sviluppa(0);
    std::strcpy(L[3].nom, "Coda");
    const Stato saved = Fotografa();
    ASSERT_EQ(ScriviFile(mo.name), 1);

    const std::string bytes = Leggi(mo.name);
    std::string expect = std::to_string(mo.m) + " " + std::to_string(mo.a) + "\r\n5 2 1 1 0 1 1 0 0\r\n";
    for (int r = 0; r < 5; ++r) {
      std::string name = L[r].nom;
      expect += name + std::string(16 - name.size(), ' ') + " " + L[r].tur + "\r\n";
      EXPECT_EQ(std::string(L[r].tur + mo.days, 31 - mo.days), std::string(31 - mo.days, ' '));
    }
    EXPECT_EQ(bytes, expect) << mo.name;

    DelTab();
    Prepara(1, {0, 0, 0, 0}, {0, 0, 0, 0}, 7, 1990);
    turA = 'M';
    std::strcpy(DESC[4], "Riposo");
    SVI = 0;
    ASSERT_EQ(LeggiFile(mo.name), 1);
    EXPECT_TRUE(Fotografa() == saved) << mo.name;
    // The file holds no letters or descriptions, and the flags are the
    // callers': they stay as they were.
    EXPECT_EQ(turA, 'M');
    EXPECT_STREQ(DESC[4], "Riposo");
    EXPECT_EQ(SVI, 0);
  }
}

TEST_F(MonthFile, ReadsAFileWrittenByDosTools) {
  Fixture("DIC1997.ORS", "DIC1997.ORS");
  Prepara(3, {1, 0, 0, 0}, {1, 0, 0, 0}, 5, 2020);
  ASSERT_EQ(LeggiFile("Dic1997.ORS"), 1);
  EXPECT_EQ(MesCor, 12);
  EXPECT_EQ(AnnCor, 1997);
  EXPECT_EQ(NT, 10);
  EXPECT_EQ((std::vector<int>{NAL, NBL, NCL, NDL, NTL, NAS, NBS, NCS, NDS, NTS}),
            (std::vector<int>{3, 2, 1, 0, 6, 2, 2, 2, 0, 6}));
  EXPECT_STREQ(L[0].nom, "ROSSI MARIO");
  EXPECT_STREQ(L[2].nom, "NICOL\x95 VERDI");
  EXPECT_STREQ(L[3].nom, "  ESPOSITO");
  EXPECT_EQ(std::string(L[9].tur + 27, 4), std::string(1, RIPOSO) + "AL ");
  EXPECT_EQ(std::strlen(L[9].tur), 31u);
  EXPECT_EQ(L[9].tur[6], RIPOSO);
}

// The month comes from the content, the cells keep the letters they were
// written with, and lines off the fixed columns are cut or padded to fit.
TEST_F(MonthFile, ContentDecides) {
  // The file name says January 2024, the first line March 2023, and the first line wins.
  Scrivi("Gen2024.ORS",
         "3 2023\n3 0 0 0 0 0 0 0 0\n"
         "CORTO\n"
         "Nome            XMPNF\n"
         "Lunghissimo nome oltre le colonne MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM\n");
  Prepara(1, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 2024);
  ASSERT_EQ(LeggiFile("Gen2024.ORS"), 1);
  EXPECT_EQ(MesCor, 3);
  EXPECT_EQ(AnnCor, 2023);
  EXPECT_STREQ(L[0].nom, "CORTO");
  EXPECT_EQ(std::string(L[0].tur), std::string(31, ' '));
  EXPECT_STREQ(L[1].nom, "Nome");
  // The X stands in column 17, the separator, and is skipped; the cells begin after it.
  EXPECT_EQ(std::string(L[1].tur), "MPNF" + std::string(27, ' '));
  EXPECT_STREQ(L[2].nom, "Lunghissimo nome");
  // The name takes 16 characters, the next blank is the separator, and 17 + 14 = 31 characters
  // become cells, whatever they are.
  EXPECT_EQ(std::string(L[2].tur), "oltre le colonne " + std::string(14, 'M'));
}

// A month file a modern editor saved as UTF-8: its columns count
// characters, so names and cells fall in their places once read as code
// page 437 (the rest mark is U+2591), also where a letter code page 437
// lacks is spelt (one byte a character, to keep the columns).
TEST_F(MonthFile, FileSavedAsUtf8ReadsAsItsCharacters) {
  Scrivi("Gen2024.ORS", "1 2024\n4 1 0 0 0 1 0 0 0\n"
                        "Nicol\u00F2           ABL\u2591\u2591\n"
                        "Ren\u00E9             \u2591BA\n"
                        "\u0141ukasz           AB\n"
                        "\u20ACuro \u0152dipe       BA\n");
  ASSERT_EQ(LeggiFile("Gen2024.ORS"), 1);
  EXPECT_STREQ(L[0].nom, "Nicol\x95");
  EXPECT_EQ(std::string(L[0].tur, 5), "ABL\xB0\xB0");
  EXPECT_STREQ(L[1].nom, "Ren\x82");
  EXPECT_EQ(std::string(L[1].tur, 4), "\xB0" "BA ");
  EXPECT_STREQ(L[2].nom, "Lukasz");
  EXPECT_EQ(std::string(L[2].tur, 3), "AB ");
  EXPECT_STREQ(L[3].nom, "Euro Odipe");
  EXPECT_EQ(std::string(L[3].tur, 3), "BA ");
}

// What is saved reads back the same, also names whose code page 437 bytes
// would be UTF-8 too (the file then ends with a Ctrl-Z).
TEST_F(MonthFile, SavedBytesThatLookLikeUtf8ReadBackTheSame) {
  Prepara(2, {1, 1, 0, 0}, {1, 0, 0, 0}, 1, 2024);
  Sviluppa(0);
  for (int r = 0; r < NT; ++r) std::replace(L[r].tur, L[r].tur + MAXGIO, RIPOSO, 'L');  // ASCII but for what follows
  std::strcpy(L[0].nom, "A\xC2\xB6" "B");
  L[1].tur[0] = '\xE2';
  L[1].tur[1] = '\x96';
  L[1].tur[2] = '\x91';
  const Stato before = Fotografa();
  ASSERT_EQ(ScriviFile("Gen2024.ORS"), 1);
  EXPECT_EQ(Leggi("Gen2024.ORS").back(), '\x1A');
  ASSERT_EQ(LeggiFile("Gen2024.ORS"), 1);
  EXPECT_TRUE(Fotografa() == before);
}

TEST_F(MonthFile, BadFilesChangeNothingAndSayWhereAndWhy) {
  const std::string riga = "NOME             AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n";
  const struct {
    const char* what;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"month 0", "0 2024\r\n1 1 0 0 0 1 0 0 0\r\n" + riga, "damaged at line 1: the month is not 1 to 12"},
      {"month 13", "13 2024\r\n1 1 0 0 0 1 0 0 0\r\n" + riga, "damaged at line 1: the month is not 1 to 12"},
      {"no workers", "1 2024\r\n0 1 0 0 0 1 0 0 0\r\n" + riga, "damaged at line 2: the worker count is not 1 to 100"},
      {"101 workers", "1 2024\r\n101 1 0 0 0 1 0 0 0\r\n" + riga, "damaged at line 2: the worker count is not 1 to 100"},
      {"fewer lines than declared", "1 2024\r\n3 1 0 0 0 1 0 0 0\r\n" + riga + riga + "\x1a",
       "damaged at line 5: the file ends before the last worker line"},
      {"text for a figure", "1 2024\r\n1 1 zero 0 0 1 0 0 0\r\n" + riga,
       "damaged at line 2: the worker count and eight figures are missing or not numbers"},
      {"text for the month", "Gen 2024\r\n1 1 0 0 0 1 0 0 0\r\n" + riga,
       "damaged at line 1: the month and year are missing or not numbers"},
      {"year beyond 9999", "1 40000\r\n1 1 0 0 0 1 0 0 0\r\n" + riga, "damaged at line 1: the year is not 1 to 9999"},
      {"figure beyond 16 bits", "1 2024\r\n1 99999999999999 0 0 0 1 0 0 0\r\n" + riga,
       "damaged at line 2: a figure is out of range"},
      {"figures cut short", "1 2024\r\n1 1 0\r\n",
       "damaged at line 2: the worker count and eight figures are missing or not numbers"},
      {"empty", "", "damaged at line 1: the month and year are missing or not numbers"},
  };
  Prepara(4, {1, 1, 1, 0}, {1, 0, 0, 0}, 6, 2021);
  Sviluppa(0);
  const Stato before = Fotografa();
  for (const auto& c : cases) {
    Scrivi("Gen2024.ORS", c.bytes);
    EXPECT_EQ(LeggiFile("Gen2024.ORS"), 0) << c.what;
    EXPECT_TRUE(Fotografa() == before) << c.what;
    EXPECT_EQ(LoadMonthFile("Gen2024.ORS").why(), c.why) << c.what;
    EXPECT_EQ(ReadMonthFile("Gen2024.ORS").why(), c.why) << c.what;
  }
  EXPECT_EQ(LeggiFile("Missing.ORS"), 0);
  EXPECT_EQ(ReadMonthFile("Missing.ORS").why(), "cannot be read: No such file or directory");
  EXPECT_TRUE(Fotografa() == before);
}

// The value readers and writers work on a month that is not the one shown:
// the globals stay as they were, and the file has what the value held.
TEST_F(MonthFile, AMonthValueIsWrittenAndReadWithoutTheMonthShown) {
  Prepara(3, {1, 1, 0, 0}, {1, 0, 0, 0}, 6, 2021);
  Sviluppa(0);
  const Stato before = Fotografa();
  Month m = DefaultTeam();
  m.month = 2;
  m.year = 1999;
  m.workers = 2;
  m.staffing.weekday[0] = 2;
  m.staffing.saturday[3] = 1;
  std::strcpy(m.row[0].nom, "Primo");
  std::memcpy(m.row[1].tur, "ABL", 3);
  ASSERT_TRUE(WriteMonthFile("Feb1999.ORS", m));
  EXPECT_EQ(Leggi("Feb1999.ORS"), "2 1999\r\n2 2 5 3 0 2 2 2 1\r\n"
                                  "Primo            " + std::string(31, ' ') + "\r\n"
                                  "Lavoratore 2     ABL" + std::string(28, ' ') + "\r\n");
  const Result<Month> back = ReadMonthFile("Feb1999.ORS");
  ASSERT_TRUE(back) << back.why();
  EXPECT_EQ(back->month, 2);
  EXPECT_EQ(back->year, 1999);
  EXPECT_EQ(back->workers, 2);
  EXPECT_TRUE(back->staffing == m.staffing);
  EXPECT_STREQ(back->row[0].nom, "Primo");
  EXPECT_STREQ(back->row[1].tur, ("ABL" + std::string(28, ' ')).c_str());
  EXPECT_TRUE(Fotografa() == before);

  m.year = ANNO_MAX + 1;
  EXPECT_EQ(WriteMonthFile("Gen10000.ORS", m).why(), "the year 10000 is out of range for a month file");
}

TEST_F(MonthFile, FailedWriteIsReportedAndKeepsTheOldFile) {
  Prepara(30, {7, 5, 3, 0}, {2, 2, 2, 0}, 1, 2024);
  Sviluppa(0);
  ASSERT_EQ(ScriviFile("Gen2024.ORS"), 1);
  Sviluppa(1);
  // The helper calls its argument without parameters, so the lambda supplies the file name.
  ExpectFailedSavesKeepTheOldFile("Gen2024.ORS", [] { return ScriviFile("Gen2024.ORS"); });
}

}  // namespace
