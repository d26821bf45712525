#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace tessaron {

class StockSignals;

// In legend order.
enum class LevelSource { support, resistance, pivot, fibonacci };

struct EdgePriceLevel {
    double price = 0;
    LevelSource source = LevelSource::support;
};

// "Support", "Resistance", "Pivot", "Fib".
QString levelSourceWord(LevelSource source);

// The levels within 12 % of the last price, highest first, with each
// cluster closer than 0.35 % of the price kept as its highest level.
QList<EdgePriceLevel> edgeCollectLevels(const StockSignals &doc);

// The levels card's figures: shown, ltp, countText, levels ({ price, source
// ("support" ...), word, priceText, near }), hasDown, downPct, downPrice,
// hasUp, upPct, upPrice, ladderHeight (design units), legend ({ source, word }).
QVariantMap edgeLevels(const StockSignals &doc);

} // namespace tessaron
