// Putting an export on disk as the month files are (whole or not at all),
// and never over what is not ours: the month files, their backups and
// recovery copies, the configuration, the help texts, the absences and
// rules files and the hidden files of the program's saves are never an
// export's output, whatever name or link leads there, nor is a file of any
// folder that reads as a month file; a calendar folder is
// replaced only when it is a real folder holding nothing but calendars an
// export of ours wrote.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "rota/export/seam/request.h"

namespace rota_export {

// Fails, naming what it would harm, when writing path would write onto a
// file of the program (see above) or onto month_file (the month being
// exported; may be empty), by its name, through a symbolic link or as
// another hard link of one in the output's folder, the working one or the
// month's.
Status MayWrite(const std::string& path, const std::string& month_file);

// What the export helper answered, held to what format f must have before
// anything of it is written: plain names only (no folder, no dot in front,
// no control character); one file of the format's kind (a PDF, a workbook,
// CSV with its byte-order mark, a report that is not empty); for the
// calendars, calendars of ours only, none twice, one for every worker of
// the month's workers.
Status CheckAnswer(Format f, const std::vector<NamedBytes>& files, int workers);

// Writes the file path through the platform's file streams: a temporary
// in the same folder, renamed over the old file once complete (a link is
// written where it ends, after MayWrite). The old file stays on failure.
Status WriteFile(const std::string& path, const std::string& bytes);

// Whether an export of format f is at path (whatever its case): a file (or
// a link to one), or for the calendars a folder or a link.
bool OutputExists(Format f, const std::string& path);

// The calendars of the folder path, when it is ours: none when nothing is
// there; a failure naming what is in the way when path is a link, not a
// folder, or holds anything but our calendar files.
Result<std::vector<NamedBytes>> OurCalendars(const std::string& path);

// Writes the files into a new hidden folder beside path and puts it in the
// place of path (which must be new or ours) once all are on disk: in one
// step where the file system can, else in two. The old folder's calendars
// then go. The visible name holds a whole folder at every moment but
// between the two steps, and SweepCalendarLeftovers puts the old one back
// after a kill there.
Status WriteFolder(const std::string& path, const std::vector<NamedBytes>& files);

// In folder dir ("" for the working one), the hidden folders a killed
// calendar export left: an old folder whose name is free again goes back
// there; the others go, when they hold nothing but our calendars.
void SweepCalendarLeftovers(const std::string& dir);

}  // namespace rota_export
