#include "rota/app/history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "GOBJ/cursor.h"
#include "RUNLIB/dialogs.h"
#include "RUNLIB/files.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "rota/app/app_state.h"
#include "rota/app/month_table.h"
#include "rota/app/screen.h"
#include "rota/core/shown_month.h"
#include "rota/core/state.h"

namespace {

History& H() { return app.history; }

Scene Take() {
  Scene s;
  s.month = MonthShown();
  // The records past the list come back with an insertion or a larger team.
  std::copy(L + s.month.workers, L + MAXLAV, s.month.row + s.month.workers);
  s.ini = ini;
  s.pe = pe;
  s.renames = app.renames;
  s.covered = app.grid.covered;
  return s;
}

void Put(const Scene& s) {
  ShowMonth(s.month);
  std::copy(s.month.row + s.month.workers, s.month.row + MAXLAV, L + s.month.workers);
  ini = s.ini;
  pe = s.pe;
  app.renames = s.renames;
  app.grid.covered = s.covered;
}

bool SameRenames(const std::vector<Rename>& a, const std::vector<Rename>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Rename& x, const Rename& y) { return x.from == y.from && x.to == y.to; });
}

// What the month shows and keeps, bytes past a name's end aside; the list's
// position and Copri's marks alone are no change.
bool Same(const Scene& a, const Scene& b) {
  const Month &x = a.month, &y = b.month;
  if (x.month != y.month || x.year != y.year || x.workers != y.workers || x.developed != y.developed ||
      !(x.staffing == y.staffing) || !SameRenames(a.renames, b.renames))
    return false;
  for (int i = 0; i <= NSHIFT; ++i)
    if (x.shifts.letter[i] != y.shifts.letter[i] || std::strcmp(x.shifts.desc[i], y.shifts.desc[i]) != 0) return false;
  for (int r = 0; r < MAXLAV; ++r)
    if (std::strcmp(x.row[r].nom, y.row[r].nom) != 0 || std::memcmp(x.row[r].tur, y.row[r].tur, MAXGIO) != 0)
      return false;
  return true;
}

// The bytes of a file, none for no file; false when it is there and cannot
// be read (a folder in its place, a read error).
bool ReadBytes(const std::string& name, std::optional<std::string>* bytes) {
  bytes->reset();
  if (!dos::exists(name.c_str())) return true;
  std::FILE* f = dos::fopen(name.c_str(), "rb");
  if (f == nullptr) return false;
  std::string s;
  char buf[8192];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (ok) *bytes = std::move(s);
  return ok;
}

// Puts bytes at name as every save does (none: removes the file). False,
// after the user was told, when it could not.
bool WriteBytes(const std::string& name, const std::optional<std::string>& bytes) {
  if (!bytes) return !dos::exists(name.c_str()) || dos::remove(name.c_str()) == 0;
  return Fsave(name.c_str(), [&bytes](const char* to) {
           std::FILE* f = dos::fopen(to, "wb");
           if (f == nullptr) return 0;
           const bool wrote = std::fwrite(bytes->data(), 1, bytes->size(), f) == bytes->size();
           return std::fclose(f) == 0 && wrote ? 1 : 0;
         }) != 0;
}

// The step's files as they were before it (back) or after it. A file that
// changed since, outside the program, is left as it is and said; when one
// cannot be written, those written before it are put back and the result
// is false.
bool PutFiles(const HistoryStep& s, bool back) {
  struct Done {
    const FileChange* f;
    std::optional<std::string> was;
  };
  std::vector<Done> done;
  for (std::size_t i = 0; i < s.files.size(); ++i) {
    const FileChange& f = s.files[back ? s.files.size() - 1 - i : i];
    if (!f.known) continue;
    std::optional<std::string> now;
    if (!ReadBytes(f.name, &now) || now != (back ? f.after : f.before)) {
      Messaggio("Annulla", "Cambiato nel frattempo:", f.name.c_str());
      continue;
    }
    if (!WriteBytes(f.name, back ? f.before : f.after)) {
      for (auto d = done.rbegin(); d != done.rend(); ++d) WriteBytes(d->f->name, d->was);
      return false;
    }
    done.push_back({&f, std::move(now)});
  }
  return true;
}

// After an undo or a redo: the month shown as it now stands.
void Shown(int id) {
  H().shown = id;
  SAL = id == H().saved ? 1 : 0;
  DisFin();
}

// Undo (back) or redo: the last step of `from` taken, its files first, and
// kept in `to`.
template <class From, class To>
void Move(From& from, To& to, bool back) {
  CloseStep();
  if (from.empty() || !PutFiles(from.back(), back)) return;
  HistoryStep s = std::move(from.back());
  from.pop_back();
  Put(back ? s.before : s.after);
  const int id = back ? s.before_id : s.after_id;
  to.push_back(std::move(s));
  Shown(id);
}

}  // namespace

void RecordStep(const char* label) {
  CloseStep();
  HistoryStep s;
  s.label = label;
  s.before = Take();
  s.before_id = H().shown;
  H().open = std::move(s);
  app.grid.covered_fresh = false;
}

void NoteFileChange(const char* name) {
  if (!H().open) return;
  std::vector<FileChange>& files = H().open->files;
  if (std::any_of(files.begin(), files.end(), [name](const FileChange& f) { return f.name == name; })) return;
  FileChange f;
  f.name = name;
  f.known = ReadBytes(f.name, &f.before);
  files.push_back(std::move(f));
}

void CloseStep() {
  if (!H().open) return;
  HistoryStep s = std::move(*H().open);
  H().open.reset();
  s.after = Take();
  bool changed = !Same(s.before, s.after);
  for (FileChange& f : s.files) {
    f.known = ReadBytes(f.name, &f.after) && f.known;
    changed = changed || (f.known && f.before != f.after);
  }
  if (!changed) return;
  // A step that changed only files leaves the month where it was.
  s.after_id = Same(s.before, s.after) ? s.before_id : ++H().next;
  // Copri's marks last until the next change.
  if (!app.grid.covered_fresh && !app.grid.covered.empty()) {
    app.grid.covered.clear();
    s.after.covered.clear();
    app.grid.redraw = true;
  }
  app.grid.covered_fresh = false;
  H().shown = s.after_id;
  H().done.push_back(std::move(s));
  if (H().done.size() > History::kMaxSteps) H().done.pop_front();
  H().undone.clear();
}

void Undo() { Move(H().done, H().undone, true); }

void Redo() { Move(H().undone, H().done, false); }

void StartHistory(bool saved) {
  std::string drawn = std::move(H().status);
  H() = History();
  H().status = std::move(drawn);
  if (!saved) H().saved = -1;
  app.grid.covered.clear();
}

void MarkSaved() {
  CloseStep();
  H().saved = H().shown;
}

void ShowHistoryStatus() {
  constexpr int X1 = 10, X2 = 629, Y = 471, REDO_X = 330;
  const std::string undo = H().done.empty() ? "" : "Annulla: " + H().done.back().label;
  const std::string redo = H().undone.empty() ? "" : "Ripeti: " + H().undone.back().label;
  const std::string status = undo + '\n' + redo;
  if (status == H().status) return;
  H().status = status;
  HiddenCursor hide;
  setfillstyle(SOLID_FILL, CYAN);
  bar(X1, Y, X2, Y + 7);
  const TStyle plain = {0, 0, 1, 0, 0, 2};
  DText(X1 + 3, Y, undo.c_str(), plain, BLACK, BLACK);
  DText(REDO_X, Y, redo.c_str(), plain, BLACK, BLACK);
}
