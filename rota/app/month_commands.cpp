#include "rota/app/month_commands.h"

#include "RUNLIB/dialogs.h"
#include "RUNLIB/files.h"
#include "RUNLIB/lang.h"
#include "platform/dos.h"
#include "rota/app/chooser.h"
#include "rota/app/screen.h"
#include "rota/core/month_file.h"
#include "rota/core/state.h"

namespace {

// What every load does to the list: the first worker on top, and the first
// row highlighted when the list's length changed.
void AfterLoad(int old_nt) {
  ini = 0;
  if (NT != old_nt) pe = 0;
  SAL = 1;
}

}  // namespace

void CaricaMese() {
  char fn[13];
  MeseFile(fn, MesCor, AnnCor);
  const int old_nt = NT;
  // A file that breaks the layout is not read at all, so it counts as none.
  if (dos::exists(fn) && LeggiFile(fn))
    SVI = 1;
  else
    DelTab();
  AfterLoad(old_nt);
  DisFin();
}

int Carica() {
  char fn[13];
  LoadFile2(Lang("Carica", "Load"), fn, "ORS");
  if (!fn[0]) return 0;
  const int old_nt = NT;
  if (!LeggiFile(fn)) return 0;
  SVI = 1;
  AfterLoad(old_nt);
  DisFin();
  return 1;
}

void Salva() {
  if (!SVI) {
    Messaggio("Salva", "Impossibile salvare:", "Tabella non sviluppata");
    return;
  }
  char fn[13];
  MeseFile(fn, MesCor, AnnCor);
  if (dos::exists(fn) && !Domanda("Salva", "Il file esiste gi\x85", "Sovrascrivere ?")) return;
  // A failed write leaves the old file whole and the month unsaved.
  if (!Fsave(fn, ScriviFile)) return;
  Messaggio("Salva", "File salvato:", fn);
  SAL = 1;
}

void ChiediSalva() {
  if (SAL == 0 && SVI == 1 && Domanda("File non salvato!", "Vuoi salvare", "le modifiche ?")) Salva();
}
