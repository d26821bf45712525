/*
 * Serves just enough HTTP to catch one browser redirect. Each connection collects its request head
 * in m_heads until the blank line arrives; then it is either answered with an error page or kept
 * as m_callback while callbackReceived goes out. The owner calls listen() first, since
 * redirectUri() needs the port, and later respond(), which answers the kept connection and shuts
 * the rest.
 */
#include "core/firebase/auth/loopbackreceiver.h"

#include "core/firebase/auth/authlogging.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace tessaron {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

QByteArray plainPage(const char *text)
{
    return QByteArrayLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>Tessaron</title></head><body>")
        + text + QByteArrayLiteral("</body></html>");
}

} // namespace

LoopbackReceiver::LoopbackReceiver(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackReceiver::onNewConnection);
}

LoopbackReceiver::~LoopbackReceiver()
{
    close();
}

bool LoopbackReceiver::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackReceiver::redirectUri() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(CallbackPath)));
}

void LoopbackReceiver::close()
{
    m_server.close();
    // The table is emptied before the sockets are aborted, so signals raised by abort() find no
    // entry and cannot change a table that is being walked.
    const QList<QTcpSocket *> unanswered = m_heads.keys();
    m_heads.clear();
    for (QTcpSocket *socket : unanswered)
        socket->abort();
}

void LoopbackReceiver::answer(QTcpSocket *socket, int status, const QByteArray &html)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    head += "Content-Type: text/html; charset=utf-8\r\n";
    head += "Content-Length: " + QByteArray::number(html.size()) + "\r\n";
    // The address holds the code: keep it out of caches and referrers.
    head += "Cache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nConnection: close\r\n\r\n";
    socket->write(head + html);
    // The page must reach the browser even when the receiver goes first.
    socket->setParent(nullptr);
    // Pending bytes are still written before the connection closes, and the disconnected signal
    // then deletes the socket. One that is already unconnected sends no further signal and is
    // deleted below.
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void LoopbackReceiver::respond(int status, const QByteArray &html)
{
    // The pointer is null if the browser hung up before the answer; the receiver then only closes.
    if (QTcpSocket *socket = m_callback.data()) {
        m_heads.remove(socket);
        answer(socket, status, html);
    }
    m_callback.clear();
    close();
}

void LoopbackReceiver::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_heads.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer serves only as a key here, as the socket is already being destroyed.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_heads.remove(socket); });
    }
}

void LoopbackReceiver::onReadyRead(QTcpSocket *socket)
{
    // Once its head has been read, a connection has no entry left, so further bytes from it are
    // ignored.
    if (!m_heads.contains(socket) || socket == m_callback)
        return;
    QByteArray &head = m_heads[socket];
    head += socket->readAll();
    // A head may arrive in several pieces, so the whole buffer is searched each time.
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > MaxRequestHead) {
            m_heads.remove(socket);
            answer(socket, 431, plainPage("Request too large."));
        }
        return;
    }
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // This destroys the buffer that head refers to, so the request line has to be copied out
    // first.
    m_heads.remove(socket);
    // "GET /callback?code=x HTTP/1.1" splits into three parts; a line with any other number of
    // parts is refused like a wrong method.
    if (requestLine.size() != 3 || requestLine[0] != "GET") {
        answer(socket, 405, plainPage("Only GET is served here."));
        return;
    }
    const QUrl target(QString::fromLatin1(requestLine[1]), QUrl::StrictMode);
    if (!target.isValid() || target.path() != QLatin1String(CallbackPath)) {
        answer(socket, 404, plainPage("Not found."));
        return;
    }
    if (m_received) {
        answer(socket, 409, plainPage("This sign-in has already been answered."));
        return;
    }
    // Both fields are set before the signal because a slot may call respond() directly. m_received
    // is not reset, so one receiver accepts one callback in its lifetime.
    m_received = true;
    m_callback = socket;
    qCDebug(lcAuth) << "The browser came back to the loopback address";
    Q_EMIT callbackReceived(QUrlQuery(target));
}

} // namespace tessaron

#include "moc_loopbackreceiver.cpp"
