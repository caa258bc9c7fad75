/*
 * Turns the outcome of a check into an abort or an exception, keeps the files of the working
 * directory, feeds scripted events to the program and saves, fills or checks the global rota
 * state. StartScreen resets the platform onto one shared backend, whose count of idle polls ends a
 * loop that has nothing left to read. Events are posted after that, since the reset gives a fresh
 * input. Snapshot flattens the globals into one comparable value, so a state filled by
 * SetKnownState can be compared before and after a reader runs.
 */
#include "tests/fuzz/support.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dos/testing.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "rota/app/screen.h"
#include "rota/core/state.h"
#include "tests/support/platform.h"

namespace fuzz {
namespace {

bool throw_on_failure = false;

// Delegates to the headless default; gives up once the program has polled
// this often with nothing left to read.
class PostedInput final : public platform::Backend {
 public:
  Status open() override { return {}; }
  void close() override {}
  void pump() override {
    // Counts consecutive empty polls: 400 pass and the 401st throws. A poll that finds input
    // pending starts the count again, so a long script isn't cut short. After a throw the count
    // stays over the limit until Reset or new input.
    if (platform::input::pending() > 0)
      idle_ = 0;
    else if (++idle_ > kIdleLimit)
      throw InputRanOut{};
  }
  void present() override {}
  void wait_event(int ms) override { platform::headless::default_backend().wait_event(ms); }
  uint64_t now_ms() override { return platform::headless::default_backend().now_ms(); }
  [[noreturn]] void exit(int code) override { throw platform::ExitRequest{code}; }
  void Reset() { idle_ = 0; }

 private:
  static constexpr int kIdleLimit = 400;
  int idle_ = 0;
};

PostedInput posted;

}  // namespace

void Fail(const char* file, int line, const char* what) {
  char msg[512];
  std::snprintf(msg, sizeof msg, "%s:%d: check failed: %s", file, line, what);
  if (throw_on_failure) throw CheckFailed(msg);
  std::fprintf(stderr, "%s\n", msg);
  std::abort();
}

void ThrowOnFailure(bool on) { throw_on_failure = on; }

void ClearFolder() {
  // The names are collected in full before the first unlink, so the directory isn't changed while
  // it is being read. A subfolder stays, as unlink doesn't remove directories.
  for (const std::string& n : FolderNames()) ::unlink(n.c_str());
}

void WriteFile(const char* name, const uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Fail(__FILE__, __LINE__, "cannot write the input file");
}

void WriteFile(const char* name, const std::string& bytes) {
  WriteFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(".")) {
    while (dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void StartScreen() {
  posted.Reset();
  support::ResetPlatform(&posted);
}

void Post(const std::vector<platform::InputEvent>& events) {
  uint16_t shift = 0;
  for (const auto& e : events) {
    platform::input::post(e);
    // The event added after each one repeats the shift word last posted, so it alters nothing; a
    // plain 0 would release a shift that the script still holds.
    if (e.kind == platform::InputEvent::Kind::Modifiers) shift = e.shift_word;
    platform::input::post(platform::InputEvent::modifiers(shift));
  }
}

platform::InputEvent Key(int code) {
  return code < 0 ? platform::InputEvent::extended(-code) : platform::InputEvent::key(code & 0xFF);
}

RotaState Snapshot() {
  RotaState s;
  // Texts up to their ends: what lies past a terminator is never seen.
  for (const lav& w : L) {
    // The bar keeps neighbouring names apart, so moving a character from one to the next changes
    // the value. The day cells have a fixed width and need none.
    s.cells.append(w.nom, strnlen(w.nom, sizeof w.nom)).push_back('|');
    s.cells.append(w.tur, sizeof w.tur);
  }
  s.cells.append(&TT[0][0], sizeof TT);
  for (const auto& d : DESC) s.cells.append(d, strnlen(d, sizeof d)).push_back('|');
  s.numbers = {NT,   NAL,  NBL,  NCL,  NDL,  NTL,    NAS, NBS, NCS, NDS, NTS, turA, turB,
               turC, turD, turL, MesCor, AnnCor, NV, ini, pe,  SVI, SAL};
  s.numbers.insert(s.numbers.end(), TL, TL + MAXLAV);
  s.numbers.insert(s.numbers.end(), TS, TS + MAXLAV);
  return s;
}

void SetKnownState() {
  ResetState();
  NT = 7;
  NAL = 2, NBL = 1, NCL = 1, NDL = 1, NAS = 1, NBS = 1, NCS = 0, NDS = 0;
  // Runs after the figures are set: CheckStateSound wants NTL = 2+1+1+1 = 5 and NTS = 1+1+0+0 = 2.
  SommaTotali();
  turA = 'P', turB = 'Q', turC = 'R', turD = 'S', turL = 'F';
  for (int i = 0; i < 5; ++i) std::snprintf(DESC[i], sizeof DESC[i], "Descrizione %d", i);
  for (int r = 0; r < MAXLAV; ++r) std::snprintf(L[r].nom, sizeof L[r].nom, "Prima %d", r);
  MesCor = 6;
  AnnCor = 2021;
  NV = 7, ini = 3, pe = 2;
  DelTab();
  for (int r = 0; r < MAXLAV; ++r) {
    // The letters shift by one a row: row 3, day index 4 gives 7 % 5 = 2, an 'R'. A cell written
    // to the wrong row or day is therefore likely to show.
    for (int d = 0; d < MAXGIO; ++d) L[r].tur[d] = static_cast<char>("PQRSF"[(r + d) % 5]);
    for (int c = 0; c < TTCOL - 1; ++c) TT[r][c] = static_cast<char>("PQRSF "[(r + c) % 6]);
    TL[r] = TS[r] = MAXLAV - 1 - r;
  }
  SVI = 1;
  SAL = 0;
}

void CheckStateSound() {
  FUZZ_CHECK(NT >= 1 && NT <= MAXLAV);
  FUZZ_CHECK(NTL == NAL + NBL + NCL + NDL);
  FUZZ_CHECK(NTS == NAS + NBS + NCS + NDS);
  for (const lav& w : L) {
    const std::size_t n = strnlen(w.nom, sizeof w.nom);
    FUZZ_CHECK(n <= MAXNOM);
    FUZZ_CHECK(n == 0 || w.nom[n - 1] != ' ');
    // A zero byte among the days would end the count early, so this also finds a hole inside the
    // row.
    FUZZ_CHECK(strnlen(w.tur, sizeof w.tur) == MAXGIO);
  }
  for (const auto& d : DESC) FUZZ_CHECK(strnlen(d, sizeof d) <= MAXDESC);
}

void CheckDeveloped() {
  FUZZ_CHECK(SVI == 1);
  // Compared as unsigned char, because 0xB0 is negative where plain char is signed and would never
  // match.
  const unsigned char allowed[] = {turA, turB, turC, turD, turL, ' ', 0xB0};
  for (int r = 0; r < NT; ++r)
    for (int d = 0; d < MAXGIO; ++d)
      FUZZ_CHECK(std::find(std::begin(allowed), std::end(allowed), static_cast<unsigned char>(L[r].tur[d])) !=
                 std::end(allowed));
}

}  // namespace fuzz
