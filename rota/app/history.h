// Undo and redo of the month shown. Every change to it (a cell, a
// development, Copri, an absence, the list of workers, the setup) is a step:
// Ctrl+Z takes the last one back, Ctrl+Y or Ctrl+Shift+Z makes it again. A
// step holds the month as it was before and after it, and the bytes of each
// file beside the month that it wrote (Assenze.txt, Regole.txt, and
// Orsel.Cfg when a rename's offer saved it); an undo
// writes those back the way every save is written, and only over what the
// step left there. A month step or a load starts afresh. After an undo the
// month is unsaved unless it is back where it was last saved.
//
// A command calls RecordStep before it changes anything, and every writer of
// a file beside the month calls NoteFileChange before it writes: that is
// all a new command needs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "rota/app/renames.h"
#include "rota/core/month.h"

// Opens a step named label ("Annulla: label" on the main screen). The step
// closes at the next RecordStep, undo or redo, or at the end of the loop's
// pass; one that changed nothing is dropped.
void RecordStep(const char* label);
// The file `name` is about to be written by the open step: its bytes as
// they are go into the step. Nothing happens without an open step.
void NoteFileChange(const char* name);
// Closes the open step, if any.
void CloseStep();

void Undo();
void Redo();

// The month shown was loaded, emptied or taken back: no steps. saved: it
// stands as its file has it.
void StartHistory(bool saved);
// The month shown was written to its file.
void MarkSaved();

// The line under the main window that says what Ctrl+Z and Ctrl+Y would
// do, drawn again when that changed.
void ShowHistoryStatus();

// What the history keeps (AppState::history).
struct MarkedCell {
  int row, day;  // row of the list, day 1..31
};
struct Scene {
  Month month;  // every record, not only the first NT
  int ini = 0, pe = 0;
  std::vector<Rename> renames;
  std::vector<MarkedCell> covered;  // the cells Copri marked
};
struct FileChange {
  std::string name;
  bool known = false;  // both sides were read
  std::optional<std::string> before, after;  // the bytes; none: no file
};
struct HistoryStep {
  std::string label;
  Scene before, after;
  int before_id = 0, after_id = 0;
  std::vector<FileChange> files;
};
struct History {
  static constexpr std::size_t kMaxSteps = 200;
  std::deque<HistoryStep> done;     // oldest first
  std::vector<HistoryStep> undone;  // the last undone last
  std::optional<HistoryStep> open;
  int shown = 0;   // the scene on screen
  int saved = 0;   // the scene its file holds; -1 for none
  int next = 0;    // the last id given
  std::string status;  // the status line as last drawn
};
