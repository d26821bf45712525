/*
 * Keeps the open event streams of one GET path and writes published events and heartbeats to all
 * of them. A client enters m_clients through onClient() and leaves it when its connection closes,
 * when a write to it fails, or in closeAll().
 */
#include "standin/core/ssebroadcaster.h"

#include "core/base/clock.h"
#include "standin/core/server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace tessaron::standin {

SseBroadcaster::SseBroadcaster(
    Server &server, Clock &clock, const QString &path, std::chrono::milliseconds heartbeat, QObject *parent)
    : QObject(parent), m_clock(clock)
{
    // The route stays on the server after this object is gone; the guarded pointer then makes it
    // answer 503.
    const QPointer<SseBroadcaster> self(this);
    server.addRoute(QStringLiteral("GET"), path, [self](const Request &, Responder responder) {
        if (self)
            self->onClient(std::move(responder));
        else
            responder.send(Response::error(503, QStringLiteral("Stream closed"), QStringLiteral("UNAVAILABLE")));
    });
    m_heartbeat = m_clock.repeating(heartbeat, [this] { this->heartbeat(); });
}

SseBroadcaster::~SseBroadcaster()
{
    closeAll();
}

// Event "x" with data "a\r\nb" gives "event: x", "data: a", "data: b" and the blank line that ends
// the event. Empty data still gives one "data:" line.
QByteArray SseBroadcaster::frame(const QString &event, const QString &data)
{
    QByteArray bytes;
    if (!event.isEmpty())
        bytes += "event: " + event.toUtf8() + '\n';
    QString normalised = data;
    // CRLF goes first; replacing lone CRs first would turn it into two line breaks and add an
    // empty data line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : normalised.split(QLatin1Char('\n')))
        bytes += "data: " + line.toUtf8() + '\n';
    return bytes + '\n';
}

bool SseBroadcaster::send(Responder &client, const QString &event, const QString &data)
{
    return client.write(frame(event, data));
}

void SseBroadcaster::onClient(Responder client)
{
    if (!client.beginStream(200,
            {{"Content-Type", "text/event-stream; charset=utf-8"}, {"Cache-Control", "no-cache"},
                {"X-Accel-Buffering", "no"}}))
        return;
    client.write(": connected\n\n");
    const quint64 id = m_nextId++;
    m_clients.emplace(id, client);
    const QPointer<SseBroadcaster> self(this);
    // Erases by id, which stays harmless if a failed write has already removed the client.
    client.onClosed([self, id] {
        if (self)
            self->m_clients.erase(id);
    });
    // Runs after the client is registered, so an event published from the callback reaches it too.
    if (m_onConnect)
        m_onConnect(client);
}

void SseBroadcaster::publish(const QString &event, const QString &data)
{
    const QByteArray bytes = frame(event, data);
    for (auto it = m_clients.begin(); it != m_clients.end();) {
        if (it->second.write(bytes))
            ++it;
        else
            it = m_clients.erase(it);
    }
}

void SseBroadcaster::publishJson(const QString &event, const QJsonValue &data)
{
    QByteArray text;
    if (data.isObject())
        text = QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact);
    else if (data.isArray())
        text = QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact);
    else {
        // QJsonDocument takes only objects and arrays, so a plain value is wrapped and the
        // brackets cut off: 5 becomes [5], then 5.
        const QByteArray wrapped = QJsonDocument(QJsonArray {data}).toJson(QJsonDocument::Compact);
        text = wrapped.mid(1, wrapped.size() - 2);
    }
    publish(event, QString::fromUtf8(text));
}

void SseBroadcaster::heartbeat()
{
    for (auto it = m_clients.begin(); it != m_clients.end();) {
        if (it->second.write(": heartbeat\n\n"))
            ++it;
        else
            it = m_clients.erase(it);
    }
}

int SseBroadcaster::clientCount() const
{
    // Counts open clients only, as the map can still hold a closed one.
    int open = 0;
    for (const auto &[id, client] : m_clients)
        open += client.isOpen() ? 1 : 0;
    return open;
}

void SseBroadcaster::closeAll()
{
    // Moved out first, so close callbacks that erase from m_clients cannot disturb the loop.
    auto clients = std::move(m_clients);
    m_clients.clear();
    for (auto &[id, client] : clients)
        client.end();
}

} // namespace tessaron::standin

#include "moc_ssebroadcaster.cpp"
