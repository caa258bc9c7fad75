// Where the 640x480 frame lands in a window, and the mapping of window
// points to screen pixels and back. Plain arithmetic, no SDL.
#pragma once

namespace platform::present {

struct Rect {
  int x, y, w, h;  // half-open; w or h 0 is empty
};

struct Viewport {
  int x, y, w, h;  // in window pixels
};

// The largest whole factor at which the frame fits into w x h; at least 1.
int whole_scale(int w, int h);

// The frame in a window of w x h: at the largest whole factor that fits,
// centred with black bars; a window smaller than the frame gets it shrunk
// to fit, keeping its shape.
Viewport fit(int w, int h);

// The screen pixel under window point (wx, wy), clamped to the screen.
void to_screen(const Viewport& v, int wx, int wy, int* x, int* y);
// The window point at the centre of screen pixel (x, y).
void to_window(const Viewport& v, int x, int y, int* wx, int* wy);

}  // namespace platform::present
