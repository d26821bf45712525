#pragma once

#include "core/base/clock.h"
#include "core/errors/appexception.h"
#include "core/network/sse/sseevent.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tessaron {

class SseParser;

// Keeps one server-sent-events connection open and reconnects after every
// failure, waiting 1 s, doubling up to 30 s; every delivered event resets the
// wait. A "retry" from the server replaces the next wait, up to 30 s. Paused clients stay closed until reconnect().
//
// A connection that ends no event and no heartbeat for stallTimeout (no
// head, a silent stream, or one that drips bytes of an event that never
// ends) fails as stalled. Its reply buffers at most readBufferSize (a fast
// sender waits), its parser at most maxEventSize() of one line or event.
//
// Every connection attempt takes a new value of an attempt counter; callbacks
// of an attempt whose value is no longer current only clean up after
// themselves. Each attempt has its own network manager (so its own connection)
// and its own parser.
class SseClient : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    static constexpr std::chrono::milliseconds initialDelay {1000};
    static constexpr std::chrono::milliseconds maxDelay {30000};
    // Four heartbeats of the market stream, which sends one every 15 s.
    static constexpr std::chrono::milliseconds stallTimeout {60000};
    static constexpr qint64 readBufferSize = 256 * 1024;

    SseClient(QUrl address, Clock &clock, Headers extraHeaders = {}, QObject *parent = nullptr);
    ~SseClient() override;

    const QUrl &address() const { return m_address; }

    // The longest line, and the most data of one event, that a connection may
    // send; past it the connection is dropped as failed and the client
    // reconnects by the back-off. Takes effect at the next connection.
    void setMaxEventSize(qsizetype bytes) { m_maxEventSize = bytes; }
    qsizetype maxEventSize() const { return m_maxEventSize; }

    void start();
    void pause();
    void reconnect();
    void dispose();

    bool isStarted() const { return m_started; }
    bool isPaused() const { return m_paused; }
    bool isDisposed() const { return m_disposed; }

Q_SIGNALS:
    void eventReceived(const tessaron::SseEvent &event);
    void errorOccurred(const tessaron::AppException &error);
    // Both outputs have ended (after dispose); nothing follows.
    void closed();

private:
    struct Attempt;

    void connectAttempt();
    void onHead(quint64 attempt);
    void onReadyRead(quint64 attempt);
    void onFinished(quint64 attempt);
    void fail(quint64 attempt, const QString &reason, std::exception_ptr error = {});
    // The stall time-out starts again for the current attempt.
    void armStall(quint64 attempt);
    void cleanUp();
    void scheduleReconnect();
    void disconnectCurrent();
    bool isCurrent(quint64 attempt) const { return attempt == m_attempt && !m_paused && !m_disposed; }
    QString tagged(const QString &message) const { return m_tag + message; }

    const QUrl m_address;
    Clock &m_clock;
    const Headers m_extraHeaders;
    const QString m_tag;

    qsizetype m_maxEventSize;
    std::chrono::milliseconds m_delay = initialDelay;
    std::optional<std::chrono::milliseconds> m_serverDelay;
    bool m_started = false;
    bool m_paused = false;
    bool m_disposed = false;
    quint64 m_attempt = 0;
    std::unique_ptr<Attempt> m_current;
    std::unique_ptr<ClockTimer> m_reconnectTimer;
};

} // namespace tessaron
