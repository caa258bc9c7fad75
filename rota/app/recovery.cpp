#include "rota/app/recovery.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/names.h"
#include "platform/termination.h"
#include "rota/core/month_file.h"
#include "rota/core/state.h"

namespace {

void WriteRecovery(int) {
  if (SVI != 1 || SAL != 0) return;
  // Nobody may be there to answer an error window: the program is ending.
  dos::harderr(nullptr);
  char rec[13];
  ScriviFile(RecoveryFile(rec));
}

}  // namespace

void KeepUnsavedWorkAtEnd() {
  platform::set_end_handler(WriteRecovery);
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
  char rec[13];
  if (dos::exists(RecoveryFile(rec))) dos::remove(rec);
}
