/*
 * Tests the error windows and what the caller gets back once the user has answered. Failures are
 * injected into the file calls, answers are queued in script before Run starts the code under
 * test, and captured frames show the texts and whether the covered screen came back. A critical
 * error is put to the user by ErrorHandler first; only when that is cancelled does Fopen see a
 * failed open and ask its own question, so the two use up separate keys.
 */
#include "RUNLIB/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KEYMOUSE/Key.h"
#include "RUNLIB/files.h"
#include "RUNLIB/lang.h"
#include "tests/support/dialog.h"
#include "tests/support/script.h"
#include "platform/dos.h"
#include "platform/dos/testing.h"
#include "platform/graphics.h"

namespace runlib_test {
using namespace support;
namespace {

using dos::testing::Op;

// The cast gives -32768, a 16-bit value with only the top bit set. Its low byte is 0, which would
// otherwise mean drive A, yet the cases using it expect the device text and no drive line.
constexpr int kDevice = static_cast<int16_t>(0x8000);

struct WinCase {
  int lan;
  int ax;
  int errorno;
  int key;
  const char* line0;
  const char* line1;
  int answer;
};

class ErrorWinTexts : public ScreenTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(ErrorWinTexts, LinesAndAnswer) {
  const WinCase& c = GetParam();
  LAN = static_cast<unsigned char>(c.lan);
  script.Key(c.key);
  int answer = 0;
  // The low byte of ax is passed as the drive, counted from 0, so 2 must read as drive C.
  Run([&] { answer = ErrorWin(c.ax, c.ax & 0xFF, c.errorno); });
  EXPECT_EQ(answer, c.answer);
  Frame shown = Snapshot();  // the window is not closed here
  EXPECT_EQ(DialogLine(shown, 0), DialogLineOf(c.line0, 0));
  EXPECT_EQ(DialogLine(shown, 1), DialogLineOf(c.line1, 1));
}

// Answer 1 is retry and 2 is cancel. Enter retries and Esc cancels, while the cancel letter
// follows the language: 'a' with LAN 1 (Italian), 'c' with LAN 0 (English).
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorWinTexts,
    ::testing::Values(WinCase{1, 2, dos::CE_DRIVE_NOT_READY, 'r', "Disco non pronto", "sul drive C", 1},
                      WinCase{1, 0, dos::CE_DRIVE_NOT_READY, 'A', "Disco non pronto", "sul drive A", 2},
                      WinCase{1, 2, 1, INV, "Unit\x85 sconosciuta", "sul drive C", 1},
                      WinCase{1, 2, dos::CE_DISK_FULL, ESC, "Spazio insufficiente", "sul drive C", 2},
                      WinCase{1, kDevice, dos::CE_GENERAL_FAILURE, 'R', "Errore di dispositivo", "", 1},
                      // No table row past 20: the general text.
                      WinCase{1, 2, 21, 'a', "Errore generale", "sul drive C", 2},
                      WinCase{1, 2, 255, 'a', "Errore generale", "sul drive C", 2},
                      WinCase{0, 2, dos::CE_WRITE_PROTECT, 'c', "Write protect", "on drive C", 2},
                      WinCase{0, kDevice, 0, 'r', "Device error", "", 1}));

class FopenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteFile("DATI.TXT", "x\n");
    // The coloured block gives the screen content to lose, so a window that is not restored makes
    // the frame differ from before.
    setfillstyle(SOLID_FILL, 5);
    bar(100, 100, 500, 400);
    before = Snapshot();
  }
  Frame before;
};

TEST_F(FopenTest, RetryThenSuccess) {
  // The first two opens fail, one for each key, and the third finds DATI.TXT although the name is
  // given in lower case.
  dos::testing::fail(Op::open, ENOENT, 0, 2);
  script.Key('r').Key(INV);  // two retries: a hot key and Enter
  std::FILE* f = nullptr;
  Run([&] { f = Fopen("dati.txt", "rt"); });
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FopenTest, GivingUpGivesNoStream) {
  Frame asked;
  script.Capture(&asked).Key(INV).Key('a');
  std::FILE* f = reinterpret_cast<std::FILE*>(1);
  Run([&] { f = Fopen("manca.txt", "rt"); });
  EXPECT_EQ(f, nullptr);
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(DialogLine(asked, 0), DialogLineOf("Errore sul file", 0));
  EXPECT_EQ(DialogLine(asked, 1), DialogLineOf("manca.txt", 1));
}

TEST_F(FopenTest, ACriticalErrorIsRetriedAndItsAreaRestored) {
  dos::harderr(ErrorHandler);
  dos::testing::fail(Op::open, EIO, 0, 1);
  Frame shown;
  // One key is enough: the retried open succeeds, so Fopen has nothing to ask.
  script.Capture(&shown).Key('r');
  std::FILE* f = nullptr;
  Run([&] { f = Fopen("DATI.TXT", "rt"); });
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(DialogLine(shown, 0), DialogLineOf("Errore di lettura", 0));
  EXPECT_EQ(DialogLine(shown, 1), DialogLineOf("sul drive C", 1));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(errocc, 0);
  EXPECT_EQ(bkerr, nullptr);
}

TEST_F(FopenTest, CancelOnADiskErrorFailsTheCallAndTheProgramGoesOn) {
  dos::harderr(ErrorHandler);
  dos::testing::fail(Op::open, EIO, 0, 1);
  script.Key(ESC).Key(ESC);  // cancel the critical error, then give up the file
  std::FILE* f = reinterpret_cast<std::FILE*>(1);
  Run([&] { f = Fopen("DATI.TXT", "rt"); });
  EXPECT_EQ(f, nullptr);
  EXPECT_TRUE(script.Spent());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FopenTest, ADeviceErrorFailsTheCallWhateverTheAnswer) {
  dos::harderr(ErrorHandler);
  const char* old = std::getenv("PATH");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string keep = old ? old : "";
  setenv("PATH", dir.c_str(), 1);  // no spooler for the printer
  for (int key : {int{'r'}, ESC}) {
    std::FILE* prn = Fopen("PRN", "wt");
    ASSERT_NE(prn, nullptr);
    std::fputs("Turni\n", prn);
    Frame shown;
    script.Capture(&shown).Key(key);  // a retry would ask again and run the script out
    int rc = 0;
    // Opening and writing succeed; the missing lp only shows when the stream is closed, so the
    // window comes up here.
    Run([&] { rc = std::fclose(prn); });
    EXPECT_EQ(rc, EOF);
    EXPECT_TRUE(script.Spent());
    EXPECT_EQ(DialogLine(shown, 0), DialogLineOf("Errore di dispositivo", 0));
    EXPECT_EQ(DialogLine(shown, 1), DialogLineOf("lp non trovato", 1));  // the reason on the next line
  }
  setenv("PATH", keep.c_str(), 1);
}

TEST_F(FopenTest, TheErrorAreaComesBackOnlyAfterAnError) {
  struct Case {
    int error;
    bool memory;
    int expected;  // colour of the marked pixel afterwards
  };
  // With no error the mark (9) stays; after an error the saved area returns and brings back 5;
  // with no memory nothing was saved, so 9 stays again. All three must leave errocc and bkerr
  // cleared.
  for (Case c : {Case{0, true, 9}, Case{1, true, 5}, Case{1, false, 9}}) {
    if (!c.memory) dos::testing::fail_allocations_after(0);
    Getbkerr();
    putpixel(300, 200, 9);  // drawn over the area meanwhile
    errocc = c.error;
    Putbkerr();
    EXPECT_EQ(platform::pixel(300, 200), c.expected) << c.error << c.memory;
    EXPECT_EQ(errocc, 0);
    EXPECT_EQ(bkerr, nullptr);
    dos::testing::reset();
    putpixel(300, 200, 5);
  }
}

}  // namespace
}  // namespace runlib_test
