// The floor the window figures are set against: the least an SDL2 program
// does to show a 640x480 frame the way our window shows its frames (its own
// pixels, X11's shared memory where it runs on X11). Opens the window,
// shows one frame, ends. With ORSEL_BENCH_LOG set it notes the frame as the
// window does.
//   bench_floor [WIDTH HEIGHT]   (default 640 480)
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

unsigned long long now_us() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<unsigned long long>(t.tv_sec) * 1000000u + static_cast<unsigned long long>(t.tv_nsec) / 1000u;
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc == 3 ? std::atoi(argv[1]) : 640, height = argc == 3 ? std::atoi(argv[2]) : 480;
  if (width <= 0 || height <= 0) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
  if (!s) return 1;
  unsigned long long start = now_us();
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 170));
  SDL_UpdateWindowSurface(w);
  if (const char* name = std::getenv("ORSEL_BENCH_LOG")) {
    if (FILE* f = std::fopen(name, "a")) {
      std::fprintf(f, "frame %llu %llu 1 %d %d %d\n", start, now_us(), width, height, width * height);
      std::fclose(f);
    }
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
