// Where the 640x480 picture lands in a window, and the mapping of window
// points to screen pixels and back. Plain arithmetic, no display.
#pragma once

namespace platform::present {

struct Rect {
  int x, y, w, h;  // half-open; w or h 0 is empty
};

struct Viewport {
  int x, y, w, h;  // in window pixels
};

// The picture in a window of w x h: the largest 4:3 size that fits (to the
// nearest whole pixel), centred with black bars.
Viewport fit(int w, int h);

// True when the picture is drawn at a whole factor: every screen pixel a
// square block of the same whole pixels.
bool whole_factor(const Viewport& v);

// The window size to open on a desktop whose usable area is w x h: the
// largest 4:3 size that fits with room for the window's frame and title,
// and never smaller than the picture itself.
void opening_size(int w, int h, int* window_w, int* window_h);

// The screen pixel under window point (wx, wy), clamped to the screen: the
// one that covers the middle of the window pixel, so a click anywhere on a
// pixel's block reaches that pixel.
void to_screen(const Viewport& v, int wx, int wy, int* x, int* y);
// The window point at the centre of screen pixel (x, y).
void to_window(const Viewport& v, int x, int y, int* wx, int* wy);

}  // namespace platform::present
