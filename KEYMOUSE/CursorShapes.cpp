// The 14 cursor shapes, drawn as pictures: '.' leaves the screen as it is
// (screen 1, cursor 0), '#' makes it black (0, 0), 'o' white (0, 1) and '~'
// inverts it (1, 1).
#include "KEYMOUSE/Mouse.h"

namespace {

// Turns a picture into the two masks, row by row and bit by bit. Each row must have its full 16
// characters: one of 15 still compiles, and its terminator, matching neither test below, becomes a
// black last pixel. The hot spot is a column and a row of the picture, counted from 0 at the top
// left, and is stored unchanged.
constexpr CursorShape shape(int hot_x, int hot_y, const char* const (&rows)[16]) {
  CursorShape s{hot_x, hot_y, {}};
  for (int y = 0; y < 16; ++y) {
    // Both words start at zero, which means black, and the pixels only add bits. In the second row
    // of kArrow, "#o#" followed by 13 dots, columns 3 to 15 give screen 0x1FFF and the 'o' in
    // column 1 gives cursor 0x4000.
    uint16_t screen = 0, cursor = 0;
    for (int x = 0; x < 16; ++x) {
      char c = rows[y][x];
      // The leftmost column is the most significant bit: x = 0 gives 0x8000 and x = 15 gives
      // 0x0001.
      uint16_t bit = static_cast<uint16_t>(0x8000u >> x);
      // The two tests are separate because '~' must pass both: the AND with 1 keeps the screen
      // pixel and the XOR with 1 then flips it. A character that passes neither, '#' or some
      // other, leaves both bits clear and the pixel black.
      if (c == '.' || c == '~') screen |= bit;
      if (c == 'o' || c == '~') cursor |= bit;
    }
    // Row y sits at the same place in each half: row 3 has its screen word at index 3 and its
    // cursor word at 19.
    s.mask[y] = screen;
    s.mask[16 + y] = cursor;
  }
  return s;
}

// Reverses the order of the 16 bits, which swaps left and right in one row of a mask: bit i moves
// to bit 15 - i. For the second row of kArrow 0x1FFF becomes 0xFFF8 and 0x4000 becomes 0x0002.
// Applied twice it gives back the same word.
constexpr uint16_t reversed(uint16_t w) {
  uint16_t r = 0;
  for (int i = 0; i < 16; ++i) r = static_cast<uint16_t>(r | (((w >> i) & 1) << (15 - i)));
  return r;
}

// Flips a shape left to right. The rows keep their indexes, so one loop serves all 32 words; both
// masks must be reversed alike or the white pixels would no longer lie over the cleared ones. The
// hot spot moves with the picture: columns run from 0 to 15, so the tip of kArrow at column 0 goes
// to column 15, still on row 0.
constexpr CursorShape mirrored(const CursorShape& s) {
  CursorShape m{15 - s.hot_x, s.hot_y, {}};
  for (int i = 0; i < 32; ++i) m.mask[i] = reversed(s.mask[i]);
  return m;
}

// 0: arrow pointing up-left, with a tail.
constexpr CursorShape kArrow = shape(0, 0, {
    "##..............",
    "#o#.............",
    "#oo#............",
    "#ooo#...........",
    "#oooo#..........",
    "#ooooo#.........",
    "#oooooo#........",
    "#ooooooo#.......",
    "#oooooooo#......",
    "#ooooo#####.....",
    "#oo#oo#.........",
    "#o#.#oo#........",
    "##..#oo#........",
    "#....#oo#.......",
    ".....#oo#.......",
    "......###.......",
});

}  // namespace

// The position in this table is the number given to Mouse::CM, so reordering entries changes the
// cursors its callers get. An entry left out at the end would be all zeros, a solid black square.
// The hot spot must sit on the pixel that points: column 8 for the tip of the nib in shape 3,
// column 7 in shape 4. Shape 8 is computed from kArrow and follows a change to it. The extern
// declaration in Mouse.h gives the table external linkage, which a constexpr object would
// otherwise lack.
constexpr CursorShape CURSORS[CURSOR_SHAPES] = {
    kArrow,
    // 1: pointing hand, index finger up
    shape(4, 0, {
        "....##..........",
        "...#oo#.........",
        "...#oo#.........",
        "...#oo#.........",
        "...#oo#.........",
        "...#oo#########.",
        ".###oo#oo#oo#oo#",
        "#oo#oo#oo#oo#oo#",
        "#oo#oo#oo#oo#oo#",
        "#oo#ooooooooooo#",
        "#oo#ooooooooooo#",
        "#oooooooooooooo#",
        "#oooooooooooooo#",
        "#oooooooooooooo#",
        "##oooooooooooo##",
        ".##############.",
    }),
    // 2: curved arrow, its head at the top left
    shape(0, 0, {
        "#######.........",
        "#ooooo#.........",
        "#oooo#..........",
        "#oooo#..........",
        "#ooooo#.........",
        "#oo##oo#........",
        "#o#..#oo#.......",
        "##....#oo#......",
        ".......#oo#.....",
        "........#oo#....",
        "........#oo#....",
        "........#oo#....",
        ".......#oo#.....",
        "......#oo#......",
        ".....#oo#.......",
        ".....###........",
    }),
    // 3: pen nib pointing up, black outline
    shape(8, 0, {
        "........#.......",
        ".......#o#......",
        ".......#o#......",
        "......#o#o#.....",
        "......#o#o#.....",
        ".....#oo#oo#....",
        ".....#oo#oo#....",
        "....#ooo#ooo#...",
        "....#oo###oo#...",
        "....#oo###oo#...",
        "....#ooooooo#...",
        ".....#ooooo#....",
        ".....#ooooo#....",
        "......#ooo#.....",
        "......#ooo#.....",
        "......#####.....",
    }),
    // 4: pen nib pointing up, white outline
    shape(7, 0, {
        ".......o........",
        "......o#o.......",
        "......o#o.......",
        ".....o#o#o......",
        ".....o#o#o......",
        "....o##o##o.....",
        "....o##o##o.....",
        "...o###o###o....",
        "...o##ooo##o....",
        "...o##ooo##o....",
        "...o#######o....",
        "....o#####o.....",
        "....o#####o.....",
        ".....o###o......",
        ".....o###o......",
        ".....ooooo......",
    }),
    // 5: clock face
    shape(8, 8, {
        "................",
        "......#####.....",
        "....##oo#oo##...",
        "...#oooo#oooo#..",
        "..#ooooo#ooooo#.",
        "..#ooooo#ooooo#.",
        ".#oooooo#oooooo#",
        ".#oooooo#oooooo#",
        ".##ooooo####oo##",
        ".#ooooooooooooo#",
        ".#ooooooooooooo#",
        "..#ooooooooooo#.",
        "..#ooooooooooo#.",
        "...#ooooooooo#..",
        "....##oo#oo##...",
        "......#####.....",
    }),
    // 6: hourglass
    shape(6, 8, {
        "###########.....",
        "#ooooooooo#.....",
        "###########.....",
        ".#ooooooo#......",
        ".#o#o#o#o#......",
        "..#o#o#o#.......",
        "...#o#o#........",
        "....#o#.........",
        "....#o#.........",
        "...#ooo#........",
        "..#oo#oo#.......",
        ".#oo#o#oo#......",
        ".#o#o#o#o#......",
        "###########.....",
        "#ooooooooo#.....",
        "###########.....",
    }),
    // 7: arrowhead without tail, its point at the top left
    shape(0, 0, {
        "##..............",
        "#o#.............",
        "#oo#............",
        "#ooo#...........",
        "#oooo#..........",
        "#ooooo#.........",
        "#oooooo#........",
        "#ooooooo#.......",
        "#oooooooo#......",
        "#oooooo##.......",
        "#oooo##.........",
        "#ooo#...........",
        "#oo#............",
        "#o#.............",
        "##..............",
        "................",
    }),
    // 8: arrow pointing up-right
    mirrored(kArrow),
    // 9: arrow pointing left
    shape(0, 8, {
        "................",
        ".......#........",
        "......##........",
        ".....#o#........",
        "....#oo#........",
        "...#ooo#........",
        "..#oooo#########",
        ".#ooooooooooooo#",
        "#oooooooooooooo#",
        ".#ooooooooooooo#",
        "..#oooo#########",
        "...#ooo#........",
        "....#oo#........",
        ".....#o#........",
        "......##........",
        ".......#........",
    }),
    // 10: solid triangle filling the top-left half
    shape(0, 0, {
        "################",
        "#ooooooooooooo#.",
        "#oooooooooooo#..",
        "#ooooooooooo#...",
        "#oooooooooo#....",
        "#ooooooooo#.....",
        "#oooooooo#......",
        "#ooooooo#.......",
        "#oooooo#........",
        "#ooooo#.........",
        "#oooo#..........",
        "#ooo#...........",
        "#oo#............",
        "#o#.............",
        "##..............",
        "#...............",
    }),
    // 11: crosshair in a circle
    shape(7, 7, {
        "......#o#.......",
        "...####o####....",
        "..##ooooooo##...",
        ".##o###o###o##..",
        ".#o##.#o#.##o#..",
        ".#o#..#o#..#o#..",
        "##o####o####o###",
        "ooooooooooooooo#",
        "##o####o####o###",
        ".#o#..#o#..#o#..",
        ".#o##.#o#.##o#..",
        ".##o###o###o##..",
        "..##ooooooo##...",
        "...####o####....",
        "......#o#.......",
        "......###.......",
    }),
    // 12: a figure below a bar, a post at the right
    shape(0, 2, {
        "................",
        "################",
        "ooooooooooooooo#",
        "#############o##",
        "...##o##....#o#.",
        "...#ooo#....#o#.",
        "...##o##....#o#.",
        "..###o###...#o#.",
        "..#ooooo#...#o#.",
        "..###o###...#o#.",
        "...##o##....#o#.",
        "...#o#o#....#o#.",
        "..##o#o##...#o#.",
        "..#o###o#####o##",
        "..###.####oooooo",
        ".........#######",
    }),
    // 13: small cross
    shape(4, 4, {
        "...#o#..........",
        "...#o#..........",
        "...#o#..........",
        "####o#####......",
        "ooooooooo#......",
        "####o#####......",
        "...#o#..........",
        "...#o#..........",
        "...#o#..........",
        "...###..........",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    }),
};
