/*
 * Fetches one stock's bars over REST and turns each way the request can fail into a
 * PriceChartException with a sentence for the user. A request's three texts identify a load,
 * through qHash and providerKey, and fromForRange turns its range into the start day sent to the
 * server. fetchSeries does the work: a thrown RestFailure goes through failureOf, a status other
 * than 200 through bodyMessage, and both prefer the server's own words.
 */
#include "features/chart/pricechartrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/time/markettime.h"
#include "features/chart/chartexceptions.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron {

namespace {

const ReplyMessageRule &priceChartReplies()
{
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_timeframe"), QStringLiteral("Please choose 1D, 1W, or 1M.")},
            {QStringLiteral("invalid_range"), QStringLiteral("Please choose a valid range.")},
            {QStringLiteral("missing_symbol"), QStringLiteral("Stock symbol is missing.")},
        },
        .keepBlanks = true};
    return rule;
}

} // namespace

// Covers the same three fields as operator==, so equal requests hash alike. Case counts: "1y" and
// "1Y" are two keys, although fromForRange treats them the same.
size_t qHash(const PriceChartRequest &request, size_t seed)
{
    return qHashMulti(seed, request.symbol, request.timeframe, request.range);
}

// JSON quoting keeps the parts apart: a comma or quote inside one text can't make two different
// requests share a key.
QString providerKey(const PriceChartRequest &request)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray {request.symbol, request.timeframe, request.range}).toJson(QJsonDocument::Compact));
}

std::optional<QDateTime> fromForRange(const QString &range, const QDateTime &now)
{
    const QString key = range.toUpper();
    if (key == QLatin1String("ALL"))
        return std::nullopt;
    const int days = key == QLatin1String("1M") ? 31
        : key == QLatin1String("6M")            ? 186
        : key == QLatin1String("1Y")            ? 366
                                                : 93;
    // Days are counted as 86400 seconds back from now: "3M" on 3 April 2024 reaches 1 January.
    return now.addSecs(-qint64(days) * 86400);
}

PriceChartRepository::PriceChartRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

PriceChartRepository::~PriceChartRepository() = default;

std::optional<QString> PriceChartRepository::bodyMessage(const QJsonValue &body)
{
    return replyMessage(body, priceChartReplies());
}

// Must be called inside a catch block, since it reads the exception being handled. The full error
// goes to the log, and the caller gets only the worded message.
AppException PriceChartRepository::failureOf(const QString &path)
{
    const std::exception_ptr error = std::current_exception();
    AppLogger::e(QStringLiteral("PriceChart: %1 failed").arg(path), errorText(error));
    const AppException safe = AppException::fromError(error);
    std::optional<QString> message;
    try {
        // Rethrown to recover the concrete type, as only a RestFailure can carry a reply body. Any
        // other type is swallowed below and keeps the general message.
        std::rethrow_exception(error);
    } catch (const RestFailure &failure) {
        if (const std::optional<RestResponse> &reply = failure.response())
            message = bodyMessage(reply->data);
    } catch (...) {
    }
    return AppException(safe.kind(), message.value_or(safe.message()), safe.statusCode());
}

// The parameters are taken by value so that the coroutine holds its own copies while it is
// suspended.
QCoro::Task<OhlcSeries> PriceChartRepository::fetchSeries(
    QString symbol, QString timeframe, std::optional<QDateTime> from, std::optional<int> limit)
{
    // Only locals after the await: the repository may be gone by then.
    const std::shared_ptr<RestClient> client = m_client;
    const QString path
        = QStringLiteral("/api/stocks/") + restPathSegment(symbol.trimmed().toUpper()) + QStringLiteral("/chart");
    RestQuery query {{QStringLiteral("timeframe"), timeframe}};
    if (from)
        query.append({QStringLiteral("from"), MarketTime::dayKey(*from)});
    if (limit)
        query.append({QStringLiteral("limit"), QString::number(*limit)});

    RestResponse response;
    try {
        auto call = client->get(path, query);
        response = co_await std::move(call);
    } catch (const RestFailure &) {
        const AppException failure = failureOf(path);
        throw PriceChartException(failure.message(), failure.kind(), failure.statusCode());
    }

    const int status = response.statusCode;
    if (status != 200) {
        throw PriceChartException(
            bodyMessage(response.data).value_or(QStringLiteral("Chart could not load right now (%1).").arg(status)),
            AppException::fromStatusCode(status).kind(), status);
    }
    // A 200 reply whose body isn't an object counts as a failure, so it can't pass for a stock
    // without bars.
    if (!response.data.isObject())
        throw PriceChartException(QStringLiteral("Chart data is not available for this stock."));
    co_return OhlcSeries::fromJson(response.data.toObject());
}

} // namespace tessaron
