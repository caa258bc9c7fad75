#include "rota/export/render.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>

#include "platform/dos.h"
#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/config_file.h"
#include "rota/core/month_file.h"
#include "rota/core/report_html.h"
#include "rota/core/report_text.h"
#include "rota/core/year.h"
#include "rota/export/formats.h"
#include "rota/export/month_view.h"
#include "rota/export/year_formats.h"

namespace rota_export {
namespace {

// The bytes of a part as a file of their own in memory, so the readers
// take them exactly as they take the file on disk.
class InMemory {
 public:
  explicit InMemory(const std::string& bytes) {
    fd_ = ::memfd_create("orsel-export", MFD_CLOEXEC);
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) {
        ::close(fd_);
        fd_ = -1;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    if (fd_ >= 0) path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~InMemory() {
    if (fd_ >= 0) ::close(fd_);
  }
  InMemory(const InMemory&) = delete;
  InMemory& operator=(const InMemory&) = delete;
  bool ok() const { return fd_ >= 0; }
  const char* path() const { return path_.c_str(); }

 private:
  int fd_ = -1;
  std::string path_;
};

// A reader's reason with the part's name in place of its path in memory.
Failure Named(const std::string& why, const InMemory& file, const std::string& name) {
  const std::string path = std::string(file.path()) + ": ";
  return Fail(name + ": " + (why.rfind(path, 0) == 0 ? why.substr(path.size()) : why));
}

Failure NoMemory() { return Fail(std::string("no room for the export's data: ") + std::strerror(errno ? errno : ENOMEM)); }

// The month file with the letters and descriptions of the configuration.
Result<Month> MonthOf(const Request& r) {
  InMemory config(r.config.bytes), month(r.month.bytes);
  if (!config.ok() || !month.ok()) return NoMemory();
  Month team = DefaultTeam();
  if (const Status own = OwnTeam(ReadConfiguration(team, config.path()), config.path()); !own)
    return Named(own.why(), config, r.config.name);
  Result<Month> m = ReadMonthFile(month.path());
  if (!m) return Named(m.why(), month, r.month.name);
  m->shifts = team.shifts;
  return m;
}

// A file of the folder that came with the request (Assenze.txt,
// Regole.txt), read as its reader reads it on disk; without it, T().
template <class T>
Result<T> PartOf(const std::optional<NamedBytes>& part) {
  if (!part) return T();
  InMemory file(part->bytes);
  if (!file.ok()) return NoMemory();
  Result<T> read = T::Read(file.path());
  if (!read) return Named(read.why(), file, part->name);
  return read;
}

// The menu's text and HTML exports, byte for byte, as a text file holds them.
template <void (*Write)(std::FILE*, const Month&)>
Result<std::string> Report(const Month& m) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* f = ::open_memstream(&text, &size);
  if (f == nullptr) return NoMemory();
  Write(f, m);
  std::fclose(f);
  std::string out = dos::text_file_bytes(std::string(text, size));
  std::free(text);
  return out;
}

Result<std::string> OneFile(Format f, const Month& m, const MonthView& v, const AbsenceBook& book,
                            const MonthLimits& limits) {
  switch (f) {
    case Format::Csv: return CsvOfMonth(v, book);
    case Format::Xlsx: return XlsxOfMonth(v, CheckMonth(m, nullptr, nullptr, &limits), book);
    case Format::Pdf: return PdfOfMonth(v, CheckMonth(m, nullptr, nullptr, &limits), book);
    case Format::Txt: return Report<WriteReport>(m);
    case Format::Htm: return Report<WriteHtml>(m);
    case Format::Ics: break;
  }
  return Fail("not a format of one file");
}

// The folder's files laid out in a private folder of their own, entered
// while the year's reader reads them as it reads the folder on disk.
class PrivateFolder {
 public:
  explicit PrivateFolder(const std::vector<NamedBytes>& files) {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    std::string dir = ((ec ? std::filesystem::path("/tmp") : tmp) / "orsel-year-XXXXXX").string();
    back_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (back_ < 0 || ::mkdtemp(dir.data()) == nullptr) return;
    dir_ = dir;
    for (const NamedBytes& f : files) {
      std::ofstream out(dir_ + "/" + f.name, std::ios::binary);
      out << f.bytes;
      if (!out.flush()) return;
    }
    entered_ = ::chdir(dir_.c_str()) == 0;
  }
  ~PrivateFolder() {
    if (entered_ && ::fchdir(back_) != 0) std::perror("orsel-export: the working folder");
    if (back_ >= 0) ::close(back_);
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  bool ok() const { return entered_; }

 private:
  int back_ = -1;
  std::string dir_;
  bool entered_ = false;
};

Result<std::vector<NamedBytes>> Year(const Request& r) {
  YearSummary y;
  {
    PrivateFolder folder(r.folder);
    if (!folder.ok()) return Fail(std::string("no private folder for the year's files: ") + std::strerror(errno));
    y = ReadYear(r.year, ConfiguredTeam().shifts);
  }
  if (std::none_of(y.found, y.found + 12, [](bool f) { return f; }))
    return Fail("no month file of " + std::to_string(r.year) + " here");
  std::string bytes, why;
  if (r.format == Format::Csv)
    bytes = CsvOfYear(y);
  else if (r.format != Format::Xlsx)
    return Fail("a year is exported as xlsx or csv");
  else if (!XlsxOfYear(y, &bytes, &why))
    return Fail("libxlsxwriter: " + why);
  return std::vector<NamedBytes>{{YearExportName(r.format, r.year), std::move(bytes)}};
}

}  // namespace

Result<std::vector<NamedBytes>> Render(const Request& r) {
  if (r.year != 0) return Year(r);
  Result<Month> m = MonthOf(r);
  if (!m) return m.failure();
  Result<AbsenceBook> book = PartOf<AbsenceBook>(r.absences);
  if (!book) return book.failure();
  Result<TeamRules> rules = PartOf<TeamRules>(r.rules);
  if (!rules) return rules.failure();
  const MonthLimits limits = rules->LimitsFor(*m);
  const MonthView v = ViewOfMonth(*m, limits.holidays);
  // The absences go on the exports only when the file can be applied.
  const AbsenceBook none;
  const AbsenceBook& used = book->Usable(m->shifts) ? *book : none;
  if (r.format == Format::Ics) return CalendarsOfMonth(v, used, r.stamp, r.calendars);
  Result<std::string> bytes = OneFile(r.format, *m, v, used, limits);
  if (!bytes) return bytes.failure();
  const std::string name = ExportName(r.format, m->month, m->year);
  return std::vector<NamedBytes>{{name, std::move(*bytes)}};
}

}  // namespace rota_export
