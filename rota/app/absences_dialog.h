// F4, the "Assenze" window: the month's absences and requests in a list
// that scrolls, and the commands that add one for the selected worker,
// remove one, edit the kinds and cover a developed month ("Copri").
#pragma once

void ShowAbsences();
