/*
 * Holds the one AppState, and restarts it by assigning a default-made one.
 */
#include "rota/app/app_state.h"

AppState app;

void ResetApp() { app = AppState(); }
