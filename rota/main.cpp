// orsel: the program in a real window.
#include "platform/sdl/sdl.h"
#include "rota/app/orsel.h"

int main(int argc, char** argv) {
  platform::sdl::install();
  SetTextFolderNearProgram(ORSEL_SOURCE_TEXTS);
  return OrselMain(argc, argv);
}
