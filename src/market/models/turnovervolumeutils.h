#pragma once

#include "market/models/leaderrows.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QString>

namespace tessaron {

// Rows and number texts of the leader lists (home slider and leader pages).
// Units follow the leader-list family ("Cr", "L", "K" without a blank), not
// the index cards' family.
class TurnoverVolumeUtils {
public:
    TurnoverVolumeUtils() = delete;

    static QString formatPrice(double value); // 2 decimals
    // "1.00Cr", "1.00L", "1.00K", else Indian grouping ("999", "-50,00,000").
    static QString formatVolume(qint64 count);
    // "12.35Cr", "1.00L", "1.00K", else whole rupees.
    static QString formatTurnover(double value);
    // "+0.00%", "-2.50%".
    static QString formatChangePercent(double percent);

    static TradedItem toTradedItem(const StockModel &stock);
    static VolumeItem toVolumeItem(const StockModel &stock);
    static TurnoverItem toTurnoverItem(const StockModel &stock);
    static QList<TradedItem> toTradedItems(const QList<StockModel> &stocks);
    static QList<VolumeItem> toVolumeItems(const QList<StockModel> &stocks);
    static QList<TurnoverItem> toTurnoverItems(const QList<StockModel> &stocks);
};

} // namespace tessaron
