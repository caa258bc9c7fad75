#include "rota/app/recovery.h"

#include <cstdio>
#include <cstring>

#include "RUNLIB/files.h"
#include "rota/app/app_state.h"
#include "rota/app/renames.h"
#include "platform/dos.h"
#include "platform/names.h"
#include "platform/termination.h"
#include "rota/core/backup.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

char (&unanswered)[13] = app.month_files.unanswered;

// The month in force has that .REC.
bool Unanswered() {
  char rec[13];
  return unanswered[0] && std::strcmp(RecoveryFile(rec), unanswered) == 0 && dos::exists(rec);
}

// Asking (the retry question of Fsave) or not, at the end, when nobody may
// be there to answer.
bool SetAside(char* aside, bool ask) {
  char rec[13];
  RecoveryFile(rec);
  std::memcpy(aside, rec, sizeof rec);
  aside[std::strlen(aside) - 1] = '~';  // Dic2026.REC: Dic2026.RE~
  const auto copy = [&rec](const char* to) { return CopyWhole(rec, to) ? 1 : 0; };
  if (!(ask ? Fsave(aside, copy) : copy(aside))) return false;
  dos::remove(rec);
  unanswered[0] = '\0';
  return true;
}

void WriteRecovery() {
  if (SVI != 1 || SAL != 0) return;
  char rec[13], aside[13];
  if (Unanswered()) SetAside(aside, false);
  ScriviFile(RecoveryFile(rec));
}

void AtEnd(int) {
  // Nobody may be there to answer an error window: the program is ending.
  dos::harderr(nullptr);
  RenameBack(true);
  WriteRecovery();
}

}  // namespace

void KeepUnsavedWorkAtEnd() {
  platform::set_end_handler(AtEnd);
  platform::note_end_signals();
}

char* RecoveryFile(char* rec) {
  char fn[13];
  std::snprintf(rec, 13, "%s", platform::with_extension(MeseFile(fn, MesCor, AnnCor), "REC").c_str());
  return rec;
}

bool RecoveryWaiting() {
  char fn[13], rec[13];
  MeseFile(fn, MesCor, AnnCor);
  RecoveryFile(rec);
  return dos::exists(rec) && (!dos::exists(fn) || dos::not_older(rec, fn));
}

void DropRecovery() {
  char rec[13], aside[13];
  if (Unanswered())
    SetAside(aside, true);
  else if (dos::exists(RecoveryFile(rec)))
    dos::remove(rec);
}

bool SetRecoveryAside(char* aside) { return SetAside(aside, true); }

void LeaveRecoveryUnanswered(bool yes) {
  if (yes)
    RecoveryFile(unanswered);
  else
    unanswered[0] = '\0';
}
