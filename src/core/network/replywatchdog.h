#pragma once

#include "core/base/clock.h"

#include <QList>
#include <QMetaObject>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkReply;

namespace tessaron {

// Aborts a reply that takes too long, on the injected clock, and tells which
// time-out did it so the caller can fail with its own error. A zero time-out
// is no limit. Keep the watchdog until the reply has finished and its outcome
// is read; it never owns the reply, which may go away first.
class ReplyWatchdog {
public:
    enum class Timeout {
        overall, // the reply did not finish in time
        connect, // no sign of life: the request never went out
        idle, // nothing moved for the time-out
    };

    // Aborts the reply unless it finishes within the time-out.
    static ReplyWatchdog overall(QNetworkReply *reply, Clock &clock, std::chrono::milliseconds timeout);
    // Aborts the reply when nothing moves for the time-out: while connecting,
    // sending, waiting for the head or between pieces of the body. The body
    // moves only as the caller reads it and says so (noteRead): a reply's
    // signals come late, or not at all, while a fast sender fills its buffer.
    static ReplyWatchdog idle(QNetworkReply *reply, Clock &clock, std::chrono::milliseconds timeout);
    // Aborts the reply when the request is not out within the connect
    // time-out, or, once it is, when no data arrives for the receive time-out.
    static ReplyWatchdog connectThenIdle(QNetworkReply *reply, Clock &clock, std::chrono::milliseconds connectTimeout,
        std::chrono::milliseconds receiveTimeout);

    ~ReplyWatchdog();
    ReplyWatchdog(const ReplyWatchdog &) = delete;
    ReplyWatchdog &operator=(const ReplyWatchdog &) = delete;

    // Bytes of the body were read: the idle time-out starts again.
    void noteRead();

    // The time-out that aborted the reply, if one did.
    std::optional<Timeout> expired() const;

private:
    struct State;

    ReplyWatchdog(QNetworkReply *reply, Clock &clock, Timeout first, std::chrono::milliseconds firstTimeout,
        std::chrono::milliseconds idleTimeout);

    std::shared_ptr<State> m_state;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace tessaron
