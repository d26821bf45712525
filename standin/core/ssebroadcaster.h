#pragma once

#include "standin/core/responder.h"

#include <QJsonValue>
#include <QObject>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace tessaron {
class Clock;
class ClockTimer;
} // namespace tessaron

namespace tessaron::standin {

class Server;

// A server-sent-events stream at one path (GET): keeps every connected
// client, sends published events to all of them as "event:"/"data:" frames,
// and a comment line as heart-beat so idle connections stay open.
class SseBroadcaster : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultHeartbeat {15000};

    SseBroadcaster(Server &server, Clock &clock, const QString &path,
        std::chrono::milliseconds heartbeat = DefaultHeartbeat, QObject *parent = nullptr);
    ~SseBroadcaster() override;

    // data may hold several lines; each becomes one "data:" line.
    void publish(const QString &event, const QString &data);
    // Compact JSON text of data.
    void publishJson(const QString &event, const QJsonValue &data);

    // Runs for each new client, after the stream's head is sent: a place to
    // send it a first snapshot with send().
    void setOnConnect(std::function<void(Responder client)> onConnect) { m_onConnect = std::move(onConnect); }
    static bool send(Responder &client, const QString &event, const QString &data);

    int clientCount() const;
    // Ends every stream (clients see the end of the response).
    void closeAll();

    static QByteArray frame(const QString &event, const QString &data);

private:
    void onClient(Responder client);
    void heartbeat();

    Clock &m_clock;
    std::unique_ptr<ClockTimer> m_heartbeat;
    std::function<void(Responder)> m_onConnect;
    quint64 m_nextId = 1;
    std::map<quint64, Responder> m_clients;
};

} // namespace tessaron::standin
