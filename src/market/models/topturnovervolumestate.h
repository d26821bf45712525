#pragma once

#include "market/models/stockmodel.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// What a leader list ranks its stocks by.
enum class LeaderFigure { turnover, volume, trades };

// Every stock of `stocks` ranked by `figure`, highest first (none counted as 0 trades).
QList<StockModel> leadersBy(const QList<StockModel> &stocks, LeaderFigure figure);

// The stock list sorted three ways for the leader lists.
struct TopTurnoverVolumeState {
    QList<StockModel> topTurnover; // highest turnover first
    QList<StockModel> topVolume; // highest traded quantity first
    QList<StockModel> topTraded; // most trades first (none counted as 0)
    bool isLoading = false;
    std::optional<QString> error;

    static TopTurnoverVolumeState loading() { return TopTurnoverVolumeState {{}, {}, {}, true, std::nullopt}; }
    // Every stock in three independently sorted copies.
    static TopTurnoverVolumeState fromStocks(const QList<StockModel> &stocks);

    QString toString() const;
    bool operator==(const TopTurnoverVolumeState &) const = default;
};

} // namespace tessaron
