// The formats, each from the month as the exports see it, as bytes in
// memory; the export helper hands them to its caller (render.h).
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "rota/core/absences.h"
#include "rota/core/check.h"
#include "rota/export/month_view.h"
#include "rota/export/seam/request.h"

namespace rota_export {

// Each format takes the month's view and the folder's absences (an empty
// book when there is no file or it cannot be applied).
std::string CsvOfMonth(const MonthView& v, const AbsenceBook& book);

// One calendar a worker: an event a day on a shift and an all-day event a
// run of days of each absence (and of each request honoured) in book.
// stamp is the export's time (seconds since 1970, UTC), which dates the
// events; previous are the files of the folder being replaced: each event
// they hold that this export no longer has (a day now free, the events of
// the worker's old name) comes again cancelled, and every revision number
// is above theirs.
std::vector<NamedBytes> CalendarsOfMonth(const MonthView& v, const AbsenceBook& book, long long stamp,
                                         const std::vector<NamedBytes>& previous);

// The file's bytes, or what the library said went wrong.
Result<std::string> XlsxOfMonth(const MonthView& v, const RotaCheck& check, const AbsenceBook& book);
Result<std::string> PdfOfMonth(const MonthView& v, const RotaCheck& check, const AbsenceBook& book);

}  // namespace rota_export
