/*
 * Turns script text into the items the headless backend carries out as the program waits.
 * parse_script reads a line at a time and chooses the item by its first word; a word that is no
 * command goes to parse_key, which puts the key between its modifier press and release. Pointer
 * position and buttons carry over from line to line, because a mouse event holds the whole state.
 * The first unreadable line ends the parse, and no items are returned.
 */
#include "platform/headless/script.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <strings.h>

#include "platform/input/keys.h"

namespace platform::headless {
namespace {

struct Modifier {
  const char* name;
  uint16_t bits;
};
constexpr Modifier kModifiers[] = {
    {"Ctrl", SHW_CTRL | SHW_LCTRL},
    {"Alt", SHW_ALT | SHW_LALT},
    {"Shift", SHW_LSHIFT},
};

bool is(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The whole of s must be a decimal number: 12px fails on its tail, and a value too large for long
// fails through errno, hence cleared first.
bool parse_int(const std::string& s, long* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  *v = std::strtol(s.c_str(), &end, 10);
  return *end == '\0' && errno == 0;
}

// "Alt+X", "Ctrl+Left", "F1": the key with its modifiers around it.
bool parse_key(const std::string& word, std::vector<InputEvent>* events) {
  uint16_t mods = 0;
  std::string rest = word;
  // A plus sign in last place stays in rest as the key. Ctrl+Left has its plus at 4, so mods
  // becomes 0x0104 and rest Left.
  for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
    std::string m = rest.substr(0, plus);
    bool known = false;
    for (const Modifier& mod : kModifiers) {
      if (is(m, mod.name)) {
        mods |= mod.bits;
        known = true;
      }
    }
    if (!known) return false;
    rest = rest.substr(plus + 1);
  }
  InputEvent key;
  keys::Named named;
  // Without a modifier letter_key refuses a single character, so a line of just A fails; plain
  // characters need a text line.
  if (keys::named_from_text(rest.c_str(), &named)) {
    if (!keys::named_key(named, mods, &key)) return false;
  } else if (rest.size() != 1 || !keys::letter_key(rest[0], mods, &key)) {
    return false;
  }
  if (mods) events->push_back(InputEvent::modifiers(mods));
  events->push_back(key);
  if (mods) events->push_back(InputEvent::modifiers(0));
  return true;
}

}  // namespace

Result<std::vector<ScriptItem>> parse_script(const std::string& text) {
  std::vector<ScriptItem> items;
  std::istringstream in(text);
  std::string line;
  int x = 0, y = 0;
  unsigned buttons = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    std::istringstream words(line);
    std::string cmd, a, b, extra;
    words >> cmd >> a >> b >> extra;
    long va = 0, vb = 0;
    bool two_numbers = parse_int(a, &va) && parse_int(b, &vb) && extra.empty();
    bool bare = a.empty();

    ScriptItem item;
    bool ok = true;
    if (is(cmd, "text")) {
      item.kind = ScriptItem::Kind::Text;
      // Drops the command and one separator, five bytes in all, so further blanks are typed too.
      item.arg = input::typed_bytes(line.size() > 5 ? line.substr(5).c_str() : "");
    } else if (is(cmd, "move") || is(cmd, "click")) {
      ok = two_numbers;
      x = static_cast<int>(va);
      y = static_cast<int>(vb);
      item.events.push_back(InputEvent::mouse(x, y, buttons));
      if (is(cmd, "click")) {
        item.events.push_back(InputEvent::mouse(x, y, buttons | 1));
        item.events.push_back(InputEvent::mouse(x, y, buttons & ~1u));
        // A click also ends an earlier press line, so later moves have the left button up.
        buttons &= ~1u;
      }
    } else if (is(cmd, "press") || is(cmd, "release")) {
      ok = bare;
      buttons = is(cmd, "press") ? buttons | 1 : buttons & ~1u;
      item.events.push_back(InputEvent::mouse(x, y, buttons));
    } else if (is(cmd, "alt")) {
      ok = bare;
      item.events.push_back(InputEvent::modifiers(SHW_ALT | SHW_LALT));
      item.events.push_back(InputEvent::modifiers(0));
    } else if (is(cmd, "wait")) {
      item.kind = ScriptItem::Kind::Wait;
      ok = parse_int(a, &va) && va >= 0 && b.empty();
      item.ms = static_cast<uint64_t>(va);
      // ok comes first: a negative number is by now a huge unsigned one and would get the wrong
      // message.
      if (ok && item.ms > MAX_WAIT_MS) {
        return Fail("line " + std::to_string(number) + ": a wait longer than a day (" + a + " ms)");
      }
    } else if (is(cmd, "snap")) {
      item.kind = ScriptItem::Kind::Snap;
      ok = !a.empty() && b.empty();
      item.arg = a;
    } else {
      ok = bare && parse_key(cmd, &item.events);
    }
    if (!ok) {
      return Fail("line " + std::to_string(number) + ": cannot read \"" + line + "\"");
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace platform::headless
