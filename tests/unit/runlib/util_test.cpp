/*
 * Checks small run-time helpers: integer comparison, the ordering function handed to qsort, the
 * starting language and the two error tables. The tables run in parallel, so one code must pick
 * the same message in both languages.
 */
#include "RUNLIB/util.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RUNLIB/errors.h"
#include "RUNLIB/lang.h"

namespace {

TEST(Util, MaxMinCompareSignedInts) {
  struct Case {
    int a, b, max, min;
  };
  // The pair -5 and 3 would fail if the values were compared as unsigned.
  for (Case c : {Case{1, 2, 2, 1}, Case{2, 1, 2, 1}, Case{-5, 3, 3, -5}, Case{-1, -7, -1, -7}, Case{4, 4, 4, 4}}) {
    EXPECT_EQ(max(c.a, c.b), c.max);
    EXPECT_EQ(min(c.a, c.b), c.min);
  }
}

TEST(Util, SortfunSortsNamesInByteOrder) {
  // Each name fills a 13-byte row, the element size given to qsort. The name starting with byte
  // 0x82 must come last, so bytes compare as unsigned; as a signed char it would come first.
  char names[][13] = {"GEN2025.ORS", "gen2024.ors", "DIC2024.ORS", "FEB2024.ORS", "GEN2024.ORS", "\x82T.ORS"};
  std::qsort(names, 6, 13, sortfun);
  std::vector<std::string> got(std::begin(names), std::end(names));
  EXPECT_EQ(got, (std::vector<std::string>{"DIC2024.ORS", "FEB2024.ORS", "GEN2024.ORS", "GEN2025.ORS", "gen2024.ors",
                                           "\x82T.ORS"}));
}

TEST(Util, TheLanguageStartsItalian) { EXPECT_NE(LAN, 0); }

TEST(ErrorTables, RowsAsDosNumbersThem) {
  struct Row {
    int code;
    const char* ita;
    const char* eng;
  };
  for (Row r : {Row{0, "Disco protetto", "Write protect"}, Row{1, "Unit\x85 sconosciuta", "Unknown unit"},
                Row{2, "Disco non pronto", "Drive not ready"}, Row{11, "Errore di lettura", "Read fault"},
                Row{17, "Sharing buffer overflow", "Sharing buffer overflow"},
                Row{20, "Spazio insufficiente", "Insufficient disk space"}}) {
    EXPECT_STREQ(err_msg_ita[r.code], r.ita);
    EXPECT_STREQ(err_msg_eng[r.code], r.eng);
  }
  // Every row is a terminated text that fits a dialog line.
  for (int i = 0; i < NERRMSG; ++i) {
    EXPECT_GT(std::strlen(err_msg_ita[i]), 0u);
    // The limit is exact: "Sharing buffer overflow" has 23 characters.
    EXPECT_LE(std::strlen(err_msg_ita[i]), 23u) << i;
    EXPECT_LE(std::strlen(err_msg_eng[i]), 23u) << i;
  }
}

}  // namespace
