#include "rota/app/orsel.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "GOBJ/SceltaT.h"
#include "KEYMOUSE/Key.h"
#include "RUNLIB/errors.h"
#include "RUNLIB/graph.h"
#include "RUNLIB/viewer.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/program_folder.h"
#include "rota/app/absence_cells.h"
#include "rota/app/app_state.h"
#include "rota/app/absence_notices.h"
#include "rota/app/commands.h"
#include "rota/app/folder_check.h"
#include "rota/app/history.h"
#include "rota/app/month_commands.h"
#include "rota/app/month_table.h"
#include "rota/app/recovery.h"
#include "rota/app/rules_file.h"
#include "rota/app/screen.h"
#include "rota/app/setup_dialog.h"
#include "rota/app/worker_list.h"
#include "rota/core/config_file.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

std::string text_folder;
std::optional<std::string> text_fallback;  // the folder near the program still to be looked up
std::optional<date> start_date;

date SystemDate() {
  if (start_date) return *start_date;
  dos::dosdate d;
  dos::getdate(&d);
  return {d.da_year, d.da_day, d.da_mon};
}

[[noreturn]] void EventLoop() {
  for (;;) {
    OnKey(Key());
    OnMenu(Menu.Check());
    switch (SceltaT(2, Con, 0)) {
      case 0: StepMonth(-1); break;
      case 1: StepMonth(1); break;
      default: break;
    }
    const int n = SceltaT(NV, Nam, 0);
    if (n >= 0) {
      EvidPul(n);
      RecordStep("Rinomina");
      Modifica();
    }
    const int m = SceltaT(6, Mov, 1);
    if (m >= 0) Muovi(m);
    CheckEdit();
    CheckAbsenceClick();
    EndOfPass();
  }
}

}  // namespace

// A help text from the working directory, else from the text folder; when
// neither has it the viewer's retry question names the plain file.
void ShowText(const char* tit, const char* name) {
  if (text_fallback) {
    const std::string bin = platform::program_folder();  // <prefix>/bin/
    const std::string share = bin + "../share/orsel";
    SetTextFolder(!bin.empty() && dos::exists((share + "/Orsel.hlp").c_str()) ? share.c_str() : text_fallback->c_str());
  }
  std::string path = name;
  if (!dos::exists(name) && !text_folder.empty()) {
    std::string there = text_folder + "/" + name;
    if (dos::exists(there.c_str())) path = there;
  }
  ViewFile(tit, path.c_str());
}

void SetTextFolder(const char* folder) {
  text_folder = folder ? folder : "";
  text_fallback.reset();
}

// The look-up waits for the first help text: the start shows none.
void SetTextFolderNearProgram(const char* fallback) { text_fallback = fallback ? fallback : ""; }

void SetStartDate(date today) { start_date = today; }

int OrselMain(int argc, char** argv) {
  (void)argv;
  if (argc > 1) {
    std::printf("\nErrore: Il programma non prevede argomenti");
    std::fflush(stdout);
    dos::exit(1);
  }
  // The worker array and the work table are static, so start-up takes no
  // heap block that could fail.
  ResetApp();
  dos::harderr(ErrorHandler);
  KeepUnsavedWorkAtEnd();
  StartGraph();
  M.Attiva();
  M.CM(6);
  M.AC();

  Today = SystemDate();
  MesCor = Today.da_mon;
  AnnCor = std::clamp<int>(Today.da_year, ANNO_MIN, ANNO_MAX);
  ini = 0;
  pe = -1;
  SAL = 1;
  bool config_damaged = CaricaConfig();
  LoadMenu();

  M.CM(1);
  M.DC();
  Oscura();
  cleardevice();
  DisMenu();
  CaricaMese();
  EvidPul(0);
  Colora();
  M.AC();
  // The first screen goes out before the folder's chores. What must be
  // seen before the user acts follows at once (saves cut off finished,
  // damaged files, unsaved work to take back, what Assenze.txt cannot
  // say), the tidying that nobody sees last.
  dos::show_frame();
  const FolderHold folder;
  if (folder.finished_saves()) {
    config_damaged = CaricaConfig();
    CaricaMese();
  }
  if (config_damaged) SayDamaged(CONFIG_FILE);
  MonthNotices();
  FolderAbsences();
  ShowRulesNotices();
  folder.Tidy();

  EventLoop();
}
