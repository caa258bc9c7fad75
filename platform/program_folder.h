// Where the running program lies, for the files installed with it (the
// help texts, the export helper and module): read from the system
// (/proc/self/exe), never from the working directory, argv or the
// environment, so no outside input changes what is found.
#pragma once

#include <string>

namespace platform {

// The running executable's folder with a trailing '/', after every
// symbolic link; empty when the system does not say.
std::string program_folder();

}  // namespace platform
