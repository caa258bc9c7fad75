// The working folder is this program's while it runs: a second program
// started in the same folder asks "Orsel è già aperto in questa cartella" /
// "Continuare ?" before it goes on (a No ends it); an orsel-cli at work
// there is waited for a moment, then asked about ("orsel-cli sta
// scrivendo"). A program alone in its folder removes the temporaries that
// saves killed between write and rename left behind, and finishes saves
// into hard-linked files that were cut off, saying each ("File
// ripristinato:"). The lock is on the folder itself: nothing is added to it.
#pragma once

#include "rota/core/own_files.h"

// Taken once the screen can be seen; let go when the program ends or dies,
// and when this goes out of scope (a runner that unwinds the program).
class FolderHold {
 public:
  FolderHold();
  ~FolderHold();
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;

  // True when saves cut off were finished (and said): the files read
  // before may have changed.
  bool finished_saves() const { return finished_; }

  // Alone in the folder: removes the temporaries that saves killed between
  // write and rename left behind and puts back the calendar folders an
  // export cut off. Nothing of it shows, so it waits until the start-up's
  // questions are answered.
  void Tidy() const;

 private:
  bool finished_ = false;
  bool alone_ = false;
};
