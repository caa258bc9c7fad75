#include "rota/app/check_window.h"

#include <string>
#include <vector>

#include "RUNLIB/viewer.h"
#include "rota/core/check.h"
#include "rota/core/check_files.h"
#include "rota/core/check_text.h"
#include "rota/core/shown_month.h"
#include "rota/core/year.h"

namespace {

void View(const char* title, const std::vector<std::string>& text) {
  std::vector<const char*> lines;
  for (const std::string& l : text) lines.push_back(l.c_str());
  ViewLines(title, lines.data(), static_cast<int>(lines.size()));
}

}  // namespace

void ShowCheck() {
  const Month m = MonthShown();
  View("Verifica", CheckLines(m, CheckInFolder(m)));
}

void ShowYear() {
  const Month m = MonthShown();
  const std::string title = "Anno " + std::to_string(m.year);
  View(title.c_str(), YearLines(ReadYear(m.year, m.shifts)));
}
