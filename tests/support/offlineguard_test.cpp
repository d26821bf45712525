/*
 * Checks that the offline guard stops HTTP requests and plain sockets bound for a host that Qt
 * does not count as loopback, and lets loopback requests through. The fixture swaps in a guard
 * whose callback collects the refused host names instead of failing the test, and the tests
 * compare that list with what the client saw. A local server or listener is ready behind the
 * addresses used, so a connection that got past the guard would succeed and be noticed.
 */
#include "asynctesting.h"
#include "offlineguard.h"
#include "scriptedhttpserver.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron::test;

namespace {

// The hosts are ones Qt does not count as loopback, yet Linux connects them
// to this machine: without the guard the requests would reach the local
// server instead of leaving.
class OfflineGuardTest : public ::testing::Test {
protected:
    OfflineGuardTest()
    {
        refuseHostsOffThisMachine([this](const QString &host) {
            QMutexLocker lock(&m_mutex);
            m_refused << host;
        });
        server.setFallback(ScriptedResponse::text(200, "here"));
    }
    // The callback holds this, so it has to be replaced before m_mutex and m_refused are
    // destroyed. The destructor body runs ahead of that.
    ~OfflineGuardTest() override { failTestsThatReachOffThisMachine(); }

    QStringList refused()
    {
        QMutexLocker lock(&m_mutex);
        return m_refused;
    }

    std::unique_ptr<QNetworkReply> get(const QString &host)
    {
        QUrl url = server.baseUrl();
        url.setHost(host);
        url.setPath(QStringLiteral("/page"));
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        waitOrFail([&] { return reply->isFinished(); });
        return reply;
    }

    ScriptedHttpServer server;
    QNetworkAccessManager network;

private:
    QMutex m_mutex;
    QStringList m_refused;
};

} // namespace

TEST_F(OfflineGuardTest, RequestsOffThisMachine_FailAtOnceAndNameTheirHost_LoopbackOnesGoThrough)
{
    struct Case {
        const char *host;
        bool offMachine;
    };
    const Case cases[] = {
        {"127.0.0.1", false},
        {"localhost", false},
        {"0.0.0.0", true},
    };
    // Refused hosts add up over the loop and are not cleared, so the off-machine case has to come
    // last: the loopback cases expect an empty list, and the last one expects exactly its own
    // host.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host);
        const QString host = QString::fromLatin1(c.host);
        const int before = int(server.requests().size());
        const std::unique_ptr<QNetworkReply> reply = get(host);
        if (c.offMachine) {
            EXPECT_EQ(reply->error(), QNetworkReply::ProxyNotFoundError);
            EXPECT_EQ(server.requests().size(), before);
            EXPECT_EQ(refused(), QStringList {host});
        } else {
            EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
            EXPECT_EQ(reply->readAll(), "here");
            EXPECT_EQ(server.requests().size(), before + 1);
            EXPECT_TRUE(refused().isEmpty());
        }
    }
}

TEST_F(OfflineGuardTest, PlainSocketsOffThisMachine_NeverConnect)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QTcpSocket socket;
    bool connected = false;
    bool failed = false;
    QObject::connect(&socket, &QAbstractSocket::connected, [&] { connected = true; });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, [&] { failed = true; });
    socket.connectToHost(QStringLiteral("0.0.0.0"), listener.serverPort());
    // Waits for either outcome, so a connection that succeeds ends the wait too and fails the
    // check below instead of running into a timeout.
    waitOrFail([&] { return connected || failed; });
    EXPECT_FALSE(connected);
    EXPECT_FALSE(listener.hasPendingConnections());
    EXPECT_EQ(refused(), QStringList {QStringLiteral("0.0.0.0")});
}
