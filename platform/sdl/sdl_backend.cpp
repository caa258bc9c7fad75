// The real window: SDL2 video, keyboard and mouse.
//
// Invariants:
// - what is shown comes from present::Frame (the cursor over a copy of the
//   framebuffer, the bands that changed);
// - the window's pixels are ours (its surface, no renderer): a frame is
//   scaled by us and only the part that differs from the one shown is
//   drawn and sent; on X11 it goes by shared memory, as no renderer is
//   faster there without a graphics card;
// - mouse positions are screen pixels: window points go through the same
//   viewport the frame is drawn into;
// - AltGr (the right Alt key of layouts that have one, which SDL reports as
//   right Alt) is no Alt: it types its characters, never an Alt code, and
//   it never shows in the shift word, so it opens no menu;
// - F11 and Alt+Enter belong to the window (fullscreen in and out) and
//   never reach the program, nor does the Alt of Alt+Enter: an Alt press is
//   held back until something else reaches the program or Alt is released;
// - closing the window types Esc and nothing more; the program decides;
// - a display that goes away (the X connection breaks, or SDL says so with
//   SDL_QUIT) ends the program through its end handler, as SIGHUP does;
//   from then on nothing touches the display;
// - a Wayland compositor without a seat is never handed to SDL (see
//   wayland_seat.h).
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/present/bench_log.h"
#include "platform/present/frame.h"
#include "platform/present/scaler.h"
#include "platform/present/viewport.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl.h"
#include "platform/sdl/wayland_seat.h"
#include "platform/sdl/x11_errors.h"
#include "platform/sdl/x11_keyboard.h"
#include "platform/termination.h"

namespace platform::sdl {
namespace {

using present::Rect;
using present::Viewport;
using present::fit;
namespace bench_log = present::bench_log;

// The shift-word bits of an Alt key held.
constexpr uint16_t kAltBits = SHW_ALT | SHW_LALT | SHW_RALT;

Identity identity;

unsigned sdl_buttons(uint32_t state) {
  unsigned b = 0;
  if (state & SDL_BUTTON_LMASK) b |= 1;
  if (state & SDL_BUTTON_RMASK) b |= 2;
  if (state & SDL_BUTTON_MMASK) b |= 4;
  return b;
}

unsigned button_bit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

// The drivers that draw nowhere count only when asked for by name.
bool invisible_driver(const char* driver) {
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || std::strcmp(asked, driver) != 0;
}

// Parts of a frame sent at once; more changes than this go as one band.
constexpr int kMaxBands = 8;

void display_lost();

class SdlBackend final : public Backend {
 public:
  Status open() override {
    if (window_) return {};
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Closing the window is the program's business; SDL_QUIT is then only
    // SDL's word that the display is gone.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Read by the video drivers as they start and create windows; ours
    // wins, as it must agree with the desktop entry.
    if (identity.window_class) {
      SDL_setenv("SDL_VIDEO_X11_WMCLASS", identity.window_class, 1);
      SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", identity.window_class, 1);
    }
    if (const char* why = nullptr; !wayland::usable(&why)) {
      SDL_SetError("%s", why);
      return fail();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail();
    // Without a display SDL falls back to a driver that shows nothing; a
    // program nobody can see must fail to start instead.
    if (invisible_driver(SDL_GetCurrentVideoDriver())) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_SetError("no display available (set DISPLAY or WAYLAND_DISPLAY)");
      return fail();
    }
    // X11's own window pixels (shared memory) beat a renderer without a
    // graphics card and are as quick with one; elsewhere SDL chooses.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      x11::watch(display_lost);
    }
    x11::closing(false);
    lost_ = false;
    SDL_EnableScreenSaver();

    SDL_Rect usable{0, 0, SCREEN_W, SCREEN_H};
    SDL_GetDisplayUsableBounds(0, &usable);
    int w, h;
    present::opening_size(usable.w, usable.h, &w, &h);
    window_ = SDL_CreateWindow("Calvendori", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_ || !SDL_GetWindowSurface(window_)) return fail();
    // The window manager reads the icon as the window appears.
    set_icon();

    // Desktop SDL starts text input with the video; starting it again over
    // a window resets the input method, which costs a few ms at start-up.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    frame_ = present::Frame();
    surface_ = nullptr;
    held_ = 0;
    alt_back_ = 0;
    alt_taken_ = false;
    // The first frame needs neither the keyboard's layout and modifiers,
    // which the display must be asked for, nor the pointer hidden, whose
    // blank image is first looked for in every cursor theme.
    first_pump_ = true;
    return {};
  }

  void close() override { close_with(0); }

  void pump() override {
    if (!window_) return;
    if (first_pump_) {
      first_pump_ = false;
      SDL_ShowCursor(SDL_DISABLE);
      altgr_ = x11::right_alt_is_altgr(window_);
      mods_ = shift_ = static_cast<uint16_t>(shift_word(own(SDL_GetModState()), 0) & ~kAltBits);
      post(InputEvent::modifiers(shift_));
    }
    bool redraw = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          on_key(e.key);
          break;
        case SDL_TEXTINPUT:
          on_text(e.text.text);
          break;
        case SDL_MOUSEMOTION:
          buttons_ = sdl_buttons(e.motion.state);
          post_mouse(e.motion.x, e.motion.y);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          release_alt();
          if (e.button.state == SDL_PRESSED) {
            buttons_ |= button_bit(e.button.button);
          } else {
            buttons_ &= ~button_bit(e.button.button);
          }
          post_mouse(e.button.x, e.button.y);
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
              post(InputEvent::key(27, 1));
              break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              // Keys released elsewhere never reach us; an Alt held back
              // went with the focus (Alt+Tab), it is no tap.
              held_ = 0;
              alt_taken_ = true;
              update_shift(own(SDL_GetModState()));
              break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              redraw = true;
              break;
            default:
              break;
          }
          break;
        case SDL_KEYMAPCHANGED:
          altgr_ = x11::right_alt_is_altgr(window_);
          break;
        case SDL_QUIT:
          lose_display();
        default:
          break;
      }
    }
    if (redraw) repaint();
  }

  void present() override { show("frame"); }

  void wait_event(int ms) override {
    if (window_) {
      SDL_WaitEventTimeout(nullptr, ms);
    } else {
      SDL_Delay(static_cast<uint32_t>(ms));
    }
  }

  uint64_t now_ms() override { return SDL_GetTicks64(); }

  void warp_mouse(int x, int y) override {
    if (!window_) return;
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    int wx, wy;
    present::to_window(fit(ww, wh), x, y, &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }

  [[noreturn]] void exit(int code) override {
    close_with(code);
    std::exit(code);
  }

  // The display went away: nothing of it may be touched again, and the
  // program ends through its end handler.
  [[noreturn]] void lose_display() {
    lost_ = true;
    window_ = nullptr;
    surface_ = nullptr;
    platform::end_now(SIGHUP);
  }

 private:
  // `code`: the exit code should the display go away while it closes.
  // SDL's video stays up until the process ends: quitting it puts Xlib's
  // own error handler back and then reads the errors still on their way,
  // among them the routine one of SDL's wake-up (see x11_errors.h), which
  // that handler makes an exit with code 1.
  void close_with(int code) {
    if (lost_ || !window_) return;
    x11::closing(true, code);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    surface_ = nullptr;
  }

  Failure fail() {
    error_ = SDL_GetError();
    if (error_.empty()) error_ = "no display";
    // Nothing has waited for events yet, so no wake-up is on its way.
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    surface_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Fail(error_);
  }

  // `what` names the frame in the benchmark log.
  void show(const char* what) {
    if (!window_) return;
    uint64_t start = bench_log::on() ? bench_log::now_us() : 0;
    Rect bands[kMaxBands];
    const int n = frame_.compose(bands, kMaxBands);
    long sent = 0;
    if (!current_surface()) {
      sent = repaint_from(frame_.next());
    } else if (n > 0) {
      sent = send(frame_.next(), bands, n);
    }
    frame_.mark_shown();
    if (start) bench_log::frame(what, start, frame_.drew(), surface_w_, surface_h_, sent);
  }

  void set_icon() {
    if (!identity.icon || identity.icon_size <= 0) return;
    const int n = identity.icon_size;
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(identity.icon), n, n, 32, n * 4,
                                                               SDL_PIXELFORMAT_ARGB8888)) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }

  // The whole window again from the frame last shown.
  void repaint() {
    current_surface();
    repaint_from(frame_.shown());
  }

  // True when the window's surface is the one last drawn into, so only
  // changes need sending; a new one (the window was resized) needs all.
  bool current_surface() {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    bool same = s && s == surface_ && s->w == surface_w_ && s->h == surface_h_;
    surface_ = s;
    surface_w_ = s ? s->w : 0;
    surface_h_ = s ? s->h : 0;
    return same;
  }

  long repaint_from(const uint32_t* frame) {
    if (!surface_) return 0;
    // Only the bars around the frame need black: the frame covers the rest,
    // and a second pass over a fresh window's pixels costs a frame's time.
    const Viewport v = fit(surface_w_, surface_h_);
    const Uint32 black = SDL_MapRGB(surface_->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, surface_w_, v.y},
                              {0, v.y + v.h, surface_w_, surface_h_ - v.y - v.h},
                              {0, v.y, v.x, v.h},
                              {v.x + v.w, v.y, surface_w_ - v.x - v.w, v.h}};
    for (const SDL_Rect& b : bars)
      if (b.w > 0 && b.h > 0) SDL_FillRect(surface_, &b, black);
    const Rect whole{0, 0, SCREEN_W, SCREEN_H};
    return send(frame, &whole, 1);
  }

  // Draws rectangles rs of the frame into the surface at the viewport and
  // sends those parts to the screen; gives the window pixels sent.
  long send(const uint32_t* frame, const Rect* rs, int n) {
    if (!surface_) return 0;
    scaler_.set(fit(surface_w_, surface_h_));
    const uint32_t format = surface_->format->format;
    SDL_Rect rects[kMaxBands];
    int m = 0;
    long sent = 0;
    for (int i = 0; i < n && m < kMaxBands; ++i) {
      Rect out;
      if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        uint32_t alpha = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0;
        out = scaler_.draw(frame, rs[i], static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4, alpha);
      } else {
        // Any other layout: drawn in ours, then converted.
        scratch_.resize(static_cast<size_t>(surface_w_) * surface_h_);
        out = scaler_.draw(frame, rs[i], scratch_.data(), surface_w_, 0);
        const uint32_t* from = scratch_.data() + out.y * surface_w_ + out.x;
        char* to =
            static_cast<char*>(surface_->pixels) + out.y * surface_->pitch + out.x * surface_->format->BytesPerPixel;
        SDL_ConvertPixels(out.w, out.h, SDL_PIXELFORMAT_RGB888, from, surface_w_ * 4, format, to, surface_->pitch);
      }
      if (out.w <= 0) continue;
      rects[m++] = {out.x, out.y, out.w, out.h};
      sent += static_cast<long>(out.w) * out.h;
    }
    if (m == 0) return 0;
    if (n == 1 && rs[0].w == SCREEN_W && rs[0].h == SCREEN_H)
      SDL_UpdateWindowSurface(window_);
    else
      SDL_UpdateWindowSurfaceRects(window_, rects, m);
    return sent;
  }

  void post_mouse(int wx, int wy) {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    int x, y;
    present::to_screen(fit(ww, wh), wx, wy, &x, &y);
    post(InputEvent::mouse(x, y, buttons_));
  }

  // The program sees Alt go down only with whatever it comes with (a key,
  // a click) or, for a tap, when it goes up: so the Alt of Alt+Enter, which
  // the window takes, never reaches it.
  void update_shift(SDL_Keymod mod) {
    mods_ = shift_word(mod, held_);
    const uint16_t alt = mods_ & kAltBits;
    if (alt && !(shift_ & kAltBits)) {
      alt_back_ = alt;
    } else if (!alt && alt_back_) {
      if (!alt_taken_) post_shift(mods_ | alt_back_);
      alt_back_ = 0;
      alt_taken_ = false;
    }
    post_shift(alt_back_ ? mods_ & ~kAltBits : mods_);
  }

  void post_shift(uint16_t w) {
    if (w != shift_) post(InputEvent::modifiers(w));
    shift_ = w;
  }

  // Something reaches the program: an Alt held back goes first.
  void release_alt() {
    if (!alt_back_) return;
    alt_back_ = 0;
    alt_taken_ = false;
    post_shift(mods_);
  }

  // F11 and Alt+Enter: fullscreen in and out.
  bool window_key(const SDL_KeyboardEvent& k) {
    const SDL_Scancode sc = k.keysym.scancode;
    const bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
    if (sc != SDL_SCANCODE_F11 && !(enter && (mods_ & SHW_ALT))) return false;
    if (enter) alt_taken_ = true;
    if (!k.repeat) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return true;
  }

  void on_key(const SDL_KeyboardEvent& k) {
    bool down = k.state == SDL_PRESSED;
    if (down && !k.repeat && k.keysym.scancode == SDL_SCANCODE_RALT) altgr_ = x11::right_alt_is_altgr(window_);
    held_ = key_held(held_, k.keysym.scancode, down);
    update_shift(own(static_cast<SDL_Keymod>(k.keysym.mod)));
    if (!down) return;
    if (!k.repeat) bench_log::key(SDL_GetTicks() - k.timestamp);
    swallow_text_ = false;
    text_repeat_ = k.repeat != 0;
    if (window_key(k)) {
      swallow_text_ = true;
      return;
    }
    InputEvent e;
    bool swallow = false;
    if (console_key(k.keysym, mods_, &e, &swallow)) {
      release_alt();
      e.repeat = k.repeat != 0;
      post(e);
      swallow_text_ = swallow;
    }
  }

  void on_text(const char* utf8) {
    // Alt with a key is an Alt code, never text (right Alt, AltGr on many
    // layouts, still types its characters).
    if (swallow_text_ || (mods_ & SHW_LALT)) {
      swallow_text_ = false;
      return;
    }
    release_alt();
    input::post_text(utf8, text_repeat_);
  }

  static void post(const InputEvent& e) { input::post(e); }

  // The modifiers as the program counts them: AltGr is none of its Alts.
  SDL_Keymod own(SDL_Keymod mod) const {
    return altgr_ ? static_cast<SDL_Keymod>(mod & ~KMOD_RALT) : mod;
  }

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, as last drawn into
  int surface_w_ = 0, surface_h_ = 0;
  present::Frame frame_;
  present::Scaler scaler_;
  std::vector<uint32_t> scratch_;  // window pixels of an unusual layout
  std::string error_;
  unsigned buttons_ = 0;
  uint16_t held_ = 0;       // lock and SysReq keys held
  uint16_t mods_ = 0;       // the shift word as the keyboard has it
  uint16_t shift_ = 0;      // as last posted
  uint16_t alt_back_ = 0;   // Alt bits down that the program has not seen
  bool alt_taken_ = false;  // that Alt went with a window key: no tap
  bool lost_ = false;       // the display went away
  bool altgr_ = false;      // the right Alt key is AltGr on this layout
  bool first_pump_ = false;  // what waits for the first pump: see open()
  bool swallow_text_ = false;
  bool text_repeat_ = false;
};

SdlBackend& the_backend() {
  static SdlBackend b;
  return b;
}

void display_lost() { the_backend().lose_display(); }

}  // namespace

Backend& backend() { return the_backend(); }

void install() { set_default_backend(&backend()); }

void set_identity(const Identity& given) { identity = given; }

}  // namespace platform::sdl
