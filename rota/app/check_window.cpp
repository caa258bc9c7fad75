/*
 * Runs the rota check and shows its lines; the pointers given to the viewer borrow from `text`,
 * which outlives the call.
 */
#include "rota/app/check_window.h"

#include <string>
#include <vector>

#include "RUNLIB/viewer.h"
#include "rota/core/check.h"
#include "rota/core/check_text.h"

void ShowCheck() {
  const std::vector<std::string> text = CheckLines(CheckRota());
  std::vector<const char*> lines;
  for (const std::string& l : text) lines.push_back(l.c_str());
  ViewLines("Verifica", lines.data(), static_cast<int>(lines.size()));
}
