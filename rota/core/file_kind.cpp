/*
 * Names, in English or Italian, what stands where a regular file was expected. Both functions give
 * an empty string when the kind has no row in WORDS, which callers read as no objection.
 */
#include "rota/core/file_kind.h"

#include "platform/dos.h"

namespace {

struct Words {
  dos::Entry kind;
  const char* english;
  const char* italian;
};

constexpr Words WORDS[] = {
    {dos::Entry::folder, "a folder", "una cartella"},
    {dos::Entry::pipe, "a pipe", "una pipe"},
    {dos::Entry::device, "a device", "un dispositivo"},
    {dos::Entry::socket, "a socket", "un socket"},
    {dos::Entry::link_loop, "a loop of symbolic links", "un giro di collegamenti"},
    {dos::Entry::other, "", "qualcosa che non \x8a un file"},
};

const Words* Of(const char* name) {
  const dos::Entry kind = dos::entry_kind(name);
  for (const Words& w : WORDS)
    if (w.kind == kind) return &w;
  return nullptr;
}

}  // namespace

std::string NotAFile(const char* name) {
  const Words* w = Of(name);
  if (w == nullptr) return "";
  // The row for other kinds has no English words, so the sentence ends before "but".
  return std::string("not a regular file") + (*w->english ? std::string(" but ") + w->english : "");
}

std::string NonUnFile(const char* name) {
  const Words* w = Of(name);
  return w ? w->italian : "";
}
