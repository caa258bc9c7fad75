// The line editor of PulText and the validation of what it is given.
#include <cstring>

#include "GOBJ/PulText.h"
#include "GOBJ/cursor.h"
#include "KEYMOUSE/Key.h"
#include "platform/graphics.h"

namespace {

// The working copy of the label, copied back only on Confirm. The caret is an index from 0 to
// strlen(t) and stands before that character.
struct Edit {
  char t[MAXCH + 1];
  int caret;
};

enum class Step { Nothing, Changed, Confirm, Cancel };

// Applies the candidate when it passes the mode.
bool Accept(Edit& e, const char* cand, int caret, int mode) {
  // The check comes before the copy, so a refused edit leaves text and caret as they were.
  if (!CheckValid(cand, mode)) return false;
  std::strcpy(e.t, cand);
  e.caret = caret;
  return true;
}

// Removes the character at i.
bool Remove(Edit& e, int i, int caret, int mode) {
  char cand[MAXCH + 1];
  std::strcpy(cand, e.t);
  // The count takes in the terminator: for "ABCD" and i = 1 three bytes move, C, D and the zero,
  // giving "ACD".
  std::memmove(cand + i, cand + i + 1, std::strlen(cand + i));
  return Accept(e, cand, caret, mode);
}

Step OnKey(Edit& e, int k, int mode, int nc) {
  const int len = static_cast<int>(std::strlen(e.t));
  if (k >= 32 && k <= 255) {
    // Only a text shorter than nc may grow; the condition keeps a label
    // longer than nc from growing past its field.
    const bool grows = INSON() || e.caret == len;
    if (grows && len >= nc) return Step::Nothing;
    char cand[MAXCH + 1];
    std::strcpy(cand, e.t);
    // Opens a gap at the caret, moving the terminator along. len is below nc here and Get keeps nc
    // within MAXCH, so the longer text fits cand.
    if (grows) std::memmove(cand + e.caret + 1, cand + e.caret, len - e.caret + 1);
    cand[e.caret] = static_cast<char>(k);
    return Accept(e, cand, e.caret + 1, mode) ? Step::Changed : Step::Nothing;
  }
  switch (k) {
    case BKS:
      // Deletions are validated too: in mode 6 the dot of "ABCDEFGH.TXT" cannot be removed, since
      // eleven characters without a dot are refused.
      return e.caret > 0 && Remove(e, e.caret - 1, e.caret - 1, mode) ? Step::Changed : Step::Nothing;
    case DEL:
      return e.caret < len && Remove(e, e.caret, e.caret, mode) ? Step::Changed : Step::Nothing;
    case SIN:
      if (e.caret == 0) return Step::Nothing;
      --e.caret;
      return Step::Changed;
    case DES:
      if (e.caret == len) return Step::Nothing;
      ++e.caret;
      return Step::Changed;
    case HOM:
      if (e.caret == 0) return Step::Nothing;
      e.caret = 0;
      return Step::Changed;
    case END:
      if (e.caret == len) return Step::Nothing;
      e.caret = len;
      return Step::Changed;
    case INV:
      return Step::Confirm;
    case ESC:
      return Step::Cancel;
    default:
      return Step::Nothing;
  }
}

bool DosNameChar(unsigned char ch) {
  if (ch < 33 || ch > 126) return false;
  return !(ch == 34 || (ch >= 42 && ch <= 44) || ch == 47 || (ch >= 58 && ch <= 63) || (ch >= 91 && ch <= 93) ||
           ch == 124);
}

// Accepts up to 8 characters, or 1 to 8, a dot and at most 3 more. An empty string and "A." also
// pass, so a name can be typed key by key.
int DosName(const char* str, int n) {
  const char* dot = nullptr;
  for (int i = 0; i < n; ++i) {
    if (!DosNameChar(static_cast<unsigned char>(str[i]))) return 0;
    if (str[i] == '.') {
      if (dot) return 0;
      dot = str + i;
    }
  }
  if (!dot) return n <= 8;
  const int before = static_cast<int>(dot - str);
  return before >= 1 && before <= 8 && n - before - 1 <= 3;
}

bool Digit(char ch) { return ch >= '0' && ch <= '9'; }
bool Letter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

}  // namespace

int CheckValid(const char* str, int mode) {
  const int n = static_cast<int>(std::strlen(str));
  if (mode == 6) return DosName(str, n);
  int dots = 0;
  for (int i = 0; i < n; ++i) {
    const char ch = str[i];
    bool ok = true;
    switch (mode) {
      case 0: ok = static_cast<unsigned char>(ch) >= 32; break;
      case 1: ok = Letter(ch); break;
      case 2: ok = Digit(ch); break;
      case 3: ok = Letter(ch) || Digit(ch); break;
      case 4:
      case 5:
        // The dot count rises only in mode 5: "-1.5" passes, "1.5.2" fails at its second dot. A
        // lone sign passes as the first step of typing a number.
        ok = Digit(ch) || (i == 0 && (ch == '+' || ch == '-')) || (mode == 5 && ch == '.' && ++dots == 1);
        break;
      default: break;
    }
    if (!ok) return 0;
  }
  return 1;
}

void PulText::Get(int mode, int nc) {
  if (nc < 1 || nc > MAXCH) nc = MAXCH;
  if (!CheckValid(s, mode)) {
    s[0] = 0;
    Show();
  }
  Edit e;
  std::strcpy(e.t, s);
  e.caret = static_cast<int>(std::strlen(e.t));
  // textwidth and textheight measure in the current font, so it must be set before the first pass.
  settextstyle(c, d, g);

  bool left_was_down = false;
  Step end = Step::Nothing;
  while (end == Step::Nothing) {
    // The text keeps the place of the label and grows about the same point.
    const int w = textwidth(e.t);
    const int h = textheight(e.t);
    const int cy = jv == 2 ? y1 + 8 : jv == 1 ? (y1 + y2) / 2 - (h - 1) / 2 : y2 - 8 - h;
    const int cx = jh == 0 ? x1 + 8 : jh == 1 ? (x1 + x2) / 2 - w / 2 + 1 : x2 - 8 - w;
    {
      HiddenCursor hide;
      DText2(cx, cy, e.t, c, d, g, b, LEFT_TEXT, TOP_TEXT, colt1[0], colt1[1]);
      char before[MAXCH + 1];
      std::memcpy(before, e.t, e.caret);
      before[e.caret] = 0;
      const int xc = cx + textwidth(before) - 1;
      setcolor(YELLOW);
      line(xc, cy + h / 2 - 6, xc, cy + 5 * h / 4 - 2);
    }
    for (;;) {
      Mouse m;
      m.SM();
      // Confirms on the release: one pass must have seen the left button down and this one sees it
      // up. The test precedes Key(), so no key is read in that pass.
      if (!m.PSin && left_was_down) {
        end = Step::Confirm;
        break;
      }
      left_was_down = m.PSin;
      const Step st = OnKey(e, Key(), mode, nc);
      if (st == Step::Nothing) continue;
      if (st != Step::Changed) end = st;
      break;
    }
    HiddenCursor hide;
    // w and h still describe the text on the screen, though e.t may have changed. With h = 8 the
    // caret spans cy - 2 to cy + 8 and the bar cy - 2 to cy + 10, which also covers the outline or
    // drop shadow.
    setfillstyle(SOLID_FILL, colf1[2]);
    bar(cx - 2, cy - 2, cx + w + 1, cy + h + h / 4);
  }
  if (end == Step::Confirm) std::strcpy(s, e.t);
  Show();
}
