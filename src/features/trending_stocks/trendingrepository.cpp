/*
 * Fetches the trending list and its discovery document through one shared get(), which turns scan
 * failures into TrendingException. The two callers treat failure differently: fetchTrending() lets
 * it reach its caller, while fetchDiscovery() logs it and answers with the built-in document.
 */
#include "features/trending_stocks/trendingrepository.h"

#include "core/base/applogger.h"

namespace tessaron {

const ScanEndpoint &TrendingRepository::endpoint()
{
    // Built once, on the first call, and returned by reference afterwards. Several error codes
    // share one text, so a new code for the same problem can reuse it.
    static const QString window = QStringLiteral("Pick a period between 1 and 60 trading days.");
    static const QString gates = QStringLiteral("The minimum activity values must be zero or more.");
    static const QString filter = QStringLiteral("One of the company filters is not a valid number.");
    static const ScanEndpoint trending {QStringLiteral("Trending stocks"), QStringLiteral("/api/trending"),
        QStringLiteral("Trending"),
        {{QStringLiteral("invalid_windowDays"), window}, {QStringLiteral("invalid_window"), window},
            {QStringLiteral("invalid_limit"), QStringLiteral("Choose between 1 and 100 stocks to show.")},
            {QStringLiteral("invalid_minTurnover"), gates}, {QStringLiteral("invalid_minTxns"), gates},
            {QStringLiteral("invalid_filter_value"), filter}, {QStringLiteral("invalid_filter"), filter}}};
    return trending;
}

// Path and parameters are taken by value, so the coroutine owns them while it waits.
QCoro::Task<QJsonValue> TrendingRepository::get(QString path, QList<QPair<QString, QString>> parameters)
{
    std::optional<TrendingException> failure;
    QJsonValue body;
    try {
        ScanRequests requests(*m_client);
        QCoro::Task<QJsonValue> call = requests.get(endpoint(), std::move(path), std::move(parameters));
        body = co_await std::move(call);
    } catch (const ScanException &error) {
        // Carries over the message, kind and status code, so callers can handle one exception type
        // without losing detail. It is thrown once the handler has ended.
        failure.emplace(error.message(), error.kind(), error.statusCode());
    }
    if (failure)
        throw *failure;
    co_return body;
}

QCoro::Task<TrendingResponse> TrendingRepository::fetchTrending(TrendingQuery query)
{
    QCoro::Task<QJsonValue> call = get(endpoint().base, query.toQueryParameters());
    const QJsonValue body = co_await std::move(call);
    // An array, a text or null counts as a failure here, so it is not read as a reply with no
    // stocks.
    if (!body.isObject())
        throw TrendingException(QStringLiteral("Trending stocks returned an unexpected response."));
    co_return TrendingResponse::fromJson(body.toObject());
}

QCoro::Task<TrendingDiscovery> TrendingRepository::fetchDiscovery()
{
    QJsonValue body;
    bool failed = false;
    try {
        QCoro::Task<QJsonValue> call = get(endpoint().base + QStringLiteral("/list"), {});
        body = co_await std::move(call);
    } catch (const TrendingException &error) {
        AppLogger::w(QStringLiteral("Trending discovery failed, using fallback: ") + error.message());
        failed = true;
    }
    // A body that is not an object takes the same fallback as a failed request, though without a
    // log entry. Exceptions other than TrendingException are not caught here and still reach the
    // caller.
    if (failed || !body.isObject())
        co_return TrendingDiscovery::builtIn();
    co_return TrendingDiscovery::fromJson(body.toObject());
}

} // namespace tessaron
