// The parameters page: its keys, its limits, the cut of the figures when the
// worker count goes down, and the auto-repeat of a held arrow.
#include <array>

#include "setup_fixture.h"

namespace setuptest {
namespace {

// NT, NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS.
using Values = std::array<int, 9>;

void Put(const Values& v) {
  NT = v[0];
  NAL = v[1], NBL = v[2], NCL = v[3], NDL = v[4];
  NAS = v[5], NBS = v[6], NCS = v[7], NDS = v[8];
  SommaTotali();
}

Values Now() { return {NT, NAL, NBL, NCL, NDL, NAS, NBS, NCS, NDS}; }

class Parameters : public Setup {};

TEST_F(Parameters, EachKeyMovesItsValue) {
  const Values start = {30, 4, 3, 2, 1, 1, 2, 3, 4};
  const char* const keys[18] = {"text -", "text +", "F1",     "F2",     "F3",     "F4",
                                "F5",     "F6",     "F7",     "F8",     "text 1", "text 2",
                                "text 3", "text 4", "text 5", "text 6", "text 7", "text 8"};
  for (int b = 0; b < 18; ++b) {
    SCOPED_TRACE(keys[b]);
    Put(start);
    ASSERT_TRUE(Run(2, {keys[b], "Enter"}));
    Values want = start;
    want[b / 2] += b % 2 ? 1 : -1;
    EXPECT_EQ(Now(), want);
  }
}

TEST_F(Parameters, LimitsAndTheCutOfTheFigures) {
  struct Case {
    const char* name;
    Values start;
    Script keys;
    Values want;
  } cases[] = {
      {"a full weekday refuses every increment", {15, 7, 5, 3, 0, 2, 2, 2, 0}, {"F2", "F4", "F6", "F8"},
       {15, 7, 5, 3, 0, 2, 2, 2, 0}},
      {"one more worker makes room for one", {15, 7, 5, 3, 0, 2, 2, 2, 0}, {"text +", "F8", "F8"},
       {16, 7, 5, 3, 1, 2, 2, 2, 0}},
      {"a full Saturday refuses its increments", {6, 0, 0, 0, 0, 2, 2, 2, 0}, {"text 2", "text 8"},
       {6, 0, 0, 0, 0, 2, 2, 2, 0}},
      {"fewer workers lower D first", {16, 7, 5, 3, 1, 2, 2, 2, 0}, {"text -"}, {15, 7, 5, 3, 0, 2, 2, 2, 0}},
      {"then C, then B", {13, 7, 5, 1, 0, 2, 2, 2, 0}, {"text -", "text -"}, {11, 7, 4, 0, 0, 2, 2, 2, 0}},
      {"and A last", {7, 7, 0, 0, 0, 0, 0, 0, 0}, {"text -"}, {6, 6, 0, 0, 0, 0, 0, 0, 0}},
      {"both kinds of day in one step", {6, 3, 2, 1, 0, 2, 2, 2, 0}, {"text -"}, {5, 3, 2, 0, 0, 2, 2, 1, 0}},
      {"one worker at least", {1, 1, 0, 0, 0, 0, 0, 0, 1}, {"text -"}, {1, 1, 0, 0, 0, 0, 0, 0, 1}},
      {"a hundred at most", {100, 7, 5, 3, 0, 2, 2, 2, 0}, {"text +"}, {100, 7, 5, 3, 0, 2, 2, 2, 0}},
      {"a figure stays within 0 and 50", {100, 50, 0, 0, 0, 0, 0, 0, 0}, {"F2", "F7", "text 1"},
       {100, 50, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.start);
    ASSERT_TRUE(Run(2, c.keys + Script{"Enter"}));
    EXPECT_EQ(Now(), c.want);
    EXPECT_EQ(NTL, NAL + NBL + NCL + NDL);
    EXPECT_EQ(NTS, NAS + NBS + NCS + NDS);
  }
}

// The displays follow the values: a page changed by the arrows looks like
// the page drawn afresh from the values it reached.
TEST_F(Parameters, DisplaysShowTheNewValues) {
  struct Case {
    const char* name;
    Values start;
    Script edit;
    Values reached;
  } cases[] = {
      {"two clicks on the count", {30, 7, 5, 3, 0, 2, 2, 2, 0}, {NT_UP, NT_UP}, {32, 7, 5, 3, 0, 2, 2, 2, 0}},
      {"a lowered count cuts D", {16, 7, 5, 3, 1, 2, 2, 2, 0}, {NT_DOWN}, {15, 7, 5, 3, 0, 2, 2, 2, 0}},
      {"one place to two", {20, 0, 0, 9, 0, 0, 0, 0, 0}, {"F6"}, {20, 0, 0, 10, 0, 0, 0, 0, 0}},
      {"two places to one", {20, 0, 0, 0, 0, 0, 10, 0, 0}, {"text 3"}, {20, 0, 0, 0, 0, 0, 9, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.reached);
    ASSERT_TRUE(Run(2, {"snap fresh.png", "Esc"}));
    Put(c.start);
    ASSERT_TRUE(Run(2, c.edit + Script{"snap edited.png", "Esc"}));
    EXPECT_TRUE(SameFrame(ReadSnap("edited.png"), ReadSnap("fresh.png")));
  }
}

// Holding the count's down arrow: nothing until half a second has passed,
// then one step per repeat down to 1, the figures cut on the way so that no
// kind of day ever needs more workers than there are.
TEST_F(Parameters, HeldDownArrowRunsTheCountDown) {
  struct Case {
    int hold_ms;
    int lowest, highest;  // the count after the release's own click
  } cases[] = {{300, 29, 29}, {1000, 2, 28}, {4000, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hold_ms);
    ResetState();
    ASSERT_TRUE(Run(2, {"move 168 175", "press", "wait " + std::to_string(c.hold_ms), "release", "Enter"}));
    EXPECT_GE(NT, c.lowest);
    EXPECT_LE(NT, c.highest);
    EXPECT_EQ(NTL, std::min(15, NT));
    EXPECT_EQ(NTS, std::min(6, NT));
  }
  EXPECT_EQ(Now(), (Values{1, 1, 0, 0, 0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace setuptest
