// Regole.txt: what each line says, what cannot stand, and the changes
// that keep every other line as it was.
#include "rota/core/team_rules.h"

#include <cstring>
#include <string>
#include <vector>

#include "support.h"

namespace {

using TeamRulesFile = RotaTest;

// Two workers share the name Anna, so a line for that name meets two rows. June 2027 decides which
// dated holidays fall in the month.
Month Team() {
  Month m = DefaultTeam();
  m.workers = 3;
  std::strcpy(m.row[0].nom, "Mario Rossi");
  std::strcpy(m.row[1].nom, "Anna");
  std::strcpy(m.row[2].nom, "Anna");
  m.month = 6;
  m.year = 2027;
  return m;
}

// Spaces around names, keys and values are dropped, and two lines for one worker add up: the first
// gives Mario his shifts and hours, the second the rest, with giorni in both.
TEST_F(TeamRulesFile, WhatTheLinesSet) {
  const Month m = Team();
  const TeamRules rules = TeamRules::FromText(
      "# commento\r\n"
      "riposo;12\r\n"
      "  di fila ; 5 \r\n"
      "liberi di fila;2\r\n"
      "sabato;no\r\n"
      "domenica;A=1;C=2\r\n"
      "festa;02/06;Festa della Repubblica\r\n"
      "festa;03/06/2027;Una volta\r\n"
      "festa;04/06/2026;Un altro anno\r\n"
      "Mario Rossi;turni=AB;giorni=10-14;ore=120\r\n"
      "Mario Rossi;C=0-4;mai=sa, me;di fila=4;min di fila=2;liberi di fila=3;fine settimana=2;giorni=12\r\n");
  const MonthLimits l = rules.LimitsFor(m);
  // Given in hours, held in minutes: riposo;12 becomes 720.
  EXPECT_EQ(l.rest, 12 * 60);
  EXPECT_EQ(l.most_run, 5);
  EXPECT_EQ(l.fewest_free, 2);
  EXPECT_FALSE(l.saturday_free_day);
  EXPECT_TRUE(l.sundays_staffed);
  // One figure per shift in letter order; B and D, which the line does not name, stay at 0.
  EXPECT_EQ((std::vector<int>(l.sunday, l.sunday + NSHIFT)), (std::vector<int>{1, 0, 2, 0}));
  // Bit d - 1 stands for day d, so 2 and 3 June give 2 + 4 = 6; a holiday dated in another year
  // sets no bit and, as checked below, raises no notice.
  EXPECT_EQ(l.holidays, (1u << 1) | (1u << 2)) << "2 June every year, 3 June of 2027, not 4 June of 2026";
  const WorkerLimits& w = l.worker[0];
  EXPECT_EQ(w.shifts, 0x3);
  // A single figure is an upper bound with 0 below it. The later giorni=12 replaces 10-14 whole,
  // so the low end 10 does not survive.
  EXPECT_EQ(w.days, (CountRange{0, 12})) << "a key given again takes the later value";
  EXPECT_EQ(w.minutes, (CountRange{0, 120 * 60}));
  EXPECT_EQ(w.shift[2], (CountRange{0, 4}));
  // Weekday bits count from Monday as 0: me is bit 2 and sa is bit 5, whatever order the line
  // names them in.
  EXPECT_EQ(w.never, (1 << 5) | (1 << 2));
  EXPECT_EQ((std::vector<int>{w.most_run, w.fewest_run, w.fewest_free, w.most_weekends}), (std::vector<int>{4, 2, 3, 2}));
  EXPECT_EQ(l.MostRun(0), 4);
  EXPECT_EQ(l.MostRun(1), 5) << "the team's for a worker without their own";
  EXPECT_EQ(l.worker[1], WorkerLimits());
  EXPECT_TRUE(rules.View(m.shifts, m.row, m.workers).notices.empty());
  EXPECT_EQ(TeamRules().LimitsFor(m).rest, 11 * 60) << "no file: the defaults";
}

// Each line that cannot stand is told with its line and left out; the
// others apply.
TEST_F(TeamRulesFile, LinesThatCannotStand) {
  const Month m = Team();
  const TeamRules rules = TeamRules::FromText(
      "riposo;abc\n"                 // 1
      "xyz\n"                        // 2
      "Mario Rossi;colore=blu\n"     // 3
      "Mario Rossi;turni=AQ\n"       // 4
      "Mario Rossi;giorni=14-10\n"   // 5
      "Nessuno;giorni=10\n"          // 6
      "Mario Rossi;L=1\n"            // 7
      "festa;31/02;X\n"              // 8
      "sabato;X\n"                   // 9
      "domenica;A\n"                 // 10
      "Mario Rossi;mai=xx\n"         // 11
      "Mario Rossi;giorni\n"         // 12
      "Mario Rossi;giorni=10-12\n"   // 13
      "Anna;ore=100\n"               // 14
      "di fila;40\n");               // 15
  const RulesView v = rules.View(m.shifts, m.row, m.workers);
  std::vector<std::string> said;
  for (const RulesNotice& n : v.notices) said.push_back(std::to_string(n.line) + (n.applied ? "+ " : " ") + n.text);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "1 riposo: \"abc\" is not a number from 0 to 48",
                      "2 a line is a team value (riposo;11) or a worker's rules (NAME;KEY=VALUE)",
                      "3 unknown key \"colore\"",
                      "4 'Q' is no shift's letter",
                      "5 giorni: the low end 14 passes the high end 10",
                      "6 \"Nessuno\" is the name of no worker",
                      "7 'L' is no shift's letter",
                      "8 festa: \"31/02\" is not a day (dd/mm or dd/mm/yyyy)",
                      "9 sabato: the free day's letter (L) or \"no\"",
                      "10 domenica: \"A\" is not LETTER=FIGURE",
                      "11 mai: \"xx\" is no weekday (lu ma me gi ve sa do)",
                      "12 \"giorni\" is not KEY=VALUE",
                      "14+ 2 workers are named \"Anna\": the line applies to each",
                      "15 di fila: \"40\" is not a number from 1 to 31",
                  }));
  for (const RulesNotice& n : v.notices) EXPECT_FALSE(n.italian.empty());
  const MonthLimits l = rules.LimitsFor(m);
  // The refused riposo leaves the default of 11 hours, not zero.
  EXPECT_EQ(l.rest, 11 * 60);
  EXPECT_EQ(l.worker[0].days, (CountRange{10, 12})) << "only the line that stands applies";
  // A line is refused whole: in turni=AQ the A is a real shift, yet the mask keeps all four bits
  // rather than shrinking to 0x1.
  EXPECT_EQ(l.worker[0].shifts, 0x0F);
  // 100 hours are 6000 minutes, set on both rows named Anna.
  EXPECT_EQ(l.worker[1].minutes, (CountRange{0, 6000}));
  EXPECT_EQ(l.worker[2].minutes, (CountRange{0, 6000}));
}

// Builds a file through repeated changes, compares it byte for byte, then takes the values out
// again. A changed line is rewritten without its stray spaces, while the comment and the
// unreadable line stay as they were.
TEST_F(TeamRulesFile, ChangesReadBackAndKeepTheOtherLines) {
  const Shifts shifts = DefaultShifts();
  Scrivi(RULES_FILE, "# le nostre regole\r\nuna riga che non so leggere\r\nAnna ; turni=A\r\n");
  Result<TeamRules> read = TeamRules::Read(RULES_FILE);
  ASSERT_TRUE(read.ok()) << read.why();
  TeamRules rules = *read;
  ASSERT_TRUE(rules.Set("", "riposo", "12", shifts).ok());
  // Setting a key again replaces its value in place, so the file ends with one riposo line holding
  // 13.
  ASSERT_TRUE(rules.Set("", "riposo", "13", shifts).ok());
  ASSERT_TRUE(rules.Set("Mario Rossi", "turni", "AB", shifts).ok());
  ASSERT_TRUE(rules.Set("Mario Rossi", "giorni", "10-14", shifts).ok());
  ASSERT_TRUE(rules.Set("Mario Rossi", "giorni", "12", shifts).ok());
  // Anna already has a line, so C joins the end of it instead of starting a second one.
  ASSERT_TRUE(rules.Set("Anna", "C", "1-2", shifts).ok());
  ASSERT_TRUE(rules.Set("", "domenica", "A=1", shifts).ok());
  // domenica is merged letter by letter: B=2 joins A=1 on the same line and does not replace it.
  ASSERT_TRUE(rules.Set("", "domenica", "B=2", shifts).ok());
  ASSERT_TRUE(rules.AddHoliday("02/06", "Festa della Repubblica").ok());
  // Adding the same holiday twice succeeds but leaves one line.
  ASSERT_TRUE(rules.AddHoliday("02/06", "Festa della Repubblica").ok());
  ASSERT_TRUE(rules.AddHoliday("25/04/2027", "").ok());
  // The three refused changes must leave no trace in the text written below.
  EXPECT_EQ(rules.Set("Anna", "giorni", "14-10", shifts).why(), "giorni: the low end 14 passes the high end 10");
  EXPECT_EQ(rules.Set("", "colore", "blu", shifts).why(), "no team value is called \"colore\"");
  EXPECT_FALSE(rules.AddHoliday("32/01", "").ok());
  ASSERT_TRUE(rules.Write(RULES_FILE).ok());
  EXPECT_EQ(Leggi(RULES_FILE),
            "# le nostre regole\r\nuna riga che non so leggere\r\nAnna;turni=A;C=1-2\r\nriposo;13\r\n"
            "Mario Rossi;turni=AB;giorni=12\r\ndomenica;A=1;B=2\r\nfesta;02/06;Festa della Repubblica\r\n"
            "festa;25/04/2027\r\n");

  // Removals return how many they made. Mario's line keeps giorni=12 here and goes altogether once
  // that key is removed too; a further removal finds nothing and returns 0.
  EXPECT_EQ(rules.Unset("Mario Rossi", "turni"), 1);
  // The third argument picks one letter, so B=2 stays on the line.
  EXPECT_EQ(rules.Unset("", "domenica", "A"), 1);
  EXPECT_EQ(rules.RemoveHoliday("25/04/2027"), 1);
  EXPECT_EQ(rules.Unset("", "riposo"), 1);
  EXPECT_EQ(rules.Unset("Mario Rossi", "giorni"), 1);
  EXPECT_EQ(rules.Unset("Mario Rossi", "giorni"), 0);
  ASSERT_TRUE(rules.Write(RULES_FILE).ok());
  EXPECT_EQ(Leggi(RULES_FILE),
            "# le nostre regole\r\nuna riga che non so leggere\r\nAnna;turni=A;C=1-2\r\ndomenica;B=2\r\n"
            "festa;02/06;Festa della Repubblica\r\n");
}

// Read as Assenze.txt is: a Ctrl-Z inside applies nothing and is not
// rewritten; a line a code page 437 editor wrote in a UTF-8 file keeps its
// bytes through a change of another line.
TEST_F(TeamRulesFile, ReadAndWrittenAsAFileOfLines) {
  const Month m = Team();
  TeamRules cut = TeamRules::FromText("riposo;12\r\n\x1A\r\ndi fila;5\r\n");
  EXPECT_EQ(cut.LimitsFor(m).rest, 11 * 60);
  ASSERT_FALSE(cut.View(m.shifts, m.row, m.workers).notices.empty());
  EXPECT_FALSE(cut.View(m.shifts, m.row, m.workers).notices[0].applied);
  // The change is accepted in memory; it is Write that refuses, and the file already on disk must
  // then keep its bytes.
  ASSERT_TRUE(cut.Set("", "riposo", "13", m.shifts).ok());
  Scrivi(RULES_FILE, "kept");
  EXPECT_FALSE(cut.Write(RULES_FILE).ok());
  EXPECT_EQ(Leggi(RULES_FILE), "kept");

  const std::string odd = "# Nicol\x85\r\n";  // code page 437
  // A lone 0x85 is not valid UTF-8, so treating the whole text as one encoding would alter one of
  // the two comment lines.
  TeamRules mixed = TeamRules::FromText("# Nicol\xC3\xB2\r\n" + odd + "riposo;12\r\n");
  ASSERT_TRUE(mixed.Set("", "riposo", "10", m.shifts).ok());
  ASSERT_TRUE(mixed.Write(RULES_FILE).ok());
  EXPECT_EQ(Leggi(RULES_FILE), "# Nicol\xC3\xB2\r\n" + odd + "riposo;10\r\n");
}

// What the window's F6 hands over: values before and after; only the keys
// that changed touch the file.
TEST_F(TeamRulesFile, ChangesFromValuesTouchOnlyTheKeysThatChanged) {
  const Month m = Team();
  TeamRules rules = TeamRules::FromText("# x\r\nMario Rossi ; turni=AB ; C=0-4\r\nriposo;12\r\ndomenica;A=1\r\n");
  const RulesView v = rules.View(m.shifts, m.row, m.workers);
  WorkerValues mario = *v.Worker("Mario Rossi");
  // The values before the edit are copied first, since ChangeWorker finds the changed keys by
  // comparing the two.
  const WorkerValues was = mario;
  mario.days = {10, 14};
  mario.never = 1 << 2;
  // All four shifts allowed means no limit, so turni disappears from the line instead of being
  // written as ABCD.
  mario.shifts = 0x0F;
  ASSERT_TRUE(rules.ChangeWorker("Mario Rossi", was, mario, m.shifts).ok());
  TeamValues team = v.team;
  team.most_run = 5;
  // 11 is the default rest, so the riposo line is removed rather than rewritten.
  team.rest_hours = 11;
  team.sunday[1] = 2;
  ASSERT_TRUE(rules.ChangeTeam(v.team, team, m.shifts).ok());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < rules.lines(); ++i) lines.push_back(rules.Line(i));
  // C=0-4 did not change and stays, with the new keys after it; di fila had no line and gets one
  // at the end.
  EXPECT_EQ(lines, (std::vector<std::string>{"# x", "Mario Rossi;C=0-4;giorni=10-14;mai=me", "domenica;A=1;B=2",
                                             "di fila;5"}));
  team.sundays_staffed = false;
  // v still holds the values from before the first change, so this call hands over the earlier
  // differences again along with the new one.
  ASSERT_TRUE(rules.ChangeTeam(v.team, team, m.shifts).ok());
  EXPECT_EQ(rules.View(m.shifts, m.row, m.workers).team.sundays_staffed, false);
}

// Writing rules that came from no file puts a heading of comment lines first; reading the file
// back shows that the heading does not disturb the value after it.
TEST_F(TeamRulesFile, ANewFileOpensWithWhatItHolds) {
  TeamRules rules;
  ASSERT_TRUE(rules.Set("", "di fila", "5", DefaultShifts()).ok());
  ASSERT_TRUE(rules.Write(RULES_FILE).ok());
  Result<TeamRules> back = TeamRules::Read(RULES_FILE);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(Leggi(RULES_FILE).rfind("# Regole della squadra.", 0), 0u);
  EXPECT_EQ(back->LimitsFor(Team()).most_run, 5);
}

// The whole name must match: the line of Mario is left alone, and so is the comment that mentions
// Mario Rossi. The result counts the lines changed, here 2.
TEST_F(TeamRulesFile, ARenameRenamesTheWorkersLines) {
  TeamRules rules = TeamRules::FromText("Mario Rossi ;turni=AB\r\n# Mario Rossi\r\nMario;giorni=3\r\nMario Rossi;ore=10\r\n");
  EXPECT_EQ(rules.Rename("Mario Rossi", "Mario Bianchi"), 2);
  EXPECT_EQ(rules.Line(0), "Mario Bianchi;turni=AB");
  EXPECT_EQ(rules.Line(1), "# Mario Rossi");
  EXPECT_EQ(rules.Line(2), "Mario;giorni=3");
  EXPECT_EQ(rules.Line(3), "Mario Bianchi;ore=10");
}

}  // namespace
