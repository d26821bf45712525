/*
 * Holds the newest index list and hands it to signal listeners and, once a view has asked for it,
 * to a row model; after end() a further publish or failure is dropped.
 */
#include "market/repositories/marketindexliststream.h"

#include <utility>

namespace tessaron {

MarketIndexListStream::MarketIndexListStream(QObject *parent) : StateNotifier(parent)
{
    setLoading(true);
}

MarketIndexListStream::~MarketIndexListStream() = default;

void MarketIndexListStream::publish(QList<MarketIndexModel> list, bool cached)
{
    if (m_ended)
        return;
    if (m_rowsFollowed)
        m_rows.setRows(list);
    m_latest = std::move(list);
    m_latestCached = cached;
    finishWith({});
    Q_EMIT published(*m_latest);
}

GadgetListModel *MarketIndexListStream::indices()
{
    if (!std::exchange(m_rowsFollowed, true) && m_latest)
        m_rows.setRows(*m_latest);
    return &m_rows;
}

void MarketIndexListStream::fail(const QString &message)
{
    if (m_ended)
        return;
    finishWith(message);
    Q_EMIT failed(message);
}

void MarketIndexListStream::end()
{
    if (m_ended)
        return;
    m_ended = true;
    setLoading(false);
    Q_EMIT ended();
}

QCoro::Task<> MarketIndexListStream::load()
{
    listen();
    // Worked out after listen(), because a source may publish, fail or end during that call; a
    // fixed true here would then leave a finished stream loading.
    setLoading(!m_latest && error().isEmpty() && !m_ended);
    co_return;
}

} // namespace tessaron

#include "moc_marketindexliststream.cpp"
