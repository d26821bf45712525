/*
 * Gives QML the texts, tones and column lists of the comparable pages. A call typically takes a
 * QVariant, turns it into an optional number with deskNumber or wholeOf, and hands that to a free
 * function that does the wording, so the rules for the wording stay out of this class. The methods
 * are const and keep no state between calls, so they can be called in any order.
 */
#include "features/comparable_stock/comparablekit.h"

#include "features/comparable_stock/comparablemodels.h"
#include "features/comparable_stock/comparablewords.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "market/notifiers/stocknotifier.h"

#include <QVariantMap>

namespace tessaron {

namespace {

// For values that are counts, such as days. The fraction is cut off towards zero, so 12.9 gives
// 12. NaN is the one number that differs from itself; it counts as no value, because casting it to
// an integer is undefined.
std::optional<qint64> wholeOf(const QVariant &value)
{
    const std::optional<double> number = deskNumber(value);
    if (!number || *number != *number)
        return std::nullopt;
    return qint64(*number);
}

// Flattens the columns into maps because QML cannot read a std::optional width. The keys here are
// the names the QML side has to use.
QVariantList columnsAsVariants(const QList<ComparableDeskColumn> &columns)
{
    QVariantList list;
    for (const ComparableDeskColumn &column : columns) {
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority}});
    }
    return list;
}

} // namespace

// Tones match exactly and in lower case. A metric without a caption has the tone "", which lands
// on `fallback`.
QColor ComparableKit::toneColor(
    const QString &tone, const QColor &gain, const QColor &loss, const QColor &fallback) const
{
    if (tone == QLatin1String("gain"))
        return gain;
    if (tone == QLatin1String("loss"))
        return loss;
    return tone == QLatin1String("amber") ? amber() : fallback;
}

// A missing value is worded as 0 here; numOrDash passes the absence on instead, so use that one
// where 0 would mislead.
QString ComparableKit::num(const QVariant &value) const
{
    return comparableNum(deskNumber(value).value_or(0));
}

QString ComparableKit::numOrDash(const QVariant &value) const
{
    return comparableNumOrDash(deskNumber(value));
}

QString ComparableKit::compact(const QVariant &value) const
{
    return comparableCompact(deskNumber(value));
}

QString ComparableKit::cap(const QVariant &mcap) const
{
    return comparableCap(deskNumber(mcap));
}

// Like num, this shows a missing price as an amount of 0.
QString ComparableKit::rupees(const QVariant &value) const
{
    return DeskFormat::amount(deskNumber(value).value_or(0));
}

QString ComparableKit::similarityTone(double similarity) const
{
    return comparableSimilarityTone(similarity);
}

QString ComparableKit::closenessTone(double closeness) const
{
    return comparableClosenessTone(closeness);
}

QString ComparableKit::capTier(const QVariant &mcap) const
{
    return comparableCapTier(deskNumber(mcap)).value_or(QString());
}

QString ComparableKit::ageLabel(const QVariant &days) const
{
    return comparableAgeLabel(wholeOf(days));
}

QString ComparableKit::dateLabel(const QString &text) const
{
    return comparableDateLabel(text);
}

QString ComparableKit::metricLabel(const QString &key) const
{
    return comparableMetricLabel(key);
}

QStringList ComparableKit::metricKeys() const
{
    return comparableMetricKeys();
}

QString ComparableKit::deskNum(const QVariant &value) const
{
    return comparableDeskNum(deskNumber(value));
}

QString ComparableKit::deskCap(const QVariant &mcap) const
{
    return comparableDeskCap(deskNumber(mcap));
}

QString ComparableKit::deskCapTier(const QVariant &mcap) const
{
    return comparableDeskCapTier(deskNumber(mcap)).value_or(QString());
}

QString ComparableKit::deskMetricLabel(const QString &key) const
{
    return comparableDeskMetricLabel(key);
}

QString ComparableKit::peersTitle(int count, const QString &symbol) const
{
    return comparablePeersTitle(count, symbol);
}

// `count` is the caller's own number, while `serverCount` may be absent. It stays an optional all
// the way, so that an absent count is not confused with a count of 0.
QString ComparableKit::moversTitle(bool gainers, bool patternChosen, int count, const QVariant &serverCount) const
{
    return comparableMoversTitle(gainers, patternChosen, count, wholeOf(serverCount));
}

// Returns the first entry with the key. The list is the one ComparablePeer::metricsValue builds,
// whose maps hold "key".
QVariant ComparableKit::metricOf(const QVariantList &metrics, const QString &key) const
{
    for (const QVariant &metric : metrics) {
        if (metric.toMap().value(QStringLiteral("key")).toString() == key)
            return metric;
    }
    return {};
}

QVariantList ComparableKit::peerColumns() const
{
    return columnsAsVariants(comparablePeerColumns());
}

QVariantList ComparableKit::moverColumns() const
{
    return columnsAsVariants(comparableMoverColumns());
}

// QML may pass any object here. The cast gives null for null or for another type, and the result
// is then an empty list.
QStringList ComparableKit::mostTraded(QObject *stocks) const
{
    auto *notifier = qobject_cast<StockNotifier *>(stocks);
    return notifier ? comparableMostTraded(notifier->stocks()) : QStringList();
}

QString ComparableKit::aboutText() const
{
    // The literals join into one string, so the space at the end of a piece keeps two words apart
    // and "\n\n" starts a new paragraph.
    return QStringLiteral(
        "Comparable Stock finds companies fundamentally similar to the one you pick — always from the SAME "
        "sub-index, so it is a finance-to-finance (or hydro-to-hydro) comparison, never apples to oranges.\n\n"
        "Each peer gets a 0–100 similarity score from how close it sits on EPS, PE, book value, P/B, market cap "
        "and floated shares. The coloured tags show where a peer is cheaper or richer than your stock.\n\n"
        "Top Movers shows today's biggest gainers and losers, then reads the patterns running through the list — "
        "are they mostly low-priced, small-cap, or one sector moving?\n\n"
        "Similarity reflects fundamental proximity, not a recommendation. A peer trading cheaper may be "
        "undervalued — or discounted for a reason. Read the numbers, then decide.");
}

} // namespace tessaron

#include "moc_comparablekit.cpp"
