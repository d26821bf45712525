/*
 * Keeps the last published list and passes lists and failures on as signals until end(), after
 * which all three calls do nothing.
 */
#include "features/repositories/marketindexliststream.h"

namespace tessaron {

MarketIndexListStream::MarketIndexListStream(QObject *parent) : QObject(parent) { }

MarketIndexListStream::~MarketIndexListStream() = default;

void MarketIndexListStream::publish(QList<MarketIndexModel> list)
{
    if (m_ended)
        return;
    // Stored before the signal, so a slot that calls latest() gets the new list.
    m_latest = std::move(list);
    Q_EMIT published(*m_latest);
}

void MarketIndexListStream::fail(const QString &message)
{
    if (!m_ended)
        Q_EMIT failed(message);
}

void MarketIndexListStream::end()
{
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT ended();
}

} // namespace tessaron
