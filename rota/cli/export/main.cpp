// orsel-cli-export FILE FORMAT [OUT]: what `orsel-cli export` runs, in the
// folder it entered, once its command line is read. A program of its own
// because it alone loads the formats' libraries (cairo, libxlsxwriter,
// libical), so the other commands keep their quick static start.
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/dos.h"
#include "rota/cli/command.h"
#include "rota/cli/export/year_export.h"
#include "rota/cli/month_input.h"
#include "rota/cli/session.h"
#include "rota/core/state.h"
#include "rota/export/export.h"

namespace {

using rota_export::Format;

const std::map<std::string, Format> FORMATS = {
    {"pdf", Format::Pdf}, {"xlsx", Format::Xlsx}, {"csv", Format::Csv},
    {"ics", Format::Ics}, {"txt", Format::Txt},   {"htm", Format::Htm},
};

// Names found as the program finds them, without regard to case.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(dos::name_on_disk(a.c_str()).c_str(), &sa) == 0 &&
         ::stat(dos::name_on_disk(b.c_str()).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--year") return ExportYear(argc, argv);
  if (argc < 3 || argc > 4 || FORMATS.count(argv[2]) == 0) {
    std::fprintf(stderr, "usage: orsel-cli-export FILE pdf|xlsx|csv|ics|txt|htm [OUT] (run by orsel-cli export)\n");
    return EXIT_USAGE;
  }
  const std::string file = argv[1];
  const Format f = FORMATS.at(argv[2]);
  if (!LoadMonth(file)) return EXIT_FAILED;
  const std::string target = argc == 4 ? argv[3] : rota_export::ExportName(f);
  // A slip of -o must not turn the month into its own export.
  if (SameFile(target, file)) {
    std::fprintf(stderr, "orsel-cli: %s is the month file itself; nothing was written\n", target.c_str());
    return EXIT_FAILED;
  }
  std::string why;
  if (!rota_export::Export(f, target, &why)) {
    std::fprintf(stderr, "orsel-cli: cannot write %s; nothing was written\n", why.c_str());
    return EXIT_FAILED;
  }
  std::printf("%s: %s %d exported\n", target.c_str(), stm[MesCor - 1], AnnCor);
  return EndOutput(EXIT_DONE);
}
