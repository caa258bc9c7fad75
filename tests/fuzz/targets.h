// The fuzz targets: one for each reader of outside bytes. A body takes the
// bytes, puts them where the reader finds them (a file in the working
// folder, or keys for the line editor), runs the real reader and checks what
// must hold whatever the bytes were. It needs a working folder of its own
// (ScratchFolder) and leaves the global state as it likes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

using Body = void (*)(const uint8_t* data, std::size_t size);

struct Target {
  const char* name;
  Body body;
};

void Config(const uint8_t* data, std::size_t size);        // LoadOptions, SaveOptions, the development after
void MonthFile(const uint8_t* data, std::size_t size);     // LeggiFile, ScriviFile, the development after
void Continuation(const uint8_t* data, std::size_t size);  // the previous month's file in the continuation and Sviluppa
void Viewer(const uint8_t* data, std::size_t size);        // ViewFile and its line reader
void MenuFile(const uint8_t* data, std::size_t size);      // LoadMenuFile, then the drop-downs shown
void Bmp(const uint8_t* data, std::size_t size);           // LoadImageFile, then drawn
void Compact(const uint8_t* data, std::size_t size);       // Image::Read and Write
void LineEditor(const uint8_t* data, std::size_t size);    // PulText::Get on keys, CheckValid in every mode
void Absences(const uint8_t* data, std::size_t size);      // AbsenceBook::Read and Write, the development and Copri
void Rules(const uint8_t* data, std::size_t size);         // TeamRules::Read, Write and Set, the check and Copri

inline constexpr Target kTargets[] = {
    {"config", Config},   {"month", MonthFile},     {"continuation", Continuation}, {"viewer", Viewer},
    {"menu", MenuFile},   {"bmp", Bmp},             {"compact", Compact},           {"line_editor", LineEditor},
    {"absences", Absences}, {"rules", Rules},
};

// The target of that name, or null.
const Target* Find(const char* name);

}  // namespace fuzz
