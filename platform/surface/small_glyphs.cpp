// Hand-drawn pictures of the stroked font at size 4.
//
// Rows 0-5 hold the capitals and the ascenders, rows 2-5 the small letters,
// rows 6-7 the descenders; row 5 is the baseline. Stems stand on whole
// columns, bowls are round (an o has no corner pixels), and every letter
// keeps what tells it from its neighbours: the single-storey a joins its
// bowl to a stem, c and e open to the right, I has serifs and l none, 1 a
// flag, 6 and 9 a diagonal, 3 a flat top.
#include "platform/surface/small_glyphs.h"

#include <cstring>

#include "platform/surface/font_data.h"

namespace platform::surface {
namespace {

// A sheet of glyphs side by side: the bytes they are for, and eight rows in
// which the glyphs are separated by one space ('#' ink, '.' blank).
struct Sheet {
  const char* bytes;
  const char* rows[kSmallHeight];
};

constexpr Sheet kSheets[] = {
    {"abcdefghijklm",
     {".... #... .... ...# .... .## .... #... # .# #... # .....",
      ".... #... .... ...# .... .#. .... #... . .. #... # .....",
      ".### ###. .### .### .##. ### .### #.#. # .# #..# # ####.",
      "#..# #..# #... #..# #### .#. #..# ##.# # .# #.#. # #.#.#",
      "#.## #..# #... #..# #... .#. #..# #..# # .# ###. # #.#.#",
      ".#.# ###. .### .### .### .#. .### #..# # .# #..# # #.#.#",
      ".... .... .... .... .... ... ...# .... . .# .... . .....",
      ".... .... .... .... .... ... .##. .... . #. .... . ....."}},
    {"nopqrstuvwxyz",
     {".... .... .... .... ... .... ... .... ..... ..... .... .... ....",
      ".... .... .... .... ... .... #.. .... ..... ..... .... .... ....",
      "###. .##. ###. .### #.# .### ### #..# #...# #...# #..# #..# ####",
      "#..# #..# #..# #..# ##. ##.. #.. #..# .#.#. #.#.# .##. #..# ..#.",
      "#..# #..# #..# #..# #.. ..## #.. #..# .#.#. #.#.# .##. #..# .#..",
      "#..# .##. ###. .### #.. ###. .## .### ..#.. .#.#. #..# .### ####",
      ".... .... #... ...# ... .... ... .... ..... ..... .... ...# ....",
      ".... .... #... ...# ... .... ... .... ..... ..... .... .##. ...."}},
    {"ABCDEFGHIJKLM",
     {".##. ###. .### ###. #### #### .### #..# ### ...# #..# #... #...#",
      "#..# #..# #... #..# #... #... #... #..# .#. ...# #.#. #... ##.##",
      "#..# ###. #... #..# ###. ###. #... #### .#. ...# ##.. #... #.#.#",
      "#### #..# #... #..# #... #... #.## #..# .#. ...# ##.. #... #.#.#",
      "#..# #..# #... #..# #... #... #..# #..# .#. #..# #.#. #... #...#",
      "#..# ###. .### ###. #### #... .### #..# ### .##. #..# #### #...#",
      ".... .... .... .... .... .... .... .... ... .... .... .... .....",
      ".... .... .... .... .... .... .... .... ... .... .... .... ....."}},
    {"NOPQRSTUVWXYZ",
     {"#...# .###. ###. .###. ###. .### ##### #..# #...# #...# #...# #...# ####",
      "##..# #...# #..# #...# #..# #... ..#.. #..# #...# #...# .#.#. #...# ...#",
      "#.#.# #...# #..# #...# ###. .##. ..#.. #..# #...# #.#.# ..#.. .#.#. ..#.",
      "#..## #...# ###. #...# #.#. ...# ..#.. #..# .#.#. #.#.# ..#.. ..#.. .#..",
      "#...# #...# #... #..#. #..# ...# ..#.. #..# .#.#. #.#.# .#.#. ..#.. #...",
      "#...# .###. #... .##.# #..# ###. ..#.. .##. ..#.. .#.#. #...# ..#.. ####",
      "..... ..... .... ..... .... .... ..... .... ..... ..... ..... ..... ....",
      "..... ..... .... ..... .... .... ..... .... ..... ..... ..... ..... ...."}},
    {"0123456789",
     {".##. ..#. .##. #### ..#. #### ..#. #### .##. .##.",
      "#..# .##. #..# ..#. .##. #... .#.. ...# #..# #..#",
      "#..# ..#. ...# .##. #.#. ###. ###. ..#. .##. #..#",
      "#..# ..#. ..#. ...# #### ...# #..# ..#. #..# .###",
      "#..# ..#. .#.. #..# ..#. #..# #..# .#.. #..# ..#.",
      ".##. ..#. #### .##. ..#. .##. .##. .#.. .##. .#..",
      ".... .... .... .... .... .... .... .... .... ....",
      ".... .... .... .... .... .... .... .... .... ...."}},
    {" .,:;!?'\"()[]{}",
     {".. . .. . .. # .##. # #.# .# #. ## ## .## ##.",
      ".. . .. . .. # #..# # #.# #. .# #. .# .#. .#.",
      ".. . .. # .# # ...# . ... #. .# #. .# .#. .#.",
      ".. . .. . .. # ..#. . ... #. .# #. .# #.. ..#",
      ".. . .. . .. . .#.. . ... #. .# #. .# .#. .#.",
      ".. # .# # .# # .... . ... #. .# #. .# .#. .#.",
      ".. . #. . #. . .#.. . ... .# #. ## ## .## ##.",
      ".. . .. . .. . .... . ... .. .. .. .. ... ..."}},
    {"-+/\\*_=%&#<>@$^~|`",
     {"... ... ..# #.. ... .... ... #..# .#.. ..... ... ... .###. .#. .#. .... # #.",
      "... .#. ..# #.. #.# .... ... ...# #.#. .#.#. ..# #.. #...# ### #.# .... # .#",
      "... .#. .#. .#. .#. .... ### ..#. .#.. ##### .#. .#. #.### #.. ... .#.# # ..",
      "### ### .#. .#. #.# .... ... .#.. #.## .#.#. #.. ..# #.#.# ### ... #.#. # ..",
      "... .#. #.. ..# ... .... ### #... #.#. ##### .#. .#. #.### ..# ... .... # ..",
      "... .#. #.. ..# ... .... ... #..# .#.# .#.#. ..# #.. #.... ### ... .... # ..",
      "... ... ... ... ... .... ... .... .... ..... ... ... .###. .#. ... .... # ..",
      "... ... ... ... ... #### ... .... .... ..... ... ... ..... ... ... .... . .."}},
    // The accented capitals carry their accent in the top row over a
    // shortened letter; the accented i's over a shortened stem.
    {"\x8E\x8F\x90\x99\x9A\xA5\x8D\xA1\x8C\x8B",
     {"#..# .##. ..#. .#.#. .#.#. .#.# #.. ..# .#. #.#",
      ".##. .##. #### ..... ..... #.#. .#. .#. #.# ...",
      "#..# #..# #... .###. #...# #..# ... ... ... .#.",
      "#### #### ###. #...# #...# ##.# .#. .#. .#. .#.",
      "#..# #..# #... #...# #...# #.## .#. .#. .#. .#.",
      "#..# #..# #### .###. .###. #..# .#. .#. .#. .#.",
      ".... .... .... ..... ..... .... ... ... ... ...",
      ".... .... .... ..... ..... .... ... ... ... ..."}},
};

// Accents for the other accented letters, four columns wide like their base
// letters: rows 0-1 above a small letter, rows 6-7 for the cedilla.
struct AccentPicture {
  font_data::Accent accent;
  int row;
  const char* rows[2];
};
constexpr AccentPicture kAccents[] = {
    {font_data::Accent::kGrave, 0, {"#...", ".#.."}},
    {font_data::Accent::kAcute, 0, {"...#", "..#."}},
    {font_data::Accent::kCircumflex, 0, {".#..", "#.#."}},
    {font_data::Accent::kDiaeresis, 0, {"#..#", "...."}},
    {font_data::Accent::kTilde, 0, {".#.#", "#.#."}},
    {font_data::Accent::kRing, 0, {".##.", ".##."}},
    {font_data::Accent::kCedilla, 6, {"..#.", ".#.."}},
};

uint8_t row_bits(const char* from, int width) {
  uint8_t bits = 0;
  for (int x = 0; x < width; ++x)
    if (from[x] == '#') bits |= static_cast<uint8_t>(0x80 >> x);
  return bits;
}

// The index-th picture of a sheet row and its width.
const char* token(const char* row, long index, int& width) {
  for (long i = 0; i < index && row; ++i) {
    row = std::strchr(row, ' ');
    if (row) ++row;
  }
  if (!row) return nullptr;
  const char* end = std::strchr(row, ' ');
  width = static_cast<int>(end ? end - row : static_cast<long>(std::strlen(row)));
  return row;
}

// A picture whose rows disagree in width is no picture.
bool from_sheet(uint8_t byte, SmallPicture& out) {
  if (!byte) return false;
  for (const Sheet& sheet : kSheets) {
    const char* at = std::strchr(sheet.bytes, static_cast<char>(byte));
    if (!at) continue;
    int width = 0;
    for (int y = 0; y < kSmallHeight; ++y) {
      int w = 0;
      const char* row = token(sheet.rows[y], at - sheet.bytes, w);
      if (!row || w < 1 || w > 8 || (y > 0 && w != width)) return false;
      width = w;
      out.rows[y] = row_bits(row, width);
    }
    out.width = width;
    return true;
  }
  return false;
}

}  // namespace

bool small_picture(uint8_t byte, SmallPicture& out) {
  if (from_sheet(byte, out)) return true;
  const font_data::Composed& composed = font_data::kComposed[byte];
  if (composed.accent == font_data::Accent::kNone || !from_sheet(static_cast<uint8_t>(composed.base), out))
    return false;
  for (const AccentPicture& a : kAccents)
    if (a.accent == composed.accent)
      for (int y = 0; y < 2; ++y) out.rows[a.row + y] |= row_bits(a.rows[y], 4);
  return true;
}

}  // namespace platform::surface
