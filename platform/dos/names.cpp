// DOS names on a case-sensitive file system: lookup without regard to case,
// the pattern search of the working directory and the PATH search.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/internal.h"
#include "platform/names.h"

namespace dos {
namespace {

using platform::ascii_upper;

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

// ? is one character, * any run of them, both without regard to case.
bool glob(const char* p, const char* s) {
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*s != '\0') {
    if (*p == '*') {
      star = ++p;
      resume = s;
    } else if (*p == '?' || (*p != '\0' && ascii_upper(*p) == ascii_upper(*s))) {
      ++p;
      ++s;
    } else if (star != nullptr) {
      p = star;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  return *p == '\0';
}

// "*.*" and "NAME.*" also take names without an extension (NAME matches
// NAME.*).
bool matches(const std::string& pattern, const std::string& name) {
  if (glob(pattern.c_str(), name.c_str())) return true;
  std::size_t n = pattern.size();
  return n >= 2 && pattern.compare(n - 2, 2, ".*") == 0 && name.find('.') == std::string::npos &&
         glob(pattern.substr(0, n - 2).c_str(), name.c_str());
}

bool is_regular(const std::string& path, long* size = nullptr) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (size != nullptr) *size = static_cast<long>(st.st_size);
  return true;
}

// The entries of folder dir (as opened, "" for the working directory), in
// byte order. Names starting with '.' are left out: the folder itself, its
// parent, hidden files and the temporaries of files being written.
std::vector<std::string> list(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return names;
  while (const dirent* e = ::readdir(d))
    if (e->d_name[0] != '.') names.emplace_back(e->d_name);
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// The path on disk of name inside folder dir ("" or ending in '/').
std::string lookup(const std::string& dir, const std::string& name) {
  std::string exact = dir + name;
  struct stat st;
  if (name.empty() || ::lstat(exact.c_str(), &st) == 0) return exact;
  for (const std::string& entry : list(dir))
    if (same_name(entry, name)) return dir + entry;
  return exact;
}

struct Search {
  std::vector<std::string> names;
  std::vector<long> sizes;
  std::size_t next = 0;
};

// Live searches. A block is validated against this list before its state is
// used or freed, so an uninitialised block on a caller's stack is harmless.
std::vector<std::unique_ptr<Search>> searches;

Search* live(const ffblk* blk) {
  for (auto& s : searches)
    if (s.get() == blk->ff_search) return s.get();
  return nullptr;
}

void end_search(ffblk* blk) {
  std::erase_if(searches, [&](const auto& s) { return s.get() == blk->ff_search; });
  blk->ff_search = nullptr;
}

int give_next(ffblk* blk) {
  Search* s = live(blk);
  if (s == nullptr) return -1;
  if (s->next >= s->names.size()) {
    end_search(blk);
    return -1;
  }
  std::snprintf(blk->ff_name, sizeof blk->ff_name, "%s", s->names[s->next].c_str());
  blk->ff_fsize = s->sizes[s->next];
  ++s->next;
  return 0;
}

}  // namespace

namespace detail {

std::string resolve(const char* name) {
  std::string path(name);
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return lookup("", path);
  return lookup(path.substr(0, slash + 1), path.substr(slash + 1));
}

bool is_printer(const char* name) { return same_name(name, "PRN") || same_name(name, "PRN:"); }

}  // namespace detail

std::string name_on_disk(const char* name) { return detail::resolve(name); }

int exists(const char* name) { return is_regular(detail::resolve(name)) ? 1 : 0; }

int not_a_file(const char* name) {
  struct stat st;
  return ::stat(detail::resolve(name).c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? 1 : 0;
}

Entry entry_kind(const char* name) {
  struct stat st;
  if (::stat(detail::resolve(name).c_str(), &st) != 0) return errno == ELOOP ? Entry::link_loop : Entry::none;
  if (S_ISREG(st.st_mode)) return Entry::file;
  if (S_ISDIR(st.st_mode)) return Entry::folder;
  if (S_ISFIFO(st.st_mode)) return Entry::pipe;
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return Entry::device;
  if (S_ISSOCK(st.st_mode)) return Entry::socket;
  return Entry::other;
}

int remove(const char* name) {
  std::string path = detail::resolve(name);
  return detail::with_retry(detail::Access::write, [&] { return ::unlink(path.c_str()); }) == 0 ? 0
                                                                                                 : -1;
}

// attrib 0 asks for normal files, the only kind listed.
int findfirst(const char* pattern, ffblk* blk, int /*attrib*/) {
  if (live(blk) != nullptr) end_search(blk);
  blk->ff_search = nullptr;
  auto s = std::make_unique<Search>();
  for (const std::string& name : list("")) {
    long size = 0;
    if (name.size() <= 12 && matches(pattern, name) && is_regular(name, &size)) {
      s->names.push_back(name);
      s->sizes.push_back(size);
    }
  }
  blk->ff_search = s.get();
  searches.push_back(std::move(s));
  return give_next(blk);
}

int findnext(ffblk* blk) { return give_next(blk); }

const char* searchpath(const char* file) {
  static std::string found;
  std::string here = detail::resolve(file);
  if (is_regular(here)) {
    if (here[0] == '/') return (found = here).c_str();
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd != nullptr) {
      found = std::string(cwd) + "/" + here;
      std::free(cwd);
      return found.c_str();
    }
  }
  if (std::strchr(file, '/') != nullptr) return nullptr;
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (dir.empty()) continue;  // the working directory, already searched
    std::string candidate = lookup(dir + "/", file);
    if (is_regular(candidate)) return (found = candidate).c_str();
  }
  return nullptr;
}

}  // namespace dos
