// Each worker's month as an iCalendar file: one event a day on a shift,
// timed in the team's zone (time_zone.h, with its VTIMEZONE) when the
// shift's description holds its hours, otherwise for the whole day; an
// all-day event for each run of days away. A day is never both: a shift on a day away is left out, and said on
// standard error. A calendar that replaces an earlier one updates what a client has
// imported: the same identities, higher revisions, and the events that are
// gone come again cancelled.
#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "platform/cp437.h"
#include "rota/core/shift_hours.h"
#include "rota/export/formats.h"
#include "rota/export/names.h"
#include "rota/export/time_zone.h"

namespace rota_export {
namespace {

// The newer export's events must win over those already imported: their
// revision counts minutes since the start of 2020, and is above every
// revision of the calendars replaced.
constexpr long long SEQUENCE_EPOCH = 1577836800;

// A null date has its date-only flag set, so libical writes the property as a plain day without a
// time.
icaltimetype DayOf(const date& d) {
  icaltimetype t = icaltime_null_date();
  t.year = d.da_year;
  t.month = d.da_mon;
  t.day = d.da_day;
  return t;
}

// The minutes are added to midnight and icaltime_adjust carries any excess into the date: 1560
// minutes into 31 December gives 02:00 on 1 January. No zone is set, which keeps the time
// floating.
icaltimetype MinutesInto(const date& d, int minutes) {
  icaltimetype t = icaltime_null_time();
  t.year = d.da_year;
  t.month = d.da_mon;
  t.day = d.da_day;
  icaltime_adjust(&t, 0, 0, minutes, 0);
  return t;
}

// An event of a calendar being replaced; its times as they read on a wall
// clock (an earlier export's zone is this one's, or none).
struct OldEvent {
  std::string uid, summary;
  icaltimetype start, end;
  int sequence = 0;
  bool cancelled = false;
};

icaltimetype WallClock(icaltimetype t) {
  t.zone = nullptr;  // the zone belongs to the calendar read, freed after
  return t;
}

// The calendars replaced, by the row in their names ("007-..." is row 6).
struct Previous {
  std::map<int, std::vector<OldEvent>> rows;
  std::map<int, std::string> names;
  int sequence = -1;  // the highest revision in them
};

Previous Read(const std::vector<NamedBytes>& files) {
  Previous p;
  for (const NamedBytes& f : files) {
    const int row = std::atoi(f.name.substr(0, 3).c_str()) - 1;
    icalcomponent* cal = icalparser_parse_string(f.bytes.c_str());
    if (cal == nullptr) continue;
    p.names[row] = f.name;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e != nullptr;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
      const char* uid = icalcomponent_get_uid(e);
      if (uid == nullptr) continue;
      const char* summary = icalcomponent_get_summary(e);
      OldEvent o{uid, summary ? summary : "", WallClock(icalcomponent_get_dtstart(e)),
                 WallClock(icalcomponent_get_dtend(e)), icalcomponent_get_sequence(e),
                 icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED};
      p.sequence = std::max(p.sequence, o.sequence);
      p.rows[row].push_back(std::move(o));
    }
    icalcomponent_free(cal);
  }
  return p;
}

// What every event of an export shares: when it was made, its revision, and
// the zone its times are in (empty: floating, no zone known).
struct Stamp {
  icaltimetype when;
  int sequence;
  std::string zone;
};

// A time of the zone: TZID, unless it is a whole day.
icalproperty* Zoned(icalproperty* p, const icaltimetype& t, const Stamp& s) {
  if (!t.is_date && !s.zone.empty()) icalproperty_add_parameter(p, icalparameter_new_tzid(s.zone.c_str()));
  return p;
}

icalcomponent* NewEvent(const std::string& uid, const Stamp& s, icaltimetype start, icaltimetype end,
                        const std::string& summary, icalproperty_status status) {
  icalcomponent* e = icalcomponent_new_vevent();
  icalcomponent_add_property(e, icalproperty_new_uid(uid.c_str()));
  icalcomponent_add_property(e, icalproperty_new_dtstamp(s.when));
  icalcomponent_add_property(e, icalproperty_new_sequence(s.sequence));
  icalcomponent_add_property(e, icalproperty_new_status(status));
  icalcomponent_add_property(e, Zoned(icalproperty_new_dtstart(start), start, s));
  icalcomponent_add_property(e, Zoned(icalproperty_new_dtend(end), end, s));
  icalcomponent_add_property(e, icalproperty_new_summary(summary.c_str()));
  return e;
}

icaltimetype DaysAfter(const date& d, int days) {
  icaltimetype t = DayOf(d);
  icaltime_adjust(&t, days, 0, 0, 0);
  return t;
}

std::string Summary(const ShiftView& s) { return s.desc.empty() ? s.text : s.text + " - " + s.desc; }

// A worker's calendar: the events of the month, then the cancelled ones.
class Calendar {
 public:
  // zone: the VTIMEZONE of the stamp's zone, or null.
  Calendar(const MonthView& v, const WorkerView& w, int same_name_before, const Stamp& s, icalcomponent* zone)
      : v_(v), w_(w), same_(same_name_before), stamp_(s) {
    cal_ = icalcomponent_new_vcalendar();
    icalcomponent_add_property(cal_, icalproperty_new_prodid("-//Orsel//Turni//IT"));
    icalcomponent_add_property(cal_, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal_, icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(cal_, icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalproperty* name = icalproperty_new_x(("Turni " + v.title + " - " + w.name).c_str());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(cal_, name);
    if (zone != nullptr) icalcomponent_add_component(cal_, icalcomponent_new_clone(zone));
  }
  ~Calendar() { icalcomponent_free(cal_); }
  Calendar(const Calendar&) = delete;
  Calendar& operator=(const Calendar&) = delete;

  void Shifts(const AbsenceBook& book) {
    for (int j = 0; j < v_.days; ++j) {
      if (w_.cell[j].kind != Cell::Shift) continue;
      const ShiftView& s = v_.shift[w_.cell[j].shift];
      const date& d = v_.day[j];
      if (const unsigned char away = Away(book, j); away != 0 && !book.Kind(away)->request) {
        std::fprintf(stderr, "orsel-export: %s is away on %s (%s) but holds shift %s: the calendar gives the absence\n",
                     w_.name.c_str(), AbsenceDateText(d).c_str(),
                     platform::cp437_to_utf8(book.Kind(away)->description).c_str(), s.text.c_str());
        continue;
      }
      TimeRange r;
      const bool timed = FindTimeRange(s.desc, &r);
      Add(Uid(d, ""), timed ? MinutesInto(d, r.start) : DayOf(d), timed ? MinutesInto(d, r.end) : DaysAfter(d, 1),
          Summary(s));
    }
  }

  // A run of days with the same kind's letter makes one event. A request
  // counts only where the month honoured it (the cell holds its letter).
  void Absences(const AbsenceBook& book) {
    for (int j = 0; j < v_.days;) {
      const unsigned char letter = Away(book, j);
      int k = j + 1;
      if (letter == 0) {
        j = k;
        continue;
      }
      while (k < v_.days && Away(book, k) == letter) ++k;
      char tag[8];
      std::snprintf(tag, sizeof tag, "-a%02X", letter);
      Add(Uid(v_.day[j], tag), DayOf(v_.day[j]), DaysAfter(v_.day[j], k - j),
          platform::cp437_to_utf8(book.Kind(letter)->description));
      j = k;
    }
  }

  // The events of the calendar replaced that no calendar of this export
  // has (one that moved to another worker's file lives on there).
  void Cancel(const std::vector<OldEvent>& old, const std::set<std::string>& live) {
    for (const OldEvent& o : old)
      if (live.count(o.uid) == 0 && uids_.insert(o.uid).second)
        icalcomponent_add_component(cal_, NewEvent(o.uid, stamp_, o.start, o.end, o.summary, ICAL_STATUS_CANCELLED));
  }

  const std::set<std::string>& Uids() const { return uids_; }

  std::string Bytes() const {
    char* text = icalcomponent_as_ical_string_r(cal_);
    std::string bytes = text ? text : "";
    icalmemory_free_buffer(text);
    return bytes;
  }

 private:
  std::string Uid(const date& d, const char* tag) const {
    std::string uid = EventUid(w_.raw, same_, d.da_year, d.da_mon, d.da_day);
    return uid.insert(uid.size() - 6, tag);  // before "@orsel"
  }

  unsigned char Away(const AbsenceBook& book, int j) const {
    const unsigned char letter = book.On(w_.raw.c_str(), v_.day[j]);
    const AbsenceKind* kind = letter ? book.Kind(letter) : nullptr;
    if (kind == nullptr || (kind->request && static_cast<unsigned char>(w_.cell[j].letter) != letter)) return 0;
    return letter;
  }

  void Add(const std::string& uid, icaltimetype start, icaltimetype end, const std::string& summary) {
    uids_.insert(uid);
    icalcomponent_add_component(cal_, NewEvent(uid, stamp_, start, end, summary, ICAL_STATUS_CONFIRMED));
  }

  const MonthView& v_;
  const WorkerView& w_;
  int same_;
  Stamp stamp_;
  icalcomponent* cal_;
  std::set<std::string> uids_;
};

std::string Numbered(std::size_t row, const std::string& raw) {
  char number[24];
  std::snprintf(number, sizeof number, "%03zu", row + 1);
  return std::string(number) + "-" + SafeName(raw) + ".ics";
}

}  // namespace

std::vector<NamedBytes> CalendarsOfMonth(const MonthView& v, const AbsenceBook& book, long long stamp,
                                         const std::vector<NamedBytes>& previous) {
  const Previous old = Read(previous);
  Stamp s;
  s.when = icaltime_from_timet_with_zone(static_cast<time_t>(stamp), 0, icaltimezone_get_utc_timezone());
  const long long minutes = stamp > SEQUENCE_EPOCH ? (stamp - SEQUENCE_EPOCH) / 60 : 0;
  s.sequence = static_cast<int>(std::min<long long>(std::max<long long>(minutes, old.sequence + 1), 0x7FFFFFFF));
  s.zone = CalendarZoneName();
  const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> zone(
      ZoneComponent(s.zone, v.day[0]), icalcomponent_free);
  if (zone == nullptr) s.zone.clear();
  std::vector<std::unique_ptr<Calendar>> calendars;
  std::set<std::string> live;
  std::map<std::string, int> seen;  // workers of each name so far
  for (const WorkerView& w : v.worker) {
    calendars.push_back(std::make_unique<Calendar>(v, w, seen[w.raw]++, s, zone.get()));
    calendars.back()->Shifts(book);
    calendars.back()->Absences(book);
    live.insert(calendars.back()->Uids().begin(), calendars.back()->Uids().end());
  }
  std::vector<NamedBytes> files;
  for (std::size_t r = 0; r < calendars.size(); ++r) {
    const auto was = old.rows.find(static_cast<int>(r));
    if (was != old.rows.end()) calendars[r]->Cancel(was->second, live);
    files.push_back({Numbered(r, v.worker[r].raw), calendars[r]->Bytes()});
  }
  // A row the team no longer has: its live events are cancelled once.
  static const WorkerView nobody;
  for (const auto& [row, events] : old.rows) {
    if (row < static_cast<int>(v.worker.size()) ||
        std::none_of(events.begin(), events.end(), [](const OldEvent& o) { return !o.cancelled; }))
      continue;
    Calendar c(v, nobody, 0, s, zone.get());
    c.Cancel(events, live);
    files.push_back({old.names.at(row), c.Bytes()});
  }
  return files;
}

}  // namespace rota_export
