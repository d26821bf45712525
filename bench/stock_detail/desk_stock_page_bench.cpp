/*
 * Times the desktop stock page offscreen, with in-memory services answering in place of the
 * network. DeskStockPage overrides the providers with those services, loads the QML and waits
 * until the record is visible; only then does a benchmark drive it. Records reach the page through
 * the providers, while live prices are pushed through the list stream that CachedMarket exposes.
 * Each benchmark picks a tab with choose() before it measures, so first loading and type
 * compilation stay outside the timings. Event delivery and drawing are explicit calls, which
 * decides what work falls inside a timed frame.
 */
#include "../market/marketlivebenchdata.h"
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/chart/pricechartrepository.h"
#include "features/home/dividends.h"
#include "features/stock_detail/companynews.h"
#include "features/stock_detail/fundamentals.h"
#include "features/stock_detail/marketdepth.h"
#include "features/stock_detail/stockchart.h"
#include "features/stock_detail/stockchartdata.h"
#include "market/models/stockdetail.h"
#include "market/notifiers/brokeranalysisproviders.h"
#include "market/repositories/floorsheetrepository.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockdetailservice.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>

// The desktop stock page at 1440 x 900 over records already loaded: each
// tab's first frame (goal: 50 ms), a live tick re-merging the quote and
// redrawing the header (goal: one 16 ms frame), and the floor sheet's next
// page of 100 trades decoded from the reply's bytes and drawn (goal: one
// 16 ms frame).
namespace {

using namespace tessaron;

// Keeps the price fields consistent around a previous close of 500: the change is ltp - 500, and
// dividing it by 5 gives the percentage. quote(510) has a change of 10 and a changePercent of 2.
StockModel quote(double ltp)
{
    StockModel s;
    s.symbol = QStringLiteral("BENCH");
    s.securityName = QStringLiteral("Bench Bank Limited");
    s.sectorName = QStringLiteral("Commercial Banks");
    s.status = QStringLiteral("Yes");
    s.ltp = ltp;
    s.change = ltp - 500;
    s.changePercent = (ltp - 500) / 5;
    s.previousClose = 500;
    s.openPrice = 501;
    s.highPrice = 520;
    s.lowPrice = 495;
    s.totalTradeQuantity = 45210;
    s.totalTradeValue = 2.3e7;
    s.fiftyTwoWeekHigh = 650;
    s.fiftyTwoWeekLow = 350;
    s.businessDate = QStringLiteral("2026-12-17");
    s.eps = 31.2;
    s.peRatio = 16.4;
    s.sharesOutstanding = 2.7e8;
    return s;
}

// Holds the list stream that tick() publishes to. The by-symbol record is priced at 505 and the
// list at 510, so the price on the page tells which of the two it came from.
class CachedMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return QList<StockModel> {quote(510)}; }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return quote(505); }
    StockListStream *getAllStocksStream() override { return &stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    // Two pages of 30 days.
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString> symbol, std::optional<int> cursor) override
    {
        // No cursor means the first page. Page 2 starts at n = 30, so its first day is 2026-11-17,
        // right after the 30 days that page 1 counts back from 2026-12-17, with no day repeated.
        const int page = cursor.value_or(1);
        PriceHistoryResult result;
        for (int i = 0; i < 30; ++i) {
            const int n = (page - 1) * 30 + i;
            PriceHistoryModel day;
            day.symbol = symbol.value_or(QString());
            day.date = QDate(2026, 12, 17).addDays(-n).toString(Qt::ISODate);
            day.open = 500 + n % 7;
            day.high = 512 + n % 7;
            day.low = 494 + n % 7;
            day.close = 505 + n % 9;
            // Runs from -4 to 4 by the row number and is not the difference between neighbouring
            // closes. Dividing by 5 treats 500 as the base price, as in quote().
            day.change = (n % 9) - 4;
            day.changePercent = day.change / 5;
            day.volume = 40000 + n * 97;
            day.turnover = double(day.volume) * day.close;
            result.rows.append(day);
        }
        // Page 1 answers with cursor 2. Page 2 leaves nextCursor as constructed and hasMore false,
        // which ends the paging.
        result.hasMore = page < 2;
        if (result.hasMore)
            result.nextCursor = page + 1;
        co_return result;
    }

    // Public because DeskStockPage publishes quotes into it directly; the two index streams are
    // private and nothing here publishes to them.
    StockListStream stocks;

private:
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

class CachedDocuments final : public StockDetailService {
public:
    QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol) override
    {
        StockDetail d;
        d.symbol = symbol;
        d.today.totalTrades = 1234;
        // Public and promoter shares add up to the listed total, 189,350,000 + 81,150,000 =
        // 270,500,000, and match the 70 and 30 percent below. Change them together.
        d.ownership.totalListedShares = 270'500'000;
        d.ownership.publicShares = 189'350'000;
        d.ownership.promoterShares = 81'150'000;
        d.ownership.publicPercentage = 70;
        d.ownership.promoterPercentage = 30;
        d.general.paidUpCapital = 2.7e10;
        d.general.marketCapitalization = 1.38e11;
        d.general.faceValue = 100;
        d.general.listingDate = QStringLiteral("2010-05-01");
        co_return d;
    }
};

// Ten levels a side.
class CachedDepth final : public MarketDepthService {
public:
    QCoro::Task<MarketDepthResponse> getMarketDepth(QString) override
    {
        MarketDepthResponse response;
        for (int i = 0; i < 10; ++i) {
            DepthOrder buy;
            // Bids fall from 509 to 500 while asks rise from 510 to 519, so the best prices are
            // one apart and the sides never cross.
            buy.orderBookOrderPrice = 509 - i;
            buy.orderCount = i + 1;
            buy.quantity = 100 * (i + 1);
            response.marketDepth.buyMarketDepthList.append(buy);
            // The copy carries the bid's orderCount over to the ask; only price and quantity are
            // replaced.
            DepthOrder sell = buy;
            sell.orderBookOrderPrice = 510 + i;
            sell.quantity = 80 * (10 - i);
            response.marketDepth.sellMarketDepthList.append(sell);
        }
        // These totals are written by hand and must follow the loop: 100 * (1 + ... + 10) = 5500
        // bids and 80 * (10 + ... + 1) = 4400 asks.
        response.totalBuyQty = 5500;
        response.totalSellQty = 4400;
        co_return response;
    }
};

// Twelve announcements.
class CachedNews final : public CompanyNewsService {
public:
    QCoro::Task<QList<CompanyNewsItem>> getCompanyNews(QString) override
    {
        // Every third item, starting with the first, is a "Dividend" and the rest are "OTHERS",
        // four against eight. The day is padded to two digits, so the dates run from 2026-12-01 to
        // 2026-12-12.
        QJsonArray news;
        for (int i = 0; i < 12; ++i)
            news.append(QJsonObject {{"headline", QStringLiteral("Announcement number %1 of the bank").arg(i)},
                {"body", "<p>The board met and decided.</p><p>Details follow.</p>"},
                {"newsType", i % 3 ? "OTHERS" : "Dividend"}, {"newsSource", "NEPSE"},
                {"submittedDate", QStringLiteral("2026-12-%1").arg(1 + i, 2, 10, QLatin1Char('0'))}});
        // The items go through parseCompanyNews inside the data.news envelope, so the page gets
        // what the parser makes of them rather than hand-filled structs.
        co_return parseCompanyNews(QJsonObject {{"data", QJsonObject {{"news", news}}}}.toVariantMap());
    }
};

// Ten fiscal years.
class CachedDividends final : public DividendService {
public:
    QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString, std::optional<QString>) override { co_return {}; }
    QCoro::Task<QList<DividendEntry>> getRecentDividends(QString, int) override
    {
        QList<DividendEntry> entries;
        for (int i = 0; i < 10; ++i) {
            DividendEntry entry;
            // The second year is cut to two digits and padded: i = 0 gives 2024/25 and i = 9 gives
            // 2015/16. The fiscalYearBs line does the same from 2081/82 down to 2072/73.
            entry.fiscalYearAd = QStringLiteral("%1/%2").arg(2024 - i).arg((25 - i) % 100, 2, 10, QLatin1Char('0'));
            entry.fiscalYearBs = QStringLiteral("%1/%2").arg(2081 - i).arg((82 - i) % 100, 2, 10, QLatin1Char('0'));
            // Evaluated left to right as (i % 3) * 5, so the bonus cycles through 0, 5 and 10. For
            // i = 2 the total is 10 + 7.26 = 17.26.
            entry.bonusPct = i % 3 * 5;
            entry.cashPct = 5.26 + i;
            entry.totalDividendPct = entry.bonusPct + entry.cashPct;
            entry.bookClosureDateAd = QDate(2024 - i, 11, 2).toString(Qt::ISODate);
            entries.append(entry);
        }
        co_return entries;
    }
};

// Eight quarters of filed reports.
class CachedFinancials final : public FundamentalsService {
public:
    QCoro::Task<QList<FundamentalReport>> getFinancials(QString) override
    {
        static const char *quarters[] = {"First Quarter", "Second Quarter", "Third Quarter", "Annual"};
        QList<FundamentalReport> reports;
        // The integer division i / 4 moves to the previous fiscal year after four reports: 0 to 3
        // are 2081-82 and 4 to 7 are 2080-81. Within each year the fourth report is the annual
        // one.
        for (int i = 0; i < 8; ++i)
            reports.append(FundamentalReport::fromJson(
                QJsonObject {{"fiscalYearNepali", QStringLiteral("20%1-%2").arg(81 - i / 4).arg(82 - i / 4)},
                    {"quarter", quarters[i % 4]}, {"reportType", i % 4 == 3 ? "Annual Report" : "Quarterly Report"},
                    {"eps", 12 + i}, {"peValue", 40 - i}, {"netWorthPerShare", 243.5 + i},
                    {"profitAmount", 1.2e9 + i * 1e7}, {"paidUpCapital", 2.705e10},
                    {"submittedDate", QStringLiteral("2081-%1-15").arg(1 + i, 2, 10, QLatin1Char('0'))}}));
        co_return reports;
    }
};

// A reply of 100 trades for a page, decoded as the repository decodes one.
QByteArray floorSheetReply(int page)
{
    QJsonArray content;
    for (int i = 0; i < FloorSheetRepository::PageSize; ++i) {
        // Pages count from 1, so page 1 holds n = 100 to 199 and page 2 holds 200 to 299, which
        // keeps contract numbers distinct across both. For n = 100 the trade is 710 shares at
        // 501.0, an amount of 355,710, stamped 11:01:40.
        const int n = page * FloorSheetRepository::PageSize + i;
        content.append(QJsonObject {{"contractId", 2026121700000LL + n}, {"symbol", "BENCH"},
            {"companyName", "Bench Bank Limited"}, {"quantity", 10 + (n * 7) % 5000}, {"rate", 500.0 + (n % 90) * 0.1},
            {"amount", (10 + (n * 7) % 5000) * (500.0 + (n % 90) * 0.1)},
            {"timestamp",
                QStringLiteral("2026-12-17T11:%1:%2+05:45")
                    .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(n % 60, 2, 10, QLatin1Char('0'))},
            {"buyerBroker", QJsonObject {{"id", 1 + n % 90}, {"name", QStringLiteral("Broker %1").arg(n % 90)}}},
            {"sellerBroker", QJsonObject {{"id", 1 + (n * 3) % 90}, {"name", "Seller Securities"}}}});
    }
    // The pagination agrees with the page size: 40 pages of 100 trades make 4000 items.
    const QJsonObject body {{"content", content},
        {"pagination",
            QJsonObject {{"currentPage", page}, {"totalPages", 40}, {"totalItems", 4000},
                {"pageSize", FloorSheetRepository::PageSize}}},
        {"summary", QJsonObject {{"totalAmount", 9.87e8}, {"totalQuantity", 1234567}, {"totalTrades", 4000}}}};
    // Returned as bytes, not as an object, so that whoever reads the reply also pays for parsing
    // the JSON.
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Encodes its two replies once, in the constructor, and decodes one on every fetch. Building the
// JSON therefore stays out of the page turn timings while decoding it is part of them. The base
// class is given a null pointer, as the overridden fetch needs nothing from it.
class CachedFloorSheet final : public FloorSheetRepository {
public:
    CachedFloorSheet() : FloorSheetRepository(nullptr), m_pages {floorSheetReply(1), floorSheetReply(2)} { }
    QCoro::Task<FloorSheetResult> fetchFloorSheet(int page, FloorSheetRequest) override
    {
        // Odd pages reuse the first reply and even pages the second: page 3 maps to index 0.
        FloorSheetResult result = parseFloorSheetResponse(QJsonDocument::fromJson(m_pages[(page - 1) % 2]).object());
        // The stored reply names page 1 or 2, so the requested number is put back; otherwise page
        // 3 would report itself as page 1.
        result.pagination.currentPage = page;
        co_return result;
    }

private:
    QByteArray m_pages[2];
};

// The broker's name travels in symbol and its number, as text, in sector. Amounts are quantity
// times rate: broker(0) buys 20,000 at 505 for 10,100,000 and sells 700 at 503 for 352,100.
BrokerStockEntry broker(int i)
{
    BrokerStockEntry entry;
    entry.symbol = QStringLiteral("Broker Securities %1").arg(i);
    entry.sector = QString::number(1 + i);
    entry.qty = 20'000 - i * 500;
    entry.amount = double(entry.qty) * 505;
    entry.avgRate = 505;
    entry.totalPercent = 12.34 - i * 0.4;
    entry.buyQty = entry.qty;
    entry.sellQty = 700 + i;
    entry.buyAmt = double(entry.buyQty) * 505;
    entry.sellAmt = double(entry.sellQty) * 503;
    return entry;
}

// Twenty buyers, holders and sellers.
class CachedBrokers final : public BrokerAnalysisRepository {
public:
    CachedBrokers(Lazy<BrokerHousesByIdNotifier> houses, Clock &clock)
        : BrokerAnalysisRepository(nullptr, std::move(houses), clock)
    {
    }
    QCoro::Task<BrokerAnalysisResponse> fetchStockBrokerAnalysis(QString, AccDistTimeframe timeframe) override
    {
        BrokerAnalysisResponse response;
        response.success = true;
        // Echoes the requested timeframe, though the rows are the same for each one.
        response.timeframe = accdisttimeframe::key(timeframe);
        for (int i = 0; i < 20; ++i) {
            // The offsets 0, 20 and 40 keep the three lists apart, so no broker name or number
            // appears in two of them.
            response.topBuyStocks.append(broker(i));
            response.topHoldingStocks.append(broker(i + 20));
            response.topSellStocks.append(broker(i + 40));
        }
        response.updatedAt = QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC);
        co_return response;
    }
};

// Answers with signals parsed from an empty object, so the overview gets no technical readings to
// show.
class NoSignals final : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override { co_return StockSignals::fromJson(QJsonObject()); }
};

// A day of minutes for the overview's chart.
class CachedPrices final : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series {symbol, {}};
        // 64 candles one day apart, from 2026-09-01 to 2026-11-03. The interval, end time and
        // count of a request are ignored, and only the symbol is passed through. The first candle
        // opens at 497, peaks at 505, bottoms at 494 and closes at 500.
        for (int i = 0; i < 64; ++i) {
            const double close = 500 + i * 0.2 + (i % 5);
            series.points.append(
                {QDate(2026, 9, 1).addDays(i), close - 3, close + 5, close - 6, close, 1000 + i, false});
        }
        co_return series;
    }
};

// The overview's price line: a day of minutes.
class CachedLine final : public StockChartService {
public:
    QCoro::Task<StockChartDataResponse> getStockPriceGraph(QString, QString range) override
    {
        QJsonArray points;
        // 20700 seconds is the offset +05:45, the one the floor sheet's timestamps carry. With 240
        // points a minute apart the line runs from 11:00 to 14:59 local time.
        const QDateTime start(QDate(2026, 12, 17), QTime(11, 0), QTimeZone(20700));
        for (int i = 0; i < 240; ++i)
            points.append(QJsonObject {{QStringLiteral("ts"), start.addSecs(60LL * i).toMSecsSinceEpoch()},
                {QStringLiteral("close"), 500 + 0.05 * i + (i % 7) * 0.8}});
        // The points do not depend on the range; it only sets the flag that tells the parser
        // whether this is the one-day chart.
        co_return parseStockChartPoints(points, range == u"1D");
    }
};

// These numbers are written straight to the page's currentTab and also label the benchmark runs,
// so they must match the page's own numbering. The values are explicit because 1 is skipped.
enum Tab {
    overview = 0,
    depth = 2,
    floorSheet = 3,
    brokers = 4,
    history = 5,
    fundamentals = 6,
    compare = 7,
    dividends = 8,
    news = 9
};

// Owns the container, the window and the page for one benchmark run. The constructor returns only
// when the record is visible, so the other methods can use m_desk without a null check.
class DeskStockPage {
public:
    DeskStockPage() : m_market(std::make_shared<CachedMarket>()), m_summaries(std::make_shared<MarketSummaryStream>())
    {
        // All overrides come before the QML is shown, because the watches and the page look up
        // their providers once they exist; an override set later could miss them.
        bench::OpenMarket::refuseApiCalls(m_container);
        m_container.overrideWithValue<StockRepository>(stockRepositoryProvider, m_market);
        m_container.overrideWithValue<StockDetailService>(
            stockDetailServiceProvider, std::make_shared<CachedDocuments>());
        m_container.overrideWithValue<StockSignalsRepository>(
            stockSignalsRepositoryProvider, std::make_shared<NoSignals>());
        m_container.overrideWithValue<PriceChartRepository>(
            priceChartRepositoryProvider, std::make_shared<CachedPrices>());
        m_container.overrideWithValue<StockChartService>(stockChartServiceProvider, std::make_shared<CachedLine>());
        m_container.overrideWithValue<MarketDepthService>(marketDepthServiceProvider, std::make_shared<CachedDepth>());
        m_container.overrideWithValue<CompanyNewsService>(companyNewsServiceProvider, std::make_shared<CachedNews>());
        m_container.overrideWithValue<DividendService>(dividendServiceProvider, std::make_shared<CachedDividends>());
        m_container.overrideWithValue<FundamentalsService>(
            fundamentalsServiceProvider, std::make_shared<CachedFinancials>());
        m_container.overrideWithValue<FloorSheetRepository>(
            floorSheetRepositoryProvider, std::make_shared<CachedFloorSheet>());
        // A family is keyed by symbol, so the override is a factory rather than one shared value.
        // The repository takes the clock by reference, and the deleter therefore captures the
        // shared pointer: the clock is released only after the notifier has been deleted.
        m_container.overrideFamily(stockBrokerAnalysisProvider, [](Ref &ref, const QString &symbol) {
            auto clock = ref.watch(clockProvider);
            auto repository = std::make_shared<CachedBrokers>(ref.lazy(brokerHousesByIdProvider), *clock);
            return std::shared_ptr<StockBrokerAnalysisNotifier>(new StockBrokerAnalysisNotifier(symbol, repository),
                [clock](StockBrokerAnalysisNotifier *n) { delete n; });
        });
        m_container.overrideWithValue(marketSummaryStreamProvider, m_summaries);
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<bench::MemoryBoxStore>());
        MarketSummary open;
        open.marketStatus = QStringLiteral("open");
        open.asOf = QStringLiteral("2026-12-17");
        m_summaries->deliver(open);
        m_market->stocks.publish({quote(510)});
        // The watches beside the page keep each tab's records loaded while
        // its body comes and goes, as a cache would.
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Chart
            import Tessaron.DeskFrame
            import Tessaron.Home
            import Tessaron.Market
            import Tessaron.StockDetail
            import Tessaron.ScannerKit
            DeskScope {
                active: true
                availableWidth: width
                StockDocumentWatch { symbol: "BENCH" }
                CompanyNewsWatch { symbol: "BENCH" }
                SymbolDividendsWatch { symbol: "BENCH" }
                StockBrokerAnalysisWatch { symbol: "BENCH" }
                PriceHistoryWatch { symbol: "BENCH" }
                FundamentalsWatch { symbol: "BENCH" }
                SymbolFloorSheetWatch { symbol: "BENCH" }
                MarketDepthWatch { symbol: "BENCH" }
                StockChartWatch { symbol: "BENCH" }
                StockDetailPage { anchors.fill: parent; symbol: "BENCH" }
            })",
            "DeskStockPageBench.qml", QSize(1440, 900));
        // The predicate stores what it finds, so m_desk is set once settle() returns. If the page
        // never appears, settle() ends the program instead of leaving a null pointer for the calls
        // below.
        settle([this] { return (m_desk = m_frame.find(QStringLiteral("desktopStockPage"))) != nullptr; }, "the page");
        m_body = m_frame.find(QStringLiteral("deskStockBody"), m_desk);
        settle(
            [this] {
                // The existence test comes first so that && asks for visibility only when an
                // object of that name is there.
                return m_desk->findChild<QObject *>(QStringLiteral("deskStockLoaded")) != nullptr
                    && m_frame.find(QStringLiteral("deskStockLoaded"))->isVisible();
            },
            "the record");
    }

    // Shows `tab` once, so that its records load and its types compile.
    void choose(int tab)
    {
        // The wait is a fixed 300 ms of event processing, not a condition, so a tab that needs
        // longer would still be loading when the timing starts. No benchmark times this call.
        m_desk->setProperty("currentTab", tab);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents();
        m_frame.draw();
    }
    void hideBody()
    {
        // Called outside the timed part, so the removal of the old body and its empty frame do not
        // count towards the next showBody().
        m_body->setProperty("active", false);
        m_frame.draw();
    }
    // The current tab's body made and drawn.
    void showBody()
    {
        // sendPostedEvents() delivers the events already queued but does not run timers or
        // sockets. Work that waits for those falls into settleFrame(), which runs a full turn of
        // the event loop.
        m_body->setProperty("active", true);
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }
    void settleFrame()
    {
        QCoreApplication::processEvents();
        m_frame.draw();
    }
    // Publishes a list holding this one stock. Nothing is drawn until the caller delivers the
    // events and calls draw().
    void tick(double ltp) { m_market->stocks.publish({quote(ltp)}); }
    void draw() { m_frame.draw(); }
    QString shownPrice() const
    {
        QObject *state = m_desk->property("pageState").value<QObject *>();
        // QString::number keeps six significant digits, so a sum of many 0.1 steps compares as the
        // price it stands for, provided the other side is formatted the same way.
        return QString::number(state->property("stock").value<StockModel>().ltp);
    }
    QQuickItem *find(const char *name) const { return m_frame.find(QString::fromLatin1(name)); }
    // The floor sheet tab's own model.
    QObject *floorSheetModel() const
    {
        QQuickItem *view = find("deskStockFloorSheet");
        if (!view)
            return nullptr;
        // Matches on part of the class name, as the full name can carry a namespace or a suffix
        // such as _QML_5 that QML adds. The result is null when the tab is not shown, and the view
        // owns the model, so the pointer must not be kept across hideBody().
        for (QObject *child : view->findChildren<QObject *>())
            if (QByteArray(child->metaObject()->className()).contains("DeskStockFloorSheetModel"))
                return child;
        return nullptr;
    }
    // Tests the condition before the first turn of the event loop, so it returns at once if there
    // is nothing to wait for. After 5 seconds it aborts the whole program with `what` in the
    // message, since timings of a half-loaded page would mean nothing.
    template <typename Done> void settle(Done done, const char *what)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 5000)
                qFatal("the desktop stock page does not settle: %s", what);
            QCoreApplication::processEvents();
        }
    }
    void save(const QString &path) { m_frame.window().grabWindow().save(path); }

private:
    std::shared_ptr<CachedMarket> m_market;
    std::shared_ptr<MarketSummaryStream> m_summaries;
    // Must stay declared before m_frame, which takes its address. Members are destroyed in reverse
    // order, so the window and its QML go while the container still exists.
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
    // Not owned: both items belong to the QML scene in m_frame.
    QQuickItem *m_desk = nullptr;
    QQuickItem *m_body = nullptr;
};

// Makes and drops the same body 20 times. Only showBody() and the frame after it are timed,
// separately, so work put off past the first frame shows up in rest_frame_ms instead of vanishing.
void BM_DeskStockPage_TabFirstFrame(benchmark::State &state)
{
    const int tab = int(state.range(0));
    DeskStockPage page;
    page.choose(tab);
    // With the variable set to a directory, saves the tab as a picture before any timing, for
    // example tab3.png for the floor sheet.
    if (!qEnvironmentVariableIsEmpty("TESSARON_BENCH_SHOTS"))
        page.save(QStringLiteral("%1/tab%2.png").arg(qEnvironmentVariable("TESSARON_BENCH_SHOTS")).arg(tab));
    bench::FrameTimes frames;
    bench::FrameTimes rest;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            page.hideBody();
            frames.time([&] { page.showBody(); });
            rest.time([&] { page.settleFrame(); });
        }
    }
    frames.report(state, 50);
    state.counters["rest_frame_ms"] = rest.slowest();
}
// One iteration is enough because the loop inside takes 20 samples itself; letting the library
// choose the count would multiply them. Each tab is a separate run with a freshly built page.
BENCHMARK(BM_DeskStockPage_TabFirstFrame)
    ->ArgName("tab")
    ->Arg(overview)
    ->Arg(depth)
    ->Arg(floorSheet)
    ->Arg(brokers)
    ->Arg(history)
    ->Arg(fundamentals)
    ->Arg(compare)
    ->Arg(dividends)
    ->Arg(news)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A tick of the live list re-merged into the page's quote, and the frame
// that redraws the header, over the overview.
void BM_DeskStockPage_LiveTick(benchmark::State &state)
{
    DeskStockPage page;
    page.choose(overview);
    bench::FrameTimes frames;
    double ltp = 510;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            // Each tick moves the price, so no update can be skipped as unchanged. After 300 ticks
            // the quote has gone from 510 to about 540.
            ltp += 0.1;
            frames.time([&] {
                page.tick(ltp);
                QCoreApplication::sendPostedEvents();
                page.draw();
            });
        }
    }
    frames.report(state, 16);
    // Guards against timing frames in which nothing happened: if the last price never reached the
    // page, the run is reported as an error.
    if (page.shownPrice() != QString::number(ltp))
        state.SkipWithError("the header did not follow the quote");
}
BENCHMARK(BM_DeskStockPage_LiveTick)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor sheet tab's next or previous page: 100 trades decoded from the
// reply's bytes, made rows and drawn.
void BM_DeskStockPage_FloorSheetPage(benchmark::State &state)
{
    DeskStockPage page;
    page.choose(floorSheet);
    // Fetched once and used for all 40 turns, which works because the tab's body stays up
    // throughout.
    QObject *model = page.floorSheetModel();
    if (!model)
        qFatal("the floor sheet tab has no model");
    bench::FrameTimes frames;
    int rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            // Alternates forward and back, so the sheet moves between two neighbouring pages and
            // never runs past either end.
            const bool forward = i % 2 == 0;
            frames.time([&] {
                QMetaObject::invokeMethod(model, forward ? "nextPage" : "previousPage");
                // The wait is part of the measured time, as it covers fetching and decoding. It
                // looks at loading right after the call, so the model has to raise that flag
                // before nextPage or previousPage returns.
                page.settle([&] { return !model->property("loading").toBool(); }, "the next page");
                QCoreApplication::sendPostedEvents();
                page.draw();
            });
            const auto *table = model->property("rows").value<QObject *>();
            // Read outside the timing, and 0 if the model has no table. Only the count after the
            // last turn is kept, and that is what the check below compares with the page size.
            rows = table ? table->property("count").toInt() : 0;
        }
    }
    frames.report(state, 16);
    state.counters["rows"] = rows;
    if (rows != FloorSheetRepository::PageSize)
        state.SkipWithError("the page does not hold 100 trades");
}
BENCHMARK(BM_DeskStockPage_FloorSheetPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Hands over loadAppFonts itself rather than calling it here, so the runner decides when the
    // fonts load.
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
