#include "rota/app/optimise_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "GOBJ/styles.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/viewer.h"
#include "platform/graphics.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"
#include "rota/plan/seam/run.h"

namespace {

constexpr int X1 = 100, Y1 = 150, X2 = 540, Y2 = 330;
constexpr int COL = 7;
constexpr int BAR_X1 = 130, BAR_X2 = 510, BAR_Y1 = 204, BAR_Y2 = 218;
constexpr int TEXT_CHARS = 52;  // of the 8-pixel font across the body

// The solver's threads: fixed, so the month is the same on any machine.
constexpr int PLAN_THREADS = 1;

// The value's words broken at its commas into lines that fit the window.
std::vector<std::string> Wrapped(const std::string& words) {
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < words.size()) {
    std::size_t end = words.find(", ", at);
    const std::string part = words.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    if (!lines.back().empty() && lines.back().size() + 1 + part.size() > TEXT_CHARS) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += part;
    at = end == std::string::npos ? words.size() : end + 2;
  }
  return lines;
}

// The body below the title bar: a line of text at y, cleared first.
void Line(int y, const std::string& text) {
  setfillstyle(SOLID_FILL, COL);
  bar(X1 + 4, y - 8, X2 - 4, y + 8);
  DText(320, y, text.c_str(), tnorm, YELLOW, BLACK);
}

void Show(const char* state, const plan_seam::Progress& p, bool any) {
  HiddenCursor hide;
  Line(188, state);
  setfillstyle(SOLID_FILL, BLACK);
  bar(BAR_X1, BAR_Y1, BAR_X2, BAR_Y2);
  if (any && p.rounds > 0) {
    const int done = p.round >= p.rounds ? BAR_X2 : BAR_X1 + (BAR_X2 - BAR_X1) * p.round / p.rounds;
    setfillstyle(SOLID_FILL, LIGHTGREEN);
    bar(BAR_X1, BAR_Y1, done, BAR_Y2);
  }
  char rounds[64];
  if (any) std::snprintf(rounds, sizeof rounds, "Giri fatti: %d", p.round);
  else std::snprintf(rounds, sizeof rounds, "Primo giro...");
  Line(238, rounds);
  std::vector<std::string> words = any ? Wrapped(p.words) : std::vector<std::string>{};
  if (any && p.broken > 0) words.insert(words.begin(), "regole non rispettate " + std::to_string(p.broken));
  for (int i = 0; i < 3; ++i) Line(262 + 18 * i, i < static_cast<int>(words.size()) ? words[i] : "");
}

// The day a developed month is re-planned from: Left and Right move it,
// Enter starts, Esc gives 0 (nothing is done).
int FromDay(const Month& m) {
  int day = Today.da_mon == m.month && Today.da_year == m.year ? Today.da_day : 1;
  Window w;
  w.Apri(X1, Y1, X2, Y2, "Ottimizza", COL);
  int shown = -1, answer = -1;
  while (answer < 0) {
    if (shown != day) {
      HiddenCursor hide;
      char text[64];
      std::snprintf(text, sizeof text, "Ripianifica dal giorno %d %s", day, WEEKDAY_SHORT[gioset(m.Day(day))]);
      Line(200, "Il mese \x8A gi\x85 sviluppato:");
      Line(225, text);
      Line(250, "i giorni prima restano come sono.");
      Line(290, "\x1B \x1A cambia il giorno, Invio avvia, Esc annulla");
      shown = day;
    }
    const int k = Key();
    if (k == SIN && day > 1) --day;
    if (k == DES && day < m.Days()) ++day;
    if (k == INV) answer = day;
    if (k == ESC) answer = 0;
  }
  w.Chiudi();
  return answer;
}

// What came of it, until Enter or Esc.
void Done(const plan_seam::Answer& a) {
  Window w;
  w.Apri(X1, Y1, X2, Y2, "Ottimizza", COL);
  {
    HiddenCursor hide;
    Line(188, a.stopped ? "Fermato: il mese migliore trovato" : a.stopped_by_time ? "Fermato dal tempo" : "Fatto");
    const std::vector<std::string> words = Wrapped(a.words);
    for (int i = 0; i < 3; ++i) Line(215 + 18 * i, i < static_cast<int>(words.size()) ? words[i] : "");
    Line(280, "Il mese non \x8A salvato; F2 mostra la verifica.");
    Line(305, "Invio per continuare");
  }
  for (int k = 0; k != INV && k != ESC;) k = Key();
  w.Chiudi();
}

}  // namespace

void Ottimizza() {
  if (NT < 1) return;
  plan_seam::Request r;
  r.month = MonthShown();
  r.threads = PLAN_THREADS;
  if (r.month.developed) {
    r.from_day = FromDay(r.month);
    if (r.from_day == 0) return;
  }
  plan_seam::PlanRun run;
  if (const Status started = run.Start(r); !started) {
    std::fprintf(stderr, "orsel: %s\n", started.why().c_str());
    Messaggio("Ottimizza", "Impossibile ottimizzare:", run.italian().c_str());
    return;
  }
  Window w;
  w.Apri(X1, Y1, X2, Y2, "Ottimizza", COL);
  plan_seam::Progress last;
  bool any = false, stopping = false;
  Show("Ottimizzazione in corso (Esc ferma)", last, false);
  std::vector<plan_seam::Progress> seen;
  // The first round, which mends what the start breaks, comes within a
  // moment: it is waited for, so Esc always keeps a month of the solver's.
  // Then the keyboard is tested between the helper's lines, and once asked
  // to stop the answer is waited for.
  for (bool going = true; going;) {
    going = run.Poll(any && !stopping ? 0 : -1, &seen);
    if (!seen.empty()) {
      last = seen.back();
      any = last.round >= 1;
      seen.clear();
      Show(stopping ? "Arresto: si tiene il mese migliore..." : "Ottimizzazione in corso (Esc ferma)", last, any);
    }
    if (!any) continue;
    if (going && !stopping && Key() == ESC) {
      stopping = true;
      run.Stop();
      Show("Arresto: si tiene il mese migliore...", last, any);
    }
  }
  const Result<plan_seam::Answer> a = run.Finish();
  w.Chiudi();
  if (!a) {
    std::fprintf(stderr, "orsel: %s\n", a.why().c_str());
    Messaggio("Ottimizza", "Impossibile ottimizzare:", run.italian().c_str());
    return;
  }
  if (!a->impossible.empty()) {
    std::vector<const char*> lines = {"Le regole non possono valere tutte insieme:", ""};
    for (const std::string& why : a->impossible) {
      lines.push_back(why.c_str());
      std::fprintf(stderr, "orsel: %s\n", why.c_str());
    }
    lines.push_back("");
    lines.push_back("Il mese non \x8A stato cambiato.");
    ViewLines("Ottimizza", lines.data(), static_cast<int>(lines.size()));
    return;
  }
  ShowMonth(a->month);
  SAL = 0;
  DisTab();
  Done(*a);
}
