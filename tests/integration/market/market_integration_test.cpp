#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/pricechartrepository.h"
#include "features/home/homepulse.h"
#include "features/home/marketbreadth.h"
#include "features/watchlist/deskwatchlist.h"
#include "market/models/marketasof.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "market/repositories/stocksignalsproviders.h"

#include "standintest.h"
#include "waitcatching.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace tessaron;

namespace {

// The stand-in lists about three hundred securities; anything well below that is a partial list.
constexpr int MinimumListSize = 250;

// symbol -> last traded price
using Prices = QHash<QString, double>;

// Reduces a list to what the tests compare. A symbol that occurs twice keeps its last price, and
// because hash equality ignores order, two lists with the same prices in a different order count
// as equal.
Prices pricesOf(const QList<StockModel> &stocks)
{
    Prices prices;
    for (const StockModel &stock : stocks)
        prices.insert(stock.symbol, stock.ltp);
    return prices;
}

QSet<QString> symbolsOf(const Prices &prices)
{
    // The keys are held in a named list because keys() returns a new list on each call, and begin
    // and end must come from the same one.
    const QList<QString> keys = prices.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// The application's market data layer over one box-store folder, wired the way start-up wires it.
class MarketLayer {
public:
    explicit MarketLayer(const QString &boxFolder)
    {
        // Both overrides are set before the first read from the container, so nothing built by
        // that read can pick up another store.
        m_container.overrideWithValue(boxStoreProvider, std::shared_ptr<BoxStore>(new SqliteBoxStore(boxFolder)));
        m_container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
        // Start-up opens the cache boxes before any screen reads the list.
        test::waitFor(m_container.read(boxCacheServiceProvider)->init());
    }

    // Subscribes like the live market screen; every list shown is recorded with when it was shown.
    void watch()
    {
        // The clock starts before the subscriptions, so every recorded time counts from the moment
        // the screen begins to load.
        m_clock.start();
        m_summary = m_container.subscribe(marketSummaryStreamProvider);
        m_stocks = m_container.subscribe(stockProvider);
        StockNotifier *notifier = m_stocks.get();
        QObject::connect(notifier, &StockNotifier::stateChanged, notifier, [this, notifier] { record(*notifier); });
        // The notifier may already hold a list when the signal is connected, and no further signal
        // would announce it. This direct call records such a list at once, which lets a test look
        // at shown() right after watch() without waiting.
        record(*notifier);
    }

    ProviderContainer &container() { return m_container; }
    // Valid only after watch(), which creates the subscription being dereferenced here; the same
    // goes for stocks(). Tests that only need the repositories use container() and never call
    // watch().
    MarketSummaryStream &summary() const { return *m_summary.get(); }
    StockNotifier &stocks() const { return *m_stocks.get(); }

    struct Shown {
        qint64 atMs = 0;
        Prices prices;
    };
    // The reference is to the live vector, which grows with each new state and may then
    // reallocate. Copy an entry that has to survive another wait.
    const std::vector<Shown> &shown() const { return m_shown; }

private:
    void record(const StockNotifier &notifier)
    {
        // States other than success are skipped, so shown() holds no entry for loading or failure.
        // Successive equal lists are not merged: its size counts successful states, not distinct
        // price sets.
        if (!notifier.state().isSuccess())
            return;
        m_shown.push_back({m_clock.elapsed(), pricesOf(notifier.stocks())});
    }

    // Members are destroyed in reverse order, so the subscriptions declared below are released
    // while the container still exists.
    ProviderContainer m_container;
    ProviderSubscription<MarketSummaryStream> m_summary;
    ProviderSubscription<StockNotifier> m_stocks;
    QElapsedTimer m_clock;
    std::vector<Shown> m_shown;
};

// GoogleTest builds a new fixture object for each test, so each test gets its own empty box folder
// and no cached list passes from one to the next. The folder also outlives the layers, which are
// locals of the test bodies.
class MarketIntegrationTest : public test::OpenMarketStandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no layer is opened over a
        // folder that could not be created.
        ASSERT_TRUE(boxFolder.isValid());
    }

    // Answered GET "/api/stocks" requests in the stand-in's log so far.
    static int stockListRequests()
    {
        // The pattern counts the list itself, with or without a query, but not the paths below it:
        // "GET /api/stocks?x=1" matches, "GET /api/stocks/ABC" does not.
        static const QRegularExpression line(QStringLiteral("GET /api/stocks\\b(?!/)"));
        return int(standin().log().count(line));
    }

    QTemporaryDir boxFolder;
};

TEST_F(MarketIntegrationTest, OpenMarket_FillsFromRest_ThenLiveStreamMovesPrices)
{
    // Counted before the layer exists, so that only requests made from here on can satisfy the
    // comparison below.
    const int requestsBefore = stockListRequests();
    MarketLayer layer(boxFolder.path());
    layer.watch();

    ASSERT_TRUE(
        test::waitUntil([&] { return layer.summary().isOpen() && layer.stocks().stocks().size() >= MinimumListSize; },
            std::chrono::seconds(10)))
        << "open: " << layer.summary().isOpen() << ", stocks: " << layer.stocks().stocks().size();
    EXPECT_TRUE(layer.stocks().isStreamActive());
    // The first full list came from the REST snapshot the stand-in answered.
    EXPECT_GT(stockListRequests(), requestsBefore);
    const test::StandinProcess::Reply rest = standin().request("GET", QStringLiteral("/api/stocks"));
    ASSERT_EQ(rest.status, 200);
    // A copy, because the waits below can add lists to the recorded vector and move its entries.
    const Prices first = layer.shown().front().prices;
    QSet<QString> restSymbols;
    for (const QJsonValue &row : rest.json().value(QStringLiteral("stocks")).toArray())
        restSymbols.insert(row.toObject().value(QStringLiteral("symbol")).toString());
    // Only the symbols are compared: in an open session the prices may have moved between the
    // layer's load and this request.
    EXPECT_EQ(symbolsOf(first), restSymbols);
    // Taken after the test's own request above, which is in the same log. Counted any earlier,
    // that request would look like a second load by the layer.
    const int requestsAfterLoad = stockListRequests();

    // A later live snapshot moves at least one price without another REST load.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const Prices now = pricesOf(layer.stocks().stocks());
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                // A symbol missing from the first list is passed over, since value() would return
                // 0 for it and its mere appearance would count as a price move.
                if (first.contains(it.key()) && first.value(it.key()) != it.value())
                    return true;
            }
            return false;
        },
        std::chrono::seconds(12)))
        << "no price changed after " << layer.shown().size() << " lists";
    // The live snapshots must change prices without dropping or adding securities.
    EXPECT_EQ(symbolsOf(pricesOf(layer.stocks().stocks())), symbolsOf(first));
    EXPECT_EQ(stockListRequests(), requestsAfterLoad);
    EXPECT_TRUE(layer.summary().isOpen());
}

TEST_F(MarketIntegrationTest, SecondStart_ShowsCachedListBeforeSlowRest_ThenRestList)
{
    // Filled with copies, because the first layer goes out of scope before the second opens the
    // same folder, and its recorded lists go with it.
    std::vector<Prices> firstRunLists;
    {
        MarketLayer first(boxFolder.path());
        first.watch();
        ASSERT_TRUE(test::waitUntil(
            [&] { return first.summary().isOpen() && first.stocks().stocks().size() >= MinimumListSize; },
            std::chrono::seconds(10)));
        // Give the cache write of the list a moment to reach the file.
        test::settle(std::chrono::milliseconds(500));
        for (const MarketLayer::Shown &shown : first.shown())
            firstRunLists.push_back(shown.prices);
    }

    // REST answers late and the live stream later still, so only the cache can fill the list early.
    constexpr int RestDelayMs = 4000;
    // The delays are set only now, after the first run has loaded at full speed and written its
    // cache.
    ASSERT_TRUE(standin().delayRequests(QStringLiteral("/api/stocks"), RestDelayMs, 2));
    ASSERT_TRUE(standin().delayRequests(QStringLiteral("/sse/"), 15000, 2));

    MarketLayer second(boxFolder.path());
    second.watch();
    // The limit lies between the two delays: a list from REST can arrive after about 4 seconds,
    // well within 12, while the live stream is held for 15. The second list shown is therefore the
    // one from REST.
    ASSERT_TRUE(test::waitUntil([&] { return second.shown().size() >= 2; }, std::chrono::seconds(12)))
        << "lists shown: " << second.shown().size();

    const MarketLayer::Shown &cached = second.shown()[0];
    EXPECT_LT(cached.atMs, RestDelayMs) << "the cached list came only after REST";
    EXPECT_GE(cached.prices.size(), MinimumListSize);
    // Prices may have moved several times during the first run, so any list it showed is accepted,
    // not just the last one.
    EXPECT_NE(std::find(firstRunLists.begin(), firstRunLists.end(), cached.prices), firstRunLists.end())
        << "the first list shown is not one the first run cached";

    const MarketLayer::Shown &fromRest = second.shown()[1];
    EXPECT_GE(fromRest.atMs, RestDelayMs - 200);
    EXPECT_EQ(symbolsOf(fromRest.prices), symbolsOf(cached.prices));
}

TEST_F(MarketIntegrationTest, SignalDocuments_ReadIntoDowPriceVolumeSeasonalityCapitalizationAndStrongTrend)
{
    MarketLayer layer(boxFolder.path());
    const test::StandinProcess::Reply list = standin().request("GET", QStringLiteral("/api/stocks"));
    ASSERT_EQ(list.status, 200);
    const QJsonArray stocks = list.json().value(QStringLiteral("stocks")).toArray();
    ASSERT_GE(stocks.size(), MinimumListSize);

    // Dow lists may be empty for one stock on one day, but not for every stock read.
    int read = 0, withDowRows = 0;
    // Takes every seventh stock to spread the sample over the list. It stops after 8 documents if
    // one of them had Dow rows, and otherwise goes on until one does, up to 40 reads. With 300
    // stocks the fortieth read is index 273; with 250 the list ends first, at index 245 after 36
    // reads.
    for (qsizetype i = 0; i < stocks.size() && (read < 8 || withDowRows == 0) && read < 40; i += 7, ++read) {
        const QString symbol = stocks.at(i).toObject().value(QStringLiteral("symbol")).toString();
        SCOPED_TRACE(symbol.toStdString());
        // The subscription is held in a local for the whole iteration, so the provider stays in
        // use while its result is awaited and examined.
        auto entry = layer.container().subscribe(stockSignalsProvider(symbol));
        const auto outcome = test::waitCatching(entry->result());
        ASSERT_TRUE(outcome.value);
        const StockSignals &document = *outcome.value;
        EXPECT_EQ(document.symbol(), symbol);
        EXPECT_TRUE(document.hasAnything());
        withDowRows += document.dowSignalCount() > 0 ? 1 : 0;
        for (const DowKind kind : allDowKinds) {
            for (const DowRow &row : document.dow(kind))
                EXPECT_FALSE(row.map().value(QStringLiteral("kind")).toString().isEmpty());
        }

        ASSERT_TRUE(document.pva());
        // In these maps a missing key reads as an empty string or as 0, so the checks for
        // non-empty and greater than zero also prove that the key is there.
        EXPECT_FALSE(document.pva()->map().value(QStringLiteral("bucket")).toString().isEmpty());
        EXPECT_GT(document.pva()->map().value(QStringLiteral("close")).toDouble(), 0);
        ASSERT_TRUE(document.live());
        EXPECT_TRUE(document.live()->pva());

        ASSERT_TRUE(document.seasonality());
        const SeasonalityBrief &brief = *document.seasonality();
        EXPECT_FALSE(brief.sector().isEmpty());
        EXPECT_FALSE(brief.substituted());
        ASSERT_TRUE(brief.currentMonth());
        ASSERT_TRUE(brief.bestMonth());
        ASSERT_TRUE(brief.today());
        // The current month and today's entry describe the same day, so they must name the same
        // month.
        EXPECT_EQ(brief.currentMonth()->map().value(QStringLiteral("bsMonth")),
            brief.today()->map().value(QStringLiteral("bsMonth")));
        EXPECT_GT(brief.bestMonth()->map().value(QStringLiteral("years")).toInt(), 0);

        ASSERT_TRUE(document.capitalization());
        EXPECT_GT(document.capitalization()->map().value(QStringLiteral("marketCap")).toDouble(), 0);
        EXPECT_FALSE(document.capitalization()->map().value(QStringLiteral("tier")).toString().isEmpty());

        ASSERT_TRUE(document.strongTrend());
        const StrongTrendRead &strong = *document.strongTrend();
        // The trend is either strong or given as "none"; any other word on a trend that is not
        // strong fails, and the message shows it.
        EXPECT_TRUE(strong.isStrong() || strong.trend() == QLatin1String("none")) << strong.trend().toStdString();
        EXPECT_FALSE(strong.highRun().isEmpty());
        EXPECT_FALSE(strong.lowRun().isEmpty());
        for (const QList<TrendRunPoint> &run : {strong.highRun(), strong.lowRun()}) {
            for (const TrendRunPoint &point : run) {
                EXPECT_TRUE(QDate::fromString(point.date(), Qt::ISODate).isValid()) << point.date().toStdString();
                EXPECT_GT(point.price(), 0);
            }
        }
        if (strong.isStrong()) {
            // The direction decides which counters describe the runs: rising steps for an upward
            // trend, falling steps otherwise.
            const qint64 highSteps = strong.isUp() ? strong.risingHighs() : strong.fallingHighs();
            const qint64 lowSteps = strong.isUp() ? strong.risingLows() : strong.fallingLows();
            EXPECT_GE(highSteps, 2);
            // A run lists its starting point as well as each step, so it has one point more than
            // steps: 2 rising highs need 3 points.
            EXPECT_EQ(strong.highRun().size(), highSteps + 1);
            EXPECT_EQ(strong.lowRun().size(), lowSteps + 1);
        }
    }
    // Checked once after the loop, because a single document without Dow rows is acceptable.
    EXPECT_GT(withDowRows, 0) << "no Dow rows in " << read << " documents";
}

bool sameBar(const OhlcPoint &a, const OhlcPoint &b)
{
    // Exact comparison is intended, as both bars come from the same source and any difference
    // means a tick came in between. Two missing values compare equal, and the live flag is not
    // part of the comparison.
    return a.date == b.date && a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close
        && a.volume == b.volume;
}

// What a stock page shows side by side: the chart, the signal document, the price history and the RSI panel.
struct StockPageReads {
    OhlcSeries chart;
    StockSignals document;
    PriceHistoryResult history;
    RsiSeriesResponse rsi;
};

TEST_F(MarketIntegrationTest, OpenSession_SignalsAndPriceHistoryShowTheChartsLiveBar)
{
    MarketLayer layer(boxFolder.path());
    ProviderContainer &container = layer.container();
    const test::StandinProcess::Reply list = standin().request("GET", QStringLiteral("/api/stocks"));
    ASSERT_EQ(list.status, 200);
    const QString symbol = list.json()
                               .value(QStringLiteral("stocks"))
                               .toArray()
                               .at(10)
                               .toObject()
                               .value(QStringLiteral("symbol"))
                               .toString();
    // The RSI series is asked for from 60 days back, though only its last point is compared with
    // the live bar.
    const QDateTime rsiFrom = QDateTime::currentDateTimeUtc().addDays(-60);

    // The quotes move with the stand-in's ticks: the reads are of one instant
    // when the chart's live bar is the same before and after them.
    std::optional<StockPageReads> reads;
    // An attempt during which the bar changed is thrown away whole and all the reads are repeated,
    // because mixing documents from two attempts would compare different instants. A read that
    // fails ends the test at once instead of using up an attempt.
    for (int attempt = 0; attempt < 5 && !reads; ++attempt) {
        const auto before = test::waitCatching(container.read(priceChartRepositoryProvider)->fetchSeries(symbol, "1D"));
        const auto document = test::waitCatching(container.read(stockSignalsRepositoryProvider)->fetch(symbol));
        const auto history = test::waitCatching(container.read(stockRepositoryProvider)->fetchPriceHistory(symbol));
        const auto rsi = test::waitCatching(
            container.read(rsiFilterRepositoryProvider)->fetchSeries(symbol, 14, QStringLiteral("daily"), rsiFrom));
        const auto after = test::waitCatching(container.read(priceChartRepositoryProvider)->fetchSeries(symbol, "1D"));
        ASSERT_TRUE(before.value && document.value && history.value && rsi.value && after.value);
        // The 52-week loop below starts 250 points before the end, so a shorter series would give
        // it a negative index. The second series only needs a last point.
        ASSERT_GE(before.value->points.size(), 250);
        ASSERT_FALSE(after.value->points.isEmpty());
        if (sameBar(before.value->points.last(), after.value->points.last()))
            reads = StockPageReads {*before.value, *document.value, *history.value, *rsi.value};
    }
    ASSERT_TRUE(reads) << "the session moved during every attempt";
    const QList<OhlcPoint> &points = reads->chart.points;
    const OhlcPoint &bar = points.last();
    ASSERT_TRUE(bar.live);
    // Every field of the live bar is dereferenced below, so each must be present first.
    ASSERT_TRUE(bar.open && bar.high && bar.low && bar.close && bar.volume);

    const StockSignals &document = reads->document;
    EXPECT_DOUBLE_EQ(document.ltp(), *bar.close);
    EXPECT_EQ(document.asOfDate(), bar.dateKey());
    ASSERT_TRUE(document.lastCandle());
    EXPECT_EQ(document.lastCandle()->open(), bar.open);
    EXPECT_EQ(document.lastCandle()->high(), bar.high);
    EXPECT_EQ(document.lastCandle()->low(), bar.low);
    EXPECT_EQ(document.lastCandle()->close(), bar.close);
    // The starting values are chosen to lose against any real price, so the first bar sets both.
    // The window is the last 250 points including the live bar: with 300 points, indexes 50 to
    // 299.
    double high = 0, low = 1e18;
    for (qsizetype i = points.size() - 250; i < points.size(); ++i) {
        high = std::max(high, *points.at(i).high);
        low = std::min(low, *points.at(i).low);
    }
    ASSERT_TRUE(document.technicalSummary() && document.technicalSummary()->weekPosition());
    // The assertion above covers the parsed form; the two numbers are taken from the raw document.
    const QJsonObject week = document.raw()
                                 .value(QStringLiteral("technicalSummary"))
                                 .toObject()
                                 .value(QStringLiteral("weekPosition"))
                                 .toObject();
    EXPECT_DOUBLE_EQ(week.value(QStringLiteral("high")).toDouble(), high) << "the 52 weeks end with the live bar";
    EXPECT_DOUBLE_EQ(week.value(QStringLiteral("low")).toDouble(), low);

    ASSERT_FALSE(reads->rsi.points.isEmpty());
    const RsiSeriesResponse::Point &rsiPoint = reads->rsi.points.last();
    EXPECT_EQ(rsiPoint.date, bar.date);
    ASSERT_TRUE(document.rsi() && document.rsi()->value());
    EXPECT_DOUBLE_EQ(*document.rsi()->value(), rsiPoint.rsi);
    // The two sources express the absence of a divergence differently: the series leaves the value
    // out, the document says "none".
    EXPECT_EQ(document.rsi()->hasDivergence(), rsiPoint.divergence.has_value());
    EXPECT_EQ(document.rsi()->divergence(), rsiPoint.divergence.value_or(QStringLiteral("none")));

    ASSERT_GE(reads->history.rows.size(), 2);
    // The history runs from newest to oldest and the chart from oldest to newest, so row 0 pairs
    // with the last point and row 1 with the one before it.
    const PriceHistoryModel &today = reads->history.rows.first();
    EXPECT_EQ(today.date, bar.dateKey());
    EXPECT_DOUBLE_EQ(today.open, *bar.open);
    EXPECT_DOUBLE_EQ(today.high, *bar.high);
    EXPECT_DOUBLE_EQ(today.low, *bar.low);
    EXPECT_DOUBLE_EQ(today.close, *bar.close);
    EXPECT_EQ(today.volume, *bar.volume);
    // The day's change is measured from the previous close: a close of 105 after 100 gives 5. The
    // tolerance only absorbs floating-point rounding of the subtraction.
    EXPECT_NEAR(today.change, *bar.close - *points.at(points.size() - 2).close, 1e-9);
    EXPECT_DOUBLE_EQ(reads->history.rows.at(1).close, *points.at(points.size() - 2).close);
}

} // namespace

TEST_F(MarketIntegrationTest, FloorSheet_PagesOfTheDayReadInFull)
{
    MarketLayer layer(boxFolder.path());
    const auto repository = layer.container().read(floorSheetRepositoryProvider);
    // The session's sheet holds the trades done so far: the market's transactions as they stood.
    const auto transactions = [] {
        return standin()
            .request("GET", QStringLiteral("/api/market/snapshot"))
            .json()[u"summary"][u"summary"][u"totalTransactions"]
            .toInteger();
    };
    // Trades keep being added while the page is read, so the total is taken on both sides of it.
    // With 1000 before and 1004 after, a sheet reporting 1002 trades is right.
    const qint64 before = transactions();
    const auto first = test::waitCatching(repository->fetchFloorSheet(1));
    const qint64 after = transactions();
    ASSERT_TRUE(first.value);
    const FloorSheetResult &page = *first.value;
    ASSERT_EQ(page.items.size(), FloorSheetRepository::PageSize);
    EXPECT_GE(page.summary.totalTrades, before);
    EXPECT_LE(page.summary.totalTrades, after);
    // Integer division rounded up, so a part-filled last page counts. If a page held 100 trades,
    // 200 trades would make 2 pages and 201 would make 3.
    EXPECT_EQ(page.pagination.totalPages,
        (page.summary.totalTrades + FloorSheetRepository::PageSize - 1) / FloorSheetRepository::PageSize);
    for (const FloorSheetItem &trade : page.items) {
        EXPECT_FALSE(trade.symbol.isEmpty());
        EXPECT_GT(trade.quantity, 0);
        // The amount may differ from quantity times rate by one percent of itself: an amount of
        // 1000 allows 10 either way.
        EXPECT_NEAR(trade.amount, trade.quantity * trade.rate, 0.01 * trade.amount);
        EXPECT_TRUE(trade.buyerBroker && trade.sellerBroker);
        EXPECT_TRUE(trade.tradedAt().has_value()) << trade.toString().toStdString();
    }

    FloorSheetRequest oneSymbol;
    // The symbol comes from a trade just read, so the filtered sheet has at least one trade to
    // return.
    oneSymbol.symbol = page.items.first().symbol;
    const auto filtered = test::waitCatching(repository->fetchFloorSheet(1, oneSymbol));
    ASSERT_TRUE(filtered.value);
    ASSERT_FALSE(filtered.value->items.isEmpty());
    for (const FloorSheetItem &trade : filtered.value->items)
        EXPECT_EQ(trade.symbol, oneSymbol.symbol);
}

namespace {

// Points the application's clients at one stand-in after another, and back at
// what they pointed at before once the test is over.
class ClientOrigins {
public:
    explicit ClientOrigins(const test::StandinProcess &any)
    {
        for (const QString &name : any.clientEnvironment(QProcessEnvironment()).keys()) {
            const QByteArray key = name.toLatin1();
            // An unset variable is stored as nullopt, apart from one that is set but empty, so
            // that the destructor can remove it instead of leaving an empty value behind.
            m_saved.insert(key,
                qEnvironmentVariableIsSet(key.constData()) ? std::optional(qgetenv(key.constData())) : std::nullopt);
        }
    }
    ~ClientOrigins()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    QHash<QByteArray, std::optional<QByteArray>> m_saved;
};

// The stand-in's answer to GET "/api/stocks", read as the application reads it.
QList<StockModel> restStocks(const test::StandinProcess &standin)
{
    const test::StandinProcess::Reply reply = standin.request("GET", QStringLiteral("/api/stocks"));
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile
    // in a function that returns a list. After a failed request the list stays empty, and the
    // caller's check of its size stops the test.
    EXPECT_EQ(reply.status, 200);
    QList<StockModel> stocks;
    for (const QJsonValue &row : reply.json().value(QStringLiteral("stocks")).toArray())
        stocks.append(mapBackendStock(row.toObject()));
    return stocks;
}

} // namespace

// The same market day seen open in one run and closed in the next: the closed
// session's list replaces the open one's cached prices in the list, the
// dashboard's market pulse and the disk, for this run and the next.
TEST(MarketRestartIntegrationTest, ClosedSessionAfterAnOpenRun_ReplacesTheCachedOpenPrices)
{
    QTemporaryDir standinData;
    QTemporaryDir boxFolder;
    ASSERT_TRUE(standinData.isValid() && boxFolder.isValid());
    test::StandinProcess::Options options;
    // Both processes get the same data folder and the same clock; between the runs only the market
    // argument changes.
    options.dataDir = standinData.path();
    // A Monday afternoon in Nepal, after the session: both runs see that day.
    options.now = QDateTime(QDate(2025, 1, 6), QTime(10, 30), Qt::UTC);
    // The session is forced open although 10:30 UTC is 16:15 in Nepal.
    options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
    auto open = std::make_unique<test::StandinProcess>(options);
    ASSERT_TRUE(open->start()) << open->errorString().toStdString();
    const ClientOrigins restore(*open);
    open->applyToEnvironment();

    std::vector<Prices> openLists;
    {
        MarketLayer first(boxFolder.path());
        first.watch();
        ASSERT_TRUE(test::waitUntil(
            [&] { return first.summary().isOpen() && first.stocks().stocks().size() >= MinimumListSize; },
            std::chrono::seconds(15)));
        // Give the cache writes of the list and the summary a moment to reach the file.
        test::settle(std::chrono::milliseconds(500));
        for (const MarketLayer::Shown &shown : first.shown())
            openLists.push_back(shown.prices);
    }
    open.reset();

    options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
    test::StandinProcess closed(options);
    ASSERT_TRUE(closed.start()) << closed.errorString().toStdString();
    closed.applyToEnvironment();
    // Read before the delays are set, so this request is not held back.
    const QList<StockModel> closedStocks = restStocks(closed);
    const Prices closedPrices = pricesOf(closedStocks);
    ASSERT_GE(closedPrices.size(), MinimumListSize);
    // A precondition of the test: if the closed session had the same prices as a list from the
    // open run, a replaced cache could not be told from a stale one.
    ASSERT_EQ(std::find(openLists.begin(), openLists.end(), closedPrices), openLists.end())
        << "the closed session shows the open run's prices";

    // The market's status answers before the large list does, as it does on a real line.
    constexpr int ListDelayMs = 3000;
    ASSERT_TRUE(closed.delayRequests(QStringLiteral("/api/stocks"), ListDelayMs, 2));
    // The snapshot is held for 500 ms, the stream for 1000 and the list for 3000, so the closed
    // status can arrive while the layer still shows the cached open prices.
    ASSERT_TRUE(closed.delayRequests(QStringLiteral("/api/market/snapshot"), 500, 1));
    ASSERT_TRUE(closed.delayRequests(QStringLiteral("/sse/"), 1000, 1));
    {
        MarketLayer second(boxFolder.path());
        second.watch();
        HomePulseSource pulse;
        // The pulse is attached to the second layer's container, so it reads the same providers as
        // the list under test. Being declared after the layer, it is also destroyed before it.
        pulse.attach(second.container());
        ASSERT_TRUE(test::waitUntil([&] { return !second.shown().empty(); }, std::chrono::seconds(5)));
        ASSERT_NE(std::find(openLists.begin(), openLists.end(), second.shown().front().prices), openLists.end())
            << "the second run did not start from the open run's cached list";

        // All conditions must hold in the same poll, including the list read back from the cache.
        // A timeout is not fatal, so the pulse is still compared and reported.
        EXPECT_TRUE(test::waitUntil(
            [&] {
                const auto onDisk = second.container().read(boxCacheServiceProvider)->getCachedStocks();
                return !second.summary().isOpen() && pricesOf(second.stocks().stocks()) == closedPrices
                    && !second.stocks().isStreamActive() && onDisk && pricesOf(*onDisk) == closedPrices;
            },
            std::chrono::seconds(15)))
            << "open: " << second.summary().isOpen() << ", lists shown: " << second.shown().size();
        // The expected counts are worked out from the REST answer itself, independently of the
        // layer.
        const MarketBreadth breadth = MarketBreadth::of(closedStocks);
        EXPECT_EQ(pulse.advanced(), breadth.advanced);
        EXPECT_EQ(pulse.declined(), breadth.declined);
        EXPECT_EQ(pulse.unchanged(), breadth.unchanged);
        EXPECT_EQ(pulse.upperCircuit(), breadth.positiveCircuit);
        EXPECT_EQ(pulse.lowerCircuit(), breadth.negativeCircuit);
    }

    // The next start shows the closed session from the disk at once.
    MarketLayer third(boxFolder.path());
    third.watch();
    // There is no wait between watch() and this check, so the list has to be there from the first
    // record() call.
    ASSERT_FALSE(third.shown().empty());
    EXPECT_EQ(third.shown().front().prices, closedPrices);
}

// A session forced open on a day without trading (New Year's Day 2027, a
// Friday, 20:24 in Nepal) is the Thursday's: the watchlist page's chip, read
// from the market summary, and the status bar, read from the NEPSE index,
// show that one day, the chip its time.
TEST(MarketDayIntegrationTest, ForcedOpenOnAFriday_TheChipAndTheStatusBarShowOneDay)
{
    QTemporaryDir boxFolder;
    ASSERT_TRUE(boxFolder.isValid());
    test::StandinProcess::Options options;
    // The offset is in seconds: 5 hours 45 minutes is 18000 + 2700 = 20700.
    options.now = QDateTime(QDate(2027, 1, 1), QTime(20, 24), Qt::OffsetFromUTC, 20700);
    options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
    test::StandinProcess standin(options);
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    const ClientOrigins restore(standin);
    standin.applyToEnvironment();

    MarketLayer layer(boxFolder.path());
    layer.watch();
    const std::shared_ptr<MarketIndexListStream> indices = layer.container().read(marketIndicesProvider);
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const std::optional<MarketSummary> &summary = layer.summary().latest();
            // The summary must be open and carry a time, and the index list must be fresh and
            // contain the NEPSE index. A cached index list could still show another day.
            return summary && summary->isOpen() && summary->asOf && !indices->isLatestCached()
                && nepseIndexIn(indices->latest().value_or(QList<MarketIndexModel> {}));
        },
        std::chrono::seconds(15)))
        << "no open summary and index list";
    // The wait above has established that both latest values and the summary's time exist, so they
    // are dereferenced without another check.
    const MarketSummary summary = *layer.summary().latest();
    // A missing label becomes an empty string, which fails the comparison below with a message.
    const QString statusBar = marketAsOf(nepseIndexIn(*indices->latest()), summary).value_or(QString());
    const QString chip = deskAsOfLabel(*summary.asOf, summary.isOpen());
    EXPECT_TRUE(statusBar.startsWith(QStringLiteral("Thu, Dec 31, "))) << statusBar.toStdString();
    EXPECT_TRUE(summary.asOf->startsWith(QStringLiteral("Thu, Dec 31, "))) << summary.asOf->toStdString();
    // Accepts a bare time such as "3:00 PM" and rejects a label that contains a date.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2} [AP]M$")).match(chip).hasMatch())
        << "the chip of a live session is its time: " << chip.toStdString();
}
