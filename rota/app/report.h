// The printed report, the text and the HTML export.
#pragma once

void Print(const char* dest);  // "PRN" or a file name
void EsportaTXT();
void EsportaHTM();
