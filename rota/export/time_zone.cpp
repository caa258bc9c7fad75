/*
 * Picks the zone name for the calendars and builds a VTIMEZONE for a name. The machine's setting
 * is cut down to a plain name, then kept only if it has the shape of a place and libical has data
 * for it; otherwise the team's zone is tried.
 */
#include "rota/export/time_zone.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>

namespace rota_export {
namespace {

constexpr char kTeamZone[] = "Europe/Rome";
constexpr char kZoneinfo[] = "zoneinfo/";

// "Europe/Rome" from ":Europe/Rome", "/usr/share/zoneinfo/Europe/Rome".
std::string ZoneOf(std::string text) {
  if (!text.empty() && text[0] == ':') text.erase(0, 1);
  // The last "zoneinfo/" and all before it go; an absolute path without it keeps its '/' and Place
  // refuses it.
  const std::size_t at = text.rfind(kZoneinfo);
  if (at != std::string::npos) text.erase(0, at + sizeof kZoneinfo - 1);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A zone that names a place, not a mere offset.
bool Place(const std::string& zone) {
  if (zone.empty() || zone[0] == '/' || zone.find('/') == std::string::npos) return false;
  for (const char* offset : {"Etc/", "SystemV/", "posix/", "right/"})
    if (zone.rfind(offset, 0) == 0) return false;
  return icaltimezone_get_builtin_timezone(zone.c_str()) != nullptr;
}

// The first source that answers ends the search, even when Place then refuses it: TZ=UTC leads to
// Europe/Rome without a look at /etc/localtime.
std::string MachineZone() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') return ZoneOf(tz);
  char link[PATH_MAX];
  const ssize_t n = ::readlink("/etc/localtime", link, sizeof link - 1);
  if (n > 0) return ZoneOf(std::string(link, static_cast<std::size_t>(n)));
  std::ifstream in("/etc/timezone");
  std::string line;
  if (std::getline(in, line)) return ZoneOf(line);
  return "";
}

}  // namespace

std::string CalendarZoneName() {
  const std::string machine = MachineZone();
  if (Place(machine)) return machine;
  return icaltimezone_get_builtin_timezone(kTeamZone) != nullptr ? kTeamZone : "";
}

icalcomponent* ZoneComponent(const std::string& name, const date& from) {
  icaltimezone* zone = name.empty() ? nullptr : icaltimezone_get_builtin_timezone(name.c_str());
  icalcomponent* builtin = zone ? icaltimezone_get_component(zone) : nullptr;
  if (builtin == nullptr) return nullptr;
  // The built-in component belongs to libical and is shared, so the renaming and truncating are
  // done on a copy.
  icalcomponent* vtz = icalcomponent_new_clone(builtin);
  if (icalproperty* tzid = icalcomponent_get_first_property(vtz, ICAL_TZID_PROPERTY)) icalproperty_set_tzid(tzid, name.c_str());
  // The rules of the days exported and after, not the zone's whole history.
  icaltimetype start = icaltime_null_time();
  // The first of the month at 00:00 UTC: 15 December 2026 gives 1 December. The null end time
  // passed below leaves later rules uncut.
  start.year = from.da_year;
  start.month = from.da_mon;
  start.day = 1;
  start = icaltime_set_timezone(&start, icaltimezone_get_utc_timezone());
  icaltimezone_truncate_vtimezone(vtz, start, icaltime_null_time(), 0);
  return vtz;
}

}  // namespace rota_export
