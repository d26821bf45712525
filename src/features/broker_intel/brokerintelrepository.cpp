/*
 * Reads the broker-intel lists from the REST service as coroutine tasks. Each fetch builds its
 * query and hands it either to paginated, which walks the pages and gathers the rows, or to
 * dateRange, which asks for a single row and keeps just the date field. Both go through
 * getPageData, which sends the request, retries once after a 429 and turns transport failures and
 * bad statuses into BrokerIntelException. Fields of the wrong type raise JsonReadError instead.
 */
#include "features/broker_intel/brokerintelrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "market/models/jsonreaderror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <chrono>
#include <cmath>
#include <exception>

namespace tessaron {

namespace {

using namespace std::chrono_literals;

const QString accumulatorsPath = QStringLiteral("/api/broker-intel/aggressive-accumulators");
const QString leadersPath = QStringLiteral("/api/broker-intel/distribution-leaders");

BrokerIntelApiRepository::Query biShareQuery(const std::optional<QString> &sector, AccDistTimeframe timeframe)
{
    BrokerIntelApiRepository::Query query {{QStringLiteral("duration"), accdisttimeframe::duration(timeframe)}};
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});
    return query;
}

// Nullopt means the field is missing or null; an empty string still counts as present, and
// paginated then stops looking for a value on later pages.
std::optional<QString> biTextForm(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromUtf8(value.toVariant().toJsonDocument().toJson(QJsonDocument::Compact));
}

// Missing and null give the fallback, while another type throws with the full path, such as
// pagination.totalPages. A fraction is cut towards zero: 2.9 reads as 2.
int biPageNumber(const QJsonObject &pagination, const QString &key, int fallback)
{
    const QJsonValue value = pagination.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    if (!value.isDouble())
        throw JsonReadError(QStringLiteral("pagination.") + key, QStringLiteral("expected a number"));
    return int(std::trunc(value.toDouble()));
}

// Call this only inside a catch block: std::current_exception() is null once the handler has
// ended.
QString biTransportSentence(const RestFailure &failure)
{
    const auto &reply = failure.response();
    if (reply && reply->statusCode == 503)
        return BrokerIntelApiRepository::preparingMessage();
    return safeErrorMessage(std::current_exception());
}

} // namespace

QString BrokerIntelApiRepository::preparingMessage()
{
    return QStringLiteral("Broker intelligence data is being prepared. Please try again shortly.");
}

// Path and query are taken by value so that the coroutine frame owns them across each suspension.
QCoro::Task<QJsonObject> BrokerIntelApiRepository::getPageData(QString path, Query query)
{
    RestResponse response;
    std::optional<QString> failed;
    try {
        // The query is passed without a move because the retry below sends it again.
        QCoro::Task<RestResponse> call = m_client->get(path, query);
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        AppLogger::e(QStringLiteral("BrokerIntel: ") + path + QStringLiteral(" failed"), error.message());
        failed = biTransportSentence(error);
    }
    if (failed)
        throw BrokerIntelException(*failed);
    // Only a 429 that arrives as a plain response is retried; one raised as RestFailure has
    // already ended the call above. A second 429 falls through to the last throw and reads
    // status=429.
    if (response.statusCode == 429) {
        AppLogger::i(QStringLiteral("BrokerIntel: 429 on ") + path + QStringLiteral("; backing off and retrying once"));
        co_await m_clock->sleep(1s);
        try {
            QCoro::Task<RestResponse> retry = m_client->get(path, query);
            response = co_await std::move(retry);
        } catch (const RestFailure &error) {
            AppLogger::e(QStringLiteral("BrokerIntel: ") + path + QStringLiteral(" retry failed"), error.message());
            failed = biTransportSentence(error); // a 503 reads the same after a retry
        }
        if (failed)
            throw BrokerIntelException(*failed);
    }
    // A 503 can come as a response or inside a RestFailure; both ways lead to the same sentence.
    if (response.statusCode == 503)
        throw BrokerIntelException(preparingMessage());
    if (response.statusCode == 200 && response.data.isObject())
        co_return response.data.toObject();
    throw BrokerIntelException(QStringLiteral("Failed to load (status=%1).").arg(response.statusCode));
}

template <typename Row>
QCoro::Task<BrokerIntelRows<Row>> BrokerIntelApiRepository::paginated(QString path, Query base, int pageSize)
{
    BrokerIntelRows<Row> result;
    int page = 1;
    int sent = 0;
    // The page number comes from the server, so it can't bound the loop alone. If each reply said
    // currentPage 1 of 3, page would go from 1 to 2 every time; sent ends that after 50 requests.
    // Reaching either limit returns the rows gathered so far without an error.
    while (page <= maxPages && sent < maxPages) {
        if (page > 1)
            co_await m_clock->sleep(100ms);
        // A fresh copy for each page, or page and size entries would pile up in the query.
        Query query = base;
        query.append({QStringLiteral("page"), QString::number(page)});
        query.append({QStringLiteral("size"), QString::number(pageSize)});
        ++sent;
        QCoro::Task<QJsonObject> call = getPageData(path, std::move(query));
        const QJsonObject body = co_await std::move(call);
        // The first page that carries a date range decides it.
        if (!result.dateRange)
            result.dateRange = biTextForm(body.value(QLatin1String("dateRange")));

        const QJsonValue content = body.value(QLatin1String("content"));
        if (!content.isUndefined() && !content.isNull() && !content.isArray())
            throw JsonReadError(QStringLiteral("content"), QStringLiteral("expected a list"));
        const QJsonArray items = content.toArray();
        if (result.rows.isEmpty())
            result.rows.reserve(items.size()); // later pages grow it as usual
        for (const QJsonValue &item : items) {
            // Entries that are not objects, or that fromJson gives no row for, are dropped, so
            // rows may hold fewer than the server sent.
            if (!item.isObject())
                continue;
            if (auto row = Row::fromJson(item.toObject()))
                result.rows.append(std::move(*row));
        }

        const QJsonValue paging = body.value(QLatin1String("pagination"));
        if (!paging.isUndefined() && !paging.isNull() && !paging.isObject())
            throw JsonReadError(QStringLiteral("pagination"), QStringLiteral("expected an object"));
        const QJsonObject pagination = paging.toObject();
        // Without pagination, page keeps the requested number and totalPages is 1, so the loop
        // ends here. With totalPages 3, pages 1 and 2 go on and page 3 stops.
        page = biPageNumber(pagination, QStringLiteral("currentPage"), page);
        const int totalPages = biPageNumber(pagination, QStringLiteral("totalPages"), 1);
        if (page >= totalPages)
            break;
        ++page;
        // An empty page ends the walk whatever totalPages says. The test is on items, not rows, so
        // a page whose entries were all dropped does not end it.
        if (items.isEmpty())
            break;
    }
    co_return result;
}

QCoro::Task<std::optional<QString>> BrokerIntelApiRepository::dateRange(Query base, QString path)
{
    base.append({QStringLiteral("page"), QStringLiteral("1")});
    base.append({QStringLiteral("size"), QStringLiteral("1")});
    QCoro::Task<QJsonObject> call = getPageData(path, std::move(base));
    const QJsonObject body = co_await std::move(call);
    co_return biTextForm(body.value(QLatin1String("dateRange")));
}

QCoro::Task<BrokerIntelRows<AggressiveAccumulator>> BrokerIntelApiRepository::fetchAggressiveAccumulators(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    return paginated<AggressiveAccumulator>(accumulatorsPath, biShareQuery(sector, timeframe), 2000);
}

QCoro::Task<std::optional<QString>> BrokerIntelApiRepository::fetchAggressiveAccumulatorsDateRange(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    // Built from the same query as the full fetch, so the range belongs to the same selection.
    return dateRange(biShareQuery(sector, timeframe), accumulatorsPath);
}

QCoro::Task<BrokerIntelRows<DistributionLeader>> BrokerIntelApiRepository::fetchDistributionLeaders(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    return paginated<DistributionLeader>(leadersPath, biShareQuery(sector, timeframe), 2000);
}

QCoro::Task<std::optional<QString>> BrokerIntelApiRepository::fetchDistributionLeadersDateRange(
    std::optional<QString> sector, AccDistTimeframe timeframe)
{
    return dateRange(biShareQuery(sector, timeframe), leadersPath);
}

QCoro::Task<QList<AggressiveHolding>> BrokerIntelApiRepository::fetchAggressiveHolding(
    HoldingSort sort, HoldingThreshold threshold)
{
    const Query query {{QStringLiteral("duration"), QStringLiteral("1Y")},
        {QStringLiteral("threshold"), QString::number(brokerintel::units(threshold))},
        {QStringLiteral("sort"), brokerintel::wire(sort)}};
    QCoro::Task<BrokerIntelRows<AggressiveHolding>> call
        = paginated<AggressiveHolding>(QStringLiteral("/api/broker-intel/aggressive-holding"), query, 500);
    // This is a coroutine, not a plain return, because it must await the result to take the rows
    // out; the date range is dropped.
    co_return (co_await std::move(call)).rows;
}

QCoro::Task<QList<MatchingPair>> BrokerIntelApiRepository::fetchMatchingPairs(
    std::optional<QString> sector, qint64 threshold)
{
    Query query {{QStringLiteral("duration"), QStringLiteral("1D")},
        {QStringLiteral("threshold"), QString::number(threshold)},
        {QStringLiteral("tolerance"), QStringLiteral("0.1")}};
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});
    QCoro::Task<BrokerIntelRows<MatchingPair>> call
        = paginated<MatchingPair>(QStringLiteral("/api/broker-intel/matching-pairs"), query, 200);
    co_return (co_await std::move(call)).rows;
}

} // namespace tessaron
