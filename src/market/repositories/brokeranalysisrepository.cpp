/*
 * Builds the top buy, holding and sell lists for one broker or one stock from pairs of
 * broker-analysis replies. Each public fetch wraps a private coroutine that does the work and may
 * throw, and turns what it throws into a failure response. The worker starts both page requests
 * before awaiting either, looks up broker names, then filters, ranks and cuts the rows and
 * converts them to entries. Missing broker names are not an error: they fall back to the id or
 * stay as they came. The data date comes from the replies, with the clock as the last resort.
 */
#include "market/repositories/brokeranalysisrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/time/markettime.h"
#include "market/models/replyrows.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/marketrecordsfetch.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace {

// Works on its own copy, so the caller's rows keep the order of the reply. Less must be a strict
// ordering, as std::sort requires; rows it finds equal may end up in either order.
template <typename Less> QList<AccDistEntry> sortedTop(QList<AccDistEntry> rows, qsizetype count, Less less)
{
    std::sort(rows.begin(), rows.end(), less);
    // Without this test, resize would pad a short list with default rows: 3 rows and a count of 10
    // would become 10.
    if (rows.size() > count)
        rows.resize(count);
    return rows;
}

// Rank orders. Rows equal on the ranked figure stand by the other figure of
// their side, largest first, so a tie never shows the smaller amount above.
bool byBought(const AccDistEntry &a, const AccDistEntry &b)
{
    return a.buyAmt != b.buyAmt ? a.buyAmt > b.buyAmt : a.buyQty > b.buyQty;
}

bool bySold(const AccDistEntry &a, const AccDistEntry &b)
{
    return a.sellAmt != b.sellAmt ? a.sellAmt > b.sellAmt : a.sellQty > b.sellQty;
}

bool bySharesBought(const AccDistEntry &a, const AccDistEntry &b)
{
    return a.buyQty != b.buyQty ? a.buyQty > b.buyQty : a.buyAmt > b.buyAmt;
}

// Ranks by bought minus sold: 300 bought and 50 sold keeps 250, and stands above 900 bought and
// 800 sold, which keeps 100. Equal rests are ordered by the net amount.
bool bySharesKept(const AccDistEntry &a, const AccDistEntry &b)
{
    const qint64 keptA = a.buyQty - a.sellQty;
    const qint64 keptB = b.buyQty - b.sellQty;
    return keptA != keptB ? keptA > keptB : a.buyAmt - a.sellAmt > b.buyAmt - b.sellAmt;
}

template <typename Build> QList<BrokerStockEntry> build(const QList<AccDistEntry> &rows, Build builder)
{
    QList<BrokerStockEntry> entries;
    entries.reserve(rows.size());
    for (const AccDistEntry &row : rows)
        entries.append(builder(row));
    return entries;
}

// " 58 " gives 58; an empty id, one with letters or one too large for 64 bits gives nothing.
std::optional<qint64> memberNumber(const QString &id)
{
    bool ok = false;
    const qint64 number = id.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// Rethrows the stored exception to tell failures of the REST client from the rest, as the two get
// different message prefixes. The id and name are passed on as given, so the name may be empty.
BrokerAnalysisResponse failureFrom(const std::exception_ptr &error, const QString &operation, const QString &id,
    const QString &name, const QString &timeframe)
{
    AppLogger::e(QStringLiteral("BrokerAnalysisRepository.") + operation, errorText(error));
    try {
        std::rethrow_exception(error);
    } catch (const RestFailure &failure) {
        return BrokerAnalysisResponse::failure(
            id, name, timeframe, QStringLiteral("Network error: ") + failure.appException().message());
    } catch (...) {
        return BrokerAnalysisResponse::failure(id, name, timeframe, QStringLiteral("Error: ") + errorText(error));
    }
}

} // namespace

// The clock is kept by reference and must outlive the repository.
BrokerAnalysisRepository::BrokerAnalysisRepository(
    std::shared_ptr<RestClient> client, Lazy<BrokerHousesByIdNotifier> brokerHouses, Clock &clock)
    : m_client(std::move(client)), m_brokerHouses(std::move(brokerHouses)), m_clock(clock)
{
}

BrokerAnalysisRepository::~BrokerAnalysisRepository() = default;

std::optional<QDateTime> BrokerAnalysisRepository::parseDateRangeEnd(const QString &dateRange)
{
    static const QRegularExpression pattern(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
    QString last;
    auto it = pattern.globalMatch(dateRange);
    // Each match replaces the one before, so a range "from - to" yields its end and a single date
    // yields itself.
    while (it.hasNext())
        last = it.next().captured();
    if (last.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(last, QStringLiteral("yyyy-MM-dd"));
    // The pattern checks digits only, so a month 13 gets this far. It gives nothing; an earlier
    // date in the text is not tried instead.
    if (!date.isValid())
        return std::nullopt;
    // The day of the data is a market day: midnight on the market's clock.
    return QDateTime(date, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

QList<AccDistEntry> BrokerAnalysisRepository::joinBrokerNames(
    QList<AccDistEntry> rows, const QHash<qint64, BrokerHouse> &houses)
{
    if (rows.isEmpty() || houses.isEmpty())
        return rows;
    for (AccDistEntry &row : rows) {
        if (!row.brokerName.isEmpty())
            continue;
        const auto number = memberNumber(row.brokerId);
        // cend() also stands for an id that is no number, so the one test below covers both that
        // and an unknown house.
        const auto house = number ? houses.constFind(*number) : houses.cend();
        if (house != houses.cend())
            row.brokerName = house->name;
    }
    return rows;
}

BrokerAnalysisRepository::Page BrokerAnalysisRepository::readPage(const RestResponse &response)
{
    Page page;
    const QJsonObject body = requireObjectBody(response, QStringLiteral("BrokerAnalysisRepository: non-200 (%1)"));
    // A missing "content", or one that is not an array, reads as an empty array, so the page has
    // no rows but is not a failure.
    const QJsonArray content = body.value(QLatin1String("content")).toArray();
    // Checked before any entry is built, on the raw length, which includes elements that are
    // skipped below.
    checkReplyRows(content.size(), QStringLiteral("content"));
    for (const QJsonValue &row : content) {
        if (row.isObject())
            page.rows.append(AccDistEntry::fromRest(row.toObject()));
    }
    const QJsonValue range = body.value(QLatin1String("dateRange"));
    // Without a usable range the date stays unset, and the caller takes the other page's date or
    // the current time.
    if (range.isString() && !range.toString().isEmpty())
        page.date = parseDateRangeEnd(range.toString());
    return page;
}

QDateTime BrokerAnalysisRepository::nowInNepal() const
{
    return MarketTime::toNepal(m_clock.now());
}

QCoro::Task<BrokerAnalysisRepository::Page> BrokerAnalysisRepository::fetchPage(QString path, RestQuery query)
{
    QCoro::Task<RestResponse> call = m_client->get(path, query);
    const RestResponse response = co_await std::move(call);
    co_return readPage(response);
}

// Prefers the given name, then the name of the broker house, then the id. For id "58" and no name,
// the result is the name of house 58, or "58" if there is none. It does not fail when the lookup
// does.
QCoro::Task<QString> BrokerAnalysisRepository::resolveBrokerName(QString brokerId, QString brokerName)
{
    if (!brokerName.isEmpty())
        co_return brokerName;
    const auto number = memberNumber(brokerId);
    if (!number)
        co_return brokerId;
    try {
        QCoro::Task<QHash<qint64, BrokerHouse>> lookup = brokerHousesById(m_brokerHouses);
        const QHash<qint64, BrokerHouse> houses = co_await std::move(lookup);
        const auto house = houses.constFind(*number);
        if (house != houses.cend())
            co_return house->name;
    } catch (...) {
        // Without the house list the id stands in for the name.
    }
    co_return brokerId;
}

// The work sits in a separate coroutine so that one catch covers the requests, the reading of the
// replies and the building of the lists.
QCoro::Task<BrokerAnalysisResponse> BrokerAnalysisRepository::fetchBrokerAnalysis(
    QString brokerId, QString brokerName, AccDistTimeframe timeframe)
{
    try {
        QCoro::Task<BrokerAnalysisResponse> work = brokerAnalysis(brokerId, brokerName, timeframe);
        BrokerAnalysisResponse response = co_await std::move(work);
        co_return response;
    } catch (...) {
        co_return failureFrom(std::current_exception(), QStringLiteral("fetchBrokerAnalysis"), brokerId, brokerName,
            accdisttimeframe::key(timeframe));
    }
}

QCoro::Task<BrokerAnalysisResponse> BrokerAnalysisRepository::brokerAnalysis(
    QString brokerId, QString brokerName, AccDistTimeframe timeframe)
{
    const QString path
        = QStringLiteral("/api/broker-analysis/brokers/") + restPathSegment(brokerId) + QStringLiteral("/holdings");
    // Capturing by reference is fine here, since timeframe lives in the coroutine frame and the
    // lambda is called only within this function.
    const auto query = [&timeframe](const char *sort) {
        return RestQuery {{QStringLiteral("duration"), accdisttimeframe::duration(timeframe)},
            {QStringLiteral("sort"), QString::fromLatin1(sort)},
            {QStringLiteral("size"), QString::number(BrokerListSize)}};
    };
    // Both sides at once.
    QCoro::Task<Page> accTask = fetchPage(path, query("acc"));
    // QCoro tasks run from the call up to their first wait, so this request goes out before the
    // first reply is awaited. If either page fails, the whole analysis fails.
    QCoro::Task<Page> distTask = fetchPage(path, query("dist"));
    const Page acc = co_await std::move(accTask);
    const Page dist = co_await std::move(distTask);
    QCoro::Task<QString> nameTask = resolveBrokerName(brokerId, brokerName);
    const QString name = co_await std::move(nameTask);

    BrokerAnalysisResponse response;
    response.success = true;
    response.brokerId = brokerId;
    response.brokerName = name;
    response.timeframe = accdisttimeframe::key(timeframe);
    // The accumulation page's date comes first, then the distribution page's. Only when neither
    // has one does the current Nepal time stand in.
    response.updatedAt = acc.date ? acc.date : (dist.date ? dist.date : nowInNepal());
    // Buys come from the "acc" page and sells from the "dist" page; each is ranked again here by
    // amount.
    response.topBuyStocks = build(sortedTop(acc.rows, BrokerListSize, byBought), &BrokerStockEntry::fromAccDistForBuy);
    QList<AccDistEntry> holding;
    // Walks the unsorted page, so holdings keep the order of the reply. A row with as many shares
    // sold as bought is not a holding.
    for (const AccDistEntry &row : acc.rows) {
        if (row.buyQty > row.sellQty && holding.size() < BrokerListSize)
            holding.append(row);
    }
    response.topHoldingStocks = build(holding, &BrokerStockEntry::fromAccDistForHolding);
    response.topSellStocks = build(sortedTop(dist.rows, BrokerListSize, bySold), &BrokerStockEntry::fromAccDistForSell);
    co_return response;
}

QCoro::Task<BrokerAnalysisResponse> BrokerAnalysisRepository::fetchStockBrokerAnalysis(
    QString symbol, AccDistTimeframe timeframe)
{
    try {
        QCoro::Task<BrokerAnalysisResponse> work = stockAnalysis(symbol, timeframe);
        BrokerAnalysisResponse response = co_await std::move(work);
        co_return response;
    } catch (...) {
        co_return failureFrom(std::current_exception(), QStringLiteral("fetchStockBrokerAnalysis"), symbol, symbol,
            accdisttimeframe::key(timeframe));
    }
}

// Both endpoints get the same query. The upper-cased symbol serves as the broker id and name of
// the response, while a failure response carries the symbol as the caller wrote it.
QCoro::Task<BrokerAnalysisResponse> BrokerAnalysisRepository::stockAnalysis(QString symbol, AccDistTimeframe timeframe)
{
    const QString upper = symbol.toUpper();
    const RestQuery query {{QStringLiteral("duration"), accdisttimeframe::duration(timeframe)},
        {QStringLiteral("symbol"), upper}, {QStringLiteral("size"), QString::number(StockListSize)}};
    QCoro::Task<Page> buyersTask = fetchPage(QStringLiteral("/api/broker-analysis/accumulation"), query);
    QCoro::Task<Page> sellersTask = fetchPage(QStringLiteral("/api/broker-analysis/distribution"), query);
    const Page buyers = co_await std::move(buyersTask);
    const Page sellers = co_await std::move(sellersTask);

    QHash<qint64, BrokerHouse> houses;
    try {
        QCoro::Task<QHash<qint64, BrokerHouse>> lookup = brokerHousesById(m_brokerHouses);
        // If the lookup throws, houses stays empty and joinBrokerNames returns the rows unchanged,
        // so the lists are still built.
        houses = co_await std::move(lookup);
    } catch (...) {
        // Rows keep the names they came with.
    }
    const QList<AccDistEntry> buyRows = joinBrokerNames(buyers.rows, houses);
    const QList<AccDistEntry> sellRows = joinBrokerNames(sellers.rows, houses);

    QList<AccDistEntry> bought;
    QList<AccDistEntry> holding;
    // A broker can be in both lists: 80 bought and 50 sold counts as bought and holding, 50 bought
    // and 80 sold only as bought.
    for (const AccDistEntry &row : buyRows) {
        if (row.buyQty > 0)
            bought.append(row);
        if (row.buyQty > row.sellQty)
            holding.append(row);
    }
    QList<AccDistEntry> sold;
    for (const AccDistEntry &row : sellRows) {
        // Brokers that sold nothing are left out, so the sell list may be shorter than
        // StockListSize or empty.
        if (row.sellQty > 0)
            sold.append(row);
    }

    BrokerAnalysisResponse response;
    // Empty lists still count as success; only an exception leads to a failure response.
    response.success = true;
    response.brokerId = upper;
    response.brokerName = upper;
    response.timeframe = accdisttimeframe::key(timeframe);
    response.updatedAt = buyers.date ? buyers.date : (sellers.date ? sellers.date : nowInNepal());
    // Buyers of a stock are ranked by shares, unlike a broker's buys, which are ranked by amount.
    // The filtering came first, so rows that do not qualify take none of the 20 places.
    response.topBuyStocks = build(sortedTop(bought, StockListSize, bySharesBought), &BrokerStockEntry::forBuyOnStock);
    response.topHoldingStocks
        = build(sortedTop(holding, StockListSize, bySharesKept), &BrokerStockEntry::forHoldingOnStock);
    response.topSellStocks = build(sortedTop(sold, StockListSize, bySold), &BrokerStockEntry::forSellOnStock);
    co_return response;
}

} // namespace tessaron
