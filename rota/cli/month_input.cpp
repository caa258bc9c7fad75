/*
 * Gives the subcommands the folder's team and a month file, with what went wrong told on standard
 * error. LoadMonth asks FolderTeam first, so a refused team ends the command before the month file
 * is looked at. An empty optional means the reason has already been printed, and the caller only
 * has to return its exit code.
 */
#include "rota/cli/month_input.h"

#include <utility>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "rota/core/config_file.h"
#include "rota/core/file_kind.h"
#include "rota/core/month_file.h"

namespace {

// Returns nullopt so that a caller can tell the reason and give up in one statement.
std::nullopt_t Refuse(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "orsel-cli: %s: %s\n", platform::cp437_to_utf8(name).c_str(), why.c_str());
  return std::nullopt;
}

}  // namespace

std::optional<Month> FolderTeam(TeamUse use) {
  Result<ConfigFound> read = ConfigFound::None;
  Month team = ConfiguredTeam(CONFIG_FILE, &read);
  if (const Status own = OwnTeam(read); !own) {
    if (use != TeamUse::Read) {
      std::fprintf(stderr, "orsel-cli: %s; nothing was %s\n", own.why().c_str(),
                   use == TeamUse::Developed ? "developed" : "written");
      return std::nullopt;
    }
    // The first test keeps a failed read from being dereferenced.
    const bool early = read && *read == ConfigFound::Early;
    std::fprintf(stderr, "orsel-cli: %s; the defaults are used%s\n", own.why().c_str(),
                 early ? " for what it lacks" : "");
  } else if (use == TeamUse::Developed && *read == ConfigFound::None) {
    std::fprintf(stderr, "orsel-cli: no %s here: the default team and figures are used\n", CONFIG_FILE);
  }
  return team;
}

std::optional<Month> LoadMonth(const std::string& name, TeamUse use) {
  const std::optional<Month> team = FolderTeam(use);
  if (!team) return std::nullopt;
  if (!dos::exists(name.c_str())) {
    // An empty answer from NotAFile leaves the plain reason, that there is no such file.
    const std::string what = NotAFile(name.c_str());
    return Refuse(name, what.empty() ? "no such file" : what);
  }
  Result<Month> m = ReadMonthFile(name.c_str());
  if (!m) return Refuse(name, m.why());
  m->shifts = team->shifts;
  return std::move(*m);
}

void PrintLine(std::FILE* out, const std::string& cp437) {
  std::fputs(platform::cp437_to_utf8(cp437).c_str(), out);
  std::fputc('\n', out);
}
