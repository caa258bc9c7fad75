/*
 * Pins down how a file name is cut at its first dot, alone or to take a new extension, and which
 * characters change when raised to capitals.
 */
#include <gtest/gtest.h>

#include "platform/names.h"

namespace {

TEST(NameRules, AnExtensionTakesThePlaceOfAllFromTheFirstDot) {
  const struct {
    const char *name, *ext, *want;
  } cases[] = {
      {"Dic2026.ORS", "BAK", "Dic2026.BAK"}, {"Dic2026.ORS", "REC", "Dic2026.REC"}, {"lista", "txt", "lista.txt"},
      {"a.b.c", "TXT", "a.TXT"},             {"", "TXT", ".TXT"},
  };
  // The cut is at the first dot, not the last: "a.b.c" with TXT gives "a.TXT", losing "b" too.
  for (const auto& c : cases) EXPECT_EQ(platform::with_extension(c.name, c.ext), c.want) << c.name;
  EXPECT_EQ(platform::name_stem("Dic2026.ORS"), "Dic2026");
  EXPECT_EQ(platform::name_stem("Dic2026"), "Dic2026");
}

TEST(NameRules, OnlyAsciiLettersTakeCapitals) {
  EXPECT_EQ(platform::ascii_upper('a'), 'A');
  EXPECT_EQ(platform::ascii_upper('z'), 'Z');
  EXPECT_EQ(platform::ascii_upper('Q'), 'Q');
  // '{' comes right after 'z' in ASCII, so a range check one too wide would change it.
  EXPECT_EQ(platform::ascii_upper('{'), '{');
  EXPECT_EQ(platform::ascii_upper('\x87'), '\x87');  // c-cedilla of code page 437 stays
  EXPECT_EQ(platform::ascii_upper(-59), -59);        // a key code (F1) stays
  EXPECT_EQ(platform::ascii_upper(int{'s'}), 'S');
}

}  // namespace
