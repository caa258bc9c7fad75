// The parameter and shift-definition pages of the Setup menu.
#pragma once

void ChangeOptions(int code);  // 2 parameters page, 3 shift-definition page
int Options();                 // 0 Annulla, 1 Ok, 3 to the other page
int DefOrsel();                // 0 Annulla, 1 Ok, 2 to the other page

// "Salva config.": writes the configuration; a failure is reported and may
// be retried (Fsave).
void SalvaConfig();
