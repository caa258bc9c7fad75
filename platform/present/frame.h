// The frame a window shows, for any backend that draws its own pixels: the
// framebuffer through the palette with the mouse cursor over it, and the
// rows where it differs from the frame on screen.
//
// Invariants:
// - the cursor is composed over a copy of the frame, never written into the
//   framebuffer (nor into a saved image), and only while the driver shows it;
// - the frame is converted through the palette again only when the program
//   drew or changed the palette since, so an idle present costs a copy and
//   a compare;
// - `shown` is what the backend last put on screen: bands are against it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/input.h"
#include "platform/present/viewport.h"

namespace platform::present {

// Where `next` differs from `prev`, both SCREEN_W x SCREEN_H.
Rect changed_rect(const uint32_t* prev, const uint32_t* next);

// The same as bands of rows, each bounding its own changes: rows that did
// not change for kBandGap rows or more split two bands, so a change at the
// top and one lower down are not sent as one rectangle with everything
// between. At most max bands (the last takes the rest); gives their number.
constexpr int kBandGap = 8;
int changed_bands(const uint32_t* prev, const uint32_t* next, Rect* out, int max);

// Draws the cursor's masks over a SCREEN_W x SCREEN_H frame of 0x00RRGGBB
// pixels the way the mouse driver does: screen mask AND, cursor mask XOR.
void compose_cursor(uint32_t* frame, const CursorImage& c);

class Frame {
 public:
  Frame();

  // Makes the frame to show now and gives up to max bands where it differs
  // from the one shown (see changed_bands).
  int compose(Rect* bands, int max);
  // Whether the program drew since the previous compose (or none was made).
  bool drew() const { return drew_; }

  const uint32_t* next() const { return next_.get(); }
  const uint32_t* shown() const { return shown_.get(); }
  // The backend has put the composed frame on screen.
  void mark_shown() {
    shown_.swap(next_);
    any_shown_ = true;
  }

 private:
  // Zeroed by the system as its pages are first touched: filling three
  // frames at start-up would cost more than presenting one.
  struct Free {
    void operator()(uint32_t* p) const;
  };
  using Pixels = std::unique_ptr<uint32_t[], Free>;
  static Pixels Blank();

  Pixels frame_;  // the framebuffer through the palette
  Pixels shown_;  // with the cursor over it, as on screen (black before the first)
  Pixels next_;   // the frame being shown
  bool converted_ = false;
  bool drew_ = false;
  bool any_shown_ = false;
};

}  // namespace platform::present
