#include "features/candlestick_scanner/candlestickrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"

#include <stdexcept>

namespace tessaron {

QCoro::Task<QJsonValue> CandlestickPatternRepository::get(QString path, RestQuery query)
{
    RestResponse response;
    try {
        auto call = m_client->get(path, std::move(query));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("CandlestickPattern: ") + path + QStringLiteral(" failed"), errorText(error));
        std::optional<QString> message;
        if (failure.response())
            message = candlestick::messageFromBody(failure.response()->data);
        const AppException safe = AppException::fromError(error);
        throw CandlestickPatternException(message.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    if (response.statusCode == 200)
        co_return response.data;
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
    auto call = get(live ? QStringLiteral("/api/patterns/live/today") : QStringLiteral("/api/patterns/today"));
    const QJsonValue body = co_await std::move(call);
    co_return CandlestickTodayResponse::fromJson(body);
}

QCoro::Task<QList<CandlestickPatternHit>> CandlestickPatternRepository::scanPattern(
    std::optional<CandlestickBias> bias, QString patternKey)
{
    RestQuery query {{QStringLiteral("pattern"), patternKey}};
    if (bias)
        query.append({QStringLiteral("bias"), candlestick::biasWire(*bias)});
    auto call = get(QStringLiteral("/api/patterns/scan"), std::move(query));
    const QJsonValue body = co_await std::move(call);
    co_return candlestick::extractHits(body, patternKey, bias);
}

QCoro::Task<QList<CandlestickPatternHit>> CandlestickPatternRepository::fetchSymbolHistory(QString symbol)
{
    const QString code = symbol.trimmed().toUpper();
    QString segment;
    try {
        // One path segment: a typed symbol holding "/" or "?" reaches no other resource.
        segment = restPathSegment(code);
    } catch (const std::invalid_argument &) {
        throw CandlestickPatternException(
            QStringLiteral("No pattern history for \"%1\".").arg(code), AppExceptionKind::notFound);
    }
    auto call = get(QStringLiteral("/api/patterns/symbol/") + segment);
    const QJsonValue body = co_await std::move(call);
    co_return candlestick::extractHits(body);
}

} // namespace tessaron
