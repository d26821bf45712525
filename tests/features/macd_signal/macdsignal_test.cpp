#include "features/macd_signal/macdpath.h"
#include "features/macd_signal/macdsignal.h"
#include "features/macd_signal/macdwords.h"

#include "asynctesting.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/time/markettime.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::ScriptedResponse;

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QStringList keysOf(const QList<MacdSignalOption> &options)
{
    QStringList keys;
    for (const MacdSignalOption &option : options)
        keys.append(option.key);
    return keys;
}

TEST(MacdDiscovery, TheServersListsWin_EmptyOnesComeFromTheBuiltInCopy)
{
    const MacdDiscovery builtIn = MacdDiscovery::builtIn();
    struct Case {
        const char *what;
        const char *reply;
        QStringList signalKeys;
        QStringList timeframes;
        qsizetype sectors;
        QString config;
    } const cases[] = {
        {"options without a key are no options", R"({"signals":[{"label":"x"},{"key":""}],"config":"12"})",
            keysOf(builtIn.options), builtIn.timeframes, 13, QStringLiteral("12 / 26 / 9")},
        {"the server's lists as sent", R"({"signals":[{"key":"above_zero","label":"Up"}],
            "timeframes":["weekly"," ",""],"sectors":["Finance"],"config":{"fast":"8","slow":21.7}})",
            {QStringLiteral("above_zero")}, {QStringLiteral("weekly")}, 1, QStringLiteral("8 / 21 / 9")},
        {"lists that are no lists", R"({"signals":{"key":"x"},"timeframes":"daily","divergence":null})",
            keysOf(builtIn.options), builtIn.timeframes, 13, QStringLiteral("12 / 26 / 9")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const MacdDiscovery merged = MacdDiscovery::fromJson(json(c.reply)).mergedWithBuiltIn();
        EXPECT_EQ(keysOf(merged.options), c.signalKeys);
        EXPECT_EQ(merged.timeframes, c.timeframes);
        EXPECT_EQ(merged.sectors.size(), c.sectors);
        EXPECT_EQ(merged.divergence, builtIn.divergence);
        EXPECT_EQ(merged.config.label(), c.config);
    }
}

TEST(MacdScanQuery, IsFittedToWhatTheDiscoveryOffers)
{
    const auto discovery = [](QStringList signalKeys, QStringList timeframes) {
        MacdDiscovery d;
        for (const QString &key : signalKeys)
            d.options.append({key, key, {}});
        d.timeframes = timeframes;
        return d;
    };
    MacdScanQuery weeklyAbove;
    weeklyAbove.signalKey = QStringLiteral("above_zero");
    weeklyAbove.timeframe = QStringLiteral("weekly");
    struct Case {
        const char *what;
        MacdScanQuery query;
        MacdDiscovery discovery;
        QString signal, timeframe;
    } const cases[] = {
        {"an unknown signal takes the first offered", {}, discovery({"below_zero", "above_zero"}, {"daily"}),
            QStringLiteral("below_zero"), QStringLiteral("daily")},
        {"an unlisted timeframe takes the first listed", {}, discovery({"bullish_crossover"}, {"weekly", "monthly"}),
            QStringLiteral("bullish_crossover"), QStringLiteral("weekly")},
        {"what is offered stays", weeklyAbove, MacdDiscovery::builtIn(), QStringLiteral("above_zero"),
            QStringLiteral("weekly")},
        {"empty lists move nothing", weeklyAbove, discovery({}, {}), QStringLiteral("above_zero"),
            QStringLiteral("weekly")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const MacdScanQuery fitted = c.query.fittedTo(c.discovery);
        EXPECT_EQ(fitted.signalKey, c.signal);
        EXPECT_EQ(fitted.timeframe, c.timeframe);
    }
}

TEST(MacdScanQuery, QueryParameters)
{
    MacdScanQuery all;
    all.divergenceKey = QStringLiteral("bullish_divergence");
    all.sector = QStringLiteral("Hydro Power");
    MacdScanQuery blanks;
    blanks.divergenceKey = QString();
    blanks.sector = QString();
    struct Case {
        const char *what;
        MacdScanQuery query;
        RestQuery expected;
    } const cases[] = {
        {"the default", {}, {{"signal", "bullish_crossover"}, {"timeframe", "daily"}}},
        {"every part, in order", all,
            {{"signal", "bullish_crossover"}, {"timeframe", "daily"}, {"divergence", "bullish_divergence"},
                {"sector", "Hydro Power"}}},
        {"empty texts are not sent", blanks, {{"signal", "bullish_crossover"}, {"timeframe", "daily"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.query.toQueryParameters(), c.expected) << c.what;
}

TEST(MacdReplies, ReadTolerantly)
{
    const MacdScanResponse scan = MacdScanResponse::fromJson(json(R"({"date":"2026-12-18","results":[
        {"symbol":" nabil ","macd":"abc","signal":"1.5","histogram":-2,"divergence":"NULL"},
        {"companyName":"no symbol"}, 7,
        {"symbol":"HBL","divergence":"bearish_confirmation"}]})"));
    EXPECT_EQ(scan.date, QDate(2026, 12, 18));
    ASSERT_EQ(scan.results.size(), 2) << "a row without a symbol is dropped";
    EXPECT_EQ(scan.results.at(0), (MacdStockResult {QStringLiteral("NABIL"), {}, {}, 0, 1.5, -2, std::nullopt}));
    EXPECT_EQ(scan.results.at(1).divergence, QStringLiteral("bearish_confirmation"));
    EXPECT_TRUE(MacdScanResponse::fromJson(json(R"({"date":"later"})")).results.isEmpty())
        << "no results is an empty result";

    const char *snapshotReply = R"({"symbol":"nica","timeframe":"weekly",
        "macd":null,"signal":2,"signals":{"bullish_crossover":true,"above_zero":"yes","below_zero":false},
        "divergence":"null"})";
    const MacdSymbolSnapshot snapshot = MacdSymbolSnapshot::fromJson(json(snapshotReply), snapshotReply);
    EXPECT_EQ(snapshot.symbol, u"NICA");
    EXPECT_EQ(snapshot.macd, std::nullopt);
    EXPECT_EQ(snapshot.signal, 2);
    EXPECT_EQ(snapshot.flags.size(), 2) << "a flag that is no true or false is skipped";
    EXPECT_EQ(snapshot.activeSignals(), QStringList {QStringLiteral("bullish_crossover")});
    EXPECT_EQ(snapshot.divergence, std::nullopt);

    const MacdSeriesResponse series = MacdSeriesResponse::fromJson(json(R"({"symbol":"nica","series":[
        {"date":"2026-12-17","macd":1,"divergence":"Null"},{"date":"bad","macd":2},{"date":"2026-12-18"}]})"));
    ASSERT_EQ(series.points.size(), 2) << "a point without a readable day is dropped";
    EXPECT_EQ(series.points.at(0).divergence, std::nullopt);
}

class MacdRepositoryWire : public ::testing::Test {
protected:
    MacdSignalRepository repository()
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server->baseUrl();
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        return MacdSignalRepository(std::shared_ptr<RestClient>(tessaronApiClient(tokens, clock, options).release()));
    }
    QByteArray lastTarget() const { return server->requests().last().target; }

    std::unique_ptr<test::ScriptedHttpServer> server = std::make_unique<test::ScriptedHttpServer>();
    NoUserIdTokenSource tokens;
    SystemClock clock;
};

template <typename T> QString sentenceOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const MacdSignalException &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no failure)");
}

TEST(MacdReplies, SnapshotActiveSignals_KeepTheReplysOrder)
{
    const struct {
        const char *signalsText;
        const char *active;
    } cases[] = {
        {R"({"zero_cross_up":true,"bullish_crossover":true,"above_zero":true})",
            "zero_cross_up,bullish_crossover,above_zero"},
        {R"({"histogram_rising":true,"bearish_crossover":false,"above_zero":true})", "histogram_rising,above_zero"},
        {R"({"z":true,"a":true,"z":false})", "a"},
    };
    for (const auto &c : cases) {
        const QByteArray reply = QByteArray(R"({"symbol":"nica","signals":)") + c.signalsText + '}';
        const MacdSymbolSnapshot snapshot = MacdSymbolSnapshot::fromJson(json(reply.constData()), reply);
        EXPECT_EQ(snapshot.activeSignals().join(u','), QLatin1String(c.active)) << c.signalsText;
    }
}

TEST_F(MacdRepositoryWire, SnapshotSignals_KeepTheOrderOfTheReplysText)
{
    server->enqueue("/api/macd/symbol/NICA",
        ScriptedResponse::json(200, R"({"symbol":"NICA","signals":{"zero_cross_up":true,"above_zero":true}})"));
    MacdSignalRepository macd = repository();
    EXPECT_EQ(test::waitFor(macd.fetchSymbol(QStringLiteral("NICA"), QStringLiteral("daily"))).activeSignals(),
        (QStringList {QStringLiteral("zero_cross_up"), QStringLiteral("above_zero")}));
}

TEST_F(MacdRepositoryWire, SendsEachCallsPathAndParameters_TheSymbolAsOneSegment)
{
    server->enqueue("/api/macd/list", ScriptedResponse::json(200, R"({"timeframes":["weekly"]})"));
    server->enqueue("/api/macd/scan", ScriptedResponse::json(200, R"({"results":[{"symbol":"NABIL"}]})"));
    server->enqueue("/api/macd/symbol/A%2FB%3FX", ScriptedResponse::json(200, R"({"symbol":"A/B?X"})"));
    server->enqueue("/api/macd/symbol/NICA/series", ScriptedResponse::json(200, R"({"symbol":"NICA"})"));
    MacdSignalRepository macd = repository();

    EXPECT_EQ(test::waitFor(macd.fetchDiscovery()).timeframes, QStringList {QStringLiteral("weekly")});
    EXPECT_EQ(lastTarget(), "/api/macd/list");

    MacdScanQuery query;
    query.divergenceKey = QStringLiteral("bullish_divergence");
    query.sector = QStringLiteral("Hydro Power");
    EXPECT_EQ(test::waitFor(macd.scan(query)).results.size(), 1);
    EXPECT_EQ(lastTarget(),
        "/api/macd/scan?signal=bullish_crossover&timeframe=daily&divergence=bullish_divergence&sector=Hydro%20Power");

    EXPECT_EQ(test::waitFor(macd.fetchSymbol(QStringLiteral(" a/b?x "), QStringLiteral("weekly"))).symbol, u"A/B?X");
    EXPECT_EQ(lastTarget(), "/api/macd/symbol/A%2FB%3FX?timeframe=weekly")
        << "a symbol holding / or ? reaches no other resource";

    // 00:30 in Nepal is still the day before in UTC: "from" is the Nepal day.
    const QDateTime from(QDate(2026, 8, 20), QTime(18, 45), Qt::UTC);
    test::waitFor(macd.fetchSeries(QStringLiteral("nica"), QStringLiteral("daily"), from));
    EXPECT_EQ(lastTarget(), "/api/macd/symbol/NICA/series?timeframe=daily&from=2026-08-21");

    EXPECT_EQ(sentenceOf(macd.fetchSymbol(QStringLiteral(".."), QStringLiteral("daily"))), u"Stock symbol is missing.");
    EXPECT_EQ(server->requests().size(), 4) << "no request for a symbol that is no path segment";
}

TEST_F(MacdRepositoryWire, FailedReplies_TakeTheToolsSentence_ServerErrorsTheTransportPath)
{
    const QString safe = QStringLiteral("Something went wrong. Please try again later.");
    struct Case {
        const char *what;
        const char *path;
        ScriptedResponse reply;
        QString expected;
    } const cases[] = {
        {"a discovery that is no object", "/api/macd/list", ScriptedResponse::json(200, "[1]"),
            QStringLiteral("MACD filter list is not available yet.")},
        {"a scan that is no object", "/api/macd/scan", ScriptedResponse::json(200, "\"ok\""),
            QStringLiteral("MACD scan returned an unknown response.")},
        {"a snapshot that is no object", "/api/macd/symbol/NICA", ScriptedResponse::json(200, "[]"),
            QStringLiteral("MACD value is not available for this stock.")},
        {"a history that is no object", "/api/macd/symbol/NICA/series", ScriptedResponse::json(200, "3"),
            QStringLiteral("MACD history is not available for this stock.")},
        {"404 with an empty body", "/api/macd/scan", ScriptedResponse::json(404, ""),
            QStringLiteral("MACD filter could not load right now (404).")},
        {"a machine code", "/api/macd/scan", ScriptedResponse::json(400, R"({"error":"invalid_divergence"})"),
            QStringLiteral("Please choose a valid divergence filter.")},
        {"a null message gives way to the error", "/api/macd/scan",
            ScriptedResponse::json(400, R"({"message":null,"error":"invalid_timeframe"})"),
            QStringLiteral("Please choose daily, weekly, or monthly candles.")},
        {"an empty message names nothing", "/api/macd/scan",
            ScriptedResponse::json(400, R"({"message":"","error":"invalid_timeframe"})"),
            QStringLiteral("MACD filter could not load right now (400).")},
        {"a text body", "/api/macd/scan", ScriptedResponse::text(422, " invalid_signal "),
            QStringLiteral("Please choose a valid MACD signal type.")},
        {"a server error's message", "/api/macd/list", ScriptedResponse::json(500, R"({"message":"Scanner is down."})"),
            QStringLiteral("Scanner is down.")},
        {"a server error's unknown code as sent", "/api/macd/scan",
            ScriptedResponse::json(502, R"({"error":"upstream_gone"})"), QStringLiteral("upstream_gone")},
        {"a server error without one", "/api/macd/scan", ScriptedResponse::json(503, "{}"), safe},
        {"403 takes the transport path", "/api/macd/scan", ScriptedResponse::json(403, "{}"),
            QStringLiteral("You do not have permission to access this feature.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture logs;
        server = std::make_unique<test::ScriptedHttpServer>();
        server->enqueue(c.path, c.reply);
        MacdSignalRepository macd = repository();
        const QString path = QString::fromLatin1(c.path);
        QString message;
        if (path == u"/api/macd/list")
            message = sentenceOf(macd.fetchDiscovery());
        else if (path == u"/api/macd/scan")
            message = sentenceOf(macd.scan({}));
        else if (path.endsWith(u"/series"))
            message = sentenceOf(macd.fetchSeries(QStringLiteral("NICA"), QStringLiteral("daily")));
        else
            message = sentenceOf(macd.fetchSymbol(QStringLiteral("NICA"), QStringLiteral("daily")));
        EXPECT_EQ(message, c.expected);
    }

    test::LogCapture logs;
    server->stop();
    EXPECT_EQ(sentenceOf(repository().scan({})),
        QStringLiteral("No internet connection. Please check your connection and try again."));
    EXPECT_FALSE(logs.withPrefix(QStringLiteral("MacdSignal: /api/macd/scan failed")).isEmpty())
        << "transport failures are logged with their path";
}

class HeldMacd : public MacdSignalRepository {
public:
    QCoro::Task<MacdDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<MacdScanResponse> scan(MacdScanQuery query) override
    {
        queries.append(query);
        return scans.call();
    }
    QCoro::Task<MacdSymbolSnapshot> fetchSymbol(QString symbol, QString timeframe) override
    {
        snapshotAsks.append(symbol + u'/' + timeframe);
        return snapshots.call();
    }
    QCoro::Task<MacdSeriesResponse> fetchSeries(
        QString symbol, QString timeframe, std::optional<QDateTime> from) override
    {
        seriesAsks.append(symbol + u'/' + timeframe);
        seriesFrom.append(from);
        return series.call();
    }

    test::HeldCalls<MacdDiscovery> discoveries;
    test::HeldCalls<MacdScanResponse> scans;
    test::HeldCalls<MacdSymbolSnapshot> snapshots;
    test::HeldCalls<MacdSeriesResponse> series;
    QList<MacdScanQuery> queries;
    QStringList snapshotAsks;
    QStringList seriesAsks;
    QList<std::optional<QDateTime>> seriesFrom;
};

MacdScanResponse rowsOf(std::initializer_list<const char *> symbols)
{
    MacdScanResponse response;
    for (const char *symbol : symbols)
        response.results.append(MacdStockResult {QLatin1String(symbol), {}, {}, 1, 0.5, 0.5, std::nullopt});
    return response;
}

MacdSymbolSnapshot snapshotOf(const char *symbol, const char *timeframe)
{
    MacdSymbolSnapshot snapshot;
    snapshot.symbol = QLatin1String(symbol);
    snapshot.timeframe = QLatin1String(timeframe);
    return snapshot;
}

struct Opened {
    HeldMacd repository;
    test::FakeClock clock {QDateTime(QDate(2026, 12, 18), QTime(6, 0), Qt::UTC)};
    MacdSignalNotifier notifier {repository, clock};
    Opened() { QCoreApplication::processEvents(); }
    // The discovery answered (the built-in copy) and the first scan with these rows.
    void scanned(MacdScanResponse first)
    {
        repository.discoveries.answer(0, MacdDiscovery::builtIn());
        repository.scans.answer(0, std::move(first));
    }
    QStringList shown()
    {
        QStringList list;
        for (const MacdResultRow &row : notifier.rows()->rows())
            list.append(row.symbol);
        return list;
    }
};

TEST(MacdSignalNotifier, FirstOpen_FitsTheQueryToTheDiscoveryThenScans)
{
    Opened o;
    EXPECT_TRUE(o.notifier.isLoadingDiscovery());
    EXPECT_FALSE(o.notifier.hasDiscovery());
    o.repository.discoveries.answer(
        0, MacdDiscovery::fromJson(json(R"({"signals":[{"key":"below_zero"}],"timeframes":["weekly"]})")));
    EXPECT_FALSE(o.notifier.isLoadingDiscovery());
    EXPECT_EQ(o.notifier.sectors().size(), 13) << "the built-in sectors fill the missing list";
    ASSERT_EQ(o.repository.queries.size(), 1) << "nothing applied yet: the discovery scans by itself";
    EXPECT_EQ(o.repository.queries.first().signalKey, u"below_zero");
    EXPECT_EQ(o.repository.queries.first().timeframe, u"weekly");
    EXPECT_TRUE(o.notifier.hasApplied());
    EXPECT_TRUE(o.notifier.isScanning());
}

TEST(MacdSignalNotifier, FailedDiscovery_StoresItsSentence_AndScansOnTheBuiltInCopy)
{
    Opened o;
    o.repository.discoveries.fail(
        0, MacdSignalException(AppExceptionKind::unknown, QStringLiteral("Please choose a valid MACD signal type.")));
    EXPECT_EQ(o.notifier.discoveryError(), u"Please choose a valid MACD signal type.");
    EXPECT_EQ(o.notifier.state().discovery, MacdDiscovery::builtIn());
    ASSERT_EQ(o.repository.queries.size(), 1);
    EXPECT_EQ(o.repository.queries.first(), MacdScanQuery {});
}

TEST(MacdSignalNotifier, SupersededScans_NeverReplaceTheNewestAnswer)
{
    Opened o;
    o.scanned(rowsOf({"FIRST"}));
    o.notifier.setSignal(QStringLiteral("above_zero"));
    auto older = o.notifier.scan();
    o.notifier.setSignal(QStringLiteral("below_zero"));
    auto newer = o.notifier.scan();
    ASSERT_EQ(o.repository.queries.size(), 3);

    o.repository.scans.answer(1, rowsOf({"OLD"}));
    EXPECT_EQ(o.shown(), QStringList {QStringLiteral("FIRST")}) << "an older query's answer is dropped";
    EXPECT_TRUE(o.notifier.isScanning()) << "the newest scan still runs";

    o.repository.scans.answer(2, rowsOf({"NEW"}));
    EXPECT_EQ(o.shown(), QStringList {QStringLiteral("NEW")});
    EXPECT_FALSE(o.notifier.isScanning());
}

TEST(MacdSignalNotifier, AnOlderFailure_NeverHidesANewerResult)
{
    Opened o;
    o.scanned(rowsOf({"FIRST"}));
    auto older = o.notifier.scan();
    auto newer = o.notifier.scan();
    o.repository.scans.answer(2, rowsOf({"NEW"}));
    o.repository.scans.fail(1, MacdSignalException(AppExceptionKind::server, QStringLiteral("late failure")));
    EXPECT_EQ(o.shown(), QStringList {QStringLiteral("NEW")});
    EXPECT_TRUE(o.notifier.scanError().isEmpty());

    auto failing = o.notifier.scan();
    EXPECT_TRUE(o.notifier.hasResponse()) << "the last rows stay while a scan runs";
    o.repository.scans.fail(3, MacdSignalException(AppExceptionKind::server, QStringLiteral("Exception: busy")));
    EXPECT_FALSE(o.notifier.hasResponse()) << "a failed scan removes the rows";
    EXPECT_TRUE(o.shown().isEmpty());
    EXPECT_EQ(o.notifier.scanError(), u"busy");
}

TEST(MacdSignalNotifier, Snapshots_AreCachedPerStockAndTimeframe)
{
    Opened o;
    o.scanned(rowsOf({"NABIL"}));
    o.notifier.loadSnapshot(QStringLiteral(" nabil "));
    EXPECT_EQ(o.notifier.state().snapshotLoadingSymbol, QStringLiteral("NABIL"));
    o.repository.snapshots.answer(0, snapshotOf("NABIL", "daily"));
    EXPECT_TRUE(o.notifier.state().snapshotBySymbol.contains(QStringLiteral("NABIL")));
    EXPECT_EQ(o.notifier.state().snapshotLoadingSymbol, std::nullopt);

    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    o.notifier.loadSnapshot(QStringLiteral("  "));
    EXPECT_EQ(o.repository.snapshotAsks, QStringList {QStringLiteral("NABIL/daily")}) << "served from the cache";

    o.notifier.setTimeframe(QStringLiteral("weekly"));
    o.notifier.loadSnapshot(QStringLiteral("nabil"));
    o.repository.snapshots.fail(1, MacdSignalException(AppExceptionKind::server, QStringLiteral("down")));
    EXPECT_EQ(o.repository.snapshotAsks.last(), u"NABIL/weekly");
    EXPECT_EQ(o.notifier.snapshotError(), u"down");
    EXPECT_EQ(o.notifier.state().snapshotBySymbol.value(QStringLiteral("NABIL")).timeframe, u"daily")
        << "a failure keeps the older entry";
}

TEST(MacdSignalNotifier, OverlappingFetches_OfDifferentStocks_EachLand)
{
    Opened o;
    o.scanned(rowsOf({"NABIL", "NICA"}));
    o.notifier.loadSeries(QStringLiteral("NABIL"));
    o.notifier.loadSeries(QStringLiteral("NICA"));
    EXPECT_EQ(o.notifier.state().seriesLoadingSymbol, QStringLiteral("NICA")) << "the newer fetch takes the slot";
    MacdSeriesResponse nabil, nica;
    nabil.timeframe = nica.timeframe = QStringLiteral("daily");
    o.repository.series.answer(1, nica);
    o.repository.series.answer(0, nabil);
    EXPECT_EQ(o.notifier.state().seriesBySymbol.size(), 2);
    ASSERT_TRUE(o.repository.seriesFrom.first());
    EXPECT_EQ(MarketTime::dayKey(*o.repository.seriesFrom.first()), u"2026-08-20") << "120 days of history";
}

TEST(MacdSignalNotifier, ResetFilters_TakesTheDiscoverysFirstChoices_KeepsCaches_DropsTheRunningScan)
{
    Opened o;
    o.repository.discoveries.answer(
        0, MacdDiscovery::fromJson(json(R"({"signals":[{"key":"above_zero"}],"timeframes":["weekly"]})")));
    o.repository.scans.answer(0, rowsOf({"NABIL"}));
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    o.repository.snapshots.answer(0, snapshotOf("NABIL", "weekly"));
    o.notifier.setDivergence(QStringLiteral("bullish_divergence"));
    o.notifier.setSector(QStringLiteral("Finance"));
    auto running = o.notifier.scan();

    o.notifier.resetFilters();
    EXPECT_EQ(o.notifier.signalKey(), u"above_zero");
    EXPECT_EQ(o.notifier.timeframe(), u"weekly");
    EXPECT_TRUE(o.notifier.divergenceKey().isNull());
    EXPECT_TRUE(o.notifier.sector().isNull());
    EXPECT_FALSE(o.notifier.hasApplied());
    EXPECT_FALSE(o.notifier.hasResponse());
    EXPECT_EQ(o.notifier.state().snapshotBySymbol.size(), 1);
    o.repository.scans.answer(1, rowsOf({"STALE"}));
    EXPECT_FALSE(o.notifier.hasResponse()) << "the old query's answer does not come back";
    EXPECT_FALSE(o.notifier.isScanning());
}

TEST(MacdSignalNotifier, Setters_ChangeTheQueryOnly)
{
    Opened o;
    o.scanned(rowsOf({}));
    o.notifier.setSector(QStringLiteral("Finance"));
    o.notifier.setDivergence(QStringLiteral("bearish_divergence"));
    EXPECT_EQ(o.notifier.sector().toString(), u"Finance");
    o.notifier.setSector(QString());
    o.notifier.setDivergence(QVariant());
    EXPECT_TRUE(o.notifier.sector().isNull()) << "an empty sector clears it";
    EXPECT_TRUE(o.notifier.divergenceKey().isNull());
    EXPECT_EQ(o.repository.queries.size(), 1) << "setters never scan";
}

TEST(MacdSignalNotifier, Preview_TakesTheSnapshotsValuesOverTheRows)
{
    Opened o;
    MacdScanResponse scan = rowsOf({"NABIL"});
    scan.results[0].divergence = QStringLiteral("bullish_divergence");
    scan.results[0].sector = QStringLiteral("Commercial Banks");
    o.scanned(scan);
    o.notifier.loadSnapshot(QStringLiteral("NABIL"));
    QVariantMap view = o.notifier.preview(QStringLiteral("nabil"));
    EXPECT_TRUE(view.value(QStringLiteral("snapshotLoading")).toBool());
    EXPECT_EQ(view.value(QStringLiteral("macd")).toDouble(), 1) << "the row's values until the snapshot arrives";

    MacdSymbolSnapshot snapshot = snapshotOf("NABIL", "daily");
    snapshot.macd = -3;
    snapshot.flags = {{QStringLiteral("below_zero"), true}, {QStringLiteral("above_zero"), false}};
    o.repository.snapshots.answer(0, snapshot);
    view = o.notifier.preview(QStringLiteral("NABIL"));
    EXPECT_EQ(view.value(QStringLiteral("macd")).toDouble(), -3);
    EXPECT_EQ(view.value(QStringLiteral("signal")).toDouble(), 0.5) << "a value the snapshot lacks is the row's";
    EXPECT_EQ(view.value(QStringLiteral("divergence")).toString(), u"bullish_divergence");
    EXPECT_EQ(view.value(QStringLiteral("activeSignals")).toStringList(), QStringList {QStringLiteral("below_zero")});
    EXPECT_EQ(view.value(QStringLiteral("sector")).toString(), u"Commercial Banks");
}

TEST(MacdSignalNotifier, ReadingLine_NamesTheQuerysSignal)
{
    Opened o;
    o.scanned(rowsOf({}));
    o.notifier.setSignal(QStringLiteral("above_zero"));
    EXPECT_EQ(o.notifier.readingLine(QStringLiteral("NABIL")),
        u"NABIL matched \"macd above zero\". MACD line > 0. Check the chart before you act.");
    o.notifier.setSignal(QStringLiteral("zero_cross"));
    EXPECT_EQ(o.notifier.readingLine(QStringLiteral("NABIL")),
        u"NABIL matched the \"zero cross\" signal. MACD is only a hint about momentum. Check the chart before you "
        "act.");
}

TEST(MacdWords, KeyNamesAndTimeframes)
{
    struct Case {
        QString key, label, tone, deskTone;
    } const signalCases[] = {
        {"bullish_crossover", "Bullish Crossover", "gain", "gain"},
        {"bearish_crossover", "Bearish Crossover", "loss", "loss"},
        {"above_zero", "MACD Above Zero", "gain", "gain"},
        {"below_zero", "MACD Below Zero", "loss", "loss"},
        {"histogram_expanding", "Histogram Expanding", "gain", "gain"},
        {"histogram_contracting", "Histogram Contracting", "loss", "loss"},
        {"zero__line_cross", "Zero Line Cross", "gain", "info"},
        {"", "", "gain", "info"},
    };
    for (const Case &c : signalCases) {
        EXPECT_EQ(MacdWords::signalLabel(c.key), c.label) << c.key.toStdString();
        EXPECT_EQ(MacdWords::signalTone(c.key), c.tone) << c.key.toStdString();
        EXPECT_EQ(MacdWords::deskTone(c.key), c.deskTone) << c.key.toStdString();
    }
    EXPECT_EQ(MacdWords::signalIcon(QStringLiteral("unknown")), MacdWords::toolIcon());

    struct Frame {
        QString timeframe;
        int index;
        QString label, word;
    } const frames[] = {
        {"daily", 0, "1D", "Daily"},
        {"Weekly", 1, "1W", "Weekly"},
        {"1w", 1, "1D", "Weekly"},
        {"MONTHLY", 2, "1M", "Monthly"},
        {"1m", 2, "1D", "Monthly"},
        {"4h", 0, "1D", "Daily"},
    };
    for (const Frame &f : frames) {
        EXPECT_EQ(MacdWords::timeframeIndex(f.timeframe), f.index) << f.timeframe.toStdString();
        EXPECT_EQ(MacdWords::timeframeLabel(f.timeframe), f.label) << f.timeframe.toStdString();
        EXPECT_EQ(MacdWords::frameWord(f.timeframe), f.word) << f.timeframe.toStdString();
    }
    EXPECT_TRUE(MacdWords::framesFitSegments({"daily", "weekly", "monthly"}, QStringLiteral("1w")));
    EXPECT_FALSE(MacdWords::framesFitSegments({"weekly", "monthly"}, QStringLiteral("daily")));
    EXPECT_FALSE(MacdWords::framesFitSegments({"daily", "weekly", "monthly", "yearly"}, QStringLiteral("daily")));
}

TEST(MacdWords, DivergenceAndPresets)
{
    const QVariant none;
    const QVariant noneKey(QStringLiteral("none"));
    const QVariant bullish(QStringLiteral("bullish_divergence"));
    const QVariant bearish(QStringLiteral("bearish_divergence"));
    struct Same {
        QVariant a, b;
        bool same;
    } const sames[] = {
        {none, none, true},
        {noneKey, none, true},
        {none, noneKey, true},
        {bullish, none, false},
        {none, bullish, false},
        {bullish, bullish, true},
        {bearish, bullish, false},
    };
    for (const Same &s : sames)
        EXPECT_EQ(MacdWords::sameDivergence(s.a, s.b), s.same)
            << s.a.toString().toStdString() << " / " << s.b.toString().toStdString();

    struct Tone {
        QVariant key;
        QString phone, desk, icon, chip;
    } const tones[] = {
        {none, "gain", "info", MacdWords::toolIcon(), "Bear div"},
        {QStringLiteral("bullish_confirmation"), "gain", "gain", "trending-up", "Bull div"},
        {QStringLiteral("bearish_confirmation"), "loss", "loss", "trending-down", "Bear div"},
        {QStringLiteral("hidden"), "gain", "info", MacdWords::toolIcon(), "Bear div"},
    };
    for (const Tone &t : tones) {
        EXPECT_EQ(MacdWords::divergenceTone(t.key), t.phone) << t.key.toString().toStdString();
        EXPECT_EQ(MacdWords::deskDivergenceTone(t.key), t.desk) << t.key.toString().toStdString();
        EXPECT_EQ(MacdWords::divergenceIcon(t.key), t.icon) << t.key.toString().toStdString();
        EXPECT_EQ(MacdWords::divergenceChip(t.key.toString()), t.chip) << t.key.toString().toStdString();
    }

    struct Preset {
        const char *signal;
        QVariant divergence;
        int index;
    } const presets[] = {
        {"bullish_crossover", none, 0},
        {"bullish_crossover", noneKey, 0},
        {"bullish_crossover", bullish, 4},
        {"bullish_crossover", bearish, -1},
        {"histogram_expanding", none, 2},
        {"below_zero", none, -1},
    };
    for (const Preset &p : presets)
        EXPECT_EQ(MacdWords::presetIndex(QLatin1String(p.signal), p.divergence), p.index)
            << p.signal << " " << p.divergence.toString().toStdString();
}

TEST(MacdWords, TitlesAndSentences)
{
    struct Title {
        int count;
        const char *key;
        QString title;
    } const titles[] = {
        {12, "bullish_crossover", "12 bullish crossovers"},
        {1, "bearish_crossover", "1 bearish crossover"},
        {0, "below_zero", "0 stocks below zero"},
        {1, "above_zero", "1 stock above zero"},
        {3, "histogram_expanding", "3 stocks, histogram rising"},
        {2, "histogram_contracting", "2 stocks, histogram falling"},
        {5, "zero_cross", "5 stocks"},
    };
    for (const Title &t : titles)
        EXPECT_EQ(MacdWords::resultTitle(t.count, QLatin1String(t.key)), t.title);

    struct Word {
        const char *key, *label;
        QString word;
    } const words[] = {
        {"bullish_crossover", "Bullish Crossover", "Bullish crossover"},
        {"above_zero", "MACD Above Zero", "MACD above zero"},
        {"below_zero", "", "MACD below zero"},
        {"zero_cross", "Zero MACD Cross", "Zero MACD cross"},
        {"", "", ""},
    };
    for (const Word &w : words)
        EXPECT_EQ(MacdWords::signalWord(QLatin1String(w.key), QLatin1String(w.label)), w.word) << w.key;

    EXPECT_EQ(MacdWords::prettyKey(QStringLiteral("bullish_confirmation")), u"Bullish Confirmation");
    EXPECT_EQ(MacdWords::prettyKey(QStringLiteral("_a__b_")), u"A B");
    EXPECT_EQ(MacdWords::prettyKey(QString()), QString());

    EXPECT_EQ(MacdWords::fineTuneLine(QStringLiteral("Bullish Crossover"), QVariant()), u"Bullish Crossover");
    EXPECT_EQ(MacdWords::fineTuneLine(QStringLiteral("X"), QStringLiteral("none")), u"X");
    EXPECT_EQ(MacdWords::fineTuneLine(QStringLiteral("X"), QStringLiteral("bullish_confirmation")),
        u"X · bullish divergence");
    EXPECT_EQ(MacdWords::fineTuneLine(QStringLiteral("X"), QStringLiteral("hidden")), u"X · bearish divergence");
    EXPECT_EQ(MacdWords::readingLine(
                  QStringLiteral("NICA"), QStringLiteral("Histogram Expanding"), QStringLiteral("bars growing — fast")),
        u"NICA matched \"histogram expanding\". Bars growing. Fast. Check the chart before you act.");
}

} // namespace

namespace {

TEST(MacdPathGeometry, ScalesToThePeak_NeverBelowHalf)
{
    const QSizeF box(200, 100);
    struct Case {
        const char *what;
        QList<MacdPathPoint> points;
        double peak;
    } const cases[] = {
        {"small values against 0.5", {{0.1, -0.2, 0.3}, {0.4, 0.1, -0.45}}, 0.5},
        {"the largest absolute value", {{1, 0.5, 0.5}, {-2, -1, -1}}, 2},
        {"a histogram peak counts", {{0.2, 0.1, 3}, {0.1, 0.2, -0.1}}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const MacdPathGeometry g = macdPathGeometry(c.points, box);
        EXPECT_DOUBLE_EQ(g.peak, c.peak);
        EXPECT_DOUBLE_EQ(g.zeroY, 55);
        ASSERT_EQ(g.macd.size(), 2);
        EXPECT_DOUBLE_EQ(g.macd.at(0).y(), 55 - c.points.at(0).macd * 42 / c.peak);
        EXPECT_DOUBLE_EQ(g.macd.at(1).x(), 200) << "the last point sits at the right edge";
        EXPECT_DOUBLE_EQ(g.bars.at(0).width(), 0.65 * 200 / 2);
        EXPECT_DOUBLE_EQ(g.bars.at(0).center().x(), 0) << "a bar is centred on its point";
    }
    const MacdPathGeometry flat = macdPathGeometry({{0, 0, 0}, {0, 0, -0.5}}, box);
    EXPECT_EQ(flat.barPositive, (QList<bool> {true, false})) << "a histogram of 0 is a rising bar";
    EXPECT_DOUBLE_EQ(flat.bars.at(1).bottom(), 55 + 42);
    EXPECT_TRUE(macdPathGeometry({{1, 1, 1}}, box).bars.isEmpty()) << "one point draws nothing";
    EXPECT_EQ(macdPathPoints({QVariantMap {{QStringLiteral("macd"), QVariant()}}}).at(0).macd, 0)
        << "a missing value counts as 0";
}

} // namespace
