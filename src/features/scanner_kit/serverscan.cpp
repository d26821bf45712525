/*
 * Carries a tool's scans to the server and back. The discovery and scan requests both go through
 * get and then send, where a failed call or a status other than 200 becomes a ScanException with a
 * sentence to show. A body that is an object is then read leniently into a ScanDiscovery or
 * ScanAnswer, which keep the raw json beside the parsed fields. ScanFilters feeds the other
 * direction: it starts from the discovery's defaults and writes the query parameters.
 */
#include "features/scanner_kit/serverscan.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "features/scanner_kit/scannotifier.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

#include <cmath>

namespace tessaron {

namespace {

// The calendar day a text names, without a zone shift: "2025-03-07" and
// "2025-03-07T18:30:00Z" both give the 7th.
std::optional<QDate> scanDayOf(const QJsonValue &value)
{
    const QString text = asString(value);
    // The written date is tried first so that a zone can't move it; asDate only serves texts that
    // don't begin with a valid ISO date.
    if (text.size() >= 10) {
        const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
        if (day.isValid())
            return day;
    }
    if (const auto moment = asDate(value))
        return moment->date();
    return std::nullopt;
}

} // namespace

QList<ScanSector> ScanSector::listOf(const QJsonValue &list)
{
    QList<ScanSector> sectors;
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject object = item.toObject();
        const QString slug = asString(object.value(QStringLiteral("slug")));
        // The slug is what a query sends, so an entry without one could not be used as a filter. A
        // missing name is harmless: {"slug": "hydro"} is shown as "hydro".
        if (slug.isEmpty())
            continue;
        const QString name = asString(object.value(QStringLiteral("displayName")));
        sectors.append({slug, name.isEmpty() ? slug : name});
    }
    return sectors;
}

ScanDiscovery ScanDiscovery::fromJson(const QJsonObject &json)
{
    return {json, ScanSector::listOf(json.value(QStringLiteral("sectors")))};
}

QJsonObject ScanDiscovery::defaults() const
{
    return asMap(json.value(QStringLiteral("defaults")));
}

QStringList ScanDiscovery::texts(const QString &key) const
{
    return asStringList(json.value(key));
}

ScanAnswer ScanAnswer::fromJson(const QJsonObject &json)
{
    ScanAnswer answer;
    answer.json = json;
    const QJsonObject counts = asMap(json.value(QStringLiteral("counts")));
    // A count that does not read as a whole number is stored as 0, so its class stays in the map.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        answer.counts.insert(it.key(), asInt(it.value()).value_or(0));
    const QJsonObject lists = asMap(json.value(QStringLiteral("lists")));
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        QList<QJsonObject> rows;
        // A value that is no array yields no items, and its class is still inserted below with an
        // empty list. Entries that are no objects are dropped one by one.
        for (const QJsonValue &item : it.value().toArray()) {
            if (item.isObject())
                rows.append(item.toObject());
        }
        answer.lists.insert(it.key(), rows);
    }
    answer.date = scanDayOf(json.value(QStringLiteral("date")));
    answer.requestedDate = scanDayOf(json.value(QStringLiteral("requestedDate")));
    if (const auto generated = asDate(json.value(QStringLiteral("generatedAt"))))
        answer.generatedAt = generated->toLocalTime();
    return answer;
}

// Adds up the counts the server sent, not the rows held in lists, so the two can differ.
qint64 ScanAnswer::totalCount() const
{
    qint64 total = 0;
    for (const qint64 count : counts)
        total += count;
    return total;
}

ScanFilters ScanFilters::fromDefaults(const QJsonObject &defaults, const ScanFilters &fallback)
{
    // Starts from a fresh object rather than a copy of the fallback, which is why a sector or day
    // set there is not carried over.
    ScanFilters filters;
    const QString sort = asString(defaults.value(QStringLiteral("sort")));
    const QString direction = asString(defaults.value(QStringLiteral("direction")));
    filters.sort = sort.isEmpty() ? fallback.sort : sort;
    filters.direction = direction.isEmpty() ? fallback.direction : direction;
    filters.limit = scanDefaultWhole(defaults, QStringLiteral("limit"), fallback.limit);
    return filters;
}

void ScanFilters::appendSector(Parameters &parameters) const
{
    if (sector)
        parameters.append({QStringLiteral("sector"), *sector});
}

void ScanFilters::appendDate(Parameters &parameters) const
{
    if (date)
        parameters.append({QStringLiteral("date"), date->toString(QStringLiteral("yyyy-MM-dd"))});
}

void ScanFilters::appendOrder(Parameters &parameters) const
{
    parameters.append({QStringLiteral("sort"), sort});
    parameters.append({QStringLiteral("direction"), direction});
    parameters.append({QStringLiteral("limit"), QString::number(limit)});
    parameters.append({QStringLiteral("offset"), QStringLiteral("0")});
}

// The fallback covers both a missing key and an unreadable value; a number that reads as 0 is
// kept.
qint64 scanDefaultWhole(const QJsonObject &defaults, const QString &key, qint64 fallback)
{
    return asInt(defaults.value(key)).value_or(fallback);
}

double scanDefaultNumber(const QJsonObject &defaults, const QString &key, double fallback)
{
    return asDouble(defaults.value(key)).value_or(fallback);
}

QString scanParameterReal(double value)
{
    // The 1e15 bound keeps the cast to qint64 in range. 5 becomes "5.0" here, while 0.01 goes on
    // to the general form below, as does 1e15, which gives "1e+15".
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value)) + QStringLiteral(".0");
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is sent as "0.3".
    return QString::number(value, 'g', 15);
}

std::optional<QString> scanMessageFromBody(const QJsonValue &body, const QHash<QString, QString> &codes)
{
    return replyMessage(body, {codes});
}

// Rethrows the error to sort it by type, so the pointer must not be null. AppException is tried
// first, which makes its message() win over a plain what().
QString scanErrorText(const std::exception_ptr &error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        text = e.message();
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = safeErrorMessage(error);
    }
    return scanErrorSentence(text);
}

// Takes its arguments by value so that they live in the coroutine's frame while the reply is
// awaited.
QCoro::Task<RestResponse> ScanRequests::send(ScanEndpoint endpoint, RestRequest request)
{
    // Copied because the request is moved into the client before the log line needs its path.
    const QString path = request.path;
    RestResponse response;
    std::optional<ScanException> failure;
    try {
        QCoro::Task<RestResponse> call = m_client->send(std::move(request));
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        const std::exception_ptr caught = std::current_exception();
        AppLogger::e(endpoint.logName + QStringLiteral(": ") + path + QStringLiteral(" failed"), errorText(caught));
        // The reply's own sentence, put through the tool's codes, wins; without a reply or a
        // readable body the general message is shown. Kind and status come from the converted
        // error either way.
        const auto &reply = error.response();
        const auto sentence = reply ? scanMessageFromBody(reply->data, endpoint.codes) : std::nullopt;
        const AppException safe = AppException::fromError(caught);
        failure.emplace(sentence.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    // Thrown only after the handler has ended, from values already copied out of the caught error,
    // so the transport exception is finished with by then.
    if (failure)
        throw *failure;
    // Covers replies the client returned without throwing. Any status but 200 fails, even 204; a
    // 503 with no readable sentence gives the title and "could not load right now (503).".
    if (response.statusCode != 200) {
        throw ScanException(
            scanMessageFromBody(response.data, endpoint.codes)
                .value_or(endpoint.title + QStringLiteral(" could not load right now (%1).").arg(response.statusCode)),
            AppException::fromStatusCode(response.statusCode).kind(), response.statusCode);
    }
    co_return response;
}

QCoro::Task<QJsonValue> ScanRequests::get(ScanEndpoint endpoint, QString path, ScanFilters::Parameters parameters)
{
    RestRequest request;
    request.path = std::move(path);
    request.query = std::move(parameters);
    QCoro::Task<RestResponse> call = send(std::move(endpoint), std::move(request));
    const RestResponse response = co_await std::move(call);
    co_return response.data;
}

QCoro::Task<ScanDiscovery> ScanRequests::discovery(ScanEndpoint endpoint)
{
    const QString path = endpoint.base + QStringLiteral("/list");
    // The endpoint is copied, not moved, because its title is still needed if the body turns out
    // to be no object.
    QCoro::Task<QJsonValue> call = get(endpoint, path, {});
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw ScanException(endpoint.title + QStringLiteral(" is not available yet."));
    co_return ScanDiscovery::fromJson(body.toObject());
}

QCoro::Task<ScanAnswer> ScanRequests::scan(ScanEndpoint endpoint, ScanFilters::Parameters parameters)
{
    const QString path = endpoint.base + QStringLiteral("/scan");
    QCoro::Task<QJsonValue> call = get(endpoint, path, std::move(parameters));
    const QJsonValue body = co_await std::move(call);
    // A list, a text or null fails here, but an empty object passes and gives an answer with no
    // counts, rows or dates.
    if (!body.isObject())
        throw ScanException(endpoint.title + QStringLiteral(" returned no results."));
    co_return ScanAnswer::fromJson(body.toObject());
}

} // namespace tessaron
