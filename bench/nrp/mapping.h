// A benchmark instance as the optimiser's model: its shift limits, minutes
// and weekends become limits, its consecutive shifts and days off the run
// limits, its successions the forbidden ones, its requests wishes and its
// cover the figures, each with the instance's weights.
#pragma once

#include "bench/nrp/instance.h"
#include "rota/plan/model.h"

namespace nrp {

plan::Model ModelOf(const Instance& in);
Assignment AssignmentOf(const plan::Roster& r);

}  // namespace nrp
