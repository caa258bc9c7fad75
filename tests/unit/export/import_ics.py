# import_ics.py FOLDER...: what a calendar client shows after importing the
# calendars of each folder in turn, as icalendar parses them: an event
# replaces the one of its UID only with a higher SEQUENCE, and a cancelled
# one takes it away. Prints one line an event shown, "FILE|SUMMARY|START",
# then "stale N": the events that came again without a higher SEQUENCE.
import os
import sys

import icalendar

shown = {}  # UID: (SEQUENCE, line)
stale = 0
for folder in sys.argv[1:]:
    for name in sorted(os.listdir(folder)):
        cal = icalendar.Calendar.from_ical(open(os.path.join(folder, name), "rb").read())
        for e in cal.walk("VEVENT"):
            uid, seq = str(e["UID"]), int(e.get("SEQUENCE", 0))
            if uid in shown and seq <= shown[uid][0]:
                stale += 1
                continue
            if str(e.get("STATUS", "")).upper() == "CANCELLED":
                shown.pop(uid, None)
                shown[uid + "#gone"] = (seq, None)
                continue
            shown.pop(uid + "#gone", None)
            shown[uid] = (seq, "%s|%s|%s" % (name, e["SUMMARY"], e["DTSTART"].dt.isoformat()))
for seq, line in sorted(shown.values(), key=lambda v: v[1] or ""):
    if line:
        print(line)
print("stale", stale)
