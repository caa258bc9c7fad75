/*
 * Creates a uniquely named temporary folder and, if it enters it, keeps the previous working
 * directory for the destructor to return to.
 */
#include "tests/support/folder.h"

#include <stdlib.h>

#include <cstdio>
#include <string>

namespace support {

ScratchFolder::ScratchFolder(bool enter) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "orsel-test-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  dir_ = tmpl;
  if (enter) {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
}

ScratchFolder::~ScratchFolder() {
  // Errors land in ec, because an exception leaving a destructor would end the program.
  std::error_code ec;
  if (!old_.empty()) std::filesystem::current_path(old_, ec);
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace support
