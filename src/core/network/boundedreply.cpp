/*
 * Drains a network reply piece by piece and stops it when it grows too large, stalls or is refused
 * by the sink. Signals and the stall timer lead to read, which counts the bytes, tells the idle
 * watchdog and passes them on; stop ends the reading and queues the abort. The flags and timedOut
 * tell the caller afterwards why a reply ended early.
 */
#include "core/network/boundedreply.h"

#include <QNetworkReply>

#include <utility>

namespace tessaron {

namespace {

ReplyWatchdog idleWatchdog(QNetworkReply *reply, Clock &clock, const ReplyLimits &limits)
{
    // Without a connect limit the idle limit covers that phase as well.
    if (limits.connectTimeout.count() > 0)
        return ReplyWatchdog::connectThenIdle(reply, clock, limits.connectTimeout, limits.idleTimeout);
    return ReplyWatchdog::idle(reply, clock, limits.idleTimeout);
}

} // namespace

BoundedReply::BoundedReply(QNetworkReply *reply, Clock &clock, ReplyLimits limits, Sink sink)
    : m_reply(reply),
      m_limits(limits),
      m_sink(std::move(sink)),
      m_idle(idleWatchdog(reply, clock, limits)),
      m_deadline(ReplyWatchdog::overall(reply, clock, limits.overallTimeout))
{
    if (!reply)
        return;
    // Without a bound the reply takes all the sender offers before it tells
    // anyone (its signals coalesce while data keeps coming).
    reply->setReadBufferSize(ReadBufferSize);
    m_readyRead = QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { read(); });
    // A declared length over the limit stops the reply before its body is read; a length equal to
    // the limit passes.
    m_head = QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
        bool known = false;
        const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && m_limits.maxBodySize > 0 && declared > m_limits.maxBodySize) {
            m_tooLarge = true;
            stop();
        }
    });
    if (limits.stallWindow.count() > 0 && limits.stallBytes > 0) {
        m_stallCheck = clock.repeating(limits.stallWindow, [this] {
            if (m_stopped)
                return;
            read(); // what arrived but was not told yet counts
            // With stallBytes at 1000, going from 5000 to 5600 bytes in one window is a stall.
            if (m_read - m_readAtCheck < m_limits.stallBytes) {
                m_stalled = true;
                stop();
            }
            m_readAtCheck = m_read;
        });
    }
}

BoundedReply::~BoundedReply()
{
    // The timer and both connections call into this object, and the reply may outlive it, so they
    // are cut here.
    m_stallCheck.reset();
    QObject::disconnect(m_readyRead);
    QObject::disconnect(m_head);
}

std::optional<ReplyWatchdog::Timeout> BoundedReply::timedOut() const
{
    // When both time-outs have expired, the idle one is reported.
    if (const auto idle = m_idle.expired())
        return idle;
    return m_deadline.expired();
}

void BoundedReply::read()
{
    if (!m_reply || m_stopped)
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    // Checked before the bytes are taken: with a limit of 100 and 80 read, 20 more pass and 21
    // stop the reply with none of them kept.
    if (m_limits.maxBodySize > 0 && m_read + available > m_limits.maxBodySize) {
        m_tooLarge = true;
        stop();
        return;
    }
    const QByteArray piece = m_reply->read(available);
    m_read += piece.size();
    m_idle.noteRead();
    if (!m_sink) {
        m_body += piece;
    } else if (!m_sink(piece)) {
        // A refusal by the sink sets neither tooLarge nor stalled; the caller has to know its own
        // reason.
        stop();
    }
}

void BoundedReply::stop()
{
    // The abort runs later, so this flag keeps read from taking more until then. The partial body
    // is dropped, and takeBody gives an empty one.
    m_stopped = true;
    m_body.clear();
    // Not inside the reply's own signal: aborting finishes the reply, which
    // may end the caller that owns this object.
    if (m_reply)
        QMetaObject::invokeMethod(m_reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
}

QByteArray BoundedReply::takeBody()
{
    if (m_reply && m_reply->isOpen())
        read();
    // Leaves the kept body empty, so a second call does not return the same bytes again.
    return std::exchange(m_body, {});
}

} // namespace tessaron
