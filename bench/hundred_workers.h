// What the rota benchmarks stand on: a working folder of their own, entered
// for the life of the object, and the full list of 100 workers with the
// figures of a busy month (20, 20, 20 and 10 on weekdays; half on Saturdays).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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
  ~HundredWorkers() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  HundredWorkers(const HundredWorkers&) = delete;
  HundredWorkers& operator=(const HundredWorkers&) = delete;

 private:
  std::filesystem::path dir_, old_;
};
