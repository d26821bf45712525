/*
 * Tests the candlestick repository against a scripted HTTP server, and the notifiers against a
 * repository whose answers the test releases by hand. The server tests check the paths sent and
 * the sentences of failures. In the notifier tests a call is recorded and held, then answered or
 * failed by its number, which lets an older request finish after a newer one. Much of what is
 * checked follows from that: late answers must not overwrite the state of a newer choice.
 */
#include "features/candlestick_scanner/candlesticknotifier.h"
#include "features/candlestick_scanner/candlestickrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "core/time/markettime.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

CandlestickPatternHit hitOf(const char *symbol, const char *key, CandlestickBias bias = CandlestickBias::bullish)
{
    CandlestickPatternHit hit;
    hit.symbol = QLatin1String(symbol);
    hit.patternKey = QLatin1String(key);
    // The name is derived from the key by the production helper, as for a hit that came without a
    // name.
    hit.patternName = candlestick::formatPatternName(hit.patternKey);
    hit.bias = bias;
    return hit;
}

CandlestickTodayResponse dayOf(QList<CandlestickPatternHit> hits, std::optional<QDate> date = std::nullopt)
{
    CandlestickTodayResponse response;
    response.hits = std::move(hits);
    // Midnight at Nepal's offset, the way a bare day in a reply is read. Without a date the
    // response stays undated, which the notifier treats differently from a new day.
    if (date)
        response.date = QDateTime(*date, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
    return response;
}

QStringList symbols(const QList<CandlestickPatternHit> &hits)
{
    QStringList list;
    for (const CandlestickPatternHit &hit : hits)
        list.append(hit.symbol);
    return list;
}

// Every call held until the test answers it.
class HeldPatterns : public CandlestickPatternRepository {
public:
    // The test must answer by the position of the call within its own method, counted from 0.
    QCoro::Task<QList<CandlestickPatternDefinition>> fetchPatternList() override { return catalogue.call(); }
    QCoro::Task<CandlestickTodayResponse> fetchToday(bool live) override
    {
        // The requested view is noted before the call is held, so tests can check what was asked
        // while no answer has arrived.
        dayViews.append(live);
        return days.call();
    }
    QCoro::Task<QList<CandlestickPatternHit>> scanPattern(std::optional<CandlestickBias> bias, QString key) override
    {
        // Recorded as key/bias, such as "hammer/bearish", or "hammer/any" when no bias was given.
        scans.append(key + u'/' + (bias ? candlestick::biasWire(*bias) : QStringLiteral("any")));
        return scanCalls.call();
    }
    QCoro::Task<QList<CandlestickPatternHit>> fetchSymbolHistory(QString symbol) override
    {
        histories.append(symbol);
        return historyCalls.call();
    }

    // One queue for each method, so call numbers count separately: the first scan is scan 0
    // however many day lists were asked for before.
    test::HeldCalls<QList<CandlestickPatternDefinition>> catalogue;
    test::HeldCalls<CandlestickTodayResponse> days;
    test::HeldCalls<QList<CandlestickPatternHit>> scanCalls;
    test::HeldCalls<QList<CandlestickPatternHit>> historyCalls;
    QList<bool> dayViews;
    QStringList scans;
    QStringList histories;
};

// The notifier after its first loads started (they start once the event loop turns).
struct Started {
    // Must stay declared before the notifier. Members are built in this order and destroyed in
    // reverse, so the repository exists for as long as the notifier refers to it.
    HeldPatterns repository;
    CandlestickPatternNotifier notifier {repository};
    // One turn of the event loop sends the first requests, so in tests using this struct day call
    // 0 is already taken and the test's own reload is call 1.
    Started() { QCoreApplication::processEvents(); }
};

TEST(CandlestickPatternRepository, PathsQueriesAndSentences)
{
    // Replies are queued by path, so a request to a wrong path would not find its answer. The
    // symbol path is queued in encoded form.
    test::ScriptedHttpServer server;
    server.enqueue("/api/patterns/live/list",
        test::ScriptedResponse::json(200, R"({"patterns":[{"key":"hammer"},{"name":"no key"},3]})"));
    server.enqueue("/api/patterns/today", test::ScriptedResponse::json(200, R"({"date":"2025-01-05","stocks":[]})"));
    server.enqueue("/api/patterns/scan", test::ScriptedResponse::json(200, R"([{"symbol":"nabil"}])"));
    server.enqueue("/api/patterns/symbol/A%2FB", test::ScriptedResponse::json(404, R"({"message":"   ","error":"x"})"));
    server.enqueue("/api/patterns/live/today", test::ScriptedResponse::json(502, R"({"error":"Upstream is down"})"));
    test::FakeClock clock;
    auto client = std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock);
    CandlestickPatternRepository repository(client);

    // Only the entry with a key survives; the one with just a name and the bare number are
    // dropped.
    EXPECT_EQ(test::waitFor(repository.fetchPatternList()).size(), 1);
    EXPECT_EQ(test::waitFor(repository.fetchToday(false)).date->date(), QDate(2025, 1, 5));
    // The reply names only the symbol. Pattern and bias come from the request, passed on as
    // fallbacks.
    const auto scanned = test::waitFor(repository.scanPattern(CandlestickBias::bearish, QStringLiteral("hammer")));
    ASSERT_EQ(scanned.size(), 1);
    EXPECT_EQ(scanned.first().patternKey, u"hammer");
    EXPECT_EQ(scanned.first().bias, CandlestickBias::bearish);

    // Turns a failure into its sentence. A task that succeeds returns a text that no expectation
    // uses, so a missing exception shows up as a mismatch.
    const auto sentenceOf = [](auto task) {
        try {
            test::waitFor(std::move(task));
        } catch (const CandlestickPatternException &e) {
            return e.message();
        }
        return QStringLiteral("no failure");
    };
    // The typed " a/b " is trimmed, raised to capitals and encoded. The body's message is blank
    // and its error is not consulted, so the general sentence with the status is used.
    EXPECT_EQ(sentenceOf(repository.fetchSymbolHistory(QStringLiteral(" a/b "))),
        u"Failed to load candlestick patterns (404).");
    EXPECT_EQ(sentenceOf(repository.fetchToday(true)), u"Upstream is down") << "a rejected reply keeps its sentence";
    // In a URL path ".." means the parent step, so as a symbol it could address another resource.
    // It is refused before a request is made.
    EXPECT_EQ(sentenceOf(repository.fetchSymbolHistory(QStringLiteral(".."))), u"No pattern history for \"..\".");

    const auto requests = server.requests();
    // Six calls were made and five requests arrived: the refused symbol sent none, and neither the
    // 404 nor the 502 was tried again.
    ASSERT_EQ(requests.size(), 5) << "a symbol that names no resource is never sent";
    EXPECT_EQ(requests.at(2).target, "/api/patterns/scan?pattern=hammer&bias=bearish");
    EXPECT_EQ(requests.at(3).target, "/api/patterns/symbol/A%2FB") << "a typed symbol is one path segment";
}

TEST(CandlestickPatternRepository, RepliesTheTextReadingLeaves_ReadAsParsed)
{
    test::ScriptedHttpServer server;
    // All three replies are ones the direct text reader declines: a nested value, a numeric top
    // symbol and a negative zero. The repository must then parse the body instead of failing or
    // returning nothing. The two scan replies are used in the order queued.
    server.enqueue("/api/patterns/scan",
        test::ScriptedResponse::json(200, R"([{"symbol":"nabil","companyName":{"name":"Nabil"}}])"));
    server.enqueue("/api/patterns/scan", test::ScriptedResponse::json(200, R"({"symbol":5,"stocks":[]})"));
    server.enqueue(
        "/api/patterns/today", test::ScriptedResponse::json(200, R"({"stocks":[{"symbol":"a","close":-0.0}]})"));
    test::FakeClock clock;
    auto client = std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock);
    CandlestickPatternRepository repository(client);

    const auto nested = test::waitFor(repository.scanPattern(std::nullopt, QStringLiteral("doji")));
    ASSERT_EQ(nested.size(), 1);
    EXPECT_EQ(nested.first().companyName, QStringLiteral(R"({"name":"Nabil"})")) << "a nested value's text";
    // Here the parsed reading fails as well, and the caller gets a general sentence rather than
    // details of the JSON.
    try {
        test::waitFor(repository.scanPattern(std::nullopt, QStringLiteral("doji")));
        ADD_FAILURE() << "a top symbol that is no text fails the reply";
    } catch (const CandlestickPatternException &e) {
        EXPECT_EQ(e.message(), u"The candlestick reply could not be read.");
    }
    const CandlestickTodayResponse day = test::waitFor(repository.fetchToday(false));
    ASSERT_EQ(day.hits.size(), 1);
    EXPECT_EQ(day.hits.first().symbol, u"A");
}

TEST(CandlestickPatternNotifier, FirstState_AndTheFirstRequests)
{
    Started s;
    EXPECT_TRUE(s.notifier.isLive());
    EXPECT_TRUE(s.notifier.isLoadingPatterns());
    EXPECT_TRUE(s.notifier.isLoadingToday());
    // Exactly one day request, for the live view: starting up must not ask for the settled day
    // too.
    EXPECT_EQ(s.repository.dayViews, QList<bool> {true});
    EXPECT_EQ(s.repository.catalogue.count(), 1);
}

TEST(CandlestickPatternNotifier, SwitchingTheView_DropsTheOldViewsLateAnswer)
{
    Started s;
    s.notifier.setLive(false);
    // The repeated choice checks that setting the current view again is ignored.
    s.notifier.setLive(false);
    EXPECT_EQ(s.repository.dayViews, (QList<bool> {true, false})) << "the view already chosen sends nothing";
    // Answered out of order: the settled view's reply comes first and the live view's, asked for
    // earlier, last. The late one must change neither the hits nor the date.
    s.repository.days.answer(1, dayOf({hitOf("SETTLED", "doji")}, QDate(2025, 1, 3)));
    s.repository.days.answer(0, dayOf({hitOf("LIVE", "doji")}, QDate(2025, 1, 5)));
    EXPECT_EQ(symbols(s.notifier.state().todayHits), QStringList {QStringLiteral("SETTLED")});
    EXPECT_EQ(s.notifier.state().marketDate->date(), QDate(2025, 1, 3));
    EXPECT_FALSE(s.notifier.isLoadingToday());
}

TEST(CandlestickPatternNotifier, DayList_FailureAndSilentRefresh)
{
    Started s;
    s.repository.days.answer(0, dayOf({hitOf("A", "doji")}, QDate(2025, 1, 5)));
    auto reload = s.notifier.loadToday();
    // This reply has no date, so the hits are replaced while 5 January from the first reply stays.
    s.repository.days.answer(1, dayOf({hitOf("B", "hammer")}));
    EXPECT_EQ(s.notifier.state().marketDate->date(), QDate(2025, 1, 5)) << "an undated reply keeps the day";

    auto failing = s.notifier.loadToday();
    // A visible reload that fails clears the list, so old rows are not shown beneath an error.
    s.repository.days.fail(2, CandlestickPatternException(QStringLiteral("Server busy")));
    EXPECT_TRUE(s.notifier.state().todayHits.isEmpty());
    EXPECT_EQ(s.notifier.marketError(), u"Server busy") << "a failed day list shows its error, not the empty card";
    EXPECT_FALSE(s.notifier.deskRowsShown());

    auto fresh = s.notifier.loadToday();
    s.repository.days.answer(3, dayOf({hitOf("C", "doji")}));
    // The argument makes the refresh silent. Its failure is swallowed: the rows of reload 3 stay,
    // no error text appears and the stored response is kept.
    auto silent = s.notifier.loadToday(true);
    EXPECT_FALSE(s.notifier.isLoadingToday()) << "a silent refresh shows no loading";
    s.repository.days.fail(4, CandlestickPatternException(QStringLiteral("Server busy")));
    EXPECT_EQ(symbols(s.notifier.state().todayHits), QStringList {QStringLiteral("C")});
    EXPECT_TRUE(s.notifier.todayError().isEmpty());
    EXPECT_TRUE(s.notifier.state().todayResponse.has_value());
}

TEST(CandlestickPatternNotifier, Scans_TheNewestAnswerWins_AndClearingDropsTheRunningScan)
{
    Started s;
    s.repository.days.answer(0, dayOf({hitOf("A", "doji", CandlestickBias::indecision), hitOf("B", "hammer")}));
    // No pattern is chosen yet, so the bias only filters the day list that is already loaded, and
    // no scan is sent.
    auto none = s.notifier.setBias(QStringLiteral("bullish"));
    EXPECT_TRUE(s.repository.scans.isEmpty()) << "a bias without a pattern only narrows the list";
    EXPECT_EQ(symbols(s.notifier.state().visibleMarketHits()), QStringList {QStringLiteral("B")});
    // The counts are taken over the whole day list: A is hidden by the bullish filter yet still
    // counted.
    EXPECT_EQ(s.notifier.countForBias(QStringLiteral("indecision")), 1);

    // Choosing a pattern starts a scan with the bias already set. Changing the bias afterwards
    // starts a second one, so two scans run at once.
    auto first = s.notifier.selectPattern(QStringLiteral("hammer"));
    auto second = s.notifier.setBias(QStringLiteral("bearish"));
    EXPECT_EQ(s.repository.scans, (QStringList {QStringLiteral("hammer/bullish"), QStringLiteral("hammer/bearish")}));
    // The newer scan is answered before the older, the order in which a plain last-answer-wins
    // assignment would end with OLD.
    s.repository.scanCalls.answer(1, {hitOf("NEW", "hammer", CandlestickBias::bearish)});
    s.repository.scanCalls.answer(0, {hitOf("OLD", "hammer")});
    EXPECT_EQ(symbols(s.notifier.state().scanHits), QStringList {QStringLiteral("NEW")})
        << "an older scan's late answer never replaces the newer one's";
    EXPECT_EQ(s.notifier.titleForCount(1), u"1 stock with hammer");

    auto third = s.notifier.scanSelectedPattern();
    // Clearing while scan 2 still runs must both end the scanning state and make that scan's
    // answer void. The title then counts patterns instead of stocks.
    s.notifier.clearPattern();
    s.repository.scanCalls.answer(2, {hitOf("LATE", "hammer", CandlestickBias::bearish)});
    EXPECT_TRUE(s.notifier.state().scanHits.isEmpty());
    EXPECT_FALSE(s.notifier.isScanning());
    EXPECT_EQ(s.notifier.titleForCount(12), u"12 patterns");
}

TEST(CandlestickPatternNotifier, SymbolHistory_TrimsSortsAndKeepsTheNewestStock)
{
    Started s;
    // Only spaces remain nothing after trimming, so no request is sent.
    auto blank = s.notifier.loadSymbolHistory(QStringLiteral("   "));
    EXPECT_TRUE(s.repository.histories.isEmpty());
    auto first = s.notifier.loadSymbolHistory(QStringLiteral("  abc "));
    // A second stock is asked for before the first has answered; from here on only NICA's reply
    // may fill the list.
    auto second = s.notifier.loadSymbolHistory(QStringLiteral("nica"));
    EXPECT_EQ(s.repository.histories, (QStringList {QStringLiteral("ABC"), QStringLiteral("NICA")}));
    EXPECT_EQ(s.notifier.symbolQuery(), u"NICA");

    CandlestickPatternHit may3 = hitOf("NICA", "doji"), undated = hitOf("NICA", "hammer"),
                          may5 = hitOf("NICA", "piercing");
    may3.date = QDateTime(QDate(2025, 5, 3), QTime(0, 0), Qt::UTC);
    may5.date = QDateTime(QDate(2025, 5, 5), QTime(0, 0), Qt::UTC);
    // Given as 3 May, undated, 5 May, the hits must come out newest first with the undated one
    // last. The reply for ABC arrives afterwards and is dropped.
    s.repository.historyCalls.answer(1, {may3, undated, may5});
    s.repository.historyCalls.answer(0, {hitOf("ABC", "doji")});
    QStringList keys;
    for (const auto &hit : s.notifier.state().symbolHits)
        keys.append(hit.patternKey);
    EXPECT_EQ(keys, (QStringList {QStringLiteral("piercing"), QStringLiteral("doji"), QStringLiteral("hammer")}));
    EXPECT_FALSE(s.notifier.isLoadingSymbol());
}

TEST(CandlestickHistoryNotifier, MarksOnlyTheFirstRowOfTheNewestDayWithThePattern)
{
    HeldPatterns repository;
    // No load is called here: the constructor requests the history itself, which is why call 0 can
    // be answered below.
    CandlestickHistoryNotifier history(QStringLiteral("NABIL"), repository);
    const QDateTime newest(QDate(2025, 5, 5), QTime(0, 0), Qt::UTC);
    CandlestickPatternHit a = hitOf("NABIL", "doji"), b = hitOf("NABIL", "hammer"), c = hitOf("NABIL", "hammer"),
                          older = hitOf("NABIL", "hammer");
    a.date = b.date = c.date = newest;
    older.date = newest.addDays(-3);
    // Sorted newest first, the rows become doji, hammer, hammer and the older hammer. The mark
    // goes to row 1, the first hammer of 5 May; the second one that day and the one three days
    // earlier stay unmarked.
    repository.historyCalls.answer(0, {older, a, b, c});
    // The second argument is the number of rows shown, and -1 means no mark. With one row shown,
    // row 1 is out of view, so the result is -1 although the pattern is there.
    EXPECT_EQ(history.markedRow(QStringLiteral("hammer"), 12), 1);
    EXPECT_EQ(history.markedRow(QStringLiteral("piercing"), 12), -1);
    EXPECT_EQ(history.markedRow(QStringLiteral("hammer"), 1), -1) << "only shown rows are marked";
}

} // namespace
