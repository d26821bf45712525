/*
 * Builds swing records for the tests from a few arguments and leaves the remaining fields at the
 * defaults of their types. A test then sets what else it needs on the returned copy, such as a
 * zone's touches or a range's width.
 */
#pragma once

#include "features/swing/swingmodels.h"

#include <optional>

namespace tessaron::test {

// Small builders of swing records: only the fields a case is about.
inline SwingEvent swingMove(SwingSetup setup, bool bullish, double level, std::optional<QDate> day = std::nullopt,
    std::optional<qint64> bars = std::nullopt, const QString &kind = QStringLiteral("swing"))
{
    SwingEvent move;
    move.setup = setup;
    move.isBullish = bullish;
    move.level = level;
    move.brokenOn = day;
    move.barsSince = bars;
    move.kind = kind;
    // Derived from the setup, so a false breakout cannot be built here without its failed mark.
    move.failed = setup == SwingSetup::falseBreakout;
    return move;
}

inline SwingPoint swingTurn(double price, bool high, std::optional<QString> label = std::nullopt,
    std::optional<QDate> date = std::nullopt, std::optional<QDate> confirmed = std::nullopt)
{
    SwingPoint point;
    point.price = price;
    point.isHigh = high;
    point.label = label;
    point.date = date;
    // Separate from the date of the turn itself: wording that names a confirmation day can tell
    // the two apart.
    point.confirmedOn = confirmed;
    return point;
}

inline SwingZone swingZone(bool demand, double bottom, double top, SwingZoneStatus status = SwingZoneStatus::fresh)
{
    SwingZone zone;
    zone.isDemand = demand;
    zone.bottom = bottom;
    zone.top = top;
    zone.status = status;
    return zone;
}

inline SwingRange swingRange(double bottom, double top)
{
    SwingRange range;
    range.bottom = bottom;
    range.top = top;
    return range;
}

inline SwingRow swingRow(SwingSetup setup, const QString &symbol = QStringLiteral("NABIL"), double ltp = 100)
{
    SwingRow row;
    row.setup = setup;
    row.symbol = symbol;
    // The default price of 100 keeps expected percentages easy to work out.
    row.ltp = ltp;
    return row;
}

} // namespace tessaron::test
