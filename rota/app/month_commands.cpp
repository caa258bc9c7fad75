#include "rota/app/month_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "RUNLIB/dialogs.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/files.h"
#include "RUNLIB/lang.h"
#include "platform/dos.h"
#include "rota/app/app_state.h"
#include "rota/app/chooser.h"
#include "rota/app/history.h"
#include "rota/app/recovery.h"
#include "rota/app/screen.h"
#include "rota/core/backup.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

char (&damaged)[13] = app.month_files.damaged;

// What every load does to the list: the first worker on top, and the first
// row highlighted when the list's length changed.
void AfterLoad(int old_nt) {
  ini = 0;
  if (NT != old_nt) pe = 0;
  SAL = 1;
}

// Reads fn as the developed month shown. False, with nothing changed, when
// it cannot be read: that is said as a damaged file unless a device error
// was reported on the way.
bool Load(const char* fn) {
  const int old_nt = NT;
  const int reported = CriticalErrors();
  if (!LeggiFile(fn)) {
    if (CriticalErrors() == reported) SayDamaged(fn);
    return false;
  }
  SVI = 1;
  AfterLoad(old_nt);
  return true;
}


// The bytes of a month file that cannot be read go to the .BAK beside it
// before a save replaces them. False when they could not be kept: then
// nothing may replace them.
bool KeepAsBackup(const char* fn) {
  const std::string bak = BackupName(fn);
  return Fsave(bak.c_str(), [fn](const char* to) { return CopyWhole(fn, to) ? 1 : 0; });
}

}  // namespace

void SayDamaged(const char* fn) { Messaggio("Errore", "File danneggiato:", fn); }

void CaricaMese() {
  char fn[13];
  MeseFile(fn, MesCor, AnnCor);
  damaged[0] = '\0';
  const int old_nt = NT;
  const int reported = CriticalErrors();
  // A file that breaks the layout is not read at all, so it counts as none
  // (and is told of once the month can be seen).
  if (dos::exists(fn) && LeggiFile(fn)) {
    SVI = 1;
  } else {
    if (dos::exists(fn) && CriticalErrors() == reported) std::memcpy(damaged, fn, sizeof damaged);
    DelTab();
  }
  AfterLoad(old_nt);
  StartHistory(true);
  DisFin();
}

void MonthNotices() {
  if (damaged[0]) SayDamaged(damaged);
  damaged[0] = '\0';
  LeaveRecoveryUnanswered(false);
  if (!RecoveryWaiting()) return;
  switch (Ask("Recupero", "Modifiche non salvate", "trovate: recuperarle ?")) {
    case Reply::escape:  // a reflex key: asked again at the next showing
      LeaveRecoveryUnanswered(true);
      return;
    case Reply::no: {
      char aside[13];
      if (SetRecoveryAside(aside)) Messaggio("Recupero", "Messe da parte in:", aside);
      return;
    }
    case Reply::yes:
      break;
  }
  char rec[13];
  if (!Load(RecoveryFile(rec))) return;
  SAL = 0;  // taken back, not saved
  StartHistory(false);
  DisFin();
}

int Carica() {
  char fn[13];
  LoadFile2(Lang("Carica", "Load"), fn, "ORS");
  if (!fn[0]) return 0;
  if (!Load(fn)) return 0;
  StartHistory(true);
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
  const bool unreadable = MonthFileUnreadable(fn);
  if (dos::exists(fn) && !Domanda("Salva", "Il file esiste gi\x85", "Sovrascrivere ?")) return;
  // A failed write leaves the old file whole and the month unsaved.
  if ((unreadable && !KeepAsBackup(fn)) || !Fsave(fn, ScriviFile)) return;
  // Saved once written whole: an end from outside while the message shows
  // must keep no copy of it as unsaved work.
  SAL = 1;
  MarkSaved();
  DropRecovery();
  Messaggio("Salva", "File salvato:", fn);
}

Leave ChiediSalva() {
  if (SAL != 0 || SVI != 1) return Leave::yes;
  switch (Ask("File non salvato!", "Vuoi salvare", "le modifiche ?")) {
    case Reply::no: return Leave::yes;
    case Reply::escape: return Leave::cancelled;
    case Reply::yes: break;
  }
  Salva();
  return SAL == 1 ? Leave::yes : Leave::unsaved;
}
