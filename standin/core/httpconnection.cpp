/*
 * Runs one HTTP/1.x connection: it collects bytes from the socket, parses a head and then a body,
 * and hands the finished request to the dispatcher with a Responder. processBuffer() drives this
 * one request at a time; m_busy holds back the next one until exchangeFinished() is called. Bodies
 * collect in memory, or in a temporary file when the folder callback names a folder. Malformed or
 * oversized input goes through reject(), which answers and closes. Socket disconnects and abort()
 * end in onDisconnected(), which signals closed() once and schedules the deletion.
 */
#include "standin/core/httpconnection.h"

#include "core/base/clock.h"
#include "standin/core/exchange.h"
#include "standin/core/standinlogging.h"

#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cctype>
#include <limits>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace tessaron::standin {

namespace {

// Longest chunk-size line taken, extensions included.
constexpr qsizetype MaxChunkLine = 1024;
// Bytes taken from the socket at a time; more wait in the system's buffers.
constexpr qint64 ReadChunk = 256 * 1024;
// How long a refused client may go on sending before the connection drops.
constexpr int LingerMs = 5000;

// The size of a chunk-size line (extensions cut off); none when malformed.
std::optional<qint64> chunkSize(QByteArray text)
{
    // "1A;name=x" is cut to "1A" and gives 26.
    if (const qsizetype semicolon = text.indexOf(';'); semicolon >= 0)
        text.truncate(semicolon);
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const char c : std::as_const(text)) {
        // Digits are checked by hand because toLongLong() would also take a sign or a "0x" prefix.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    // Leading zeros go before the length is tested, so a long but padded "000...0A" still counts
    // as 10. One digit is kept, so that "0" stays readable.
    while (text.size() > 1 && text.front() == '0')
        text.remove(0, 1);
    // Past 15 hex digits it is larger than any limit.
    if (text.size() > 15)
        return std::numeric_limits<qint64>::max();
    // At most 15 hex digits, or 60 bits, are left, which fits qint64.
    return text.toLongLong(nullptr, 16);
}

QString decodedPath(const QByteArray &rawPath)
{
    return QUrl::fromPercentEncoding(rawPath);
}

} // namespace

HttpConnection::HttpConnection(
    QTcpSocket *socket, Clock &clock, Limits limits, Dispatcher dispatcher, BodyFolder bodyFolder, QObject *parent)
    : QObject(parent),
      m_socket(socket),
      m_clock(clock),
      m_limits(limits),
      m_dispatcher(std::move(dispatcher)),
      m_bodyFolder(std::move(bodyFolder))
{
    m_socket->setParent(this);
    // With a full buffer Qt stops reading from the system, and TCP then slows the client down.
    // Without the limit, whatever a client sends during a pending answer would pile up in memory.
    m_socket->setReadBufferSize(ReadChunk);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
}

HttpConnection::~HttpConnection()
{
    // The exchange is shared with the Responder and can outlive this object, so it has to learn
    // that the connection is gone.
    if (m_exchange)
        m_exchange->connectionLost();
}

void HttpConnection::writeBytes(const QByteArray &bytes)
{
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(bytes);
}

void HttpConnection::abort()
{
    // Set first because the socket's abort() can emit disconnected at once and run
    // onDisconnected() from within. The explicit call afterwards then finds closed() already
    // signalled and does not repeat it.
    m_closing = true;
    m_socket->abort();
    // abort() may not emit disconnected when already unconnected.
    onDisconnected();
}

bool HttpConnection::isIdle() const
{
    // A request that has arrived only in part, even as bytes still unread in the socket, makes the
    // connection count as in use.
    return !m_busy && !m_closing && !m_headDone && m_buffer.isEmpty() && m_socket->bytesAvailable() == 0;
}

void HttpConnection::close()
{
    m_closing = true;
    m_socket->disconnectFromHost();
}

void HttpConnection::refuse(int status, const QString &message)
{
    reject(status, message);
}

void HttpConnection::exchangeFinished(bool keepAlive)
{
    // Must be cleared before processBuffer(), whose loop does nothing while it is set. That call
    // is needed because the next request may already have arrived in full, and then no further
    // readyRead would come to start it.
    m_busy = false;
    m_exchange.reset();
    if (!keepAlive) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    processBuffer();
}

void HttpConnection::onReadyRead()
{
    if (m_closing) {
        // Refused: what still comes is dropped.
        m_socket->readAll();
        return;
    }
    // While an answer is pending the rest waits in the socket, which holds
    // back a client that sends on.
    if (!m_busy)
        processBuffer();
}

void HttpConnection::processBuffer()
{
    while (!m_busy && !m_closing) {
        m_buffer += m_socket->readAll();
        if (!m_headDone) {
            const Parse head = parseHead();
            // The deadline starts with the first bytes of a head and is not renewed by later ones,
            // so sending a byte now and then doesn't extend it. A connection waiting between
            // requests has an empty buffer and gets no deadline.
            if (head == Parse::NeedMore && !m_buffer.isEmpty() && !m_headDeadline) {
                m_headDeadline = m_clock.singleShot(m_limits.headTimeout, [this] {
                    qCWarning(lcStandinHttp) << "Dropped a connection: its request head did not arrive in time";
                    abort();
                });
            }
            if (head != Parse::Ready)
                return;
            // A deadline left in place would also keep the next request from getting its own, as
            // one is created only when none is set.
            m_headDeadline.reset();
        }
        const Parse body = parseBody();
        if (body != Parse::Ready)
            return;

        // The parser's state is reset and m_busy set before the dispatcher runs: a handler that
        // answers at once clears m_busy and parses the next head from inside this call.
        Request request = std::move(m_request);
        request.bodyFile = std::move(m_bodyFile);
        m_request = Request();
        m_headDone = false;
        m_continueSent = false;
        m_busy = true;

        m_exchange = std::make_shared<Exchange>();
        m_exchange->connection = this;
        m_exchange->method = request.method;
        m_exchange->logPath = request.path;
        m_exchange->keepAlive = m_keepAlive;
        m_exchange->started.start();
        request.peer = m_socket->peerAddress();
        // The handler may answer at once, which re-enters processBuffer().
        const QPointer<HttpConnection> self(this);
        m_dispatcher(std::move(request), Responder(m_exchange));
        // If the handler's work deleted this connection, not even the loop condition may be read
        // any more.
        if (!self)
            return;
    }
}

HttpConnection::Parse HttpConnection::parseHead()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // Bounds what is stored while the end of the head is still missing. The second check is
        // needed too: a head over the limit can arrive whole in a single read, and its end is then
        // found straight away.
        if (m_buffer.size() > m_limits.maxHeadBytes) {
            reject(431, QStringLiteral("Request head too large"));
            return Parse::Failed;
        }
        return Parse::NeedMore;
    }
    if (end > m_limits.maxHeadBytes) {
        reject(431, QStringLiteral("Request head too large"));
        return Parse::Failed;
    }
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);

    // Exactly three parts are taken: two spaces after the method make an empty fourth one, and the
    // request gets 400.
    const QList<QByteArray> parts = lines.first().trimmed().split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
        reject(400, QStringLiteral("Malformed request line"));
        return Parse::Failed;
    }
    Request request;
    request.method = QString::fromLatin1(parts[0]).toUpper();
    QByteArray target = parts[1];
    // An absolute target loses its scheme and host, so host "h" followed by "/a?b=1" leaves
    // "/a?b=1". The search starts behind the "//" so that the scheme's own slashes aren't taken
    // for the path.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const qsizetype slash = target.indexOf('/', target.indexOf("//") + 2);
        target = slash < 0 ? QByteArray("/") : target.mid(slash);
    }
    if (!target.startsWith('/')) {
        reject(400, QStringLiteral("Malformed request target"));
        return Parse::Failed;
    }
    if (const qsizetype hash = target.indexOf('#'); hash >= 0)
        target.truncate(hash);
    // The query is split off before decoding, so an encoded "?" stays in the path: "/a%3Fb?c=1"
    // gives the path "/a?b" and the query c=1.
    const qsizetype question = target.indexOf('?');
    request.rawPath = question < 0 ? target : target.left(question);
    request.path = decodedPath(request.rawPath);
    if (question >= 0)
        request.query = parseFormEncoded(target.mid(question + 1));

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon as well as one with an empty name.
        if (colon <= 0) {
            reject(400, QStringLiteral("Malformed header"));
            return Parse::Failed;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Repeated headers are joined in order. Content-Length sent twice as 5 becomes "5, 5",
        // which is no number and is refused below.
        if (request.headers.contains(name))
            request.headers[name] += ", " + value;
        else
            request.headers.insert(name, value);
    }
    const QByteArray authorization = request.header("authorization");
    if (authorization.size() > 7 && authorization.left(7).compare("bearer ", Qt::CaseInsensitive) == 0)
        request.bearerToken = QString::fromLatin1(authorization.mid(7).trimmed());

    const QByteArray connection = request.header("connection").toLower();
    // HTTP/1.1 stays open unless told to close; HTTP/1.0 closes unless told to stay open.
    m_keepAlive = parts[2] == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    // In a chunked request Content-Length is not read and contentLength stays 0; readBody() then
    // applies the limit chunk by chunk.
    const bool chunked = request.header("transfer-encoding").toLower().contains("chunked");
    qint64 contentLength = 0;
    if (!chunked && request.headers.contains("content-length")) {
        bool ok = false;
        contentLength = request.header("content-length").toLongLong(&ok);
        if (!ok || contentLength < 0) {
            reject(400, QStringLiteral("Malformed Content-Length"));
            return Parse::Failed;
        }
    }
    // The callback sees the head alone, so file or memory, and with it the size limit, is settled
    // before any body byte is handled.
    const QString folder = m_bodyFolder ? m_bodyFolder(request) : QString();
    m_bodyLimit = folder.isEmpty() ? m_limits.maxBodyBytes : m_limits.maxUploadBytes;
    if (contentLength > m_bodyLimit) {
        reject(413, QStringLiteral("Request body too large"));
        return Parse::Failed;
    }
    if (!folder.isEmpty()) {
        m_bodyFile = std::make_shared<QTemporaryFile>(folder + QStringLiteral("/upload-XXXXXX"));
        if (!m_bodyFile->open()) {
            qCWarning(lcStandinHttp).noquote()
                << "Cannot create a file for a request body in" << folder << ":" << m_bodyFile->errorString();
            reject(500, QStringLiteral("Cannot store the request body"));
            return Parse::Failed;
        }
        // Asking the name gives the file one (it may start unnamed), so that
        // uploads in progress show in the folder.
        m_bodyFile->fileName();
    }
    // With neither chunks nor a length there is no body, and parseBody() is ready at once.
    m_bodyState = chunked ? BodyState::ChunkSize : contentLength > 0 ? BodyState::Sized : BodyState::Done;
    m_remaining = contentLength;
    m_bodySize = 0;
    m_trailerBytes = 0;
    m_request = std::move(request);
    m_headDone = true;
    return Parse::Ready;
}

HttpConnection::Parse HttpConnection::parseBody()
{
    // Sent only when a body is due and its announced length has passed the limit. The flag
    // prevents a repeat, since parseBody() runs again for each batch of bytes.
    if (m_bodyState != BodyState::Done && !m_continueSent && m_request.header("expect").toLower() == "100-continue") {
        m_continueSent = true;
        writeBytes("HTTP/1.1 100 Continue\r\n\r\n");
    }
    qsizetype consumed = 0;
    const Parse result = readBody(&consumed);
    // reject() has already cleared the buffer, so consumed no longer refers to anything in it.
    if (result == Parse::Failed)
        return result;
    // Removed once per pass, so that many small chunks don't each shift the whole buffer. Below,
    // the file is also rewound when the body is complete, so that its reader starts at the first
    // byte.
    m_buffer.remove(0, consumed);
    // What has come goes to disk now rather than waiting in the file's buffer.
    if (m_bodyFile && (!m_bodyFile->flush() || (result == Parse::Ready && !m_bodyFile->seek(0)))) {
        qCWarning(lcStandinHttp).noquote()
            << "Cannot write a request body to" << m_bodyFile->fileName() << ":" << m_bodyFile->errorString();
        reject(500, QStringLiteral("Cannot store the request body"));
        return Parse::Failed;
    }
    return result;
}

// Takes what it can of the body from the front of the buffer; consumed is
// how much of the buffer that was.
HttpConnection::Parse HttpConnection::readBody(qsizetype *consumed)
{
    qsizetype &pos = *consumed;
    // Each round handles one state. A chunk "5", the bytes "hello" and a final "0" go through
    // ChunkSize, ChunkData, ChunkEnd, ChunkSize, Trailers and Done; with their line ends they use
    // up 15 bytes. NeedMore leaves the state as it is, so the next read carries on at the same
    // point.
    for (;;) {
        const qsizetype available = m_buffer.size() - pos;
        switch (m_bodyState) {
        case BodyState::Done: return Parse::Ready;
        case BodyState::Sized:
        case BodyState::ChunkData: {
            // With 100 bytes due and 60 in the buffer, 60 are taken and 40 remain for the next
            // read.
            const qint64 take = std::min<qint64>(m_remaining, available);
            if (take > 0 && !appendBody(m_buffer.constData() + pos, take))
                return Parse::Failed;
            pos += take;
            m_remaining -= take;
            if (m_remaining > 0)
                return Parse::NeedMore;
            m_bodyState = m_bodyState == BodyState::Sized ? BodyState::Done : BodyState::ChunkEnd;
            break;
        }
        case BodyState::ChunkSize: {
            const qsizetype lineEnd = m_buffer.indexOf("\r\n", pos);
            // An unfinished line may wait for more bytes up to the limit; beyond it the missing
            // size below counts as malformed.
            if (lineEnd < 0 && available <= MaxChunkLine)
                return Parse::NeedMore;
            const std::optional<qint64> size = lineEnd < 0 ? std::nullopt : chunkSize(m_buffer.mid(pos, lineEnd - pos));
            if (!size) {
                reject(400, QStringLiteral("Malformed chunked body"));
                return Parse::Failed;
            }
            // Written as a subtraction because chunkSize() can return the largest qint64, and
            // adding m_bodySize to that would overflow. With a limit of 100 and 90 bytes taken, a
            // chunk of 10 passes and one of 11 gets 413.
            if (*size > m_bodyLimit - m_bodySize) {
                reject(413, QStringLiteral("Request body too large"));
                return Parse::Failed;
            }
            pos = lineEnd + 2;
            m_remaining = *size;
            m_bodyState = *size == 0 ? BodyState::Trailers : BodyState::ChunkData;
            break;
        }
        case BodyState::ChunkEnd:
            if (available < 2)
                return Parse::NeedMore;
            // Data longer than its announced size shows up here, as the line end is not where it
            // should be.
            if (m_buffer.mid(pos, 2) != "\r\n") {
                reject(400, QStringLiteral("Malformed chunked body"));
                return Parse::Failed;
            }
            pos += 2;
            m_bodyState = BodyState::ChunkSize;
            break;
        case BodyState::Trailers: {
            // Trailers end with an empty line; they are not kept.
            const qsizetype lineEnd = m_buffer.indexOf("\r\n", pos);
            // An unfinished line counts with what has come so far, so a trailer that never ends is
            // refused as well. The total grows only by finished lines, so no byte is counted
            // twice.
            const qsizetype lineBytes = lineEnd < 0 ? available : lineEnd + 2 - pos;
            if (m_trailerBytes + lineBytes > m_limits.maxHeadBytes) {
                reject(431, QStringLiteral("Request trailers too large"));
                return Parse::Failed;
            }
            if (lineEnd < 0)
                return Parse::NeedMore;
            m_trailerBytes += lineBytes;
            pos = lineEnd + 2;
            // Two bytes are the line end alone, which makes this the empty line.
            if (lineBytes == 2)
                m_bodyState = BodyState::Done;
            break;
        }
        }
    }
}

bool HttpConnection::appendBody(const char *data, qint64 size)
{
    // This is the total that the limit for the next chunk is measured against.
    m_bodySize += size;
    if (!m_bodyFile) {
        m_request.body.append(data, size);
        return true;
    }
    if (m_bodyFile->write(data, size) == size)
        return true;
    qCWarning(lcStandinHttp).noquote() << "Cannot write a request body to" << m_bodyFile->fileName() << ":"
                                       << m_bodyFile->errorString();
    reject(500, QStringLiteral("Cannot store the request body"));
    return false;
}

// Answers without an Exchange, as the request may not have been parsed yet. The parsing state is
// dropped and the connection set to closing, so parse methods must return Parse::Failed right
// after this call.
void HttpConnection::reject(int status, const QString &message)
{
    qCWarning(lcStandinHttp).noquote() << "Rejected a request:" << message;
    const QByteArray body = Response::error(status, message, statusTextForHttp(status)).body;
    writeBytes("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
        + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    m_buffer.clear();
    m_bodyFile.reset();
    m_headDeadline.reset();
    lingerAndClose();
}

// Closing with bytes of the client unread makes the system reset the
// connection, and the client may lose the answer with it (a large upload
// refused part way): end the sending side once the answer is out, drop what
// still arrives, and close when the client does or after a while.
void HttpConnection::lingerAndClose()
{
    m_closing = true;
    m_socket->readAll();
#ifdef Q_OS_UNIX
    // Waits until Qt's own buffer is empty: shutting down the sending side earlier would cut off
    // the rest of the answer.
    const auto endSending = [this] {
        if (m_socket->bytesToWrite() == 0 && m_socket->state() == QAbstractSocket::ConnectedState)
            ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    };
    connect(m_socket, &QTcpSocket::bytesWritten, this, endSending);
    // flush() may write the whole answer at once, so endSending() is also called directly instead
    // of relying on a later bytesWritten.
    m_socket->flush();
    endSending();
    // With this object as context, the timer does nothing once the connection has been deleted.
    QTimer::singleShot(LingerMs, this, &HttpConnection::abort);
#else
    m_socket->disconnectFromHost();
#endif
}

void HttpConnection::onDisconnected()
{
    m_bodyFile.reset();
    if (m_exchange) {
        // Moved to a local first, so that if connectionLost() leads back here, the exchange is not
        // told twice.
        const std::shared_ptr<Exchange> exchange = std::move(m_exchange);
        m_exchange.reset();
        exchange->connectionLost();
    }
    m_closing = true;
    // abort() calls this method besides the socket's own signal, so the flag keeps closed() to one
    // emission. deleteLater() is used because methods of this object may still be running further
    // up the call stack.
    if (!m_closedSignalled) {
        m_closedSignalled = true;
        Q_EMIT closed();
        deleteLater();
    }
}

} // namespace tessaron::standin

#include "moc_httpconnection.cpp"
