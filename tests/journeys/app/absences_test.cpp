// Journeys of the absences in the window: the right button on a cell, the
// grid of an undeveloped month, a rename, and the F4 window.
#include "rota/app/absence_cells.h"
#include "rota/app/month_table.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

const int END = platform::headless::SCRIPT_END;

// The kind lines a new file gets.
const char KINDS[] = "F;Ferie\nM;Malattia\nP;Permesso\nR;Riposo richiesto;richiesta\n";

constexpr int AWAY = ABSENCE_COLOUR;  // the colour of an absence's letter

// Both indexes count from 0: i is the row on the screen, not the worker's number, and j the day
// less one, so (1, 1) is 2 May on the second row.
std::string RightClick(int i, int j) { return "rclick " + at::Cell(i, j) + "\n"; }

// The lines of Assenze.txt that are no comment.
std::string Lines(const std::string& file) {
  std::string out;
  std::size_t at = 0;
  while (at < file.size()) {
    // A last line without CR LF runs to the end of the file; at then lands past the size and the
    // loop stops. Line ends come out as a bare LF, which is why the expected texts here have no
    // CR.
    std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(at, end - at);
    if (!line.empty() && line[0] != '#') out += line + "\n";
    at = end + 2;
  }
  return out;
}

struct CycleCase {
  const char* name;
  int clicks;
  char shown;        // what the cell of 2 May shows
  const char* line;  // the absence line after the clicks, "" for none
};

class RightButton : public Journey, public ::testing::WithParamInterface<CycleCase> {};

// 2 May 2024 is a Thursday; the month is not developed.
TEST_P(RightButton, CyclesTheDaysAbsenceThroughTheKindsAndSavesAtOnce) {
  const CycleCase& c = GetParam();
  Write("Orsel.Cfg", Config(5));
  std::string script;
  for (int i = 0; i < c.clicks; ++i) script += RightClick(1, 1) + "wait 20\n";
  EXPECT_EQ(Play(script + "wait 20\n"), END);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + c.line);
  ExpectCell(Snapshot(), 1, 1, c.shown, c.shown == ' ' ? WHITE : AWAY);
  ExpectCell(Snapshot(), 0, 1, ' ', WHITE);
  // Marking an absence doesn't develop the month.
  EXPECT_EQ(SVI, 0);
}

// The default kinds go round as F, M, P, R and then none, so a full round takes five clicks. After
// the fifth the kind lines remain in the file and the absence line is gone.
INSTANTIATE_TEST_SUITE_P(Journeys, RightButton,
                         ::testing::Values(CycleCase{"Once", 1, 'F', "Nome 2;02/05/2024;;F\n"},
                                           CycleCase{"Twice", 2, 'M', "Nome 2;02/05/2024;;M\n"},
                                           CycleCase{"FourTimesTheRequest", 4, 'R', "Nome 2;02/05/2024;;R\n"},
                                           CycleCase{"FiveTimesBackToNone", 5, ' ', ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, ARightClickInAScrolledListMarksTheWorkerOfThatRow) {
  Write("Orsel.Cfg", Config(30));
  EXPECT_EQ(Play("End\nwait 20\n" + RightClick(16, 1) + "wait 20\n"), END);
  // The list has scrolled by 13, so screen row 16 is record 13 + 16 = 29, counted from 0, which is
  // Nome 30. Taking the screen row for the record would mark Nome 17.
  EXPECT_EQ(ini, 13);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + "Nome 30;02/05/2024;;F\n");
  ExpectCell(Snapshot(), 16, 1, 'F', AWAY);
  ExpectCell(Snapshot(), 15, 1, ' ', WHITE);
}

// A folder in the file's place: said, and never written over.
TEST_F(Journey, AnAbsencesFileThatCannotBeReadIsSaidByTheRightButtonAndF4) {
  Write("Orsel.Cfg", Config(5));
  std::filesystem::create_directory(Path("Assenze.txt"));
  EXPECT_EQ(Play("wait 20\nEsc\nwait 20\n" + RightClick(0, 1) + "wait 20\nsnap click.png\nEnter\nwait 20\nF4\nwait 20\n"
                 "snap f4.png\nEnter\nwait 20\n"),
            END);
  ExpectDialog(Snap("click.png"), "Impossibile leggere:", "Assenze.txt");
  ExpectDialog(Snap("f4.png"), "Impossibile leggere:", "Assenze.txt");
  EXPECT_TRUE(std::filesystem::is_directory(Path("Assenze.txt")));
  // The F4 window would show light gray in this area; none there means that it didn't stay open
  // after the message.
  EXPECT_TRUE(ColourIn(Snapshot(), LIGHTGRAY, {200, 100, 500, 300}).empty());
}

// A Ctrl-Z inside the file: told at the start, and a right click changes
// neither the file nor the cell.
TEST_F(Journey, ACtrlZInsideTheFileKeepsTheRightButtonFromRewritingIt) {
  Write("Orsel.Cfg", Config(5));
  // Byte 0x1A is the DOS end-of-file mark. A reader that stops there doesn't see the line of Nome
  // 3, and a rewrite from what it read would lose that line; hence the comparison of the whole
  // file below. The # also ends the hex escape, as it is no hex digit.
  const std::string book = "Nome 2;02/05/2024;;F\r\n\x1A# nascosta\r\nNome 3;03/05/2024;;M\r\n";
  Write("Assenze.txt", book);
  EXPECT_EQ(Play("wait 20\nEsc\nwait 20\n" + RightClick(0, 1) + "wait 20\nsnap click.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("click.png"), "Ctrl-Z dentro il file:", "Assenze.txt non riscritto");
  EXPECT_EQ(Read("Assenze.txt"), book);
}

// A line with the field separator in its name could not be read back.
TEST_F(Journey, ANameTheFileCannotHoldIsSaidAndNothingIsWritten) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "Nome 1;02/05/2024;;F\r\n");
  // Two ways to the same message. Nome 2 has no line in the file, so the rename to a name with a
  // semicolon passes and the later right click is refused. Nome 1 has a line, so its rename to a
  // name starting with # is refused by the file at once, though the worker keeps the new name in
  // the table. Twelve backspaces are more than enough for the six characters of the old name.
  EXPECT_EQ(Play("Down\nwait 20\nEnter\n" + Repeat("Backspace", 12) + Type("Ada;Bea") + "Enter\nwait 20\n" + RightClick(1, 2) +
                 "wait 20\nsnap said.png\nEnter\nwait 20\nUp\nwait 20\nEnter\n" + Repeat("Backspace", 12) + Type("#Ada") +
                 "Enter\nwait 20\nsnap renamed.png\nEnter\nwait 20\n"),
            END);
  // Byte 0x95 is the accented o of "può" in the DOS code page 437.
  ExpectDialog(Snap("said.png"), "Il nome non pu\x95 stare", "in Assenze.txt (; #)");
  ExpectDialog(Snap("renamed.png"), "Il nome non pu\x95 stare", "in Assenze.txt (; #)");
  EXPECT_STREQ(L[0].nom, "#Ada");
  EXPECT_EQ(Read("Assenze.txt"), "Nome 1;02/05/2024;;F\r\n");
}

TEST_F(Journey, ARightClickOnASundayOrAHolidayDoesNothing) {
  Write("Orsel.Cfg", Config(5));
  // 5 May 2024 is a Sunday, 1 May a holiday.
  EXPECT_EQ(Play(RightClick(0, 4) + "wait 20\n" + RightClick(0, 0) + "wait 20\n"), END);
  // A click that marks a day creates the file with its kind lines, so a missing file shows that
  // neither click got that far.
  EXPECT_FALSE(Exists("Assenze.txt"));
}

TEST_F(Journey, ARightClickSplitsALongerAbsenceAndKeepsEveryOtherLine) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "# ferie di maggio\r\nNome 1;02/05/2024;10/05/2024;F\r\nNome 3; 2024-05-06 ;;P\r\n");
  // Column 2 is 3 May, inside the run from 2 to 10 May. That day goes from F to the next kind, M,
  // and the run is left as 2 May alone and 4 to 10 May. The changed lines go to the end, while the
  // comment and the line of Nome 3 keep their exact bytes, odd blanks included. A file without
  // kind lines isn't given any.
  EXPECT_EQ(Play(RightClick(0, 2) + "wait 20\n"), END);
  EXPECT_EQ(Read("Assenze.txt"),
            "# ferie di maggio\r\nNome 3; 2024-05-06 ;;P\r\nNome 1;02/05/2024;;F\r\nNome 1;04/05/2024;10/05/2024;F\r\n"
            "Nome 1;03/05/2024;;M\r\n");
  // The undeveloped grid shows them, Saturdays too, never on a Sunday.
  const Frame f = Snapshot();
  ExpectCell(f, 0, 1, 'F', AWAY);
  ExpectCell(f, 0, 2, 'M', AWAY);
  ExpectCell(f, 0, 3, 'F', AWAY);
  ExpectCell(f, 0, 4, ' ', RED);
  // Column 9 is 10 May, the last day of the run, still inside it; column 10 is a blank Saturday.
  ExpectCell(f, 0, 9, 'F', AWAY);
  ExpectCell(f, 0, 10, ' ', YELLOW);
  ExpectCell(f, 2, 5, 'P', AWAY);
}

// In a developed month a shift stays where it is: the absence new on that
// day offers Copri, and answered No the cell keeps its shift, marked white
// on red while the worker is away; the kinds cycle on without asking, a
// request is no absence, and back to none the mark goes.
TEST_F(Journey, InADevelopedMonthARightClickKeepsTheShiftAndMarksIt) {
  Write("Orsel.Cfg", Config(10));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n"), END);
  // Read from a first run and expected in the second: the same configuration and keys must develop
  // the same table, or the letter would not match.
  const char shift = L[0].tur[1];
  ASSERT_NE(shift, ' ');
  // Five clicks in all: the first gives F and asks, the next two give M and P without asking, the
  // fourth gives the request R and the fifth goes back to none. The snapshots are taken after
  // clicks one, three and four.
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\nsnap asked.png\ntext n\nwait 20\nsnap one.png\n" +
                 Repeat(RightClick(0, 1) + "wait 20", 2) + "snap three.png\n" + RightClick(0, 1) +
                 "wait 20\nsnap request.png\n" + RightClick(0, 1) + "wait 20\n"),
            END);
  ExpectDialog(Snap("asked.png"), "Assente con 1 turno:", "coprirlo ?");
  ExpectCell(Snap("one.png"), 0, 1, shift, WHITE, AWAY_AT_WORK_FACE);
  ExpectCell(Snap("three.png"), 0, 1, shift, WHITE, AWAY_AT_WORK_FACE);
  ExpectCell(Snap("request.png"), 0, 1, shift, WHITE);
  EXPECT_EQ(L[0].tur[1], shift);
  ExpectCell(Snapshot(), 0, 1, shift, WHITE);
  EXPECT_EQ(Lines(Read("Assenze.txt")), KINDS);
}

// A saved month: a free day that takes the letter leaves the month unsaved;
// a shift kept where it was leaves it saved.
TEST_F(Journey, InADevelopedMonthARightClickThatChangesACellMarksTheMonthUnsaved) {
  Write("Orsel.Cfg", Config(10));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n"), END);
  int free_row = 0;
  while (L[free_row].tur[1] != 'L') ++free_row;
  // The list isn't scrolled, so the row index can serve as the screen row of the click only while
  // it is among the visible ones.
  ASSERT_LT(free_row, MAXVIS);
  const std::string saved = DEVELOP + "wait 20\n" + SAVE + "wait 20\nEnter\nwait 20\n";
  EXPECT_EQ(Play(saved + RightClick(free_row, 1) + "wait 20\n"), END);
  EXPECT_EQ(L[free_row].tur[1], 'F');
  EXPECT_EQ(SAL, 0);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + "Nome " + std::to_string(free_row + 1) + ";02/05/2024;;F\n");
  // The second run must start like the first. With the absence file left behind the month would
  // already hold an absence, and with the saved month left behind it would not start from an
  // undeveloped one.
  std::filesystem::remove(Path("Assenze.txt"));
  std::filesystem::remove(Path("Mag2024.ORS"));
  EXPECT_EQ(Play(saved + RightClick(0, 1) + "wait 20\ntext n\nwait 20\n"), END);
  EXPECT_EQ(SAL, 1);
}

TEST_F(Journey, RenamingAWorkerRenamesTheirLines) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "Nome 1;02/05/2024;03/05/2024;F\r\nNome 2;02/05/2024;;M\r\n");
  EXPECT_EQ(Play("Enter\n" + Repeat("Backspace", 12) + Type("Ada") + "Enter\nwait 20\n"), END);
  EXPECT_EQ(Read("Assenze.txt"), "Ada;02/05/2024;03/05/2024;F\r\nNome 2;02/05/2024;;M\r\n");
}

constexpr TStyle ROW_TEXT = {0, 0, 1, 1, 0, 1};

// Row i of the F4 list shows these three texts (in light cyan, light green
// when selected).
void ExpectRow(const Frame& f, int i, const char* name, const char* days, const char* kind, bool selected = false) {
  // Rows are 13 pixels apart and 12 high: row 0 covers y 107 to 118 and row 15 covers 302 to 313.
  // The colour is part of the check, as a row with the wrong selection has no pixels of the
  // expected colour.
  const int y1 = 107 + 13 * i, y2 = y1 + 11, col = selected ? LIGHTGREEN : LIGHTCYAN;
  const int x[4] = {24, 164, 344, 482};
  const char* text[3] = {name, days, kind};
  // Each column is compared on its own, inside its borders, with the pixels the text should give 8
  // to the right of the column's edge. A missing, shifted or extra glyph in that colour fails.
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(ColourIn(f, col, {x[c] + 1, y1 + 1, x[c + 1] - 2, y2 - 1}), Glyphs(text[c], ROW_TEXT, x[c] + 8, (y1 + y2) / 2 + 1))
        << "row " << i << " column " << c << " should read " << text[c];
}

bool RowEmpty(const Frame& f, int i) {
  const int y1 = 107 + 13 * i;
  // Both colours are looked for, so that a selected row isn't taken for an empty one.
  return ColourIn(f, LIGHTCYAN, {24, y1, 482, y1 + 11}).empty() && ColourIn(f, LIGHTGREEN, {24, y1, 482, y1 + 11}).empty();
}

TEST_F(Journey, F4ListsTheMonthsAbsencesAndRequests) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt",
        "Nome 3;06/05/2024;;R\r\nNome 1;02/05/2024;10/05/2024;F\r\nNome 2;01/04/2024;30/04/2024;F\r\n"
        "Nome 2;28/04/2024;03/06/2024;M\r\n");
  EXPECT_EQ(Play("F4\nwait 20\nsnap f4.png\nDown\nwait 20\nsnap down.png\nEsc\nwait 20\n"), END);
  const Frame f = Snap("f4.png");
  // By first day; April's line is not the month's.
  ExpectRow(f, 0, "Nome 2", "28/04-03/06/2024", "M Malattia", true);
  ExpectRow(f, 1, "Nome 1", "02/05-10/05/2024", "F Ferie");
  // The text of the kind is cut to 15 characters: the letter, a blank and 13 of the 16 in "Riposo
  // richiesto". The file has no kind lines, so the names come from the default kinds.
  ExpectRow(f, 2, "Nome 3", "06/05/2024", "R Riposo richie");
  EXPECT_TRUE(RowEmpty(f, 3));
  ExpectRow(Snap("down.png"), 1, "Nome 1", "02/05-10/05/2024", "F Ferie", true);
  // Closed, the main screen is back.
  EXPECT_TRUE(ColourIn(Snapshot(), LIGHTGRAY, {200, 100, 500, 300}).empty());
}

// Ten characters are a whole date such as 30/05/2024, so this empties a filled date field.
const std::string CLEAR_FIELD = Repeat("Backspace", 10);

TEST_F(Journey, F4AddsAnAbsenceForTheSelectedWorkerReachingIntoTheNextMonth) {
  Write("Orsel.Cfg", Config(5));
  // Down picks Nome 2 before F4 opens, and the new absence is for that worker. F1 and F2 go to the
  // first and last day, and Right moves the kind from F to M. The last day is typed year first on
  // purpose: it is accepted and written to the file as 02/06/2024.
  EXPECT_EQ(Play("Down\nwait 20\nF4\nwait 20\ntext a\nwait 20\nF1\n" + CLEAR_FIELD + Type("30/05/2024") + "Enter\nF2\n" +
                 CLEAR_FIELD + Type("2024-06-02") + "Enter\nRight\nwait 20\nEnter\nwait 20\nsnap list.png\nEsc\nwait 20\n"),
            END);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + "Nome 2;30/05/2024;02/06/2024;M\n");
  ExpectRow(Snap("list.png"), 0, "Nome 2", "30/05-02/06/2024", "M Malattia", true);
  // Closed, the undeveloped grid shows the new days.
  ExpectCell(Snapshot(), 1, 29, 'M', AWAY);
  ExpectCell(Snapshot(), 1, 30, 'M', AWAY);
}

struct RefusedCase {
  const char* name;
  std::string keys;
  const char *line0, *line1;
};

class RefusedAbsence : public Journey, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAbsence, IsSaidAndNothingIsWritten) {
  const RefusedCase& c = GetParam();
  Write("Orsel.Cfg", Config(5));
  // The keys of a case change one field, and the Enter after them tries to accept the whole entry.
  // Then Enter closes the message and the two Esc leave the entry and the list.
  EXPECT_EQ(Play("F4\nwait 20\nIns\nwait 20\n" + c.keys + "Enter\nwait 20\nsnap said.png\nEnter\nEsc\nEsc\nwait 20\n"), END);
  ExpectDialog(Snap("said.png"), c.line0, c.line1);
  EXPECT_FALSE(Exists("Assenze.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, RefusedAbsence,
    ::testing::Values(RefusedCase{"NoDate", "F1\nBackspace\nEnter\n", "Data non valida:", "01/05/202"},
                      RefusedCase{"NoSuchDay", "F2\n" + CLEAR_FIELD + Type("31/06/2024") + "Enter\n", "Data non valida:", "31/06/2024"},
                      RefusedCase{"LastBeforeFirst", "F1\n" + CLEAR_FIELD + Type("03/05/2024") + "Enter\n",
                                  "L'ultimo giorno viene", "prima del primo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Journey, F4RemovesTheSelectedAbsenceAndKeepsEveryOtherLine) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "# maggio\r\nNome 1;02/05/2024;;F\r\nNome 2;01/01/2024;;M\r\nNome 3;03/05/2024;;P\r\n");
  // The line of Nome 2 is from January and isn't listed, so the second row shown is the third
  // absence of the file. Using the row as an index into the file would delete Nome 2 instead of
  // Nome 3.
  EXPECT_EQ(Play("F4\nwait 20\nDown\nwait 20\nDel\nwait 20\nEnter\nwait 20\nsnap list.png\nEsc\nwait 20\n"), END);
  EXPECT_EQ(Read("Assenze.txt"), "# maggio\r\nNome 1;02/05/2024;;F\r\nNome 2;01/01/2024;;M\r\n");
  ExpectRow(Snap("list.png"), 0, "Nome 1", "02/05/2024", "F Ferie", true);
  EXPECT_TRUE(RowEmpty(Snap("list.png"), 1));
}

TEST_F(Journey, F4EditsTheKindsWhereTheFileHadThem) {
  Write("Orsel.Cfg", Config(5));
  Write("Assenze.txt", "# maggio\r\nNome 1;02/05/2024;;F\r\n");
  // Two Down reach the third kind, P;Permesso. F1 edits its letter, F2 its name, where eight
  // backspaces clear "Permesso", and F3 turns it into a request. The file had no kinds, so the
  // four lines are put after the comment and before the first absence.
  EXPECT_EQ(Play("F4\nwait 20\ntext t\nwait 20\nDown\nDown\nF1\nBackspace\ntext X\nEnter\nF2\n" +
                 Repeat("Backspace", 8) + Type("Corso") + "Enter\nF3\nwait 20\nEnter\nwait 20\nEsc\nwait 20\n"),
            END);
  EXPECT_EQ(Read("Assenze.txt"),
            "# maggio\r\nF;Ferie\r\nM;Malattia\r\nX;Corso;richiesta\r\nR;Riposo richiesto;richiesta\r\n"
            "Nome 1;02/05/2024;;F\r\n");
}

TEST_F(Journey, F4RefusesAKindLetterThatIsAShiftsLetter) {
  Write("Orsel.Cfg", Config(5));
  // B is among the default shift letters. The field itself takes it; the refusal comes when the
  // list of kinds is accepted, and nothing is written.
  EXPECT_EQ(Play("F4\nwait 20\ntext t\nwait 20\nF1\nBackspace\ntext B\nEnter\nEnter\nwait 20\nsnap said.png\n"
                 "Enter\nEsc\nEsc\nwait 20\n"),
            END);
  ExpectDialog(Snap("said.png"), "Lettera non valida: B", "");
  EXPECT_FALSE(Exists("Assenze.txt"));
}

TEST_F(Journey, F4CopriCoversTheShiftOfADayMarkedAbsentWithTheRightButton) {
  // Two workers on each of three shifts make six of the ten, which leaves free colleagues to take
  // over a shift.
  const int weekday[4] = {2, 2, 2, 0};
  Write("Orsel.Cfg", Config(10, weekday));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n"), END);
  const char shift = L[0].tur[1];
  int working = 0;
  // Counts how many work that shift on 2 May before the absence. The same count afterwards, with F
  // in row 0, means that one colleague took the shift over and nobody else on it was moved off.
  for (int r = 0; r < NT; ++r) working += L[r].tur[1] == shift;
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\ntext n\nwait 20\nF4\nwait 20\ntext c\nwait 20\n"
                 "snap said.png\nEsc\nwait 20\nEsc\nwait 20\n"),
            END);
  ExpectViewerLine(Snap("said.png"), 0, "1 turno coperto, 0 scoperti");
  EXPECT_EQ(L[0].tur[1], 'F');
  int now = 0;
  for (int r = 0; r < NT; ++r) now += L[r].tur[1] == shift;
  EXPECT_EQ(now, working);
  EXPECT_EQ(SAL, 0);
}

TEST_F(Journey, F4CopriOnAnUndevelopedMonthIsRefused) {
  Write("Orsel.Cfg", Config(5));
  // A capital C here and a small one elsewhere: the command answers to both.
  EXPECT_EQ(Play("F4\nwait 20\ntext C\nwait 20\nsnap said.png\nEnter\nEsc\nwait 20\n"), END);
  ExpectDialog(Snap("said.png"), "Impossibile coprire:", "Tabella non sviluppata");
}

TEST_F(Journey, ANewFileGivesAKindWhoseLetterIsAShiftsTheFirstFreeCapitalAndSaysSo) {
  std::string config = Config(5);
  // The shift letters become M, P, N, D and L, so the kinds Malattia and Permesso clash with them.
  // A and B are free now that no shift uses them, and each changed kind gets its own message. F
  // and R clash with nothing and stay. Both texts are nine characters long.
  config.replace(config.find("A B C D L"), 9, "M P N D L");
  Write("Orsel.Cfg", config);
  EXPECT_EQ(Play(RightClick(0, 1) + "wait 20\nsnap one.png\nEnter\nwait 20\nsnap two.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("one.png"), "Nuova lettera per", "Malattia: A");
  ExpectDialog(Snap("two.png"), "Nuova lettera per", "Permesso: B");
  EXPECT_EQ(Lines(Read("Assenze.txt")), "F;Ferie\nA;Malattia\nB;Permesso\nR;Riposo richiesto;richiesta\nNome 1;02/05/2024;;F\n");
}

TEST_F(Journey, F4ScrollsALongListByKeysAndArrows) {
  Write("Orsel.Cfg", Config(5));
  std::string file;
  for (int d = 1; d <= 20; ++d) file += "Nome 1;" + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/05/2024;;F\r\n";
  Write("Assenze.txt", file);
  EXPECT_EQ(Play("F4\nwait 20\nEnd\nwait 20\nsnap end.png\nclick 501 114\nwait 20\nHome\nwait 20\nsnap home.png\n"
                 "click 501 310\nwait 20\nsnap down.png\nEsc\nwait 20\n"),
            END);
  const Frame end = Snap("end.png");
  // Sixteen rows fit, so at the end of the 20 absences row 0 shows the fifth and row 15 the
  // twentieth.
  ExpectRow(end, 0, "Nome 1", "05/05/2024", "F Ferie");
  ExpectRow(end, 15, "Nome 1", "20/05/2024", "F Ferie", true);
  ExpectRow(Snap("home.png"), 0, "Nome 1", "01/05/2024", "F Ferie", true);
  ExpectRow(Snap("down.png"), 1, "Nome 1", "02/05/2024", "F Ferie", true);
}

TEST_F(Journey, F4CopriLeavesARequestMarkedWithTheRightButtonAsItIs) {
  const int weekday[4] = {2, 2, 2, 0};
  Write("Orsel.Cfg", Config(10, weekday));
  EXPECT_EQ(Play(DEVELOP + "wait 20\n"), END);
  const char shift = L[0].tur[1];
  // The first click gives F and is answered No; three more pass M and P and stop at the request R.
  // The worker isn't away then, so Copri has nothing to cover and the shift stays.
  EXPECT_EQ(Play(DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\ntext n\nwait 20\n" +
                 Repeat(RightClick(0, 1) + "wait 20", 3) + "F4\nwait 20\ntext c\nwait 20\nsnap said.png\nEsc\nwait 20\n"
                 "Esc\nwait 20\n"),
            END);
  ExpectViewerLine(Snap("said.png"), 0, "0 turni coperti, 0 scoperti");
  EXPECT_EQ(L[0].tur[1], shift);
  EXPECT_EQ(Lines(Read("Assenze.txt")), std::string(KINDS) + "Nome 1;02/05/2024;;R\n");
}

TEST_F(Journey, F4CopriWithAFileWhoseAbsencesCannotBeAppliedSaysWhy) {
  Write("Orsel.Cfg", Config(5));
  // The kind takes the letter A, which is a shift's. Copri first shows the notices on the file,
  // and the reason for the refusal follows when they are closed.
  Write("Assenze.txt", "A;Assente\r\n");
  EXPECT_EQ(Play("wait 20\nEsc\nwait 20\n" + DEVELOP + "wait 20\nEsc\nwait 20\nF4\nwait 20\ntext c\nwait 20\n"
                 "snap notices.png\nEsc\nwait 20\nsnap said.png\nEnter\nwait 20\nEsc\nwait 20\n"),
            END);
  ExpectDialog(Snap("said.png"), "Impossibile coprire:", "Assenze.txt non valido");
  EXPECT_EQ(Read("Assenze.txt"), "A;Assente\r\n");
}

// The book's lines after a day's absence changes, as the file holds them.
std::string BookLines(const AbsenceBook& book) {
  std::string out;
  for (const Absence& a : book.absences())
    out += a.name + " " + AbsenceDateText(a.from) + "-" + AbsenceDateText(a.to) + " " + char(a.letter) + "\n";
  return out;
}

struct DayCase {
  const char* name;
  std::vector<Absence> lines;
  int day;
  unsigned char letter;
  const char* after;
};

class AbsenceDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(AbsenceDay, ChangesThatDayAloneAndSplitsWhatCoversMore) {
  const DayCase& c = GetParam();
  AbsenceBook book = AbsenceBook::Created(DefaultShifts());
  for (const Absence& a : c.lines) book.Add(a);
  // Letter 0 stands for no absence: the day is taken out of the lines that cover it and no new
  // line is added.
  SetAbsenceDay(book, "Ada", Day(2024, 5, c.day), c.letter);
  EXPECT_EQ(BookLines(book), c.after);
}

Absence Away(const char* name, int from, int to, char letter) {
  return {name, Day(2024, 5, from), Day(2024, 5, to), static_cast<unsigned char>(letter)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbsenceDay,
    ::testing::Values(
        DayCase{"NewDay", {Away("Bea", 2, 2, 'F')}, 2, 'M', "Bea 02/05/2024-02/05/2024 F\nAda 02/05/2024-02/05/2024 M\n"},
        DayCase{"OneDayGone", {Away("Ada", 2, 2, 'F')}, 2, 0, ""},
        DayCase{"FirstDayOfARun", {Away("Ada", 2, 10, 'F')}, 2, 'M',
                "Ada 03/05/2024-10/05/2024 F\nAda 02/05/2024-02/05/2024 M\n"},
        DayCase{"LastDayOfARunGone", {Away("Ada", 2, 10, 'F')}, 10, 0, "Ada 02/05/2024-09/05/2024 F\n"},
        DayCase{"TwoLinesOverTheDay", {Away("Ada", 2, 5, 'F'), Away("Ada", 4, 6, 'P')}, 4, 0,
                "Ada 02/05/2024-03/05/2024 F\nAda 05/05/2024-05/05/2024 F\nAda 05/05/2024-06/05/2024 P\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AbsenceCycle, PassesOverAKindWhoseLetterIsAShiftsAndEndsWithNone) {
  AbsenceBook book = AbsenceBook::Created(DefaultShifts());
  book.SetKinds({{'A', "Assente", false}, {'F', "Ferie", false}, {'R', "Riposo", true}});
  const Shifts shifts = DefaultShifts();
  // From none the cycle starts at the first kind, but A is a shift's letter, so it goes on to F.
  // After R, the last one, it returns to 0.
  EXPECT_EQ(NextAbsenceLetter(book, shifts, 0), 'F');
  EXPECT_EQ(NextAbsenceLetter(book, shifts, 'F'), 'R');
  EXPECT_EQ(NextAbsenceLetter(book, shifts, 'R'), 0);
  EXPECT_EQ(NextAbsenceLetter(book, shifts, 'X'), 0);  // a letter of no kind goes
}

// A development after the right click plans around the absence itself:
// what the click wrote over is history, and Copri finds nothing to cover.
TEST_F(Journey, AfterANewDevelopmentCopriAndTheRightButtonForgetWhatTheClickWroteOver) {
  const int weekday[4] = {2, 2, 2, 0};
  Write("Orsel.Cfg", Config(10, weekday));
  const std::string again = DEVELOP + "wait 20\n" + RightClick(0, 1) + "wait 20\ntext n\nwait 20\n" + DEVELOP + "wait 20\n";
  EXPECT_EQ(Play(again + "F4\nwait 20\ntext c\nwait 20\nsnap said.png\nEsc\nwait 20\nEsc\nwait 20\n"), END);
  ExpectViewerLine(Snap("said.png"), 0, "0 turni coperti, 0 scoperti");
  EXPECT_EQ(L[0].tur[1], 'F');
  // Back to none, the cell is blank: the development gave that day no shift.
  std::filesystem::remove(Path("Assenze.txt"));
  // One click inside the repeated script gives F, and four more pass M, P and R and end at none.
  EXPECT_EQ(Play(again + Repeat(RightClick(0, 1) + "wait 20", 4)), END);
  EXPECT_EQ(L[0].tur[1], ' ');
}

// F3 reaches the formats through the export helper, the folder's absences
// with the month.
TEST_F(Journey, F3ExportsTheChartWithTheMonthsKinds) {
  Write("Orsel.Cfg", Config(3));
  MonthRows m;
  m.fig[0] = 3;
  // Kept apart from the letters that follow: in one literal the hex escape would take in the A, F
  // or B after it as further digits.
  const std::string rest = "\xB0";
  m.cells = {rest + "AFF" + rest + "FMB", rest + "BAC" + rest + "ABA", rest + "CBA" + rest + "BAC"};
  Write("Mag2024.ORS", m.Text());
  Write("Assenze.txt", "F;Ferie\r\nM;Malattia\r\nP;Permesso\r\n");
  EXPECT_EQ(Play("wait 20\nF3\nwait 20\ntext P\nwait 50\nsnap said.png\nEnter\nwait 20\n"), END);
  ExpectDialog(Snap("said.png"), "File esportato:", "Mag2024.PDF");
  std::string text;
  Shell("pdftotext '" + Path("Mag2024.PDF") + "' -", text);
  EXPECT_NE(text.find("Ferie"), std::string::npos) << text;
  EXPECT_NE(text.find("Malattia"), std::string::npos);
  // The cells hold F and M but no P, so a kind that the month doesn't use must not be named in the
  // exported chart.
  EXPECT_EQ(text.find("Permesso"), std::string::npos);
}

}  // namespace
}  // namespace apptest
