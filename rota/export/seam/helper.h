// Running the export helper `orsel-export`: the request on its standard
// input, the files it made on its standard output, why it failed on its
// standard error. It is found beside the program (a build tree) or in
// libexec/orsel under the program's prefix (installed), from the running
// executable alone: never the working directory or the environment.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "rota/export/seam/request.h"

namespace rota_export {

Result<std::vector<NamedBytes>> RunHelper(const Request& request);

// Whether the helper is where RunHelper looks.
bool HelperInstalled();

}  // namespace rota_export
