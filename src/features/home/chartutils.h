#pragma once

#include "market/models/marketindexmodel.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// Time labels and index picks of the home chart and its header. Times are
// read in Nepal time, the market's, whatever the device's zone.
namespace ChartUtils {

// "1D": "09:05 AM"; "1W", "1M", "3M": "Jan 5"; "6M", "1Y", "5Y": "Jan 2025";
// any other code: the time.
QString formatTimestamp(qint64 epochMs, const QString &code);
QString timestampToTime(qint64 epochMs);
QString timestampToDate(qint64 epochMs);
QString timestampToDateWithYear(qint64 epochMs);
// The positions of n points that get a bottom label: all up to 6, else every
// ceil(n / 5)-th and the last.
QList<int> getChartLabelIntervals(int count);

} // namespace ChartUtils

namespace indexpick {

// A key or name upper-cased without blanks: the form in which index keys and
// names are compared.
QString normalisedKey(const QString &text);

// The chart's index: the first entry of indices then sectors whose key or
// name, upper-cased without blanks, equals the selected key; else the NEPSE
// index; else the first entry; none when both lists are empty.
std::optional<MarketIndexModel> selectedMarketIndex(
    const QString &selectedKey, const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors);

// The header's menu order: the NEPSE index first, other indices before
// sectors, then by name (case-sensitive). The input is not reordered.
QList<MarketIndexModel> sortedIndices(const QList<MarketIndexModel> &indices);

// The header's selection: the first entry of the sorted combined list that
// matches the key as above, else that list's first entry.
std::optional<MarketIndexModel> headerSelectedIndex(
    const QString &selectedKey, const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors);
// The same from the list sortedIndices gave.
std::optional<MarketIndexModel> headerSelectedIn(const QString &selectedKey, const QList<MarketIndexModel> &sorted);

// What a menu choice passes to selectIndex: the entry's key, or its name
// upper-cased without blanks when it has no key.
QString selectionKey(const MarketIndexModel &index);

} // namespace indexpick

} // namespace tessaron
