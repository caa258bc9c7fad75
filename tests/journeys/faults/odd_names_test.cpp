// Month, configuration and export names that are not plain files of the
// user's: a symbolic link, a file with another hard link, a file of another
// owner, a folder, a pipe, a link to a device. Saves write through links and
// keep owner, mode and links; nothing is read from or written onto what is
// not a normal file, and the user hears of it.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;
const std::string CHANGE_CELL = at::ClickCell(0, 1);
const std::string SAVE_CONFIG = at::Menu(1, 3);

constexpr uid_t kOwner = 4321;
constexpr gid_t kGroup = 4322;

class OddNames : public Journey {
 protected:
  // A pipe that nobody writes or reads blocks whoever opens it: a hang
  // ends the test instead of waiting for the suite's time limit.
  void SetUp() override {
    Journey::SetUp();
    ::alarm(60);
  }
  void TearDown() override {
    ::alarm(0);
    Journey::TearDown();
  }

  // May 2024 with its cells; cell (0, 1) changed then reads C.
  std::string Month() const {
    MonthRows m;
    m.cells = {"ABCDL", "LDCBA"};
    return m.Text();
  }
  static std::string SavedRow0(const std::string& file) {
    std::istringstream in(file);
    std::string line;
    for (int i = 0; i < 3; ++i) std::getline(in, line);
    return line.substr(17, 5);
  }
  // No temporary left in the folder.
  static void ExpectNoDotNames(const std::string& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path() << " left behind";
  }
  static struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
  }
};

// "Salva" over a month file that is a link to a file elsewhere, one with a
// second hard link, and one of another user with mode 0640, saved by root:
// the new month reaches every name, the link stays a link, owner, group and
// mode stay as they were.
TEST_F(OddNames, SaveWritesThroughLinksAndKeepsOwnerModeAndHardLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root: run as root to test it";
  const struct {
    const char* name;
    std::string file;   // where the month's bytes are
    std::string other;  // a second name for them, or empty
    mode_t mode;
  } rows[] = {
      {"SymbolicLink", "altrove/Maggio.ORS", "", 0640},
      {"HardLink", "Mag2024.ORS", "altrove/copia.ORS", 0604},
      {"OtherOwner", "Mag2024.ORS", "", 0640},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove_all(Path("altrove"));
    std::filesystem::remove(Path("Mag2024.ORS"));
    std::filesystem::create_directories(Path("altrove"));
    const std::string file = Path(r.file);
    const bool linked = r.file != "Mag2024.ORS";
    Write(r.file, Month());
    if (linked) std::filesystem::create_symlink(r.file, Path("Mag2024.ORS"));
    if (!r.other.empty()) std::filesystem::create_hard_link(file, Path(r.other));
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), r.mode), 0);
    const struct stat before = Stat(file);

    EXPECT_EQ(Play(CHANGE_CELL + SAVE + "text s\nsnap saved.png\nEnter\nwait 20\n"), END);
    EXPECT_TRUE(ShowsDialog(Snap("saved.png"), "File salvato:", "Mag2024.ORS"));
    EXPECT_EQ(SAL, 1);
    const struct stat after = Stat(file);
    EXPECT_EQ(SavedRow0(Read(r.file)), "ACCDL") << "the new month is not in " << r.file;
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, kGroup);
    EXPECT_EQ(after.st_mode & 07777, r.mode);
    if (linked) {
      EXPECT_TRUE(std::filesystem::is_symlink(Path("Mag2024.ORS"))) << "the link was replaced by a file";
      EXPECT_EQ(std::filesystem::read_symlink(Path("Mag2024.ORS")), r.file);
    }
    if (!r.other.empty()) {
      EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced: its other name keeps the old month";
      EXPECT_EQ(after.st_nlink, 2u);
      EXPECT_EQ(Read(r.other), Read(r.file));
    }
    ExpectNoDotNames(Path(""));
    ExpectNoDotNames(Path("altrove"));
  }
}

// Something that is not a file where a save goes.
struct Odd {
  const char* name;
  void (*make)(const std::string& path);
};
void MakeFifo(const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }
void MakeFolder(const std::string& p) { std::filesystem::create_directory(p); }
void MakeDeviceLink(const std::string& p) { std::filesystem::create_symlink("/dev/null", p); }
void MakeSocket(const std::string& p) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  ASSERT_LT(p.size(), sizeof a.sun_path);
  std::snprintf(a.sun_path, sizeof a.sun_path, "%s", p.c_str());
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ::close(s);
}
const Odd kOdd[] = {
    {"Fifo", MakeFifo}, {"Folder", MakeFolder}, {"LinkToADevice", MakeDeviceLink}, {"Socket", MakeSocket}};

// The month, the configuration and both exports, each named by a pipe, a
// folder, a link to a device or a socket: the file-error question names
// the file, nothing is written, and a cancelled month save stays unsaved.
TEST_F(OddNames, NothingIsWrittenOntoWhatIsNotAFile) {
  const struct {
    const char* file;
    std::string command;
  } saves[] = {
      {"Mag2024.ORS", SAVE},
      {"Orsel.Cfg", SAVE_CONFIG},
      {"Mag2024.TXT", at::Menu(0, 2)},
      {"Mag2024.HTM", at::Menu(0, 3)},
  };
  for (const auto& s : saves) {
    for (const Odd& odd : kOdd) {
      SCOPED_TRACE(std::string(s.file) + " as " + odd.name);
      std::filesystem::remove(Path(s.file));
      odd.make(Path(s.file));
      const auto kind = std::filesystem::symlink_status(Path(s.file)).type();
      EXPECT_EQ(Play(DEVELOP + s.command + "snap asked.png\nEsc\nwait 20\n"), END);
      EXPECT_TRUE(ShowsDialog(Snap("asked.png"), "Errore sul file", s.file)) << "the user should hear of it";
      EXPECT_EQ(std::filesystem::symlink_status(Path(s.file)).type(), kind);
      if (odd.make == MakeFolder) {
        EXPECT_TRUE(std::filesystem::is_empty(Path(s.file)));
      }
      EXPECT_EQ(SAL, 0) << "the month counts as saved";
      ExpectNoDotNames(Path(""));
      std::filesystem::remove(Path(s.file));
    }
  }
}

// A pipe named like the configuration or the month file counts as a file
// that cannot be read: start-up and "Carica config." go on with the
// defaults, the month shows empty.
TEST_F(OddNames, APipeIsNoFileToRead) {
  for (const char* name : {"Orsel.Cfg", "Mag2024.ORS"}) {
    SCOPED_TRACE(name);
    Write("Orsel.Cfg", Config(12));
    std::filesystem::remove(Path(name));
    MakeFifo(Path(name));
    EXPECT_EQ(Play(std::string("wait 20\nsnap start.png\n") + at::Menu(1, 2) + "wait 20\n"), END);
    EXPECT_EQ(NT, std::string(name) == "Orsel.Cfg" ? 30 : 12);
    EXPECT_EQ(SVI, 0);
    EXPECT_TRUE(TableEmpty(Snap("start.png")));
    std::filesystem::remove(Path(name));
  }
}

}  // namespace
}  // namespace apptest
