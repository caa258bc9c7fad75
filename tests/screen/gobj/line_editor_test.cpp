/*
 * Drives the text editing of a button through scripted events and checks the resulting string, the
 * frames drawn on the way and the character rules of CheckValid. A script is queued with Post
 * before Get is called, since Get reads events until one of them ends the edit. Enter or a mouse
 * release keeps the text, Escape brings back the starting one.
 */
#include <cstring>
#include <string>

#include "GOBJ/PulText.h"
#include "screen.h"

namespace gobjtest {
namespace {

using Editor = Screen;

const InputEvent ENTER = K(13), ESCAPE = K(27), BKSP = K(8), INS = X(S_INS), HOME = X(S_HOME), END_ = X(S_END),
                 LEFT = X(S_LEFT), RIGHT = X(S_RIGHT), DELETE = X(S_DEL);

// The cast keeps characters from 0x80 up positive where char is signed.
std::vector<InputEvent> Typed(const char* s) {
  std::vector<InputEvent> v;
  for (; *s; ++s) v.push_back(K(static_cast<unsigned char>(*s)));
  return v;
}

// Takes the left list by value, so appending leaves the caller's list untouched and scripts can be
// chained from Typed pieces and key lists.
std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

PulText Field(const char* label) {
  PulText b;
  b.SetShow(100, 100, 300, 124, fnorm, label, tnorm, pul);
  return b;
}

// Returns a std::string, so the text outlives the local button.
std::string Edit(const char* label, int mode, int nc, const std::vector<InputEvent>& keys) {
  PulText b = Field(label);
  Post(keys);
  b.Get(mode, nc);
  return b.s;
}

struct EditCase {
  const char* name;
  const char* label;
  int mode, nc;
  std::vector<InputEvent> keys;
  const char* result;
};

// The table below keeps a c_str() of this string, so it must outlive the table; a temporary would
// leave a dangling pointer. 25 is the length at which typing stops, even with nc 0 or 30.
const std::string A25(25, 'a');

// The caret starts at the end and typing overwrites until INS is pressed. An edit whose result
// breaks the mode is refused as a whole: in "A.B" with mode 6, HOME, RIGHT, BKSP would leave ".B",
// which has no name before the point, so nothing changes. A label that is itself invalid is
// replaced by an empty text, and Escape then restores that empty text.
TEST_F(Editor, Keys) {
  const EditCase cases[] = {
      {"typing at the end appends", "AB", 0, 25, Typed("C") + std::vector{ENTER}, "ABC"},
      {"overwrite replaces at the caret", "ABC", 0, 25, std::vector{HOME} + Typed("X") + std::vector{ENTER}, "XBC"},
      {"insert puts in at the caret", "ABC", 0, 25, std::vector{INS, HOME} + Typed("X") + std::vector{ENTER}, "XABC"},
      {"backspace takes the one before", "ABC", 0, 25, {LEFT, BKSP, ENTER}, "AC"},
      {"delete takes the one at the caret", "ABC", 0, 25, {HOME, DELETE, ENTER}, "BC"},
      {"caret moves", "ABC", 0, 25, std::vector{HOME, RIGHT} + Typed("X") + std::vector{END_} + Typed("Y") + std::vector{ENTER}, "AXCY"},
      {"keys at the limits change nothing", "AB", 0, 25, std::vector{RIGHT, END_, DELETE, HOME, LEFT, BKSP, HOME} + Typed("Z") + std::vector{ENTER}, "ZB"},
      {"space is a character", "A", 0, 25, Typed(" B") + std::vector{ENTER}, "A B"},
      {"other keys are ignored", "A", 0, 25, {K(9), X(59), K(1), ENTER}, "A"},
      {"full text refuses insert", "A", 3, 1, std::vector{INS} + Typed("B") + std::vector{ENTER}, "A"},
      {"full text takes overwrite at 0", "A", 3, 1, std::vector{HOME} + Typed("B") + std::vector{ENTER}, "B"},
      {"full text refuses at the end", "A", 3, 1, Typed("B") + std::vector{ENTER}, "A"},
      {"sign put in front", "12", 4, 25, std::vector{INS, HOME} + Typed("-") + std::vector{ENTER}, "-12"},
      {"sign refused inside", "12", 4, 25, Typed("-") + std::vector{ENTER}, "12"},
      {"second point refused", "3.5", 5, 25, Typed(".") + std::vector{INS, HOME} + Typed(".") + std::vector{ENTER}, "3.5"},
      {"refused deletion", "A.B", 6, 12, {HOME, RIGHT, BKSP, ENTER}, "A.B"},
      {"nc 0 allows 25", "", 0, 0, Typed((A25 + "bbbbb").c_str()) + std::vector{ENTER}, A25.c_str()},
      {"nc 30 allows 25", "", 0, 30, Typed((A25 + "bbbbb").c_str()) + std::vector{ENTER}, A25.c_str()},
      {"label longer than nc does not grow", "ABCDEFGHIJ", 0, 5, Typed("X") + std::vector{ENTER}, "ABCDEFGHIJ"},
      {"label longer than nc still overwrites", "ABCDEFGHIJ", 0, 5, std::vector{HOME} + Typed("X") + std::vector{ENTER}, "XBCDEFGHIJ"},
      {"escape restores the label", "ABC", 0, 25, std::vector{INS, HOME, DELETE} + Typed("XYZ") + std::vector{BKSP, ESCAPE}, "ABC"},
      {"invalid label starts empty", "A B", 3, 25, Typed("Z") + std::vector{ENTER}, "Z"},
      {"invalid label stays empty on escape", "A B", 3, 25, {ESCAPE}, ""},
      {"release anywhere confirms", "AB", 0, 25, Typed("C") + std::vector{M(600, 400, 1), M(600, 400, 0), ESCAPE}, "ABC"},
      {"a press alone does not", "AB", 0, 25, Typed("C") + std::vector{M(600, 400, 1), ESCAPE}, "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case confirmed by a mouse release still has an ESCAPE behind it in its script, which
    // must not reach the next edit.
    platform::input::reset();
    EXPECT_EQ(Edit(c.label, c.mode, c.nc, c.keys), c.result);
  }
}

// The text stays where the label stands: corner ((x1+x2)/2 - w/2 + 1,
// (y1+y2)/2 - (h-1)/2) for a centred label; a yellow caret from two pixels
// above the text to one below it; a change clears (cx-2, cy-2)-(cx+w+1,
// cy+h+h/4) in the face colour before the new text is drawn.
TEST_F(Editor, DrawsTextCaretAndClearsBehind) {
  // Keeps a frame only when it differs from the last one kept, so idle polls add nothing. Three
  // remain: the start, after "C" and after LEFT.
  std::vector<Frame> frames;
  backend.on_pump = [&] {
    Frame f = Snapshot();
    if (frames.empty() || f != frames.back()) frames.push_back(std::move(f));
  };
  // Marks on the face at the corners of the first clear, and just outside it.
  const auto marks = [] {
    // For "AB" the text corner is (193, 109), so the clear covers (191, 107)-(210, 119). The first
    // four points are its corners and must vanish; the last three lie one pixel outside.
    for (auto [x, y] : {std::pair{191, 107}, {210, 119}, {191, 119}, {210, 107}, {190, 107}, {211, 119}, {191, 120}})
      putpixel(x, y, 5);
  };
  PulText b = Field("AB");
  // Drawn after the button, whose face would cover them, and before Get starts.
  marks();
  Post(Typed("C") + std::vector{LEFT, ESCAPE});
  b.Get(0, 25);
  // Taken now because expect resets the surface and draws over it.
  const Frame after = Snapshot();
  ASSERT_EQ(frames.size(), 3u);

  // Rebuilds a frame by replaying the drawing steps in order on a fresh button. A pair with a
  // caret draws the text and the caret before that character; a caret of -1 stands for clearing
  // the area of that text.
  const auto expect = [&](std::initializer_list<std::pair<const char*, int>> texts) {
    platform::reset_surface();
    Field("AB");
    marks();
    for (auto [text, caret] : texts) {
      // 8x8 font: w = 8n, h = 8; the corner is (201 - 4n, 109).
      const int n = static_cast<int>(std::strlen(text)), cx = 201 - 4 * n, cy = 109;
      if (caret < 0) {
        setfillstyle(SOLID_FILL, 7);
        bar(cx - 2, cy - 2, cx + 8 * n + 1, cy + 8 + 2);
        continue;
      }
      DText2(cx, cy, text, 0, 0, 1, 1, 0, 2, 15, 0);
      setcolor(14);
      // For "AB" with the caret at 2 this is x 208, from y 107 to 117.
      line(cx + 8 * caret - 1, cy - 2, cx + 8 * caret - 1, cy + 8);
    }
    return Snapshot();
  };
  EXPECT_TRUE(SameFrame(frames[0], expect({{"AB", 2}})));
  // The clear is sized by the old text, "AB", and comes before "ABC" is drawn.
  EXPECT_TRUE(SameFrame(frames[1], expect({{"AB", 2}, {"AB", -1}, {"ABC", 3}})));
  EXPECT_TRUE(SameFrame(frames[2], expect({{"AB", 2}, {"AB", -1}, {"ABC", 3}, {"ABC", -1}, {"ABC", 2}})));
  // After the edit the button is drawn as before.
  platform::reset_surface();
  // The mark at (191, 120) lies below the cleared areas, so this match needs the face to be
  // painted again when the edit ends.
  Field("AB");
  EXPECT_TRUE(SameFrame(after, Snapshot()));
}

// Modes 1 to 3 take ASCII letters, digits, or both; 4 adds a leading sign and 5 also a single
// point; 6 takes a name of up to 8 characters with an extension of up to 3. Mode 0 refuses the tab
// but takes 0x85, and the modes outside 0 to 6 tried here accept even control characters.
// Unfinished texts such as "-", "." and "A." must pass, or "-12" could not be typed from its first
// key.
TEST_F(Editor, CheckValidModes) {
  struct Case {
    const char* s;
    int mode, ok;
  } cases[] = {
      {"", 0, 1}, {"", 2, 1}, {"", 6, 1}, {"", 99, 1},
      {"Rossi M.", 0, 1}, {"a\tb", 0, 0}, {"\x85", 0, 1},
      {"AbZz", 1, 1}, {"Ab1", 1, 0}, {"\x85", 1, 0}, {"A B", 1, 0},
      {"0129", 2, 1}, {"12a", 2, 0}, {"-1", 2, 0},
      {"A1b2", 3, 1}, {"A_1", 3, 0}, {"A B", 3, 0},
      {"-12", 4, 1}, {"+7", 4, 1}, {"-", 4, 1}, {"1-2", 4, 0}, {"--1", 4, 0}, {"1.5", 4, 0},
      {"3.5", 5, 1}, {"-.5", 5, 1}, {".", 5, 1}, {"3.5.", 5, 0}, {"1..2", 5, 0}, {"1-", 5, 0},
      {"A", 6, 1}, {"ABCDEFGH", 6, 1}, {"ABCDEFGH.XYZ", 6, 1}, {"GEN2024.ORS", 6, 1}, {"A.", 6, 1},
      {"!#$%&'()", 6, 1}, {"-^{}~@_`", 6, 1},
      {".ORS", 6, 0}, {"ABCDEFGHI", 6, 0}, {"A.B.C", 6, 0}, {"A.BCDE", 6, 0}, {"ABCDEFGHI.X", 6, 0},
      {"A B", 6, 0}, {"A\"", 6, 0}, {"A*", 6, 0}, {"A+", 6, 0}, {"A,", 6, 0}, {"A/", 6, 0},
      {"A:", 6, 0}, {"A;", 6, 0}, {"A<", 6, 0}, {"A=", 6, 0}, {"A>", 6, 0}, {"A?", 6, 0},
      {"A[", 6, 0}, {"A\\", 6, 0}, {"A]", 6, 0}, {"A|", 6, 0}, {"A\x7f", 6, 0}, {"\x85", 6, 0},
      {"\x01 anything", 7, 1}, {"\x01", -1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckValid(c.s, c.mode), c.ok) << '"' << c.s << "\" mode " << c.mode;
}

}  // namespace
}  // namespace gobjtest
