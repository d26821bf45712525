/*
 * Fetches the scanner's data over REST and turns the replies into typed models, and failed
 * requests into CandlestickPatternException. The public calls go through get(), handing it a path
 * and, but for the pattern list, a reader that parses the reply's text straight into an optional
 * shared with the caller. After the await the caller takes that optional if it was filled, else
 * builds its result from the JSON value get() returned.
 */
#include "features/candlestick_scanner/candlestickrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/jsonreplydecoder.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "features/candlestick_scanner/candlehittext.h"

#include <memory>
#include <stdexcept>

namespace tessaron {

namespace {

using HitsRead = std::shared_ptr<std::optional<QList<CandlestickPatternHit>>>;

// Reads the hits from the reply's text into `read`, shared with the caller:
// the reading may run on a worker.
std::function<bool(QByteArrayView)> hitsFromText(
    HitsRead read, std::optional<QString> fallbackKey, std::optional<CandlestickBias> fallbackBias)
{
    // The fallbacks are captured by value because the reader runs after this function has
    // returned. A list with no hits still counts as read; false is for a text that gave no list,
    // and the caller then uses the parsed value.
    return [read = std::move(read), fallbackKey = std::move(fallbackKey), fallbackBias](QByteArrayView body) {
        *read = candlestick::extractHitsFromText(body, fallbackKey, fallbackBias);
        return read->has_value();
    };
}

} // namespace

// The parameters are taken by value because the coroutine outlives the caller's temporaries:
// `path` is still needed in the catch block after the await.
QCoro::Task<QJsonValue> CandlestickPatternRepository::get(
    QString path, RestQuery query, std::function<bool(QByteArrayView)> readBody)
{
    RestResponse response;
    try {
        RestRequest request;
        request.path = path;
        request.query = std::move(query);
        request.readBody = std::move(readBody);
        auto call = m_client->send(std::move(request));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("CandlestickPattern: ") + path + QStringLiteral(" failed"), errorText(error));
        std::optional<QString> message;
        // A failure without a reply, such as a lost connection, has no response to read. The
        // server's own sentence wins over the general one, while the kind and the status code come
        // from the mapped exception in both cases.
        if (failure.response())
            message = candlestick::messageFromBody(failure.response()->data);
        const AppException safe = AppException::fromError(error);
        throw CandlestickPatternException(message.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    // Another status that send() returns without throwing, say 204, goes on to the throw below
    // and, with no sentence in its body, reads "Failed to load candlestick patterns (204)."
    if (response.statusCode == 200)
        co_return response.data;
    if (response.data.isNull() && !response.body.isEmpty()) {
        // Read from its text as a success: its sentence is in the parsed body.
        const JsonReplyDecoder::Result decoded = JsonReplyDecoder::decode(response.body);
        if (decoded.ok())
            response.data = decoded.value;
    }
    throw CandlestickPatternException(
        candlestick::messageFromBody(response.data)
            .value_or(QStringLiteral("Failed to load candlestick patterns (%1).").arg(response.statusCode)),
        AppException::fromStatusCode(response.statusCode).kind(), response.statusCode);
}

QCoro::Task<QList<CandlestickPatternDefinition>> CandlestickPatternRepository::fetchPatternList()
{
    auto call = get(QStringLiteral("/api/patterns/live/list"));
    const QJsonValue body = co_await std::move(call);
    co_return candlestick::readDefinitions(body);
}

QCoro::Task<CandlestickTodayResponse> CandlestickPatternRepository::fetchToday(bool live)
{
    // Shared with the reading, which may run on a worker.
    const auto read = std::make_shared<std::optional<CandlestickTodayResponse>>();
    auto call = get(live ? QStringLiteral("/api/patterns/live/today") : QStringLiteral("/api/patterns/today"), {},
        [read](QByteArrayView body) {
            *read = candlestick::readTodayFromText(body);
            return read->has_value();
        });
    const QJsonValue body = co_await std::move(call);
    // Looked at after the await, as the reader fills it while the request runs.
    if (*read)
        co_return std::move(**read);
    co_return CandlestickTodayResponse::fromJson(body);
}

QCoro::Task<QList<CandlestickPatternHit>> CandlestickPatternRepository::scanPattern(
    std::optional<CandlestickBias> bias, QString patternKey)
{
    RestQuery query {{QStringLiteral("pattern"), patternKey}};
    // Without a bias the parameter is left out of the query.
    if (bias)
        query.append({QStringLiteral("bias"), candlestick::biasWire(*bias)});
    const auto read = std::make_shared<std::optional<QList<CandlestickPatternHit>>>();
    // The key and the bias also serve as the hits' fallbacks, and are copied here because the last
    // line may need them again.
    auto call = get(QStringLiteral("/api/patterns/scan"), std::move(query), hitsFromText(read, patternKey, bias));
    const QJsonValue body = co_await std::move(call);
    if (*read)
        co_return std::move(**read);
    co_return candlestick::extractHits(body, patternKey, bias);
}

QCoro::Task<QList<CandlestickPatternHit>> CandlestickPatternRepository::fetchSymbolHistory(QString symbol)
{
    // " nabil " asks for "NABIL".
    const QString code = symbol.trimmed().toUpper();
    QString segment;
    try {
        // One path segment: a typed symbol holding "/" or "?" reaches no other resource.
        segment = restPathSegment(code);
    } catch (const std::invalid_argument &) {
        // Thrown before a request is made, as the code cannot form a path.
        throw CandlestickPatternException(
            QStringLiteral("No pattern history for \"%1\".").arg(code), AppExceptionKind::notFound);
    }
    const auto read = std::make_shared<std::optional<QList<CandlestickPatternHit>>>();
    auto call = get(QStringLiteral("/api/patterns/symbol/") + segment, {}, hitsFromText(read, {}, {}));
    const QJsonValue body = co_await std::move(call);
    if (*read)
        co_return std::move(**read);
    co_return candlestick::extractHits(body);
}

} // namespace tessaron
