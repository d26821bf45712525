#pragma once

#include "features/trending_stocks/trendingmodels.h"

#include <QVariantMap>

#include <optional>

namespace tessaron {

// The crowd summary of one list of trending stocks.
struct TrendingPulse {
    int rising = 0;
    int falling = 0;
    int flat = 0; // unchanged, or a change that is no number
    double moneyTraded = 0;
    std::optional<QString> busiestSector; // held by most stocks; the first met wins a tie
    int busiestCount = 0;

    static TrendingPulse of(const QList<TrendingStock> &stocks);
    int total() const { return rising + falling + flat; }
    // "No activity yet", "Mostly rising", "Mixed day" or "Mostly falling", by the rising share alone.
    QString mood() const;
    // "tertiary", "gain", "amber" or "loss": the colour role of the mood.
    QString moodTone() const;
    QVariantMap toVariantMap() const;
};

} // namespace tessaron
