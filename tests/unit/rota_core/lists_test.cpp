/*
 * Checks the small integer list functions, which work in place on an array and a used length kept
 * by the caller. Their result tells whether the value was found, added or removed, and the caller
 * adjusts the length from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rota/core/lists.h"

namespace {

// The list after the call (used length plus the result) and the result.
struct Case {
  const char* what;
  int (*op)(int, int*, int);
  std::vector<int> before;
  int ch;
  int result;
  std::vector<int> after;
};

// Gives cervet the exact function type that op needs, and a name the length rule below can compare
// with.
int Cerca(int ch, int* v, int nel) { return cervet(ch, v, nel); }

TEST(IntegerLists, Operations) {
  const Case cases[] = {
      {"cervet finds", Cerca, {4, 7, 9}, 7, 1, {4, 7, 9}},
      {"cervet misses", Cerca, {4, 7, 9}, 5, 0, {4, 7, 9}},
      {"cervet empty", Cerca, {}, 0, 0, {}},
      {"insvet puts in front", insvet, {4, 7}, 9, 1, {9, 4, 7}},
      {"insvet keeps a present value", insvet, {4, 7}, 7, 0, {4, 7}},
      {"insvet into empty", insvet, {}, 3, 1, {3}},
      {"appvet puts at the end", appvet, {4, 7}, 9, 1, {4, 7, 9}},
      {"appvet keeps a present value", appvet, {4, 7}, 4, 0, {4, 7}},
      {"delvet removes the first", delvet, {4, 7, 9}, 4, 1, {7, 9}},
      {"delvet removes the last", delvet, {4, 7, 9}, 9, 1, {4, 7}},
      {"delvet misses", delvet, {4, 7, 9}, 5, 0, {4, 7, 9}},
  };
  for (const Case& c : cases) {
    std::vector<int> v = c.before;
    // One spare place lets insvet and appvet grow the list; -99 would show if it were wrongly
    // counted.
    v.resize(v.size() + 1, -99);
    const int n = static_cast<int>(c.before.size());
    const int r = c.op(c.ch, v.data(), n);
    EXPECT_EQ(r, c.result) << c.what;
    // A search keeps the length, a removal takes the result off, and an insertion adds it.
    const int m = c.op == Cerca ? n : (c.op == delvet ? n - r : n + r);
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + m), c.after) << c.what;
  }
}

TEST(IntegerLists, DelvetLeavesTheLastPlaceAndRotvetRotates) {
  int v[] = {1, 2, 3, 4};
  delvet(2, v, 4);
  // The values behind the removed one move left, giving 1, 3, 4, 4: the old last place is not
  // cleared.
  EXPECT_EQ(v[3], 4);
  int w[] = {1, 2, 3, 4, 5};
  rotvet(w, 4);
  // Only the first four places turn; the 5 lies outside the given length.
  EXPECT_EQ((std::vector<int>(w, w + 5)), (std::vector<int>{2, 3, 4, 1, 5}));
  rotvet(w, 0);
  rotvet(w, 1);
  EXPECT_EQ(w[0], 2);
}

}  // namespace
