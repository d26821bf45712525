/*
 * Fetches RSI, EMA / SMA and MACD data over REST and turns the replies into typed results. A
 * repository method builds a path and query, awaits its family's request helper and hands the JSON
 * object to a fromJson reader. The helpers turn client failures and replies other than 200 into
 * the family's own exception, with the server's sentence when there is one and a general one
 * otherwise. The EMA and MACD helpers also reject bodies that are not objects, while the RSI
 * methods check that themselves, since a scan may be read from the reply's text. The series
 * readers share one loop that drops entries without a usable date.
 */
#include "features/chart/indicatorchartrepositories.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "core/time/markettime.h"
#include "features/chart/emascanmodels.h"
#include "features/chart/macdscanmodels.h"
#include "features/chart/ohlcseries.h"
#include "features/chart/rsiscan.h"

#include <QJsonArray>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tessaron {

namespace {

// Accepts a JSON number or a string holding one: 12.5 and " 12.5 " both give 12.5. A missing key,
// null, "n/a" or "1,234" gives no value, so callers can tell absent from 0.
std::optional<double> number(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// An empty string still counts as a value; only a missing key or another JSON type gives none.
std::optional<QString> text(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Reads the "series" array in the server's order, without sorting or merging days. If the key is
// missing or not an array the result is an empty list, not an error. The callback may return no
// value to drop an entry.
template <typename Point, typename Read> QList<Point> readPoints(const QJsonObject &json, Read read)
{
    QList<Point> points;
    const QJsonArray series = json.value(QLatin1String("series")).toArray();
    points.reserve(series.size());
    for (const QJsonValue &entry : series) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        // The date places a point on the chart, so an entry whose date cannot be read is dropped
        // before the callback sees it.
        const std::optional<QDate> day = nepalDay(object.value(QLatin1String("date")));
        if (!day)
            continue;
        if (std::optional<Point> point = read(*day, object))
            points.append(std::move(*point));
    }
    return points;
}

QString symbolPath(const char *tool, const QString &symbol)
{
    // The tool "rsi" with " abc " gives "/api/rsi/symbol/ABC/series". restPathSegment can throw
    // std::invalid_argument, which the caller has to translate.
    return QStringLiteral("/api/%1/symbol/").arg(QLatin1String(tool)) + restPathSegment(symbol.trimmed().toUpper())
        + QStringLiteral("/series");
}

// One GET of the RSI filter: the body of a 200, else an RsiFilterException
// with the server's sentence (its machine codes worded) or the status one.
// `readBody`, when given, may read a successful reply from its text; `data` is then null.
QCoro::Task<QJsonValue> rsiGet(std::shared_ptr<RestClient> client, QString path, RestQuery query,
    std::function<bool(QByteArrayView)> readBody = nullptr)
{
    // The client arrives as a shared_ptr by value, so the coroutine itself keeps it alive while
    // the request is pending.
    RestResponse response;
    std::optional<RsiFilterException> failure;
    try {
        RestRequest request;
        // Copied rather than moved, because the log line in the handler still needs the path.
        request.path = path;
        request.query = std::move(query);
        request.readBody = std::move(readBody);
        auto call = client->send(std::move(request));
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        AppLogger::e(QStringLiteral("RsiFilter: ") + path + QStringLiteral(" failed"), error.message());
        const AppException safe = error.appException();
        const std::optional<RestResponse> &reply = error.response();
        // A failure may carry no reply at all, and then the client error's own message is used.
        // The server's sentence comes first when its body yields one.
        const std::optional<QString> sentence = reply ? rsiMessageFromBody(reply->data) : std::nullopt;
        failure.emplace(safe.kind(), sentence.value_or(safe.message()), safe.statusCode());
    }
    // Thrown only after the handler has ended, so the RestFailure is no longer being handled when
    // the new exception leaves.
    if (failure)
        throw *failure;
    const int status = response.statusCode;
    // Only 200 passes; another success code such as 204 is an error here too. A 503 without a
    // readable sentence gives "RSI filter could not load right now (503)."
    if (status != 200) {
        throw RsiFilterException(AppException::fromStatusCode(status).kind(),
            rsiMessageFromBody(response.data)
                .value_or(QStringLiteral("RSI filter could not load right now (%1).").arg(status)),
            status);
    }
    co_return response.data;
}

} // namespace

// A point without a readable RSI is dropped entirely, so the list can have fewer entries than the
// reply. The MACD and EMA readers instead keep such days with empty values.
RsiSeriesResponse RsiSeriesResponse::fromJson(const QJsonObject &json)
{
    RsiSeriesResponse response;
    response.symbol = json.value(QLatin1String("symbol")).toString().trimmed().toUpper();
    response.points = readPoints<Point>(json, [](QDate day, const QJsonObject &object) -> std::optional<Point> {
        const std::optional<double> rsi = number(object, "rsi");
        if (!rsi)
            return std::nullopt;
        return Point {day, *rsi, text(object, "divergence")};
    });
    return response;
}

MacdSeriesResponse MacdSeriesResponse::fromJson(const QJsonObject &json)
{
    MacdSeriesResponse response;
    response.symbol = json.value(QLatin1String("symbol")).toString().trimmed().toUpper();
    response.timeframe = json.value(QLatin1String("timeframe")).toString().trimmed();
    response.points = readPoints<Point>(json, [](QDate day, const QJsonObject &object) -> std::optional<Point> {
        // The day stays even when all three numbers are missing, so a gap in the series remains a
        // dated entry.
        return Point {day, number(object, "macd"), number(object, "signal"), number(object, "histogram"),
            macdNullableText(object.value(QLatin1String("divergence")))};
    });
    return response;
}

EmaSeriesResponse EmaSeriesResponse::fromJson(const QJsonObject &json)
{
    EmaSeriesResponse response;
    response.symbol = json.value(QLatin1String("symbol")).toString().toUpper();
    response.indicator = json.value(QLatin1String("indicator")).toString();
    // These are the whole numbers of the request, not averages. toInt gives 0 when the key is
    // missing or holds a string such as "12".
    response.fast = json.value(QLatin1String("fast")).toInt();
    response.slow = json.value(QLatin1String("slow")).toInt();
    response.timeframe = json.value(QLatin1String("timeframe")).toString();
    response.points = readPoints<Point>(json, [](QDate day, const QJsonObject &object) -> std::optional<Point> {
        // Inside a point, fast and slow are values that may come under either of two names. The
        // second name is tried when the first is missing or unreadable: a null "fast" with
        // "fastMa" 10.5 gives 10.5.
        std::optional<double> fast = number(object, "fast");
        if (!fast)
            fast = number(object, "fastMa");
        std::optional<double> slow = number(object, "slow");
        if (!slow)
            slow = number(object, "slowMa");
        return Point {day, number(object, "close"), fast, slow};
    });
    return response;
}

QCoro::Task<RsiSeriesResponse> RsiFilterRepository::fetchSeries(
    QString symbol, int period, QString timeframe, std::optional<QDateTime> from)
{
    // One sentence serves both ways of having no history: a symbol that makes no path, found
    // before any request is sent, and a reply that is not an object.
    const QString missing = QStringLiteral("RSI history is not available for this stock.");
    QString path;
    try {
        path = symbolPath("rsi", symbol);
    } catch (const std::invalid_argument &) {
        throw RsiFilterException(AppExceptionKind::unknown, missing); // no symbol names no history
    }
    // Named locals only: GCC 12 mishandles braced temporaries around co_await.
    RestQuery query {{QStringLiteral("period"), QString::number(period)}, {QStringLiteral("timeframe"), timeframe}};
    // Without a start the parameter is left out altogether rather than sent empty.
    if (from)
        query.append({QStringLiteral("from"), MarketTime::dayKey(*from)});
    QCoro::Task<QJsonValue> call = rsiGet(m_client, path, query);
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw RsiFilterException(AppExceptionKind::unknown, missing);
    co_return RsiSeriesResponse::fromJson(body.toObject());
}

QCoro::Task<RsiScanResponse> RsiFilterRepository::scan(RsiScanQuery query)
{
    // Live and ordinary scans differ only in the path; the query parameters and the reading are
    // the same.
    const QString path = query.isLive ? QStringLiteral("/api/rsi/live/scan") : QStringLiteral("/api/rsi/scan");
    // Shared with the reading, which may run on a worker.
    const auto read = std::make_shared<std::optional<RsiScanResponse>>();
    // The lambda holds its own reference to the result, so the storage lives as long as either the
    // reader or this coroutine needs it. Returning false says the text was not understood, and the
    // JSON route below takes over.
    std::function<bool(QByteArrayView)> reader = [read](QByteArrayView text) {
        *read = RsiScanResponse::read(text);
        return read->has_value();
    };
    QCoro::Task<QJsonValue> call = rsiGet(m_client, path, query.toQueryParameters(), std::move(reader));
    const QJsonValue body = co_await std::move(call);
    // Has to come before the object check: after a successful reading the JSON value is null, and
    // that check would report a good scan as an unknown response. The result is looked at only
    // after the await, when the request is finished.
    if (*read)
        co_return std::move(**read);
    if (!body.isObject())
        throw RsiFilterException(AppExceptionKind::unknown, QStringLiteral("RSI scan returned an unknown response."));
    co_return RsiScanResponse::fromJson(body.toObject());
}

QCoro::Task<RsiDiscovery> RsiFilterRepository::fetchDiscovery()
{
    QCoro::Task<QJsonValue> call = rsiGet(m_client, QStringLiteral("/api/rsi/live/list"), {});
    const QJsonValue body = co_await std::move(call);
    // A 200 whose body is no object still fails, since an empty list of filters would look like a
    // real answer.
    if (!body.isObject())
        throw RsiFilterException(AppExceptionKind::unknown, QStringLiteral("RSI filter list is not available yet."));
    co_return RsiDiscovery::fromJson(body.toObject());
}

QCoro::Task<std::optional<RsiLiveSummary>> RsiFilterRepository::fetchLiveSummary(int period, QString timeframe)
{
    RestQuery query {{QStringLiteral("period"), QString::number(period)}, {QStringLiteral("timeframe"), timeframe}};
    // Declared outside the try block so that the checks after it can use the reply.
    QJsonValue body;
    try {
        QCoro::Task<QJsonValue> call = rsiGet(m_client, QStringLiteral("/api/rsi/live/summary"), query);
        body = co_await std::move(call);
    } catch (const std::exception &error) {
        // The counts only decorate the filters: a failure shows none.
        AppLogger::e(QStringLiteral("RsiFilter: live summary failed"), QString::fromUtf8(error.what()));
        // Unlike the other requests this one does not pass the error on: the caller gets an empty
        // optional, the same answer as for a body that is no object. A handler may use co_return
        // but not co_await.
        co_return std::nullopt;
    }
    if (!body.isObject())
        co_return std::nullopt;
    co_return RsiLiveSummary::fromJson(body.toObject());
}

namespace {

// The crossover scanner's sentence of a failed reply: "message" (else
// "error") or a text body, its machine code mapped.
std::optional<QString> emaMessageFromBody(const QJsonValue &body)
{
    // The code table stays empty because emaFriendlyMessage does the mapping on the sentence found
    // here.
    const std::optional<QString> text = replyMessage(body, {.codes = {}, .keepBlanks = true});
    return text ? std::optional(emaFriendlyMessage(*text)) : std::nullopt;
}

// Turns the path helper's invalid_argument into the scanner's own exception, so callers have one
// type to catch. It happens while the path is built, before any request is sent.
QString emaSymbolSegment(const QString &symbol)
{
    try {
        // One path segment: a symbol holding "/" or "?" reaches no other resource.
        return restPathSegment(symbol.trimmed().toUpper());
    } catch (const std::invalid_argument &) {
        throw EmaScannerException(AppExceptionKind::notFound, QStringLiteral("Stock symbol is missing."));
    }
}

} // namespace

// Common route of the EMA / SMA requests. The caller supplies the sentence for a reply that is not
// an object, because only it knows whether a list, a scan or a history was wanted.
QCoro::Task<QJsonObject> EmaScannerRepository::getObject(QString path, RestQuery query, QString notObject)
{
    RestResponse response;
    try {
        // The query is moved as it is not needed again; the path is kept for the log line below.
        auto call = m_client->get(path, std::move(query));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        // Holds the failure in its original type, which the log text and the conversion to
        // AppException below both start from.
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("EmaScanner: ") + path + QStringLiteral(" failed"), errorText(error));
        std::optional<QString> message;
        // A request that got no reply has no body to search, so the message stays empty and the
        // general sentence is used.
        if (failure.response())
            message = emaMessageFromBody(failure.response()->data);
        const AppException safe = AppException::fromError(error);
        throw EmaScannerException(safe.kind(), message.value_or(safe.message()), safe.statusCode());
    }
    // Covers replies the client returned without throwing. The status is kept in the exception,
    // and it appears in the text only when the server gave no sentence of its own.
    if (response.statusCode != 200) {
        throw EmaScannerException(AppException::fromStatusCode(response.statusCode).kind(),
            emaMessageFromBody(response.data)
                .value_or(QStringLiteral("EMA / SMA scanner could not load right now (%1).").arg(response.statusCode)),
            response.statusCode);
    }
    // Past this check toObject returns the real body; on another JSON type it would quietly give
    // an empty object.
    if (!response.data.isObject())
        throw EmaScannerException(AppExceptionKind::unknown, notObject);
    co_return response.data.toObject();
}

QCoro::Task<EmaDiscovery> EmaScannerRepository::fetchDiscovery()
{
    auto call
        = getObject(QStringLiteral("/api/ema/list"), {}, QStringLiteral("EMA / SMA filter list is not available yet."));
    const QJsonObject json = co_await std::move(call);
    co_return EmaDiscovery::fromJson(json);
}

QCoro::Task<EmaScanResponse> EmaScannerRepository::scan(EmaScanQuery query)
{
    // Errors are raised inside getObject and pass through the await, so this method needs no
    // handler.
    auto call = getObject(QStringLiteral("/api/ema/scan"), query.toQueryParameters(),
        QStringLiteral("EMA / SMA scan returned an unknown response."));
    const QJsonObject json = co_await std::move(call);
    co_return EmaScanResponse::fromJson(json);
}

// The chart page reads this history too, with the scanner's failure sentences.
QCoro::Task<EmaSeriesResponse> EmaScannerRepository::fetchSeries(
    QString symbol, QString indicator, int fast, int slow, QString timeframe, std::optional<QDateTime> from)
{
    // This runs inside the coroutine, so a bad symbol reaches the caller when it awaits the task,
    // like a network failure, and not at the call itself.
    const QString path = QStringLiteral("/api/ema/symbol/") + emaSymbolSegment(symbol) + QStringLiteral("/series");
    // The average is identified by type, both lengths and timeframe together; all four are sent
    // with each request.
    RestQuery query {{QStringLiteral("indicator"), indicator}, {QStringLiteral("fast"), QString::number(fast)},
        {QStringLiteral("slow"), QString::number(slow)}, {QStringLiteral("timeframe"), timeframe}};
    if (from)
        query.append({QStringLiteral("from"), MarketTime::dayKey(*from)});
    auto call = getObject(path, std::move(query), QStringLiteral("EMA / SMA history is not available for this stock."));
    const QJsonObject json = co_await std::move(call);
    co_return EmaSeriesResponse::fromJson(json);
}

QCoro::Task<EmaSymbolSnapshot> EmaScannerRepository::fetchSymbol(
    QString symbol, QString indicator, int fast, int slow, QString timeframe)
{
    // The same address as the history without its last segment; it answers with a single snapshot
    // instead of a series.
    const QString path = QStringLiteral("/api/ema/symbol/") + emaSymbolSegment(symbol);
    RestQuery query {{QStringLiteral("indicator"), indicator}, {QStringLiteral("fast"), QString::number(fast)},
        {QStringLiteral("slow"), QString::number(slow)}, {QStringLiteral("timeframe"), timeframe}};
    auto call = getObject(path, std::move(query), QStringLiteral("EMA / SMA value is not available for this stock."));
    const QJsonObject json = co_await std::move(call);
    co_return EmaSymbolSnapshot::fromJson(json);
}

namespace {

// The counterpart of emaSymbolSegment with the MACD exception type, so that each family throws
// only its own kind for a bad symbol.
QString macdSymbolSegment(const QString &symbol)
{
    try {
        // One path segment: a symbol holding "/" or "?" reaches no other resource.
        return restPathSegment(symbol.trimmed().toUpper());
    } catch (const std::invalid_argument &) {
        throw MacdSignalException(AppExceptionKind::notFound, QStringLiteral("Stock symbol is missing."));
    }
}

} // namespace

// Returns the whole reply and not just its object, because fetchSymbol also needs the body as
// received. The other MACD requests go through getObject, which narrows it.
QCoro::Task<RestResponse> MacdSignalRepository::getReply(QString path, RestQuery query, QString notObject)
{
    RestResponse response;
    try {
        auto call = m_client->get(path, std::move(query));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("MacdSignal: ") + path + QStringLiteral(" failed"), errorText(error));
        std::optional<QString> message;
        // As in the EMA route, the server's sentence wins over the general one, here through the
        // MACD wording.
        if (failure.response())
            message = macdMessageFromBody(failure.response()->data);
        const AppException safe = AppException::fromError(error);
        throw MacdSignalException(safe.kind(), message.value_or(safe.message()), safe.statusCode());
    }
    if (response.statusCode != 200) {
        throw MacdSignalException(AppException::fromStatusCode(response.statusCode).kind(),
            macdMessageFromBody(response.data)
                .value_or(QStringLiteral("MACD filter could not load right now (%1).").arg(response.statusCode)),
            response.statusCode);
    }
    // Callers use toObject on the result without checking again, so this guarantee must stay here.
    if (!response.data.isObject())
        throw MacdSignalException(AppExceptionKind::unknown, notObject);
    co_return response;
}

QCoro::Task<QJsonObject> MacdSignalRepository::getObject(QString path, RestQuery query, QString notObject)
{
    const RestResponse response = co_await getReply(std::move(path), std::move(query), std::move(notObject));
    co_return response.data.toObject();
}

QCoro::Task<MacdSeriesResponse> MacdSignalRepository::fetchSeries(
    QString symbol, QString timeframe, std::optional<QDateTime> from)
{
    const QString path = QStringLiteral("/api/macd/symbol/") + macdSymbolSegment(symbol) + QStringLiteral("/series");
    // Only the timeframe is sent: a MACD request names no line lengths, unlike the EMA one with
    // its fast and slow.
    RestQuery query {{QStringLiteral("timeframe"), timeframe}};
    // The start is sent as a day key, so it selects whole days.
    if (from)
        query.append({QStringLiteral("from"), MarketTime::dayKey(*from)});
    auto call = getObject(path, std::move(query), QStringLiteral("MACD history is not available for this stock."));
    const QJsonObject json = co_await std::move(call);
    co_return MacdSeriesResponse::fromJson(json);
}

QCoro::Task<MacdDiscovery> MacdSignalRepository::fetchDiscovery()
{
    auto call
        = getObject(QStringLiteral("/api/macd/list"), {}, QStringLiteral("MACD filter list is not available yet."));
    const QJsonObject json = co_await std::move(call);
    co_return MacdDiscovery::fromJson(json);
}

QCoro::Task<MacdScanResponse> MacdSignalRepository::scan(MacdScanQuery query)
{
    // The query object builds its own parameters; this method adds only the path and the sentence
    // for an unusable reply.
    auto call = getObject(QStringLiteral("/api/macd/scan"), query.toQueryParameters(),
        QStringLiteral("MACD scan returned an unknown response."));
    const QJsonObject json = co_await std::move(call);
    co_return MacdScanResponse::fromJson(json);
}

QCoro::Task<MacdSymbolSnapshot> MacdSignalRepository::fetchSymbol(QString symbol, QString timeframe)
{
    const QString path = QStringLiteral("/api/macd/symbol/") + macdSymbolSegment(symbol);
    RestQuery query {{QStringLiteral("timeframe"), timeframe}};
    // Calls getReply directly because getObject would discard the raw body.
    auto call = getReply(path, std::move(query), QStringLiteral("MACD value is not available for this stock."));
    const RestResponse reply = co_await std::move(call);
    // The reader gets both forms of the same reply, the parsed object and the body; reply is a
    // local that outlives the call, so both arguments stay valid during it.
    co_return MacdSymbolSnapshot::fromJson(reply.data.toObject(), reply.body);
}

} // namespace tessaron
