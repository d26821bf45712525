/*
 * Keeps the newest list together with its cached flag and signals each change; after end(),
 * further lists, failures and ends are dropped without a signal.
 */
#include "market/repositories/stockliststream.h"

namespace tessaron {

StockListStream::StockListStream(QObject *parent) : QObject(parent) { }

StockListStream::~StockListStream() = default;

void StockListStream::publish(QList<StockModel> list, bool cached)
{
    if (m_ended)
        return;
    // Stored before the signal, so a slot reading latest() already sees the new list.
    m_latest = std::move(list);
    m_latestCached = cached;
    Q_EMIT published(*m_latest);
}

void StockListStream::fail(const QString &message)
{
    if (!m_ended)
        Q_EMIT failed(message);
}

void StockListStream::end()
{
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT ended();
}

} // namespace tessaron

#include "moc_stockliststream.cpp"
