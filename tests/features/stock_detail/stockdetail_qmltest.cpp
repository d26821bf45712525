/*
 * Supplies the fake market behind the stock page's QML tests: a repository of stock records, a
 * service of detail documents and a QML singleton that drives both. The override at the end places
 * the two fakes in a provider container and hands that container to the singleton, which needs it
 * to deliver market summaries. The symbol asked for decides the outcome, so a test picks a
 * success, a missing stock or a failure by name. The singleton and its fakes live as long as the
 * process, so fetch counts carry over from one test to the next.
 */
#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "market/models/stockdetail.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockdetailservice.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QCoreApplication>
#include <QHash>
#include <QtQml/qqml.h>

#include <stdexcept>

namespace tessaron::test {
// Declared here without a header, so a change to the parameters of one of these functions has to
// be repeated here, or the calls below no longer link.
std::optional<StockDetail> companyInfoDetail(const QString &symbol);
QCoro::Task<PriceHistoryResult> cannedPriceHistory(std::optional<QString> symbol, std::optional<int> cursor);
int stockChartFetches(const QString &symbol);
} // namespace tessaron::test

namespace {

using namespace tessaron;

// The prices derive from ltp so that they agree with each other: 500 gives a previous close of
// 487.5, which is the fixed change of 12.5 below it, and a day range of 485 to 505. The change
// percent is a constant and does not follow ltp.
StockModel record(const QString &symbol, double ltp)
{
    StockModel s;
    s.symbol = symbol;
    s.securityName = symbol + QStringLiteral(" Bank Limited");
    s.companyName = s.securityName;
    s.sectorName = QStringLiteral("Commercial Banks");
    s.status = QStringLiteral("Yes");
    s.ltp = ltp;
    s.change = 12.5;
    s.changePercent = 2.5;
    s.previousClose = ltp - 12.5;
    s.openPrice = ltp - 10;
    s.highPrice = ltp + 5;
    s.lowPrice = ltp - 15;
    s.totalTradeQuantity = 45210;
    s.totalTradeValue = 2.3e7;
    s.fiftyTwoWeekHigh = ltp * 1.3;
    s.fiftyTwoWeekLow = ltp * 0.7;
    s.businessDate = QStringLiteral("2026-12-17");
    s.eps = 31.2;
    s.peRatio = 16.4;
    s.sharesOutstanding = 2.7e8;
    return s;
}

// The records the server has: NABIL, one whose texts carry tags, and a
// stock only the live list knows (its record fetch finds nothing).
class StockPageMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return liveList(); }
    // NABIL is 512 and falling here but 500 and rising in the record fetch, so a page's figures
    // tell which source it shows.
    QList<StockModel> liveList() const
    {
        StockModel live = record(QStringLiteral("NABIL"), 512);
        live.change = -3;
        live.changePercent = -0.58;
        return {live, record(QStringLiteral("LIVEONLY"), 210)};
    }
    // Finds nothing for an unknown symbol, LIVEONLY among them, which is a different outcome from
    // the timeout BROKEN throws. In a coroutine that exception is kept in the task and reaches the
    // caller when the task is awaited. BADDOC has a normal record; it is its document that fails.
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString symbol) override
    {
        if (symbol == QLatin1String("NABIL"))
            co_return record(symbol, 500);
        if (symbol == QLatin1String("BADDOC"))
            co_return record(symbol, 80);
        if (symbol == QLatin1String("BROKEN"))
            throw AppException::ofKind(AppExceptionKind::timeout);
        if (symbol == QLatin1String("TAGS")) {
            StockModel tagged = record(symbol, 100);
            // Markup in the texts lets a test see whether the page shows the tags as plain
            // characters or renders them.
            tagged.securityName = QStringLiteral("<b>Bold</b> Hydro");
            tagged.sectorName = QStringLiteral("<i>Hydro</i>");
            co_return tagged;
        }
        co_return std::nullopt;
    }
    // The streams are members and stay owned by this repository, so the pointers are valid only
    // while it lives.
    StockListStream *getAllStocksStream() override { return &m_stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString> symbol, std::optional<int> cursor) override
    {
        return test::cannedPriceHistory(std::move(symbol), cursor);
    }

private:
    StockListStream m_stocks;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

class StockPageDocuments final : public StockDetailService {
public:
    // Requests per symbol, including those that end in nothing or in a failure, because the count
    // goes up before the outcome is chosen.
    QHash<QString, int> fetches;
    QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol) override
    {
        ++fetches[symbol];
        // Asked before the names below, so a document from here takes precedence for any symbol,
        // NABIL included.
        if (auto companyInfo = test::companyInfoDetail(symbol))
            co_return companyInfo;
        if (symbol == QLatin1String("BADDOC"))
            throw AppException::ofKind(AppExceptionKind::timeout);
        if (symbol != QLatin1String("NABIL") && symbol != QLatin1String("TAGS"))
            co_return std::nullopt;
        StockDetail d;
        d.symbol = symbol;
        d.today.totalTrades = 1234;
        // The figures add up: 189,350,000 public and 81,150,000 promoter shares make 270,500,000,
        // which is exactly 70 and 30 percent.
        d.ownership.totalListedShares = 270'500'000;
        d.ownership.publicShares = 189'350'000;
        d.ownership.promoterShares = 81'150'000;
        d.ownership.publicPercentage = 70;
        d.ownership.promoterPercentage = 30;
        d.general.paidUpCapital = 2.7e10;
        d.general.marketCapitalization = 1.38e11;
        d.general.faceValue = 100;
        d.general.listingDate
            = symbol == QLatin1String("TAGS") ? QStringLiteral("<b>2010</b>") : QStringLiteral("2010-05-01");
        co_return d;
    }
};

// QML: StockPageFixture.setMarketOpen(true) opens the market and streams
// the live list; false closes it again.
class StockPageFixture : public QObject {
    Q_OBJECT
public:
    // One instance for the whole process, since QML is given its address and the override below
    // must reach the same object.
    static StockPageFixture &instance()
    {
        static StockPageFixture fixture;
        return fixture;
    }
    Q_INVOKABLE void setMarketOpen(bool open) { setMarket(open, QStringLiteral("2026-12-17")); }
    // The market summary with its own as-of label.
    Q_INVOKABLE void setMarket(bool open, const QString &asOf)
    {
        // Before a container is attached there is nothing to deliver to, so the call does nothing.
        if (!m_container)
            return;
        MarketSummary summary;
        summary.marketStatus = open ? QStringLiteral("open") : QStringLiteral("closed");
        summary.asOf = asOf;
        m_container->read(marketSummaryStreamProvider)->deliver(summary);
        // Runs the pending events, so that queued reactions to the new status come before the list
        // is published. Closing the market publishes no list.
        QCoreApplication::processEvents();
        if (open)
            market->getAllStocksStream()->publish(market->liveList());
    }
    void attach(ProviderContainer &container) { m_container = &container; }

    // How often a symbol's detail document and its price line were asked for.
    Q_INVOKABLE int documentFetches(const QString &symbol) const { return documents->fetches.value(symbol); }
    Q_INVOKABLE int chartFetches(const QString &symbol) const { return test::stockChartFetches(symbol); }

    std::shared_ptr<StockPageDocuments> documents = std::make_shared<StockPageDocuments>();

    std::shared_ptr<StockPageMarket> market = std::make_shared<StockPageMarket>();

private:
    // Not owned. It points at the container attached last, which must still be alive when
    // setMarket is called.
    ProviderContainer *m_container = nullptr;
};

// The lambda may run for several containers; each gets the same two fakes, and the fixture then
// follows the latest one.
const test::QmlTestOverride stockPageFakes("features/stock_detail", [](ProviderContainer &container) {
    StockPageFixture &fixture = StockPageFixture::instance();
    fixture.attach(container);
    // The function-local static makes the registration happen once, however often the lambda runs.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.StockDetailTesting", 1, 0, "StockPageFixture", &fixture);
    Q_UNUSED(registered);
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, fixture.market);
    container.overrideWithValue<StockDetailService>(stockDetailServiceProvider, fixture.documents);
});

} // namespace

#include "stockdetail_qmltest.moc"
