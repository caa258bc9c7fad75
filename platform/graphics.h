// The graphics surface: a 640x480 framebuffer of 4-bit colour indices and a
// 16-entry palette. Plain C functions set it up (initgraph, closegraph),
// keep the current colours and styles (setcolor, setfillstyle,
// settextstyle...), draw lines, bars, frames and text into it (line, bar,
// rectangle, outtextxy...), and save and restore blocks of it (getimage,
// putimage). Everything draws into the framebuffer only; a backend presents
// it (platform/backend.h).
//
// Invariants a reader cannot see from the calls:
// - corners are inclusive everywhere; the viewport is the whole screen and
//   never changes; drawing outside the screen is clipped, never an error;
// - only glyph pixels are written by outtextxy, nothing behind them;
// - getimage/putimage(COPY_PUT) restore the saved pixels exactly;
// - the palette holds EGA colour values (0..63, rgbRGB bits); it changes what
//   is presented, never the indices stored in the framebuffer.
#pragma once

#include <cstdint>

enum graphics_drivers { DETECT = 0, VGA = 9 };
enum graphics_modes { VGAHI = 2 };

enum graphics_errors {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grInvalidMode = -10,
  grError = -11,
};

// The sixteen colour numbers of the surface, as the palette names them.
enum COLORS {
  BLACK = 0,
  BLUE = 1,
  GREEN = 2,
  CYAN = 3,
  RED = 4,
  MAGENTA = 5,
  BROWN = 6,
  LIGHTGRAY = 7,
  DARKGRAY = 8,
  LIGHTBLUE = 9,
  LIGHTGREEN = 10,
  LIGHTCYAN = 11,
  LIGHTRED = 12,
  LIGHTMAGENTA = 13,
  YELLOW = 14,
  WHITE = 15,
};

enum font_names { DEFAULT_FONT = 0, SMALL_FONT = 2 };
enum text_directions { HORIZ_DIR = 0, VERT_DIR = 1 };
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };
enum line_styles { SOLID_LINE = 0 };
enum fill_patterns { EMPTY_FILL = 0, SOLID_FILL = 1 };
enum putimage_ops { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };

constexpr int MAXCOLORS = 15;
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

struct palettetype {
  unsigned char size;
  signed char colors[MAXCOLORS + 1];
};

// The built-in driver and font, "registered from memory". Registering is
// accepted any number of times and always succeeds (result >= 0).
extern const unsigned char EGAVGA_driver[];
extern const unsigned char small_font[];
int registerbgidriver(const void* driver);
int registerbgifont(const void* font);

// Start and stop. initgraph opens the backend's display; on failure
// graphresult() gives a negative code and grapherrormsg() its text.
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();  // the last result, then reset to grOk
const char* grapherrormsg(int errorcode);
void closegraph();
int getmaxx();  // 639
int getmaxy();  // 479

// State for later calls.
void setcolor(int color);
int getcolor();
void setlinestyle(int linestyle, unsigned upattern, int thickness);  // thickness in pixels, 1 or 2 (3 is drawn as 3)
void setfillstyle(int pattern, int color);                           // pattern SOLID_FILL; EMPTY_FILL fills with colour 0
void settextstyle(int font, int direction, int charsize);
void settextjustify(int horiz, int vert);

// Drawing.
void cleardevice();
void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void bar(int left, int top, int right, int bottom);
void outtextxy(int x, int y, const char* textstring);  // code page 437 bytes
int textwidth(const char* textstring);
int textheight(const char* textstring);

// Saved images: a buffer of imagesize() bytes holds the rectangle.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);

// Palette.
void setpalette(int colornum, int color);
void setallpalette(const palettetype* palette);
void getpalette(palettetype* palette);
palettetype* getdefaultpalette();

namespace platform {

// Read access for backends and pixel tests.
const uint8_t* framebuffer();            // SCREEN_W * SCREEN_H colour indices, row-major
uint8_t pixel(int x, int y);             // colour index at (x, y); 0 outside the screen
uint32_t palette_rgb(int index);         // 0xRRGGBB that index is presented as now
void framebuffer_rgb(uint32_t* out);     // the whole frame through the palette (SCREEN_W * SCREEN_H)

// Change tracking for presentation: set by any drawing or palette change,
// cleared by the presenter.
bool frame_dirty();
void clear_frame_dirty();

// Text is written only inside this rectangle (corners inclusive) until the
// next call; the widgets cut a label at the box it labels. The whole screen
// at start and after text_clip_off.
void set_text_clip(int left, int top, int right, int bottom);
void text_clip_off();

// Writes the presented frame as a PNG file; false when it cannot be written.
bool write_png(const char* path);

// Puts the surface back to its start state (black frame, default palette,
// default styles) without a backend; for tests.
void reset_surface();

}  // namespace platform
