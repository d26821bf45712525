#pragma once

#include <QList>

#include <optional>

namespace tessaron {

// One candidate column as the fitting sees it.
struct DiscoFitColumn {
    std::optional<double> fixedWidth; // none: a flexible column
    double minWidth = 0; // what a flexible column counts with
    bool numeric = false;
    int priority = 0; // 0: never dropped; larger goes first
};

// A spacer before a column in the output of discoFit.
inline constexpr int discoSpacer = -1;
inline constexpr double discoSpacerWidth = 16;

// The columns that fit maxWidth, left to right, as indexes into columns, each
// column that needs a gap preceded by discoSpacer. While the total is too wide
// the droppable column of the highest priority goes (the rightmost on a tie).
QList<int> discoFit(const QList<DiscoFitColumn> &columns, double maxWidth);

// 24 + the widths (a flexible column's minimum) + 16 per gap.
double discoFitTotal(const QList<DiscoFitColumn> &columns);

} // namespace tessaron
