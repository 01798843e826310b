#pragma once
// The tally grid's two layouts, written here once: where the length classes, the counts, the
// metres, the fastener count, the total and the date stand. Rows and columns count from 0; row 0
// holds the titles and column 0 the lengths.
//
// The pipe length classes: from 0.8 m in steps of 0.1 m, each class's length reached by adding
// the step to the one before (so the grid shows and multiplies by exactly these sums). The
// double layout's right group starts again at 3.5 m.
inline constexpr double kFirstLength = 0.8;
inline constexpr double kLengthStep = 0.1;
inline constexpr double kRightGroupFirstLength = 3.5;

// A cell of the tally grid.
struct TallyCell {
  int row;
  int col;
};

// The double layout: 28 rows, two groups side by side. The left group's lengths 0.8 .. 3.4 m
// head rows 1-27 with their counts in column 1 and metres in column 2; the right group's 3.5 ..
// 6 m stand in column 3 of rows 1-26 with counts in column 4 and metres in column 5, and its
// last row holds "扣件" with the fastener count, and the total metres.
inline constexpr int kDoubleLastRow = 27;
inline constexpr int kDoubleLastRightLengthRow = 26;  // 6 m
inline constexpr TallyCell kDoubleFastenerCell{kDoubleLastRow, 4};
inline constexpr TallyCell kDoubleSixMetreCell{kDoubleLastRightLengthRow, 5};  // its metres
inline constexpr TallyCell kDoubleTotalCell{kDoubleLastRow, 5};

// The single layout: 55 rows. The lengths 0.8 .. 6 m head rows 1-53 with their counts in
// column 1 and metres in column 2; the last row, "扣件", holds the fastener count and the date
// the grid was built (which a saved tally keeps as its 日期).
inline constexpr int kSingleLastLengthRow = 53;  // 6 m
inline constexpr int kSingleFastenerRow = 54;
inline constexpr TallyCell kSingleFastenerCell{kSingleFastenerRow, 1};
inline constexpr TallyCell kSingleSixMetreCell{kSingleLastLengthRow, 2};  // its metres
inline constexpr TallyCell kSingleDateCell{kSingleFastenerRow, 2};
