/*
 * Fetches scan lists, scan results and symbol details over REST and turns each reply into a model.
 * The three fetches build a path and query, then await the private get(), which sends the request
 * and lets only a 200 reply through. A RestFailure or another status leaves get() as a
 * MarketScannerException, worded from the reply's own message where there is one. Each fetch then
 * checks the shape of the data before it builds its model.
 */
#include "features/market_scanner/marketscannerrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/jsonreplydecoder.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "market/utils/ondemandjson.h"

#include <QJsonObject>

#include <memory>
#include <stdexcept>

namespace tessaron {

namespace {

// Built on the first call and shared afterwards, so messageFromBody() and friendlyMessage() word a
// code the same way: "invalid_sort" becomes "Please choose a valid sort." in both.
const ReplyMessageRule &marketScannerReplies()
{
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
            {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
            {QStringLiteral("invalid_method"), QStringLiteral("Please choose a valid pivot method.")},
            {QStringLiteral("invalid_timeframe"), QStringLiteral("Please choose a valid timeframe.")},
            {QStringLiteral("invalid_signal"), QStringLiteral("Please choose a valid signal.")},
            {QStringLiteral("invalid_type"), QStringLiteral("Please choose support or resistance.")},
            {QStringLiteral("invalid_mode"), QStringLiteral("Please choose retracement or extension.")},
        },
        .keepBlanks = true};
    return rule;
}

} // namespace

std::optional<QString> MarketScannerRepository::messageFromBody(const QJsonValue &body)
{
    return replyMessage(body, marketScannerReplies());
}

QString MarketScannerRepository::friendlyMessage(const QString &text)
{
    return marketScannerReplies().sentence(text);
}

// The arguments are taken by value because a coroutine can outlive the caller's temporaries while
// it is suspended; its frame then owns them.
QCoro::Task<RestResponse> MarketScannerRepository::get(
    MarketScannerKind kind, QString path, RestQuery query, std::function<bool(QByteArrayView)> readBody)
{
    const QString title = marketScannerTitle(kind);
    RestResponse response;
    try {
        RestRequest request;
        // Copied rather than moved, since the failure log below still needs the path after the
        // request has gone.
        request.path = path;
        request.query = std::move(query);
        request.readBody = std::move(readBody);
        auto call = m_client->send(std::move(request));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(title + QStringLiteral(": ") + path + QStringLiteral(" failed"), errorText(error));
        // The reply's own sentence wins, and the general message of the AppException fills in when
        // there is no reply or no sentence. Kind and status code come from the AppException either
        // way.
        std::optional<QString> message;
        if (failure.response())
            message = messageFromBody(failure.response()->data);
        const AppException safe = AppException::fromError(error);
        throw MarketScannerException(message.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    // Only 200 counts as success. Any other status that arrives without an exception, 204 for
    // example, goes on to the throws below.
    if (response.statusCode == 200)
        co_return response;
    if (response.data.isNull() && !response.body.isEmpty()) {
        // Read from its text as a success: its sentence is in the parsed body.
        const JsonReplyDecoder::Result decoded = JsonReplyDecoder::decode(response.body);
        if (decoded.ok())
            response.data = decoded.value;
    }
    const AppExceptionKind kindOfStatus = AppException::fromStatusCode(response.statusCode).kind();
    if (const auto message = messageFromBody(response.data))
        throw MarketScannerException(*message, kindOfStatus, response.statusCode);
    // The arg() call binds to the literal before the title is joined on, so a percent sign in the
    // title is left alone. A 503 ends in "could not load right now (503)."
    throw MarketScannerException(title + QStringLiteral(" could not load right now (%1).").arg(response.statusCode),
        kindOfStatus, response.statusCode);
}

QCoro::Task<MarketScannerDiscovery> MarketScannerRepository::fetchDiscovery(MarketScannerKind kind)
{
    auto call = get(kind, marketScannerSegment(kind) + QStringLiteral("/list"), {});
    const QJsonValue body = (co_await std::move(call)).data;
    // toObject() on an array, text or null would quietly give an empty object, so the shape is
    // checked first.
    if (!body.isObject())
        throw MarketScannerException(marketScannerTitle(kind) + QStringLiteral(" is not available yet."));
    co_return MarketScannerDiscovery::fromJson(body.toObject());
}

QCoro::Task<MarketScannerResponse> MarketScannerRepository::scan(MarketScannerKind kind, MarketScannerQuery query)
{
    // The live path needs both the pivot kind and isLive; for the other kinds isLive does not
    // change the path.
    const QString path = kind == MarketScannerKind::pivot && query.isLive
        ? QStringLiteral("/api/pivot/live/scan")
        : marketScannerSegment(kind) + QStringLiteral("/scan");
    // Shared with the reading, which may run on a worker.
    const auto read = std::make_shared<std::optional<MarketScannerResponse>>();
    // The callback's result tells whether the text gave a model. If it did not, the parsed value
    // is used further down.
    auto call = get(kind, path, query.toQueryParameters(kind), [read](QByteArrayView body) {
        *read = MarketScannerResponse::read(body);
        return read->has_value();
    });
    const QJsonValue body = (co_await std::move(call)).data;
    // Tested before the parsed value, which is null once the text has been read and would fail the
    // object check.
    if (*read)
        co_return std::move(**read);
    if (!body.isObject())
        throw MarketScannerException(marketScannerTitle(kind) + QStringLiteral(" returned no results."));
    co_return MarketScannerResponse::fromJson(body.toObject());
}

QCoro::Task<MarketSymbolDetail> MarketScannerRepository::fetchSymbol(
    MarketScannerKind kind, QString symbol, MarketScannerQuery query)
{
    const QString code = symbol.trimmed().toUpper();
    const QString notFound = QStringLiteral("No detail found for ") + code + QStringLiteral(".");
    QString segment;
    try {
        // One path segment: a symbol holding "/" or "?" reaches no other resource.
        segment = restPathSegment(code);
    } catch (const std::invalid_argument &) {
        // Thrown before any request is sent, with the same sentence as a reply that holds no
        // object.
        throw MarketScannerException(notFound, AppExceptionKind::notFound);
    }
    RestQuery parameters;
    if (kind == MarketScannerKind::pivot) {
        parameters.append({QStringLiteral("method"), query.method});
        parameters.append({QStringLiteral("timeframe"), query.timeframe});
    } else if (kind == MarketScannerKind::fibonacci) {
        parameters.append({QStringLiteral("lookback"), query.lookback});
    }
    auto call = get(kind, marketScannerSegment(kind) + QStringLiteral("/symbol/") + segment, std::move(parameters));
    // The whole reply is kept, not just its data, because the body text is needed again for the
    // levels.
    const RestResponse reply = co_await std::move(call);
    if (!reply.data.isObject())
        throw MarketScannerException(notFound);
    // QJsonObject keeps its keys sorted, so the order in which the reply listed its "levels"
    // members has to come from the text.
    co_return MarketSymbolDetail(reply.data.toObject(), ondemandjson::orderedMembers(reply.body, {"levels"}));
}

} // namespace tessaron
