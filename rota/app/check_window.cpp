/*
 * Both commands take their own copy of the month on screen, turn it into lines of text and hand
 * those to the viewer.
 */
#include "rota/app/check_window.h"

#include <string>
#include <vector>

#include "rota/app/text_window.h"
#include "rota/core/check.h"
#include "rota/core/check_files.h"
#include "rota/core/check_text.h"
#include "rota/core/shown_month.h"
#include "rota/core/year.h"

void ShowCheck() {
  const Month m = MonthShown();
  ViewText("Verifica", CheckLines(m, CheckInFolder(m)));
}

void ShowYear() {
  const Month m = MonthShown();
  const std::string title = "Anno " + std::to_string(m.year);
  ViewText(title.c_str(), YearLines(ReadYear(m.year, m.shifts)));
}
