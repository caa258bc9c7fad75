#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "tests/unit/dos/scratch.h"

namespace dos_test {
namespace {

using Files = Scratch;

struct WriteCase {
  const char* mode;
  std::string written, on_disk;
};

TEST_F(Files, WritesLineEndsByMode) {
  const WriteCase cases[] = {
      {"wt", "30 7\nA B\n\n", "30 7\r\nA B\r\n\r\n"},
      {"w", "x\n", "x\r\n"},
      {"wb", "a\nb\r\n\x1A", "a\nb\r\n\x1A"},
      {"wt", std::string("\xC9\xCD\xBB", 3), "\xC9\xCD\xBB"},
      // Code page 437 that would also be UTF-8 (U+00B6) ends with a Ctrl-Z;
      // not in binary mode, and not text that is ASCII or not UTF-8.
      {"wt", "\xC2\xB6\n", "\xC2\xB6\r\n\x1A"},
      {"wt", "\xEF\xBB\xBFx\n", "\xEF\xBB\xBFx\r\n\x1A"},
      {"wb", "\xC2\xB6\n", "\xC2\xB6\n"},
  };
  for (const auto& c : cases) {
    std::FILE* f = dos::fopen("OUT.TXT", c.mode);
    ASSERT_NE(f, nullptr) << c.mode;
    std::fwrite(c.written.data(), 1, c.written.size(), f);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(get("OUT.TXT"), c.on_disk) << c.mode;
    // Text made in memory takes the same bytes as a text file.
    if (c.mode[1] != 'b') {
      EXPECT_EQ(dos::text_file_bytes(c.written), c.on_disk) << c.mode;
    }
  }
}

struct ReadCase {
  const char* mode;
  std::string on_disk, read;
};

// In text modes only a CR directly before an LF is dropped: "a\r\r\nb" reads as "a\r\nb", and a
// lone CR stays. Ctrl-Z ends the text wherever it stands, while "rb" passes it through.
TEST_F(Files, ReadsLineEndsAndCtrlZByMode) {
  std::string long_line(4095, 'x');  // the CR LF falls across two disk reads
  const ReadCase cases[] = {
      {"rt", "a\r\nb\r\n", "a\nb\n"},
      {"rt", "a\nb", "a\nb"},
      {"r", "a\rb\r", "a\rb\r"},
      {"rt", "a\r\r\nb", "a\r\nb"},
      {"rt", "end\r\n\x1A\r\nafter", "end\n"},
      {"rt", "\x1A", ""},
      {"rt", long_line + "\r\ny", long_line + "\ny"},
      {"rb", "a\r\n\x1A z", "a\r\n\x1A z"},
  };
  for (const auto& c : cases) {
    put("IN.TXT", c.on_disk);
    std::FILE* f = dos::fopen("IN.TXT", c.mode);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(drain(f), c.read) << c.on_disk.substr(0, 20);
    EXPECT_TRUE(std::feof(f));
    std::fclose(f);
  }
}

// The whole of a text file as text mode reads it, and whether a Ctrl-Z
// ended it: what tells code page 437 from UTF-8.
TEST_F(Files, ReadTextSaysWhetherACtrlZEndedIt) {
  const struct {
    std::string on_disk, text;
    bool ctrl_z;
  } cases[] = {
      {"a\r\nb\r\n", "a\nb\n", false},
      {"\xC2\xB6\r\n\x1A", "\xC2\xB6\n", true},
      {"end\x1A\r\nafter", "end", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    put("IN.TXT", c.on_disk);
    std::string text = "old";
    bool ctrl_z = !c.ctrl_z;
    ASSERT_TRUE(dos::read_text("in.txt", 1 << 20, &text, &ctrl_z)) << c.on_disk;
    EXPECT_EQ(text, c.text) << c.on_disk;
    EXPECT_EQ(ctrl_z, c.ctrl_z) << c.on_disk;
  }
  put("IN.TXT", "abcdef");
  std::string text;
  bool ctrl_z = true;
  ASSERT_TRUE(dos::read_text("IN.TXT", 4, &text, &ctrl_z));
  EXPECT_EQ(text, "abcd");
  EXPECT_FALSE(dos::read_text("NONE.TXT", 4, &text, &ctrl_z));
  fs::create_directory("DIR.TXT");
  EXPECT_FALSE(dos::read_text("DIR.TXT", 4, &text, &ctrl_z));
}

TEST_F(Files, FormattedReadsOverCrLf) {
  put("Orsel.Cfg", "30 7 5\r\nA B C\r\n  Orario  8:00\r\n\r\nLast\x1A junk");
  std::FILE* f = dos::fopen("Orsel.Cfg", "rt");
  ASSERT_NE(f, nullptr);
  int a = 0, b = 0, c = 0;
  char x = 0, y = 0, z = 0;
  ASSERT_EQ(std::fscanf(f, "%d %d %d", &a, &b, &c), 3);
  // The leading blank in the format skips the line end that the numbers left unread; without it x
  // would take the LF.
  ASSERT_EQ(std::fscanf(f, " %c %c %c", &x, &y, &z), 3);
  char line[64];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "\n");  // the rest of line 2
  // The blank line comes through as its line end alone, and "Last" has none because Ctrl-Z ends
  // the text there.
  const char* expected[] = {"  Orario  8:00\n", "\n", "Last"};
  for (const char* e : expected) {
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, e);
  }
  EXPECT_EQ(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_EQ((std::vector<int>{a, b, c, x, y, z}), (std::vector<int>{30, 7, 5, 'A', 'B', 'C'}));
  std::fclose(f);
}

TEST_F(Files, RewindReadsAgainFromTheStart) {
  // Short: the stream may rewind inside its buffer; long: it must go back to disk.
  for (std::size_t lines : {3u, 5000u}) {
    std::string disk, text;
    for (std::size_t i = 0; i < lines; ++i) {
      disk += "line " + std::to_string(i) + "\r\n";
      text += "line " + std::to_string(i) + "\n";
    }
    put("Orsel.hlp", disk);
    std::FILE* f = dos::fopen("Orsel.hlp", "rt");
    ASSERT_NE(f, nullptr);
    for (int pass = 0; pass < 3; ++pass) {
      EXPECT_EQ(drain(f), text) << lines << " lines, pass " << pass;
      // Each drain runs to the end of the file, so rewind must also clear that end for the next
      // pass to read anything.
      std::rewind(f);
    }
    EXPECT_EQ(std::fseek(f, 0, SEEK_SET), 0);
    EXPECT_EQ(std::fgetc(f), 'l');
    std::fclose(f);
  }
}

TEST_F(Files, RefusesOtherModesAndMissingFiles) {
  put("A.TXT", "x");
  // Appending, updating and exclusive creation are refused; the check of A.TXT at the end shows
  // that no refused "w" mode emptied it.
  for (const char* mode : {"a", "at", "r+", "w+", "wt+", "rx", ""})
    EXPECT_EQ(dos::fopen("A.TXT", mode), nullptr) << mode;
  EXPECT_EQ(dos::fopen("MISSING.TXT", "rt"), nullptr);
  fs::create_directory("SUB");
  EXPECT_EQ(dos::fopen("sub", "rt"), nullptr);
  EXPECT_EQ(dos::fopen("SUB", "wt"), nullptr);
  EXPECT_EQ(get("A.TXT"), "x");
}

TEST_F(Files, NamesIgnoreCase) {
  put("GEN2024.ORS", "1 2024\r\n");
  fs::create_directory("Dic2023.ORS");
  std::FILE* f = dos::fopen("Gen2024.ORS", "rt");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(drain(f), "1 2024\n");
  std::fclose(f);

  EXPECT_EQ(dos::exists("gen2024.ors"), 1);
  EXPECT_EQ(dos::exists("Feb2024.ORS"), 0);
  EXPECT_EQ(dos::exists("DIC2023.ORS"), 0);  // a folder is no file

  // Saving over an existing file keeps the spelling on disk, GEN2024.ORS; a new file takes the
  // spelling it was opened with.
  f = dos::fopen("Gen2024.ORS", "wt");
  ASSERT_NE(f, nullptr);
  std::fputs("2 2024\n", f);
  ASSERT_EQ(std::fclose(f), 0);
  f = dos::fopen("Nuovo.Txt", "wt");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(entries(), (std::set<std::string>{"GEN2024.ORS", "Dic2023.ORS", "Nuovo.Txt"}));
  EXPECT_EQ(get("GEN2024.ORS"), "2 2024\r\n");

  EXPECT_EQ(dos::remove("nuovo.txt"), 0);
  EXPECT_EQ(dos::remove("nuovo.txt"), -1);
  EXPECT_EQ(dos::exists("Nuovo.Txt"), 0);
}

TEST_F(Files, KeepsTheModeOfAnOverwrittenFile) {
  put("GEN2024.ORS", "old");
  // A save puts a new file in the old one's place, so the old mode has to be carried over
  // explicitly.
  fs::permissions("GEN2024.ORS", fs::perms(0640));
  std::FILE* f = dos::fopen("gen2024.ors", "wt");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(fs::status("GEN2024.ORS").permissions(), fs::perms(0640));
}

int save(const char* name, const char* text) {
  std::FILE* f = dos::fopen(name, "wt");
  if (f == nullptr) return -2;
  std::fputs(text, f);
  return std::fclose(f);
}

// Links met on the way to the file: a link into a folder whose own target
// is relative to that folder, a link whose file is not there yet (the save
// makes it), a loop (refused, nothing made).
TEST_F(Files, SavesFollowLinksToTheirEnd) {
  fs::create_directories("a/b");
  put("a/b/real.ors", "old");
  // b/real.ors counts from a, where the link lies, and so means a/b/real.ors; taken from the
  // scratch folder it would name nothing.
  fs::create_symlink("b/real.ors", "a/hop");
  fs::create_symlink("a/hop", "GEN2024.ORS");
  EXPECT_EQ(save("gen2024.ors", "new\n"), 0);
  EXPECT_EQ(get("a/b/real.ors"), "new\r\n");
  // The save must replace the file at the end of the chain; a rename onto the name it was given
  // would turn the link into a plain file.
  EXPECT_TRUE(fs::is_symlink("GEN2024.ORS"));
  EXPECT_TRUE(fs::is_symlink("a/hop"));
  EXPECT_EQ(entries("a/b"), std::set<std::string>{"real.ors"});

  fs::create_symlink("a/b/later.ors", "FEB2024.ORS");
  EXPECT_EQ(save("FEB2024.ORS", "made\n"), 0);
  EXPECT_EQ(get("a/b/later.ors"), "made\r\n");
  EXPECT_TRUE(fs::is_symlink("FEB2024.ORS"));

  fs::create_symlink("LOOP2.ORS", "LOOP1.ORS");
  fs::create_symlink("LOOP1.ORS", "LOOP2.ORS");
  EXPECT_EQ(save("LOOP1.ORS", "x\n"), -2);
  EXPECT_EQ(dos::fopen("LOOP1.ORS", "rt"), nullptr);
}

// A process that may not give files away keeps what it may: the group of
// a group it is in, and the mode. The new file is its own.
TEST_F(Files, SaveByAnotherUserKeepsTheGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root: run as root to test it";
  fs::permissions(".", fs::perms::all);
  put("GEN2024.ORS", "old");
  ASSERT_EQ(::chown("GEN2024.ORS", 4321, 4322), 0);
  ASSERT_EQ(::chmod("GEN2024.ORS", 0664), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const gid_t groups[] = {4322};
    if (::setgroups(1, groups) != 0 || ::setgid(4323) != 0 || ::setuid(4324) != 0) ::_exit(3);
    ::_exit(save("GEN2024.ORS", "new\n") == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  struct stat st;
  ASSERT_EQ(::stat("GEN2024.ORS", &st), 0);
  EXPECT_EQ(get("GEN2024.ORS"), "new\r\n");
  EXPECT_EQ(st.st_uid, 4324u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// A pipe, a folder, a device and links to them are never opened, for
// reading (a pipe would block) or for writing.
TEST_F(Files, OnlyNormalFilesAreOpened) {
  ASSERT_EQ(::mkfifo("PIPE.ORS", 0644), 0);
  fs::create_directory("DIR.ORS");
  fs::create_symlink("/dev/zero", "ZERO.ORS");
  fs::create_symlink("PIPE.ORS", "TOPIPE.ORS");
  for (const char* name : {"PIPE.ORS", "DIR.ORS", "ZERO.ORS", "TOPIPE.ORS", "/dev/null"}) {
    for (const char* mode : {"rt", "wt", "rb", "wb"}) EXPECT_EQ(dos::fopen(name, mode), nullptr) << name << " " << mode;
    // not_a_file tells such names from missing ones, for which exists also gives 0.
    EXPECT_EQ(dos::not_a_file(name), 1) << name;
    EXPECT_EQ(dos::exists(name), 0) << name;
  }
  put("A.ORS", "x");
  EXPECT_EQ(dos::not_a_file("a.ors"), 0);
  EXPECT_EQ(dos::not_a_file("MISSING.ORS"), 0);
  EXPECT_EQ(entries(), (std::set<std::string>{"PIPE.ORS", "DIR.ORS", "ZERO.ORS", "TOPIPE.ORS", "A.ORS"}));
}

// Collects a whole search. findnext is called once more after the end, also when findfirst found
// nothing, and must not start over.
std::vector<std::string> found(const char* pattern) {
  std::vector<std::string> names;
  dos::ffblk blk;
  for (int r = dos::findfirst(pattern, &blk, 0); r == 0; r = dos::findnext(&blk))
    names.push_back(blk.ff_name);
  EXPECT_NE(dos::findnext(&blk), 0);  // stays ended
  return names;
}

// The expected lists show what a search leaves out: the folder, the name with more than eight
// characters before the dot, and the name starting with a dot. Results come in byte order, so
// capitals stand before small letters, and "*.*" also finds README, which has no dot.
TEST_F(Files, FindsNormalFilesByPattern) {
  for (const char* n : {"GEN2024.ORS", "feb2024.ors", "Orsel.Cfg", "README", "VERYLONGNAME.ORS",
                        ".GEN2024.ORS.a1b2c3"})
    put(n, "x");
  fs::create_directory("MAR2024.ORS");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"*.ORS", {"GEN2024.ORS", "feb2024.ors"}},
      {"*.ors", {"GEN2024.ORS", "feb2024.ors"}},
      {"Gen2024.ORS", {"GEN2024.ORS"}},
      {"???2024.*", {"GEN2024.ORS", "feb2024.ors"}},
      {"*.*", {"GEN2024.ORS", "Orsel.Cfg", "README", "feb2024.ors"}},
      {"*", {"GEN2024.ORS", "Orsel.Cfg", "README", "feb2024.ors"}},
      {"README.*", {"README"}},
      {"*.TXT", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(found(c.pattern), c.names) << c.pattern;
}

TEST_F(Files, FindGivesTheSize) {
  put("A.ORS", "12345");
  dos::ffblk blk;
  ASSERT_EQ(dos::findfirst("a.ors", &blk, 0), 0);
  EXPECT_EQ(blk.ff_fsize, 5);
  // A new search on the same block drops the old one.
  ASSERT_EQ(dos::findfirst("*", &blk, 0), 0);
  EXPECT_NE(dos::findnext(&blk), 0);
}

// PATH here holds a folder that does not exist and an empty entry, and neither may stop the
// search. both.TXT in the working directory wins over bin1/Both.txt, and the result carries the
// spelling found on disk. A folder such as bin1 is no match.
TEST_F(Files, SearchesTheWorkingDirectoryThenPath) {
  fs::create_directories("bin1");
  fs::create_directories("bin2");
  put("bin2/TOOL.EXE", "x");
  put("bin1/Both.txt", "x");
  put("both.TXT", "x");
  std::string cwd = fs::current_path().string();
  ::setenv("PATH", (cwd + "/missing::" + cwd + "/bin1:" + cwd + "/bin2").c_str(), 1);
  struct Case {
    const char* file;
    std::string path;  // empty: none
  } cases[] = {
      {"Both.txt", cwd + "/both.TXT"},
      {"tool.exe", cwd + "/bin2/TOOL.EXE"},
      {"bin1", ""},
      {"none.txt", ""},
  };
  for (const auto& c : cases) {
    const char* p = dos::searchpath(c.file);
    EXPECT_EQ(p != nullptr ? std::string(p) : "", c.path) << c.file;
  }
}

// Write failures that are no device errors: the handler is not asked.
TEST_F(Files, FailedWriteLeavesTheOldFileWhole) {
  struct Case {
    dos::testing::Op op;
    int err;
    long after;
  } cases[] = {
      {dos::testing::Op::write, EFBIG, 0},
      {dos::testing::Op::write, EFBIG, 100},
      {dos::testing::Op::write, EFBIG, 9000},  // in the last, partial buffer
      {dos::testing::Op::sync, EINVAL, 0},
      {dos::testing::Op::rename, EXDEV, 0},
  };
  dos::harderr(recording_handler);
  std::string old = "1 2024\r\nold contents\r\n";
  // With its line end each line is 100 characters, so the 100 lines make 10000 before conversion,
  // and the write faults at 0, 100 and 9000 all fall inside the text.
  std::string line(99, 'n');
  for (const auto& c : cases) {
    put("GEN2024.ORS", old);
    dos::testing::fail(c.op, c.err, c.after);
    std::FILE* f = dos::fopen("Gen2024.ORS", "wt");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 100; ++i) std::fprintf(f, "%s\n", line.c_str());
    EXPECT_EQ(std::fclose(f), EOF) << c.after;
    EXPECT_EQ(get("GEN2024.ORS"), old) << c.after;
    EXPECT_EQ(entries(), std::set<std::string>{"GEN2024.ORS"}) << c.after;
    dos::testing::reset();
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(Files, KilledWriterLeavesTheOldFileWhole) {
  put("GEN2024.ORS", "old");
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::FILE* f = dos::fopen("GEN2024.ORS", "wt");
    if (f == nullptr) ::_exit(1);
    for (int i = 0; i < 5000; ++i) std::fprintf(f, "line %d\n", i);
    // Sends what is still buffered to the temporary file; the kill then comes before fclose, so
    // nothing can rename or remove it.
    std::fflush(f);
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(get("GEN2024.ORS"), "old");
  EXPECT_EQ(entries().size(), 2u);  // the stale temporary,
  EXPECT_EQ(found("*"), std::vector<std::string>{"GEN2024.ORS"});  // which no search lists
}

// Staged writes: whole on disk at their close, under their names only at
// the commit, in turn; a drop leaves the old files and nothing else; a
// commit that fails half-way names the file and drops the rest.
TEST_F(Files, StagedWritesTakeTheirNamesOnlyAtTheCommit) {
  auto write = [](const char* name, const std::string& bytes) {
    std::FILE* f = dos::fopen(name, "wb");
    EXPECT_NE(f, nullptr) << name;
    if (f == nullptr) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    return std::fclose(f) == 0;
  };
  put("A.TXT", "old a");
  for (const bool commit : {false, true}) {
    dos::stage_writes();
    int acted = 0;
    ASSERT_TRUE(write("A.TXT", "new a"));
    ASSERT_TRUE(write("B.TXT", "new b"));
    dos::stage_action([&acted] { return ++acted > 0; }, [&acted] { acted = -1; });
    EXPECT_EQ(get("A.TXT"), "old a") << commit;
    EXPECT_FALSE(fs::exists("B.TXT")) << commit;
    if (commit) {
      EXPECT_TRUE(dos::commit_writes());
      EXPECT_EQ(acted, 1);
      EXPECT_EQ(get("A.TXT"), "new a");
      EXPECT_EQ(get("B.TXT"), "new b");
    } else {
      EXPECT_EQ(dos::drop_writes(), 3);
      EXPECT_EQ(acted, -1);
      EXPECT_EQ(get("A.TXT"), "old a");
      EXPECT_EQ(entries(), (std::set<std::string>{"A.TXT"}));
    }
  }
  dos::stage_writes();
  ASSERT_TRUE(write("C.TXT", "c"));
  ASSERT_TRUE(write("D.TXT", "d"));
  ASSERT_TRUE(write("E.TXT", "e"));
  dos::testing::fail(dos::testing::Op::rename, EIO, 1);  // the second rename
  std::string failed;
  EXPECT_FALSE(dos::commit_writes(&failed));
  dos::testing::reset();
  EXPECT_EQ(failed, "D.TXT");
  EXPECT_EQ(entries(), (std::set<std::string>{"A.TXT", "B.TXT", "C.TXT"}));
  // Without a stage a close publishes at once.
  ASSERT_TRUE(write("F.TXT", "f"));
  EXPECT_EQ(get("F.TXT"), "f");
}

}  // namespace
}  // namespace dos_test
