/*
 * Fetches the chart series of an index and timeframe, from a callable function or from the REST
 * backend, and keeps the last one of each pair in a local box. Either reply is parsed into time
 * and value pairs, which responseOf sorts and numbers. The result is then cached and returned.
 * When a fetch fails, the cached copy is returned whatever its age, and the failure is raised if
 * there is none. Each cached series has a second entry with the freshness key it was fetched
 * under, and the order in which writeCache touches the two keeps that key from vouching for an
 * older series.
 */
#include "features/home/chartdataservice.h"

#include "core/base/applogger.h"
#include "core/base/variantnumber.h"
#include "core/base/wholenumber.h"
#include "core/errors/appexception.h"
#include "core/firebase/firebasefunctions.h"
#include "core/network/rest/restclient.h"
#include "core/state/latestcall.h"
#include "core/storage/boxstore.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtNumeric>

#include <algorithm>
#include <optional>

namespace tessaron {

namespace {

const QString MetadataBox = QStringLiteral("cache_metadata");

// For NEPSE and 1D this gives chart_cache_NEPSE_1D. The index key goes in as spelled, so reads and
// writes must use the same spelling.
QString seriesKey(const QString &indexKey, const QString &code)
{
    return QStringLiteral("chart_cache_") + indexKey + QLatin1Char('_') + code;
}

QString asOfKey(const QString &indexKey, const QString &code)
{
    return QStringLiteral("chart_asOf_") + indexKey + QLatin1Char('_') + code;
}

// One point before sorting. parseChartPoints supplies milliseconds since the epoch; graphPairs
// passes on the reply's own figure with its fraction cut.
struct TimedValue {
    qint64 time;
    double value;
};

// The x of a spot is its position, not its time, so pauses in trading take no width; the time at
// the same position is in timestamps. Times 300, 100, 200 with values 3, 1, 2 become the spots (0,
// 1), (1, 2), (2, 3). Points with equal times keep the order of the reply.
ChartDataResponse responseOf(QList<TimedValue> pairs)
{
    std::stable_sort(
        pairs.begin(), pairs.end(), [](const TimedValue &a, const TimedValue &b) { return a.time < b.time; });
    ChartDataResponse response;
    response.spots.reserve(pairs.size());
    response.timestamps.reserve(pairs.size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        response.spots.append(QPointF(double(i), pairs[i].value));
        response.timestamps.append(pairs[i].time);
    }
    return response;
}

// None when the seconds' milliseconds overflow.
std::optional<qint64> scaledToMilliseconds(qint64 value)
{
    // Larger figures are taken to be milliseconds already: 1700000000 becomes 1700000000000, while
    // 1700000000000 is returned as it is.
    if (value > 9999999999LL)
        return value;
    qint64 milliseconds = 0;
    // Positive seconds that get here are small enough to fit, so only figures far below zero
    // overflow.
    if (qMulOverflow(value, qint64(1000), &milliseconds))
        return std::nullopt;
    return milliseconds;
}

AppException chartFailure(const QString &message)
{
    return AppException(AppExceptionKind::unknown, message);
}

// The callable's reply as (time, value) pairs; throws on a malformed reply.
QList<TimedValue> graphPairs(const QVariant &data)
{
    QVariantList items;
    if (data.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = data.toMap();
        // A map without a success entry is not a failure; it goes on to the result check.
        if (map.contains(QStringLiteral("success")) && map.value(QStringLiteral("success")) == QVariant(false)) {
            const QString error = map.value(QStringLiteral("error")).toString();
            throw chartFailure(error.isEmpty() ? QStringLiteral("Failed to fetch graph data") : error);
        }
        if (!map.contains(QStringLiteral("result")))
            throw chartFailure(QStringLiteral("Unexpected response format: ") + QLatin1String(data.typeName()));
        const QVariant result = map.value(QStringLiteral("result"));
        if (result.typeId() != QMetaType::QVariantList)
            throw chartFailure(QStringLiteral("Unexpected response format: ") + QLatin1String(result.typeName()));
        items = result.toList();
    } else if (data.typeId() == QMetaType::QVariantList) {
        items = data.toList();
    } else {
        throw chartFailure(QStringLiteral("Unexpected response format: ")
            + (data.isValid() ? QLatin1String(data.typeName()) : QLatin1String("null")));
    }
    QList<TimedValue> pairs;
    for (const QVariant &item : items) {
        // A point is either a [time, value] list or a map with timestamp and value. Items of
        // another type are skipped, but a list or map without two numbers fails the whole reply.
        QVariant time, value;
        if (item.typeId() == QMetaType::QVariantList) {
            const QVariantList pair = item.toList();
            // For a list that is too short, value() gives an invalid QVariant instead of reading
            // past the end, and the number check below then rejects it.
            time = pair.value(0);
            value = pair.value(1);
        } else if (item.typeId() == QMetaType::QVariantMap) {
            const QVariantMap object = item.toMap();
            time = object.value(QStringLiteral("timestamp"));
            value = object.value(QStringLiteral("value"));
        } else {
            continue;
        }
        if (!isVariantNumber(time) || !isVariantNumber(value))
            throw chartFailure(QStringLiteral("Malformed graph point"));
        const std::optional<qint64> whole = truncatedInt64(time.toDouble());
        if (!whole)
            throw chartFailure(QStringLiteral("Malformed graph point"));
        pairs.append({*whole, value.toDouble()});
    }
    return pairs;
}

std::optional<double> pointValue(const QJsonObject &item)
{
    // The first readable field in this order wins. With close null and ltp "512.4" the point is
    // worth 512.4; text that is not a number also moves on to the next field.
    for (const char *key : {"close", "ltp", "value", "open"}) {
        const QJsonValue field = item.value(QLatin1String(key));
        if (!field.isDouble() && !field.isString())
            continue;
        if (const std::optional<double> value = asDouble(field))
            return value;
    }
    return std::nullopt;
}

} // namespace

QString chartTimeframeCode(ChartTimeframe timeframe)
{
    switch (timeframe) {
    case ChartTimeframe::oneDay: return QStringLiteral("1D");
    case ChartTimeframe::oneWeek: return QStringLiteral("1W");
    case ChartTimeframe::oneMonth: return QStringLiteral("1M");
    case ChartTimeframe::threeMonths: return QStringLiteral("3M");
    case ChartTimeframe::sixMonths: return QStringLiteral("6M");
    case ChartTimeframe::oneYear: return QStringLiteral("1Y");
    }
    // Reached for a value outside the enum, which is treated as one day.
    return QStringLiteral("1D");
}

const QList<ChartTimeframe> &chartTimeframes()
{
    // Built on the first call and kept for the run, so the returned reference stays valid. Its
    // order is the order in which the timeframe codes are listed.
    static const QList<ChartTimeframe> all {ChartTimeframe::oneDay, ChartTimeframe::oneWeek, ChartTimeframe::oneMonth,
        ChartTimeframe::threeMonths, ChartTimeframe::sixMonths, ChartTimeframe::oneYear};
    return all;
}

// Accepts a number, a number as text, or a date as text, and gives milliseconds since the epoch.
// None means the point has no usable time.
std::optional<qint64> parseChartTimestamp(const QJsonValue &value)
{
    if (value.isDouble()) {
        const std::optional<qint64> whole = truncatedInt64(value.toDouble());
        return whole ? scaledToMilliseconds(*whole) : std::nullopt;
    }
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool whole = false;
    // Digits are tried before dates, so "1700000000" counts as seconds, while "2024-01-05" fails
    // here and is read as a date.
    const qint64 integer = text.toLongLong(&whole);
    if (whole)
        return scaledToMilliseconds(integer);
    // Without a zone the backend writes Nepal wall time.
    const std::optional<QDateTime> instant = asDate(text);
    if (!instant)
        return std::nullopt;
    return instant->toMSecsSinceEpoch();
}

// Skips a point it cannot read instead of failing the reply, as graphPairs does. Of three points
// with one lacking its ts, two remain, at x 0 and 1. Something other than an array gives an empty
// series, so a caller that must tell the two apart checks first.
ChartDataResponse parseChartPoints(const QJsonValue &points)
{
    QList<TimedValue> pairs;
    for (const QJsonValue &item : points.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject object = item.toObject();
        const std::optional<qint64> time = parseChartTimestamp(object.value(QLatin1String("ts")));
        if (!time)
            continue;
        const std::optional<double> value = pointValue(object);
        if (!value)
            continue;
        pairs.append({*time, *value});
    }
    return responseOf(std::move(pairs));
}

ChartDataService::ChartDataService(std::shared_ptr<FirebaseFunctions> functions, std::shared_ptr<BoxStore> boxes)
    : m_boxes(std::move(boxes)), m_functions(std::move(functions))
{
}

// Leaves m_functions unset: ChartDataServiceV2 uses this constructor and overrides the fetch that
// needs it.
ChartDataService::ChartDataService(std::shared_ptr<BoxStore> boxes) : m_boxes(std::move(boxes)) { }

ChartDataService::~ChartDataService() = default;

// The texts are taken by value because the coroutine still needs them after it has waited.
QCoro::Task<ChartDataResponse> ChartDataService::fetchChartData(QString indexKey, QString code, QString freshnessKey)
{
    // Held past the handler so that the cached copy can be tried first.
    std::exception_ptr failure;
    try {
        const QVariantMap args {{QStringLiteral("index_key"), indexKey}, {QStringLiteral("timeframe"), code}};
        QCoro::Task<QVariant> call = m_functions->httpsCallable(QStringLiteral("get_nepse_graph")).call(args);
        const QVariant data = co_await std::move(call);
        // A malformed reply throws here, before the write, so it cannot replace a good copy.
        ChartDataResponse response = responseOf(graphPairs(data));
        // A failed write costs only the copy: it is logged and the series is returned all the
        // same.
        const bool written = co_await writeCache(indexKey, code, response, freshnessKey);
        if (!written)
            AppLogger::d(QStringLiteral("Chart cache write error: ") + indexKey + QLatin1Char('_') + code);
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }
    // The freshness key is not asked for: after a failure an old series is preferred to none.
    if (std::optional<ChartDataResponse> copy = readCache(indexKey, code)) {
        AppLogger::d(QStringLiteral("Serving stale chart cache for ") + indexKey + QLatin1Char('_') + code);
        co_return std::move(*copy);
    }
    std::rethrow_exception(failure);
}

// Gives none for a closed box, a missing entry or damaged content. It does not look at the
// freshness key; a caller that cares asks isCacheFreshFor first.
std::optional<ChartDataResponse> ChartDataService::readCache(const QString &indexKey, const QString &code) const
{
    try {
        if (!m_boxes || !m_boxes->isBoxOpen(MetadataBox))
            return std::nullopt;
        const std::optional<QJsonValue> stored = m_boxes->get(MetadataBox, seriesKey(indexKey, code));
        if (!stored)
            return std::nullopt;
        // Damaged content is thrown to the handler below, so that each case is logged and ends as
        // no copy.
        if (!stored->isString())
            throw std::runtime_error("the stored series is not text");
        // Text that is not valid JSON gives a null document, which the object check catches.
        const QJsonDocument document = QJsonDocument::fromJson(stored->toString().toUtf8());
        if (!document.isObject())
            throw std::runtime_error("the stored series is not a JSON object");
        const QJsonArray spots = document.object().value(QLatin1String("spots")).toArray();
        const QJsonArray times = document.object().value(QLatin1String("timestamps")).toArray();
        ChartDataResponse response;
        for (const QJsonValue &spot : spots) {
            const QJsonArray pair = spot.toArray();
            // One bad point rejects the whole copy, since leaving it out would shift the spots
            // against their timestamps.
            if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
                throw std::runtime_error("a stored point is not an [x, y] pair");
            response.spots.append(QPointF(pair[0].toDouble(), pair[1].toDouble()));
        }
        for (const QJsonValue &time : times) {
            // The times were stored as they stood in the series, so they are not scaled again.
            const std::optional<qint64> whole = time.isDouble() ? truncatedInt64(time.toDouble()) : std::nullopt;
            if (!whole)
                throw std::runtime_error("a stored time is not a whole number");
            response.timestamps.append(*whole);
        }
        return response;
    } catch (const std::exception &error) {
        AppLogger::d(QStringLiteral("Chart cache read error: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// A read error counts as no key, which makes the copy not fresh and leads to a fetch.
std::optional<QString> ChartDataService::getCachedAsOf(const QString &indexKey, const QString &code) const
{
    try {
        if (!m_boxes || !m_boxes->isBoxOpen(MetadataBox))
            return std::nullopt;
        const std::optional<QJsonValue> stored = m_boxes->get(MetadataBox, asOfKey(indexKey, code));
        if (!stored || !stored->isString())
            return std::nullopt;
        return stored->toString();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool ChartDataService::isCacheFreshFor(
    const QString &indexKey, const QString &code, const std::optional<QString> &freshness) const
{
    // A series fetched without a known freshness is stored under an empty key. Without this test a
    // later empty key would match it and pass it off as fresh.
    if (!freshness || freshness->isEmpty())
        return false;
    // A missing stored key is an empty optional, which does not equal a present one.
    return getCachedAsOf(indexKey, code) == freshness;
}

QCoro::Task<bool> ChartDataService::writeCache(
    QString indexKey, QString code, ChartDataResponse response, QString freshness)
{
    // Held locally so that the store outlives the waits below; no member is used after this line.
    const std::shared_ptr<BoxStore> boxes = m_boxes;
    if (!boxes || !boxes->isBoxOpen(MetadataBox))
        co_return false;
    QJsonArray spots;
    for (const QPointF &spot : response.spots)
        spots.append(QJsonArray {spot.x(), spot.y()});
    QJsonArray times;
    for (const qint64 time : response.timestamps)
        times.append(time);
    const QString text = QString::fromUtf8(
        QJsonDocument(QJsonObject {{QStringLiteral("spots"), spots}, {QStringLiteral("timestamps"), times}})
            .toJson(QJsonDocument::Compact));
    try {
        // The old key goes first, then the series is written, and the new key comes last. If a
        // step fails in between, no key is on record: the copy can still serve as a fallback but
        // does not count as fresh. Writing the key before the series could mark the old points as
        // current.
        const bool removed = co_await boxes->remove(MetadataBox, asOfKey(indexKey, code));
        if (!removed)
            co_return false;
        const bool put = co_await boxes->put(MetadataBox, seriesKey(indexKey, code), text);
        if (!put)
            co_return false;
        co_return co_await boxes->put(MetadataBox, asOfKey(indexKey, code), freshness);
    } catch (const std::exception &) {
        co_return false;
    }
}

ChartDataServiceV2::ChartDataServiceV2(std::shared_ptr<RestClient> client, std::shared_ptr<BoxStore> boxes)
    : ChartDataService(std::move(boxes)), m_client(std::move(client))
{
}

ChartDataServiceV2::~ChartDataServiceV2() = default;

// Ends a failed fetch in one of two ways: it returns the cached copy or throws the given failure,
// which then leaves the calling coroutine.
ChartDataResponse ChartDataServiceV2::staleOr(
    const QString &indexKey, const QString &code, const AppException &failure) const
{
    if (std::optional<ChartDataResponse> copy = readCache(indexKey, code)) {
        AppLogger::w(
            QStringLiteral("ChartDataServiceV2: serving stale cache for ") + indexKey + QLatin1Char('_') + code);
        return std::move(*copy);
    }
    // No copy: the failure shows as such, never as an empty chart.
    throw failure;
}

QCoro::Task<ChartDataResponse> ChartDataServiceV2::fetchChartData(QString indexKey, QString code, QString freshnessKey)
{
    // The lower-case key is for the path and the log. The cache calls use the key as given, so
    // that readCache finds the entry again. NEPSE with 1D asks for /api/indices/nepse/chart with
    // range 1D.
    const QString lowerKey = indexKey.toLower();
    const QString upperCode = code.toUpper();
    // The key is one path segment, whatever characters it holds.
    const QString path = QStringLiteral("/api/indices/") + QString::fromLatin1(QUrl::toPercentEncoding(lowerKey))
        + QStringLiteral("/chart");
    // Keeps the client alive during the wait, independently of the service.
    const std::shared_ptr<RestClient> client = m_client;
    RestResponse reply;
    try {
        QCoro::Task<RestResponse> call = client->get(path, {{QStringLiteral("range"), upperCode}});
        reply = co_await std::move(call);
    } catch (...) {
        AppLogger::e(QStringLiteral("ChartDataServiceV2: fetch failed for ") + lowerKey + QLatin1Char(' ') + upperCode,
            safeErrorMessage(std::current_exception()));
        co_return staleOr(indexKey, code, AppException::fromError(std::current_exception()));
    }
    if (reply.statusCode != 200 || !reply.data.isObject()) {
        AppLogger::w(QStringLiteral("ChartDataServiceV2: non-200 (%1) for ").arg(reply.statusCode) + lowerKey
            + QLatin1Char(' ') + upperCode);
        // A 200 whose body is not an object is reported as 500, because its own status would
        // describe no error; a 404 stays a 404.
        co_return staleOr(
            indexKey, code, AppException::fromStatusCode(reply.statusCode == 200 ? 500 : reply.statusCode));
    }
    // A missing entry is not an array and counts as a failure. An empty array is a valid answer:
    // it gives an empty series, which is cached and returned like any other.
    const QJsonValue points = reply.data.toObject().value(QLatin1String("points"));
    if (!points.isArray())
        co_return staleOr(indexKey, code, AppException::fromStatusCode(500));
    ChartDataResponse response = parseChartPoints(points);
    // As in the base class, the answer does not depend on the write succeeding.
    const bool written = co_await writeCache(indexKey, code, response, freshnessKey);
    if (!written)
        AppLogger::e(QStringLiteral("ChartDataServiceV2: cache write failed"));
    co_return response;
}

} // namespace tessaron
