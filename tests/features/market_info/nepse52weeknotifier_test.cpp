/*
 * Tests how the 52-week list is fetched and how its loading state is kept. The service runs
 * against a scripted HTTP server that answers with good, missing, refused and malformed replies.
 * The notifier runs against a service whose replies the test holds back, so that it can settle
 * overlapping requests in whatever order a case needs. The notifier asks for the list when it is
 * built and again on each refresh().
 */
#include "features/market_info/nepse52week.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class Held52Week : public Nepse52WeekService {
public:
    // The request stays pending in calls until a test answers or fails it by number, counted from
    // 0 in the order the requests were made.
    QCoro::Task<Nepse52WeekResponse> get52Week() override { return calls.call(); }
    test::HeldCalls<Nepse52WeekResponse> calls;
};

Nepse52WeekResponse listOf(const char *symbol)
{
    Nepse52WeekResponse response;
    response.count = 1;
    // The distances fit the prices: (100 - 110) / 110 is -9.09 percent and (100 - 90) / 90 is
    // 11.11 percent.
    response.entries = {{QString::fromLatin1(symbol), {}, 100, 110, 90, -9.09, 11.11}};
    return response;
}

} // namespace

TEST(Nepse52WeekService, A404IsAnEmptyList_OtherRepliesWarnAndFail_AndAMalformedReplyFailsWhole)
{
    test::LogCapture log;
    test::ScriptedHttpServer server;
    const char *path = "/api/market/52-week";
    // The replies are used up in the order queued, one for each get52Week() below, so the calls
    // and this list must be kept in step.
    server.enqueue(path, test::ScriptedResponse::json(200, R"({"count":2,"entries":[{"symbol":"NABIL","ltp":500}]})"));
    server.enqueue(path, test::ScriptedResponse::json(404, R"({"error":"not_found"})"));
    server.enqueue(path, test::ScriptedResponse::json(400, R"({"error":"bad"})"));
    server.enqueue(path, test::ScriptedResponse::json(200, R"([1, 2])"));
    server.enqueue(path, test::ScriptedResponse::json(200, R"({"entries":[{"symbol":"NABIL","ltp":"500"}]})"));
    test::FakeClock clock;
    RestClient client({server.baseUrl()}, clock);
    Nepse52WeekService service(client);

    const Nepse52WeekResponse first = test::waitFor(service.get52Week());
    EXPECT_EQ(first.count, 2) << "the server's count";
    ASSERT_EQ(first.entries.size(), 1);
    EXPECT_EQ(server.requests().at(0).target, path) << "no query";

    EXPECT_EQ(test::waitFor(service.get52Week()), Nepse52WeekResponse {});
    // This has to come before the next request, because the 400 logs a warning under the same
    // prefix.
    EXPECT_TRUE(log.withPrefix(QStringLiteral("Nepse52WeekService")).isEmpty()) << "a 404 is quiet";
    EXPECT_THROW(test::waitFor(service.get52Week()), AppException) << "a refused reply is no empty list";
    EXPECT_EQ(log.withPrefix(QStringLiteral("Nepse52WeekService: non-200 (400) for /api/market/52-week")).size(), 1);
    EXPECT_THROW(test::waitFor(service.get52Week()), AppException) << "a body that is no object";
    EXPECT_THROW(test::waitFor(service.get52Week()), std::exception) << "a price sent as text fails the reply";
    EXPECT_FALSE(log.withPrefix(QStringLiteral("Nepse52WeekService: get52Week failed")).isEmpty());
}

TEST(Nepse52WeekNotifier, LoadsOnce_ARefreshShowsLoadingAndTheNewestRequestWins)
{
    Held52Week service;
    Nepse52WeekNotifier notifier(service);
    EXPECT_TRUE(notifier.loading());
    // Request 0 is the one the constructor made; nothing here asked for it.
    service.calls.answer(0, listOf("NABIL"));
    ASSERT_TRUE(notifier.response().has_value());
    EXPECT_EQ(notifier.response()->entries.at(0).symbol, "NABIL");

    auto first = notifier.refresh();
    EXPECT_TRUE(notifier.loading());
    EXPECT_FALSE(notifier.response().has_value()) << "a refresh drops the old list while the new one loads";
    auto second = notifier.refresh();
    // The two refreshes are requests 1 and 2. Answering 2 first makes the reply to 1 arrive late,
    // and it must neither replace NICA nor turn loading back on.
    service.calls.answer(2, listOf("NICA"));
    service.calls.answer(1, listOf("OLD"));
    EXPECT_EQ(notifier.response()->entries.at(0).symbol, "NICA") << "the older request's late reply is dropped";
    EXPECT_FALSE(notifier.loading());

    auto failing = notifier.refresh();
    // The refresh had already dropped NICA, so after the failure there is an error and no list,
    // not an old list beside an error.
    service.calls.fail(3, AppException::ofKind(AppExceptionKind::server, 500));
    EXPECT_FALSE(notifier.loading());
    EXPECT_FALSE(notifier.error().isEmpty()) << "the error is the notifier's state, never raised";
    EXPECT_FALSE(notifier.response().has_value());
}
