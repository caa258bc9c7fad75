// F6 "Regole": the team's rules of Regole.txt in the style of the setup
// pages: the team's values on the left with the extra holidays under them,
// and on the right the workers (the one selected first) with the shifts
// each may do, days and hours a month, weekdays never worked, run limits
// and weekends. A field is edited by a click, or by Tab to reach it and
// the space bar; Enter is Ok, Esc Annulla. Ok writes the keys that changed
// into the file, every other line kept as it was.
#include "rota/app/rules_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "GOBJ/SceltaT.h"
#include "GOBJ/Window.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/dialogs.h"
#include "platform/graphics.h"
#include "rota/app/history.h"
#include "rota/app/rules_file.h"
#include "rota/app/screen.h"
#include "rota/app/setup_pages.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

constexpr FStyle FIELD = {1, 0, 0};
constexpr Palette FIELD_COLOURS = {{BLACK, WHITE, DARKGRAY, DARKGRAY, LIGHTCYAN, DARKGRAY, BLUE, BLUE,
                                    BLACK, DARKGRAY, DARKGRAY, WHITE, LIGHTCYAN, DARKGRAY, BLUE, BLUE}};
const Palette ROW_PALETTE = {{BLACK, DARKGRAY, DARKGRAY, DARKGRAY, LIGHTCYAN, BLACK, BLACK, BLACK,
                               BLACK, RED, LIGHTRED, WHITE, LIGHTGREEN, BLACK, BLACK, BLACK}};
const FStyle ROW_FRAME = {0, 0, 1};
// The field Tab reached: its text yellow.
Palette Focused(Palette p) {
  // The palette comes by value, so FIELD_COLOURS and pul keep their own colours. Entries 4 and 12
  // hold LIGHTCYAN in FIELD_COLOURS.
  p.col[4] = p.col[12] = YELLOW;
  return p;
}
constexpr TStyle LEFT = {0, 0, 1, 1, 0, 1};

constexpr int ROWS = 6;  // rows shown of the workers' and the holidays' lists
// Rows of fields lie STEP pixels apart: team row 5, the Sundays, starts at 78 + 23 * 5 = 193.
constexpr int FIELD_X = 250, TEAM_Y = 78, STEP = 23;
constexpr int WORKER_X = 470, WORKER_Y = 184;
constexpr int NAME_Y = 78, NAME_STEP = 16, HOLIDAY_Y = 268, HOLIDAY_STEP = 18;

// The editable fields, in the order Tab goes through them.
enum FieldId {
  // Text, Place and Edit compute with these numbers and compare ranges of them, so the order
  // matters: the team's fields come before SHIFTS, and each low limit stands just before its high
  // one.
  REST, MOST_RUN, FEWEST_RUN, FEWEST_FREE, SATURDAY, SUNDAY,  // SUNDAY + s: shift s's figure
  SHIFTS = SUNDAY + NSHIFT, DAYS_LOW, DAYS_HIGH, HOURS_LOW, HOURS_HIGH,
  NEVER,  // NEVER + w: weekday w (0 Monday)
  // These four fill rows 4 to 7 of the worker's panel, in the order of the captions in Draw.
  W_MOST_RUN = NEVER + 7, W_FEWEST_RUN, W_FEWEST_FREE, WEEKENDS, NFIELDS
};

// Everything the window can change, as the file says it.
struct Values {
  TeamValues team;
  std::vector<ExtraHoliday> holidays;
  // The constructor enters the name of each row of L, which the at() calls in Worker and Apply
  // rely on.
  std::map<std::string, WorkerValues> worker;  // by name
};

// The value that stands for "nothing set" shows as an empty field; ReadNumber turns an empty field
// back into the same value.
std::string Number(int v, int none) { return v == none ? std::string() : std::to_string(v); }

// A field's digits as a number within lo..hi; empty gives none. False when
// it is not one.
bool ReadNumber(const char* text, int lo, int hi, int none, int* v) {
  if (text[0] == '\0') {
    *v = none;
    return true;
  }
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  // *end refuses trailing characters, as in "12a", and a text of blanks only. The range is tested
  // while n is still a long, before it is narrowed to int; on failure *v is untouched.
  if (*end != '\0' || n < lo || n > hi) return false;
  *v = static_cast<int>(n);
  return true;
}

// Holds the values twice: before_ as the file gave them and now_ with the edits. Nothing is
// written from here; after Ok, ShowRules takes both copies and applies only the differences. The
// window is open for as long as the object lives.
class RulesWindow {
 public:
  RulesWindow(const TeamRules& rules, int first) : shifts_(ShiftsShown()) {
    const RulesView view = rules.View(shifts_, L, NT);
    before_.team = view.team;
    before_.holidays = view.holidays;
    for (int r = 0; r < NT; ++r) {
      const WorkerRules* w = view.Worker(L[r].nom);
      // A worker without rules in the view starts from the default values, so that every row can
      // be edited.
      before_.worker[L[r].nom] = w ? static_cast<const WorkerValues&>(*w) : WorkerValues();
    }
    now_ = before_;
    // The row asked for becomes the top one too. The inner max keeps the upper bound from falling
    // below the lower one when NT is 0.
    sel_ = top_ = std::clamp(first, 0, std::max(0, NT - 1));
    w_.Apri(10, 30, 630, 450, "Regole", LIGHTGRAY);
    Draw();
  }
  ~RulesWindow() { w_.Chiudi(); }

  // 1 Ok, 0 Annulla.
  int Run() {
    for (;;) {
      // Each pass first draws what the last one changed, so the rows tested for clicks below are
      // the rows on the screen.
      Refresh();
      const int k = Key();
      if (k == INV) return 1;
      if (k == ESC) return 0;
      const int c = SceltaT(2, cmd_, 0);
      if (c >= 0) return c == 0 ? 1 : 0;
      // Tab after the last field goes back to the first.
      if (k == TAB) Focus((focus_ + 1) % NFIELDS);
      if (k == SPA) Edit(focus_);
      for (int f = 0; f < NFIELDS; ++f)
        if (SceltaT(1, &field_[f], 0) == 0) {
          Focus(f);
          Edit(f);
        }
      // The key is handed on because the arrows and page keys move through the workers, whichever
      // field has the focus.
      Workers(k);
      Holidays();
    }
  }

  const Values& before() const { return before_; }
  const Values& now() const { return now_; }

 private:
  // Draws only what stays the same while the window is open: panels, captions and buttons. The
  // fields and both lists are left to Refresh.
  void Draw() {
    HiddenCursor hide;
    SetupPanel(20, 70, 310, 220);
    SetupPanel(20, 230, 310, 408);
    SetupPanel(320, 70, 620, 408);
    const char* const team[] = {"Riposo tra turni (ore)", "Giorni di fila (max)", "Giorni di fila (min)",
                                "Liberi di fila (min)", "Sabato: libero in sett."};
    for (int i = 0; i < 5; ++i) SetupCaption(30, TEAM_Y + 9 + STEP * i, team[i]);
    SetupCaption(30, TEAM_Y + 9 + STEP * 5, "Domenica");
    for (int s = 0; s < NSHIFT; ++s) {
      const char letter[2] = {static_cast<char>(shifts_.letter[s]), 0};
      // The letter stands 13 pixels left of its field: for s = 1 it is at 172 and Place puts the
      // field at 185.
      SetupCaption(127 + 45 * s, TEAM_Y + 9 + STEP * 5, letter);
    }
    // The texts are in code page 437, where \x97 is u with a grave accent.
    SetupCaption(30, HOLIDAY_Y - 12, "Feste in pi\x97 (gg/mm o gg/mm/aaaa)");
    const char* const worker[] = {"Turni che fa", "Giorni nel mese", "Ore nel mese", "Mai di",
                                  "Giorni di fila (max)", "Giorni di fila (min)", "Liberi di fila (min)",
                                  "Fine settimana (max)"};
    for (int i = 0; i < 8; ++i) SetupCaption(330, WORKER_Y + 9 + STEP * i, worker[i]);
    // The dash falls in the 15 pixels between two limits: the low days field ends at 497, the dash
    // is at 502 and the high field starts at 512.
    DText(WORKER_X + 32, WORKER_Y + STEP + 4, "-", LEFT, BLACK, BLACK);
    DText(WORKER_X + 42, WORKER_Y + 2 * STEP + 4, "-", LEFT, BLACK, BLACK);
    DText(22, 424, "Tab campo, spazio modifica, Invio Ok", LEFT, WHITE, BLACK);
    cmd_[0].SetShow(450, 414, 530, 440, fnorm, "Ok", tnorm, pul);
    cmd_[1].SetShow(540, 414, 620, 440, fnorm, "Annulla", tnorm, pul);
    holiday_cmd_[0].SetShow(30, 382, 120, 402, fnorm, "Aggiungi", tnorm, pul);
    holiday_cmd_[1].SetShow(130, 382, 220, 402, fnorm, "Rimuovi", tnorm, pul);
    arrows_[0].SetShow(595, NAME_Y, 612, NAME_Y + 17, fnorm, "\x18", tnorm, pul);
    arrows_[1].SetShow(595, NAME_Y + NAME_STEP * ROWS - 17, 612, NAME_Y + NAME_STEP * ROWS, fnorm, "\x19", tnorm, pul);
    // No selected row is ever -1, so the next Refresh draws everything.
    shown_sel_ = -1;
  }

  // The field's place on the window.
  void Place(int f, int* x1, int* y1, int* x2) const {
    if (f < SUNDAY) {
      *x1 = FIELD_X, *x2 = FIELD_X + 50, *y1 = TEAM_Y + STEP * f;
    } else if (f < SHIFTS) {
      *x1 = 140 + 45 * (f - SUNDAY), *x2 = *x1 + 27, *y1 = TEAM_Y + STEP * 5;
    } else if (f == SHIFTS) {
      *x1 = WORKER_X, *x2 = WORKER_X + 60, *y1 = WORKER_Y;
    } else if (f < NEVER) {
      // pair is 0 for days and 1 for hours, high is 0 or 1 for the side. HOURS_HIGH is 3 past
      // DAYS_LOW: pair 1, high 1, width 37, so x runs from 522 to 559 and y1 is 184 + 46 = 230.
      const int pair = (f - DAYS_LOW) / 2, high = (f - DAYS_LOW) % 2, width = pair ? 37 : 27;
      *x1 = WORKER_X + high * (width + 15), *x2 = *x1 + width, *y1 = WORKER_Y + STEP * (1 + pair);
    } else if (f < W_MOST_RUN) {
      *x1 = 430 + 26 * (f - NEVER), *x2 = *x1 + 23, *y1 = WORKER_Y + STEP * 3;
    } else {
      *x1 = WORKER_X, *x2 = WORKER_X + 30, *y1 = WORKER_Y + STEP * (4 + f - W_MOST_RUN);
    }
  }

  std::string Text(int f) const {
    const TeamValues& t = now_.team;
    const WorkerValues& w = Worker();
    // While Sundays are not staffed their fields are empty, not 0; Edit sets the flag from the
    // figures.
    if (f >= SUNDAY && f < SHIFTS) return t.sundays_staffed ? std::to_string(t.sunday[f - SUNDAY]) : std::string();
    if (f >= NEVER && f < W_MOST_RUN) {
      static const char* const day[7] = {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};
      return day[f - NEVER];
    }
    switch (f) {
      case REST: return std::to_string(t.rest_hours);
      case MOST_RUN: return std::to_string(t.most_run);
      case FEWEST_RUN: return std::to_string(t.fewest_run);
      case FEWEST_FREE: return std::to_string(t.fewest_free);
      case SATURDAY: return t.saturday_free_day ? "S\x8D" : "No";
      // All four bits set means no restriction and shows as an empty field; Edit turns an empty
      // field back into 0x0F.
      case SHIFTS: return w.shifts == 0x0F ? std::string() : ShiftLetters(w.shifts, shifts_);
      case DAYS_LOW: return Number(w.days.low, 0);
      case DAYS_HIGH: return Number(w.days.high, NO_LIMIT);
      case HOURS_LOW: return Number(w.hours.low, 0);
      case HOURS_HIGH: return Number(w.hours.high, NO_LIMIT);
      case W_MOST_RUN: return Number(w.most_run, 0);
      case W_FEWEST_RUN: return Number(w.fewest_run, 0);
      case W_FEWEST_FREE: return Number(w.fewest_free, 0);
      case WEEKENDS: return Number(w.most_weekends, NO_LIMIT);
      default: return {};
    }
  }

  void Show(int f) {
    int x1, y1, x2;
    Place(f, &x1, &y1, &x2);
    // Toggles are drawn as buttons and the rest as entry fields. Either way the text comes from
    // now_, so showing a field again also discards an entry that was refused.
    const bool toggle = f == SATURDAY || (f >= NEVER && f < W_MOST_RUN);
    const std::string text = Text(f);
    const bool focused = f == focus_;
    if (toggle)
      field_[f].SetShow(x1, y1, x2, y1 + 19, fnorm, text.c_str(), tnorm, focused ? Focused(pul) : pul);
    else
      field_[f].SetShow(x1, y1, x2, y1 + 19, FIELD, text.c_str(), LEFT, focused ? Focused(FIELD_COLOURS) : FIELD_COLOURS);
    // A weekday never worked looks pressed.
    if (f >= NEVER && f < W_MOST_RUN && (Worker().never >> (f - NEVER) & 1)) field_[f].Aggiorna(2);
  }

  void Focus(int f) {
    const int was = focus_;
    // The focus moves before either field is drawn, otherwise the old one would stay yellow.
    focus_ = f;
    Show(was);
    Show(focus_);
  }

  WorkerValues& Worker() { return now_.worker[L[sel_].nom]; }
  const WorkerValues& Worker() const { return now_.worker.at(L[sel_].nom); }

  // Edits field f in place (a toggle turns), and takes what it says when it
  // reads; a value that does not is said and left as it was.
  void Edit(int f) {
    TeamValues& t = now_.team;
    WorkerValues& w = Worker();
    if (f == SATURDAY) {
      t.saturday_free_day = !t.saturday_free_day;
      Show(f);
      return;
    }
    if (f >= NEVER && f < W_MOST_RUN) {
      // Turns one bit and leaves the other weekdays alone: Wednesday is 2 past NEVER, so its mask
      // is 4.
      w.never = static_cast<std::uint8_t>(w.never ^ 1u << (f - NEVER));
      Show(f);
      return;
    }
    field_[f].Get(f == SHIFTS ? 0 : 2, f == SHIFTS ? NSHIFT : f == HOURS_LOW || f == HOURS_HIGH ? 3 : 2);
    // This is the field's own text, which Show sets again; the message about a wrong value
    // therefore comes before the last Show.
    const char* s = field_[f].s;
    bool ok = true;
    int v = 0;
    if (f >= SUNDAY && f < SHIFTS) {
      ok = ReadNumber(s, 0, MAXFIG, 0, &v);
      if (ok) {
        // Figures left from before must not come into force with the first one typed, so the
        // unstaffed Sunday starts from zeros.
        if (!t.sundays_staffed) std::fill_n(t.sunday, NSHIFT, 0);
        t.sunday[f - SUNDAY] = v;
        // When the last figure goes back to 0 the Sundays are unstaffed again. One entry can thus
        // turn all the fields from empty to 0 or back, which is why each is redrawn.
        t.sundays_staffed = std::any_of(t.sunday, t.sunday + NSHIFT, [](int n) { return n > 0; });
        for (int s2 = 0; s2 < NSHIFT; ++s2) Show(SUNDAY + s2);
      }
    } else if (f == SHIFTS) {
      std::uint8_t mask = 0;
      for (const char* c = s; *c && ok; ++c) {
        // Blanks are skipped and a letter of no shift refuses the whole entry. Order and repeats
        // do not matter: the letters of shifts 0 and 2 give 0x05.
        const int shift = shifts_.ShiftOf(*c);
        ok = shift >= 0 || *c == ' ';
        if (shift >= 0) mask = static_cast<std::uint8_t>(mask | 1u << shift);
      }
      if (ok) w.shifts = mask ? mask : 0x0F;
    } else if (f < SUNDAY) {
      const int lo = f == REST ? 0 : 1, hi = f == REST ? 48 : MAXGIO;
      // The team's values have no empty state: an empty entry changes nothing, and the old figure
      // comes back without a message.
      ok = s[0] != '\0' && ReadNumber(s, lo, hi, 0, &v);
      if (ok) (f == REST ? t.rest_hours : f == MOST_RUN ? t.most_run : f == FEWEST_RUN ? t.fewest_run : t.fewest_free) = v;
    } else if (f >= DAYS_LOW && f <= HOURS_HIGH) {
      CountRange& r = f <= DAYS_HIGH ? w.days : w.hours;
      const bool high = (f - DAYS_LOW) % 2;
      ok = ReadNumber(s, 0, f <= DAYS_HIGH ? MAXGIO : MAX_HOURS, high ? NO_LIMIT : 0, &v);
      // The new limit is compared with the other one already held. To move a range from 10-15 to
      // 18-20 the high limit goes first, since 18 is above 15.
      if (ok && (high ? v < r.low : v > r.high)) {
        Messaggio("Regole", "Il minimo supera", "il massimo");
        ok = false;
      } else if (ok) {
        (high ? r.high : r.low) = v;
      }
    } else if (f == WEEKENDS) {
      // 0 is a limit of its own here; only the empty field gives NO_LIMIT.
      ok = ReadNumber(s, 0, 6, NO_LIMIT, &v);
      if (ok) w.most_weekends = v;
    } else {
      // 0 is what an empty field stores, so a typed figure starts at 1.
      ok = ReadNumber(s, 1, MAXGIO, 0, &v);
      if (ok) (f == W_MOST_RUN ? w.most_run : f == W_FEWEST_RUN ? w.fewest_run : w.fewest_free) = v;
    }
    if (!ok && s[0] != '\0') Messaggio("Regole", "Valore non valido:", s);
    Show(f);
  }

  void Refresh() {
    // Compares what is on the screen with the present state. Edits of a field do not pass here, as
    // Edit redraws the field itself.
    if (shown_sel_ == sel_ && shown_top_ == top_ && shown_holidays_ == holiday_version_) return;
    HiddenCursor hide;
    for (int i = 0; i < ROWS; ++i) {
      const int r = top_ + i, y = NAME_Y + NAME_STEP * i;
      if (r >= NT) {
        // Rows past the end are painted over, or a name drawn there earlier would stay.
        DFin2(330, y, 590, y + NAME_STEP - 2, 0, 0, 0, LIGHTGRAY, LIGHTGRAY, LIGHTGRAY, LIGHTGRAY);
        continue;
      }
      names_[i].SetShow(330, y, 590, y + NAME_STEP - 2, ROW_FRAME, L[r].nom, LEFT, ROW_PALETTE);
      if (r == sel_) names_[i].Aggiorna(2);
    }
    const int n = static_cast<int>(now_.holidays.size());
    // Brings both back into the list after a removal: with 8 holidays, top 2 and the last one (7)
    // selected, removing it leaves 7, so top becomes 1 and the selection 6.
    holiday_top_ = std::clamp(holiday_top_, 0, std::max(0, n - ROWS));
    holiday_sel_ = std::clamp(holiday_sel_, 0, std::max(0, n - 1));
    for (int i = 0; i < ROWS; ++i) {
      const int h = holiday_top_ + i, y = HOLIDAY_Y + HOLIDAY_STEP * i;
      if (h >= n) {
        DFin2(30, y, 300, y + HOLIDAY_STEP - 2, 0, 0, 0, LIGHTGRAY, LIGHTGRAY, LIGHTGRAY, LIGHTGRAY);
        continue;
      }
      const ExtraHoliday& e = now_.holidays[h];
      // Only the row is cut to 20 characters; the description in now_ stays whole.
      const std::string text = HolidayDateText(e) + " " + e.description.substr(0, 20);
      holidays_[i].SetShow(30, y, 300, y + HOLIDAY_STEP - 2, ROW_FRAME, text.c_str(), LEFT, ROW_PALETTE);
      if (h == holiday_sel_) holidays_[i].Aggiorna(2);
    }
    // Another worker selected means other values in the right panel, so the fields are drawn again
    // too.
    for (int f = 0; f < NFIELDS; ++f) Show(f);
    shown_sel_ = sel_, shown_top_ = top_, shown_holidays_ = holiday_version_;
  }

  void Workers(int k) {
    int sel = sel_;
    if (k == SU) --sel;
    if (k == GIU) ++sel;
    if (k == PGS) sel -= ROWS;
    if (k == PGG) sel += ROWS;
    for (int i = 0; i < ROWS && top_ + i < NT; ++i)
      if (SceltaT(1, &names_[i], 0) == 0) sel = top_ + i;
    const int a = SceltaT(2, arrows_, 1);
    if (a >= 0) sel += a == 0 ? -1 : 1;
    sel_ = std::clamp(sel, 0, std::max(0, NT - 1));
    // Scrolls just far enough to keep the selected row in view: with row 9 selected and top 2, top
    // becomes 4 and rows 4 to 9 show.
    top_ = std::clamp(top_, std::max(0, sel_ - ROWS + 1), sel_);
  }

  void Holidays() {
    const int n = static_cast<int>(now_.holidays.size());
    for (int i = 0; i < ROWS && holiday_top_ + i < n; ++i)
      if (SceltaT(1, &holidays_[i], 0) == 0) {
        holiday_sel_ = holiday_top_ + i;
        // The version is raised so that Refresh moves the mark to the row clicked.
        ++holiday_version_;
      }
    const int b = SceltaT(2, holiday_cmd_, 0);
    if (b == 0) AddHoliday();
    if (b == 1 && n > 0) {
      // The index is within the list: Refresh has clamped it since the last change, and a click
      // above sets only rows below n.
      now_.holidays.erase(now_.holidays.begin() + holiday_sel_);
      ++holiday_version_;
    }
  }

  void AddHoliday() {
    Window w;
    w.Apri(150, 170, 490, 320, "Festa", LIGHTGRAY);
    PulText day, desc, cmd[2];
    {
      HiddenCursor hide;
      SetupPanel(165, 200, 475, 272);
      SetupCaption(175, 216, "Giorno");
      SetupCaption(175, 244, "Descrizione");
    }
    day.SetShow(275, 207, 375, 226, FIELD, "", LEFT, FIELD_COLOURS);
    desc.SetShow(275, 235, 465, 254, FIELD, "", LEFT, FIELD_COLOURS);
    cmd[0].SetShow(240, 284, 310, 310, fnorm, "Ok", tnorm, pul);
    cmd[1].SetShow(330, 284, 400, 310, fnorm, "Annulla", tnorm, pul);
    // The date is asked for at once; afterwards F1 or a click returns to it, and F2 or a click
    // goes to the description.
    day.Get(0, 10);
    for (;;) {
      const int k = Key();
      if (k == F1 || SceltaT(1, &day, 0) == 0) day.Get(0, 10);
      if (k == F2 || SceltaT(1, &desc, 0) == 0) desc.Get(0, 23);
      const int c = SceltaT(2, cmd, 0);
      if (k == ESC || c == 1) break;
      if (k != INV && c != 0) continue;
      ExtraHoliday h;
      // A date that does not parse keeps the window open with both entries as typed.
      if (!ParseHolidayDate(day.s, &h)) {
        Messaggio("Festa", "Giorno non valido:", day.s);
        continue;
      }
      h.description = desc.s;
      if (h.description.find(';') != std::string::npos) {
        Messaggio("Festa", "La descrizione non", "pu\x95 avere ;");
        continue;
      }
      // One holiday is kept for each date as written, so entering a date again replaces its
      // description.
      std::erase_if(now_.holidays, [&](const ExtraHoliday& o) { return HolidayDateText(o) == HolidayDateText(h); });
      now_.holidays.push_back(h);
      holiday_sel_ = static_cast<int>(now_.holidays.size()) - 1;
      // Puts the new holiday on the last visible row: the ninth has index 8, so top is 3.
      holiday_top_ = std::max(0, holiday_sel_ - ROWS + 1);
      break;
    }
    w.Chiudi();
    // Raised after Annulla as well, which only costs a redraw.
    ++holiday_version_;
  }

  // Taken once at opening, so that letters and mask bits keep the same meaning in every field
  // while the window is open.
  const Shifts shifts_;
  Values before_, now_;
  Window w_;
  PulText field_[NFIELDS];
  PulText names_[ROWS], holidays_[ROWS];
  PulText cmd_[2], holiday_cmd_[2], arrows_[2];
  int focus_ = REST;
  int sel_ = 0, top_ = 0, shown_sel_ = -1, shown_top_ = -1;
  // A counter and not the list's size, because a replaced holiday or another selected row leaves
  // the size as it was.
  int holiday_sel_ = 0, holiday_top_ = 0, holiday_version_ = 0, shown_holidays_ = -1;
};

// The file changed from what the window opened with to what Ok left.
Status Apply(TeamRules& rules, const Values& before, const Values& now, const Shifts& shifts) {
  // The first change refused ends the work, with the earlier ones already made in rules; the
  // caller then drops that copy without saving.
  if (Status s = rules.ChangeTeam(before.team, now.team, shifts); !s) return s;
  for (const auto& [name, values] : now.worker)
    if (!(values == before.worker.at(name)))
      if (Status s = rules.ChangeWorker(name, before.worker.at(name), values, shifts); !s) return s;
  // Date and description must both agree, so a changed description counts as one holiday removed
  // and one added.
  auto has = [](const std::vector<ExtraHoliday>& v, const ExtraHoliday& h) {
    return std::any_of(v.begin(), v.end(), [&](const ExtraHoliday& o) {
      return HolidayDateText(o) == HolidayDateText(h) && o.description == h.description;
    });
  };
  // Removals come first: RemoveHoliday is given only the date and could not tell a new line from
  // the old one of the same day.
  for (const ExtraHoliday& h : before.holidays)
    if (!has(now.holidays, h)) rules.RemoveHoliday(HolidayDateText(h));
  for (const ExtraHoliday& h : now.holidays)
    if (!has(before.holidays, h))
      if (Status s = rules.AddHoliday(HolidayDateText(h), h.description); !s) return s;
  return {};
}

}  // namespace

void ShowRules() {
  TeamRules rules;
  if (NT == 0 || !ReadFolderRules(&rules)) return;
  ShowRulesNotices();  // the lines the window leaves as they are
  Values before, now;
  {
    // A negative pe counts as 0, which opens the window on row ini. The block closes the window
    // before the file is read again and any message appears.
    RulesWindow w(rules, ini + std::max(pe, 0));
    if (w.Run() != 1) return;
    before = w.before();
    now = w.now();
  }
  // The file as it is now, changed only where the window changed it.
  if (!ReadFolderRules(&rules)) return;
  // Kept to see whether Apply altered a line at all.
  const TeamRules read = rules;
  if (const Status s = Apply(rules, before, now, ShiftsShown()); !s) {
    std::fprintf(stderr, "orsel: cannot change %s: %s\n", RULES_FILE, s.why().c_str());
    Messaggio("Regole", "Impossibile cambiare:", RULES_FILE);
    return;
  }
  // Ok without a real change records no step and leaves the file unwritten.
  if (rules.SameLines(read)) return;
  RecordStep("Regole");
  SaveFolderRules(rules);
}
