// orsel-script SCRIPT [DIR]: runs the program on the headless backend with
// the script's keys, clicks, waits and snapshots, in folder DIR (default:
// the working directory), and ends with the program's exit code (255 when
// the script ran out first). Snapshot names are relative to DIR.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/headless/headless.h"
#include "rota/app/orsel.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: orsel-script SCRIPT [DIR]\n");
    return 2;
  }
  platform::headless::install();
  const Status loaded = platform::headless::load_script(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "orsel-script: %s\n", loaded.why().c_str());
    return 2;
  }
  if (argc == 3 && ::chdir(argv[2]) != 0) {
    std::perror(argv[2]);
    return 2;
  }
  SetTextFolderNearProgram(ORSEL_SOURCE_TEXTS);
  char name[] = "orsel";
  char* args[] = {name, nullptr};
  int code;
  try {
    OrselMain(1, args);
    code = 0;
  } catch (const platform::ExitRequest& e) {
    code = e.code;
  }
  std::printf("exit %d\n", code);
  if (platform::headless::failed_snaps() > 0) std::fprintf(stderr, "orsel-script: some snapshots failed\n");
  return code;
}
