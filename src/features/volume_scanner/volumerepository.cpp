/*
 * Reads volume data over the REST API: each public call builds a path and query for one endpoint
 * and turns the reply into a model. They go through getObject or getList, and both end in fetch,
 * the one place that talks to the client, checks the status and turns a RestFailure into a
 * VolumeScannerException. getObject needs a JSON object, while getList first tries to read the raw
 * body and falls back to the parsed JSON. The shared state is a plain client pointer the
 * repository does not own, so the client must outlive it and its pending calls.
 */
#include "features/volume_scanner/volumerepository.h"

#include "core/base/applogger.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "market/utils/jsonreaders.h"

#include <QJsonObject>

#include <memory>
#include <stdexcept>

namespace tessaron {

namespace {

// The symbol trimmed and upper-cased as one path segment; none when it names no resource.
std::optional<QString> volumeSymbolSegment(const QString &symbol)
{
    // The refusal becomes an empty optional, so the symbol calls can throw their own sentence
    // before a request is sent. For example " abc " is passed on as "ABC".
    try {
        return restPathSegment(symbol.trimmed().toUpper());
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

} // namespace

QCoro::Task<RestResponse> VolumeScannerRepository::fetch(RestRequest request)
{
    // Copied first because request is moved into the client below, and the log line still needs
    // the path.
    const QString path = request.path;
    RestResponse response;
    // The handler only records the failure; it is thrown once the handler has ended.
    std::optional<VolumeScannerException> failure;
    try {
        QCoro::Task<RestResponse> call = m_client->send(std::move(request));
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        AppLogger::e(QStringLiteral("VolumeScanner: ") + path + QStringLiteral(" failed"), error.message());
        const auto &reply = error.response();
        const auto sentence = reply ? volumeMessageFromBody(reply->data) : std::nullopt;
        // value_or evaluates its argument even when the body had a sentence. It has to run inside
        // the handler, since std::current_exception() is null outside one. The status code stays
        // empty when the failure carries no reply.
        failure.emplace(sentence.value_or(safeErrorMessage(std::current_exception())),
            reply ? std::optional(reply->statusCode) : std::nullopt);
    }
    if (failure)
        throw *failure;
    // Only 200 passes, so another success code such as 204 also ends as an exception. With status
    // 503 and no sentence in the body, the text ends in "(503)".
    if (response.statusCode != 200) {
        throw VolumeScannerException(
            volumeMessageFromBody(response.data)
                .value_or(QStringLiteral("Volume scanner could not load right now (%1).").arg(response.statusCode)),
            response.statusCode);
    }
    co_return response;
}

// The parameters are taken by value, so they live in the coroutine frame and are still valid after
// the await. notAnObject is the sentence thrown when the body is JSON of another kind, such as an
// array.
QCoro::Task<QJsonObject> VolumeScannerRepository::getObject(
    QString path, QList<QPair<QString, QString>> query, QString notAnObject)
{
    RestRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    QCoro::Task<RestResponse> call = fetch(std::move(request));
    const RestResponse response = co_await std::move(call);
    if (!response.data.isObject())
        throw VolumeScannerException(notAnObject);
    co_return response.data.toObject();
}

QCoro::Task<VolumeScanResponse> VolumeScannerRepository::getList(
    QString path, QList<QPair<QString, QString>> query, QString notAnObject)
{
    // Shared with the reading, which may run on a worker.
    const auto read = std::make_shared<std::optional<VolumeScanResponse>>();
    RestRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    // The closure holds its own reference to the result, so the slot stays alive as long as either
    // side needs it. The return value tells the client whether the body could be read.
    request.readBody = [read](QByteArrayView body) {
        *read = VolumeScanResponse::read(body);
        return read->has_value();
    };
    QCoro::Task<RestResponse> call = fetch(std::move(request));
    const RestResponse response = co_await std::move(call);
    // Reached only after fetch has accepted the status, so a list read from a non-200 reply is
    // never returned. The first star goes through the shared pointer, the second through the
    // optional.
    if (*read)
        co_return std::move(**read);
    if (!response.data.isObject())
        throw VolumeScannerException(notAnObject);
    co_return VolumeScanResponse::fromJson(response.data.toObject());
}

QCoro::Task<VolumeDiscovery> VolumeScannerRepository::fetchDiscovery()
{
    QCoro::Task<QJsonObject> call = getObject(
        QStringLiteral("/api/volume/list"), {}, QStringLiteral("Volume scanner list is not available yet."));
    co_return VolumeDiscovery::fromJson(co_await std::move(call));
}

QCoro::Task<VolumeTodayResponse> VolumeScannerRepository::fetchToday(
    double threshold, int period, QString direction, std::optional<QString> sector)
{
    QList<QPair<QString, QString>> query {
        {QStringLiteral("threshold"), volumeReal(threshold)}, {QStringLiteral("period"), QString::number(period)}};
    // An empty direction or sector is left out of the query rather than sent as an empty value.
    if (!direction.isEmpty())
        query.append({QStringLiteral("direction"), direction});
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});
    query.append({QStringLiteral("minAvgVolume"), QString::number(minAvgVolume)});
    QCoro::Task<VolumeTodayResponse> call = getList(QStringLiteral("/api/volume/today"), query,
        QStringLiteral("Today's volume spikes are not available right now."));
    co_return co_await std::move(call);
}

QCoro::Task<VolumeScanResponse> VolumeScannerRepository::scan(VolumeScanQuery query)
{
    QCoro::Task<VolumeScanResponse> call = getList(QStringLiteral("/api/volume/scan"), query.toQueryParameters(),
        QStringLiteral("Volume scan returned an unknown response."));
    co_return co_await std::move(call);
}

QCoro::Task<VolumeTrendResponse> VolumeScannerRepository::fetchTrend(VolumeScanQuery query, std::optional<QDate> date)
{
    // Takes the scan's own parameters and adds to them, so the trend is asked for under the same
    // filters. An absent or invalid date is left out.
    auto parameters = query.toQueryParameters();
    parameters.append({QStringLiteral("days"), QString::number(trendDays)});
    if (date && date->isValid())
        parameters.append({QStringLiteral("date"), date->toString(Qt::ISODate)});
    QCoro::Task<QJsonObject> call = getObject(
        QStringLiteral("/api/volume/trend"), parameters, QStringLiteral("Volume trend returned an unknown response."));
    co_return VolumeTrendResponse::fromJson(co_await std::move(call));
}

QCoro::Task<VolumeSeriesResponse> VolumeScannerRepository::fetchSeries(
    QString symbol, QString timeframe, int period, QDate from)
{
    const QString missing = QStringLiteral("Volume history is not available for this stock.");
    const auto segment = volumeSymbolSegment(symbol);
    // A symbol that gives no segment gets the same sentence as a reply that is not an object, and
    // no request is sent.
    if (!segment)
        throw VolumeScannerException(missing);
    QCoro::Task<QJsonObject> call
        = getObject(QStringLiteral("/api/volume/symbol/") + *segment + QStringLiteral("/series"),
            {{QStringLiteral("timeframe"), timeframe}, {QStringLiteral("period"), QString::number(period)},
                {QStringLiteral("from"), from.toString(Qt::ISODate)}},
            missing);
    co_return VolumeSeriesResponse::fromJson(co_await std::move(call));
}

QCoro::Task<VolumeSymbolSnapshot> VolumeScannerRepository::fetchSymbol(
    QString symbol, QString timeframe, int period, double threshold)
{
    const QString missing = QStringLiteral("Volume data is not available for this stock.");
    const auto segment = volumeSymbolSegment(symbol);
    if (!segment)
        throw VolumeScannerException(missing);
    // The same path as the series without its "/series" ending, so the two calls have to agree on
    // how the segment is made.
    QCoro::Task<QJsonObject> call = getObject(QStringLiteral("/api/volume/symbol/") + *segment,
        {{QStringLiteral("timeframe"), timeframe}, {QStringLiteral("period"), QString::number(period)},
            {QStringLiteral("threshold"), volumeReal(threshold)}},
        missing);
    co_return VolumeSymbolSnapshot::fromJson(co_await std::move(call));
}

} // namespace tessaron
