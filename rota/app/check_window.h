// F2 on the main screen: the rota check of the month shown, with the
// previous month's file and the absences file of the folder, in the
// viewer's window; Esc closes it and gives the screen back. The month is
// not changed.
#pragma once

void ShowCheck();

// F5: the year of the month shown ("Anno 2026") from the folder's month
// files of that year, in the same window.
void ShowYear();
