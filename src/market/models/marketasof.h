#pragma once

#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The NEPSE index of a list: the first entry whose key is "NEPSE" or whose
// name is "NEPSE" or "NEPSE INDEX", in any letter case (blanks count). None
// when the list has no such entry.
const MarketIndexModel *nepseIndexIn(const QList<MarketIndexModel> &indices);

// The as-of text of the market data: the index's generated time as a market
// time label ("Sun, Jan 5, 3:00 PM") when it reads as a market time, else the
// summary's own as-of text when not empty, else none. Never fails.
std::optional<QString> marketAsOf(const MarketIndexModel *index, const std::optional<MarketSummary> &summary);

} // namespace tessaron
