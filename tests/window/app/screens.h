// What the program's screens show at a few of its 640x480 pixels: enough
// for a test that drives the real window to see that a key has had its
// effect before it sends the next (a key typed ahead of the program is
// dropped, as the console drops it), on X and on Wayland alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace window_test::screens {

constexpr uint32_t kCyan = 0x00AAAA, kBlue = 0x0000AA, kGray = 0xAAAAAA, kLightRed = 0xFF5555;

struct Point {
  int x, y;
};
struct Area {
  int x, y, w, h;
};

// In the highlighted item of the open drop-down of a title (0 "File",
// 1 "Setup", 2 "Azioni", 3 "?"): light red; cyan there with no menu open.
constexpr Point Item(int title, int item) {
  constexpr int x[4] = {2, 58, 122, 194};
  return {x[title] + 7, 37 + 18 * item};
}
// Inside every message box and question (light gray), off every letter of
// the month's cells under them.
constexpr Point kDialog = {320, 200};
// The two lines of a message box or question.
constexpr Area kDialogLines = {228, 204, 184, 38};
// On the ring of a worker's name: blue for the selected one, else cyan.
constexpr Point Ring(int row) { return {11, 104 + 22 * row}; }
// The name of the second worker, where the line editor shows it.
constexpr Area kSecondName = {12, 117, 100, 20};
// The cells of the last worker on the screen: drawn last as the month
// develops.
constexpr Area kLastRow = {131, 447, 496, 20};

// What the window shows: the colour of a screen pixel, and a fingerprint
// of a screen area ("" when it cannot be read).
struct Shown {
  std::function<uint32_t(Point)> at;
  std::function<std::string(Area)> area;

  bool main_screen() { return at(Ring(0)) == kBlue && at(Item(0, 0)) == kCyan; }
  bool menu_at(int title, int item) { return at(Item(title, item)) == kLightRed; }
  bool dialog() { return at(kDialog) == kGray; }
  // The month developed from the one whose last row was `before`, and the
  // menu that developed it closed.
  bool developed(const std::string& before) {
    const std::string now = area(kLastRow);
    return at(Item(2, 2)) == kCyan && !now.empty() && now != before;
  }
};

}  // namespace window_test::screens
