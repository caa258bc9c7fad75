#include "rota/export/render.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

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

using Files = std::vector<NamedBytes>;

// What the function of a format takes to make a month's files.
struct MonthInput {
  const Month& month;
  const MonthView& view;
  const AbsenceBook& book;    // the absences that apply: none when the file cannot be applied
  const MonthLimits& limits;  // the team's rules for the month (Regole.txt)
  const Request& request;     // the export's time, the calendars being replaced
};

// The files of a month in format F; one for each row of FORMATS.
template <Format F>
Result<Files> MonthFiles(const MonthInput& in);
// The file of a year in format F; one for each row that takes a year.
template <Format F>
Result<std::string> YearFile(const YearSummary& y);

// A format of one file: the bytes made, named for the month.
Result<Files> Named(Format f, const Month& m, Result<std::string> bytes) {
  if (!bytes) return bytes.failure();
  return Files{{ExportName(f, m.month, m.year), std::move(*bytes)}};
}

template <>
Result<Files> MonthFiles<Format::Pdf>(const MonthInput& in) {
  return Named(Format::Pdf, in.month, PdfOfMonth(in.view, CheckMonth(in.month, nullptr, nullptr, &in.limits), in.book));
}
template <>
Result<Files> MonthFiles<Format::Xlsx>(const MonthInput& in) {
  return Named(Format::Xlsx, in.month, XlsxOfMonth(in.view, CheckMonth(in.month, nullptr, nullptr, &in.limits), in.book));
}
template <>
Result<Files> MonthFiles<Format::Csv>(const MonthInput& in) {
  return Named(Format::Csv, in.month, CsvOfMonth(in.view, in.book));
}
template <>
Result<Files> MonthFiles<Format::Ics>(const MonthInput& in) {
  return CalendarsOfMonth(in.view, in.book, in.request.stamp, in.request.calendars);
}
// The menu's text and HTML exports, byte for byte, as a text file holds them.
template <>
Result<Files> MonthFiles<Format::Txt>(const MonthInput& in) {
  return Named(Format::Txt, in.month, dos::text_file_bytes(ReportText(in.month)));
}
template <>
Result<Files> MonthFiles<Format::Htm>(const MonthInput& in) {
  return Named(Format::Htm, in.month, dos::text_file_bytes(HtmlText(in.month)));
}

template <>
Result<std::string> YearFile<Format::Xlsx>(const YearSummary& y) {
  std::string bytes, why;
  if (!XlsxOfYear(y, &bytes, &why)) return Fail("libxlsxwriter: " + why);
  return bytes;
}
template <>
Result<std::string> YearFile<Format::Csv>(const YearSummary& y) {
  return CsvOfYear(y);
}

// Each row's functions at the row's place: the table is the dispatch.
using MonthMaker = Result<Files> (*)(const MonthInput&);
using YearMaker = Result<std::string> (*)(const YearSummary&);
template <std::size_t I>
constexpr YearMaker YearMakerOf() {
  if constexpr (FORMATS[I].year)
    return &YearFile<FORMATS[I].format>;
  else
    return nullptr;
}
template <std::size_t... I>
constexpr std::array<MonthMaker, NFORMATS> MonthMakers(std::index_sequence<I...>) {
  return {&MonthFiles<FORMATS[I].format>...};
}
template <std::size_t... I>
constexpr std::array<YearMaker, NFORMATS> YearMakers(std::index_sequence<I...>) {
  return {YearMakerOf<I>()...};
}
constexpr std::array<MonthMaker, NFORMATS> MONTH_MAKERS = MonthMakers(std::make_index_sequence<NFORMATS>{});
constexpr std::array<YearMaker, NFORMATS> YEAR_MAKERS = YearMakers(std::make_index_sequence<NFORMATS>{});

Result<Files> Year(const Request& r) {
  const YearMaker make = YEAR_MAKERS[static_cast<std::size_t>(r.format)];
  if (make == nullptr) return Fail("a year is exported as " + FormatList(true));
  YearSummary y;
  {
    PrivateFolder folder(r.folder);
    if (!folder.ok()) return Fail(std::string("no private folder for the year's files: ") + std::strerror(errno));
    y = ReadYear(r.year, ConfiguredTeam().shifts);
  }
  if (std::none_of(y.found, y.found + 12, [](bool f) { return f; }))
    return Fail("no month file of " + std::to_string(r.year) + " here");
  Result<std::string> bytes = make(y);
  if (!bytes) return bytes.failure();
  return Files{{YearExportName(r.format, r.year), std::move(*bytes)}};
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
  return MONTH_MAKERS[static_cast<std::size_t>(r.format)]({*m, v, used, limits, r});
}

}  // namespace rota_export
