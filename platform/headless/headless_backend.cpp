#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"

namespace platform::headless {
namespace {

struct Script {
  bool loaded = false;
  std::vector<ScriptItem> items;
  size_t next = 0;
  uint64_t waited = 0;  // of items[next], when it is a wait
  size_t typed = 0;     // bytes of items[next] typed, when it is text
  int failed_snaps = 0;
};

uint64_t virtual_ms = 0;
Script script;

// Carries the script on through one wait of the program (see headless.h).
void run_script(uint64_t ms) {
  uint64_t left = ms;
  while (script.next < script.items.size()) {
    ScriptItem& it = script.items[script.next];
    switch (it.kind) {
      case ScriptItem::Kind::Wait: {
        uint64_t step = std::min(left, it.ms - script.waited);
        virtual_ms += step;
        script.waited += step;
        left -= step;
        if (script.waited == it.ms) {
          ++script.next;
          script.waited = 0;
        }
        if (left == 0) return;
        break;
      }
      case ScriptItem::Kind::Snap:
        if (!write_png(it.arg.c_str())) {
          ++script.failed_snaps;
          std::fprintf(stderr, "snap: cannot write %s\n", it.arg.c_str());
        }
        ++script.next;
        break;
      case ScriptItem::Kind::Text:
        // One key a keyboard test, as a typist keeps pace: the console
        // drops keys typed ahead of a poll.
        if (script.typed < it.arg.size())
          input::post(InputEvent::key(static_cast<unsigned char>(it.arg[script.typed++])));
        if (script.typed == it.arg.size()) {
          ++script.next;
          script.typed = 0;
        }
        return;
      case ScriptItem::Kind::Events:
        for (const InputEvent& e : it.events) input::post(e);
        ++script.next;
        return;
    }
  }
  // A wait that ran the script out still counts as time; the next one ends.
  if (left == ms) throw ExitRequest{SCRIPT_END};
}

class HeadlessBackend final : public Backend {
 public:
  Status open() override { return {}; }
  void close() override {}
  void pump() override {}
  void present() override {}
  void wait_event(int ms) override {
    uint64_t m = ms > 0 ? static_cast<uint64_t>(ms) : 0;
    if (script.loaded) {
      run_script(m);
    } else {
      virtual_ms += m;
    }
  }
  uint64_t now_ms() override { return virtual_ms; }
  [[noreturn]] void exit(int code) override { throw ExitRequest{code}; }
};

}  // namespace

Backend& default_backend() {
  static HeadlessBackend b;
  return b;
}

void install() { set_default_backend(&default_backend()); }

void advance_ms(uint64_t ms) { virtual_ms += ms; }

Status load_script_text(const std::string& text) {
  Result<std::vector<ScriptItem>> items = parse_script(text);
  if (!items) return items.failure();
  script = Script{};
  script.loaded = true;
  script.items = std::move(*items);
  return {};
}

Status load_script(const char* path) {
  struct stat st;
  if (::stat(path, &st) == 0 && S_ISDIR(st.st_mode)) return Fail(std::string(path) + " is a folder, not a script");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(std::string("cannot open ") + path);
  // Read up to the limit only: a device such as /dev/zero never ends.
  std::string text(MAX_SCRIPT_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > MAX_SCRIPT_BYTES)
    return Fail(std::string(path) + " is longer than a script may be (" + std::to_string(MAX_SCRIPT_BYTES) + " bytes)");
  return load_script_text(text);
}

int script_lines_left() { return static_cast<int>(script.items.size() - script.next); }

int failed_snaps() { return script.failed_snaps; }

void reset() {
  script = Script{};
  virtual_ms = 0;
}

}  // namespace platform::headless
