#pragma once

#include "core/base/decimal.h"
#include "market/portfolio/calculationsettings.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaron {

// The position of one symbol in one portfolio, derived from its transactions
// by HoldingEngine. The figures that depend on the holding period take the
// clock as an argument so that every caller values against the same instant.
struct Holding {
    // Units above this are held; at or below it the holding is closed.
    static Decimal openThreshold(); // 0.0001

    QString symbol;
    QString name;
    Decimal units; // bought + bonus - sold; negative when oversold
    Decimal soldUnits;
    Decimal wacc; // average cost of every acquired unit, commission included
    Decimal invested; // units x wacc
    Decimal soldProceeds; // sales less their commission
    Decimal dividends;
    Decimal realisedTax;
    std::optional<QDateTime> firstBuyDate; // earliest buy or bonus
    std::optional<QDateTime> lastActivityDate;
    bool hasMissingPrice = false; // a buy or sell without a price
    Decimal ltp;
    Decimal dayChange;
    Decimal dayChangePercent;
    bool hasPrice = false;
    bool isLastClose = false;
    CalculationSettings settings;

    Holding withLivePrice(Decimal price, Decimal change, Decimal changePercent, bool lastClose = false) const;
    Holding withSettings(const CalculationSettings &newSettings) const;

    Decimal currentValue() const { return units * ltp; }
    bool isClosed() const { return !(units > openThreshold()); }
    bool isOpen() const { return !isClosed(); }
    // Whole days (truncated) from the first buy to `now`.
    std::optional<qint64> holdingDays(const QDateTime &now) const;
    // Held for 366 whole days or more.
    bool isLongTerm(const QDateTime &now) const;
    // What selling everything at ltp would bring in under the settings.
    Decimal realisableValue(const QDateTime &now) const;
    Decimal exitCharges(const QDateTime &now) const;
    Decimal unrealisedPnl(const QDateTime &now) const;
    Decimal unrealisedPnlPercent(const QDateTime &now) const;
    // Sales less the average cost of the units sold, less the tax on them.
    Decimal bookedPnl() const;
    Decimal totalPnl(const QDateTime &now) const;

    friend bool operator==(const Holding &, const Holding &) = default;
};

} // namespace tessaron
