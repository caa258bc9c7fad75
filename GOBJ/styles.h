// Text and frame styles, the shared palettes and constants of the toolkit,
// and the primitives every widget draws through. The primitives draw at
// once and keep no state; they do not hide the mouse cursor, their callers
// bracket each drawing sequence with a hide and a show.
#pragma once

struct TStyle {
  unsigned char c;   // font: 0 the 8x8 bitmap font, 2 the small stroked font
  unsigned char d;   // direction: 0 horizontal, 1 vertical
  unsigned char g;   // character size
  unsigned char b;   // effect under the text: 0 none, 1 outline, 2 drop shadow
  unsigned char jh;  // horizontal justification: 0 left, 1 centre, 2 right
  unsigned char jv;  // vertical justification: 0 bottom, 1 centre, 2 top
};

struct FStyle {
  unsigned char bor;  // border rings, one pixel each
  unsigned char omb;  // width of the black shadow along the right and bottom
  unsigned char prf;  // width of the bevel inside the border
};

struct Palette {
  unsigned char col[16];
};

extern const TStyle tnorm;
extern const FStyle fnorm;
extern const Palette pul;
extern const Palette bmp;

constexpr int MAXCH = 25;   // longest label and input field
constexpr int MAXCHV = 15;  // longest menu title or item
constexpr int NCUR = 14;    // mouse cursor shapes
constexpr int MAXDIG = 10;  // digits of a numeric display

// Copies at most max characters of src into dst (max + 1 bytes) and ends it.
void CopyLabel(char* dst, const char* src, int max);

// Where a caption or a button label is anchored in (x1, y1)-(x2, y2): 8 px in
// from the justified edge, or the middle (one pixel lower when centred
// vertically).
void Anchor(int x1, int y1, int x2, int y2, int jh, int jv, int& x, int& y);

void DText(int x, int y, const char* s, TStyle ts, int c0, int c1);
void DText2(int x, int y, const char* s, int c, int d, int g, int b, int jh, int jv, int c0, int c1);

void DFin(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3);
void DFin2(int x1, int y1, int x2, int y2, int bor, int omb, int prf, int c0, int c1, int c2, int c3);

void DFT(int x1, int y1, int x2, int y2, FStyle fs, int c0, int c1, int c2, int c3, const char* s, TStyle ts,
         int ct, int cb);
void DFT2(int x1, int y1, int x2, int y2, int bor, int omb, int prf, int c0, int c1, int c2, int c3, const char* s,
          int c, int d, int g, int b, int jh, int jv, int ct, int cb);

// While one lives, text is drawn only on the face of the panel
// (x1, y1)-(x2, y2) of that frame style, inside its shadow, border and
// bevel: a label wider than the box it labels is cut there, not drawn over
// the edges around it.
class LabelCut {
 public:
  LabelCut(int x1, int y1, int x2, int y2, int bor, int omb, int prf);
  ~LabelCut();
  LabelCut(const LabelCut&) = delete;
  LabelCut& operator=(const LabelCut&) = delete;
};

// Palette blackout, so a screen can be built unseen, and its restore.
void Oscura();
void Colora();
