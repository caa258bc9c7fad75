/*
 * Builds the page of a month as one string, from top to bottom: title, legend table, two heading
 * rows with day numbers and weekday initials, then a row per worker. Text taken from the month
 * goes through PutText, which escapes it byte by byte; the fixed markup is appended directly. The
 * day loops step a date along with the day number, so that Colour gives a column the same colour
 * in the headings and in the cells.
 */
#include "rota/core/report_html.h"

#include <algorithm>
#include <cstdio>

#include "DATA/date.h"
#include "platform/cp437.h"
#include "rota/core/text_reader.h"

namespace {


// One byte of a text of the rota as it may stand in the page.
void PutText(std::string& out, unsigned char c) {
  // Each source byte passes here once, so the & of an entity just written is not escaped again.
  switch (c) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '"': out += "&quot;"; return;
    default: break;
  }
  // Byte 0x85, an accented a in code page 437, comes out as &#224;.
  if (c >= 0x80)
    AppendPrintf(out, "&#%u;", static_cast<unsigned>(platform::cp437_to_unicode(c)));
  else
    out += c;
}

// Stops at the terminator or after size bytes, so a field filled to its end is not overrun.
void PutText(std::string& out, const char* s, int size) {
  for (int i = 0; i < size && s[i] != '\0'; ++i) PutText(out, static_cast<unsigned char>(s[i]));
}

// The attribute brings its own leading blank, as callers put it straight after SIZE=-1; a weekday
// adds nothing and keeps the page's text colour.
const char* Colour(date d) {
  switch (KindOfDay(d)) {
    case DayKind::Holiday: return " COLOR=\"#BF0000\"";
    case DayKind::Saturday: return " COLOR=\"#FFFF00\"";
    case DayKind::Weekday: break;
  }
  return "";
}

void Legend(std::string& out, unsigned char letter, const char* desc) {
  out += "<TR><TD>";
  PutText(out, letter);
  out += "</TD><TD>";
  PutText(out, desc, MAXDESC + 1);
  out += "</TD></TR>\n";
}

// A cell of the table: the rest mark and the blank would not show as such.
void PutCell(std::string& out, char c) {
  if (c == RIPOSO)
    out += '#';
  else if (c == VUOTO)
    out += '_';
  else
    PutText(out, static_cast<unsigned char>(c));
}

}  // namespace

std::string HtmlText(const Month& month) {
  std::string out;
  // Needs month in 1..12; the index is not checked here.
  const char* m = stm[month.month - 1];
  const int y = month.year;
  const date first = month.First();
  const int l = month.Days();

  AppendPrintf(out, "<HTML>\n<HEAD><TITLE>Orsel di %s %d</TITLE></HEAD>\n", m, y);
  out += "<BODY BGCOLOR=\"#008080\" TEXT=\"#FFFFFF\">\n";
  AppendPrintf(out, "<H1>Orsel di %s %d</H1>\n", m, y);
  out += "<HR><BR>\n<TABLE BORDER=3 WIDTH=70% CELLPADDING=10 CELLSPACING=3>\n";
  for (int s = 0; s <= FREE; ++s) Legend(out, month.shifts.letter[s], month.shifts.desc[s]);
  out += "</TABLE>\n";
  out += "<BR><HR><BR>\n<TABLE BORDER=3 CELLPADDING=2 CELLSPACING=0>\n";

  out += "<TR ALIGN=center><TH WIDTH=110></TH>\n";
  date g = first;
  for (int d = 1; d <= l; ++d, g = succ(g))
    AppendPrintf(out, "<TH WIDTH=18><FONT SIZE=-1%s>%d</FONT></TH>\n", Colour(g), d);
  out += "</TR>\n<TR ALIGN=center><TH></TH>\n";
  g = first;
  for (int d = 1; d <= l; ++d, g = succ(g))
    AppendPrintf(out, "<TH><FONT SIZE=-1%s>%c</FONT></TH>\n", Colour(g), WEEKDAY_SHORT[gioset(g)][0]);
  // The spacer row spans the name column as well as the days: 32 columns for a month of 31.
  AppendPrintf(out, "</TR>\n<TR><TD HEIGHT=10 COLSPAN=%d> </TD></TR>\n", l + 1);

  for (int i = 0; i < month.workers; ++i) {
    out += "<TR ALIGN=center>\n<TD ALIGN=left><FONT SIZE=-1>";
    PutText(out, month.row[i].nom, MAXNOM + 1);
    out += "</FONT></TD>\n";
    g = first;
    // Stops at the month's length, so cells of tur past its last day are left out.
    for (int d = 1; d <= l; ++d, g = succ(g)) {
      AppendPrintf(out, "<TD><FONT SIZE=-1%s>", Colour(g));
      PutCell(out, month.row[i].tur[d - 1]);
      out += "</FONT></TD>\n";
    }
    out += "</TR>\n";
  }
  out += "</TABLE>\n</BODY>\n</HTML>";
  return out;
}
