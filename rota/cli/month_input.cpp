#include "rota/cli/month_input.h"

#include <utility>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "rota/core/config_file.h"
#include "rota/core/file_kind.h"
#include "rota/core/month_file.h"

namespace {

std::nullopt_t Refuse(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "orsel-cli: %s: %s\n", platform::cp437_to_utf8(name).c_str(), why.c_str());
  return std::nullopt;
}

}  // namespace

std::optional<Month> LoadMonth(const std::string& name) {
  const Month team = ConfiguredTeam();
  if (!dos::exists(name.c_str())) {
    const std::string what = NotAFile(name.c_str());
    return Refuse(name, what.empty() ? "no such file" : what);
  }
  Result<Month> m = ReadMonthFile(name.c_str());
  if (!m) return Refuse(name, m.why());
  m->shifts = team.shifts;
  return std::move(*m);
}

void PrintLine(std::FILE* out, const std::string& cp437) {
  std::fputs(platform::cp437_to_utf8(cp437).c_str(), out);
  std::fputc('\n', out);
}
