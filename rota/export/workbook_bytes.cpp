/*
 * Has the callback fill a temporary file, reads the file back into a string and deletes it whether
 * or not the callback reports success.
 */
#include "rota/export/workbook_bytes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rota_export {

bool WorkbookBytes(const std::function<bool(const char* file, std::string* why)>& write, std::string* bytes,
                   std::string* why) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";
  std::string tmp = (dir / "orsel-xlsx-XXXXXX").string();
  // mkstemp replaces the X's in place and creates the file, so the name stays taken once the
  // descriptor is closed.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    if (why) *why = "no temporary file for the workbook";
    return false;
  }
  ::close(fd);
  bool ok = write(tmp.c_str(), why);
  if (ok) {
    std::ifstream in(tmp, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(in), {});
    ok = in.good() || in.eof();
    if (!ok && why) *why = "the workbook could not be read back";
  }
  ::unlink(tmp.c_str());
  return ok;
}

}  // namespace rota_export
