// The parameter and shift-definition pages of the Setup menu.
#pragma once

#include "rota/core/month.h"

// The pages on a copy of the team shown (TeamShown), put into the month
// shown on Ok and dropped on Annulla.
void ChangeOptions(int code);  // 2 parameters page, 3 shift-definition page
int Options(Month& team);      // 0 Annulla, 1 Ok, 3 to the other page
int DefOrsel(Month& team);     // 0 Annulla, 1 Ok, 2 to the other page

// The folder's configuration into the values shown (LoadOptions), at the
// start and on "Carica config.". True when the file is damaged: the
// defaults then stand, and the caller says so once the screen can be seen.
bool CaricaConfig();

// "Salva config.": writes the configuration of team (the month shown's
// unless told); a failure is reported and may be retried (Fsave). True
// when it was written.
bool SalvaConfig();
bool SalvaConfig(const Month& team);
