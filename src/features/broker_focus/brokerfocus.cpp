/*
 * Keeps a broker list in step with its notifier and offers it filtered by a search text. The free
 * functions pick and filter on plain lists, while the class holds the full list and the filtered
 * rows. A new source and each state change of that source go through reread; a new search only
 * filters the held list again.
 */
#include "features/broker_focus/brokerfocus.h"

#include "market/repositories/brokerhousesproviders.h"

namespace tessaron {

namespace brokerfocus {

std::optional<BrokerModel> firstPick(const QList<BrokerModel> &brokers, const QString &memberCode)
{
    if (brokers.isEmpty())
        return std::nullopt;
    if (!memberCode.isEmpty()) {
        for (const BrokerModel &broker : brokers) {
            // Compared as text, so "058" does not find member 58 and the pick falls back to the
            // first broker.
            if (QString::number(broker.memberCode) == memberCode)
                return broker;
        }
    }
    return brokers.first();
}

QList<BrokerModel> matching(const QList<BrokerModel> &brokers, const QString &search)
{
    const QString needle = search.toLower();
    if (needle.isEmpty())
        return brokers;
    QList<BrokerModel> result;
    for (const BrokerModel &broker : brokers) {
        // A search for "5" keeps members 5, 58 and 45, as well as names with a 5 in them.
        if (broker.name.toLower().contains(needle) || QString::number(broker.memberCode).contains(needle))
            result.append(broker);
    }
    return result;
}

} // namespace brokerfocus

BrokerFocusBrokers::BrokerFocusBrokers(QObject *parent) : QObject(parent) { }

BrokerFocusBrokers::~BrokerFocusBrokers() = default;

BrokerModelsNotifier *BrokerFocusBrokers::source() const
{
    return m_source.data();
}

void BrokerFocusBrokers::setSource(BrokerModelsNotifier *source)
{
    if (m_source == source)
        return;
    // Without this the former notifier would go on triggering reread. With a null source nothing
    // is connected, and the reread below empties the list.
    disconnect(m_follow);
    m_source = source;
    if (source)
        m_follow = connect(source, &StateNotifier::stateChanged, this, &BrokerFocusBrokers::reread);
    reread();
    Q_EMIT sourceChanged();
}

void BrokerFocusBrokers::setSearch(const QString &search)
{
    const QString lower = search.toLower();
    // Compared in lower case, so going from "Nab" to "nab" neither resets the rows nor emits.
    if (lower == m_search)
        return;
    m_search = lower;
    // Another search's matches are a new list, put in whole so a view starts
    // at its first match; a reread under the same search is diffed.
    m_matches.resetRows(brokerfocus::matching(m_all, m_search));
    Q_EMIT matchesChanged();
}

bool BrokerFocusBrokers::available() const
{
    // Tells a list still loading from one that loaded empty; total is 0 for both.
    return m_source && m_source->value().has_value();
}

QVariant BrokerFocusBrokers::firstPick(const QString &memberCode) const
{
    const std::optional<BrokerModel> pick = brokerfocus::firstPick(m_all, memberCode);
    return pick ? QVariant::fromValue(*pick) : QVariant();
}

void BrokerFocusBrokers::reread()
{
    m_all = m_source && m_source->value() ? *m_source->value() : QList<BrokerModel>();
    m_matches.setRows(brokerfocus::matching(m_all, m_search));
    Q_EMIT matchesChanged();
}

} // namespace tessaron

#include "moc_brokerfocus.cpp"
