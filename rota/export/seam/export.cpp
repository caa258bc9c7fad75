/*
 * Packs a month or a year into a Request, has the helper make the files, checks the answer, then
 * puts it on disk or hands back the bytes. RequestOf packs a month, YearBytes the working folder's
 * files, and both go to the helper through Made. Export and ExportYear ask MayReplace before the
 * helper runs and write only once Made has succeeded, so a refusal or a failed helper leaves the
 * output as it was.
 */
#include "rota/export/seam/export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/dos.h"
#include "rota/core/absences.h"
#include "rota/core/config_file.h"
#include "rota/core/file_kind.h"
#include "rota/core/month_file.h"
#include "rota/core/team_rules.h"
#include "rota/export/seam/helper.h"
#include "rota/export/seam/output.h"

namespace rota_export {
namespace {

// The slash stays on, so a name can follow directly; a path without one gives "", which makes that
// name relative to the working folder.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file of the folder as it is on disk, under the name given, when there
// is one.
Result<std::optional<NamedBytes>> FileBytes(const std::string& name, const std::string& as) {
  if (!dos::exists(name.c_str())) {
    // Something in the file's place is said, never taken for no file.
    if (const std::string what = NotAFile(name.c_str()); !what.empty()) return Fail(name + ": " + what);
    return std::optional<NamedBytes>{};
  }
  // A failed open that sets no errno is told as EIO, not with some older call's error.
  errno = 0;
  std::FILE* f = dos::fopen(name.c_str(), "rb");
  if (f == nullptr) return Fail(name + ": cannot be read: " + std::strerror(errno ? errno : EIO));
  NamedBytes part{as, {}};
  char buf[16384];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) part.bytes.append(buf, n);
  // fread returns 0 at the end and on an error alike; without this test a file cut short would
  // pass as whole.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return Fail(name + ": cannot be read");
  return std::optional<NamedBytes>(std::move(part));
}

// The month comes from job.month and not from its file, so the export shows what the caller holds
// even when the disk differs; only the absences and the rules are read from the folder.
Result<Request> RequestOf(const ExportJob& job) {
  Request r;
  r.format = job.format;
  r.stamp = job.stamp != 0 ? job.stamp : static_cast<long long>(std::time(nullptr));
  const std::string month_name = job.month_file.empty() ? ExportName(job.format, job.month.month, job.month.year)
                                                        : job.month_file;
  // The month in the bytes of its month file, its letters and descriptions in a configuration's.
  r.month = {month_name, dos::text_file_bytes(MonthFileText(job.month))};
  r.config = {month_name, dos::text_file_bytes(ConfigurationText(job.month))};
  Result<std::optional<NamedBytes>> absences = FileBytes(FolderOf(job.month_file) + ABSENCE_FILE, ABSENCE_FILE);
  if (!absences) return absences.failure();
  r.absences = std::move(*absences);
  Result<std::optional<NamedBytes>> rules = FileBytes(FolderOf(job.month_file) + RULES_FILE, RULES_FILE);
  if (!rules) return rules.failure();
  r.rules = std::move(*rules);
  return r;
}

// The helper's files, once they are what the format must have (workers:
// the month's, for the calendars).
Result<std::vector<NamedBytes>> Made(const Request& r, int workers, const HelperWatch& watch) {
  Result<std::vector<NamedBytes>> files = RunHelper(r, watch);
  if (!files) return files;
  if (Status fit = CheckAnswer(r.format, *files, workers); !fit) return fit.failure();
  return files;
}

// force lifts only the refusal over an existing output; what MayWrite refuses stays refused.
Status MayReplace(Format f, const std::string& out, const std::string& month_file, bool force) {
  if (Status may = MayWrite(out, month_file); !may) return may;
  if (!force && OutputExists(f, out)) return Fail(out + " exists (replaced only with --force)");
  return {};
}

}  // namespace

Result<std::vector<NamedBytes>> Make(const ExportJob& job, const HelperWatch& watch) {
  Result<Request> r = RequestOf(job);
  if (!r) return r.failure();
  // The calendars already at out travel with the request, since the new ones are made against
  // them; failing to take them ends the export before the helper starts.
  if (IsFolder(job.format)) {
    SweepCalendarLeftovers(FolderOf(job.out));
    Result<std::vector<NamedBytes>> old = OurCalendars(job.out);
    if (!old) return old.failure();
    r->calendars = std::move(*old);
  }
  return Made(*r, job.month.workers, watch);
}

Status Put(const ExportJob& job, const std::vector<NamedBytes>& files) {
  // Asked again because Put can be called apart from Make. force is not looked at here: a caller
  // using the halves settles an existing output itself.
  if (Status may = MayWrite(job.out, job.month_file); !may) return may;
  if (IsFolder(job.format)) return WriteFolder(job.out, files);
  return WriteFile(job.out, files.front().bytes);
}

Status Export(const ExportJob& job) {
  if (Status may = MayReplace(job.format, job.out, job.month_file, job.force); !may) return may;
  Result<std::vector<NamedBytes>> files = Make(job);
  if (!files) return files.failure();
  return Put(job, *files);
}

Result<std::string> YearBytes(const YearJob& job) {
  Request r;
  r.format = job.format;
  r.year = job.year;
  std::vector<std::string> names = {CONFIG_FILE, ABSENCE_FILE, RULES_FILE};
  char name[13];
  // December of the year before goes in ahead of the twelve months; names keeps copies, as the one
  // buffer serves each call.
  names.push_back(MeseFile(name, 12, job.year - 1));
  for (int m = 1; m <= 12; ++m) names.push_back(MeseFile(name, static_cast<unsigned char>(m), job.year));
  for (const std::string& n : names) {
    Result<std::optional<NamedBytes>> file = FileBytes(n, n);
    if (!file) return file.failure();
    // A missing file is left out and is no error here; the helper refuses the year when none of
    // its twelve months is found.
    if (*file) r.folder.push_back(std::move(**file));
  }
  Result<std::vector<NamedBytes>> files = Made(r, 0, {});
  if (!files) return files.failure();
  return std::move(files->front().bytes);
}

Status ExportYear(const YearJob& job) {
  if (Status may = MayReplace(job.format, job.out, "", job.force); !may) return may;
  Result<std::string> bytes = YearBytes(job);
  if (!bytes) return bytes.failure();
  return WriteFile(job.out, *bytes);
}

Result<std::string> ExportBytes(const ExportJob& job) {
  if (IsFolder(job.format)) return Fail(std::string(NameOf(job.format)) + " is a folder of files, not one file");
  Result<Request> r = RequestOf(job);
  if (!r) return r.failure();
  Result<std::vector<NamedBytes>> files = Made(*r, job.month.workers, {});
  if (!files) return files.failure();
  return std::move(files->front().bytes);
}

}  // namespace rota_export
