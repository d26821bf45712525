/*
 * Reads a reply that never ends and expects the transport to give up at its size limit, reported
 * as a failure with no status and no body.
 */
#include "core/firebase/auth/authtransport.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "peakmemory.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

TEST(AuthTransportTest, EndlessReply_StopsAtTheSizeLimitAsNoReply)
{
    // Written 1 MiB at a time without pause, past a limit of 1 MiB.
    const test::FloodHttpServer flood;
    test::FakeClock clock;
    AuthTransport transport(clock, 30s, test::FloodHttpServer::Chunk);
    QUrl url = flood.baseUrl();
    url.setPath(QStringLiteral("/v1/accounts:signInWithPassword"));
    const test::PeakMemory peak;

    const AuthTransport::Reply reply = test::waitFor(transport.postJson(url, QJsonObject {}));
    EXPECT_FALSE(reply.status);
    EXPECT_FALSE(reply.timedOut);
    EXPECT_TRUE(reply.body.isEmpty());
    EXPECT_TRUE(reply.failure.contains(QLatin1String("larger than"))) << qPrintable(reply.failure);
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 16 * test::FloodHttpServer::Chunk);
    }
    // Some data is already on its way when the reader stops, so the bound is well above the
    // one-chunk limit yet far from endless.
    EXPECT_LT(flood.bytesSent(), 64 * test::FloodHttpServer::Chunk);
}
