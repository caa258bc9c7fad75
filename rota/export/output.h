// Putting an export on disk as the month files are: whole or not at all.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "rota/export/formats.h"

namespace rota_export {

// Writes the file path through the platform's file streams (a temporary in
// the same folder, renamed over the old file once complete), in text mode
// (CR LF line ends) or as bytes; write puts the contents. False with the
// reason when anything failed; the old file then stays.
bool WriteStream(const std::string& path, bool text, const std::function<void(std::FILE*)>& write,
                 std::string* why);
bool WriteWhole(const std::string& path, const std::string& bytes, std::string* why);

// Writes the files into a new folder beside path and puts it in the place
// of path only once all are complete; an old folder there goes away after
// the swap. A link to a folder is followed; a name that is something else
// (a file, a device) is refused, as is a folder the old one cannot leave.
bool WriteFolder(const std::string& path, const std::vector<CalendarFile>& files, std::string* why);

// A folder (or a link to one) at path, or one whose name differs only in
// case.
bool FolderExists(const std::string& path);

}  // namespace rota_export
