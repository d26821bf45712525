/*
 * Follows the EMA / SMA scanner from JSON and query parameters, through HTTP failures and the
 * notifier's state, to chart geometry and display text. Repository tests use a scripted server,
 * while notifier tests use Opened, whose repository holds each call until the test answers it by
 * index. The discovery call is settled first, because a successful document starts scan 0. Delayed
 * re-scans then run only when the test moves the fake clock, so timing is exact and nothing
 * sleeps.
 */
#include "features/ema_sma_scanner/emapricepath.h"
#include "features/ema_sma_scanner/emasmascanner.h"
#include "features/ema_sma_scanner/emawords.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "core/time/markettime.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse to a JSON object gives an empty object and no error, so a typo in a
// literal shows up as default values in the model under test.
QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The fixed offset keeps the tests independent of the machine's time zone. Nepal is 5 h 45 min
// ahead of UTC, so 14:00 here is 08:15 UTC.
QDateTime nepal(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

TEST(EmaStockResult, DaysSinceCross_CountsNepalDays)
{
    // Only calendar dates count: 23:50 on the 10th to 00:05 on the 14th is little more than 72
    // hours, yet gives 4. A cross later than the end is clamped to 0, while a missing cross gives
    // no value at all. In the last row the cross is at 18:25 UTC on the 13th, so counting UTC
    // dates would give 1 and not 0.
    struct Case {
        const char *what;
        std::optional<QDateTime> cross, end;
        std::optional<int> days;
    } const cases[] = {
        {"four days whatever the times", nepal(2025, 3, 10, 23, 50), nepal(2025, 3, 14, 0, 5), 4},
        {"a cross after the last bar", nepal(2025, 3, 15), nepal(2025, 3, 14), 0},
        {"no cross", std::nullopt, nepal(2025, 3, 14), std::nullopt},
        {"no last bar: today", nepal(2025, 3, 12), std::nullopt, 3},
        {"midnight in Nepal is still the evening before in UTC", nepal(2025, 3, 14, 0, 10), nepal(2025, 3, 14, 23), 0},
    };
    // Matters only to the row that has a cross but no last bar, which counts from the 12th to the
    // 15th.
    const QDateTime now = nepal(2025, 3, 15, 10);
    for (const Case &c : cases)
        EXPECT_EQ(emaDaysSinceCross(c.cross, c.end, now), c.days) << c.what;
}

TEST(EmaScanModels, RowsAndDocumentsReadTolerantly)
{
    // The gap is worked out when the document has none: (510 - 500) / 500 is 2 percent. The
    // missing close reads as 0.
    const EmaStockResult row = EmaStockResult::fromJson(object(R"({"symbol":"nabil","fast":510,"slow":500})"));
    EXPECT_EQ(row.symbol, u"NABIL");
    EXPECT_EQ(row.close, 0);
    EXPECT_DOUBLE_EQ(row.gapPct, 2.0);
    // A slow average of 0 cannot be divided by, so the gap falls back to 0.
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"fast":5,"slow":0})")).gapPct, 0);
    // A gap that the document does carry wins over the 25 percent that 5 and 4 would give.
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"fast":5,"slow":4,"gapPct":-1.5})")).gapPct, -1.5);
    // The kind is read from either of two keys. A null under the first must not hide the value
    // under the second.
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"crossedKind":null,"crossKind":"Bullish"})")).crossKind,
        QStringLiteral("bullish"));
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"crossKind":"NULL"})")).crossKind, std::nullopt);

    // A bound may arrive as text, and the three that are absent keep their defaults. A preset
    // without a key is dropped, because a query has nothing else to name it by.
    const EmaDiscovery discovery
        = EmaDiscovery::fromJson(object(R"({"bounds":{"fastMax":"150"},"presets":[{"key":""}]})"));
    EXPECT_EQ(discovery.bounds, (EmaBounds {2, 150, 2, 500}));
    EXPECT_TRUE(discovery.presets.isEmpty());
    EXPECT_EQ(EmaDiscovery::fallback().sectors.size(), 13);
}

TEST(EmaScanQuery, QueryParameters)
{
    // A default query names a preset and sends just that key with the timeframe. Once the key is
    // cleared, the indicator, both periods and the direction have to be sent in its place.
    EmaScanQuery preset;
    EXPECT_EQ(preset.toQueryParameters(), (RestQuery {{"timeframe", "1D"}, {"preset", "bullish_9_20"}}));
    EmaScanQuery custom;
    custom.presetKey.reset();
    custom.priceVsFast = EmaPriceCondition::below;
    // An empty sector is left out of the parameters, so it must not appear as a blank value in the
    // expected list.
    custom.sector = QString();
    EXPECT_EQ(custom.toQueryParameters(),
        (RestQuery {{"timeframe", "1D"}, {"indicator", "ema"}, {"fast", "9"}, {"slow", "20"}, {"direction", "bullish"},
            {"priceVsFast", "below"}}));
}

TEST(EmaScannerRepository, SentencesAndPaths)
{
    // Answers are queued per path and used in order, so the first scan below meets the 400 and the
    // second the 200.
    test::ScriptedHttpServer server;
    server.enqueue("/api/ema/scan", test::ScriptedResponse::json(400, R"({"error":"fast_must_be_less_than_slow"})"));
    server.enqueue("/api/ema/scan", test::ScriptedResponse::json(200, R"([1])"));
    server.enqueue("/api/ema/list", test::ScriptedResponse::json(404, ""));
    // The error code may also come under "message", and the spaces around it must not stop it from
    // being matched to its sentence.
    server.enqueue("/api/ema/symbol/A%2FB", test::ScriptedResponse::json(503, R"({"message":" invalid_timeframe "})"));
    test::FakeClock clock;
    EmaScannerRepository repository(std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock));
    // Turns the outcome of a call into text. A call that succeeds reads "no failure" and so fails
    // the comparison, while an exception of another type leaves the lambda and fails the test.
    const auto sentenceOf = [](auto task) {
        try {
            test::waitFor(std::move(task));
        } catch (const EmaScannerException &e) {
            return e.message();
        }
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(sentenceOf(repository.scan({})), u"Fast period must be smaller than slow period.");
    // A 200 is not enough: the body is an array where an object is expected, and that has a
    // sentence of its own.
    EXPECT_EQ(sentenceOf(repository.scan({})), u"EMA / SMA scan returned an unknown response.");
    EXPECT_EQ(sentenceOf(repository.fetchDiscovery()), u"EMA / SMA scanner could not load right now (404).");
    // The symbol is trimmed, put in upper case and then escaped, so " a/b " is asked for as A%2FB.
    // An unescaped slash would reach a different path.
    EXPECT_EQ(sentenceOf(repository.fetchSymbol(QStringLiteral(" a/b "), "ema", 9, 20, "1D")),
        u"1H timeframe is not supported. Try 1D, 1W, or 1M.");
    EXPECT_EQ(
        sentenceOf(repository.fetchSymbol(QStringLiteral(".."), "ema", 9, 20, "1D")), u"Stock symbol is missing.");
    // Two scans, one list and one symbol make four. The ".." symbol was refused before a request
    // was sent, since it would otherwise be the fifth.
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.requests().at(3).path(), "/api/ema/symbol/A%2FB") << "a symbol is one path segment";
}

// The history that the chart page also reads fails with the scanner's own sentences.
TEST(EmaScannerRepository, HistorySentences)
{
    test::ScriptedHttpServer server;
    server.enqueue("/api/ema/symbol/NABIL/series", test::ScriptedResponse::json(404, ""));
    server.enqueue("/api/ema/symbol/NABIL/series",
        test::ScriptedResponse::json(400, R"({"error":"fast_must_be_less_than_slow"})"));
    server.enqueue("/api/ema/symbol/NABIL/series", test::ScriptedResponse::json(200, R"([1])"));
    test::FakeClock clock;
    EmaScannerRepository repository(std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock));
    // The same request is made each time; only the queued answer differs. The order of the three
    // checks below must therefore follow the order of the queue.
    const auto sentenceOf = [&repository] {
        try {
            test::waitFor(repository.fetchSeries(QStringLiteral(" nabil "), "ema", 9, 20, "1D",
                QDateTime(QDate(2025, 3, 5), QTime(12, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds)));
        } catch (const EmaScannerException &e) {
            return e.message();
        }
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(sentenceOf(), u"EMA / SMA scanner could not load right now (404).");
    EXPECT_EQ(sentenceOf(), u"Fast period must be smaller than slow period.");
    // An array in place of an object gets the history's own sentence here, not the "unknown
    // response" one of a scan.
    EXPECT_EQ(sentenceOf(), u"EMA / SMA history is not available for this stock.");
    ASSERT_EQ(server.requests().size(), 3);
    // The start is sent as a bare date without its 12:00, and as the last parameter.
    EXPECT_TRUE(server.requests().at(0).target.endsWith("&from=2025-03-05")) << server.requests().at(0).target.data();
}

// Stands in for the repository and parks each call under its kind until a test answers or fails it
// by index, counted from 0. That lets a test finish calls in a different order from the one in
// which they were made, which the superseding tests depend on.
class HeldEma : public EmaScannerRepository {
public:
    QCoro::Task<EmaDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<EmaScanResponse> scan(EmaScanQuery query) override
    {
        // Recorded before the call is parked, so a test can read what was asked while the scan is
        // still unanswered.
        queries.append(query);
        return scans.call();
    }
    // The arguments are not kept, so tests tell these calls apart by index alone.
    QCoro::Task<EmaSymbolSnapshot> fetchSymbol(QString, QString, int, int, QString) override
    {
        return snapshots.call();
    }
    QCoro::Task<EmaSeriesResponse> fetchSeries(QString, QString, int, int, QString, std::optional<QDateTime>) override
    {
        return series.call();
    }

    test::HeldCalls<EmaDiscovery> discoveries;
    test::HeldCalls<EmaScanResponse> scans;
    test::HeldCalls<EmaSymbolSnapshot> snapshots;
    test::HeldCalls<EmaSeriesResponse> series;
    // Entry i belongs to call i of scans; its size is how tests count the scans sent.
    QList<EmaScanQuery> queries;
};

// Rows carry a symbol and otherwise default values, so they have no cross date unless a test adds
// one.
EmaScanResponse responseOf(std::initializer_list<const char *> symbols)
{
    EmaScanResponse response;
    for (const char *symbol : symbols) {
        EmaStockResult row;
        row.symbol = QLatin1String(symbol);
        response.results.append(row);
    }
    return response;
}

// The order of the members matters: the notifier is built from the repository and the clock, so it
// has to come after them, and it is then destroyed before them.
struct Opened {
    HeldEma repository;
    test::FakeClock clock {nepal(2025, 3, 14, 14).toUTC()};
    EmaScannerNotifier notifier {repository, clock};
    // Runs the events that building the notifier has queued. After this the discovery call is
    // waiting as number 0.
    Opened() { QCoreApplication::processEvents(); }
    QStringList shown() const
    {
        QStringList list;
        // The cast is needed because rows() cannot be called on the const notifier that this
        // method sees. The symbols come out in the order in which the notifier lists them, not
        // that of the response.
        for (const EmaResultRow &row : const_cast<EmaScannerNotifier &>(notifier).rows()->rows())
            list.append(row.symbol);
        return list;
    }
};

TEST(EmaScannerNotifier, FirstOpen_MergesTheDocumentAndScansThePreset)
{
    Opened o;
    EXPECT_TRUE(o.notifier.isLoadingDiscovery());
    EmaDiscovery document;
    // The document offers neither the default timeframe nor the default preset. The timeframe
    // moves to the first one offered, 1W, and the preset is cleared instead of being swapped for
    // golden_cross.
    document.timeframes = {QStringLiteral("1W"), QStringLiteral("1M")};
    document.presets = {EmaPreset {QStringLiteral("golden_cross"), QStringLiteral("Golden"), QStringLiteral("ema"), 50,
        200, QStringLiteral("bullish")}};
    // The scan is already recorded when the next line runs, so no clock step is needed: the first
    // scan does not go through the re-scan pause.
    o.repository.discoveries.answer(0, document);
    ASSERT_EQ(o.repository.queries.size(), 1);
    EXPECT_EQ(o.repository.queries.first().timeframe, u"1W");
    EXPECT_EQ(o.repository.queries.first().presetKey, std::nullopt) << "a preset the document lacks is a custom setup";
    EXPECT_EQ(o.notifier.sectors().size(), 13) << "empty lists take the built-in ones";
}

TEST(EmaScannerNotifier, FastNotBelowSlow_IsRefusedWithoutARequest)
{
    Opened o;
    o.repository.discoveries.fail(0, EmaScannerException(AppExceptionKind::unknown, QStringLiteral("offline")));
    EXPECT_EQ(o.notifier.discoveryError(), u"offline");
    EXPECT_TRUE(o.repository.queries.isEmpty()) << "no scan after a failed document";
    // 30 is above the default slow period of 20.
    o.notifier.setFast(30);
    // The refusal is read from scanError(), so the task itself is not waited for.
    auto refused = o.notifier.scan();
    EXPECT_TRUE(o.repository.queries.isEmpty());
    EXPECT_EQ(o.notifier.scanError(), EmaScannerNotifier::fastNotBelowSlow);
}

TEST(EmaScannerNotifier, ChangesOnceApplied_ScanOnce_AndTheNewestScanWins)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    // Answering scan 0 gives the page applied results. Without them, a later change would not
    // schedule a re-scan.
    o.repository.scans.answer(0, responseOf({"FIRST"}));
    o.notifier.setTimeframe(QStringLiteral("1W"));
    o.clock.advance(std::chrono::milliseconds(200));
    o.notifier.setTimeframe(QStringLiteral("1M"));
    o.clock.advance(std::chrono::milliseconds(200));
    o.notifier.setSector(QStringLiteral("Finance"));
    // Each change starts the 320 ms pause again. At this point 719 ms have passed since the first
    // change but only 319 since the last, so nothing has been sent.
    o.clock.advance(std::chrono::milliseconds(319));
    EXPECT_EQ(o.repository.queries.size(), 1);
    o.clock.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(o.repository.queries.size(), 2) << "three quick changes, one scan";
    EXPECT_EQ(o.repository.queries.last().timeframe, u"1M");

    // Scan 1 is still unanswered, so this one runs beside it as scan 2. They are answered in
    // reverse, and the late answer must change neither the rows nor the scanning flag.
    auto newer = o.notifier.scan();
    o.repository.scans.answer(2, responseOf({"NEW"}));
    o.repository.scans.answer(1, responseOf({"OLD"}));
    EXPECT_EQ(o.shown(), QStringList {QStringLiteral("NEW")}) << "the older scan finishing last is dropped";
    EXPECT_FALSE(o.notifier.isScanning());
}

TEST(EmaScannerNotifier, PriceFilterAndSector_AreSentAsTheControlsLeaveThem)
{
    // Each step runs on the query the steps before it left, then scans.
    const struct {
        const char *what;
        std::function<void(EmaScannerNotifier &)> step;
        RestQuery sent;
        bool on;
        // What the controls show, which is not the same as what is sent: with the filter off no
        // price parameter goes out, yet the controls read "above" and "fast" again.
        const char *condition, *target;
    } steps[] = {
        {"on: above the fast average", [](EmaScannerNotifier &n) { n.setPriceFilter(true); },
            {{"timeframe", "1D"}, {"preset", "bullish_9_20"}, {"priceVsFast", "above"}}, true, "above", "fast"},
        {"the slow target takes the condition along", [](EmaScannerNotifier &n) { n.setPriceTarget("slow"); },
            {{"timeframe", "1D"}, {"preset", "bullish_9_20"}, {"priceVsSlow", "above"}}, true, "above", "slow"},
        {"below stays with the slow average", [](EmaScannerNotifier &n) { n.setPriceCondition("below"); },
            {{"timeframe", "1D"}, {"preset", "bullish_9_20"}, {"priceVsSlow", "below"}}, true, "below", "slow"},
        {"back to the fast one, still below", [](EmaScannerNotifier &n) { n.setPriceTarget("fast"); },
            {{"timeframe", "1D"}, {"preset", "bullish_9_20"}, {"priceVsFast", "below"}}, true, "below", "fast"},
        {"a sector chip", [](EmaScannerNotifier &n) { n.setSector(QStringLiteral("Hydro Power")); },
            {{"timeframe", "1D"}, {"preset", "bullish_9_20"}, {"priceVsFast", "below"}, {"sector", "Hydro Power"}},
            true, "below", "fast"},
        {"off clears both, and All the sector",
            [](EmaScannerNotifier &n) {
                n.setPriceFilter(false);
                // An invalid QVariant is the All choice, which removes the sector.
                n.setSector(QVariant());
            },
            {{"timeframe", "1D"}, {"preset", "bullish_9_20"}}, false, "above", "fast"},
    };
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    o.repository.scans.answer(0, responseOf({"A"}));
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        s.step(o.notifier);
        // None of these scans is answered; the checks need only the recorded query and the state
        // of the controls.
        auto scanned = o.notifier.scan();
        o.clock.advance(EmaScannerNotifier::scanPause); // the sector's own re-scan lands too
        // The last query is taken, not one by number, because a step with a sector change can send
        // more than one scan.
        EXPECT_EQ(o.repository.queries.last().toQueryParameters(), s.sent);
        EXPECT_EQ(o.notifier.priceFilterOn(), s.on);
        EXPECT_EQ(o.notifier.priceCondition(), QLatin1String(s.condition));
        EXPECT_EQ(o.notifier.priceTarget(), QLatin1String(s.target));
    }
}

TEST(EmaScannerNotifier, RowsSortByMostRecentCross)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    // The order is mixed so that passing takes a real sort. B and A get no cross date; such rows
    // go after the dated ones and are ordered by symbol.
    EmaScanResponse response = responseOf({"D0", "D3", "D1", "B", "A"});
    const int ages[] = {0, 3, 1};
    for (int i = 0; i < 3; ++i) {
        response.results[i].lastBarDate = nepal(2025, 3, 14);
        // Age 3 puts the cross of D3 on 11 March, three days before the last bar.
        response.results[i].recentCrossDate = nepal(2025, 3, 14).addDays(-ages[i]);
    }
    o.repository.scans.answer(0, response);
    EXPECT_EQ(o.shown(), (QStringList {"D0", "D1", "D3", "A", "B"}));
}

TEST(EmaScannerNotifier, NewNepalDay_DropsYesterdaysResults)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    o.repository.scans.answer(0, responseOf({"A"}));
    // This is 18:05 UTC. Both times in this test fall on the same UTC date, so only the calendar
    // of Nepal can tell the two days apart.
    o.clock.setNow(nepal(2025, 3, 14, 23, 50).toUTC());
    o.notifier.maybeRefreshForNewDay();
    EXPECT_TRUE(o.notifier.hasApplied()) << "still the same day in Nepal";
    o.clock.setNow(nepal(2025, 3, 15, 0, 10).toUTC()); // 18:25 UTC of the 14th
    o.notifier.maybeRefreshForNewDay();
    EXPECT_FALSE(o.notifier.hasApplied());
    EXPECT_FALSE(o.notifier.hasResponse());
    // This change would schedule a re-scan while results are applied. A second is well past the
    // pause, so the unchanged count shows that none was scheduled.
    o.notifier.setTimeframe(QStringLiteral("1W"));
    o.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(o.repository.queries.size(), 1) << "no re-scan until the user applies again";
}

TEST(EmaScannerNotifier, PreviewLoads_AreCachedUntilTheSetupChanges)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    o.repository.scans.answer(0, responseOf({"NABIL"}));
    // Spaces and lower case must lead to the same cache entry as "NABIL" below, or the second load
    // would send another request.
    o.notifier.loadSnapshot(QStringLiteral(" nabil "));
    EmaSymbolSnapshot snapshot;
    // The snapshot names the setup now selected, 9 and 20 on 1D, so the load after it asks for
    // something already held.
    snapshot.indicator = QStringLiteral("ema");
    snapshot.fast = 9;
    snapshot.slow = 20;
    snapshot.timeframe = QStringLiteral("1D");
    o.repository.snapshots.answer(0, snapshot);
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    EXPECT_EQ(o.repository.snapshots.count(), 1);
    // This has two effects: the held snapshot no longer fits the setup, and a re-scan is left
    // waiting for the reset below to cancel.
    o.notifier.setTimeframe(QStringLiteral("1W"));
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    EXPECT_EQ(o.repository.snapshots.count(), 2);

    o.notifier.resetFilters();
    o.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(o.repository.queries.size(), 1) << "a reset cancels the pending re-scan";
    EXPECT_EQ(o.notifier.presetKey(), u"bullish_9_20");
}

TEST(EmaScannerNotifier, PreviewLoads_OfAnotherStock_SupersedeTheRunningOne)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    o.repository.scans.answer(0, responseOf({"NABIL", "NICA"}));
    o.notifier.loadSeries(QStringLiteral("NABIL"));
    // Only one history load is current at a time, so asking for NICA makes the answer for NABIL
    // unwanted even though its call is still open.
    o.notifier.loadSeries(QStringLiteral("NICA"));
    EmaSeriesResponse history;
    history.timeframe = QStringLiteral("1D");
    // The newer call is answered first, so that the old answer arrives when NICA's history is
    // already stored.
    o.repository.series.answer(1, history);
    o.repository.series.answer(0, history);
    EXPECT_TRUE(o.notifier.state().seriesBySymbol.contains(QStringLiteral("NICA")));
    EXPECT_FALSE(o.notifier.state().seriesBySymbol.contains(QStringLiteral("NABIL")))
        << "the superseded stock's late history is dropped";
    EXPECT_EQ(o.notifier.state().seriesLoadingSymbol, std::nullopt);
}

TEST(EmaScannerNotifier, Preview_TheRowUntilTheSnapshot_ThenItsValuesAndDirection)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    EmaScanResponse response = responseOf({"NABIL"});
    // These values differ from those of the snapshot below, so each check shows which source a
    // field came from.
    response.results.first().close = 500;
    response.results.first().fast = 490;
    response.results.first().direction = QStringLiteral("bullish");
    o.repository.scans.answer(0, response);
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    o.notifier.loadSeries(QStringLiteral("NABIL"));
    QVariantMap view = o.notifier.preview(QStringLiteral("nabil"));
    EXPECT_EQ(view.value(QStringLiteral("close")).toDouble(), 500);
    EXPECT_EQ(view.value(QStringLiteral("direction")).toString(), u"bullish");
    EXPECT_TRUE(view.value(QStringLiteral("snapshotLoading")).toBool());
    EXPECT_TRUE(view.value(QStringLiteral("seriesLoading")).toBool());

    EmaSymbolSnapshot snapshot;
    snapshot.indicator = QStringLiteral("ema");
    snapshot.fast = 9;
    snapshot.slow = 20;
    snapshot.timeframe = QStringLiteral("1D");
    snapshot.close = 510; // no averages: the row's stay
    o.repository.snapshots.answer(0, snapshot);
    EmaSeriesResponse series;
    // The first point has no slow average, as at the start of a history that is too short for the
    // longer period.
    series.points = {{QDate(2025, 3, 13), 505, 495, std::nullopt}, {QDate(2025, 3, 14), 510, 496, 480}};
    o.repository.series.answer(0, series);
    view = o.notifier.preview(QStringLiteral("NABIL"));
    EXPECT_EQ(view.value(QStringLiteral("close")).toDouble(), 510);
    // Fallback works field by field: close comes from the snapshot and fast from the row, since
    // the snapshot has none. Direction does not fall back, so an empty one replaces the row's
    // "bullish".
    EXPECT_EQ(view.value(QStringLiteral("fast")).toDouble(), 490);
    EXPECT_EQ(view.value(QStringLiteral("direction")).toString(), QString())
        << "an empty snapshot direction is bearish";
    EXPECT_FALSE(view.value(QStringLiteral("snapshotLoading")).toBool());
    const QVariantList points = view.value(QStringLiteral("points")).toList();
    ASSERT_EQ(points.size(), 2);
    // The missing average stays null on its way through the map and does not turn into 0.
    EXPECT_TRUE(points.first().toMap().value(QStringLiteral("slow")).isNull());
    EXPECT_EQ(tessaron::emaPathPoints(points).last().slow, 480);
}

} // namespace

namespace {

using tessaron::EmaPathPoint;

// With a height of 100 the values are drawn between 4 and 96. The grid lines divide that band into
// quarters: 4 + 92 / 4 is 27, then 50 and 73. The dot marks the last price, at the right edge.
TEST(EmaPricePath, FlatValuesLieOnTheBottomLine_AGapBreaksOnlyItsLine)
{
    const QList<EmaPathPoint> flat {{100, 100, 100}, {100, 100, 100}, {100, 100, 100}};
    const auto g = tessaron::emaPathGeometry(flat, QSizeF(200, 100));
    ASSERT_EQ(g.price.size(), 1);
    EXPECT_EQ(g.price.first().first(), QPointF(0, 96)) << "a zero span becomes 1: values sit 4 px above the edge";
    EXPECT_EQ(*g.dot, QPointF(200, 96));
    EXPECT_EQ(g.gridY, (QList<double> {27, 50, 73}));

    // The slow values are 8, missing, 0 and 9, which leaves two runs of one point each. Price has
    // no gap and stays a single run of four, spaced 100 apart over the width of 300.
    const QList<EmaPathPoint> gap {{10, 9, 8}, {11, 10, std::nullopt}, {12, 11, 0}, {13, 12, 9}};
    const auto broken = tessaron::emaPathGeometry(gap, QSizeF(300, 100));
    EXPECT_EQ(broken.slow.size(), 2) << "missing and zero slow values split the slow line";
    EXPECT_EQ(broken.price.size(), 1);
    EXPECT_EQ(broken.price.first().size(), 4);
    EXPECT_DOUBLE_EQ(broken.price.first().last().x(), 300);
}

TEST(EmaPricePath, TooFewPointsOrValuesDrawNothing)
{
    // An empty gridY is the sign that nothing is drawn at all. One point cannot make a line.
    EXPECT_TRUE(tessaron::emaPathGeometry({{10, 9, 8}}, QSizeF(100, 100)).gridY.isEmpty());
    // Two points, but missing and zero values do not count, which leaves the 5 as the only usable
    // one.
    EXPECT_TRUE(
        tessaron::emaPathGeometry({{0, std::nullopt, 0}, {std::nullopt, 5, 0}}, QSizeF(100, 100)).gridY.isEmpty());
}

TEST(EmaWords, PricesAgesAndTitles)
{
    using tessaron::EmaWords;
    // The rows cover the fallbacks: a price of 0 is shown as a dash, a negative age as "Today", an
    // empty direction as bullish and an unknown frame as "Daily". A badge without a date gives the
    // age alone. Prices are grouped by three digits and then by two, as in 1,23,456.50.
    const struct {
        QString got, want;
    } cases[] = {
        {EmaWords::price(0.0), QStringLiteral("—")},
        {EmaWords::price(1234.5), QStringLiteral("1,234.50")},
        {EmaWords::price(523.4), QStringLiteral("523.40")},
        {EmaWords::price(987.654), QStringLiteral("987.65")},
        {EmaWords::price(123456.5), QStringLiteral("1,23,456.50")},
        {EmaWords::crossBadge(-2, QVariant()), QStringLiteral("Today")},
        {EmaWords::crossBadge(1, QVariant()), QStringLiteral("1d ago")},
        {EmaWords::crossBadge(2, QDate(2025, 3, 5)), QStringLiteral("5 Mar · 2d ago")},
        {EmaWords::crossAge(QVariant()), QStringLiteral("-")},
        {EmaWords::crossAge(1), QStringLiteral("1 day ago")},
        {EmaWords::crossAge(5), QStringLiteral("5 days ago")},
        {EmaWords::crossedText(0, QStringLiteral("bullish")), QStringLiteral("Crossed today (bullish)")},
        {EmaWords::crossedText(5, QStringLiteral("bearish")), QStringLiteral("Crossed 5 days ago (bearish)")},
        {EmaWords::resultTitle(1, QStringLiteral("bearish")), QStringLiteral("1 bearish crossover")},
        {EmaWords::resultTitle(0, QString()), QStringLiteral("0 bullish crossovers")},
        {EmaWords::datePill(QVariant()), QStringLiteral("Latest")},
        {EmaWords::frameWord(QStringLiteral("weekly")), QStringLiteral("Weekly")},
        {EmaWords::frameWord(QStringLiteral("4H")), QStringLiteral("Daily")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(EmaWords, TimeframesFitASegmentedControl_OnlyThreeOrFewerHoldingTheChoice)
{
    using tessaron::EmaWords;
    const QStringList three {"1D", "1W", "1M"};
    // Two conditions must hold. Four frames are too many, while 1D and 1W are few enough but lack
    // the monthly choice. An empty list fails because it cannot hold any choice.
    const struct {
        QStringList offered;
        const char *timeframe;
        bool segmented;
    } cases[] = {
        {three, "1D", true},
        {three, "weekly", true}, // the choice is read in any letter case
        {three, "4H", true}, // an unknown one stands for the daily
        {{"1D", "1W", "1M", "1Y"}, "1D", false},
        {{"1D", "1W"}, "MONTHLY", false},
        {{}, "1D", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EmaWords::framesFitSegments(c.offered, QLatin1String(c.timeframe)), c.segmented)
            << c.offered.join(u',').toStdString() << " / " << c.timeframe;
    // Long names are mapped to the short code, which is how "weekly" is found among 1D, 1W and 1M.
    EXPECT_EQ(EmaWords::frameChoice(QStringLiteral("Weekly")), u"1W");
}

} // namespace
