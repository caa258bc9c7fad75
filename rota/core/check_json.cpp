/*
 * Writes a finished check as JSON text by appending to one string. CheckJson goes through letters,
 * days, workers and findings in that order; Json places the commas, and JsonString quotes and
 * escapes text such as names, letters and finding texts. What is streamed without JsonString gets
 * no escaping, so it has to be valid JSON already.
 */
#include "rota/core/check_json.h"

#include <cstdio>

#include "platform/cp437.h"
#include "rota/core/check_text.h"

namespace {

constexpr const char* NAME[NSHIFT + 1] = {"A", "B", "C", "D", "L"};

const char* KindName(DayKind kind) {
  return kind == DayKind::Weekday ? "weekday" : kind == DayKind::Saturday ? "saturday" : "holiday";
}

class Json {
 public:
  Json& operator<<(const std::string& s) {
    out_ += s;
    return *this;
  }
  Json& operator<<(const char* s) {
    out_ += s;
    return *this;
  }
  Json& operator<<(int v) {
    out_ += std::to_string(v);
    return *this;
  }
  // The separator before every item of a list but the first; an item on
  // a line of its own is indented.
  Json& Item(bool& first, bool own_line = false) {
    // Each list needs a flag of its own, true before its first item. That is why inner lists use f
    // while first still belongs to the outer one.
    if (!first) out_ += own_line ? "," : ", ";
    if (own_line) out_ += "\n  ";
    first = false;
    return *this;
  }
  // Empties the builder, so it comes last.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace

std::string JsonString(const std::string& cp437) {
  std::string s = "\"";
  for (char c : platform::cp437_to_utf8(cp437)) {
    // Escaping follows the conversion and works on bytes: those of a multi-byte UTF-8 character
    // are 0x80 or above, so none passes for a quote or backslash. Where char is signed they would
    // be negative and fall below 0x20, hence the unsigned copy.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      s += buf;
    } else {
      s += c;
    }
  }
  return s + "\"";
}

std::string JsonHours(int minutes) {
  char buf[32];
  // Trailing zeros go, but one digit stays after the point: 2880 minutes give 48.00 and then 48.0,
  // 450 give 7.5, and 435 keep 7.25.
  std::snprintf(buf, sizeof buf, "%.2f", minutes / 60.0);
  std::string s = buf;
  while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::string CheckJson(const Month& m, const RotaCheck& k) {
  Json j;
  j << "{\"month\": " << k.month << ", \"year\": " << k.year << ", \"developed\": " << (k.developed ? "true" : "false");
  j << ",\n \"letters\": {";
  bool first = true;
  for (int s = 0; s <= NSHIFT; ++s)
    j.Item(first) << "\"" << NAME[s] << "\": " << JsonString(std::string(1, static_cast<char>(m.shifts.letter[s])));
  j << "},\n \"days\": [";
  first = true;
  // An undeveloped month leaves this list empty, while its workers are still listed below with
  // zero counts.
  for (int d = 1; k.developed && d <= k.days; ++d) {
    // Null for a day without figures, which is listed all the same with needed 0.
    const DayCheck* dc = CheckOfDay(k, d);
    j.Item(first, true) << "{\"day\": " << d << ", \"kind\": \"" << KindName(k.kind[d - 1]) << "\", \"shifts\": {";
    bool f = true;
    for (int s = 0; s < NSHIFT; ++s)
      j.Item(f) << "\"" << NAME[s] << "\": {\"staffed\": " << k.staffed_on[d - 1][s]
                << ", \"needed\": " << (dc ? dc->needed[s] : 0) << "}";
    j << "}}";
  }
  j << "],\n \"workers\": [";
  first = true;
  for (int r = 0; r < k.workers; ++r) {
    const WorkerCheck& w = k.worker[r];
    j.Item(first, true) << "{\"row\": " << r + 1 << ", \"name\": " << JsonString(m.row[r].nom) << ",\n   \"counts\": {";
    bool f = true;
    for (int s = 0; s <= NSHIFT; ++s) j.Item(f) << "\"" << NAME[s] << "\": " << (s < NSHIFT ? w.shifts[s] : w.free_days);
    j << "},\n   \"saturdays\": " << w.saturdays << ", \"weekends\": " << w.weekends << ", \"holidays_worked\": " << w.holidays_worked
      << ", \"worked\": " << w.working_days << ", \"longest_run\": " << w.longest_run
      << ", \"hours\": " << (w.has_hours ? JsonHours(w.minutes) : std::string("null")) << ", \"absences\": {";
    f = true;
    // kinds is nonzero for request letters too, so their cells are counted here beside the
    // absences.
    for (int l = 0; l < 256; ++l)
      if (k.kinds[l] && w.absences[l]) j.Item(f) << JsonString(std::string(1, static_cast<char>(l))) << ": " << w.absences[l];
    j << "}, \"requests\": {\"honoured\": " << w.requests_honoured << ", \"refused\": " << w.requests_refused << "}}";
  }
  j << "],\n \"findings\": [";
  first = true;
  for (const Finding& f : k.findings) {
    j.Item(first, true) << "{\"rule\": \"" << RuleName(f.rule) << "\"";
    // Rows count from 1 in the output; the row and shift keys are left out when the finding has
    // none.
    if (f.row >= 0) j << ", \"row\": " << f.row + 1;
    j << ", \"day\": " << f.day;
    if (f.shift >= 0) j << ", \"shift\": \"" << NAME[f.shift] << "\"";
    j << ", \"text\": " << JsonString(FindingText(m, f)) << "}";
  }
  j << "]}\n";
  return j.Take();
}
