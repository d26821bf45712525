/*
 * Answers market reads from the REST API and hands out live lists backed by two hubs. The hubs are
 * made on demand from the shared client, event hub and cache store, and stay owned here until
 * dispose() or destruction. One-off reads follow a common path: copy what they need into locals,
 * await the reply, check its status and shape, then map the JSON to models. Replies that can't be
 * used are logged and raised, so callers can tell a failure from an empty result.
 */
#include "market/repositories/stockrepositoryv2.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "market/models/replyrows.h"
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/fetchstatuserror.h"
#include "market/repositories/marketrecordsfetch.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

#include <stdexcept>

namespace tessaron {

namespace {

// The object rows of a price-history page.
QList<PriceHistoryModel> priceRows(const QJsonValue &content)
{
    // Content that is not an array gives no rows, and elements that are not objects are skipped;
    // neither raises an error.
    QList<PriceHistoryModel> rows;
    if (!content.isArray())
        return rows;
    // Checks the raw array size before any row is mapped, so skipped elements count towards the
    // limit too.
    checkReplyRows(content.toArray().size(), QStringLiteral("content"));
    for (const QJsonValue &row : content.toArray()) {
        if (row.isObject())
            rows.append(PriceHistoryModel::fromApi(row.toObject()));
    }
    return rows;
}

} // namespace

StockRepositoryV2::StockRepositoryV2(Lazy<Firestore> firestore, std::shared_ptr<RestClient> rest,
    std::shared_ptr<MarketSseHub> live, std::shared_ptr<BoxStore> boxes, Clock &clock,
    std::shared_ptr<PerformanceService> performance)
    : StockRepository(std::move(firestore)),
      m_rest(std::move(rest)),
      m_live(std::move(live)),
      m_boxes(std::move(boxes)),
      m_clock(clock),
      m_performance(std::move(performance))
{
}

StockRepositoryV2::~StockRepositoryV2()
{
    // A QCoro task runs at once up to its first wait, so both hubs have left this object before
    // its members are destroyed. If dispose() already took them, there is nothing left to wait
    // for.
    startDetached(dispose());
}

StockListStream *StockRepositoryV2::getAllStocksStream()
{
    // Later calls return the same hub, so its listeners share one feed. The pointer is valid until
    // dispose() or destruction. The empty decoder makes the hub use its default one.
    if (!m_stocks) {
        m_stocks = std::make_unique<StocksHub>(
            m_rest, m_live, m_boxes, m_clock, StockSnapshotDecodeQueue::Decoder {}, m_performance);
    }
    return m_stocks.get();
}

// Both index getters go through here, because the sectors list belongs to the indices hub and a
// second hub would split the two.
IndicesHub *StockRepositoryV2::indicesHub()
{
    if (!m_indices) {
        m_indices = std::make_unique<IndicesHub>(m_rest, m_live, m_boxes, m_clock);
    }
    return m_indices.get();
}

MarketIndexListStream *StockRepositoryV2::getMarketIndicesStream()
{
    return indicesHub();
}

MarketIndexListStream *StockRepositoryV2::getSectorsStream()
{
    return indicesHub()->sectors();
}

QCoro::Task<QList<StockModel>> StockRepositoryV2::fetchAllStocks()
{
    // Copies kept in the coroutine frame: nothing after the first wait touches the repository,
    // which may be destroyed meanwhile.
    const std::shared_ptr<RestClient> rest = m_rest;
    const std::shared_ptr<PerformanceService> performance = m_performance;
    RestResponse response;
    try {
        QCoro::Task<RestResponse> request = rest->get(QStringLiteral("/api/stocks"));
        response = co_await std::move(request);
    } catch (...) {
        AppLogger::e(QStringLiteral("StockRepositoryV2: /api/stocks failed"), errorText(std::current_exception()));
        throw;
    }
    // Read now because the response is moved into decodeReply() before the warning below needs the
    // status.
    const int status = response.statusCode;
    // A failed load is not an empty market: callers keep what they show.
    std::optional<QList<StockModel>> stocks;
    // An AppException here also covers a 200 whose body holds no list, so the logged status can be
    // 200. Both handlers rethrow, which means the optional is filled whenever the return is
    // reached.
    try {
        QCoro::Task<QList<StockModel>> decoding = StocksHub::decodeReply(std::move(response), performance);
        stocks = co_await std::move(decoding);
    } catch (const AppException &) {
        AppLogger::w(QStringLiteral("StockRepositoryV2: /api/stocks non-200 (%1)").arg(status));
        throw;
    } catch (const TooManyRowsError &error) {
        logRefusal(QStringLiteral("StockRepositoryV2: /api/stocks failed"), error);
        throw;
    }
    co_return std::move(*stocks);
}

QCoro::Task<std::optional<StockModel>> StockRepositoryV2::getStockBySymbol(QString symbol)
{
    const std::shared_ptr<RestClient> rest = m_rest;
    const QString upper = symbol.toUpper();
    QString path;
    try {
        path = QStringLiteral("/api/stocks/") + restPathSegment(upper);
    } catch (const std::invalid_argument &) {
        co_return std::nullopt; // names no security
    }
    QCoro::Task<RestResponse> request = getLoggingFailure(
        rest, path, {}, QStringLiteral("StockRepositoryV2: getStockBySymbol failed (%1)").arg(upper));
    const RestResponse response = co_await std::move(request);
    // Tested before a body is required, so an unknown symbol gives nothing whatever the 404 reply
    // contains.
    if (response.statusCode == 404)
        co_return std::nullopt; // no such security
    const QJsonObject body
        = requireObjectBody(response, QStringLiteral("StockRepositoryV2: getStockBySymbol non-200 (%1)"));
    const QJsonValue stock = body.value(QLatin1StringView("stock"));
    // An object without a "stock" object is raised as an error, to keep it apart from an unknown
    // symbol.
    if (!stock.isObject()) {
        AppLogger::w(QStringLiteral("StockRepositoryV2: getStockBySymbol without a stock (%1)").arg(upper));
        throw AppException::fromStatusCode(response.statusCode);
    }
    co_return mapBackendStock(stock.toObject());
}

QCoro::Task<PriceHistoryResult> StockRepositoryV2::fetchPriceHistory(
    std::optional<QString> symbol, std::optional<int> cursor)
{
    const std::shared_ptr<RestClient> rest = m_rest;
    // A missing symbol and an empty one both select the path for all securities; the word "all" is
    // used only in log texts.
    const QString upper = symbol.value_or(QString()).toUpper();
    const QString named = upper.isEmpty() ? QStringLiteral("all") : upper;
    const QString path = upper.isEmpty() ? QStringLiteral("/api/price-history")
                                         : QStringLiteral("/api/price-history/by-symbol/") + restPathSegment(upper);
    const int page = cursor.value_or(1);
    const RestQuery query {{QStringLiteral("page"), QString::number(page)},
        {QStringLiteral("size"), QString::number(PriceHistoryPageSize)}};
    QCoro::Task<RestResponse> request = getLoggingFailure(
        rest, path, query, QStringLiteral("StockRepositoryV2: price-history failed (%1)").arg(named));
    const RestResponse response = co_await std::move(request);
    const std::optional<QJsonObject> body = objectBody(response);
    if (!body) {
        AppLogger::w(
            QStringLiteral("StockRepositoryV2: price-history non-200 (%1) for %2").arg(response.statusCode).arg(named));
        throw FetchStatusError(QStringLiteral("Price history fetch failed: status="), response.statusCode);
    }
    PriceHistoryResult result;
    result.rows = readLoggingRefusal(QStringLiteral("StockRepositoryV2: price-history failed (%1)").arg(named),
        [&body] { return priceRows(body->value(QLatin1StringView("content"))); });
    // First estimate, used when the reply has no usable pagination: 30 rows suggest another page,
    // 12 mean the end. It counts the rows left after priceRows() skipped non-objects.
    result.hasMore = result.rows.size() == PriceHistoryPageSize;
    const QJsonValue pagination = body->value(QLatin1StringView("pagination"));
    if (pagination.isObject()) {
        const QJsonObject p = pagination.toObject();
        const qint64 totalPages = asInt(p.value(QLatin1StringView("totalPages"))).value_or(0);
        // A positive page total overrides the estimate: of 5 pages, currentPage 4 has more and 5
        // has not. A missing currentPage reads as 0 and so counts as having more.
        if (totalPages > 0)
            result.hasMore = asInt(p.value(QLatin1StringView("currentPage"))).value_or(0) < totalPages;
    }
    // Counted from the page that was asked for, not from the reply's currentPage.
    if (result.hasMore)
        result.nextCursor = page + 1;
    co_return result;
}

QCoro::Task<> StockRepositoryV2::dispose()
{
    // Taken out first: the repository may be gone before the waits end.
    std::unique_ptr<StocksHub> stocks = std::move(m_stocks);
    std::unique_ptr<IndicesHub> indices = std::move(m_indices);
    // A hub that was never requested is null and skipped. The local pointers keep both hubs alive
    // until the coroutine ends, so neither is destroyed during its own wait.
    if (stocks) {
        QCoro::Task<> disposing = stocks->dispose();
        co_await std::move(disposing);
    }
    if (indices) {
        QCoro::Task<> disposing = indices->dispose();
        co_await std::move(disposing);
    }
}

} // namespace tessaron
