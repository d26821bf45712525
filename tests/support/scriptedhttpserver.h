#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace tessaron::test {

// One scripted answer of the test server.
struct ScriptedResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    // The body, written part by part (with a pause between parts, if set).
    QList<QByteArray> parts;
    // Send the body with Transfer-Encoding: chunked, one HTTP chunk per part.
    bool chunked = false;
    std::chrono::milliseconds delayBeforeHead {0};
    std::chrono::milliseconds delayBetweenParts {0};
    // Close the connection after the parts, before the body is complete.
    bool dropAfterParts = false;
    // Keep the response open after the parts (a stream); push() adds more.
    bool keepOpen = false;
    // Read the request and never answer.
    bool silent = false;

    static ScriptedResponse json(int status, const QByteArray &body);
    static ScriptedResponse text(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    static ScriptedResponse stream(QList<QByteArray> parts = {});
};

struct RecordedRequest {
    QByteArray method;
    QByteArray target; // path with query
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

// A reply the server keeps back until the test releases it; see
// ScriptedHttpServer::hold. Copies share one hold.
class HeldReply {
public:
    // The request came in and its reply waits for release().
    bool isWaiting() const;
    // Sends the reply: now if the request came, else as soon as it comes.
    void release();

private:
    friend class ScriptedHttpServer;
    struct State {
        QByteArray path;
        bool released = false;
        bool sent = false;
        std::function<void()> send;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// An HTTP/1.1 server on 127.0.0.1 that answers from a script: each path has
// a queue of responses (the last one repeats), with a fallback for paths
// without a script. Records every request.
class ScriptedHttpServer : public QObject {
    Q_OBJECT
public:
    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    QUrl baseUrl() const;
    quint16 port() const { return m_server.serverPort(); }

    // path: exact path without the query, or "*" for any path.
    void enqueue(const QByteArray &path, ScriptedResponse response);
    void setFallback(ScriptedResponse response) { m_fallback = std::move(response); }
    // Keeps back the reply to the next request for the path (exact path, or
    // "*" for any) until the test releases it: the request is recorded and
    // its response taken from the script as usual. Each call holds one more
    // request, so a test can let a newer request answer before an older one.
    HeldReply hold(const QByteArray &path);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    int requestCount(const QByteArray &path) const;

    // Writes to every open stream (raw bytes, or one chunk when chunked).
    void push(const QByteArray &data);
    // Ends every open stream by closing its connection.
    void dropStreams();
    int openStreams() const;

    void stop()
    {
        m_server.close();
        dropStreams();
    }

Q_SIGNALS:
    void requestReceived(const tessaron::test::RecordedRequest &request);

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool chunked = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const ScriptedResponse &response);
    void writeParts(QPointer<QTcpSocket> socket, ScriptedResponse response, int index);
    ScriptedResponse takeResponse(const QByteArray &path);
    std::shared_ptr<HeldReply::State> takeHold(const QByteArray &path);

    QTcpServer m_server;
    QMap<QByteArray, std::deque<ScriptedResponse>> m_script;
    ScriptedResponse m_fallback = ScriptedResponse::json(404, R"({"error":"not scripted"})");
    QList<RecordedRequest> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    QList<Connection> m_streams;
    std::deque<std::shared_ptr<HeldReply::State>> m_holds;
};

} // namespace tessaron::test
