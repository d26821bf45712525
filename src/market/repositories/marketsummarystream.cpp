/*
 * Feeds one listener from a shared hub: deliver() stores and signals each summary, and end()
 * closes the stream for good, after which deliveries are dropped. load() only asks the hub for a
 * refresh; a new summary still arrives through deliver().
 */
#include "market/repositories/marketsummarystream.h"

#include "market/repositories/marketsummaryhub.h"

namespace tessaron {

MarketSummaryStream::MarketSummaryStream(MarketSummaryHub *hub, QObject *parent) : StateNotifier(parent), m_hub(hub)
{
    if (!hub || hub->isDisposed()) {
        m_ended = true;
        return;
    }
    // Both connections stand before listen(), so a summary or an end signalled while the hub
    // starts still reaches this stream.
    connect(hub, &MarketSummaryHub::summaryEmitted, this, &MarketSummaryStream::deliver);
    connect(hub, &MarketSummaryHub::ended, this, &MarketSummaryStream::end);
    hub->listen();
    // What came before this listener (the engine may have emitted while starting).
    if (!m_latest)
        m_latest = hub->latest();
    setLoading(!m_latest && !m_ended);
}

MarketSummaryStream::MarketSummaryStream(QObject *parent) : StateNotifier(parent)
{
    setLoading(true);
}

MarketSummaryStream::~MarketSummaryStream() = default;

void MarketSummaryStream::deliver(const MarketSummary &summary)
{
    if (m_ended)
        return;
    m_latest = summary;
    setLoading(false);
    Q_EMIT summaryChanged();
}

void MarketSummaryStream::end()
{
    if (m_ended)
        return;
    m_ended = true;
    setLoading(false);
    Q_EMIT ended();
}

QCoro::Task<> MarketSummaryStream::load()
{
    // m_hub is a QPointer and turns null once the hub is deleted; loading then ends at once.
    if (!m_hub || m_ended) {
        setLoading(false);
        co_return;
    }
    QCoro::Task<> refreshing = m_hub->refreshNow();
    QCoro::Task<std::optional<CallResult<void>>> guarded = m_refresh.run(this, std::move(refreshing));
    std::optional<CallResult<void>> done = co_await std::move(guarded);
    if (!done)
        co_return;
    finish(*done);
}

} // namespace tessaron

#include "moc_marketsummarystream.cpp"
