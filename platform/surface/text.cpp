// Text in the two fonts.
//
// Placement: the text occupies a box of textwidth x textheight pixels on the
// screen, and the justification places that box about the anchor (x, y):
//   horizontal  left: x .. x+w-1    centre: x-w/2 .. x-w/2+w-1    right: x-w .. x-1
//   vertical    top:  y .. y+h-1    centre: y-h/2 .. y-h/2+h-1    bottom: y-h .. y-1
// With the bitmap font (h = 8) top-justified text at y covers rows y..y+7
// and centred text rows y-4..y+3. The stroked font at size n has h = 2n:
// capitals fill the upper 3n/2 rows, descenders the rest. Glyph pixels
// never leave the box, and none is written outside the text clip.
//
// Vertical text is the horizontal text turned 90 degrees counter-clockwise:
// it reads from bottom to top and the tops of the letters face left. Its box
// stands upright (w is the font's height, h the text's length), and
// textwidth/textheight give that box's screen width and height.
#include "platform/surface/glyphs.h"
#include "platform/surface/surface.h"

using platform::surface::g;
namespace s = platform::surface;

namespace {

const s::GlyphSet& current() { return s::glyph_set(g.font, g.size); }

void put(int x, int y, uint8_t c) {
  if (x >= g.clip_left && x <= g.clip_right && y >= g.clip_top && y <= g.clip_bottom) s::plot(x, y, c);
}

}  // namespace

void settextstyle(int font, int direction, int charsize) {
  g.font = font == DEFAULT_FONT ? DEFAULT_FONT : SMALL_FONT;
  g.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  g.size = charsize;
}

void settextjustify(int horiz, int vert) {
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    g.result = grError;
    return;
  }
  g.hjust = horiz;
  g.vjust = vert;
}

int textwidth(const char* textstring) {
  if (!textstring) return 0;
  const s::GlyphSet& set = current();
  return g.direction == HORIZ_DIR ? set.width(textstring) : set.height;
}

int textheight(const char* textstring) {
  if (!textstring) return 0;
  const s::GlyphSet& set = current();
  return g.direction == HORIZ_DIR ? set.height : set.width(textstring);
}

void outtextxy(int x, int y, const char* textstring) {
  if (!textstring) return;
  g.dirty = true;
  const s::GlyphSet& set = current();
  const bool horizontal = g.direction == HORIZ_DIR;
  const int length = set.width(textstring);
  const int w = horizontal ? length : set.height;
  const int h = horizontal ? set.height : length;
  const int left = x - (g.hjust == CENTER_TEXT ? w / 2 : g.hjust == RIGHT_TEXT ? w : 0);
  const int top = y - (g.vjust == CENTER_TEXT ? h / 2 : g.vjust == BOTTOM_TEXT ? h : 0);
  const uint8_t c = g.color;
  int pen = 0;
  for (auto* p = reinterpret_cast<const unsigned char*>(textstring); *p; ++p) {
    const s::Glyph& glyph = set.glyph[*p];
    const uint8_t* px = set.pixels.data() + 2 * glyph.first;
    const uint8_t* end = px + 2 * glyph.count;
    if (horizontal) {
      for (; px < end; px += 2) put(left + pen + px[0], top + px[1], c);
    } else {
      const int bottom = top + h - 1 - pen;
      for (; px < end; px += 2) put(left + px[1], bottom - px[0], c);
    }
    pen += glyph.advance;
  }
}

namespace platform {

void set_text_clip(int left, int top, int right, int bottom) {
  g.clip_left = left;
  g.clip_top = top;
  g.clip_right = right;
  g.clip_bottom = bottom;
}

void text_clip_off() { set_text_clip(0, 0, SCREEN_W - 1, SCREEN_H - 1); }

}  // namespace platform
