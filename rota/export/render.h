// What the export helper does with a request: the month and the absences
// read from their files' bytes by the readers the program uses on the
// folder, made into the format's files.
#pragma once

#include <vector>

#include "platform/result.h"
#include "rota/export/seam/request.h"

namespace rota_export {

Result<std::vector<NamedBytes>> Render(const Request& r);

}  // namespace rota_export
