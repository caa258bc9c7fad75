/*
 * Writes requests, answers and progress reports as lines of text and reads them back, for the
 * exchange with the optimiser's helper. Every line starts with a key, and a closing "end" line
 * tells a whole request or answer from one cut short. Names, letters and other texts travel as
 * hex, so that a space or line break in them cannot split a field. PutMonth and GetMonthLine serve
 * both directions of both messages, so the fields and their order must change in the two together.
 */
#include "rota/plan/seam/request.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace plan_seam {
namespace {

// Empty input becomes "-", because a field of no characters would vanish when the line is read
// back word by word. The two bytes "C-" become "432d".
std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out.empty() ? "-" : out;
}

// Takes lower-case digits only, as Hex writes them, and refuses an odd length. On failure out may
// hold the bytes decoded so far.
bool Unhex(std::string_view hex, std::string* out) {
  out->clear();
  if (hex == "-") return true;
  if (hex.size() % 2) return false;
  const auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

void PutMonth(std::ostringstream& o, const Month& m) {
  const Staffing& s = m.staffing;
  o << "month " << m.month << ' ' << m.year << ' ' << m.workers << ' ' << (m.developed ? 1 : 0) << '\n';
  o << "staffing";
  for (int v : s.weekday) o << ' ' << v;
  for (int v : s.saturday) o << ' ' << v;
  // Sent by fixed length and not as a C string, so a zero byte among the letters survives.
  o << "\nletters " << Hex(std::string_view(reinterpret_cast<const char*>(m.shifts.letter), NSHIFT + 1)) << '\n';
  for (int i = 0; i <= NSHIFT; ++i) o << "desc " << i << ' ' << Hex(m.shifts.desc[i]) << '\n';
  for (int r = 0; r < m.workers; ++r)
    o << "row " << r << ' ' << Hex(m.row[r].nom) << ' ' << Hex(std::string_view(m.row[r].tur, MAXGIO)) << '\n';
}

// Reads the month's lines; false on one that does not fit.
bool GetMonthLine(const std::string& key, std::istringstream& in, Month* m) {
  if (key == "month") {
    int developed = 0;
    in >> m->month >> m->year >> m->workers >> developed;
    m->developed = developed != 0;
    // The worker count is held to MAXLAV because it later serves as the bound for walking the
    // rows.
    return in && m->month >= 1 && m->month <= 12 && m->workers >= 0 && m->workers <= MAXLAV;
  }
  if (key == "staffing") {
    for (int& v : m->staffing.weekday) in >> v;
    for (int& v : m->staffing.saturday) in >> v;
    return static_cast<bool>(in);
  }
  std::string hex, bytes;
  if (key == "letters") {
    in >> hex;
    if (!Unhex(hex, &bytes) || bytes.size() != NSHIFT + 1) return false;
    for (int i = 0; i <= NSHIFT; ++i) m->shifts.letter[i] = static_cast<unsigned char>(bytes[i]);
    return true;
  }
  // The remaining keys both start with an index and a hex field. An unknown key comes this way too
  // and ends at the final false.
  int i = -1;
  in >> i >> hex;
  if (key == "desc") {
    // The index and length are checked before anything is copied into the fixed array.
    if (i < 0 || i > NSHIFT || !Unhex(hex, &bytes) || bytes.size() > MAXDESC) return false;
    std::snprintf(m->shifts.desc[i], sizeof m->shifts.desc[i], "%s", bytes.c_str());
    return true;
  }
  if (key == "row") {
    std::string cells_hex, cells;
    in >> cells_hex;
    // A name may be shorter than its field, but the cells must be exactly MAXGIO bytes, since the
    // loop below copies that many.
    if (i < 0 || i >= MAXLAV || !Unhex(hex, &bytes) || bytes.size() > MAXNOM || !Unhex(cells_hex, &cells) ||
        cells.size() != MAXGIO)
      return false;
    lav& w = m->row[i];
    std::snprintf(w.nom, sizeof w.nom, "%s", bytes.c_str());
    for (int d = 0; d < MAXGIO; ++d) w.tur[d] = cells[d];
    // The terminator is not part of the message, so it is put back here.
    w.tur[MAXGIO] = 0;
    return true;
  }
  return false;
}

Failure Bad(const std::string& line) { return Fail("the optimiser's helper could not read: " + line); }

}  // namespace

std::string EncodeRequest(const Request& r) {
  std::ostringstream o;
  // The first line names the format and its number. DecodeRequest compares it whole and refuses
  // anything else.
  o << "orsel-plan 1\n";
  PutMonth(o, r.month);
  o << "from " << r.from_day << "\ntime " << r.seconds << "\nthreads " << r.threads << "\nend\n";
  return o.str();
}

// After the first line the keys may come in any order, and a setting whose line is absent keeps
// its default.
Result<Request> DecodeRequest(std::string_view text) {
  Request r;
  r.month = Month{};
  std::istringstream lines{std::string(text)};
  std::string line;
  bool ended = false;
  if (!std::getline(lines, line) || line != "orsel-plan 1") return Fail("not a request of the optimiser");
  while (!ended && std::getline(lines, line)) {
    std::istringstream in(line);
    std::string key;
    in >> key;
    if (key == "end") ended = true;
    else if (key == "from") in >> r.from_day;
    else if (key == "time") in >> r.seconds;
    else if (key == "threads") in >> r.threads;
    else if (!GetMonthLine(key, in, &r.month)) return Bad(line);
    // Catches a number that is missing or malformed, which leaves the stream in a failed state.
    if (!in && !ended) return Bad(line);
  }
  if (!ended) return Fail("the optimiser's request ends early");
  return r;
}

std::string ProgressLine(const Progress& p) {
  char head[160];
  std::snprintf(head, sizeof head, "progress %d %d %d %lld %.0f ", p.round, p.rounds, p.broken, p.value, p.bound);
  return head + Hex(p.words) + "\n";
}

// False if a field is missing or the key differs; p may then be partly filled.
bool ReadProgressLine(std::string_view line, Progress* p) {
  std::istringstream in{std::string(line)};
  std::string key, words;
  in >> key >> p->round >> p->rounds >> p->broken >> p->value >> p->bound >> words;
  return in && key == "progress" && Unhex(words, &p->words);
}

std::string EncodeAnswer(const Answer& a) {
  std::ostringstream o;
  for (const std::string& why : a.impossible) o << "impossible " << Hex(why) << '\n';
  // The bound is cut to a whole number: 1199.6 is sent as 1199, which for a bound of zero or more
  // is still a lower bound.
  o << "result " << a.value << ' ' << static_cast<long long>(a.bound) << ' ' << a.rounds << ' ' << a.optimal << ' '
    << a.stopped_by_time << ' ' << a.stopped << '\n';
  for (const Part& p : a.parts) o << "part " << Hex(p.name) << ' ' << p.value << '\n';
  o << "words " << Hex(a.words) << '\n';
  PutMonth(o, a.month);
  o << "end\n";
  return o.str();
}

Result<Answer> DecodeAnswer(std::string_view text) {
  Answer a;
  a.month = Month{};
  std::istringstream lines{std::string(text)};
  std::string line;
  bool ended = false, result = false;
  while (!ended && std::getline(lines, line)) {
    std::istringstream in(line);
    std::string key, hex, bytes;
    in >> key;
    // Progress lines may stand in the same text as the answer and are passed over.
    if (key == "progress") continue;
    if (key == "end") {
      ended = true;
    } else if (key == "impossible") {
      in >> hex;
      if (!Unhex(hex, &bytes)) return Bad(line);
      a.impossible.push_back(bytes);
    } else if (key == "result") {
      long long bound = 0;
      in >> a.value >> bound >> a.rounds >> a.optimal >> a.stopped_by_time >> a.stopped;
      a.bound = static_cast<double>(bound);
      result = true;
    } else if (key == "part") {
      Part p;
      in >> hex >> p.value;
      if (!Unhex(hex, &p.name)) return Bad(line);
      a.parts.push_back(p);
    } else if (key == "words") {
      in >> hex;
      if (!Unhex(hex, &a.words)) return Bad(line);
    } else if (!GetMonthLine(key, in, &a.month)) {
      return Bad(line);
    }
    if (!in && !ended) return Bad(line);
  }
  // Both lines are needed: without "result" the figures would be mere defaults, and without "end"
  // the month could be incomplete.
  if (!ended || !result) return Fail("the optimiser's helper ended without an answer");
  return a;
}

}  // namespace plan_seam
