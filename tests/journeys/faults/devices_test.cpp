// Device faults met by the whole program on the scripted backend: saving
// the month, the configuration or F6's Regole.txt into a write-protected
// folder, onto a full device, past a write or flush fault. The
// critical-error window names the fault and the drive; "Riprova" once the
// fault is gone saves; "Annulla" leaves the program running with its month
// unsaved and the old files whole.
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "rota/core/generation.h"
#include "tests/journeys/faults/cued_journey.h"
#include "tests/support/process.h"

namespace apptest {
namespace {

using dos::testing::Op;

class DeviceFault : public CuedJourney {
 protected:
  // May 2024 on disk, loaded at start; cell (0, 1) then changed, so the
  // month in memory is unsaved.
  void StartWithASavedMonth() {
    Write("Orsel.Cfg", Config(30));
    MonthRows m;
    m.cells = {"ABCDL", "LDCBA"};
    old_month = m.Text();
    Write("Mag2024.ORS", old_month);
    old_config = Read("Orsel.Cfg");
  }

  std::string old_month, old_config;
};

const std::string CHANGE_CELL = at::ClickCell(0, 1);
const std::string SAVE_CONFIG = at::Menu(1, 3);  // "Setup" "Salva config."

struct Fault {
  const char* name;
  Op op;
  int err;
  long after;
  const char* line0;  // the critical-error window's first line; null: an ordinary failure
};

// What the user is shown for the fault f on file: the critical-error window
// naming the fault and the drive, or for an ordinary failure the retry
// question naming the file.
const char* Line0(const Fault& f) { return f.line0 ? f.line0 : "Errore sul file"; }
const char* Line1(const Fault& f, const char* file) { return f.line0 ? "sul drive C" : file; }

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

const Fault kFaults[] = {
    {"WriteProtected", Op::open, EROFS, 0, "Disco protetto"},
    {"FullDeviceMidFile", Op::write, ENOSPC, 300, "Spazio insufficiente"},
    {"QuotaAtTheFirstByte", Op::write, EDQUOT, 0, "Spazio insufficiente"},
    {"WriteFaultInTheFlush", Op::sync, EIO, 0, "Errore di scrittura"},
    {"FullDeviceAtTheRename", Op::rename, ENOSPC, 0, "Spazio insufficiente"},
    {"OrdinaryFailureAtTheRename", Op::rename, EPERM, 0, nullptr},
};

class Cancelled : public DeviceFault, public ::testing::WithParamInterface<Fault> {};

// "Salva" over the existing file, the fault, "Annulla" (of the critical-error
// window, or of the retry question after an ordinary failure): no
// confirmation, the file as it was, the change still in memory and still unsaved, so the
// exit asks to save it; answered no twice, the program runs on.
TEST_P(Cancelled, SaveOfTheMonthConfirmsNothingAndKeepsItUnsaved) {
  const Fault& f = GetParam();
  StartWithASavedMonth();
  const int code = PlayParts({
      {CHANGE_CELL + "snap changed.png\n" + SAVE + "text s\n", Arm(f.op, f.err, f.after)},
      {"snap fault.png\nEsc\nsnap after.png\n", Clear()},
      {"wait 20\nEsc\nsnap ask.png\ntext n\nsnap quit.png\ntext n\nwait 20\n", nullptr},
  });
  EXPECT_EQ(code, platform::headless::SCRIPT_END);
  const Frame fault = Snap("fault.png"), after = Snap("after.png");
  EXPECT_TRUE(ShowsDialog(fault, Line0(f), Line1(f, "Mag2024.ORS"))) << "the failure should be told";
  EXPECT_FALSE(ShowsDialog(after, "File salvato:", "Mag2024.ORS")) << "a failed save was confirmed";
  EXPECT_EQ(after, Snap("changed.png")) << "the screen under the error window should come back";
  EXPECT_TRUE(ShowsDialog(Snap("ask.png"), "Vuoi salvare", "le modifiche ?")) << "the month should still be unsaved";
  EXPECT_TRUE(ShowsDialog(Snap("quit.png"), "Vuoi veramente", "uscire ?"));
  EXPECT_EQ(Read("Mag2024.ORS"), old_month);
  for (const auto& e : std::filesystem::directory_iterator("."))
    EXPECT_NE(e.path().filename().string()[0], '.') << "a temporary left behind";
  EXPECT_EQ(SAL, 0);
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(L[0].tur[1], 'C');  // the change is kept: B stepped on to C
  EXPECT_EQ(L[1].tur[1], 'D');
}

INSTANTIATE_TEST_SUITE_P(Faults, Cancelled, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// "Riprova" while the device is still protected or full shows the window
// again; once the fault is cleared it saves, and the save is confirmed.
TEST_F(DeviceFault, RetryAfterTheFaultIsClearedSaves) {
  const struct {
    Fault f;
  } rows[] = {{kFaults[0]}, {kFaults[1]}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.f.name);
    StartWithASavedMonth();
    const int code = PlayParts({
        {CHANGE_CELL + "snap changed.png\n" + SAVE + "text s\n", Arm(r.f.op, r.f.err, r.f.after)},
        {"snap fault.png\nEnter\n", nullptr},
        {"snap again.png\n", Clear()},
        {"Enter\nsnap saved.png\nEnter\nwait 20\nsnap end.png\n", nullptr},
    });
    EXPECT_EQ(code, platform::headless::SCRIPT_END);
    EXPECT_TRUE(ShowsDialog(Snap("fault.png"), r.f.line0, "sul drive C"));
    EXPECT_TRUE(ShowsDialog(Snap("again.png"), r.f.line0, "sul drive C")) << "a retry into the fault should ask again";
    EXPECT_TRUE(ShowsDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS"));
    EXPECT_EQ(Snap("end.png"), Snap("changed.png")) << "the error window should be gone";
    EXPECT_EQ(SAL, 1);
    const std::string now = Read("Mag2024.ORS");
    EXPECT_NE(now, old_month);
    // What is on disk is the month in memory, whole.
    std::istringstream in(now);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "5 2024\r");
    std::getline(in, line);
    std::getline(in, line);
    EXPECT_EQ(line.substr(17, 5), "ACCDL");
    int rows_on_disk = 1;
    while (std::getline(in, line)) ++rows_on_disk;
    EXPECT_EQ(rows_on_disk, 30);
  }
}

// The configuration saved with the device full, from the menu and from
// the setup window's "Salva": the window (for an ordinary failure the retry
// question naming the file), then after "Annulla" the screen as it was and
// nothing more. The configuration on disk stays as it was.
TEST_F(DeviceFault, SaveConfigReportsTheFailureOnceAndKeepsTheFile) {
  const struct {
    const char* how;
    std::string open, save, close;
  } ways[] = {
      {"menu", "", at::Menu(1, 3), ""},
      {"setup window", at::Menu(1, 0), "click 445 212\n", "Esc\n"},
  };
  for (const auto& w : ways) {
    for (const Fault& f : {kFaults[1], kFaults[5]}) {
      SCOPED_TRACE(std::string(w.how) + ", " + f.name);
      StartWithASavedMonth();
      const int code = PlayParts({
          {w.open + "wait 20\nsnap before.png\n" + w.save, Arm(f.op, f.err, f.op == Op::write ? 100 : 0)},
          {"snap fault.png\nEsc\nwait 20\nsnap after.png\n", Clear()},
          {w.close + "wait 20\n", nullptr},
      });
      EXPECT_EQ(code, platform::headless::SCRIPT_END);
      EXPECT_TRUE(ShowsDialog(Snap("fault.png"), Line0(f), Line1(f, "Orsel.Cfg")));
      EXPECT_EQ(Snap("after.png"), Snap("before.png")) << "something shown after the save";
      EXPECT_EQ(Read("Orsel.Cfg"), old_config);
      EXPECT_EQ(Read("Mag2024.ORS"), old_month);
    }
  }
}

// F6's Ok with a fault as Regole.txt is saved: for each kind, the fault's
// window, then after "Annulla" the file as it was, and the reason on
// standard error, to be reported.
TEST_F(DeviceFault, F6ThatCannotSaveItsFileSaysWhyOnStandardError) {
  const std::string REST_TO_10 = "click 260 87\nwait 20\n" + Repeat("Backspace", 4) + Type("10") + "Enter\nwait 20\n";
  for (const Fault& f : {kFaults[1], kFaults[5]}) {
    SCOPED_TRACE(f.name);
    Write("Orsel.Cfg", Config(5));
    Write("Regole.txt", "riposo;12\r\n");
    testing::internal::CaptureStderr();
    const int code = PlayParts({
        {"F6\nwait 20\n" + REST_TO_10, Arm(f.op, f.err, f.op == Op::write ? 5 : 0)},
        {"Enter\nwait 20\nsnap fault.png\nEsc\nwait 20\n", Clear()},
        {f.line0 ? "" : "snap said.png\nEnter\nwait 20\n", nullptr},
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, platform::headless::SCRIPT_END);
    EXPECT_TRUE(ShowsDialog(Snap("fault.png"), Line0(f), Line1(f, "Regole.txt")));
    if (!f.line0) {
      EXPECT_TRUE(ShowsDialog(Snap("said.png"), "Impossibile salvare:", "Regole.txt"));
    }
    EXPECT_NE(err.find(std::string("orsel: Regole.txt: cannot be written: ") + std::strerror(f.err) + "\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(Read("Regole.txt"), "riposo;12\r\n");
  }
}

// "Stampa" with a spooler that never ends, given the month's title: once
// the time limit has passed (lowered, yet long enough for a shell to start
// on a busy machine) it is stopped, with what it started, and the
// device-error window tells the user why; the program goes on.
TEST_F(DeviceFault, SpoolerThatNeverEndsIsStoppedAndReported) {
  const std::string bin = Path("bin");
  std::filesystem::create_directories(bin);
  std::ofstream(bin + "/lp") << "#!/bin/sh\nprintf '%s|' \"$@\" > '" + Path("args") + "'\nsleep 30 &\necho $! > '" +
                                    Path("sleeper") + "'\nwait\n";
  std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", (bin + ":" + saved).c_str(), 1);
  const auto lower = [] { dos::testing::spooler_time_limit_ms(2000); };
  const int code = PlayParts({{"wait 20\n", lower}, {DEVELOP + at::Menu(2, 4) + "snap fault.png\nEsc\nwait 20\n", nullptr}});
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(code, platform::headless::SCRIPT_END);
  EXPECT_EQ(Read("args"), "-t|Orsel Maggio 2024|");
  EXPECT_TRUE(ShowsDialog(Snap("fault.png"), "Errore di dispositivo", "lp non risponde"));
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the spooler was left behind";
  const std::string pid = Read("sleeper");
  ASSERT_FALSE(pid.empty()) << "the spooler was stopped before it started its child";
  EXPECT_TRUE(support::EndsWithin(std::stoi(pid))) << "what the spooler started runs on";
}

// "Stampa" on a machine with no printer set up: the window names the
// reason the spooler gave, on the line under "Errore di dispositivo".
TEST_F(DeviceFault, NoPrinterSetUpIsNamedInTheWindow) {
  const std::string bin = Path("bin");
  std::filesystem::create_directories(bin);
  std::ofstream(bin + "/lp") << "#!/bin/sh\ncat >/dev/null\necho 'lp: Error - No default destination.' >&2\nexit 1\n";
  std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", (bin + ":" + saved).c_str(), 1);
  const int code = PlayParts({{DEVELOP + at::Menu(2, 4) + "snap fault.png\nEsc\nwait 20\n", nullptr}});
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(code, platform::headless::SCRIPT_END);
  EXPECT_TRUE(ShowsDialog(Snap("fault.png"), "Errore di dispositivo", "stampante non impostata"));
}

}  // namespace
}  // namespace apptest
