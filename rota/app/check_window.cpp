#include "rota/app/check_window.h"

#include <string>
#include <vector>

#include "RUNLIB/viewer.h"
#include "rota/core/check.h"
#include "rota/core/check_files.h"
#include "rota/core/check_text.h"
#include "rota/core/shown_month.h"

void ShowCheck() {
  const Month m = MonthShown();
  const std::vector<std::string> text = CheckLines(m, CheckInFolder(m));
  std::vector<const char*> lines;
  for (const std::string& l : text) lines.push_back(l.c_str());
  ViewLines("Verifica", lines.data(), static_cast<int>(lines.size()));
}
