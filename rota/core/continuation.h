// Continuation of the rotation from the previous month's file (or the one of
// the month before it): fills the previous-month columns of TT and reorders
// TL and TS so the new month starts after the last workers of the old one.
#pragma once

// Run with TL and TS holding 0..NT-1 and TT blank. 1 when a file was used;
// 0 when none could be used, and then nothing is changed.
int Continua();
