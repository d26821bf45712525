#pragma once

#include "standin/core/request.h"
#include "standin/core/responder.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace tessaron::standin {

struct Exchange;

// One client connection of the server (internal): parses HTTP/1.1 requests
// one after the other (keep-alive, Content-Length or chunked bodies, 100
// Continue) and hands each to the dispatcher with a Responder.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qsizetype maxHeadBytes = 64 * 1024;
        qsizetype maxBodyBytes = 64 * 1024 * 1024;
    };
    using Dispatcher = std::function<void(Request, Responder)>;

    HttpConnection(QTcpSocket *socket, Limits limits, Dispatcher dispatcher, QObject *parent = nullptr);
    ~HttpConnection() override;

    void writeBytes(const QByteArray &bytes);
    // The current answer is complete: read the next request or close.
    void exchangeFinished(bool keepAlive);
    void abort();

Q_SIGNALS:
    void closed();

private:
    enum class Parse { NeedMore, Ready, Failed };
    void onReadyRead();
    void processBuffer();
    Parse parseHead();
    Parse parseBody();
    void reject(int status, const QString &message);
    void onDisconnected();

    QTcpSocket *m_socket;
    Limits m_limits;
    Dispatcher m_dispatcher;
    QByteArray m_buffer;
    bool m_busy = false; // a request is being answered
    bool m_closing = false;
    bool m_closedSignalled = false;
    // The request being read.
    bool m_headDone = false;
    bool m_chunked = false;
    bool m_keepAlive = true;
    bool m_continueSent = false;
    qsizetype m_contentLength = 0;
    Request m_request;
    std::shared_ptr<Exchange> m_exchange;
};

} // namespace tessaron::standin
