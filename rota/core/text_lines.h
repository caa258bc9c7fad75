// A text file of lines that a person keeps in an editor and the program
// changes a line at a time (Assenze.txt, Regole.txt): read whatever the
// editor saved, and written back so that every line the program did not
// change keeps its bytes.
//
// Reading:
// - UTF-8, or code page 437: a file that ends with a Ctrl-Z (as files
//   written by DOS tools end) is code page 437; else a file that starts
//   with a byte-order mark, or whose lines that are UTF-8 with a letter
//   beyond ASCII are at least as many as the lines that are not UTF-8, is
//   UTF-8, and each line that is not is read as code page 437 and told;
//   else code page 437;
// - a Ctrl-Z ends the file only as its last bytes; one inside is told with
//   its line, blocks the file (its lines are not to be applied) and keeps
//   it from being rewritten, so that nothing after it is lost;
// - line ends CR LF or LF; the byte-order marks it starts with (an editor
//   may have put two) are no part of the first line.
//
// Writing: the marks it started with, then each line, unchanged ones as
// they were read, changed and new ones in the file's encoding with its line
// end (that of its first line that has one; CR LF for a new file),
// then the closing Ctrl-Z it had; a byte-order mark or a Ctrl-Z is added
// when the lines would otherwise read back in the other encoding. Through
// the crash-safe writer (platform/dos.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/result.h"

// Something a file says that the program cannot take as it stands.
struct LineNotice {
  int line = 0;           // 1-based; 0: the file as a whole
  std::string text;       // plain English (UTF-8), for standard error
  std::string italian;    // the same in Italian (code page 437), for the window
  bool blocking = false;  // the file's lines are not to be applied
};

class TextLines {
 public:
  // No file.
  TextLines() = default;

  // The file at path (found whatever its case): none when missing; fails
  // with the reason when something that is not a regular file has the name
  // (saying what it is), or it cannot be read, or it is too large.
  static Result<TextLines> Read(const char* path);

  bool exists() const { return exists_; }
  std::size_t size() const { return lines_.size(); }
  // Line i (0-based) as UTF-8, without its end.
  const std::string& operator[](std::size_t i) const { return lines_[i].text; }

  // What reading found: lines read as code page 437 in a UTF-8 file, a
  // Ctrl-Z inside.
  std::vector<LineNotice> notices() const;
  // False when a rewrite would lose what the file holds (a Ctrl-Z inside).
  bool rewritable() const { return ctrl_z_line_ == 0; }

  // Changes, text as UTF-8 without a line end; each marks the file as there.
  void Replace(std::size_t i, std::string text);
  void Insert(std::size_t i, std::string text);
  void Append(std::string text) { Insert(lines_.size(), std::move(text)); }
  void Erase(std::size_t i);

  // The bytes Write puts on disk.
  std::string Bytes() const;
  // Writes the file crash-safe; fails with the reason, writing nothing,
  // when it is not rewritable or the write fails.
  Status Write(const char* path) const;

  // The file's bytes as read (as Read finds them on disk), for a test or
  // a fuzz target.
  static TextLines FromBytes(const std::string& bytes);

 private:
  struct Line {
    std::string text;  // UTF-8
    std::string raw;   // the bytes read, without the end
    std::string end;   // "\r\n", "\n", or "" for a last line without one
    bool changed = true;
    bool read_as_cp437 = false;  // not UTF-8 in a UTF-8 file
    bool holds_ctrl_z = false;
  };

  bool exists_ = false;
  bool utf8_ = true;
  int ctrl_z_line_ = 0;  // the first line read with a Ctrl-Z inside
  std::string marks_;  // the byte-order marks the file starts with
  std::string tail_;   // the Ctrl-Z that closed it
  std::string eol_ = "\r\n";  // the line end of changed and new lines
  std::vector<Line> lines_;
};
