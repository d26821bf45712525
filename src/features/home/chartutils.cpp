/*
 * Labels chart points in Nepal time, spaces the labels along the axis, and picks the index to show
 * from the market's lists. All index lookups compare through normalisedKey, so "NEPSE Index" and
 * "nepseindex" are the same. The chart searches indices and then sectors as given, with a separate
 * fallback to NEPSE. The header searches the list that sortedIndices has ordered, and its fallback
 * relies on that order. Nothing here keeps state, and picks are returned as copies.
 */
#include "features/home/chartutils.h"

#include "core/time/markettime.h"
#include "market/models/marketasof.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace tessaron {

namespace {

// The shift to Nepal time comes before the date or time is taken out, so the day can differ from
// the UTC one: 18:30 UTC on Jan 5 is 00:15 on Jan 6.
QDateTime nepal(qint64 epochMs)
{
    return MarketTime::toNepal(QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC));
}

// `wanted` must already be normalised; only the entry's own key and name are converted here.
bool matches(const MarketIndexModel &index, const QString &wanted)
{
    return indexpick::normalisedKey(index.key) == wanted || indexpick::normalisedKey(index.index) == wanted;
}

bool isSector(const MarketIndexModel &index)
{
    return index.type.toLower() == QLatin1String("sector");
}

} // namespace

namespace ChartUtils {

QString timestampToTime(qint64 epochMs)
{
    // The C locale keeps the AM/PM and month texts English whatever the device's language.
    return QLocale::c().toString(nepal(epochMs).time(), QStringLiteral("hh:mm AP"));
}

QString timestampToDate(qint64 epochMs)
{
    return QLocale::c().toString(nepal(epochMs).date(), QStringLiteral("MMM d"));
}

QString timestampToDateWithYear(qint64 epochMs)
{
    return QLocale::c().toString(nepal(epochMs).date(), QStringLiteral("MMM yyyy"));
}

QString formatTimestamp(qint64 epochMs, const QString &code)
{
    if (code == QLatin1String("1W") || code == QLatin1String("1M") || code == QLatin1String("3M"))
        return timestampToDate(epochMs);
    if (code == QLatin1String("6M") || code == QLatin1String("1Y") || code == QLatin1String("5Y"))
        return timestampToDateWithYear(epochMs);
    return timestampToTime(epochMs);
}

QList<int> getChartLabelIntervals(int count)
{
    QList<int> positions;
    if (count <= 6) {
        for (int i = 0; i < count; ++i)
            positions.append(i);
        return positions;
    }
    // Integer form of ceil(count / 5). For 12 points the step is 3, giving 0, 3, 6, 9, and then 11
    // is added as the last; for 7 the step is 2 and 6 is already there. So there are at most six
    // labels.
    const int step = (count + 4) / 5;
    for (int i = 0; i < count; i += step)
        positions.append(i);
    if (positions.last() != count - 1)
        positions.append(count - 1);
    return positions;
}

} // namespace ChartUtils

namespace indexpick {

QString normalisedKey(const QString &text)
{
    QString out = text.toUpper();
    out.remove(QLatin1Char(' '));
    return out;
}

std::optional<MarketIndexModel> selectedMarketIndex(
    const QString &selectedKey, const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors)
{
    const QList<MarketIndexModel> all = indices + sectors;
    if (all.isEmpty())
        return std::nullopt;
    const QString wanted = normalisedKey(selectedKey);
    for (const MarketIndexModel &index : all) {
        if (matches(index, wanted))
            return index;
    }
    // A second pass, so that a match on the key anywhere in either list wins over an earlier NEPSE
    // entry.
    for (const MarketIndexModel &index : all) {
        const QString name = normalisedKey(index.index);
        if (normalisedKey(index.key) == QLatin1String("NEPSE") || name == QLatin1String("NEPSE")
            || name == QLatin1String("NEPSEINDEX"))
            return index;
    }
    return all.first();
}

QList<MarketIndexModel> sortedIndices(const QList<MarketIndexModel> &indices)
{
    // Each index is weighed once, not at every comparison: the lists are
    // sorted anew on every live tick.
    struct Place {
        bool nepse;
        bool sector;
        // Points into the caller's list, which stays untouched until the sorted copy is built.
        const MarketIndexModel *index;
    };
    std::vector<Place> places;
    places.reserve(indices.size());
    // The one-entry list lasts only for this statement, so just the null test's result is kept.
    for (const MarketIndexModel &index : indices)
        places.push_back({nepseIndexIn({index}) != nullptr, isSector(index), &index});
    // Stable, so entries equal in all three respects keep their input order.
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        if (a.nepse != b.nepse)
            return a.nepse;
        // True when only `b` is a sector, which puts the non-sector `a` first.
        if (a.sector != b.sector)
            return b.sector;
        return a.index->index < b.index->index; // code unit order: capitals first
    });
    QList<MarketIndexModel> sorted;
    sorted.reserve(indices.size());
    for (const Place &place : places)
        sorted.append(*place.index);
    return sorted;
}

std::optional<MarketIndexModel> headerSelectedIndex(
    const QString &selectedKey, const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors)
{
    return headerSelectedIn(selectedKey, sortedIndices(indices + sectors));
}

std::optional<MarketIndexModel> headerSelectedIn(const QString &selectedKey, const QList<MarketIndexModel> &sorted)
{
    if (sorted.isEmpty())
        return std::nullopt;
    const QString wanted = normalisedKey(selectedKey);
    for (const MarketIndexModel &index : sorted) {
        if (matches(index, wanted))
            return index;
    }
    // sortedIndices puts the NEPSE index first, so this falls back to it when the list has one; an
    // unsorted list would lose that.
    return sorted.first();
}

QString selectionKey(const MarketIndexModel &index)
{
    // The name form still finds the entry again, since matches() compares names as well as keys.
    return index.key.isEmpty() ? normalisedKey(index.index) : index.key;
}

} // namespace indexpick

} // namespace tessaron
