#include "rota/cli/month_input.h"

#include "platform/cp437.h"
#include "platform/dos.h"
#include "rota/core/config_file.h"
#include "rota/core/month_file.h"
#include "rota/core/state.h"

namespace {

bool Refuse(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "orsel-cli: %s: %s\n", platform::cp437_to_utf8(name).c_str(), why.c_str());
  return false;
}

}  // namespace

bool LoadMonth(const std::string& name) {
  LoadOptions();
  if (!dos::exists(name.c_str())) return Refuse(name, dos::not_a_file(name.c_str()) ? "not a regular file" : "no such file");
  const Status loaded = LoadMonthFile(name.c_str());
  if (!loaded) return Refuse(name, loaded.why());
  SVI = 1;
  SAL = 1;
  return true;
}

void PrintLine(std::FILE* out, const std::string& cp437) {
  std::fputs(platform::cp437_to_utf8(cp437).c_str(), out);
  std::fputc('\n', out);
}
