/*
 * Turns bytes arriving on a socket into recorded requests and answers them from the script, driven
 * by socket signals and timers on the object's own thread. Each complete request in a socket's
 * buffer is recorded, announced, given the next response for its path and matched against the
 * holds. respond() then writes the head and writeParts() the body: at once, after the set pauses,
 * or when HeldReply::release() calls the stored function. Responses that stay open end up in
 * m_streams, where push() and dropStreams() find them. A response has to be scripted before its
 * request is read, because it is chosen then.
 */
#include "scriptedhttpserver.h"

#include <QTimer>

#include <algorithm>

namespace tessaron::test {

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The size line is in hex: 26 bytes of data start with "1a". Empty data gives "0\r\n\r\n", the
// same bytes that end a chunked body.
QByteArray chunk(const QByteArray &data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}
} // namespace

ScriptedResponse ScriptedResponse::json(int status, const QByteArray &body)
{
    return text(status, body, "application/json");
}

ScriptedResponse ScriptedResponse::text(int status, const QByteArray &body, const QByteArray &contentType)
{
    ScriptedResponse r;
    r.status = status;
    r.headers = {{"Content-Type", contentType}};
    r.parts = {body};
    return r;
}

ScriptedResponse ScriptedResponse::stream(QList<QByteArray> parts)
{
    ScriptedResponse r;
    r.headers = {{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-cache"}};
    r.parts = std::move(parts);
    r.chunked = true;
    r.keepOpen = true;
    return r;
}

ScriptedHttpServer::ScriptedHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::onNewConnection);
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("ScriptedHttpServer: cannot listen");
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    m_server.close();
    // Sockets outlive this object until their deferred deletion: cut them loose.
    const auto sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets) {
        // The destroyed handler uses m_buffers, which is destroyed before m_server and the sockets
        // it owns, so it must not run from here on.
        socket->disconnect(this);
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }
    m_streams.clear();
}

QUrl ScriptedHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void ScriptedHttpServer::enqueue(const QByteArray &path, ScriptedResponse response)
{
    m_script[path].push_back(std::move(response));
}

bool HeldReply::isWaiting() const
{
    return m_state->send && !m_state->sent;
}

// Before the request arrives send is empty, so only the flag is set and onReadyRead() acts on it
// later. A second release does nothing, because sent is already true.
void HeldReply::release()
{
    m_state->released = true;
    if (m_state->send && !m_state->sent) {
        m_state->sent = true;
        m_state->send();
    }
}

HeldReply ScriptedHttpServer::hold(const QByteArray &path)
{
    HeldReply held;
    held.m_state->path = path;
    m_holds.push_back(held.m_state);
    return held;
}

// The oldest matching hold wins, so an earlier "*" hold is used before a later one for the exact
// path. It is removed, and so covers one request.
std::shared_ptr<HeldReply::State> ScriptedHttpServer::takeHold(const QByteArray &path)
{
    const auto it = std::find_if(
        m_holds.begin(), m_holds.end(), [&](const auto &state) { return state->path == path || state->path == "*"; });
    if (it == m_holds.end())
        return nullptr;
    std::shared_ptr<HeldReply::State> state = *it;
    m_holds.erase(it);
    return state;
}

int ScriptedHttpServer::requestCount(const QByteArray &path) const
{
    return int(std::count_if(
        m_requests.begin(), m_requests.end(), [&](const RecordedRequest &r) { return r.path() == path; }));
}

ScriptedResponse ScriptedHttpServer::takeResponse(const QByteArray &path)
{
    for (const QByteArray &key : {path, QByteArray("*")}) {
        auto it = m_script.find(key);
        if (it == m_script.end() || it->empty())
            continue;
        ScriptedResponse r = it->front();
        // The last response stays in the queue: with "a" and "b" scripted, three requests get "a",
        // "b", "b".
        if (it->size() > 1)
            it->pop_front();
        return r;
    }
    return m_fallback;
}

void ScriptedHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Buffers are keyed by address, so a later socket at the same address would otherwise
        // start with this one's leftover bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

void ScriptedHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several at once. An incomplete one stays in the
    // buffer, and its head is parsed again when more bytes arrive.
    for (;;) {
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        RecordedRequest request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        m_requests.append(request);
        Q_EMIT requestReceived(request);
        const QByteArray path = request.path();
        // Taken before the hold is looked up, so a held request still uses up its turn in the
        // script and the next request gets the following response.
        ScriptedResponse response = takeResponse(path);
        if (const std::shared_ptr<HeldReply::State> held = takeHold(path)) {
            // Sent on release, unless the server or the connection is gone by then.
            QPointer<ScriptedHttpServer> server(this);
            QPointer<QTcpSocket> guard(socket);
            held->send = [server, guard, response] {
                if (server && guard)
                    server->respond(guard, response);
            };
            if (held->released) {
                held->sent = true;
                respond(socket, response);
            }
            continue;
        }
        respond(socket, response);
    }
}

void ScriptedHttpServer::respond(QTcpSocket *socket, const ScriptedResponse &response)
{
    if (response.silent)
        return;
    QPointer<QTcpSocket> guard(socket);
    // Copies the response, since after a delay the caller's reference may no longer be valid, and
    // checks that the socket still exists.
    auto send = [this, guard, response] {
        if (!guard)
            return;
        QByteArray head
            = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        if (response.chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        } else if (!response.keepOpen) {
            // The length covers all parts together: "ab" and "cde" give 5. An unchunked response
            // that stays open gets no length, so its body lasts until the connection closes.
            qsizetype total = 0;
            for (const auto &p : response.parts)
                total += p.size();
            head += "Content-Length: " + QByteArray::number(total) + "\r\n";
        }
        head += "\r\n";
        guard->write(head);
        guard->flush();
        writeParts(guard, response, 0);
    };
    if (response.delayBeforeHead.count() > 0)
        QTimer::singleShot(response.delayBeforeHead, this, send);
    else
        send();
}

// Writes one part and then calls itself for the next, directly or through a timer. The arguments
// are copies because they have to outlive the pause.
void ScriptedHttpServer::writeParts(QPointer<QTcpSocket> socket, ScriptedResponse response, int index)
{
    if (!socket)
        return;
    if (index < response.parts.size()) {
        const QByteArray &part = response.parts[index];
        socket->write(response.chunked ? chunk(part) : part);
        socket->flush();
        auto next = [this, socket, response, index] { writeParts(socket, response, index + 1); };
        if (response.delayBetweenParts.count() > 0)
            QTimer::singleShot(response.delayBetweenParts, this, next);
        else
            next();
        return;
    }
    // Checked before keepOpen, so it wins if both are set. A chunked body is cut off without its
    // closing chunk.
    if (response.dropAfterParts) {
        socket->disconnectFromHost();
        return;
    }
    if (response.keepOpen) {
        // Joins the streams only after its last part, so push() does not reach it before then.
        m_streams.append(Connection {socket, {}, response.chunked});
        return;
    }
    if (response.chunked)
        socket->write("0\r\n\r\n");
    socket->flush();
}

void ScriptedHttpServer::push(const QByteArray &data)
{
    for (const auto &stream : std::as_const(m_streams)) {
        if (stream.socket) {
            stream.socket->write(stream.chunked ? chunk(data) : data);
            stream.socket->flush();
        }
    }
}

void ScriptedHttpServer::dropStreams()
{
    const auto streams = std::exchange(m_streams, {});
    for (const auto &stream : streams) {
        if (stream.socket)
            stream.socket->disconnectFromHost();
    }
}

// Streams the client closed stay in the list until dropStreams(), so the socket's state decides
// what counts.
int ScriptedHttpServer::openStreams() const
{
    return int(std::count_if(m_streams.begin(), m_streams.end(),
        [](const Connection &c) { return c.socket && c.socket->state() == QAbstractSocket::ConnectedState; }));
}

} // namespace tessaron::test

#include "moc_scriptedhttpserver.cpp"
