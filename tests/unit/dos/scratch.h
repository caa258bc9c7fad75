// A fresh folder per test as the working directory, and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "tests/support/folder.h"

namespace dos_test {

namespace fs = std::filesystem;

inline void put(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string get(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The names in a folder, all of them (dot names too).
inline std::set<std::string> entries(const fs::path& dir = ".") {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Everything a stream gives until its end.
inline std::string drain(std::FILE* f) {
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// The critical-error calls a test saw, and the answers it gives in turn
// (after the list, cancel).
enum class Answer { retry, cancel, fail };
struct Call {
  int code, ax;
  dos::DeviceTrouble why;  // as the handler could read it
};
inline std::vector<Call> calls;
inline std::vector<Answer> answers;

inline void recording_handler(int errval, int ax, int, int) {
  Answer a = calls.size() < answers.size() ? answers[calls.size()] : Answer::cancel;
  calls.push_back({errval, ax, dos::device_trouble()});
  if (a == Answer::retry)
    dos::hardresume(1);
  else if (a == Answer::cancel)
    dos::hardresume(2);
  else
    dos::hardretn(2);
}

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace();
    dir_ = folder_->path();
    const char* path = std::getenv("PATH");
    old_path_ = path != nullptr ? path : "";
    calls.clear();
    answers.clear();
  }
  void TearDown() override {
    dos::harderr(nullptr);
    dos::testing::reset();
    ::setenv("PATH", old_path_.c_str(), 1);
    folder_.reset();
  }
  fs::path dir_;
  std::string old_path_;

 private:
  std::optional<support::ScratchFolder> folder_;
};

}  // namespace dos_test
