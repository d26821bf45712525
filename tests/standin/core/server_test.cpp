/*
 * Drives a real Server over loopback TCP, once per test, and checks what comes back on the wire.
 * Well-formed traffic goes through Qt's HTTP client. Broken framing, pipelining, partial sends and
 * connection limits need hand-written bytes on plain sockets. Time is a fake clock shared with the
 * server, so timeouts and delays pass only when a test advances it. Tests therefore wait until the
 * server has armed its timer or reached its handler before they move the clock or open the next
 * connection.
 */
#include "backendfixture.h"
#include "fakeclock.h"
#include "standin/core/server.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

// Each test gets a fresh instance, so limits, fault rules and extra routes set in one test don't
// reach the next. The routes answer with text derived from the request, which lets a test tell
// from the body alone which handler ran and what it was given.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The {id} capture stands for exactly one path segment: /items and /items/1/more both miss
        // it and get 404.
        server.addRoute(QStringLiteral("GET"), QStringLiteral("/items/{id}"),
            [](const Request &r) { return Response::text(200, "item:" + r.param(QStringLiteral("id")).toUtf8()); });
        // The trailing * takes whatever follows, slashes included, and also nothing at all: /files
        // matches with an empty rest.
        server.addRoute(QStringLiteral("GET"), QStringLiteral("/files/*"),
            [](const Request &r) { return Response::text(200, "rest:" + r.rest.toUtf8()); });
        server.addRoute(QStringLiteral("POST"), QStringLiteral("/files/upload"),
            [](const Request &) { return Response::text(200, "upload"); });
        // Registered after the capture route, still preferred: more literal.
        server.addRoute(QStringLiteral("GET"), QStringLiteral("/items/special"),
            [](const Request &) { return Response::text(200, "special"); });
        // A method of * accepts every verb. Echoing the method back proves that the handler sees
        // the verb the client sent.
        server.addRoute(QStringLiteral("*"), QStringLiteral("/any"),
            [](const Request &r) { return Response::text(200, r.method.toUtf8()); });
        server.addRoute(QStringLiteral("POST"), QStringLiteral("/echo"),
            [](const Request &r) { return Response::text(200, r.body); });
        // The explicit return type is needed because the body only throws; without it the lambda
        // would be deduced to return void and not fit a handler that yields a Response. The words
        // in the message are markers that the test of throwing handlers looks for in the reply and
        // the log.
        server.addRoute(QStringLiteral("GET"), QStringLiteral("/boom"),
            [](const Request &) -> Response { throw std::runtime_error("password=hunter2 exploded"); });
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // server that isn't listening. Routes may still be added later, as several tests do.
        ASSERT_TRUE(server.listen());
    }

    HttpReply send(const QByteArray &method, const QString &path, const QByteArray &body = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        return harness::finish(start(method, path, body, headers));
    }
    QNetworkReply *start(const QByteArray &method, const QString &path, const QByteArray &body = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        // Base and path are joined as text and parsed together so that a query and escapes such as
        // %2F go out as written. Setting the path on a QUrl instead would encode the question mark
        // into the path.
        QNetworkRequest request(QUrl(server.baseUrl().toString() + path));
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        // The custom form takes any verb, which PATCH and the deliberate DELETE mismatch rely on.
        return network.sendCustomRequest(request, method, body);
    }
    // Sends bytes exactly as given and returns everything received up to the close. It ends early
    // only when the server closes the connection, so a request passed here must ask for
    // Connection: close, be refused or be dropped; otherwise the wait runs until waitUntil gives
    // up.
    QByteArray raw(const QByteArray &bytes)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QByteArray received;
        QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(bytes); });
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
        // connectToHost() leaves the unconnected state at once, so this condition isn't already
        // true before the connection has begun.
        test::waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
        return received + socket.readAll();
    }
    // A connection of the test's own, connected.
    std::unique_ptr<QTcpSocket> connectRaw()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(socket->waitForConnected(5000));
        return socket;
    }
    // What arrives on socket until it holds text or the server closes.
    static QByteArray readUntil(QTcpSocket &socket, const QByteArray &text)
    {
        // Bytes are gathered across polls because the text looked for may be split over several
        // reads. If the server closes first, the result lacks the text, so callers still have to
        // check the content.
        QByteArray received;
        test::waitUntil([&] {
            received += socket.readAll();
            return received.contains(text) || socket.state() == QAbstractSocket::UnconnectedState;
        });
        return received + socket.readAll();
    }
    // Rules are installed over HTTP, through the same server they affect, rather than by calling
    // its fault list directly.
    HttpReply postRule(const QString &hook, const QJsonObject &rule)
    {
        return send("POST", QStringLiteral("/__standin/") + hook, QJsonDocument(rule).toJson(),
            {{"Content-Type", "application/json"}});
    }

    // Declared before the server, which is built on it: members are destroyed in reverse order, so
    // the clock outlives the server. The network client goes first of all.
    test::FakeClock clock;
    Server server {clock};
    QNetworkAccessManager network;
};

} // namespace

TEST_F(ServerTest, Routes_PickTheMostSpecificMatch)
{
    // The escaped cases show that matching happens before decoding: a%2Fb stays one segment and
    // only then becomes a/b. The query takes no part in matching. DELETE on /items/1 gives 405
    // because the path is known under another method, whereas an unknown path gives 404. SetUp()
    // doesn't register /health, so the server answers that one by itself.
    const struct {
        QByteArray method;
        QString path;
        int status;
        QByteArray body;
    } cases[] = {
        {"GET", QStringLiteral("/health"), 200, R"({"status":"ok"})"},
        {"GET", QStringLiteral("/items/42"), 200, "item:42"},
        {"GET", QStringLiteral("/items/42?key=x"), 200, "item:42"},
        {"GET", QStringLiteral("/items/special"), 200, "special"},
        {"GET", QStringLiteral("/items/a%2Fb"), 200, "item:a/b"},
        {"GET", QStringLiteral("/files/x/y%20z"), 200, "rest:x/y z"},
        {"GET", QStringLiteral("/files"), 200, "rest:"},
        {"POST", QStringLiteral("/files/upload"), 200, "upload"},
        {"PATCH", QStringLiteral("/any"), 200, "PATCH"},
        {"DELETE", QStringLiteral("/items/1"), 405, {}},
        {"GET", QStringLiteral("/items"), 404, {}},
        {"GET", QStringLiteral("/items/1/more"), 404, {}},
        {"GET", QStringLiteral("/nothing"), 404, {}},
    };
    for (const auto &c : cases) {
        const HttpReply reply = send(c.method, c.path);
        EXPECT_EQ(reply.status, c.status) << c.method.constData() << ' ' << c.path.toStdString();
        // Empty here means the body isn't compared, not that it must be empty.
        if (!c.body.isEmpty()) {
            EXPECT_EQ(reply.body, c.body) << c.path.toStdString();
        }
    }
}

TEST_F(ServerTest, KeepAlive_ServesPipelinedRequestsWithChunkedAndSizedBodies)
{
    // Both requests go out in one write, so the second is already waiting while the first is
    // parsed. Chunk sizes are hexadecimal, and ";ext=1" is a chunk extension that must be skipped:
    // 5 and 6 bytes join into "hello world". Only the second request asks to close, which is what
    // lets raw() return.
    const QByteArray answer
        = raw("POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
              "5\r\nhello\r\n6;ext=1\r\n world\r\n0\r\n\r\n"
              "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
    EXPECT_EQ(answer.count("HTTP/1.1 200 OK"), 2) << answer.toStdString();
    const qsizetype first = answer.indexOf("hello world");
    EXPECT_GT(first, 0);
    // Searching from the first body onwards checks the order: pipelined answers have to follow the
    // order of the requests.
    EXPECT_GT(answer.indexOf("abc", first), first);
    EXPECT_TRUE(answer.contains("Connection: keep-alive"));
    EXPECT_TRUE(answer.contains("Connection: close"));
}

TEST_F(ServerTest, MalformedRequests_AreRefusedAndTheConnectionClosed)
{
    // None of these requests asks to close, so raw() returning promptly depends on the server
    // closing after a refusal. The huge length is refused on the declared number alone, as no body
    // follows, and the huge head is 70 KiB in a single header.
    const struct {
        const char *name;
        QByteArray request;
        QByteArray status;
    } cases[] = {
        {"bad request line", "HELLO\r\n\r\n", "400"},
        {"relative target", "GET items HTTP/1.1\r\n\r\n", "400"},
        {"bad length", "POST /echo HTTP/1.1\r\nContent-Length: -4\r\n\r\n", "400"},
        {"huge length", "POST /echo HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413"},
        {"bad chunk", "POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "400"},
        {"huge head", "GET /health HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n", "431"},
    };
    for (const auto &c : cases) {
        const QByteArray answer = raw(c.request);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + c.status)) << c.name << ": " << answer.left(60).toStdString();
    }
    // A new connection must still be served after all the refusals.
    EXPECT_EQ(send("GET", QStringLiteral("/health")).status, 200);
}

TEST_F(ServerTest, OversizedBodies_Answer413WhateverTheirFraming)
{
    // Small limits keep the boundary exact and cheap to reach: 1024 bytes pass, 1025 don't.
    server.setLimits({.maxHeadBytes = 4096, .maxBodyBytes = 1024});
    const QByteArray head = "POST /echo HTTP/1.1\r\nHost: x\r\n";
    // Hexadecimal 100 is 256 bytes. Five such chunks make 1280 and go over the limit, though no
    // single one does; four make exactly 1024 and must be accepted. In the table, 401 is 1025, one
    // byte too many in a single chunk.
    const QByteArray chunk = "100\r\n" + QByteArray(256, 'a') + "\r\n";
    const struct {
        const char *name;
        QByteArray request;
    } cases[] = {
        {"declared length", head + "Content-Length: 1025\r\n\r\n"},
        {"one chunk past the limit", head + "Transfer-Encoding: chunked\r\n\r\n401\r\n" + QByteArray(1025, 'a')},
        {"chunks adding up past it", head + "Transfer-Encoding: chunked\r\n\r\n" + chunk.repeated(5) + "0\r\n\r\n"},
    };
    for (const auto &c : cases) {
        const QByteArray answer = raw(c.request);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << c.name << ": " << answer.left(60).toStdString();
    }
    const QByteArray fits
        = raw(head + "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk.repeated(4) + "0\r\n\r\n");
    EXPECT_TRUE(fits.startsWith("HTTP/1.1 200")) << fits.left(60).toStdString();
}

TEST_F(ServerTest, ClientStillSendingARefusedBody_GetsTheAnswer)
{
    // Refused part way through: unread bytes must not reset the connection
    // before the client has read why.
    const HttpReply reply = send("POST", QStringLiteral("/echo"), QByteArray(24 * 1024 * 1024, 'x'),
        {{"Content-Type", "application/octet-stream"}});
    EXPECT_EQ(reply.status, 413);
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("Request body too large"));
}

TEST_F(ServerTest, UploadRoutes_TakeTheirBodyInAFileWrittenAsItArrives)
{
    QTemporaryDir folder;
    server.setUploadFolder(folder.path());
    HttpConnection::Limits limits;
    limits.maxBodyBytes = 1024;
    limits.maxUploadBytes = 8192;
    server.setLimits(limits);
    // The reply reports both places a body could be: the in-memory part must come back empty and
    // the file must hold every byte.
    server.addUploadRoute(QStringLiteral("POST"), QStringLiteral("/upload"), [](const Request &r) {
        return Response::text(200, "memory:" + r.body + ";file:" + (r.bodyFile ? r.bodyFile->readAll() : "none"));
    });
    // The folder is listed afresh on each call because QFileInfo caches sizes and a kept one would
    // not show the file growing.
    const auto sizesOnDisk = [&] {
        QList<qint64> sizes;
        for (const QFileInfo &file : QDir(folder.path()).entryInfoList(QDir::Files))
            sizes.append(file.size());
        return sizes;
    };

    const auto sender = connectRaw();
    // Only 3000 of the declared 4096 bytes are sent, so the request stays unfinished and its file
    // can be observed.
    sender->write("POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 4096\r\n\r\n" + QByteArray(3000, 'a'));
    // What has come so far is on disk, not held in memory.
    EXPECT_TRUE(test::waitUntil([&] { return sizesOnDisk() == QList<qint64> {3000}; }));
    sender->write(QByteArray(1096, 'b'));
    // The text is 4 + 1092 = 1096 letters, the whole second part, so the wait can't end on a
    // partly received answer.
    const QByteArray answer = readUntil(*sender, "bbbb" + QByteArray(1092, 'b'));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(60).toStdString();
    EXPECT_TRUE(answer.contains("memory:;file:" + QByteArray(3000, 'a') + QByteArray(1096, 'b')));
    EXPECT_TRUE(test::waitUntil([&] { return sizesOnDisk().isEmpty(); }));

    // A client that leaves part way leaves no file behind.
    const auto quitter = connectRaw();
    // The chunk announces hexadecimal 10, that is 16 bytes, but only 10 come. They must reach the
    // file without waiting for the chunk to be complete.
    quitter->write("POST /upload HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n0123456789");
    EXPECT_TRUE(test::waitUntil([&] { return sizesOnDisk() == QList<qint64> {10}; }));
    quitter->abort();
    EXPECT_TRUE(test::waitUntil([&] { return sizesOnDisk().isEmpty(); }));

    // Uploads have a limit of their own, above that of bodies held in memory.
    const QByteArray body(2048, 'c');
    // Hexadecimal 800 is 2048 bytes: over the 1024 allowed in memory, under the 8192 allowed for
    // uploads. The same size sent to /echo below is refused.
    const QByteArray chunked = raw("POST /upload HTTP/1.1\r\nHost: x\r\nConnection: close\r\nTransfer-Encoding: "
                                   "chunked\r\n\r\n800\r\n"
        + body + "\r\n0\r\n\r\n");
    EXPECT_TRUE(chunked.contains("file:" + body)) << chunked.left(60).toStdString();
    EXPECT_TRUE(
        raw("POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 2048\r\n\r\n" + body).startsWith("HTTP/1.1 413"));
    // One byte over the upload limit, refused from the declared length before any body is sent.
    EXPECT_TRUE(raw("POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 8193\r\n\r\n").startsWith("HTTP/1.1 413"));
    EXPECT_TRUE(sizesOnDisk().isEmpty());
}

TEST_F(ServerTest, Connections_AreBounded_IdleOnesMakeRoomForNewcomers)
{
    // Keeping a copy of each responder leaves its request unanswered after the handler has
    // returned, which is what makes a connection count as busy.
    std::vector<Responder> held;
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/hold"),
        [&](const Request &, Responder responder) { held.push_back(responder); });
    HttpConnection::Limits limits;
    limits.maxConnections = 2;
    server.setLimits(limits);
    const QByteArray hold = "GET /hold HTTP/1.1\r\nHost: x\r\n\r\n";

    const auto first = connectRaw();
    first->write(hold);
    // Waiting here fixes the order of the vector: front() belongs to the first connection and
    // back() to the second.
    ASSERT_TRUE(test::waitUntil([&] { return held.size() == 1; }));
    const auto idle = connectRaw();
    idle->write("GET /items/2 HTTP/1.1\r\nHost: x\r\n\r\n");
    // The connection counts as idle only once its answer is out, so the test reads it before
    // opening the next one.
    ASSERT_TRUE(readUntil(*idle, "item:2").contains("item:2"));

    // Full: the idle connection is closed to make room.
    const auto second = connectRaw();
    second->write(hold);
    ASSERT_TRUE(test::waitUntil([&] { return held.size() == 2; }));
    // With two places taken, the idle connection gives way although the first one is older,
    // because the first is still owed an answer.
    EXPECT_TRUE(test::waitUntil([&] {
        idle->readAll();
        return idle->state() == QAbstractSocket::UnconnectedState;
    }));

    // Full of busy connections: the newcomer is refused, cleanly.
    const auto refused = connectRaw();
    refused->write("GET /items/3 HTTP/1.1\r\nHost: x\r\n\r\n");
    const QByteArray refusal = readUntil(*refused, "Too many connections");
    EXPECT_TRUE(refusal.startsWith("HTTP/1.1 503")) << refusal.left(60).toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return refused->state() == QAbstractSocket::UnconnectedState; }));

    // Once an answer is out, its connection is idle and gives way again.
    held.front().send(Response::text(200, "released"));
    // The answer must have arrived before the next connection opens; until then both places are
    // busy and the newcomer would get 503.
    EXPECT_TRUE(readUntil(*first, "released").contains("released"));
    const auto later = connectRaw();
    later->write("GET /items/4 HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(readUntil(*later, "item:4").contains("item:4"));
    held.back().send(Response::text(200, "released"));
    EXPECT_TRUE(readUntil(*second, "released").contains("released"));
}

TEST_F(ServerTest, HeadsThatNeverEnd_AreDroppedInTime_AndFreeTheirPlaces)
{
    HttpConnection::Limits limits;
    limits.maxConnections = 2;
    server.setLimits(limits);
    // The server may already have timers on the clock, so the test counts from this baseline: two
    // unfinished heads should bring it to two more.
    const int timersBefore = clock.pendingTimers();
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int i = 0; i < limits.maxConnections; ++i) {
        stalled.push_back(connectRaw());
        // The blank line that ends a head is left out, so the server has to keep waiting for the
        // rest.
        stalled.back()->write("GET /items/1 HTTP/1.1\r\nHost: x\r\n");
    }
    // Once the server has read the unfinished heads their deadlines run.
    test::waitUntil([&] { return clock.pendingTimers() == timersBefore + limits.maxConnections; });
    const auto refused = connectRaw();
    refused->write("GET /items/2 HTTP/1.1\r\nHost: x\r\n\r\n");
    // An unfinished head is not an idle connection: it keeps its place, and the newcomer is turned
    // away.
    EXPECT_TRUE(readUntil(*refused, "Too many connections").startsWith("HTTP/1.1 503"));

    // Advancing is only meaningful once the deadlines are armed; one set afterwards would count
    // from the later time and not fire.
    clock.advance(limits.headTimeout);
    for (const auto &socket : stalled) {
        EXPECT_TRUE(test::waitUntil([&] {
            socket->readAll();
            return socket->state() == QAbstractSocket::UnconnectedState;
        }));
    }
    const auto later = connectRaw();
    later->write("GET /items/3 HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(readUntil(*later, "item:3").contains("item:3"));
}

TEST_F(ServerTest, HeadArrivingInPiecesInTime_IsServed_AndItsConnectionKeptAlive)
{
    const int timersBefore = clock.pendingTimers();
    const auto socket = connectRaw();
    socket->write("GET /items/5 HTTP/1.1\r\n");
    test::waitUntil([&] { return clock.pendingTimers() == timersBefore + 1; });
    // One millisecond short of the deadline, so the rest of the head still arrives in time.
    clock.advance(server.limits().headTimeout - std::chrono::milliseconds(1));
    socket->write("Host: x\r\n\r\n");
    EXPECT_TRUE(readUntil(*socket, "item:5").contains("item:5"));
    // Back at the baseline: completing the head cancels its deadline, which would otherwise cut
    // the kept-alive connection later on.
    EXPECT_EQ(clock.pendingTimers(), timersBefore);

    // Waiting between requests is not a late head.
    clock.advance(server.limits().headTimeout * 2);
    socket->write("GET /items/6 HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(readUntil(*socket, "item:6").contains("item:6"));
}

TEST_F(ServerTest, ThrowingHandler_Answers500WithoutDetails)
{
    // Created before the request so that it catches what the server logs while handling it.
    harness::LogCapture log;
    const HttpReply reply = send("GET", QStringLiteral("/boom"));
    EXPECT_EQ(reply.status, 500);
    EXPECT_FALSE(reply.body.contains("exploded"));
    EXPECT_FALSE(log.text().contains(QStringLiteral("hunter2")));
    // The exception must cost only its own request; the server goes on answering.
    EXPECT_EQ(send("GET", QStringLiteral("/items/1")).status, 200);
}

TEST_F(ServerTest, Streams_SendChunksAndNoticeTheClientLeaving)
{
    // The handler stores its responder here so that the test can go on using the stream after the
    // handler has returned.
    Responder stream;
    bool closed = false;
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/stream"), [&](const Request &, Responder responder) {
        responder.beginStream(200, {{"Content-Type", "text/plain"}});
        responder.write("first;");
        responder.onClosed([&] { closed = true; });
        stream = responder;
    });
    QNetworkReply *reply = start("GET", QStringLiteral("/stream"));
    QByteArray received;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { received += reply->readAll(); });
    // The first chunk has to reach the client while the response is still unfinished, which shows
    // that writes aren't held back until the end.
    EXPECT_TRUE(test::waitUntil([&] { return received == "first;"; }));
    EXPECT_TRUE(stream.isStreaming());

    reply->abort();
    EXPECT_TRUE(test::waitUntil([&] { return closed; }));
    EXPECT_FALSE(stream.isOpen());
    // Writing to a stream whose client has left reports false, so a producer can tell from the
    // result that it should stop.
    EXPECT_FALSE(stream.write("late"));
    // This reply never passes through harness::finish(), so the test disposes of it itself.
    reply->deleteLater();
}

TEST_F(ServerTest, FailRule_ServesItsCountThenStops_HooksNeverFail)
{
    // The prefix / covers every ordinary path, the server's own /health included. The count is
    // shared between paths: /health uses the first failure, /items/1 the second, and the third
    // request is served.
    ASSERT_EQ(postRule(QStringLiteral("fail"),
                  {{QStringLiteral("path-prefix"), QStringLiteral("/")}, {QStringLiteral("status"), 503},
                      {QStringLiteral("count"), 2}})
                  .status,
        200);
    EXPECT_EQ(send("GET", QStringLiteral("/health")).status, 503);
    const HttpReply second = send("GET", QStringLiteral("/items/1"));
    EXPECT_EQ(second.status, 503);
    EXPECT_EQ(second.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("status")).toString(),
        QStringLiteral("UNAVAILABLE"));
    EXPECT_EQ(send("GET", QStringLiteral("/items/1")).status, 200);

    // A count of -1 doesn't run out; the rule lasts until it is cleared. The narrower prefix
    // leaves /health alone.
    ASSERT_EQ(postRule(QStringLiteral("fail"),
                  {{QStringLiteral("path-prefix"), QStringLiteral("/items/")}, {QStringLiteral("status"), 500},
                      {QStringLiteral("count"), -1}})
                  .status,
        200);
    EXPECT_EQ(send("GET", QStringLiteral("/health")).status, 200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(send("GET", QStringLiteral("/items/1")).status, 500);
    EXPECT_EQ(postRule(QStringLiteral("faults/clear"), {}).status, 200);
    EXPECT_EQ(send("GET", QStringLiteral("/items/1")).status, 200);
}

TEST_F(ServerTest, DropRule_ClosesTheConnectionWithoutAnswer)
{
    // Without a count the rule serves once: the first request is dropped and the next one
    // answered.
    ASSERT_EQ(
        postRule(QStringLiteral("drop"), {{QStringLiteral("path-prefix"), QStringLiteral("/items")}}).status, 200);
    EXPECT_EQ(raw("GET /items/1 HTTP/1.1\r\nHost: x\r\n\r\n"), QByteArray());
    EXPECT_EQ(send("GET", QStringLiteral("/items/1")).status, 200);

    // Qt's client quietly resends a request once when its connection closes
    // before any answer: two drops make the failure reach it.
    ASSERT_EQ(postRule(QStringLiteral("drop"),
                  {{QStringLiteral("path-prefix"), QStringLiteral("/items")}, {QStringLiteral("count"), 2}})
                  .status,
        200);
    const HttpReply dropped = send("GET", QStringLiteral("/items/1"));
    // Status 0 means that no HTTP answer came at all, as opposed to an error status.
    EXPECT_EQ(dropped.status, 0);
    EXPECT_NE(dropped.error, QNetworkReply::NoError);
    // Both drops are used up by a single send(), which confirms that the client did try twice.
    EXPECT_TRUE(server.faults().rules().isEmpty());
}

TEST_F(ServerTest, DelayRule_HoldsTheAnswerUntilTheTimePasses)
{
    ASSERT_EQ(postRule(QStringLiteral("delay"),
                  {{QStringLiteral("path-prefix"), QStringLiteral("/items")}, {QStringLiteral("ms"), 2000}})
                  .status,
        200);
    const int timersBefore = clock.pendingTimers();
    QNetworkReply *reply = start("GET", QStringLiteral("/items/7"));
    // The delay runs from the moment its timer is set, so the clock must not move before that.
    // Then 1999 ms leave the answer pending and 1 more completes the 2000.
    ASSERT_TRUE(test::waitUntil([&] { return clock.pendingTimers() > timersBefore; }));
    clock.advance(std::chrono::milliseconds(1999));
    EXPECT_FALSE(reply->isFinished());
    clock.advance(std::chrono::milliseconds(1));
    const HttpReply answer = harness::finish(reply);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, QByteArray("item:7"));
}

TEST_F(ServerTest, InvalidFaultRules_AreRefused)
{
    // Each rule has one unacceptable value: a prefix without its leading slash, a status that
    // isn't a failure, a negative delay, and a count of zero, which would never apply.
    const struct {
        const char *hook;
        QJsonObject rule;
    } cases[] = {
        {"fail", {{QStringLiteral("path-prefix"), QStringLiteral("items")}}},
        {"fail", {{QStringLiteral("path-prefix"), QStringLiteral("/")}, {QStringLiteral("status"), 200}}},
        {"delay", {{QStringLiteral("path-prefix"), QStringLiteral("/")}, {QStringLiteral("ms"), -5}}},
        {"drop", {{QStringLiteral("path-prefix"), QStringLiteral("/")}, {QStringLiteral("count"), 0}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(postRule(QString::fromLatin1(c.hook), c.rule).status, 400) << c.hook;
    // A refused rule must leave nothing behind that could affect later requests.
    EXPECT_TRUE(server.faults().rules().isEmpty());
}

TEST_F(ServerTest, RequestLog_HoldsMethodPathAndStatusButNoSecrets)
{
    harness::LogCapture log;
    // The markers travel in the query, the body and a header, the places where credentials usually
    // sit. Each is distinct, so a failure names the one that got into the log.
    send("POST", QStringLiteral("/echo?key=APIKEY123&token=QUERYTOKEN"), R"({"password":"BODYSECRET"})",
        {{"Authorization", "Bearer HEADERTOKEN"}, {"Content-Type", "application/json"}});
    const QString text = log.text();
    // The path is logged without its query. This check also keeps the ones below from passing
    // merely because nothing was logged.
    EXPECT_TRUE(text.contains(QStringLiteral("POST /echo -> 200"))) << text.toStdString();
    for (const char *secret : {"APIKEY123", "QUERYTOKEN", "BODYSECRET", "HEADERTOKEN"})
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
}
