// A fresh, empty folder of the system's temporary folder for one test, made
// the working directory while it lives (unless asked not to) and removed
// with everything in it at the end.
#pragma once

#include <filesystem>

namespace support {

class ScratchFolder {
 public:
  explicit ScratchFolder(bool enter = true);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_, old_;
};

}  // namespace support
