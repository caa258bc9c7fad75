// The real window: SDL2 video, keyboard and mouse.
//
// Invariants:
// - the cursor is composed over a copy of the frame at presentation, never
//   written into the framebuffer, and only while the driver shows it;
// - mouse positions are screen pixels: window points go through the same
//   viewport the frame is drawn into;
// - closing the window types Esc and nothing more; the program decides.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl.h"
#include "platform/sdl/viewport.h"

namespace platform::sdl {
namespace {

// Room left on the desktop for the window's frame and title bar.
constexpr int kDecorations = 64;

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

void compose_cursor(uint32_t* frame, const CursorImage& c) {
  for (int r = 0; r < 16; ++r) {
    int y = c.y - c.hot_y + r;
    if (y < 0 || y >= SCREEN_H) continue;
    for (int col = 0; col < 16; ++col) {
      int x = c.x - c.hot_x + col;
      if (x < 0 || x >= SCREEN_W) continue;
      uint16_t bit = static_cast<uint16_t>(0x8000u >> col);
      uint32_t& p = frame[y * SCREEN_W + x];
      if (!(c.screen_mask[r] & bit)) p = 0;
      if (c.cursor_mask[r] & bit) p ^= 0xFFFFFF;
    }
  }
}

class SdlBackend final : public Backend {
 public:
  bool open(const char** error) override {
    if (window_) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(error);
    SDL_EnableScreenSaver();

    SDL_Rect usable{0, 0, SCREEN_W, SCREEN_H};
    SDL_GetDisplayUsableBounds(0, &usable);
    int s = whole_scale(usable.w, usable.h - kDecorations);
    window_ = SDL_CreateWindow("Calvendori", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W * s,
                               SCREEN_H * s, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail(error);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail(error);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
    if (!texture_) return fail(error);

    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    frame_.assign(SCREEN_W * SCREEN_H, 0);
    shown_.assign(SCREEN_W * SCREEN_H, 0);
    held_ = 0;
    shift_ = shift_word(SDL_GetModState(), 0);
    post(InputEvent::modifiers(shift_));
    have_frame_ = false;
    present();
    return true;
  }

  void close() override {
    if (!window_ && !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void pump() override {
    if (!window_) return;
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
              // Keys released elsewhere never reach us.
              held_ = 0;
              update_shift(SDL_GetModState());
              break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              redraw = true;
              break;
            default:
              break;
          }
          break;
        default:  // SDL_QUIT follows a window close, which already typed Esc
          break;
      }
    }
    if (redraw) render();
  }

  void present() override {
    if (!window_) return;
    if (frame_dirty() || !have_frame_) {
      framebuffer_rgb(frame_.data());
      have_frame_ = true;
    }
    shown_ = frame_;
    CursorImage c = cursor();
    if (c.visible) compose_cursor(shown_.data(), c);
    SDL_UpdateTexture(texture_, nullptr, shown_.data(), SCREEN_W * sizeof(uint32_t));
    render();
  }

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
    to_window(fit(ww, wh), x, y, &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }

  [[noreturn]] void exit(int code) override {
    close();
    SDL_Quit();
    std::exit(code);
  }

 private:
  bool fail(const char** error) {
    error_ = SDL_GetError();
    if (error_.empty()) error_ = "no display";
    close();
    if (error) *error = error_.c_str();
    return false;
  }

  void render() {
    int ow, oh;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Viewport v = fit(ow, oh);
    SDL_Rect dst{v.x, v.y, v.w, v.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  void post_mouse(int wx, int wy) {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    int x, y;
    to_screen(fit(ww, wh), wx, wy, &x, &y);
    post(InputEvent::mouse(x, y, buttons_));
  }

  void update_shift(SDL_Keymod mod) {
    uint16_t w = shift_word(mod, held_);
    if (w != shift_) post(InputEvent::modifiers(w));
    shift_ = w;
  }

  void on_key(const SDL_KeyboardEvent& k) {
    bool down = k.state == SDL_PRESSED;
    held_ = key_held(held_, k.keysym.scancode, down);
    update_shift(static_cast<SDL_Keymod>(k.keysym.mod));
    if (!down) return;
    swallow_text_ = false;
    text_repeat_ = k.repeat != 0;
    InputEvent e;
    bool swallow = false;
    if (console_key(k.keysym, shift_, &e, &swallow)) {
      e.repeat = k.repeat != 0;
      post(e);
      swallow_text_ = swallow;
    }
  }

  void on_text(const char* utf8) {
    // Alt with a key is an Alt code, never text (right Alt, AltGr on many
    // layouts, still types its characters).
    if (swallow_text_ || (shift_ & SHW_LALT)) {
      swallow_text_ = false;
      return;
    }
    input::post_text(utf8, text_repeat_);
  }

  static void post(const InputEvent& e) { input::post(e); }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<uint32_t> frame_;  // the framebuffer through the palette
  std::vector<uint32_t> shown_;  // with the cursor over it
  bool have_frame_ = false;
  std::string error_;
  unsigned buttons_ = 0;
  uint16_t held_ = 0;   // lock and SysReq keys held
  uint16_t shift_ = 0;  // as last posted
  bool swallow_text_ = false;
  bool text_repeat_ = false;
};

}  // namespace

Backend& backend() {
  static SdlBackend b;
  return b;
}

void install() { set_backend(&backend()); }

}  // namespace platform::sdl
