#include "rota/export/render.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/core/config_file.h"
#include "rota/core/month_file.h"
#include "rota/core/report_html.h"
#include "rota/core/report_text.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/export/formats.h"
#include "rota/export/month_view.h"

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

Failure NoMemory() { return Fail(std::string("no room for the export's data: ") + std::strerror(errno ? errno : ENOMEM)); }

Result<Month> MonthOf(const Request& r) {
  InMemory config(r.config.bytes), month(r.month.bytes);
  if (!config.ok() || !month.ok()) return NoMemory();
  LoadOptions(config.path());
  MeseDati m;
  MeseGuasto g;
  if (!LeggiMese(month.path(), m, true, &g))
    return Fail(r.month.name + ": damaged at line " + std::to_string(g.riga) + ": " + g.perche);
  if (!LeggiFile(month.path())) return Fail(r.month.name + ": cannot be read");
  SVI = 1;
  return MonthShown();
}

Result<AbsenceBook> BookOf(const Request& r) {
  if (!r.absences) return AbsenceBook();
  InMemory file(r.absences->bytes);
  if (!file.ok()) return NoMemory();
  Result<AbsenceBook> book = AbsenceBook::Read(file.path());
  if (!book) return Fail(r.absences->name + ": cannot be read");
  return book;
}

// The menu's text and HTML exports, byte for byte: text mode's CR LF.
template <void (*Write)(std::FILE*, const Month&)>
Result<std::string> Report(const Month& m) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* f = ::open_memstream(&text, &size);
  if (f == nullptr) return NoMemory();
  Write(f, m);
  std::fclose(f);
  std::string out;
  out.reserve(size + size / 16);
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  std::free(text);
  return out;
}

Result<std::string> OneFile(Format f, const Month& m, const MonthView& v, const AbsenceBook& book) {
  switch (f) {
    case Format::Csv: return CsvOfMonth(v, book);
    case Format::Xlsx: return XlsxOfMonth(v, CheckMonth(m), book);
    case Format::Pdf: return PdfOfMonth(v, CheckMonth(m), book);
    case Format::Txt: return Report<WriteReport>(m);
    case Format::Htm: return Report<WriteHtml>(m);
    case Format::Ics: break;
  }
  return Fail("not a format of one file");
}

}  // namespace

Result<std::vector<NamedBytes>> Render(const Request& r) {
  Result<Month> m = MonthOf(r);
  if (!m) return m.failure();
  Result<AbsenceBook> book = BookOf(r);
  if (!book) return book.failure();
  const MonthView v = ViewOfMonth(*m);
  // The absences go on the exports only when the file can be applied.
  const AbsenceBook none;
  const AbsenceBook& used = book->Usable(m->shifts) ? *book : none;
  if (r.format == Format::Ics) return CalendarsOfMonth(v, used, r.stamp, r.calendars);
  Result<std::string> bytes = OneFile(r.format, *m, v, used);
  if (!bytes) return bytes.failure();
  const std::string name = ExportName(r.format, m->month, m->year);
  return std::vector<NamedBytes>{{name, std::move(*bytes)}};
}

}  // namespace rota_export
