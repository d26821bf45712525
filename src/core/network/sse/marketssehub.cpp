/*
 * Shares one SSE client among many streams by re-emitting its events as the hub's own signal, to
 * which each stream is connected. The client is created on first start and given up on disposal,
 * which also ends the streams.
 */
#include "core/network/sse/marketssehub.h"

namespace tessaron {

MarketSseHub::MarketSseHub(QUrl baseAddress, Clock &clock, ClientFactory clientFactory, QObject *parent)
    : QObject(parent), m_baseAddress(std::move(baseAddress)), m_clientFactory(std::move(clientFactory))
{
    if (!m_clientFactory)
        m_clientFactory = [&clock](const QUrl &address) { return std::make_unique<SseClient>(address, clock); };
}

MarketSseHub::~MarketSseHub()
{
    dispose();
}

QUrl MarketSseHub::streamAddress() const
{
    return QUrl(m_baseAddress.toString() + QStringLiteral("/sse/market"));
}

void MarketSseHub::ensureStarted()
{
    if (m_client || m_disposed)
        return;
    m_client = m_clientFactory(streamAddress());
    // Connected before start(), so nothing the client emits while starting is missed.
    m_forwarding = connect(m_client.get(), &SseClient::eventReceived, this, &MarketSseHub::eventReceived);
    m_client->start();
}

std::unique_ptr<SseEventStream> MarketSseHub::eventsOf(const QString &name)
{
    auto stream = std::make_unique<SseEventStream>(name);
    // ended() has already been emitted and will not come again, so the new stream is ended here.
    if (m_disposed) {
        stream->end();
        return stream;
    }
    connect(this, &MarketSseHub::eventReceived, stream.get(), &SseEventStream::deliver);
    connect(this, &MarketSseHub::ended, stream.get(), &SseEventStream::end);
    return stream;
}

void MarketSseHub::pause()
{
    if (m_client)
        m_client->pause();
}

void MarketSseHub::reconnect()
{
    if (m_client)
        m_client->reconnect();
    else
        ensureStarted();
}

void MarketSseHub::dispose()
{
    if (m_disposed)
        return;
    // Set first, so a listener that calls dispose() again during the signals below returns at
    // once.
    m_disposed = true;
    disconnect(m_forwarding);
    if (m_client) {
        m_client->dispose();
        // A listener may be disposing the hub from inside the client's own signal.
        m_client.release()->deleteLater();
    }
    Q_EMIT ended();
}

} // namespace tessaron

#include "moc_marketssehub.cpp"
