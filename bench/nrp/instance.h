// A shift-scheduling benchmark instance (the nurse rostering instances of
// Curtois and Qu): its sections as read, and a roster for it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/result.h"

namespace nrp {

struct ShiftType {
  std::string id;
  int minutes = 0;
  std::vector<std::string> not_followed_by;
};

struct Staff {
  std::string id;
  std::map<std::string, int> max_shifts;  // by shift id
  int max_minutes = 0, min_minutes = 0;
  int max_consecutive = 0, min_consecutive = 0, min_days_off = 0;
  int max_weekends = 0;
};

struct Request {
  int staff = 0, day = 0, shift = 0, weight = 0;
};

struct CoverNeed {
  int day = 0, shift = 0, requirement = 0, under = 0, over = 0;
};

struct Instance {
  int days = 0;
  std::vector<ShiftType> shifts;
  std::vector<Staff> staff;
  std::vector<std::vector<int>> days_off;  // one a staff member
  std::vector<Request> on, off;
  std::vector<CoverNeed> cover;

  int ShiftIndex(const std::string& id) const;  // -1 when unknown
  int StaffIndex(const std::string& id) const;
};

// The instance in the text's format; fails naming the line that does not read.
Result<Instance> ParseInstance(const std::string& text);
Result<Instance> ReadInstance(const std::string& path);

// shift[e][d]: the shift index employee e works on day d, or -1.
using Assignment = std::vector<std::vector<int>>;

}  // namespace nrp
