#pragma once

#include "market/models/leaderrows.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QString>

namespace tessaron {

// Rows and number texts of the leader lists (home slider and leader pages).
// Every figure is FigureFormat's, the one number style.
class TurnoverVolumeUtils {
public:
    TurnoverVolumeUtils() = delete;

    static QString formatPrice(double value); // "1,443.90"
    // "1.00 Cr", "1.00 L", "1.5 K", "700".
    static QString formatVolume(qint64 count);
    // "12.35 Cr", "1.00 L", "1.5 K", "999".
    static QString formatTurnover(double value);
    // "+1.50%", "+0.00%", "-2.50%".
    static QString formatChangePercent(double percent);
    // Gainers and losers lists, which colour the move: "1.50%", "0.00%", "-2.50%".
    static QString formatPercent(double percent);

    static TradedItem toTradedItem(const StockModel &stock);
    static VolumeItem toVolumeItem(const StockModel &stock);
    static TurnoverItem toTurnoverItem(const StockModel &stock);
    static QList<TradedItem> toTradedItems(const QList<StockModel> &stocks);
    static QList<VolumeItem> toVolumeItems(const QList<StockModel> &stocks);
    static QList<TurnoverItem> toTurnoverItems(const QList<StockModel> &stocks);
};

} // namespace tessaron
