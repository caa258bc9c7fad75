// orsel-export: the export helper the window and orsel-cli run. It reads a
// request (rota/export/seam/request.h) on its standard input and writes
// the files it made on its standard output, or why it could not on its
// standard error with exit 1. A program of its own because it alone loads
// the formats' libraries (cairo, libxlsxwriter, libical): the window and
// orsel-cli start without them, and it needs nothing of theirs.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/helper_program.h"
#include "rota/export/render.h"

int main() {
  std::string in;
  char buf[65536];
  ssize_t n;
  while ((n = ::read(STDIN_FILENO, buf, sizeof buf)) != 0) {
    if (n > 0) in.append(buf, static_cast<std::size_t>(n));
    else if (errno != EINTR) {
      std::perror("orsel-export: standard input");
      return 1;
    }
  }
  Result<rota_export::Request> request = rota_export::DecodeRequest(in);
  Result<std::vector<rota_export::NamedBytes>> files =
      request ? rota_export::Render(*request) : Result<std::vector<rota_export::NamedBytes>>(request.failure());
  if (!files) {
    std::fprintf(stderr, "%s\n", files.why().c_str());
    return 1;
  }
  const std::string out = rota_export::EncodeFiles(*files);
  if (!platform::write_whole(STDOUT_FILENO, out)) {
    std::perror("orsel-export: standard output");
    return 1;
  }
  return 0;
}
