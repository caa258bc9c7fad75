// The benchmark's own objective and hard constraints, written from its
// published description and nothing else of ours, so that it checks the
// mapping and the solver rather than repeating them.
#pragma once

#include <string>
#include <vector>

#include "bench/nrp/instance.h"

namespace nrp {

struct Verdict {
  long long objective = 0;
  std::vector<std::string> broken;  // the hard constraints broken, in words
};

Verdict Score(const Instance& in, const Assignment& a);

}  // namespace nrp
