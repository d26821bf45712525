#pragma once

#include "features/trend_continuation/trendscan.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace tessaron {

// A class's wording: "Uptrend" / "Rising" / "Climbing steadily"; an unknown
// class reads as itself (its phrase is empty).
QString trendLabel(const QString &trendClass);
QString trendWord(const QString &trendClass);
QString trendPhrase(const QString &trendClass);
// "No uptrend stocks right now".
QString trendEmptyTitle(const QString &trendClass);
// "Higher high" ... "Equal low"; "—" for anything else, none included.
QString seqLabel(const std::optional<QString> &code);
// "gain" for a code starting with H, "loss" for L, "" otherwise.
QString trendSeqTone(const std::optional<QString> &code);

// The sheet's plain-words text: the class sentence, then the swing sentence.
QString trendMeaning(const TrendRow &row);
// "+12.3%": a sign for zero and above, one decimal.
QString trendSignedPct1(double value);

// The filter chips' faces: "10%", "6mo" / "120d", "Peak" / the key.
QString trendSwingsChip(qint64 percent);
QString trendWindowChip(qint64 days);
QString trendSortChip(const QString &sort);

// The zigzag of a card and a desk cell on a w x h canvas: valley, peak,
// valley, peak (oldest first) when the row has its swings, else a neutral
// wave of five points.
QList<QPointF> trendSparkPoints(const TrendRow &row, double width, double height);

// The market pulse: each class's share of the bar in the order uptrend,
// sideways, downtrend; classes counting 0 have none.
struct TrendShare {
    QString trendClass;
    double share = 0;
    bool operator==(const TrendShare &) const = default;
};
QList<TrendShare> trendPulseShares(qint64 up, qint64 sideways, qint64 down);

// "12 stocks rising", "1 stock moving sideways", "3 stocks match".
QString trendDeskTitle(const QString &trendClass, qint64 count);

// One desktop table column: the id the page builds its cell from, its title,
// its width (none: the flexible one) and its drop priority (0 never drops).
struct TrendDeskColumn {
    QString id;
    QString title;
    std::optional<double> width;
    int priority = 0;
    bool operator==(const TrendDeskColumn &) const = default;
};
inline constexpr double trendDeskMinFlexWidth = 170;
QList<TrendDeskColumn> trendDeskColumns();
// The columns that fit a table width.
QList<TrendDeskColumn> trendFittedColumns(double width);

} // namespace tessaron
