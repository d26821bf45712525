#pragma once

#include "core/base/clock.h"
#include "core/network/replywatchdog.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace tessaron {

// The bounds of one HTTP reply. A zero time-out or size is no limit.
struct ReplyLimits {
    // Far above the largest real reply of the services we talk to (a few
    // hundred KiB), far below what an endless reply would take.
    static constexpr qint64 DefaultMaxBodySize = 64 * 1024 * 1024;

    // Longest wait for the request to go out; zero leaves it to the idle
    // time-out.
    std::chrono::milliseconds connectTimeout {0};
    // Longest wait for the next bytes: while sending, for the head, between
    // pieces of the body.
    std::chrono::milliseconds idleTimeout {0};
    // Longest the whole reply may take, however steadily bytes arrive.
    std::chrono::milliseconds overallTimeout {0};
    // Largest body taken, declared or not.
    qint64 maxBodySize = 0;
    // Fewest bytes the reply must bring in every window of this length: a
    // sender that drips a byte now and then is never idle, yet never done.
    std::chrono::milliseconds stallWindow {0};
    qint64 stallBytes = 0;
};

// Reads a reply's body as it arrives, within its limits. The reply buffers
// little (a fast sender waits while the buffer is full, instead of filling
// memory), bytes are counted as they are read and the reply stops as soon as
// its body, or its declared length, passes the size limit; the idle time-out
// runs on the bytes read. The body is kept, or handed to a sink piece by
// piece. Keep it until the reply has finished and its outcome is read; it
// never owns the reply, which may go away first.
class BoundedReply {
public:
    // Takes the next piece of the body; false stops the reply.
    using Sink = std::function<bool(const QByteArray &)>;

    // What the reply buffers before the sender has to wait.
    static constexpr qint64 ReadBufferSize = 256 * 1024;

    BoundedReply(QNetworkReply *reply, Clock &clock, ReplyLimits limits, Sink sink = {});
    ~BoundedReply();
    BoundedReply(const BoundedReply &) = delete;
    BoundedReply &operator=(const BoundedReply &) = delete;

    const ReplyLimits &limits() const { return m_limits; }
    // The time-out that stopped the reply, if one did.
    std::optional<ReplyWatchdog::Timeout> timedOut() const;
    // The body, or its declared length, passed the size limit.
    bool tooLarge() const { return m_tooLarge; }
    // Fewer than stallBytes came in one stall window.
    bool stalled() const { return m_stalled; }

    // Reads what the reply still holds (to the sink, if there is one), within
    // the limit, and gives the body kept; empty with a sink.
    QByteArray takeBody();

private:
    void read();
    void stop();

    QPointer<QNetworkReply> m_reply;
    ReplyLimits m_limits;
    Sink m_sink;
    ReplyWatchdog m_idle;
    ReplyWatchdog m_deadline;
    QByteArray m_body;
    qint64 m_read = 0;
    bool m_tooLarge = false;
    std::unique_ptr<ClockTimer> m_stallCheck;
    qint64 m_readAtCheck = 0;
    bool m_stalled = false;
    bool m_stopped = false;
    QMetaObject::Connection m_readyRead;
    QMetaObject::Connection m_head;
};

} // namespace tessaron
