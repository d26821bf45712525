#include "features/ema_sma_scanner/emasmascanner.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "core/time/markettime.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QDateTime nepal(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

TEST(EmaStockResult, DaysSinceCross_CountsNepalDays)
{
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
    const QDateTime now = nepal(2025, 3, 15, 10);
    for (const Case &c : cases)
        EXPECT_EQ(emaDaysSinceCross(c.cross, c.end, now), c.days) << c.what;
}

TEST(EmaScanModels, RowsAndDocumentsReadTolerantly)
{
    const EmaStockResult row = EmaStockResult::fromJson(object(R"({"symbol":"nabil","fast":510,"slow":500})"));
    EXPECT_EQ(row.symbol, u"NABIL");
    EXPECT_EQ(row.close, 0);
    EXPECT_DOUBLE_EQ(row.gapPct, 2.0);
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"fast":5,"slow":0})")).gapPct, 0);
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"fast":5,"slow":4,"gapPct":-1.5})")).gapPct, -1.5);
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"crossedKind":null,"crossKind":"Bullish"})")).crossKind,
        QStringLiteral("bullish"));
    EXPECT_EQ(EmaStockResult::fromJson(object(R"({"crossKind":"NULL"})")).crossKind, std::nullopt);

    const EmaDiscovery discovery
        = EmaDiscovery::fromJson(object(R"({"bounds":{"fastMax":"150"},"presets":[{"key":""}]})"));
    EXPECT_EQ(discovery.bounds, (EmaBounds {2, 150, 2, 500}));
    EXPECT_TRUE(discovery.presets.isEmpty());
    EXPECT_EQ(EmaDiscovery::fallback().sectors.size(), 13);
}

TEST(EmaScanQuery, QueryParameters)
{
    EmaScanQuery preset;
    EXPECT_EQ(preset.toQueryParameters(), (RestQuery {{"timeframe", "1D"}, {"preset", "bullish_9_20"}}));
    EmaScanQuery custom;
    custom.presetKey.reset();
    custom.priceVsFast = EmaPriceCondition::below;
    custom.sector = QString();
    EXPECT_EQ(custom.toQueryParameters(),
        (RestQuery {{"timeframe", "1D"}, {"indicator", "ema"}, {"fast", "9"}, {"slow", "20"}, {"direction", "bullish"},
            {"priceVsFast", "below"}}));
}

TEST(EmaScannerRepository, SentencesAndPaths)
{
    test::ScriptedHttpServer server;
    server.enqueue("/api/ema/scan", test::ScriptedResponse::json(400, R"({"error":"fast_must_be_less_than_slow"})"));
    server.enqueue("/api/ema/scan", test::ScriptedResponse::json(200, R"([1])"));
    server.enqueue("/api/ema/list", test::ScriptedResponse::json(404, ""));
    server.enqueue("/api/ema/symbol/A%2FB", test::ScriptedResponse::json(503, R"({"message":" invalid_timeframe "})"));
    test::FakeClock clock;
    EmaScannerRepository repository(std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, clock));
    const auto sentenceOf = [](auto task) {
        try {
            test::waitFor(std::move(task));
        } catch (const EmaScannerException &e) {
            return e.message();
        }
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(sentenceOf(repository.scan({})), u"Fast period must be smaller than slow period.");
    EXPECT_EQ(sentenceOf(repository.scan({})), u"EMA / SMA scan returned an unknown response.");
    EXPECT_EQ(sentenceOf(repository.fetchDiscovery()), u"EMA / SMA scanner could not load right now (404).");
    EXPECT_EQ(sentenceOf(repository.fetchSymbol(QStringLiteral(" a/b "), "ema", 9, 20, "1D")),
        u"1H timeframe is not supported. Try 1D, 1W, or 1M.");
    EXPECT_EQ(
        sentenceOf(repository.fetchSymbol(QStringLiteral(".."), "ema", 9, 20, "1D")), u"Stock symbol is missing.");
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.requests().at(3).path(), "/api/ema/symbol/A%2FB") << "a symbol is one path segment";
}

class HeldEma : public EmaScannerRepository {
public:
    QCoro::Task<EmaDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<EmaScanResponse> scan(EmaScanQuery query) override
    {
        queries.append(query);
        return scans.call();
    }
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
    QList<EmaScanQuery> queries;
};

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

struct Opened {
    HeldEma repository;
    test::FakeClock clock {nepal(2025, 3, 14, 14).toUTC()};
    EmaScannerNotifier notifier {repository, clock};
    Opened() { QCoreApplication::processEvents(); }
    QStringList shown() const
    {
        QStringList list;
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
    document.timeframes = {QStringLiteral("1W"), QStringLiteral("1M")};
    document.presets = {EmaPreset {QStringLiteral("golden_cross"), QStringLiteral("Golden"), QStringLiteral("ema"), 50,
        200, QStringLiteral("bullish")}};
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
    o.notifier.setFast(30);
    auto refused = o.notifier.scan();
    EXPECT_TRUE(o.repository.queries.isEmpty());
    EXPECT_EQ(o.notifier.scanError(), EmaScannerNotifier::fastNotBelowSlow);
}

TEST(EmaScannerNotifier, ChangesOnceApplied_ScanOnce_AndTheNewestScanWins)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    o.repository.scans.answer(0, responseOf({"FIRST"}));
    o.notifier.setTimeframe(QStringLiteral("1W"));
    o.clock.advance(std::chrono::milliseconds(200));
    o.notifier.setTimeframe(QStringLiteral("1M"));
    o.clock.advance(std::chrono::milliseconds(200));
    o.notifier.setSector(QStringLiteral("Finance"));
    o.clock.advance(std::chrono::milliseconds(319));
    EXPECT_EQ(o.repository.queries.size(), 1);
    o.clock.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(o.repository.queries.size(), 2) << "three quick changes, one scan";
    EXPECT_EQ(o.repository.queries.last().timeframe, u"1M");

    auto newer = o.notifier.scan();
    o.repository.scans.answer(2, responseOf({"NEW"}));
    o.repository.scans.answer(1, responseOf({"OLD"}));
    EXPECT_EQ(o.shown(), QStringList {QStringLiteral("NEW")}) << "the older scan finishing last is dropped";
    EXPECT_FALSE(o.notifier.isScanning());
}

TEST(EmaScannerNotifier, RowsSortByMostRecentCross)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    EmaScanResponse response = responseOf({"D0", "D3", "D1", "B", "A"});
    const int ages[] = {0, 3, 1};
    for (int i = 0; i < 3; ++i) {
        response.results[i].lastBarDate = nepal(2025, 3, 14);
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
    o.clock.setNow(nepal(2025, 3, 14, 23, 50).toUTC());
    o.notifier.maybeRefreshForNewDay();
    EXPECT_TRUE(o.notifier.hasApplied()) << "still the same day in Nepal";
    o.clock.setNow(nepal(2025, 3, 15, 0, 10).toUTC()); // 18:25 UTC of the 14th
    o.notifier.maybeRefreshForNewDay();
    EXPECT_FALSE(o.notifier.hasApplied());
    EXPECT_FALSE(o.notifier.hasResponse());
    o.notifier.setTimeframe(QStringLiteral("1W"));
    o.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(o.repository.queries.size(), 1) << "no re-scan until the user applies again";
}

TEST(EmaScannerNotifier, PreviewLoads_AreCachedUntilTheSetupChanges)
{
    Opened o;
    o.repository.discoveries.answer(0, EmaDiscovery::fallback());
    o.repository.scans.answer(0, responseOf({"NABIL"}));
    o.notifier.loadSnapshot(QStringLiteral(" nabil "));
    EmaSymbolSnapshot snapshot;
    snapshot.indicator = QStringLiteral("ema");
    snapshot.fast = 9;
    snapshot.slow = 20;
    snapshot.timeframe = QStringLiteral("1D");
    o.repository.snapshots.answer(0, snapshot);
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    EXPECT_EQ(o.repository.snapshots.count(), 1);
    o.notifier.setTimeframe(QStringLiteral("1W"));
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    EXPECT_EQ(o.repository.snapshots.count(), 2);

    o.notifier.resetFilters();
    o.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(o.repository.queries.size(), 1) << "a reset cancels the pending re-scan";
    EXPECT_EQ(o.notifier.presetKey(), u"bullish_9_20");
}

} // namespace
