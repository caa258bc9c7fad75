#include "rota/core/report_html.h"

#include "DATA/date.h"
#include "platform/cp437.h"

namespace {

// One byte of a text of the rota as it may stand in the page.
void PutText(std::FILE* out, unsigned char c) {
  switch (c) {
    case '&': std::fputs("&amp;", out); return;
    case '<': std::fputs("&lt;", out); return;
    case '>': std::fputs("&gt;", out); return;
    case '"': std::fputs("&quot;", out); return;
    default: break;
  }
  if (c >= 0x80)
    std::fprintf(out, "&#%u;", static_cast<unsigned>(platform::cp437_to_unicode(c)));
  else
    std::fputc(c, out);
}

void PutText(std::FILE* out, const char* s, int size) {
  for (int i = 0; i < size && s[i] != '\0'; ++i) PutText(out, static_cast<unsigned char>(s[i]));
}

const char* Colour(date d) {
  switch (KindOfDay(d)) {
    case DayKind::Holiday: return " COLOR=\"#BF0000\"";
    case DayKind::Saturday: return " COLOR=\"#FFFF00\"";
    case DayKind::Weekday: break;
  }
  return "";
}

void Legend(std::FILE* out, unsigned char letter, const char* desc) {
  std::fputs("<TR><TD>", out);
  PutText(out, letter);
  std::fputs("</TD><TD>", out);
  PutText(out, desc, MAXDESC + 1);
  std::fputs("</TD></TR>\n", out);
}

// A cell of the table: the rest mark and the blank would not show as such.
void PutCell(std::FILE* out, char c) {
  if (c == RIPOSO)
    std::fputc('#', out);
  else if (c == VUOTO)
    std::fputc('_', out);
  else
    PutText(out, static_cast<unsigned char>(c));
}

}  // namespace

void WriteHtml(std::FILE* out, const Month& month) {
  const char* m = stm[month.month - 1];
  const int y = month.year;
  const date first = month.First();
  const int l = month.Days();

  std::fprintf(out, "<HTML>\n<HEAD><TITLE>Orsel di %s %d</TITLE></HEAD>\n", m, y);
  std::fputs("<BODY BGCOLOR=\"#008080\" TEXT=\"#FFFFFF\">\n", out);
  std::fprintf(out, "<H1>Orsel di %s %d</H1>\n", m, y);
  std::fputs("<HR><BR>\n<TABLE BORDER=3 WIDTH=70% CELLPADDING=10 CELLSPACING=3>\n", out);
  for (int s = 0; s <= FREE; ++s) Legend(out, month.shifts.letter[s], month.shifts.desc[s]);
  std::fputs("</TABLE>\n", out);
  std::fputs("<BR><HR><BR>\n<TABLE BORDER=3 CELLPADDING=2 CELLSPACING=0>\n", out);

  std::fputs("<TR ALIGN=center><TH WIDTH=110></TH>\n", out);
  date g = first;
  for (int d = 1; d <= l; ++d, g = succ(g))
    std::fprintf(out, "<TH WIDTH=18><FONT SIZE=-1%s>%d</FONT></TH>\n", Colour(g), d);
  std::fputs("</TR>\n<TR ALIGN=center><TH></TH>\n", out);
  g = first;
  for (int d = 1; d <= l; ++d, g = succ(g))
    std::fprintf(out, "<TH><FONT SIZE=-1%s>%c</FONT></TH>\n", Colour(g), WEEKDAY_SHORT[gioset(g)][0]);
  std::fprintf(out, "</TR>\n<TR><TD HEIGHT=10 COLSPAN=%d> </TD></TR>\n", l + 1);

  for (int i = 0; i < month.workers; ++i) {
    std::fputs("<TR ALIGN=center>\n<TD ALIGN=left><FONT SIZE=-1>", out);
    PutText(out, month.row[i].nom, MAXNOM + 1);
    std::fputs("</FONT></TD>\n", out);
    g = first;
    for (int d = 1; d <= l; ++d, g = succ(g)) {
      std::fprintf(out, "<TD><FONT SIZE=-1%s>", Colour(g));
      PutCell(out, month.row[i].tur[d - 1]);
      std::fputs("</FONT></TD>\n", out);
    }
    std::fputs("</TR>\n", out);
  }
  std::fputs("</TABLE>\n</BODY>\n</HTML>", out);
}
