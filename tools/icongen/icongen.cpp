// orsel-icon OUTDIR SIZE...: the application icon, drawn with the program's own
// surface and colours at each size of the hicolor theme: a calendar sheet
// with the green header and two rings, its cells in the body's cyan, the
// Saturday column yellow, the Sunday column red and one cell highlighted in
// blue, as the main screen shows a month. Writes OUTDIR/SIZExSIZE/orsel.png
// for every size (at most 256) and OUTDIR/window_icon.cpp with the picture
// the window sets on itself.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace {

constexpr int kLargest = 256;
constexpr int kWindowIconSize = 64;
// Never part of the picture: what stays of it is transparent.
constexpr int kClear = LIGHTMAGENTA;

void box(int x1, int y1, int x2, int y2, int color) {
  setfillstyle(SOLID_FILL, color);
  bar(x1, y1, x2, y2);
}

// A raised face: light edge top and left, dark edge bottom and right, as the
// program's panels are drawn.
void raised(int x1, int y1, int x2, int y2, int light, int face, int dark, int bevel) {
  box(x1, y1, x2, y2, face);
  for (int i = 0; i < bevel; ++i) {
    setcolor(light);
    line(x1 + i, y1 + i, x2 - i, y1 + i);
    line(x1 + i, y1 + i, x1 + i, y2 - i);
    setcolor(dark);
    line(x1 + i, y2 - i, x2 - i, y2 - i);
    line(x2 - i, y1 + i, x2 - i, y2 - i);
  }
}

// The icon of side s at the top left corner of the screen.
void draw(int s) {
  box(0, 0, s - 1, s - 1, kClear);
  const int edge = std::max(1, s / 40);           // the sheet's black outline
  const int bevel = s >= 64 ? std::max(1, s / 64) : (s >= 32 ? 1 : 0);
  const int ring_w = std::max(s < 20 ? 1 : 2, s / 12);
  const int ring_h = std::max(3, s / 6);
  const int top = ring_h / 2;                       // the sheet starts below the rings' tops
  box(0, top, s - 1, s - 1, BLACK);

  // The header band.
  const int inner_x1 = edge, inner_x2 = s - 1 - edge;
  const int head_y1 = top + edge;
  const int head_y2 = head_y1 + std::max(2, s / 5) - 1;
  raised(inner_x1, head_y1, inner_x2, head_y2, LIGHTGREEN, GREEN, DARKGRAY, bevel);

  // The name in the header, yellow over a black shadow like the title of
  // the main screen, where it can be read.
  if (s >= 64) {
    const int h = head_y2 - head_y1 + 1;
    const int cx = (inner_x1 + inner_x2) / 2, cy = (head_y1 + head_y2) / 2;
    const int shadow = std::max(1, s / 128);
    const int room = s / 2 - ring_w - 2 * bevel - 2;  // between the rings
    int size = std::min(10, h * 4 / 9);
    for (; size > 1; --size) {
      settextstyle(SMALL_FONT, HORIZ_DIR, size);
      if (textwidth("Orsel") <= room) break;
    }
    settextstyle(SMALL_FONT, HORIZ_DIR, size);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    // Strokes one pixel wide look thin on a large icon: draw them thicker.
    const int bold = std::max(1, s / 128);
    for (const int color : {BLACK, YELLOW}) {
      setcolor(color);
      const int off = color == BLACK ? shadow : 0;
      for (int dy = 0; dy < bold; ++dy)
        for (int dx = 0; dx < bold; ++dx) outtextxy(cx + off + dx, cy + off + dy, "Orsel");
    }
  }

  // The cells: seven columns, as many rows as fit in squares; the small
  // sizes keep the columns whole and only part the rows.
  const int grid_y1 = head_y2 + 1;
  box(inner_x1, grid_y1, inner_x2, s - 1 - edge, DARKGRAY);
  const int gap = std::max(1, s / 64);
  const int gap_x = s < 20 ? 0 : gap;
  const int width = inner_x2 - inner_x1 + 1;
  const int cell = std::max(1, (width - 6 * gap_x) / 7);
  const int x0 = inner_x1 + (width - (7 * cell + 6 * gap_x)) / 2;
  const int height = s - 1 - edge - grid_y1 + 1;
  const int cell_h = s < 20 ? 2 : cell;
  const int rows = std::max(1, (height - gap) / (cell_h + gap));
  const int y0 = grid_y1 + (height - (rows * (cell_h + gap) - gap)) / 2;
  static const char* const letters[] = {"A", "C", "B", "A", "B", "L", "C", "A"};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 7; ++c) {
      const int x = x0 + c * (cell + gap_x), y = y0 + r * (cell_h + gap);
      const bool chosen = r == 1 && c == 2;
      const int face = c == 5 ? YELLOW : c == 6 ? RED : chosen ? LIGHTBLUE : CYAN;
      const int light = c == 5 ? WHITE : c == 6 ? LIGHTRED : chosen ? WHITE : LIGHTCYAN;
      raised(x, y, x + cell - 1, y + cell_h - 1, light, face, DARKGRAY, cell >= 8 ? bevel : 0);
      // Letters of shifts where the cells are large enough to read them.
      if (s >= 128 && c < 5 && !chosen) {
        settextstyle(SMALL_FONT, HORIZ_DIR, std::min(10, cell * 4 / 11));
        settextjustify(CENTER_TEXT, CENTER_TEXT);
        setcolor(WHITE);
        outtextxy(x + cell / 2, y + cell / 2, letters[(r * 5 + c * 3) % 8]);
      }
    }
  }

  // Two rings over the top edge.
  for (int i = 0; i < 2; ++i) {
    const int cx = i == 0 ? s / 4 : s - 1 - s / 4;
    const int x1 = cx - ring_w / 2, x2 = x1 + ring_w - 1;
    box(x1, 0, x2, ring_h - 1, LIGHTGRAY);
    if (ring_w >= 3) {
      setcolor(WHITE);
      line(x1, 0, x1, ring_h - 1);
      setcolor(DARKGRAY);
      line(x2, 0, x2, ring_h - 1);
    }
  }
}

// The icon of side s as ARGB words, row by row.
std::vector<uint32_t> pixels(int s) {
  draw(s);
  std::vector<uint32_t> out;
  out.reserve(s * s);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const uint8_t c = platform::pixel(x, y);
      out.push_back(c == kClear ? 0 : 0xFF000000u | platform::palette_rgb(c));
    }
  return out;
}

bool write_png(const std::string& path, int s, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> rgba;
  rgba.reserve(argb.size() * 4);
  for (uint32_t p : argb) {
    rgba.push_back(static_cast<uint8_t>(p >> 16));
    rgba.push_back(static_cast<uint8_t>(p >> 8));
    rgba.push_back(static_cast<uint8_t>(p));
    rgba.push_back(static_cast<uint8_t>(p >> 24));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = s;
  image.height = s;
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), s * 4, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

bool write_source(const std::string& path, const std::vector<uint32_t>& argb) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "// Generated by orsel-icon.\n#include \"desktop/window_icon.h\"\n\n");
  std::fprintf(f, "const int kWindowIconSize = %d;\nconst uint32_t kWindowIcon[%d] = {\n", kWindowIconSize,
               kWindowIconSize * kWindowIconSize);
  for (size_t i = 0; i < argb.size(); ++i)
    std::fprintf(f, "0x%08X,%s", argb[i], (i + 1) % 8 == 0 ? "\n" : "");
  std::fprintf(f, "};\n");
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: orsel-icon OUTDIR SIZE...\n");
    return 2;
  }
  const std::string dir = argv[1];
  platform::reset_surface();
  for (int i = 2; i < argc; ++i) {
    const int s = std::atoi(argv[i]);
    if (s < 16 || s > kLargest) {
      std::fprintf(stderr, "orsel-icon: size %s is not 16 to %d\n", argv[i], kLargest);
      return 2;
    }
    const std::string folder = dir + "/" + std::to_string(s) + "x" + std::to_string(s);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/orsel.png";
    if (!write_png(path, s, pixels(s))) {
      std::fprintf(stderr, "orsel-icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (!write_source(dir + "/window_icon.cpp", pixels(kWindowIconSize))) {
    std::fprintf(stderr, "orsel-icon: cannot write %s/window_icon.cpp\n", dir.c_str());
    return 1;
  }
  return 0;
}
