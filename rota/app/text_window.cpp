#include "rota/app/text_window.h"

#include "RUNLIB/viewer.h"

namespace {

// The characters that stay inside the viewer's page (8 pixels each from
// x 147 to 475); a 42nd would run under the scroll buttons.
constexpr std::size_t kWidth = 41;

}  // namespace

void WrapLine(std::string text, std::vector<std::string>& out) {
  std::string indent;
  while (text.size() > kWidth - indent.size()) {
    const std::size_t room = kWidth - indent.size();
    std::size_t cut = text.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;
    out.push_back(indent + text.substr(0, cut));
    text.erase(0, text[cut] == ' ' ? cut + 1 : cut);
    indent = "  ";
  }
  out.push_back(indent + text);
}

void ViewText(const char* title, const std::vector<std::string>& lines) {
  std::vector<std::string> wrapped;
  for (const std::string& l : lines) WrapLine(l, wrapped);
  std::vector<const char*> text;
  for (const std::string& l : wrapped) text.push_back(l.c_str());
  ViewLines(title, text.data(), static_cast<int>(text.size()));
}
