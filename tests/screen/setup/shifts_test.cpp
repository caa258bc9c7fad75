// The shift-definition page: letters and descriptions edited in their
// fields, from a function key or a click.
#include <cstring>

#include "setup_fixture.h"

namespace setuptest {
namespace {

class Shifts : public Setup {
 protected:
  // The letters come in row order, A to D and then the free day, so a wanted string such as XBCDL
  // reads row by row.
  static std::string Letters() { return {char(turA), char(turB), char(turC), char(turD), char(turL)}; }
};

TEST_F(Shifts, LetterEdits) {
  struct Case {
    const char* name;
    Script edit;
    const char* want;
  } cases[] = {
      {"F1 edits A", {"F1", "Backspace", "text X", "Enter"}, "XBCDL"},
      {"F5 edits the free day", {"F5", "Backspace", "text r", "Enter"}, "ABCDr"},
      {"a click edits its field", {LetterField(3), "Backspace", "text 9", "Enter"}, "ABC9L"},
      {"overwrite at the start", {"F2", "Home", "text Q", "Enter"}, "AQCDL"},
      {"a full field refuses more", {"F3", "text Z", "Enter"}, "ABCDL"},
      {"only letters and digits", {"F4", "Backspace", "text -", "text *", "text 7", "Enter"}, "ABC7L"},
      {"Esc keeps the letter", {"F1", "Backspace", "text X", "Esc"}, "ABCDL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    // The Enter or Esc within edit ends the field alone. The Enter added here closes the window
    // and keeps its values, so the Esc case proves that the field itself dropped the X.
    ASSERT_TRUE(Run(3, c.edit + Script{"Enter"}));
    EXPECT_EQ(Letters(), c.want);
  }
}

// An emptied field takes the row's default letter, not the one it held,
// and shows it.
TEST_F(Shifts, EmptiedLetterIsTheDefaultAgain) {
  for (const std::string& open : {std::string("F2"), LetterField(1)}) {
    SCOPED_TRACE(open);
    ResetState();
    ASSERT_TRUE(Run(3, {"snap fresh.png", "Esc"}));
    // Set after fresh.png was taken with B in the row, so a field that fell back to the letter it
    // held would show Q and differ from that picture.
    turB = 'Q';
    ASSERT_TRUE(Run(3, {open, "Backspace", "Enter", "snap edited.png", "Enter"}));
    EXPECT_EQ(Letters(), "ABCDL");
    EXPECT_TRUE(SameFrame(ReadSnap("edited.png"), ReadSnap("fresh.png")));
  }
}

// Typing starts at the end of the text, and Home moves to its front. "Turno prolungato" has 16
// characters, so 1 to 4 fill the field to 20 and 5 and 6 are refused.
TEST_F(Shifts, DescriptionEdits) {
  struct Case {
    const char* name;
    Script edit;
    int i;
    const char* want;
  } cases[] = {
      {"F6 edits A's", {"F6", "text !", "Enter"}, 0, "Orario  8:00-12:00!"},
      {"F10 edits the free day's", {"F10", "Backspace", "Backspace", "Space", "text 1", "Enter"}, 4, "Giorno Libe 1"},
      {"a click edits its field", {DescField(2), "Home", "Del", "Enter"}, 2, "rario 16:00-20:00"},
      {"twenty characters at most",
       {"F9", "text 1", "text 2", "text 3", "text 4", "text 5", "text 6", "Enter"}, 3, "Turno prolungato1234"},
      {"Esc keeps the description", {"F7", "text x", "Esc"}, 1, "Orario 12:00-16:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    char before[5][MAXDESC + 1];
    // Copied after ResetState, so the four rows that are not edited are checked against their own
    // defaults.
    std::memcpy(before, DESC, sizeof before);
    ASSERT_TRUE(Run(3, c.edit + Script{"Enter"}));
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(DESC[i], i == c.i ? c.want : before[i]) << i;
  }
}

}  // namespace
}  // namespace setuptest
