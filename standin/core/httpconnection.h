#pragma once

#include "standin/core/request.h"
#include "standin/core/responder.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <chrono>
#include <functional>
#include <memory>

class QTemporaryFile;

namespace tessaron {
class Clock;
class ClockTimer;
} // namespace tessaron

namespace tessaron::standin {

struct Exchange;

// One client connection of the server (internal): parses HTTP/1.1 requests
// one after the other (keep-alive, Content-Length or chunked bodies, 100
// Continue) and hands each to the dispatcher with a Responder. A body is
// read as it arrives, into memory or, for the requests the body-folder
// callback names a folder for, into a temporary file there; nothing more is
// read from the socket while a request is being answered. A connection
// whose request head has begun but not ended within Limits::headTimeout is
// dropped, so that clients that never finish one cannot hold every place.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qsizetype maxHeadBytes = 64 * 1024;
        // A body held in memory (every request but uploads).
        qint64 maxBodyBytes = 16 * 1024 * 1024;
        // A body written to a file as it arrives (uploads).
        qint64 maxUploadBytes = 64 * 1024 * 1024;
        // Open connections of a server; past it the server closes an idle
        // one or refuses the newcomer with 503.
        int maxConnections = 64;
        // From the first byte of a request head to its end.
        std::chrono::milliseconds headTimeout {5000};
    };
    using Dispatcher = std::function<void(Request, Responder)>;
    // The folder the body of the request with this head goes to as a file;
    // empty to keep it in memory.
    using BodyFolder = std::function<QString(const Request &head)>;

    HttpConnection(QTcpSocket *socket, Clock &clock, Limits limits, Dispatcher dispatcher, BodyFolder bodyFolder,
        QObject *parent = nullptr);
    ~HttpConnection() override;

    void writeBytes(const QByteArray &bytes);
    // The current answer is complete: read the next request or close.
    void exchangeFinished(bool keepAlive);
    void abort();
    // Between requests with nothing of the next one received.
    bool isIdle() const;
    // Closes an idle connection.
    void close();
    // Answers status and closes without reading a request.
    void refuse(int status, const QString &message);

Q_SIGNALS:
    void closed();

private:
    enum class Parse { NeedMore, Ready, Failed };
    // Where the body of the request being read is.
    enum class BodyState { Sized, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };
    void onReadyRead();
    void processBuffer();
    Parse parseHead();
    Parse parseBody();
    Parse readBody(qsizetype *consumed);
    bool appendBody(const char *data, qint64 size);
    void reject(int status, const QString &message);
    void lingerAndClose();
    void onDisconnected();

    QTcpSocket *m_socket;
    Clock &m_clock;
    Limits m_limits;
    Dispatcher m_dispatcher;
    BodyFolder m_bodyFolder;
    QByteArray m_buffer;
    bool m_busy = false; // a request is being answered
    bool m_closing = false;
    bool m_closedSignalled = false;
    // The request being read.
    bool m_headDone = false;
    bool m_keepAlive = true;
    bool m_continueSent = false;
    BodyState m_bodyState = BodyState::Done;
    qint64 m_remaining = 0; // of a sized body or the current chunk
    qint64 m_bodySize = 0;
    qint64 m_bodyLimit = 0;
    qsizetype m_trailerBytes = 0;
    std::shared_ptr<QTemporaryFile> m_bodyFile;
    std::unique_ptr<ClockTimer> m_headDeadline;
    Request m_request;
    std::shared_ptr<Exchange> m_exchange;
};

} // namespace tessaron::standin
