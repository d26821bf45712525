/*
 * Keeps an event stream open by running one numbered attempt at a time. connectAttempt() builds a
 * network manager, parser and reply; onReadyRead() feeds bytes to the parser, whose signals
 * publish events, set the next wait and restart the stall timer. An attempt that breaks off ends
 * in fail(), which cleans up, reports the error and schedules the next one. pause(), reconnect()
 * and dispose() raise the counter through disconnectCurrent(), which makes callbacks of the old
 * attempt stale. Slots may delete or restart the client during a signal, so handlers check again
 * afterwards.
 */
#include "core/network/sse/sseclient.h"

#include "core/base/applogger.h"
#include "core/errors/httperror.h"
#include "core/errors/networkerrortype.h"
#include "core/network/sse/sseparser.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tessaron {

namespace {

// The transport failure of a reply, for AppException::fromError.
std::exception_ptr errorOf(const QNetworkReply &reply)
{
    return std::make_exception_ptr(HttpError(networkErrorType(reply.error()), reply.errorString()));
}

// A redirect that the network manager goes on to follow is not the stream's
// head; one it refuses ends the reply with an error.
bool isFollowedRedirect(const QNetworkReply &reply)
{
    static const QList<int> redirects {301, 302, 303, 305, 307, 308};
    // A redirect status without a location header has nowhere to go, so it counts as the head and
    // fails as an unexpected status.
    return redirects.contains(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
        && reply.hasRawHeader("location");
}

QString describe(const std::exception_ptr &error)
{
    // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach its
    // message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

// State of one connection attempt. The manager owns the parser and the reply, so deleting it
// removes both, and the QPointers turn null when that happens.
struct SseClient::Attempt {
    quint64 id = 0;
    // The attempt's own connection pool; deleted late because its reply may be
    // the one whose signal is being handled.
    QPointer<QNetworkAccessManager> network;
    QPointer<QNetworkReply> reply;
    QPointer<SseParser> parser;
    bool headSeen = false;
    bool streaming = false;
    std::unique_ptr<ClockTimer> stall;
};

SseClient::SseClient(QUrl address, Clock &clock, Headers extraHeaders, QObject *parent)
    : QObject(parent),
      m_address(std::move(address)),
      m_clock(clock),
      m_extraHeaders(std::move(extraHeaders)),
      m_tag(QStringLiteral("SSE[") + m_address.path() + QStringLiteral("] ")),
      m_maxEventSize(SseParser::DefaultMaxEventSize)
{
}

SseClient::~SseClient()
{
    // Teardown without closed(), which only dispose() emits.
    m_disposed = true;
    disconnectCurrent();
    m_reconnectTimer.reset();
}

void SseClient::start()
{
    if (m_disposed) {
        AppLogger::w(tagged(QStringLiteral("start() after dispose() — ignoring")));
        return;
    }
    if (m_started)
        return;
    // Set even while paused: connectAttempt() then returns without connecting, and a later
    // reconnect() finds the client started and connects.
    m_started = true;
    m_delay = initialDelay;
    connectAttempt();
}

void SseClient::pause()
{
    if (m_disposed || m_paused)
        return;
    m_paused = true;
    AppLogger::i(tagged(QStringLiteral("pause()")));
    disconnectCurrent();
    m_reconnectTimer.reset();
}

void SseClient::reconnect()
{
    if (m_disposed || !m_started)
        return;
    m_paused = false;
    AppLogger::i(tagged(QStringLiteral("reconnect()")));
    disconnectCurrent();
    m_reconnectTimer.reset();
    // A manual reconnect forgets both the back-off reached so far and a wait the server asked for.
    m_delay = initialDelay;
    m_serverDelay.reset();
    connectAttempt();
}

void SseClient::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_started = false;
    disconnectCurrent();
    m_reconnectTimer.reset();
    Q_EMIT closed();
}

void SseClient::connectAttempt()
{
    if (m_disposed || m_paused || !m_started)
        return;
    m_reconnectTimer.reset();
    // The new number makes callbacks of earlier attempts stale.
    const quint64 attempt = ++m_attempt;
    cleanUp();

    AppLogger::i(tagged(QStringLiteral("connecting to ") + m_address.toString(QUrl::RemovePassword)));
    QNetworkRequest request(m_address);
    request.setRawHeader("accept", "text/event-stream");
    request.setRawHeader("cache-control", "no-cache");
    for (const auto &[name, value] : m_extraHeaders)
        request.setRawHeader(name, value);
    if (!isCurrent(attempt))
        return;

    auto state = std::make_unique<Attempt>();
    state->id = attempt;
    state->network = new QNetworkAccessManager;
    state->parser = new SseParser(m_maxEventSize, state->network);
    connect(state->parser, &SseParser::eventParsed, this, [this, attempt](const SseEvent &event) {
        if (!isCurrent(attempt))
            return;
        // Reset before the signal, because a listener may delete the client and no member may be
        // touched after that.
        m_delay = initialDelay;
        Q_EMIT eventReceived(event);
    });
    connect(state->parser, &SseParser::retryReceived, this, [this, attempt](std::chrono::milliseconds delay) {
        if (!isCurrent(attempt))
            return;
        AppLogger::i(tagged(QStringLiteral("server suggested retry: %1ms").arg(delay.count())));
        // A server may not park the client for longer than the back-off would.
        m_serverDelay = std::min(delay, maxDelay);
    });
    connect(state->parser, &SseParser::sizeExceeded, this, [this, attempt] {
        const QString what = QStringLiteral("a line or event of the stream is longer than %1 bytes");
        fail(attempt, QStringLiteral("event too large"),
            std::make_exception_ptr(HttpError(HttpErrorType::badResponse, what.arg(m_maxEventSize))));
    });
    connect(state->parser, &SseParser::blockEnded, this, [this, attempt] { armStall(attempt); });
    QNetworkReply *reply = state->network->get(request);
    reply->setReadBufferSize(readBufferSize);
    state->reply = reply;
    // Stored before the timer is armed and the reply's signals are connected, since the handlers
    // find their attempt through m_current.
    m_current = std::move(state);
    armStall(attempt);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, attempt] { onHead(attempt); });
    connect(reply, &QNetworkReply::readyRead, this, [this, attempt] { onReadyRead(attempt); });
    connect(reply, &QNetworkReply::finished, this, [this, attempt] { onFinished(attempt); });
}

void SseClient::onHead(quint64 attempt)
{
    if (!m_current || m_current->id != attempt || m_current->headSeen)
        return;
    if (!isCurrent(attempt)) {
        cleanUp();
        return;
    }
    const QNetworkReply &reply = *m_current->reply;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // headSeen stays false here, so the next metaDataChanged is examined again. A 302 with a
    // location is skipped this way, and the 200 that follows becomes the head.
    if (!status.isValid() || isFollowedRedirect(reply))
        return;
    m_current->headSeen = true;
    if (status.toInt() != 200) {
        fail(attempt, QStringLiteral("unexpected status ") + QString::number(status.toInt()));
        return;
    }
    m_current->streaming = true;
}

void SseClient::onReadyRead(quint64 attempt)
{
    const QPointer<SseClient> self(this);
    // Data may be signalled before the head was handled. This call can also fail the attempt and
    // so delete the client, hence the checks that follow.
    onHead(attempt);
    if (!self || !m_current || m_current->id != attempt || !m_current->streaming)
        return;
    const QByteArray chunk = m_current->reply->readAll();
    // Listeners may drop the attempt while the chunk is parsed. The parser outlives that because
    // its manager is deleted late, while m_current may already be gone.
    const QPointer<SseParser> parser = m_current->parser;
    try {
        parser->addBytes(chunk);
    } catch (const std::exception &e) {
        if (self)
            AppLogger::e(tagged(QStringLiteral("parser threw on chunk")), QString::fromUtf8(e.what()));
    }
}

void SseClient::onFinished(quint64 attempt)
{
    if (!m_current || m_current->id != attempt)
        return;
    const QPointer<SseClient> self(this);
    onReadyRead(attempt); // the head and whatever is still buffered
    if (!self || !m_current || m_current->id != attempt)
        return;
    const QNetworkReply &reply = *m_current->reply;
    // Without a head the connection never came up. A clean end of the stream is a failure too, so
    // it also leads to a reconnect.
    if (!m_current->headSeen)
        fail(attempt, QStringLiteral("connect failed"), errorOf(reply));
    else if (reply.error() != QNetworkReply::NoError)
        fail(attempt, QStringLiteral("socket error"), errorOf(reply));
    else
        fail(attempt, QStringLiteral("socket closed by server"));
}

void SseClient::fail(quint64 attempt, const QString &reason, std::exception_ptr error)
{
    if (!isCurrent(attempt)) {
        if (m_current && m_current->id == attempt)
            cleanUp();
        return;
    }
    // Failures without a cause, such as a wrong status or a closed stream, are published as server
    // errors.
    const AppException published
        = error ? AppException::fromError(error) : AppException::ofKind(AppExceptionKind::server);
    if (error)
        AppLogger::e(tagged(reason), describe(error));
    else
        AppLogger::w(tagged(reason));
    cleanUp();
    const QPointer<SseClient> self(this);
    Q_EMIT errorOccurred(published);
    // A listener may have paused, reconnected or deleted the client.
    if (self && attempt == m_attempt)
        scheduleReconnect();
}

void SseClient::armStall(quint64 attempt)
{
    if (!m_current || m_current->id != attempt || !isCurrent(attempt))
        return;
    // Assigning a new timer replaces the previous one, so each finished block gives the stream
    // another full 60 seconds.
    m_current->stall = m_clock.singleShot(stallTimeout, [this, attempt] {
        const QString what = QStringLiteral("no event or heartbeat came for %1 seconds");
        fail(attempt, QStringLiteral("stream stalled"),
            std::make_exception_ptr(HttpError(HttpErrorType::receiveTimeout, what.arg(stallTimeout.count() / 1000))));
    });
}

void SseClient::cleanUp()
{
    // Taken out of m_current first, so a nested or repeated call finds nothing left to do. The
    // stall timer goes with this local.
    const std::unique_ptr<Attempt> state = std::move(m_current);
    if (!state)
        return;
    if (state->parser) {
        // Signals are cut before closing and aborting, so the teardown cannot come back as a new
        // failure.
        disconnect(state->parser, nullptr, this, nullptr);
        state->parser->close();
    }
    if (state->reply) {
        disconnect(state->reply, nullptr, this, nullptr);
        // Not at once: this may run inside the reply's own signal, where
        // aborting confuses its error handling.
        QMetaObject::invokeMethod(state->reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
    if (state->network)
        state->network->deleteLater();
}

void SseClient::scheduleReconnect()
{
    if (m_disposed || m_paused || !m_started)
        return;
    // The server's wait is used once, but the back-off still doubles: with a retry of 5000 ms on
    // the first failure the waits are 5 s, then 2 s if no event arrives between.
    const std::chrono::milliseconds delay = m_serverDelay.value_or(m_delay);
    m_serverDelay.reset();
    AppLogger::i(tagged(QStringLiteral("reconnecting in %1ms").arg(delay.count())));
    m_reconnectTimer = m_clock.singleShot(delay, [this] { connectAttempt(); });
    // Without events the waits run 1, 2, 4, 8, 16 and then 30 s, as 32 is capped.
    m_delay = std::min(m_delay * 2, maxDelay);
}

void SseClient::disconnectCurrent()
{
    // Raised even when no connection is open, so that fail() sees the change after its signal and
    // schedules nothing.
    ++m_attempt;
    cleanUp();
}

} // namespace tessaron

#include "moc_sseclient.cpp"
