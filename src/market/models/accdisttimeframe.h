#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The period of accumulation and distribution figures, in picker order.
enum class AccDistTimeframe { oneDay, threeDay, oneWeek, oneMonth, threeMonth, sixMonth, oneYear };

namespace accdisttimeframe {
// Names the period in replies and in the document store: "1_day", ...
QString key(AccDistTimeframe timeframe);
// Shown to users: "1 Day", "3 Days", ...
QString label(AccDistTimeframe timeframe);
// The query value "duration": "1D", "3D", "1W", ...
QString duration(AccDistTimeframe timeframe);
// "AccDistTimeframe.oneDay".
QString toString(AccDistTimeframe timeframe);
std::optional<AccDistTimeframe> fromKey(const QString &key);
// The periods the REST API serves: all seven, in order.
const QList<AccDistTimeframe> &apiSupported();
} // namespace accdisttimeframe

} // namespace tessaron
