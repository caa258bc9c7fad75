# read_ics.py FOLDER ACCOUNT [FIRST]: the calendars as icalendar parses
# them; with FIRST, the folder of an earlier export whose UIDs must be the
# same.
import datetime
import os
import re
import sys

import icalendar

from reader import account, check, shift_of, verdict

month = account()
folder = sys.argv[1]
files = sorted(os.listdir(folder))
workers = month["workers"]
check(len(files) == len(workers), "one calendar per worker: %s" % files)


def uids(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        cal = icalendar.Calendar.from_ical(open(os.path.join(folder, name), "rb").read())
        out[name] = sorted(str(e["UID"]) for e in cal.walk("VEVENT"))
    return out


all_uids = []
seen = {"timed": False, "night": False, "allday": False}
for i, (w, name) in enumerate(zip(workers, files)):
    check(re.fullmatch(r"%03d-[A-Za-z0-9_]+\.ics" % (i + 1), name), "safe file name %r" % name)
    cal = icalendar.Calendar.from_ical(open(os.path.join(folder, name), "rb").read())
    check(str(cal["VERSION"]) == "2.0", "iCalendar 2.0")
    zones = [str(z["TZID"]) for z in cal.walk("VTIMEZONE")]
    check(zones == ["Europe/Rome"], "the zone of the times given with them: %s" % zones)
    events = {e["DTSTART"].dt.day if isinstance(e["DTSTART"].dt, datetime.date) else None: e for e in cal.walk("VEVENT")}
    work = [d + 1 for d, c in enumerate(w["cells"][: month["days"]]) if shift_of(month, c) is not None]
    check(sorted(events) == work, "%s: one event a working day %s, got %s" % (w["name"], work, sorted(events)))
    for day in work:
        e = events.get(day)
        if e is None:
            continue
        all_uids.append(str(e["UID"]))
        s = shift_of(month, w["cells"][day - 1])
        letter, desc = month["letters"][s], " ".join(month["descriptions"][s].split())
        check(str(e["SUMMARY"]) == "%s - %s" % (letter, desc), "summary %r" % str(e["SUMMARY"]))
        start, end = e["DTSTART"].dt, e["DTEND"].dt
        day_date = datetime.date(2026, 12, day)

        def at(t, when):
            """t is the wall-clock time when in Rome (CET in December, an hour before UTC)."""
            return (isinstance(t, datetime.datetime) and t.tzinfo is not None and str(t.tzinfo) == "Europe/Rome"
                    and t.utcoffset() == datetime.timedelta(hours=1) and t.replace(tzinfo=None) == when)

        if letter == "A":
            check(at(start, datetime.datetime(2026, 12, day, 8, 0)), "A starts 8:00 in Rome (%r)" % start)
            check(at(end, datetime.datetime(2026, 12, day, 12, 0)), "A ends 12:00")
            seen["timed"] = True
        elif letter == "B":
            check(at(start, datetime.datetime(2026, 12, day, 14, 0)), "B starts 14.00")
            check(at(end, datetime.datetime(2026, 12, day, 22, 0)), "B ends 22.00")
        elif letter == "C":
            check(at(start, datetime.datetime(2026, 12, day, 22, 0)), "C starts 22 on its day")
            check(at(end, datetime.datetime.combine(day_date + datetime.timedelta(days=1), datetime.time(6, 0))),
                  "C ends at 6 the next morning (%s)" % end)
            seen["night"] = True
        else:
            check(start == day_date and not isinstance(start, datetime.datetime), "D is all day")
            check(end == day_date + datetime.timedelta(days=1), "D ends the next day")
            seen["allday"] = True
for k, v in seen.items():
    check(v, "the month holds a %s event" % k)
check(len(set(all_uids)) == len(all_uids), "every event its own UID (two workers share a name)")
if len(sys.argv) > 3:
    check(uids(sys.argv[3]) == uids(folder), "the same UIDs after a second export")
verdict()
