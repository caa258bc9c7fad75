// The keyboard: one key code per poll, the named codes and the shift-state
// queries.
#pragma once

// 0: no key; 1..255: a character (code page 437, control characters
// included); negative: minus the scan code of an extended key. Never waits;
// keys typed ahead of the poll are dropped.
int Key();

inline constexpr int F1 = -59;
inline constexpr int F2 = -60;
inline constexpr int F3 = -61;
inline constexpr int F4 = -62;
inline constexpr int F5 = -63;
inline constexpr int F6 = -64;
inline constexpr int F7 = -65;
inline constexpr int F8 = -66;
inline constexpr int F9 = -67;
inline constexpr int F10 = -68;
inline constexpr int F11 = -133;
inline constexpr int F12 = -134;
inline constexpr int SU = -72;   // cursor up
inline constexpr int GIU = -80;  // cursor down
inline constexpr int SIN = -75;  // cursor left
inline constexpr int DES = -77;  // cursor right
inline constexpr int PGS = -73;  // Page Up
inline constexpr int PGG = -81;  // Page Down
inline constexpr int HOM = -71;
inline constexpr int END = -79;
inline constexpr int INS = -82;
inline constexpr int DEL = -83;
inline constexpr int TAB = 9;
inline constexpr int BKS = 8;
inline constexpr int SPA = 32;
inline constexpr int ESC = 27;
inline constexpr int INV = 13;  // Enter

// Shift-state queries: 1 when the bit is set, read afresh on every call.
// NUMON, CAPSON and SCROLLON (and NUM, CAPS, SCROLL) each test the bit the
// BIOS flags give to the neighbouring lock: NUMON reads Scroll Lock, CAPSON
// Num Lock, SCROLLON Caps Lock.
int RSHIFT();
int LSHIFT();
int SHIFT();
int CTRL();
int ALT();
int NUMON();
int CAPSON();
int SCROLLON();
int INSON();
int LCTRL();
int LALT();
int RCTRL();
int RALT();
int NUM();
int CAPS();
int SCROLL();
int SYSREQ();

// 1 when Shift was held with the key Key gave last (Ctrl+Shift+Z), however
// soon it was let go.
int KEYSHIFT();
