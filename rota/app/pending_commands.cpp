// Stand-in for the Setup dialog while its screens are being written, so the
// program links and runs without them: it does nothing. It drops out as
// soon as the real source is in the tree, and is weak besides.
#include "rota/app/setup_dialog.h"

#if !__has_include("rota/app/setup_dialog.cpp")
__attribute__((weak)) void ChangeOptions(int) {}
#endif
