// Each worker's month as an iCalendar file: one event a day on a shift,
// timed in local (floating) time when the shift's description holds its
// hours, otherwise for the whole day.
#include <libical/ical.h>

#include <algorithm>
#include <map>

#include "rota/export/formats.h"
#include "rota/export/names.h"
#include "rota/core/shift_hours.h"

namespace rota_export {
namespace {

// The newer export's events must win over those already imported: their
// revision counts minutes since the start of 2020.
constexpr long long SEQUENCE_EPOCH = 1577836800;

icaltimetype DayOf(const date& d) {
  icaltimetype t = icaltime_null_date();
  t.year = d.da_year;
  t.month = d.da_mon;
  t.day = d.da_day;
  return t;
}

icaltimetype MinutesInto(const date& d, int minutes) {
  icaltimetype t = icaltime_null_time();
  t.year = d.da_year;
  t.month = d.da_mon;
  t.day = d.da_day;
  icaltime_adjust(&t, 0, 0, minutes, 0);
  return t;
}

std::string Summary(const ShiftView& s) { return s.desc.empty() ? s.text : s.text + " - " + s.desc; }

icalcomponent* Event(const MonthView& v, const WorkerView& w, int same_name_before, int j, icaltimetype stamp,
                     int sequence) {
  const ShiftView& s = v.shift[w.cell[j].shift];
  const date& d = v.day[j];
  icalcomponent* e = icalcomponent_new_vevent();
  icalcomponent_add_property(e, icalproperty_new_uid(
                                    EventUid(w.raw, same_name_before, d.da_year, d.da_mon, d.da_day).c_str()));
  icalcomponent_add_property(e, icalproperty_new_dtstamp(stamp));
  icalcomponent_add_property(e, icalproperty_new_sequence(sequence));
  TimeRange r;
  if (FindTimeRange(s.desc, &r)) {
    icalcomponent_add_property(e, icalproperty_new_dtstart(MinutesInto(d, r.start)));
    icalcomponent_add_property(e, icalproperty_new_dtend(MinutesInto(d, r.end)));
  } else {
    icaltimetype start = DayOf(d), end = start;
    icaltime_adjust(&end, 1, 0, 0, 0);
    icalcomponent_add_property(e, icalproperty_new_dtstart(start));
    icalcomponent_add_property(e, icalproperty_new_dtend(end));
  }
  icalcomponent_add_property(e, icalproperty_new_summary(Summary(s).c_str()));
  return e;
}

std::string Calendar(const MonthView& v, const WorkerView& w, int same_name_before, icaltimetype stamp,
                     int sequence) {
  icalcomponent* cal = icalcomponent_new_vcalendar();
  icalcomponent_add_property(cal, icalproperty_new_prodid("-//Orsel//Turni//IT"));
  icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
  icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(cal, icalproperty_new_method(ICAL_METHOD_PUBLISH));
  icalproperty* name = icalproperty_new_x(("Turni " + v.title + " - " + w.name).c_str());
  icalproperty_set_x_name(name, "X-WR-CALNAME");
  icalcomponent_add_property(cal, name);
  for (int j = 0; j < v.days; ++j)
    if (w.cell[j].kind == Cell::Shift) icalcomponent_add_component(cal, Event(v, w, same_name_before, j, stamp, sequence));
  char* text = icalcomponent_as_ical_string_r(cal);
  std::string bytes = text ? text : "";
  icalmemory_free_buffer(text);
  icalcomponent_free(cal);
  return bytes;
}

}  // namespace

std::vector<CalendarFile> CalendarsOfMonth(const MonthView& v, long long stamp) {
  const icaltimetype when = icaltime_from_timet_with_zone(static_cast<time_t>(stamp), 0, icaltimezone_get_utc_timezone());
  const int sequence = stamp > SEQUENCE_EPOCH ? static_cast<int>((stamp - SEQUENCE_EPOCH) / 60) : 0;
  std::vector<CalendarFile> files;
  std::map<std::string, int> seen;  // workers of each name so far
  for (std::size_t r = 0; r < v.worker.size(); ++r) {
    const WorkerView& w = v.worker[r];
    std::string number = std::to_string(r + 1);
    number.insert(0, 3 - std::min<std::size_t>(3, number.size()), '0');
    files.push_back({number + "-" + SafeName(w.raw) + ".ics", Calendar(v, w, seen[w.raw]++, when, sequence)});
  }
  return files;
}

}  // namespace rota_export
