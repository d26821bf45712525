/*
 * Checks the RSI scan feature at two levels. The repository test runs a real REST client against a
 * scripted local server and looks at the request target, the parsed rows and the error for a
 * refused zone. The notifier tests swap in a repository whose replies stay pending until the test
 * answers them by index, which lets them fix the order of replies. Call 0 is the load that the
 * notifier's constructor starts, and later refreshes or zone changes take the next indexes.
 */
#include "features/examplescan/examplescan.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The repository with its scans held: the test answers each one.
class HeldScans : public ExampleScanRepository {
public:
    // A plain function rather than a coroutine, so the zone is noted at the moment of the call;
    // its place in zones is also the index that answer() and fail() take.
    QCoro::Task<QList<ExampleScanRow>> scan(QString zone) override
    {
        zones.append(zone);
        return calls.call();
    }

    test::HeldCalls<QList<ExampleScanRow>> calls;
    QStringList zones;
};

const QList<ExampleScanRow> oversold {{QStringLiteral("NABIL"), 24.5}, {QStringLiteral("HBL"), 28}};
const QList<ExampleScanRow> overbought {{QStringLiteral("NICA"), 78.5}};

AppException serverDown()
{
    return AppException::ofKind(AppExceptionKind::server, 500);
}

TEST(ExampleScanRepository, Scan_AsksForTheZone_ReadsTheRows_AndRefusesAnUnusableReply)
{
    test::ScriptedHttpServer server;
    server.enqueue("/api/scans/rsi",
        test::ScriptedResponse::json(200, R"({"rows":[{"symbol":"NABIL","rsi":24.5},{"symbol":"HBL","rsi":28}]})"));
    // Queued second on the same path, so the first scan gets the rows and the second one gets this
    // 404.
    server.enqueue("/api/scans/rsi", test::ScriptedResponse::json(404, R"({"message":"no such zone"})"));
    test::FakeClock clock;
    RestClient client({server.baseUrl()}, clock);
    ExampleScanRepository repository(client);

    EXPECT_EQ(test::waitFor(repository.scan(QStringLiteral("oversold"))), oversold);
    EXPECT_EQ(server.requests().at(0).target, "/api/scans/rsi?zone=oversold");
    try {
        test::waitFor(repository.scan(QStringLiteral("sideways")));
        ADD_FAILURE() << "a 404 is not an empty scan";
    } catch (const AppException &e) {
        EXPECT_EQ(e.kind(), AppExceptionKind::notFound);
    }
}

TEST(ExampleScanNotifier, Load_ShowsTheZoneRows_AndAFailureKeepsThemWithItsSentence)
{
    HeldScans scans;
    ExampleScanNotifier notifier(scans);
    // Nothing has been asked of the notifier yet: construction alone starts the load of the
    // oversold zone.
    EXPECT_TRUE(notifier.loading());
    EXPECT_EQ(scans.zones, QStringList {QStringLiteral("oversold")});

    scans.calls.answer(0, oversold);
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.rows()->rows(), oversold);
    EXPECT_FALSE(notifier.isEmpty());

    auto refreshing = notifier.refresh();
    // The refresh is call 1 because the constructor's load was call 0.
    scans.calls.fail(1, serverDown());
    EXPECT_EQ(notifier.error(), serverDown().message());
    EXPECT_EQ(notifier.rows()->rows(), oversold) << "a failure keeps what was shown";
}

TEST(ExampleScanNotifier, ZoneChange_LoadsTheNewZone_AndTheNewestReplyWins)
{
    HeldScans scans;
    ExampleScanNotifier notifier(scans);
    notifier.setZone(QStringLiteral("overbought"));
    // Setting the zone it already has must not send a request, which is why two zones are expected
    // below and not three.
    notifier.setZone(QStringLiteral("overbought"));
    EXPECT_EQ(scans.zones, (QStringList {QStringLiteral("oversold"), QStringLiteral("overbought")}));

    scans.calls.answer(1, overbought);
    // The first request is answered last; without a check for the newest request these rows would
    // replace the overbought ones.
    scans.calls.answer(0, oversold);
    EXPECT_EQ(notifier.rows()->rows(), overbought) << "the older zone's late reply is dropped";
    EXPECT_FALSE(notifier.loading());
}

TEST(ExampleScanNotifier, ReplyAfterTheNotifierIsGone_IsDropped)
{
    HeldScans scans;
    auto notifier = std::make_unique<ExampleScanNotifier>(scans);
    notifier.reset();
    scans.calls.answer(0, oversold);
    EXPECT_EQ(scans.calls.waiting(), 0);
}

} // namespace
