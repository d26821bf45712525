/*
 * Relays a hub's summaries to one listener and keeps the latest, until the hub ends or the stream
 * is ended.
 */
#include "features/repositories/marketsummarystream.h"

#include "features/repositories/marketsummaryhub.h"

namespace tessaron {

MarketSummaryStream::MarketSummaryStream(MarketSummaryHub *hub, QObject *parent) : QObject(parent)
{
    // Without a usable hub the stream is born ended; no ended() signal is sent, so callers must
    // check the state.
    if (!hub || hub->isDisposed()) {
        m_ended = true;
        return;
    }
    // Connected before listen(), or a summary emitted while the engine starts would be missed.
    connect(hub, &MarketSummaryHub::summaryEmitted, this, &MarketSummaryStream::deliver);
    connect(hub, &MarketSummaryHub::ended, this, &MarketSummaryStream::end);
    hub->listen();
    // What came before this listener (the engine may have emitted while starting).
    if (!m_latest)
        m_latest = hub->latest();
}

MarketSummaryStream::MarketSummaryStream(QObject *parent) : QObject(parent) { }

MarketSummaryStream::~MarketSummaryStream() = default;

void MarketSummaryStream::deliver(const MarketSummary &summary)
{
    if (m_ended)
        return;
    m_latest = summary;
    Q_EMIT summaryChanged();
}

void MarketSummaryStream::end()
{
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT ended();
}

} // namespace tessaron
