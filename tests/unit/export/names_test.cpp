// The calendar files' names and the events' identities.
#include <gtest/gtest.h>

#include <string>

#include "rota/export/names.h"

namespace {

using rota_export::EventUid;
using rota_export::SafeName;

// A run of other characters becomes one underscore, with none left at either end, so
// "../../etc/passwd" gives etc_passwd. Accented bytes fall back to the plain letter (0x95 to o),
// and a name with nothing left becomes lavoratore, never an empty string.
TEST(SafeName, KeepsLettersAndDigitsAndPlainsTheRest) {
  const struct {
    const char* name;
    const char* safe;
  } cases[] = {
      {"Mario Rossi", "Mario_Rossi"},
      {"Nicol\x95 D'Amico", "Nicolo_D_Amico"},
      {"\x90lise Fran\x87ois", "Elise_Francois"},
      {"Rossi; \"Bepi\"", "Rossi_Bepi"},
      {"../../etc/passwd", "etc_passwd"},
      {"  con  ", "con"},
      {"***", "lavoratore"},
      {"", "lavoratore"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeName(c.name), c.safe) << c.name;
}

TEST(EventUid, IsTheSameForTheSameWorkerAndDayAndOtherwiseDiffers) {
  const std::string uid = EventUid("Mario Rossi", 0, 2026, 12, 1);
  EXPECT_EQ(uid, EventUid("Mario Rossi", 0, 2026, 12, 1));
  // Searching back from position 0 can match only at the start, so this pins the prefix: 1
  // December 2026 as 20261201, the day padded to two digits.
  EXPECT_EQ(uid.rfind("20261201-", 0), 0u);
  EXPECT_EQ(uid.substr(uid.size() - 6), "@orsel");
  EXPECT_NE(uid, EventUid("Mario Rossi", 0, 2026, 12, 2));
  EXPECT_NE(uid, EventUid("Mario Rossi", 1, 2026, 12, 1));  // a second Mario Rossi
  EXPECT_NE(uid, EventUid("Mario Rossa", 0, 2026, 12, 1));
}

}  // namespace
