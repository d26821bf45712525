/*
 * Listens on a local port in a thread of its own and answers each connection with a head and then
 * blanks, as fast as the client drains them, up to the body limit. The constructor blocks until
 * the port is known and the destructor until the worker is deleted, so both must run outside the
 * server thread. In that thread readyRead starts an answer, bytesWritten keeps it going through
 * pump(), and the totals go into the shared Counters.
 */
#include "floodhttpserver.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace tessaron::test {

namespace {

// One answered connection: its head, then the body as fast as it drains.
struct Flood {
    // Turns null once the socket is deleted, which pump() checks before writing.
    QPointer<QTcpSocket> socket;
    QByteArray request;
    bool answering = false;
    qint64 headLeft = 0; // bytes of the head not yet out
    qint64 bodyQueued = 0;
    bool ending = false;
};

// Adds no Content-Length: unless the reply's own headers give one or it is chunked, the closing
// connection marks the end of the body.
QByteArray headOf(const FloodHttpServer::Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Flood\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

} // namespace

FloodHttpServer::FloodHttpServer() : FloodHttpServer(Reply()) { }

FloodHttpServer::FloodHttpServer(Reply reply)
{
    // Has no parent, as moveToThread() refuses an object with one. The server is created inside
    // the call below so that it belongs to the thread too.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    const std::shared_ptr<Counters> counters = m_counters;
    QObject *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker, counters, reply] {
            auto *server = new QTcpServer(worker);
            if (!server->listen(QHostAddress::LocalHost, 0))
                qFatal("FloodHttpServer: cannot listen");
            m_port = server->serverPort();
            const QByteArray chunk(Chunk, ' ');
            // A chunk on the wire is its size in hex, the data and a line end after each; a size
            // of 16384 would read 4000.
            const QByteArray framed = QByteArray::number(Chunk, 16) + "\r\n" + chunk + "\r\n";
            QObject::connect(server, &QTcpServer::newConnection, server, [server, counters, reply, chunk, framed] {
                while (QTcpSocket *socket = server->nextPendingConnection()) {
                    ++counters->open;
                    auto flood = std::make_shared<Flood>();
                    flood->socket = socket;
                    // Keeps a chunk in hand for the connection, no more.
                    const auto pump = [flood, reply, chunk, framed] {
                        QTcpSocket *s = flood->socket;
                        if (!s || flood->ending)
                            return;
                        // Whole chunks are queued, so the body rounds up: a limit of one and a
                        // half chunks sends two.
                        while (s->bytesToWrite() < Chunk && flood->bodyQueued < reply.bodyLimit) {
                            s->write(reply.chunked ? framed : chunk);
                            flood->bodyQueued += Chunk;
                        }
                        if (flood->bodyQueued >= reply.bodyLimit) {
                            // Stops later bytesWritten signals from ending the reply twice;
                            // disconnectFromHost() still lets queued data out first.
                            flood->ending = true;
                            if (reply.chunked)
                                s->write("0\r\n\r\n");
                            s->disconnectFromHost();
                        }
                    };
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [flood, reply, counters, pump] {
                        QTcpSocket *s = flood->socket;
                        flood->request += s->readAll();
                        // A request head may arrive in pieces, so it is gathered up to the blank
                        // line and answered once.
                        if (flood->answering || !flood->request.contains("\r\n\r\n"))
                            return;
                        flood->answering = true;
                        ++counters->requests;
                        const QByteArray head = headOf(reply);
                        flood->headLeft = head.size();
                        s->write(head);
                        pump();
                    });
                    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [flood, counters, pump](qint64 n) {
                        // One signal can cover head and body: with 100 head bytes left, an n of
                        // 300 adds 200 to sent. Chunk framing counts as sent.
                        const qint64 head = std::min(n, flood->headLeft);
                        flood->headLeft -= head;
                        counters->sent += n - head;
                        pump();
                    });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, counters] {
                        --counters->open;
                        socket->deleteLater();
                    });
                }
            });
        },
        Qt::BlockingQueuedConnection);
}

FloodHttpServer::~FloodHttpServer()
{
    // The worker takes its server and sockets with it and must be deleted in their thread, which
    // needs the event loop, hence before quit().
    QObject *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    if (!m_thread.wait(QDeadlineTimer(10000)))
        qFatal("FloodHttpServer: the server thread did not stop");
}

QUrl FloodHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

} // namespace tessaron::test
