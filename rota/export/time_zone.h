// The time zone the calendars' timed events are in, so that a phone in
// another zone shows the hours the team works: the machine's zone when it
// names a place (TZ, then /etc/localtime, then /etc/timezone), else
// Europe/Rome; its VTIMEZONE from libical's zone data (the system's tzdata).
#pragma once

#include <libical/ical.h>

#include <string>

#include "DATA/date.h"

namespace rota_export {

// The zone's name ("Europe/Rome"): the machine's when it names a place
// libical knows (UTC and the Etc zones say nothing of where the team
// works), else Europe/Rome; empty when libical knows neither.
std::string CalendarZoneName();

// A new VTIMEZONE of zone name (the caller frees it), its TZID the plain
// name, with the rules from day from on; null when libical lacks the zone.
icalcomponent* ZoneComponent(const std::string& name, const date& from);

}  // namespace rota_export
