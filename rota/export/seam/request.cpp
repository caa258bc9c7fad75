/*
 * Turns a request or an answer into one byte string and back. Both encoders append parts through
 * one writer and both decoders pull them through one reader, so the two sides must change
 * together. A request opens with a head line of magic, format and stamp; an answer is parts alone.
 * Decoding stops at the first damaged or unknown part with a failure, not a partial result.
 */
#include "rota/export/seam/request.h"

#include <cstdio>
#include <cstdlib>

namespace rota_export {
namespace {

constexpr char MAGIC[] = "orsel-export 1";

// The length counts the bytes after the line end, so they may hold anything, line ends included. A
// line end in the name would cut the head short and shift the data, hence the '?'; the name read
// back then differs from the one given.
void Part(std::string& out, const char* role, const NamedBytes& p) {
  std::string name = p.name;  // a name given on a command line may hold a line end
  for (char& c : name)
    if (c == '\n') c = '?';
  out += role;
  out += ' ' + std::to_string(p.bytes.size()) + ' ' + name + '\n';
  out += p.bytes;
}

// Reads parts one after another; a damaged stream fails with where.
class Parts {
 public:
  explicit Parts(std::string_view s) : s_(s) {}
  bool done() const { return at_ >= s_.size(); }
  Result<std::string> Line() {
    const std::size_t end = s_.find('\n', at_);
    if (end == std::string_view::npos) return Fail("the export data ends inside a line");
    std::string line(s_.substr(at_, end - at_));
    at_ = end + 1;
    return line;
  }
  // "ROLE LENGTH NAME" and its bytes.
  Result<NamedBytes> Next(std::string* role) {
    Result<std::string> line = Line();
    if (!line) return line.failure();
    // Only the first two spaces split the line, so a name may hold spaces: in "month 5 A B.ORS" a
    // is 5, b is 7 and the name is "A B.ORS".
    const std::size_t a = line->find(' '), b = a == std::string::npos ? a : line->find(' ', a + 1);
    if (b == std::string::npos) return Fail("the export data has a damaged part: " + line->substr(0, 40));
    *role = line->substr(0, a);
    char* end = nullptr;
    const unsigned long long n = std::strtoull(line->c_str() + a + 1, &end, 10);
    // The number must end at the second space and fit in what is left: substr would otherwise
    // quietly give fewer bytes. at_ never passes the end, so the subtraction cannot wrap.
    if (end != line->c_str() + b || n > s_.size() - at_) return Fail("the export data has a damaged part: " + *role);
    NamedBytes p{line->substr(b + 1), std::string(s_.substr(at_, n))};
    at_ += n;
    return p;
  }

 private:
  std::string_view s_;
  std::size_t at_ = 0;
};

}  // namespace

std::string EncodeRequest(const Request& r) {
  std::string out = std::string(MAGIC) + ' ' + NameOf(r.format) + ' ' + std::to_string(r.stamp) + '\n';
  if (r.year != 0) {
    // The year travels as the part's name, with no data: 2026 becomes "year 0 2026".
    Part(out, "year", {std::to_string(r.year), ""});
    for (const NamedBytes& f : r.folder) Part(out, "folder", f);
    return out;
  }
  Part(out, "month", r.month);
  Part(out, "config", r.config);
  if (r.absences) Part(out, "absences", *r.absences);
  if (r.rules) Part(out, "rules", *r.rules);
  for (const NamedBytes& c : r.calendars) Part(out, "calendar", c);
  return out;
}

Result<Request> DecodeRequest(std::string_view bytes) {
  Parts in(bytes);
  Result<std::string> head = in.Line();
  if (!head) return head.failure();
  Request r;
  char format[16] = {};
  char magic_end = 0;
  // The %c catches anything after the stamp: "1700000000" makes 2 conversions, "1700000000x" makes
  // 3 and is refused.
  if (head->rfind(MAGIC, 0) != 0 || std::sscanf(head->c_str() + sizeof MAGIC - 1, "%15s %lld%c", format, &r.stamp, &magic_end) != 2)
    return Fail("not an export request of this version");
  const std::optional<Format> f = FormatCalled(format);
  if (!f) return Fail(std::string("no such format: ") + format);
  r.format = *f;
  bool month = false, config = false;
  while (!in.done()) {
    std::string role;
    Result<NamedBytes> p = in.Next(&role);
    if (!p) return p.failure();
    if (role == "month") {
      r.month = std::move(*p), month = true;
    } else if (role == "config") {
      r.config = std::move(*p), config = true;
    } else if (role == "absences") {
      r.absences = std::move(*p);
    } else if (role == "rules") {
      r.rules = std::move(*p);
    } else if (role == "calendar") {
      r.calendars.push_back(std::move(*p));
    } else if (role == "year") {
      r.year = std::atoi(p->name.c_str());
      if (r.year < 1 || r.year > 9999) return Fail("the export data names no year: " + p->name);
    } else if (role == "folder") {
      if (p->name.empty() || p->name.find('/') != std::string::npos || p->name[0] == '.')
        return Fail("the export data has a file of another folder: " + p->name);
      r.folder.push_back(std::move(*p));
    } else {
      return Fail("the export data has an unknown part: " + role);
    }
  }
  // A year part that was accepted is 1 to 9999, so 0 here means none came.
  if (r.year == 0 && (!month || !config)) return Fail("the export data lacks the month");
  return r;
}

std::string EncodeFiles(const std::vector<NamedBytes>& files) {
  std::string out;
  for (const NamedBytes& f : files) Part(out, "file", f);
  return out;
}

// Empty bytes give an empty list, not a failure; the number and names of the files are left to
// CheckAnswer.
Result<std::vector<NamedBytes>> DecodeFiles(std::string_view bytes) {
  Parts in(bytes);
  std::vector<NamedBytes> files;
  while (!in.done()) {
    std::string role;
    Result<NamedBytes> p = in.Next(&role);
    if (!p) return p.failure();
    if (role != "file") return Fail("the export helper answered with an unknown part: " + role);
    files.push_back(std::move(*p));
  }
  return files;
}

}  // namespace rota_export
