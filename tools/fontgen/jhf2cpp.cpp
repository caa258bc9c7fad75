// jhf2cpp FONT.jhf OUT.cpp: turns a Hershey font in James Hurt's format into
// the stroke table of the stroked font, indexed by code page 437 byte. The
// file's glyphs are ASCII 32 upwards; the accented letters of code page 437
// are composed here from their base letter and an accent, so names such as
// "Nicolò" keep their accents, and the table says which letter and accent
// each is made of.
//
// The font's licence asks that this acknowledgement go with the font data
// (it is also written into the generated table and stands in the README):
//   The Hershey Fonts were originally created by Dr. A. V. Hershey while
//   working at the U. S. National Bureau of Standards.
//   The format of the Font data in this distribution was originally created
//   by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica,
//   MA 01821 (mit-eddie!ci-dandelion!hurt).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/surface/font_data.h"

namespace {

struct Point {
  int x, y;
};
constexpr Point kPenUp = {-128, -128};

struct Glyph {
  int left = 0, right = 0;
  std::vector<Point> points;  // strokes separated by kPenUp
  bool present = false;
};

// One record: a 5-column number, a 3-column vertex count, then that many
// coordinate pairs (the first is the left and right bound); records may wrap
// over several lines, which do not count.
bool parse(const std::string& text, std::vector<Glyph>& out) {
  size_t at = 0;
  auto next = [&](char& c) {
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
    if (at >= text.size()) return false;
    c = text[at++];
    return true;
  };
  for (;;) {
    std::string head;
    char c;
    while (head.size() < 8 && next(c)) head += c;
    if (head.empty()) return true;
    if (head.size() < 8) return false;
    int count = std::atoi(head.substr(5, 3).c_str());
    if (count < 1) return false;
    Glyph g;
    g.present = true;
    for (int i = 0; i < count; ++i) {
      char a, b;
      if (!next(a) || !next(b)) return false;
      if (i == 0) {
        g.left = a - 'R';
        g.right = b - 'R';
      } else if (a == ' ' && b == 'R') {
        g.points.push_back(kPenUp);
      } else {
        g.points.push_back({a - 'R', b - 'R'});
      }
    }
    out.push_back(g);
  }
}

// Accents in the font's units (y downwards, capitals from -12 to 9, small
// letters from -5 to 9), centred on x = 0, placed over a small letter.
const std::vector<Point> kGrave = {{-2, -11}, {1, -7}};
const std::vector<Point> kAcute = {{2, -11}, {-1, -7}};
const std::vector<Point> kCircumflex = {{-3, -8}, {0, -11}, {3, -8}};
const std::vector<Point> kDiaeresis = {{-3, -10}, {-3, -8}, kPenUp, {3, -10}, {3, -8}};
const std::vector<Point> kTilde = {{-4, -8}, {-2, -10}, {2, -8}, {4, -10}};
const std::vector<Point> kRing = {{0, -12}, {2, -10}, {0, -8}, {-2, -10}, {0, -12}};
const std::vector<Point> kCedilla = {{0, 9}, {0, 11}, {2, 12}, {0, 14}, {-1, 14}};
constexpr int kCapitalRaise = 7;  // how much higher an accent sits over a capital

using platform::font_data::Accent;
const std::vector<Point>& strokes_of(Accent a) {
  switch (a) {
    case Accent::kGrave: return kGrave;
    case Accent::kAcute: return kAcute;
    case Accent::kCircumflex: return kCircumflex;
    case Accent::kDiaeresis: return kDiaeresis;
    case Accent::kTilde: return kTilde;
    case Accent::kRing: return kRing;
    default: return kCedilla;
  }
}

struct Composite {
  uint32_t code_point;
  char base;
  Accent accent;
};
constexpr Accent kGr = Accent::kGrave, kAc = Accent::kAcute, kCi = Accent::kCircumflex,
                 kDi = Accent::kDiaeresis, kTi = Accent::kTilde, kRi = Accent::kRing, kCe = Accent::kCedilla;
const Composite kComposites[] = {
    {0x00E0, 'a', kGr}, {0x00E1, 'a', kAc}, {0x00E2, 'a', kCi}, {0x00E4, 'a', kDi}, {0x00E5, 'a', kRi},
    {0x00E7, 'c', kCe}, {0x00E8, 'e', kGr}, {0x00E9, 'e', kAc}, {0x00EA, 'e', kCi}, {0x00EB, 'e', kDi},
    {0x00EC, 'i', kGr}, {0x00ED, 'i', kAc}, {0x00EE, 'i', kCi}, {0x00EF, 'i', kDi}, {0x00F1, 'n', kTi},
    {0x00F2, 'o', kGr}, {0x00F3, 'o', kAc}, {0x00F4, 'o', kCi}, {0x00F6, 'o', kDi}, {0x00F9, 'u', kGr},
    {0x00FA, 'u', kAc}, {0x00FB, 'u', kCi}, {0x00FC, 'u', kDi}, {0x00FF, 'y', kDi}, {0x00C4, 'A', kDi},
    {0x00C5, 'A', kRi}, {0x00C7, 'C', kCe}, {0x00C9, 'E', kAc}, {0x00D1, 'N', kTi}, {0x00D6, 'O', kDi},
    {0x00DC, 'U', kDi},
};

Glyph compose(const Glyph& base, char base_char, const std::vector<Point>& accent) {
  Glyph g = base;
  if (base_char == 'i') {  // the dotless stem carries the accent
    g.points = {{0, -5}, {0, 9}};
  }
  int lo = 127, hi = -127;
  for (const Point& p : base.points)
    if (p.x != kPenUp.x) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
  const int dx = (lo + hi) / 2;
  const bool capital = base_char >= 'A' && base_char <= 'Z';
  const bool below = &accent == &kCedilla;
  const int dy = capital && !below ? -kCapitalRaise : 0;
  g.points.push_back(kPenUp);
  for (const Point& p : accent)
    g.points.push_back(p.x == kPenUp.x ? kPenUp : Point{p.x + dx, p.y + dy});
  return g;
}

// Mends to the file's glyphs so that the small sizes keep them apart. The
// file's full stop and comma, and the lower dots of colon and semicolon,
// stand three units above the baseline (the dots of ! and ? stand on it):
// they are moved onto it. The stems of ! and ? end a unit higher, so a
// pixel row stays between stem and dot. The file's I is the very stroke of
// its l: it gets serifs.
void mend(Glyph (&table)[256]) {
  auto lower_from_stroke = [&](char c, int stroke) {
    int at = 0;
    for (Point& p : table[static_cast<int>(c)].points)
      if (p.x == kPenUp.x) ++at;
      else if (at >= stroke) p.y += 3;
  };
  lower_from_stroke('.', 0);
  lower_from_stroke(',', 0);
  lower_from_stroke(':', 1);
  lower_from_stroke(';', 1);
  for (char c : {'!', '?'})
    for (Point& p : table[static_cast<int>(c)].points)
      if (p.x == 0 && p.y == 2) p.y = 1;
  Glyph& i = table[static_cast<int>('I')];
  i.left -= 1;
  i.right += 1;
  i.points.insert(i.points.end(), {kPenUp, {-2, -12}, {2, -12}, kPenUp, {-2, 9}, {2, 9}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jhf2cpp FONT.jhf OUT.cpp\n");
    return 2;
  }
  std::string text;
  if (FILE* in = std::fopen(argv[1], "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, n);
    std::fclose(in);
  }
  std::vector<Glyph> file;
  if (text.empty() || !parse(text, file) || file.size() < 95) {
    std::fprintf(stderr, "jhf2cpp: %s is not a readable Hershey font\n", argv[1]);
    return 1;
  }

  Glyph table[256];
  const Composite* composed[256] = {};
  for (int c = 32; c < 127; ++c) table[c] = file[c - 32];
  mend(table);
  for (int b = 128; b < 256; ++b) {
    uint32_t u = platform::cp437_to_unicode(static_cast<uint8_t>(b));
    for (const Composite& k : kComposites)
      if (k.code_point == u) {
        table[b] = compose(table[static_cast<int>(k.base)], k.base, strokes_of(k.accent));
        composed[b] = &k;
      }
  }

  FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "jhf2cpp: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out,
               "// Generated by jhf2cpp from the Hershey font; do not edit.\n"
               "//\n"
               "// The Hershey Fonts were originally created by Dr. A. V. Hershey while\n"
               "// working at the U. S. National Bureau of Standards.\n"
               "// The format of the Font data in this distribution was originally created\n"
               "// by James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica,\n"
               "// MA 01821 (mit-eddie!ci-dandelion!hurt).\n"
               "#include \"platform/surface/font_data.h\"\n\n"
               "namespace platform::font_data {\n\n"
               "const int8_t kStrokePoints[][2] = {\n");
  int first[256] = {}, used = 0;
  for (int b = 0; b < 256; ++b) {
    first[b] = used;
    if (table[b].points.empty()) continue;
    std::fprintf(out, "    // 0x%02X\n   ", b);
    for (const Point& p : table[b].points) std::fprintf(out, " {%d, %d},", p.x, p.y);
    std::fprintf(out, "\n");
    used += static_cast<int>(table[b].points.size());
  }
  std::fprintf(out, "};\n\nconst StrokeGlyph kStrokeGlyphs[256] = {\n");
  for (int b = 0; b < 256; ++b) {
    const Glyph& g = table[b];
    std::fprintf(out, "    {%d, %d, %d, %d, %d},  // 0x%02X\n", g.present ? 1 : 0, g.left, g.right,
                 first[b], static_cast<int>(g.points.size()), b);
  }
  std::fprintf(out, "};\n\nconst Composed kComposed[256] = {\n");
  for (int b = 0; b < 256; ++b) {
    if (composed[b])
      std::fprintf(out, "    {'%c', Accent(%d)},  // 0x%02X\n", composed[b]->base,
                   static_cast<int>(composed[b]->accent), b);
    else
      std::fprintf(out, "    {0, Accent::kNone},\n");
  }
  std::fprintf(out, "};\n\n}  // namespace platform::font_data\n");
  if (std::fclose(out) != 0) {
    std::fprintf(stderr, "jhf2cpp: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
