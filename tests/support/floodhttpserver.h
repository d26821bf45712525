#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

class QObject;

namespace tessaron::test {

// An HTTP/1.1 server on 127.0.0.1, in a thread of its own like a real
// sender, that answers every request with a head and then a body written
// 1 MiB at a time without pause, as fast as the connection takes it: each
// write as soon as the last one left. It stops at the body limit (and closes
// the connection, after the last chunk when chunked) or when the client goes.
class FloodHttpServer {
public:
    static constexpr qint64 Chunk = 1024 * 1024;

    struct Reply {
        int status = 200;
        // Content-Length is not added: a test that wants one names it.
        QList<QPair<QByteArray, QByteArray>> headers {{"Content-Type", "application/json"}};
        bool chunked = false;
        // Far past every cap under test, so only the client can end it early.
        qint64 bodyLimit = 256 * Chunk;
    };

    FloodHttpServer();
    explicit FloodHttpServer(Reply reply);
    ~FloodHttpServer();
    FloodHttpServer(const FloodHttpServer &) = delete;
    FloodHttpServer &operator=(const FloodHttpServer &) = delete;

    QUrl baseUrl() const;
    // Body bytes the connection took so far, over every request.
    qint64 bytesSent() const { return m_counters->sent.load(); }
    int requestCount() const { return m_counters->requests.load(); }
    // Connections the client has not closed yet.
    int openConnections() const { return m_counters->open.load(); }

private:
    struct Counters {
        std::atomic<qint64> sent {0};
        std::atomic<int> requests {0};
        std::atomic<int> open {0};
    };

    std::shared_ptr<Counters> m_counters = std::make_shared<Counters>();
    QThread m_thread;
    QObject *m_worker = nullptr;
    quint16 m_port = 0;
};

} // namespace tessaron::test
