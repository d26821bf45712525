/*
 * Sends the Bollinger requests as GETs and turns their replies into the model types. Each
 * repository method builds a path and query, waits on bollReply (mostly through bollGet), has
 * bollObject or its own test reject a body that is not a JSON object, and passes the rest to the
 * model's fromJson. A RestFailure or a status other than 200 leaves bollReply as a
 * BollingerScannerException with a sentence for the user. The live summary alone swallows such
 * failures and gives none.
 */
#include "features/bollinger_scanner/bollingerrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/time/markettime.h"
#include "features/bollinger_scanner/bollingermodels.h"

#include <QJsonObject>

namespace tessaron {

namespace {

const ReplyMessageRule &bollingerReplies()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_signal"), QStringLiteral("Please choose a valid Bollinger signal.")},
            {QStringLiteral("invalid_timeframe"), QStringLiteral("Please choose 1D, 1W, or 1M.")},
            {QStringLiteral("invalid_period"), QStringLiteral("Period must be between 5 and 200.")},
            {QStringLiteral("invalid_multiplier"), QStringLiteral("Multiplier must be between 0.5 and 4.0.")},
            {QStringLiteral("invalid_proximity"), QStringLiteral("Proximity must be 0.5, 1, 2, or 3.")},
            {QStringLiteral("invalid_crossing"), QStringLiteral("Please choose a valid crossing filter.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort order.")},
            {QStringLiteral("invalid_min_volume"), QStringLiteral("Minimum volume must be a positive number.")},
            {QStringLiteral("invalid_min_turnover"), QStringLiteral("Minimum volume must be a positive number.")},
            {QStringLiteral("invalid_sector"), QStringLiteral("Please pick a valid sector.")},
            {QStringLiteral("missing_symbol"), QStringLiteral("Stock symbol is missing.")},
        },
        .keepBlanks = true};
    return rule;
}

// Trims and upper-cases first, so " abc" and "ABC" ask for the same path.
QString bollSymbolPath(const QString &symbol)
{
    return QStringLiteral("/api/bollinger/symbol/") + restPathSegment(symbol.trimmed().toUpper());
}

// The band parameters shared by the summary, symbol and series requests; the latter two append
// their own field to the returned list.
RestQuery bollBandQuery(const QString &timeframe, int period, double multiplier)
{
    return {{QStringLiteral("timeframe"), timeframe}, {QStringLiteral("period"), QString::number(period)},
        {QStringLiteral("multiplier"), bollingerDecimal(multiplier)}};
}

// One GET: a 200 reply, else the tool's sentence for the failure.
// Only locals after the wait: the repository may be gone by then.
QCoro::Task<RestResponse> bollReply(RestClient *client, QString path, RestQuery query)
{
    RestResponse response;
    try {
        // The client is touched only before the wait. path and query are by-value parameters, so
        // the coroutine frame still holds path for the log line in the handler.
        auto call = client->get(path, query);
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("BollingerScanner: %1 failed").arg(path), errorText(error));
        std::optional<QString> message;
        if (const std::optional<RestResponse> &reply = failure.response())
            message = bollingerBodyMessage(reply->data);
        // The server's sentence wins over the general message, while kind and status code come
        // from this mapping in either case.
        const AppException safe = AppException::fromError(error);
        throw BollingerScannerException(safe.kind(), message.value_or(safe.message()), safe.statusCode());
    }
    const int status = response.statusCode;
    // Stricter than a success check: a 204 that arrives without a RestFailure also throws, and
    // with no message in its body the user reads "Bollinger scanner could not load right now
    // (204)."
    if (status != 200) {
        throw BollingerScannerException(AppException::fromStatusCode(status).kind(),
            bollingerBodyMessage(response.data)
                .value_or(QStringLiteral("Bollinger scanner could not load right now (%1).").arg(status)),
            status);
    }
    co_return response;
}

// The body of a 200 reply.
QCoro::Task<QJsonValue> bollGet(RestClient *client, QString path, RestQuery query)
{
    const RestResponse response = co_await bollReply(client, std::move(path), std::move(query));
    co_return response.data;
}

// An array, a string or null in a 200 reply ends here. The exception then has kind unknown and no
// status code, since only the sentence is passed.
QJsonObject bollObject(const QJsonValue &body, const char *notObject)
{
    if (!body.isObject())
        throw BollingerScannerException(QString::fromUtf8(notObject));
    return body.toObject();
}

} // namespace

// Both failure paths of bollReply read the body through this, so the code invalid_period reaches
// the user as the table's sentence about 5 to 200.
std::optional<QString> bollingerBodyMessage(const QJsonValue &body)
{
    return replyMessage(body, bollingerReplies());
}

// The query is taken by value, so the caller can go on editing its own while this waits. No member
// is read after the wait.
QCoro::Task<BollingerScanResponse> BollingerScannerRepository::scan(BollingerScanQuery query)
{
    const QString path
        = query.isLive ? QStringLiteral("/api/bollinger/live/scan") : QStringLiteral("/api/bollinger/scan");
    const QJsonValue body = co_await bollGet(m_client, path, query.toQueryParameters());
    co_return BollingerScanResponse::fromJson(bollObject(body, "Bollinger scan returned an unknown response."));
}

QCoro::Task<BollingerDiscovery> BollingerScannerRepository::fetchDiscovery()
{
    const QJsonValue body = co_await bollGet(m_client, QStringLiteral("/api/bollinger/live/list"), {});
    co_return BollingerDiscovery::fromJson(bollObject(body, "Bollinger scanner list is not available yet."));
}

QCoro::Task<std::optional<BollingerLiveSummary>> BollingerScannerRepository::fetchLiveSummary(
    QString timeframe, int period, double multiplier)
{
    // Declared outside the try so that the shape test below can still read it.
    QJsonValue body;
    try {
        body = co_await bollGet(
            m_client, QStringLiteral("/api/bollinger/live/summary"), bollBandQuery(timeframe, period, multiplier));
    } catch (...) {
        // bollReply logs a RestFailure but not a status other than 200, so the latter is recorded
        // here.
        AppLogger::e(QStringLiteral("BollingerScanner: live summary failed"), errorText(std::current_exception()));
        co_return std::nullopt;
    }
    // A 200 reply of another shape also counts as no summary, without a log line.
    if (!body.isObject())
        co_return std::nullopt;
    co_return BollingerLiveSummary::fromJson(body.toObject());
}

QCoro::Task<BollingerSymbolSnapshot> BollingerScannerRepository::fetchSymbol(
    QString symbol, QString timeframe, int period, double multiplier, double proximity)
{
    RestQuery query = bollBandQuery(timeframe, period, multiplier);
    query.append({QStringLiteral("proximity"), bollingerDecimal(proximity)});
    // Calls bollReply rather than bollGet because fromJson also takes the reply's body, which
    // bollGet drops.
    const RestResponse reply = co_await bollReply(m_client, bollSymbolPath(symbol), query);
    co_return BollingerSymbolSnapshot::fromJson(
        bollObject(reply.data, "Bollinger value is not available for this stock."), reply.body);
}

QCoro::Task<BollingerSeriesResponse> BollingerScannerRepository::fetchSeries(
    QString symbol, QString timeframe, int period, double multiplier, QDateTime from)
{
    RestQuery query = bollBandQuery(timeframe, period, multiplier);
    query.append({QStringLiteral("from"), MarketTime::dayKey(from)});
    // "/series" is added after the symbol has become a path segment, so its slash remains a
    // separator.
    const QJsonValue body = co_await bollGet(m_client, bollSymbolPath(symbol) + QStringLiteral("/series"), query);
    co_return BollingerSeriesResponse::fromJson(bollObject(body, "Bollinger history is not available for this stock."));
}

} // namespace tessaron
