// The main window's grid, shared by the day labels, the name buttons and the
// table: day j (from 0) is the column x DayX(j) to DayX(j) + DAY_W - 1, in
// the label rows and in the table; visible row i is y RowY(i) to
// RowY(i) + ROW_H - 1, for its name button and its cells. The pixels between
// one row and the next (ROW_STEP - ROW_H) belong to no row.
#pragma once

constexpr int GRID_X = 131;   // left edge of day 0
constexpr int DAY_W = 16;     // width of a day column
constexpr int GRID_Y = 95;    // top of row 0
constexpr int ROW_STEP = 22;  // from one row's top to the next
constexpr int ROW_H = 20;     // height of a row

constexpr int DayX(int j) { return GRID_X + DAY_W * j; }
constexpr int RowY(int i) { return GRID_Y + ROW_STEP * i; }

// The name buttons' column, left of the table.
constexpr int NAME_X1 = 13;
constexpr int NAME_X2 = 114;

// The two label rows above the table: the day's number, then its weekday.
constexpr int NUMBER_Y1 = 43;
constexpr int WEEKDAY_Y1 = 61;
constexpr int LABEL_H = 18;
