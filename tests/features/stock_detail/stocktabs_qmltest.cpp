/*
 * Supplies canned answers for the stock tabs in place of the real services. The symbol in a
 * request picks the outcome: ordinary data, an empty answer, a failure, or data that changes from
 * one read to the next. The override object puts the four fakes into a container, while price
 * history takes another way in, through a function that the folder's stock repository calls. Read
 * counters live in the fakes, so a second read can be told from a first.
 */
#include "core/errors/appexception.h"
#include "features/home/dividends.h"
#include "features/stock_detail/companynews.h"
#include "features/stock_detail/marketdepth.h"
#include "livestockfakes.h"
#include "market/repositories/floorsheetrepository.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>

namespace {

using namespace tessaron;

// NABIL has eight levels a side (3,000 against 1,000 units); GROWING the
// same levels with totals of 1,330 against 1,000 units, then 1,247 from its
// second read; QUIET an empty book; any other symbol's load fails.
class CannedDepth final : public MarketDepthService {
public:
    QCoro::Task<MarketDepthResponse> getMarketDepth(QString symbol) override
    {
        if (symbol == u"QUIET")
            co_return MarketDepthResponse {};
        // Thrown inside a coroutine, so the error reaches the caller when it awaits the task.
        if (symbol != u"NABIL" && symbol != u"GROWING")
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Symbol not traded"));
        MarketDepthResponse response;
        // Buys fall from 1000 to 993 and sells rise from 1001 to 1008, so the best price comes
        // first on both sides. Quantities grow from 100 to 800 with depth.
        for (int i = 0; i < 8; ++i) {
            DepthOrder buy;
            buy.orderBookOrderPrice = 1000 - i;
            buy.orderCount = i + 1;
            buy.quantity = 100 * (i + 1);
            response.marketDepth.buyMarketDepthList.append(buy);
            // Copies count and quantity, so the two sides differ in price alone.
            DepthOrder sell = buy;
            sell.orderBookOrderPrice = 1001 + i;
            response.marketDepth.sellMarketDepthList.append(sell);
        }
        // Set apart from the levels, which add up to 3,600 a side; a total summed from the rows
        // would therefore show a different figure.
        response.totalBuyQty = 3000;
        response.totalSellQty = 1000;
        if (symbol == u"GROWING") {
            response.totalBuyQty = 1330;
            // The counter goes up before the comparison: the first read gives 1000, every later
            // one 1247. The buy side's share drops from about 57% to about 52%, which makes a
            // refresh visible.
            response.totalSellQty = ++m_growingReads == 1 ? 1000 : 1247;
        }
        co_return response;
    }

private:
    int m_growingReads = 0;
};

// NABIL: three announcements, the first with markup and entities in its
// headline and body; EMPTY none; FRESH two, the first headed "Read N" on its
// N-th read; anything else fails.
class CannedNews final : public CompanyNewsService {
public:
    QCoro::Task<QList<CompanyNewsItem>> getCompanyNews(QString symbol) override
    {
        if (symbol == u"EMPTY")
            co_return {};
        if (symbol == u"FRESH") {
            const QVariantList news {QVariantMap {{"headline", QStringLiteral("Read %1").arg(++m_freshReads)},
                                         {"submittedDate", "2024-05-03"}},
                QVariantMap {{"headline", "Older"}, {"submittedDate", "2024-05-01"}}};
            // Goes through the real parser, so the fake hands over the service's nested payload
            // rather than finished items.
            co_return parseCompanyNews(QVariantMap {{"data", QVariantMap {{"news", news}}}});
        }
        if (symbol != u"NABIL")
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Exception: Unknown symbol"));
        // The first item has markup, entities and a padded source; the second has a body of
        // nothing but tags and only a modified date; the third lacks a headline.
        co_return parseCompanyNews(QJsonDocument::fromJson(R"({"data": {"news": [
            {"headline": "<b>Bonus</b> shares proposed", "body": "<p>First.</p>\n<p>Second&nbsp;&amp; <b>last</b>.</p>",
             "newsType": "Dividend", "newsSource": " NEPSE ", "submittedDate": "2024-05-03"},
            {"headline": "Quarterly report", "body": "<div><br/></div>", "newsType": "OTHERS",
             "modifiedDate": "2024-05-01T10:00:00"},
            {"body": "No headline"}]}})")
                                       .toVariant());
    }

private:
    int m_freshReads = 0;
};

// The total is derived, 10 + 5.26 = 15.26 for example. The fiscalYearBs text is the same for all
// entries, so only fiscalYearAd tells them apart.
DividendEntry dividend(const char *year, double bonus, double cash, std::optional<QString> bookClosure)
{
    DividendEntry entry;
    entry.fiscalYearAd = QString::fromLatin1(year);
    entry.fiscalYearBs = QStringLiteral("2079/80");
    entry.bonusPct = bonus;
    entry.cashPct = cash;
    entry.totalDividendPct = bonus + cash;
    entry.bookClosureDateAd = std::move(bookClosure);
    return entry;
}

// NABIL: three years out of order, one without a book closure date and one
// with an empty one; REVISED two, the latest's bonus N% on its N-th read;
// NONE has none; FAIL's fetch fails.
class CannedStockDividends final : public DividendService {
public:
    QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString, std::optional<QString>) override { co_return {}; }
    // The count argument is ignored: the whole list comes back whatever was asked for.
    QCoro::Task<QList<DividendEntry>> getRecentDividends(QString symbol, int) override
    {
        if (symbol == u"FAIL")
            throw AppException(AppExceptionKind::timeout, QStringLiteral("The request timed out. Please try again."));
        if (symbol == u"REVISED") {
            // The cash part stays at 10, so the latest total reads 11 on the first fetch and 12 on
            // the second.
            co_return QList {dividend("2023/24", ++m_revisedReads, 10, QStringLiteral("2024-11-02")),
                dividend("2022/23", 5, 5, QStringLiteral("2023-10-01"))};
        }
        // An unlisted symbol gets an empty list here, whereas the depth and news fakes fail for
        // one.
        if (symbol != u"NABIL")
            co_return {};
        // The middle entry is the latest year. A missing optional and one that holds an empty
        // string are different values, and both occur as the book closure date.
        co_return QList {dividend("2022/23", 10, 5.26, std::nullopt),
            dividend("2023/24", 0, 12, QStringLiteral("2024-11-02")), dividend("2021/22", 5, 5, QString())};
    }

private:
    int m_revisedReads = 0;
};

// A null broker leaves that side unset instead of giving it an empty id. The amount is derived:
// 150 at 1234.5 makes 185,175.
FloorSheetItem trade(qint64 id, const char *symbol, const char *buyer, const char *seller, qint64 quantity, double rate)
{
    FloorSheetItem item;
    item.contractId = id;
    item.symbol = QString::fromLatin1(symbol);
    if (buyer)
        item.buyerBroker = BrokerInfo {QString::fromLatin1(buyer), QStringLiteral("Broker ") + QLatin1String(buyer)};
    if (seller)
        item.sellerBroker = BrokerInfo {QString::fromLatin1(seller), QStringLiteral("Broker ") + QLatin1String(seller)};
    item.quantity = quantity;
    item.rate = rate;
    item.amount = double(quantity) * rate;
    return item;
}

// Three pages of 100 trades; a page holds its number's trades, the first
// without a buyer. "FAIL" fails; "EMPTY" has none.
class CannedFloorSheet final : public FloorSheetRepository {
public:
    CannedFloorSheet() : FloorSheetRepository(nullptr) { }
    QCoro::Task<FloorSheetResult> fetchFloorSheet(int page, FloorSheetRequest request) override
    {
        if (request.symbol == u"FAIL")
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Server error"));
        FloorSheetResult result;
        if (request.symbol == u"EMPTY")
            co_return result;
        // Ids derive from the page, 11 to 13 on page 1 and 21 to 23 on page 2, so they stay
        // distinct over the three pages. The third symbol carries markup, to show whether it is
        // displayed as plain text.
        result.items = {trade(page * 10 + 1, "NABIL", nullptr, "58", 150, 1234.5),
            trade(page * 10 + 2, "NABIL", "21", "7", 20, 1240), trade(page * 10 + 3, "<b>X</b>", "4", "58", 5, 1000)};
        // The server's broker filters.
        result.items.removeIf([&request](const FloorSheetItem &item) {
            // A missing broker becomes an empty id, which never equals a filter that is set, so
            // filtering by buyer drops the first trade.
            const auto member = [](const std::optional<BrokerInfo> &broker) { return broker ? broker->id : QString(); };
            // An empty filter removes nothing, and two filters must both match: seller 58 keeps
            // the first and third trades, and adding buyer 4 leaves the third.
            return (!request.buyerMemberId.isEmpty() && member(item.buyerBroker) != request.buyerMemberId)
                || (!request.sellerMemberId.isEmpty() && member(item.sellerBroker) != request.sellerMemberId);
        });
        // Summary and page count stay the same whatever the filter removed.
        result.summary = {5000000, 12345678, 321};
        result.pagination = {page, 3, 300, 100};
        co_return result;
    }
};

// Counts back in time: n = 0 is 2025-01-09 and n = 9 is 2024-12-31. The close is 1000 + n, so it
// identifies the day.
PriceHistoryModel day(int n, double changePercent, qint64 volume)
{
    PriceHistoryModel model;
    model.symbol = QStringLiteral("NABIL");
    model.date = QDate(2025, 1, 9).addDays(-n).toString(Qt::ISODate);
    model.close = 1000 + n;
    model.changePercent = changePercent;
    model.volume = volume;
    model.turnover = double(volume) * model.close;
    return model;
}

// NABIL's history: two pages of 30 days, the first with the edge figures;
// BROKEN's second page fails.
const test::QmlTestOverride stockTabFakes("features/stock_detail", [](ProviderContainer &container) {
    // The fakes are made within the call, so each container gets new ones with counters at zero.
    // The explicit base type is needed because make_shared yields the derived one.
    container.overrideWithValue<MarketDepthService>(marketDepthServiceProvider, std::make_shared<CannedDepth>());
    container.overrideWithValue<CompanyNewsService>(companyNewsServiceProvider, std::make_shared<CannedNews>());
    container.overrideWithValue<DividendService>(dividendServiceProvider, std::make_shared<CannedStockDividends>());
    container.overrideWithValue<FloorSheetRepository>(
        floorSheetRepositoryProvider, std::make_shared<CannedFloorSheet>());
});

} // namespace

namespace tessaron::test {

// The folder's one stock repository (stockdetail_qmltest.cpp) reads its
// price history here.
QCoro::Task<PriceHistoryResult> cannedPriceHistory(std::optional<QString> symbol, std::optional<int> cursor)
{
    // The cursor is simply the page number, and a request without one means the first page.
    const int page = cursor.value_or(1);
    // The first page of BROKEN loads as NABIL's does, so the failure comes only when more rows are
    // asked for.
    if (symbol == u"BROKEN" && page == 2)
        throw AppException(AppExceptionKind::unknown, QStringLiteral("Server error"));
    if (symbol != u"NABIL" && symbol != u"BROKEN")
        co_return PriceHistoryResult {};
    PriceHistoryResult result;
    // The fourth day fell too little to show.
    const double changes[] = {0.0, -0.5, 1.25, -0.004};
    // Just below a lakh, exactly a lakh and exactly a crore, the points where the written unit can
    // change.
    const qint64 volumes[] = {99999, 100000, 10000000};
    for (int i = 0; i < 30; ++i) {
        // Runs on across pages: the second page starts at n = 30, which is 2024-12-10.
        const int n = (page - 1) * 30 + i;
        // The edge figures go by i, not n, so they open whichever page is asked for. The bounds 4
        // and 3 match the array lengths and must change with them.
        result.rows.append(day(n, i < 4 ? changes[i] : 0.1, i < 3 ? volumes[i] : 500));
    }
    // Page 1 points on to cursor 2; page 2 ends the history and leaves the cursor unset.
    result.hasMore = page < 2;
    if (result.hasMore)
        result.nextCursor = page + 1;
    co_return result;
}

} // namespace tessaron::test
