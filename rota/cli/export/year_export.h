// The year's export in the helper: argv as the helper got it, argv[1]
// being "--year". Gives the exit code.
#pragma once

int ExportYear(int argc, char** argv);
