// F6 "Regole": the team's rules of the folder's Regole.txt, changed in a
// window and saved on Ok.
#pragma once

void ShowRules();
