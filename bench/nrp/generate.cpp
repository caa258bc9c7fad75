// nrp-generate STAFF SHIFTS SEED: an instance of the benchmark's format with
// 28 days, made here for measurement where the published 28-day instances
// are not at hand: shifts of 8 hours (a late shift never followed by an
// early one, a night by an early or a day one), contracts of 16 to 20
// shifts with runs of 2 to 5 days and 2 days off, a weekend or two off a
// month, a day off each, a few requests on and off, and figures that ask
// for about seven tenths of the staff each day, under weighing 100 and
// over 1. Its values are this program's, not the published ones.
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: nrp-generate STAFF SHIFTS SEED\n");
    return 2;
  }
  const int staff = std::atoi(argv[1]), shifts = std::atoi(argv[2]);
  std::minstd_rand pick(static_cast<unsigned>(std::atoi(argv[3])));
  const auto below = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
  if (staff < 1 || staff > 200 || shifts < 1 || shifts > 4) return 2;
  const char* id[4] = {"E", "D", "L", "N"};
  const char* after[4] = {"", "", "E", "E|D"};
  std::printf("SECTION_HORIZON\n28\n\nSECTION_SHIFTS\n");
  for (int s = 0; s < shifts; ++s) std::printf("%s,480,%s\n", id[s], after[s]);
  std::printf("\nSECTION_STAFF\n");
  for (int e = 0; e < staff; ++e) {
    std::printf("S%d,", e);
    for (int s = 0; s < shifts; ++s) std::printf("%s%s=%d", s ? "|" : "", id[s], below(5) == 0 ? 0 : 14 + below(8));
    const int most = 16 + below(5);
    std::printf(",%d,%d,5,2,2,%d\n", most * 480, (most - 4) * 480, 2 + below(2));
  }
  std::printf("\nSECTION_DAYS_OFF\n");
  for (int e = 0; e < staff; ++e) std::printf("S%d,%d\n", e, below(28));
  std::printf("\nSECTION_SHIFT_ON_REQUESTS\n");
  for (int e = 0; e < staff; ++e)
    for (int k = below(3); k > 0; --k) std::printf("S%d,%d,%s,%d\n", e, below(28), id[below(shifts)], 1 + below(3));
  std::printf("\nSECTION_SHIFT_OFF_REQUESTS\n");
  for (int e = 0; e < staff; ++e)
    for (int k = below(3); k > 0; --k) std::printf("S%d,%d,%s,%d\n", e, below(28), id[below(shifts)], 1 + below(3));
  std::printf("\nSECTION_COVER\n");
  for (int d = 0; d < 28; ++d)
    for (int s = 0; s < shifts; ++s) {
      const int base = staff * 6 / (10 * shifts);
      std::printf("%d,%s,%d,100,1\n", d, id[s], base + below(2));
    }
  return 0;
}
