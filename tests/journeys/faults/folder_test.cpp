// Two programs in one folder, and what dead saves left there: a second
// program started beside a running one asks before it goes on; a program
// alone in its folder removes the temporaries of saves killed between write
// and rename, and nothing else.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "platform/folder_lock.h"
#include "platform/graphics.h"
#include "rota/app/folder_check.h"
#include "rota/core/month_file.h"
#include "rota/core/shown_month.h"
#include "tests/journeys/faults/child_program.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

const char* const kTitleLine0 = "in questa cartella.";
const char* const kTitleLine1 = "Continuare ?";

class Folder : public ChildJourney {
 protected:
  void Age(const std::string& name, int seconds) {
    fs::last_write_time(Path(name), fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
  }
  std::vector<std::string> Hidden() {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(Path("")))
      if (e.path().filename().string()[0] == '.') v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(Folder, ASecondProgramAsksAndNoEndsIt) {
  ASSERT_TRUE(StartChild(""));
  EXPECT_EQ(Play("wait 20\nsnap ask.png\ntext n\nwait 20\n"), 0) << "No ends the second program";
  ExpectDialog(Snap("ask.png"), kTitleLine0, kTitleLine1);
  EXPECT_EQ(Play("wait 20\ntext s\nwait 20\nsnap on.png\n"), platform::headless::SCRIPT_END);
  EXPECT_FALSE(ShowsDialog(Snap("on.png"), kTitleLine0, kTitleLine1)) << "Si goes on";

  // Gone with the program that held it, also when it died.
  EndChild(SIGKILL);
  EXPECT_EQ(Play("wait 20\nsnap alone.png\n"), platform::headless::SCRIPT_END);
  EXPECT_FALSE(ShowsDialog(Snap("alone.png"), kTitleLine0, kTitleLine1));
}

// An orsel-cli at work in the folder is waited for a moment; one that
// does not end is named in the question, and Si goes on beside it.
TEST_F(Folder, AnOrselCliAtWorkIsWaitedForThenNamed) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t cli = ::fork();
  if (cli == 0) {
    ::close(ready[0]);
    const bool held = platform::lock_folder(Path(""), platform::LockRole::command_line) == platform::FolderLock::alone;
    (void)!::write(ready[1], held ? "y" : "n", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(Play("wait 20\nsnap ask.png\ntext s\nwait 20\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("ask.png"), "orsel-cli sta scrivendo", "qui: continuare ?");
  ::kill(cli, SIGKILL);
  ::waitpid(cli, nullptr, 0);
}

// Two programs that went on side by side both count: a third still asks
// when the first has ended.
TEST_F(Folder, AProgramThatWentOnCountsForTheNext) {
  ASSERT_TRUE(StartChild(""));
  ASSERT_TRUE(StartChild("wait 20\ntext s\n"));  // asked, and went on
  EndChild(SIGKILL, 0);
  EXPECT_EQ(Play("wait 20\nsnap ask.png\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("ask.png"), kTitleLine0, kTitleLine1);
}

// A month save killed between write and rename (the handler of the
// injected fault waits for the kill) leaves its temporary.
int to_parent = -1;
void WaitForTheKill(int, int, int, int) {
  const char c = 'w';
  (void)!::write(to_parent, &c, 1);
  for (;;) ::pause();
}

std::string TemporaryOfAKilledSave() {
  int p[2];
  if (::pipe(p) != 0) return "";
  const pid_t pid = ::fork();
  if (pid == 0) {
    to_parent = p[1];
    dos::harderr(WaitForTheKill);
    dos::testing::fail(dos::testing::Op::rename, EIO, 0);
    MesCor = 5;
    AnnCor = 2024;
    ScriviFile("Mag2024.ORS");
    ::_exit(3);
  }
  char c = 0;
  (void)!::read(p[0], &c, 1);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(p[0]);
  ::close(p[1]);
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().filename().string()[0] == '.') return e.path().filename().string();
  return "";
}

TEST_F(Folder, StaleTemporariesOfOurFilesGoAtStartUp) {
  ASSERT_TRUE(StartChild(""));  // another program is running here
  const std::string killed = TemporaryOfAKilledSave();
  ASSERT_FALSE(killed.empty()) << "the killed save left no temporary";
  Age(killed, 3600);
  const std::vector<std::string> kept = {
      ".Mag2024.ORS.Fr3sh1",  // a save going on now
      ".Mag2024.ORS.ab12",    // no temporary's name
      ".notes.txt.Ab12Cd",    // someone else's
  };
  for (const std::string& n : {std::string(".ORSEL.CFG.x9Y8z7"), std::string(".Giu2024.TXT.Q1w2E3")}) {
    Write(n, "half");
    Age(n, 3600);
  }
  for (const std::string& n : kept) {
    Write(n, "other");
    if (n != kept[0]) Age(n, 3600);
  }
  fs::create_directory(Path(".Mag2024.HTM.D1r3ct"));
  Age(".Mag2024.HTM.D1r3ct", 3600);

  // Not while another program runs here.
  EXPECT_EQ(Play("text s\nwait 20\n"), platform::headless::SCRIPT_END);
  EXPECT_EQ(Hidden().size(), kept.size() + 4);
  EndChild(SIGKILL);

  EXPECT_EQ(Play("wait 20\n"), platform::headless::SCRIPT_END);
  std::vector<std::string> left = kept;
  left.push_back(".Mag2024.HTM.D1r3ct");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Hidden(), left);
}

// The first screen goes out before the folder's chores: when it is shown
// the stale temporary is still there, the palette is up and the month drawn;
// by the time the program waits for keys the folder is tidy.
TEST_F(Folder, TheFirstScreenIsShownBeforeTheFolderIsTidied) {
  struct FirstFrame final : OverHeadless {
    std::string stale;
    int shown = 0;
    bool stale_then = false, drawn_then = false;
    void present() override {
      if (shown++ == 0) {
        stale_then = fs::exists(stale);
        std::vector<uint32_t> rgb(SCREEN_W * SCREEN_H);
        platform::framebuffer_rgb(rgb.data());
        drawn_then = std::count(rgb.begin(), rgb.end(), 0u) < static_cast<long>(rgb.size()) / 2;
      }
      Base().present();
    }
  } first;
  Write(".ORSEL.CFG.x9Y8z7", "half");
  Age(".ORSEL.CFG.x9Y8z7", 3600);
  first.stale = Path(".ORSEL.CFG.x9Y8z7");
  EXPECT_EQ(Play("wait 20\n", Day(2024, 5, 15), &first), platform::headless::SCRIPT_END);
  EXPECT_GT(first.shown, 0);
  EXPECT_TRUE(first.stale_then) << "the folder was tidied before the first frame";
  EXPECT_TRUE(first.drawn_then) << "the first frame is the main screen";
  EXPECT_FALSE(fs::exists(first.stale));
}

// A save into a month file with a second name that was cut off during its
// copy left the whole new month aside: the next program alone here puts it
// under both names and says so; what is not ours stays.
TEST_F(Folder, ACutOffSaveOfAHardLinkedMonthIsFinishedAndSaidAtStartUp) {
  Write("Mag2024.ORS", "5 2024\r\n1 1 0 0");  // torn: as it stands, damaged
  fs::create_hard_link(Path("Mag2024.ORS"), Path("Copia.ORS"));
  const std::string whole = "5 2024\r\n1 1 0 0 0 0 0 0 0\r\nLavoratore 1     AAAAA\r\n";
  Write(".Mag2024.ORS.whole", dos::testing::whole_copy_for(Path("Mag2024.ORS").c_str(), whole));
  Write(".notes.txt.whole", "other");
  EXPECT_EQ(Play("wait 20\nsnap said.png\nEnter\nwait 20\nsnap after.png\n"), platform::headless::SCRIPT_END);
  ExpectDialog(Snap("said.png"), "File ripristinato:", "Mag2024.ORS");
  // The month shown is the one the finished save holds.
  EXPECT_FALSE(ShowsDialog(Snap("after.png"), "File danneggiato:", "Mag2024.ORS"));
  EXPECT_EQ(SVI, 1);
  EXPECT_EQ(std::string(L[0].tur, 5), "AAAAA");
  EXPECT_EQ(Read("Mag2024.ORS"), whole);
  EXPECT_EQ(Read("Copia.ORS"), whole);
  EXPECT_EQ(Hidden(), std::vector<std::string>{".notes.txt.whole"});
}

// A hidden file under the name of a month's whole copy that is no whole copy
// made for that very file (an export under that name, a copy of another
// file, a copy cut short or changed) is never put over the month: the
// month and the file stay as they are, and nothing is said.
TEST_F(Folder, AWholeCopyThatIsNotTheMonthsOwnIsLeftAlone) {
  const std::string month = "5 2024\r\n1 1 0 0 0 0 0 0 0\r\nLavoratore 1     BBBBB\r\n";
  const std::string other = "5 2024\r\n1 1 0 0 0 0 0 0 0\r\nLavoratore 1     AAAAA\r\n";
  Write("Mag2024.ORS", month);
  fs::create_hard_link(Path("Mag2024.ORS"), Path("Copia.ORS"));
  Write("Altro.ORS", month);
  const std::string made = dos::testing::whole_copy_for(Path("Mag2024.ORS").c_str(), other);
  std::string changed = made;
  changed[changed.size() - 3] = 'B';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an export", "\xEF\xBB\xBFNome;1;2;3\r\nLavoratore 1;A;A;A\r\n"},
      {"the bare month", other},
      {"another file's copy", dos::testing::whole_copy_for(Path("Altro.ORS").c_str(), other)},
      {"a copy cut short", made.substr(0, made.size() - 4)},
      {"a changed copy", changed},
  };
  for (const auto& c : cases) {
    Write(".Mag2024.ORS.whole", c.bytes);
    EXPECT_EQ(Play("wait 20\nsnap start.png\n"), platform::headless::SCRIPT_END) << c.what;
    EXPECT_FALSE(ShowsDialog(Snap("start.png"), "File ripristinato:", "Mag2024.ORS")) << c.what;
    EXPECT_EQ(Read("Mag2024.ORS"), month) << c.what;
    EXPECT_EQ(Read(".Mag2024.ORS.whole"), c.bytes) << c.what;
  }
}

TEST(OwnFileName, NamesThisProgramWrites) {
  const struct {
    const char* name;
    bool ours;
  } rows[] = {
      {"Dic2026.ORS", true}, {"DIC2026.REC", true}, {"gen-5.bak", true},  {"Mag2024.TXT", true},
      {"Orsel.Cfg", true},   {"ORSEL.CFG", true},   {"Dic2026", false},   {"Xyz2026.ORS", false},
      {"Dic.ORS", false},    {"Dic2026.LONGX", false}, {"Dic20a6.ORS", false}, {"notes.txt", false},
      {"Assenze.txt", true}, {"ASSENZE.TXT", true}, {"Assenze.txt.old", false},
  };
  for (const auto& r : rows) EXPECT_EQ(OwnFileName(r.name), r.ours) << r.name;
}

}  // namespace
}  // namespace apptest
