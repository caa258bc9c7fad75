// orsel: the program in a real window.
#include "desktop/window_icon.h"
#include "platform/sdl/sdl.h"
#include "rota/app/orsel.h"

int main(int argc, char** argv) {
  platform::sdl::set_identity({ORSEL_APP_ID, kWindowIcon, kWindowIconSize});
  platform::sdl::install();
  SetTextFolderNearProgram(ORSEL_SOURCE_TEXTS);
  return OrselMain(argc, argv);
}
