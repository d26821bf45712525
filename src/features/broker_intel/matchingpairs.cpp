/*
 * Sorts matched pairs by units, sums them up and lists related pairs for an inspector, then offers
 * all this to QML. A change in the source model runs recompute, which refills the sorted rows,
 * then derives the summary and latest date from them. sameStock and sameBuyer work on demand: they
 * find the selected pair by key in those rows and pick its relatives in the same order.
 */
#include "features/broker_intel/matchingpairs.h"

#include "core/state/modelchanges.h"
#include "features/smart_money/smkit.h"

#include <QSet>

#include <algorithm>

namespace tessaron {

namespace brokerintel {

QList<MatchingPair> pairsByUnits(QList<MatchingPair> pairs)
{
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const MatchingPair &a, const MatchingPair &b) { return a.matchedUnits > b.matchedUnits; });
    return pairs;
}

MatchingSummary matchingSummary(const QList<MatchingPair> &sorted)
{
    MatchingSummary out;
    QSet<QString> symbols;
    for (const auto &pair : sorted) {
        symbols.insert(pair.symbol);
        out.units += pair.matchedUnits;
        out.value += pair.valueRs;
        // Chosen by value, not units, so it need not be the first row of the sorted list.
        if (!out.biggest || pair.valueRs > out.biggest->valueRs)
            out.biggest = pair;
    }
    out.stocks = int(symbols.size());
    return out;
}

QList<OtherPair> otherPairsOfStock(const QList<MatchingPair> &sorted, const MatchingPair &of, int limit)
{
    QList<OtherPair> out;
    const QString key = of.key();
    for (const auto &pair : sorted) {
        if (out.size() >= limit)
            break;
        // Compared by key, so a duplicate row of the selected pair is left out as well.
        if (pair.symbol != of.symbol || pair.key() == key)
            continue;
        out.append({pair,
            smkit::brokerLabel(pair.buyBrokerId, pair.buyBrokerName) + QStringLiteral(" → ")
                + smkit::brokerLabel(pair.sellBrokerId, pair.sellBrokerName),
            pair.buyBrokerId + QStringLiteral(" → ") + pair.sellBrokerId, true});
    }
    return out;
}

QList<OtherPair> otherPairsOfBuyer(const QList<MatchingPair> &sorted, const MatchingPair &of, int limit)
{
    QList<OtherPair> out;
    const QString key = of.key();
    const QString &broker = of.buyBrokerId;
    for (const auto &pair : sorted) {
        if (out.size() >= limit)
            break;
        const bool bought = pair.buyBrokerId == broker;
        // The broker may stand on either side. With A as the selected buyer, a pair where A buys
        // from B reads "Bought from B" and one where C buys from A reads "Sold to C"; if A is on
        // both sides, it counts as bought.
        if ((!bought && pair.sellBrokerId != broker) || pair.key() == key)
            continue;
        out.append({pair, pair.symbol,
            bought ? QStringLiteral("Bought from ") + pair.sellBrokerId : QStringLiteral("Sold to ") + pair.buyBrokerId,
            bought});
    }
    return out;
}

std::optional<QDateTime> latestDate(const QList<MatchingPair> &pairs)
{
    std::optional<QDateTime> latest;
    for (const auto &pair : pairs) {
        if (pair.date && (!latest || *pair.date > *latest))
            latest = pair.date;
    }
    return latest;
}

} // namespace brokerintel

namespace {

QVariantList otherLines(const QList<brokerintel::OtherPair> &lines)
{
    QVariantList out;
    for (const auto &line : lines) {
        out.append(QVariantMap {
            {QStringLiteral("pair"), QVariant::fromValue(line.pair)},
            {QStringLiteral("title"), line.title},
            {QStringLiteral("caption"), line.caption},
            {QStringLiteral("units"), double(line.pair.matchedUnits)},
            {QStringLiteral("bought"), line.bought},
        });
    }
    return out;
}

} // namespace

SmMatchingPairs::SmMatchingPairs(QObject *parent) : QObject(parent) { }

void SmMatchingPairs::setSource(GadgetListModel *source)
{
    if (m_source == source)
        return;
    // Drops the old list's connections; they would otherwise keep causing recomputes after the
    // switch.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        onEveryRowChange(source, this, [this] { recompute(); });
    emit sourceChanged();
    // A null source empties the rows, the summary and the date.
    recompute();
}

void SmMatchingPairs::recompute()
{
    QList<MatchingPair> pairs;
    for (int i = 0; m_source && i < m_source->count(); ++i)
        pairs.append(m_source->get(i).value<MatchingPair>());
    // The rows go in first because the next two steps read them back, and changed comes last so
    // that its listeners find all three in step.
    m_rows.setRows(brokerintel::pairsByUnits(std::move(pairs)));
    m_summary = brokerintel::matchingSummary(m_rows.rows());
    m_latest = brokerintel::latestDate(m_rows.rows());
    emit changed();
}

QVariantMap SmMatchingPairs::summary() const
{
    // Unset just when there are no pairs; the value is then null, but the caption is an empty
    // string.
    const auto &big = m_summary.biggest;
    return {
        {QStringLiteral("stocks"), m_summary.stocks},
        {QStringLiteral("units"), double(m_summary.units)},
        {QStringLiteral("value"), m_summary.value},
        {QStringLiteral("biggestValue"), big ? QVariant(big->valueRs) : QVariant::fromValue(nullptr)},
        {QStringLiteral("biggestCaption"),
            big ? big->symbol + QStringLiteral(" · ") + big->buyBrokerId + QStringLiteral(" → ") + big->sellBrokerId
                : QString()},
    };
}

QVariant SmMatchingPairs::latestDateValue() const
{
    return m_latest ? QVariant(*m_latest) : QVariant::fromValue(nullptr);
}

// The pointer leads into m_rows and holds until the rows are next replaced, so use it at once and
// do not store it.
const MatchingPair *SmMatchingPairs::pairOfKey(const QString &key) const
{
    for (const auto &pair : m_rows.rows()) {
        if (pair.key() == key)
            return &pair;
    }
    return nullptr;
}

QVariantList SmMatchingPairs::sameStock(const QString &key) const
{
    // A key that is no longer in the list, say after a refresh, gives an empty result.
    const auto *pair = pairOfKey(key);
    return pair ? otherLines(brokerintel::otherPairsOfStock(m_rows.rows(), *pair)) : QVariantList();
}

QVariantList SmMatchingPairs::sameBuyer(const QString &key) const
{
    const auto *pair = pairOfKey(key);
    return pair ? otherLines(brokerintel::otherPairsOfBuyer(m_rows.rows(), *pair)) : QVariantList();
}

} // namespace tessaron

#include "moc_matchingpairs.cpp"
