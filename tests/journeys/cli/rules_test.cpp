// Regole.txt from the command line: rules prints it as it applies, set,
// unset and holiday change one line under the folder lock and refuse what
// cannot stand; check follows it; every rule of the table is named
// by the usage and the manual.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "rota/core/rules/rule.h"
#include "tests/journeys/app/journey.h"

namespace apptest {
namespace {

using support::Ran;

// Runs orsel-cli as a child process and judges it by its exit code, its two output streams and the
// bytes left in Regole.txt. RunCli puts the program's path before the arguments, and the fixture's
// Rules adds the test's folder and the rules subcommand, so a step lists just what follows. The
// fixture's tests share one folder per test and build on what earlier commands wrote there, so the
// order of the calls matters. The last test needs no folder and compares the table of rules with
// the help texts and the manual.
Ran RunCli(const std::vector<std::string>& args) {
  std::vector<std::string> all = {ORSEL_CLI};
  all.insert(all.end(), args.begin(), args.end());
  return support::Run(all);
}

class CliRules : public Journey {
 protected:
  // Each element stays one argument, so a blank inside "Nome 1" or "di fila=5" doesn't split it.
  Ran Rules(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"-C", Path(""), "rules"};
    all.insert(all.end(), args.begin(), args.end());
    return RunCli(all);
  }
};

const std::string DEFAULTS = "riposo;11\ndi fila;6\nmin di fila;1\nliberi di fila;1\nsabato;L\n";

TEST_F(CliRules, SetAndUnsetReadBack) {
  Write("Orsel.Cfg", Config(4));
  EXPECT_EQ(Rules({}).out, DEFAULTS) << "no file: the defaults";
  // Printing must not create the file: the first set below starts without one.
  EXPECT_FALSE(std::filesystem::exists(Path("Regole.txt")));

  struct Step {
    // Needs at least two entries, since the failure messages name the step by args[1].
    std::vector<std::string> args;
    int code;
    // An empty string is compared too: a refused step must print nothing on standard output.
    const char* out;  // what it says, or null: not compared
  };
  // The steps add up. Nome 1 gets turni=AB and giorni=10-14, then giorni=12 replaces the range,
  // and unset drops turni, leaving giorni=12. In the same way domenica ends as C=2, and the
  // holiday of 25/04/2027 is gone again.
  const Step steps[] = {
      {{"set", "riposo=12", "di fila=5"}, 0, "Regole.txt: set riposo=12, di fila=5\n"},
      {{"set", "Nome 1", "turni=AB", "giorni=10-14"}, 0, "Regole.txt: set Nome 1: turni=AB, giorni=10-14\n"},
      {{"set", "Nome 1", "giorni=12"}, 0, nullptr},
      {{"set", "Nome 1", "giorni=12"}, 0, "Regole.txt: already so: set Nome 1: giorni=12\n"},
      {{"set", "domenica", "A=1", "C=2"}, 0, nullptr},
      {{"holiday", "add", "2/6", "Festa della Repubblica"}, 0, "Regole.txt: holiday 02/06 Festa della Repubblica\n"},
      {{"holiday", "add", "25/04/2027"}, 0, nullptr},
      {{"unset", "domenica", "A"}, 0, nullptr},
      {{"holiday", "remove", "25/04/2027"}, 0, nullptr},
      {{"unset", "Nome 1", "turni"}, 0, "Regole.txt: unset Nome 1 turni\n"},
      // Refused, nothing written:
      {{"set", "Nessuno", "giorni=3"}, 1, ""},
      {{"set", "Nome 2", "giorni=14-10"}, 1, ""},
      {{"set", "Nome 2", "turni=AQ"}, 1, ""},
      {{"set", "colore=blu"}, 1, ""},
      {{"set", "Nome 2", "giorni"}, 2, ""},
      {{"set", "Nome 2", "giorni=3;ore=4"}, 2, ""},
      {{"unset", "Nome 2", "giorni"}, 1, ""},
      {{"holiday", "add", "31/02"}, 2, ""},
      {{"holiday", "remove", "01/01"}, 1, ""},
  };
  for (const Step& s : steps) {
    // Read anew for each step, because the accepted ones change the file.
    const std::string before = Read("Regole.txt");
    const Ran r = Rules(s.args);
    EXPECT_EQ(r.code, s.code) << s.args[1] << " " << r.err;
    if (s.out) {
      EXPECT_EQ(r.out, s.out) << s.args[1];
    }
    if (s.code != 0) {
      EXPECT_EQ(Read("Regole.txt"), before) << s.args[1];
    }
  }
  const Ran shown = Rules({});
  EXPECT_EQ(shown.out, "riposo;12\ndi fila;5\nmin di fila;1\nliberi di fila;1\nsabato;L\ndomenica;C=2\n"
                       "festa;02/06;Festa della Repubblica\nNome 1;giorni=12\n");
  EXPECT_EQ(shown.err, "");
  const std::string file = Read("Regole.txt");
  // The line ends on both sides make this match a whole line, and show that the file has CRLF
  // where the listing has a bare LF.
  EXPECT_NE(file.find("\r\nriposo;12\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\r\nNome 1;giorni=12\r\n"), std::string::npos) << file;

  // A line another hand wrote that cannot stand is told with its line.
  Write("Regole.txt", file + "Nessuno;giorni=3\r\n");
  const Ran told = Rules({});
  // A line that can't be applied is only a warning: the listing still succeeds.
  EXPECT_EQ(told.code, 0);
  EXPECT_NE(told.err.find("Regole.txt: line "), std::string::npos) << told.err;
  EXPECT_NE(told.err.find("\"Nessuno\" is the name of no worker (not applied)"), std::string::npos) << told.err;

  // While a window holds the folder, nothing is written.
  const int fd = ::open(Path("").c_str(), O_RDONLY | O_DIRECTORY);
  // A shared flock conflicts only with an exclusive one. It lasts until fd is closed, so it still
  // stands when --even-if-open gets through.
  ASSERT_EQ(::flock(fd, LOCK_SH), 0);
  const std::string held = Read("Regole.txt");
  const Ran refused = Rules({"set", "riposo=10"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(Read("Regole.txt"), held);
  EXPECT_EQ(Rules({"set", "riposo=10", "--even-if-open"}).code, 0);
  ::close(fd);
}

// A part-time worker over their days and an extra holiday: check says
// them, in the JSON and the text.
TEST_F(CliRules, CheckFollowsTheFile) {
  const int weekday[4] = {1, 0, 1, 0}, saturday[4] = {0, 0, 0, 0};
  Write("Orsel.Cfg", Config(4, weekday, saturday));
  ASSERT_EQ(RunCli({"-C", Path(""), "develop", "5", "2024"}).code, 0);
  const Ran plain = RunCli({"-C", Path(""), "check", "--json", "Mag2024.ORS"});
  ASSERT_NE(plain.code, 1) << plain.err;
  EXPECT_EQ(plain.out.find("\"shift_not_allowed\""), std::string::npos);

  // The month isn't developed again after this: check must apply the new rules to cells already
  // written.
  ASSERT_EQ(Rules({"set", "Nome 1", "turni=A"}).code, 0);
  ASSERT_EQ(Rules({"set", "Nome 2", "giorni=3"}).code, 0);
  ASSERT_EQ(Rules({"holiday", "add", "02/05/2024", "Ponte"}).code, 0);
  const Ran k = RunCli({"-C", Path(""), "check", "--json", "Mag2024.ORS"});
  // Rows count from 1, so row 2 is Nome 2, the one limited to 3 days.
  EXPECT_NE(k.out.find("\"rule\": \"days_over\", \"row\": 2"), std::string::npos) << k.out;
  EXPECT_NE(k.out.find("{\"day\": 2, \"kind\": \"holiday\""), std::string::npos) << "the extra holiday";
  const Ran text = RunCli({"-C", Path(""), "check", "Mag2024.ORS"});
  EXPECT_NE(text.out.find("Nome 2: "), std::string::npos);
  EXPECT_NE(text.out.find(" giorni, max 3"), std::string::npos) << text.out;
}

TEST(RulesHelp, TheUsageAndTheManualNameEveryRule) {
  const Ran help = RunCli({"--help"});
  EXPECT_NE(help.out.find("rules"), std::string::npos);
  const Ran check = RunCli({"check", "--help"});
  const Ran rules = RunCli({"rules", "--help"});
  std::string manual;
  // The wide MANWIDTH makes it less likely that a line break splits a phrase searched for below.
  EXPECT_EQ(support::Shell(std::string("LC_ALL=C.UTF-8 MANWIDTH=200 man -l '") + ORSEL_CLI_MANUAL + "'", manual), 0);
  for (const char* s : {"rules set [NAME] KEY=VALUE", "rules unset [NAME] KEY", "rules holiday add DATE [DESCRIPTION]",
                        "Regole.txt", "liberi di fila", "fine settimana"})
    EXPECT_NE(manual.find(s), std::string::npos) << s;
  for (const RuleRow& row : RuleRows()) {
    // The table's texts are in code page 437 and must become UTF-8 before they can match the
    // output.
    const std::string line = std::string(row.name) + "  " + platform::cp437_to_utf8(row.text);
    EXPECT_NE(check.out.find(line), std::string::npos) << line;
    EXPECT_NE(rules.out.find(line), std::string::npos) << line;
    EXPECT_NE(manual.find(row.name), std::string::npos) << row.name << ": the manual names every rule";
  }
}

}  // namespace
}  // namespace apptest
