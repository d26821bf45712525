#pragma once

#include "core/base/clock.h"
#include "core/network/sse/sseclient.h"
#include "core/network/sse/sseeventstream.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace tessaron {

// Owns the application's one connection to the market stream and hands its
// events to any number of listeners, each filtered by event name.
class MarketSseHub : public QObject {
    Q_OBJECT
public:
    using ClientFactory = std::function<std::unique_ptr<SseClient>(const QUrl &address)>;

    // Without a factory, clients are plain SseClients on the given clock, which
    // must outlive the hub.
    MarketSseHub(QUrl baseAddress, Clock &clock, ClientFactory clientFactory = {}, QObject *parent = nullptr);
    ~MarketSseHub() override;

    // The stream address: the base address followed by "/sse/market".
    QUrl streamAddress() const;

    // Starts the connection once; later calls do nothing.
    void ensureStarted();
    // Events named exactly `name` that arrive from now on; does not start the
    // connection. On a disposed hub the stream has already ended.
    std::unique_ptr<SseEventStream> eventsOf(const QString &name);
    void pause();
    // Lifts a pause and connects at once; starts the hub when it has no client.
    void reconnect();
    // Ends the connection and every stream; the hub is not used again.
    void dispose();

    SseClient *client() const { return m_client.get(); }
    bool isDisposed() const { return m_disposed; }

Q_SIGNALS:
    // Every event of the stream (the broadcast output), and its end.
    void eventReceived(const tessaron::SseEvent &event);
    void ended();

private:
    const QUrl m_baseAddress;
    ClientFactory m_clientFactory;
    std::unique_ptr<SseClient> m_client;
    QMetaObject::Connection m_forwarding;
    bool m_disposed = false;
};

} // namespace tessaron
