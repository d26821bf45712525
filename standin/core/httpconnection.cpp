#include "standin/core/httpconnection.h"

#include "standin/core/exchange.h"
#include "standin/core/standinlogging.h"

#include <QUrl>

namespace tessaron::standin {

namespace {

enum class ChunkParse { NeedMore, Done, Failed, TooLarge };

// Decodes a whole chunked body at the front of buffer; consumed is the number
// of bytes it took, trailers included.
ChunkParse decodeChunked(const QByteArray &buffer, qsizetype limit, QByteArray *body, qsizetype *consumed)
{
    body->clear();
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lineEnd = buffer.indexOf("\r\n", pos);
        if (lineEnd < 0)
            return buffer.size() - pos > 1024 ? ChunkParse::Failed : ChunkParse::NeedMore;
        QByteArray sizeText = buffer.mid(pos, lineEnd - pos);
        if (const qsizetype semicolon = sizeText.indexOf(';'); semicolon >= 0)
            sizeText.truncate(semicolon);
        bool ok = false;
        const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            return ChunkParse::Failed;
        if (body->size() + size > limit)
            return ChunkParse::TooLarge;
        pos = lineEnd + 2;
        if (size == 0) {
            // Trailers end with an empty line.
            for (;;) {
                const qsizetype end = buffer.indexOf("\r\n", pos);
                if (end < 0)
                    return ChunkParse::NeedMore;
                const bool empty = end == pos;
                pos = end + 2;
                if (empty) {
                    *consumed = pos;
                    return ChunkParse::Done;
                }
            }
        }
        if (buffer.size() < pos + size + 2)
            return ChunkParse::NeedMore;
        if (buffer.mid(pos + size, 2) != "\r\n")
            return ChunkParse::Failed;
        body->append(buffer.constData() + pos, size);
        pos += size + 2;
    }
}

QString decodedPath(const QByteArray &rawPath)
{
    return QUrl::fromPercentEncoding(rawPath);
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, Limits limits, Dispatcher dispatcher, QObject *parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_dispatcher(std::move(dispatcher))
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
}

HttpConnection::~HttpConnection()
{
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
    m_closing = true;
    m_socket->abort();
    // abort() may not emit disconnected when already unconnected.
    onDisconnected();
}

void HttpConnection::exchangeFinished(bool keepAlive)
{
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
    if (m_closing)
        return;
    m_buffer += m_socket->readAll();
    // While an answer is pending, only hold a bounded amount of what follows.
    if (m_busy && m_buffer.size() > m_limits.maxHeadBytes + m_limits.maxBodyBytes) {
        abort();
        return;
    }
    processBuffer();
}

void HttpConnection::processBuffer()
{
    while (!m_busy && !m_closing) {
        if (!m_headDone) {
            const Parse head = parseHead();
            if (head != Parse::Ready)
                return;
        }
        const Parse body = parseBody();
        if (body != Parse::Ready)
            return;

        Request request = std::move(m_request);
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
        if (!self)
            return;
    }
}

HttpConnection::Parse HttpConnection::parseHead()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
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

    const QList<QByteArray> parts = lines.first().trimmed().split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.")) {
        reject(400, QStringLiteral("Malformed request line"));
        return Parse::Failed;
    }
    Request request;
    request.method = QString::fromLatin1(parts[0]).toUpper();
    QByteArray target = parts[1];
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
        if (colon <= 0) {
            reject(400, QStringLiteral("Malformed header"));
            return Parse::Failed;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (request.headers.contains(name))
            request.headers[name] += ", " + value;
        else
            request.headers.insert(name, value);
    }
    const QByteArray authorization = request.header("authorization");
    if (authorization.size() > 7 && authorization.left(7).compare("bearer ", Qt::CaseInsensitive) == 0)
        request.bearerToken = QString::fromLatin1(authorization.mid(7).trimmed());

    const QByteArray connection = request.header("connection").toLower();
    m_keepAlive = parts[2] == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    m_chunked = request.header("transfer-encoding").toLower().contains("chunked");
    m_contentLength = 0;
    if (!m_chunked && request.headers.contains("content-length")) {
        bool ok = false;
        m_contentLength = request.header("content-length").toLongLong(&ok);
        if (!ok || m_contentLength < 0) {
            reject(400, QStringLiteral("Malformed Content-Length"));
            return Parse::Failed;
        }
        if (m_contentLength > m_limits.maxBodyBytes) {
            reject(413, QStringLiteral("Request body too large"));
            return Parse::Failed;
        }
    }
    m_request = std::move(request);
    m_headDone = true;
    return Parse::Ready;
}

HttpConnection::Parse HttpConnection::parseBody()
{
    const bool hasBody = m_chunked || m_contentLength > 0;
    if (hasBody && !m_continueSent && m_request.header("expect").toLower() == "100-continue") {
        m_continueSent = true;
        writeBytes("HTTP/1.1 100 Continue\r\n\r\n");
    }
    if (m_chunked) {
        qsizetype consumed = 0;
        switch (decodeChunked(m_buffer, m_limits.maxBodyBytes, &m_request.body, &consumed)) {
        case ChunkParse::NeedMore:
            if (m_buffer.size() > m_limits.maxBodyBytes + m_limits.maxHeadBytes) {
                reject(413, QStringLiteral("Request body too large"));
                return Parse::Failed;
            }
            return Parse::NeedMore;
        case ChunkParse::Failed: reject(400, QStringLiteral("Malformed chunked body")); return Parse::Failed;
        case ChunkParse::TooLarge: reject(413, QStringLiteral("Request body too large")); return Parse::Failed;
        case ChunkParse::Done: m_buffer.remove(0, consumed); return Parse::Ready;
        }
    }
    if (m_buffer.size() < m_contentLength)
        return Parse::NeedMore;
    m_request.body = m_buffer.left(m_contentLength);
    m_buffer.remove(0, m_contentLength);
    return Parse::Ready;
}

void HttpConnection::reject(int status, const QString &message)
{
    qCWarning(lcStandinHttp).noquote() << "Rejected a request:" << message;
    const QByteArray body = Response::error(status, message, statusTextForHttp(status)).body;
    writeBytes("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
        + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    m_closing = true;
    m_buffer.clear();
    m_socket->disconnectFromHost();
}

void HttpConnection::onDisconnected()
{
    if (m_exchange) {
        const std::shared_ptr<Exchange> exchange = std::move(m_exchange);
        m_exchange.reset();
        exchange->connectionLost();
    }
    m_closing = true;
    if (!m_closedSignalled) {
        m_closedSignalled = true;
        Q_EMIT closed();
        deleteLater();
    }
}

} // namespace tessaron::standin
