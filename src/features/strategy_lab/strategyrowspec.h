#pragma once

#include "features/strategy_lab/strategylabmodels.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// Colours by role, so that the theme decides them: "info", "gain", "loss",
// "tertiary" (the theme's) or "brand" (the fixed green).
struct RowAction {
    QString label;
    QString icon;
    QString color;
    bool operator==(const RowAction &) const = default;
};

struct RowStat {
    QString label;
    QString value;
    bool operator==(const RowStat &) const = default;
};

// A strategy's own price level, listed under the stock sheet's chart.
struct RowLevel {
    QString label;
    double price = 0;
    QString color;
    bool dashed = false;
    bool strong = false;
    bool operator==(const RowLevel &) const = default;
};

// What one row's card says for its strategy: the action, two or three
// figures, a small drawing, a trading note, and the sheet's chart and levels.
struct StrategyRowSpec {
    RowAction action;
    QList<RowStat> stats;
    // "ladder", "proximity", "factors", "calmness" or "" with its inputs.
    QString visual;
    QVariantMap visualInputs;
    QString note;
    // "supportResistance", "emaSma" or "" for no chart.
    QString chartKind;
    QList<RowLevel> levels;

    static StrategyRowSpec of(StrategyKind kind, const StrategyRow &row);
    QVariantMap toVariantMap() const;
};

namespace strategyformat {
// One decimal without a trailing ".0": 12, 12.3.
QString oneDp(double value);
// Always one decimal: 2.0.
QString p1(double value);
// oneDp with "+" for 0 and above.
QString signedOneDp(double value);
} // namespace strategyformat

} // namespace tessaron
