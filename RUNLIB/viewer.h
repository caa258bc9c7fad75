// A text file in a modal window, 25 lines a page, scrolled by five buttons
// and the cursor keys. The whole file is read first; lines longer than 42
// characters go on over several page lines.
#pragma once

void ViewFile(const char* tit, const char* filename);

// The same window over lines the program made (at most 42 characters
// each), a pixel row apart: 22 lines a page.
void ViewLines(const char* tit, const char* const* lines, int n);
