// What crosses to the optimiser's helper and back, as lines of text. The
// request: the month shown (cells, letters, descriptions, figures, whether
// it is developed) and the options; the folder's other files (the month
// before, the year, Assenze.txt) the helper reads itself, as it runs in the
// same folder. The answer: a line per round while it works, then the
// month found, its value part by part, the bound, or why no month keeps
// the hard rules. Bytes of names and cells go as hexadecimal, so that no
// letter of code page 437 is taken for a separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "rota/core/month.h"

namespace plan_seam {

struct Request {
  Month month;
  int from_day = 0;     // a developed month: cells before this day are kept
  double seconds = 0;   // a cap only: 0 none
  int threads = 1;
};

// Told after each round.
struct Progress {
  int round = 0, rounds = 0;
  int broken = 0;       // hard rules the best month still breaks
  long long value = 0;
  double bound = 0;
  std::string words;    // "scoperti 0, richieste non accolte 2, divario notti 1"
};

struct Part {
  std::string name;  // as the JSON names it: "short", "spread_nights"
  long long value = 0;
};

struct Answer {
  std::vector<std::string> impossible;  // why no month keeps the hard rules (then month is as sent)
  Month month;
  long long value = 0;
  double bound = 0;
  int rounds = 0;
  bool optimal = false;
  bool stopped_by_time = false;
  bool stopped = false;  // asked to stop: the best so far
  std::vector<Part> parts;
  std::string words;
};

std::string EncodeRequest(const Request& r);
Result<Request> DecodeRequest(std::string_view text);

std::string ProgressLine(const Progress& p);
// A line of the answer that tells progress: true and p filled.
bool ReadProgressLine(std::string_view line, Progress* p);

std::string EncodeAnswer(const Answer& a);
Result<Answer> DecodeAnswer(std::string_view text);

// The line that asks the helper to stop and answer with the best so far.
inline constexpr char STOP_LINE[] = "stop\n";

// How the helper ends when it cannot answer: why on its standard error, and
// what failed in its exit status.
enum HelperExit { HELPER_FAILED = 1, ABSENCES_UNREADABLE = 3, RULES_UNREADABLE = 4 };

}  // namespace plan_seam
