// show FILE: the month as a grid: names, day numbers and weekday letters,
// cells; Saturdays and holidays coloured as on the screen when the output is
// a terminal.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "DATA/date.h"
#include "platform/cp437.h"
#include "rota/cli/command.h"
#include "rota/cli/month_input.h"

namespace {

// Terminal colours of the screen's day colours: RED holidays, YELLOW
// Saturdays, the terminal's own for other days.
const char* DayColour(DayKind kind) {
  switch (kind) {
    case DayKind::Holiday: return "\033[31m";
    case DayKind::Saturday: return "\033[93m";
    default: return "";
  }
}

bool Coloured() {
  const char* no = std::getenv("NO_COLOR");
  return ::isatty(STDOUT_FILENO) && !(no && *no);
}

// One grid row as UTF-8: a 16-character head, then a character a day; no
// blanks at its end.
template <class Cell>
std::string Row(std::string head, int days, const DayKind* kind, bool colour, Cell cell) {
  while (days > 0 && cell(days - 1) == ' ') --days;
  head.resize(MAXNOM, ' ');
  std::string s = platform::cp437_to_utf8(head) + ' ';
  for (int d = 0; d < days; ++d) {
    const char* on = colour ? DayColour(kind[d]) : "";
    s += ' ';
    s += on;
    s += platform::cp437_to_utf8(std::string(1, cell(d)));
    if (*on) s += "\033[0m";
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s + '\n';
}

int Show(const Month& m) {
  const int days = m.Days();
  const int w1 = gioset(m.First());
  DayKind kind[MAXGIO];
  for (int d = 0; d < days; ++d) kind[d] = KindOfDay(m.Day(d + 1));
  const bool colour = Coloured();
  auto put = [&](const char* head, auto cell) { std::fputs(Row(head, days, kind, colour, cell).c_str(), stdout); };
  PrintLine(stdout, std::string(stm[m.month - 1]) + " " + std::to_string(m.year));
  put("", [](int d) { return d < 9 ? ' ' : char('0' + (d + 1) / 10); });
  put("", [](int d) { return char('0' + (d + 1) % 10); });
  put("", [w1](int d) { return WEEKDAY_SHORT[(w1 + d) % 7][0]; });
  for (int r = 0; r < m.workers; ++r) put(m.row[r].nom, [&m, r](int d) { return m.row[r].tur[d]; });
  return EXIT_DONE;
}

}  // namespace

void RegisterShow(CLI::App& app, Action& action) {
  auto file = std::make_shared<std::string>();
  CLI::App* sub = app.add_subcommand("show", "Show a month file as a grid of workers and days");
  sub->add_option("FILE", *file, "The month file (Gen2024.ORS)")->required();
  sub->callback([file, &action] {
    action = [file] {
      const std::optional<Month> m = LoadMonth(*file);
      return m ? Show(*m) : int(EXIT_FAILED);
    };
  });
}
