/*
 * Turns keys into paging commands and commands into a new first line, keeping no state.
 */
#include "RUNLIB/paging.h"

#include "KEYMOUSE/Key.h"

int PageKey(int k) {
  switch (k) {
    case PGS: return PAGE_BACK;
    case SU: return LINE_BACK;
    case GIU: return LINE_FORWARD;
    case PGG: return PAGE_FORWARD;
    case HOM: return FIRST_PAGE;
    case END: return LAST_PAGE;
    default: return NO_COMMAND;
  }
}

int PageTop(int top, int com, int n, int lines) {
  switch (com) {
    case PAGE_BACK: top -= lines; break;
    case LINE_BACK: top -= 1; break;
    case LINE_FORWARD: top += 1; break;
    case PAGE_FORWARD: top += lines; break;
    case FIRST_PAGE: top = 0; break;
    case LAST_PAGE: top = n - lines; break;
    default: break;
  }
  // The end is limited before the start: 10 lines on a page of 46 give -36, which then becomes 0.
  if (top + lines > n) top = n - lines;
  return top < 0 ? 0 : top;
}
