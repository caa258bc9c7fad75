// What the rota benchmarks stand on: a working folder of their own, entered
// for the life of the object, and the full list of 100 workers with the
// figures of a busy month (20, 20, 20 and 10 on weekdays; half on Saturdays).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

class HundredWorkers {
 public:
  HundredWorkers() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orselbenchXXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    NT = MAXLAV;
    NAL = 20, NBL = 20, NCL = 20, NDL = 10;
    NAS = 10, NBS = 10, NCS = 10, NDS = 5;
    SommaTotali();
    turA = 'A', turB = 'B', turC = 'C', turD = 'D', turL = 'L';
    for (int r = 0; r < MAXLAV; ++r) std::snprintf(L[r].nom, sizeof L[r].nom, "Lavoratore %d", r + 1);
  }
  // Dic2023.ORS developed from the same figures, and January 2024 shown:
  // the month that continues it.
  static void AfterDecember2023() {
    MesCor = 12, AnnCor = 2023;
    Sviluppa(0);
    if (ScriviFile("Dic2023.ORS") != 1) std::abort();
    MesCor = 1, AnnCor = 2024;
  }
  ~HundredWorkers() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  HundredWorkers(const HundredWorkers&) = delete;
  HundredWorkers& operator=(const HundredWorkers&) = delete;

 private:
  std::filesystem::path dir_, old_;
};
