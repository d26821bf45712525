#pragma once

#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace tessaron {

// Texts of the shareable index card: the picture's stats strip and status,
// and the message that goes with it.
namespace indexshare {

// A sector sub-index rather than a headline index.
bool isSector(const std::optional<MarketIndexModel> &index);

// The card's value, grouped as the header's value pill: "2,650.46"; "0.00"
// without an index, "-" for a value that is not a number.
QString valueText(const std::optional<MarketIndexModel> &index);

// ("OPEN", "2,650.00"), … for each figure above 0, in the card's order; none
// without an index.
QList<QPair<QString, QString>> stats(const std::optional<MarketIndexModel> &index);

// The summary's own status message, else "Market open" / "Market closed".
QString statusText(const std::optional<MarketSummary> &summary);

// The message shared with the picture; `asOf` may be empty.
QString summaryText(const std::optional<MarketIndexModel> &index, const std::optional<MarketSummary> &summary,
    const QString &asOf, const QString &link);

// What identifies the picture: key, range and name. Figures alone do not change it.
QString signature(const QString &indexKey, const QString &timeframeCode, const std::optional<MarketIndexModel> &index);

} // namespace indexshare

} // namespace tessaron
