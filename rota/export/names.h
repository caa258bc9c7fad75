// Names the calendars give: the workers' files and the events' identities.
#pragma once

#include <string>

namespace rota_export {

// A worker's name (code page 437) made safe as part of a file name on any
// system: ASCII letters and digits, accented letters as their plain letter,
// every other run of characters one '_'; "lavoratore" when nothing is left.
std::string SafeName(const std::string& cp437_name);

// The identity of a worker's event on a day, the same in every export:
// "20261201-<16 hex digits of the name>@orsel", with "-2", "-3"... after
// the digits for the second and later workers of the same name.
std::string EventUid(const std::string& cp437_name, int same_name_before, int year, int month, int day);

}  // namespace rota_export
