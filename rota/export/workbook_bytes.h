// libxlsxwriter writes to a file name of its own: a private temporary, read
// back whole, so that the caller publishes the bytes as every export is.
#pragma once

#include <functional>
#include <string>

namespace rota_export {

// write makes the workbook at the file name it is given; false with why.
bool WorkbookBytes(const std::function<bool(const char* file, std::string* why)>& write, std::string* bytes,
                   std::string* why);

}  // namespace rota_export
