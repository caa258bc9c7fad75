// The printed report, the text and the HTML export.
#pragma once

// Writes the report to dest ("PRN" or a file name); true when the whole
// report was written and closed. Nothing is written for a month that is not
// developed or has no workers.
bool Print(const char* dest);
// F3's "Stampa": the report's pages in a preview before they go to the
// printer, as "Stampa" of the menu sends them.
void PrintPreview();
// Both confirm with "File esportato:" only once the whole file is written
// and closed.
void EsportaTXT();
void EsportaHTM();
