/*
 * Fetches the screener's discovery data, scan results and single rows over REST and turns the JSON
 * replies into model objects. The three fetches share get(), which sends the request under the
 * common endpoint and turns a ScanException into a WatchlistException. Discovery and scan let that
 * exception out and throw one of their own when the reply is not a JSON object. The single-row
 * fetch gives an empty optional in both cases.
 */
#include "features/ai_watchlist/aiwatchlistrepository.h"

#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"

#include <QUrl>

namespace tessaron {

namespace {

const QString kNotFound = QStringLiteral("not_found");

} // namespace

const ScanEndpoint &AiWatchlistRepository::endpoint()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid across suspended requests.
    static const ScanEndpoint screener {QStringLiteral("The screener"), QStringLiteral("/api/watchlist"),
        QStringLiteral("AiWatchlist"),
        {{kNotFound, QStringLiteral("This stock isn't in the screener universe yet.")},
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_preset"), QStringLiteral("Please choose a valid preset.")},
            {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")}}};
    return screener;
}

QString AiWatchlistRepository::symbolPath(const QString &symbol)
{
    // " brk/b " becomes "/api/watchlist/symbol/BRK%2FB": the slash is encoded too, so a symbol
    // can't add a path segment. The encoded bytes are plain ASCII, which makes fromLatin1 exact.
    return endpoint().base + QStringLiteral("/symbol/")
        + QString::fromLatin1(QUrl::toPercentEncoding(symbol.trimmed().toUpper()));
}

QCoro::Task<QJsonValue> AiWatchlistRepository::get(QString path, QList<QPair<QString, QString>> parameters)
{
    std::optional<WatchlistException> failure;
    RestResponse response;
    try {
        RestRequest request;
        request.path = std::move(path);
        request.query = std::move(parameters);
        // m_client is null in an object made with the protected default constructor, so a fake has
        // to override each fetch that would end up here. The local requests object stays in the
        // coroutine frame until the awaited call is done.
        ScanRequests requests(*m_client);
        QCoro::Task<RestResponse> call = requests.send(endpoint(), std::move(request));
        response = co_await std::move(call);
    } catch (const ScanException &error) {
        // A 404 means the stock or route is unknown, whatever the body says.
        if (error.statusCode() == 404)
            failure.emplace(kNotFound, AppExceptionKind::notFound, 404);
        else
            failure.emplace(error.message(), error.kind(), error.statusCode());
    }
    if (failure)
        throw *failure;
    co_return response.data;
}

QCoro::Task<WatchlistDiscovery> AiWatchlistRepository::fetchDiscovery()
{
    QCoro::Task<QJsonValue> call = get(endpoint().base + QStringLiteral("/list"), {});
    const QJsonValue body = co_await std::move(call);
    // An array, a bare text or a null body ends here, so fromJson gets nothing but objects.
    if (!body.isObject())
        throw WatchlistException(QStringLiteral("AI Watchlist is not available yet."));
    co_return WatchlistDiscovery::fromJson(body.toObject());
}

QCoro::Task<WatchlistResponse> AiWatchlistRepository::scan(WatchlistQuery query)
{
    QCoro::Task<QJsonValue> call = get(endpoint().base + QStringLiteral("/scan"), query.toQueryParameters());
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw WatchlistException(QStringLiteral("The screener returned no results."));
    co_return WatchlistResponse::fromJson(body.toObject());
}

QCoro::Task<std::optional<AiWatchlistRow>> AiWatchlistRepository::fetchSymbol(QString symbol, WatchlistPreset preset)
{
    QJsonValue body;
    bool failed = false;
    // Only WatchlistException is swallowed; another exception type still reaches the caller.
    try {
        QCoro::Task<QJsonValue> call
            = get(symbolPath(symbol), {{QStringLiteral("preset"), watchlistPresetKey(preset)}});
        body = co_await std::move(call);
    } catch (const WatchlistException &) {
        failed = true; // the caller keeps the row it has
    }
    // After a failure body is still null, toObject() gives an empty object and the lookup an
    // undefined value, so this line needs no check before it.
    const QJsonValue result = body.toObject().value(QStringLiteral("result"));
    if (failed || !result.isObject())
        co_return std::nullopt;
    co_return AiWatchlistRow::fromJson(result.toObject());
}

} // namespace tessaron
