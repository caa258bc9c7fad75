// One month developed with the full list of 100 workers, continuing the
// previous month's file in the working folder, in both modes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "rota/core/generation.h"
#include "rota/core/month_file.h"
#include "rota/core/state.h"

namespace {

// A working folder holding Dic2023.ORS, developed from the same figures.
class Folder {
 public:
  Folder() {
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
    MesCor = 12, AnnCor = 2023;
    Sviluppa(0);
    if (ScriviFile("Dic2023.ORS") != 1) std::abort();
    MesCor = 1, AnnCor = 2024;
  }
  ~Folder() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_, old_;
};

void BM_Sviluppa(benchmark::State& state) {
  static Folder folder;
  const int cond = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Sviluppa(cond);
    benchmark::DoNotOptimize(L[0].tur[0]);
  }
}
BENCHMARK(BM_Sviluppa)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
