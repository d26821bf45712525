#pragma once

#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class AppException;
class BoxStore;
class FirebaseFunctions;
class RestClient;

// The home chart's ranges; the code names the request and the cache entry.
enum class ChartTimeframe { oneDay, oneWeek, oneMonth, threeMonths, sixMonths, oneYear };

QString chartTimeframeCode(ChartTimeframe timeframe); // "1D" ... "1Y"
const QList<ChartTimeframe> &chartTimeframes(); // menu order

// One index series: point i is (i, value), its time in `timestamps`.
struct ChartDataResponse {
    QList<QPointF> spots;
    QList<qint64> timestamps;

    bool isEmpty() const { return spots.isEmpty(); }
    bool operator==(const ChartDataResponse &) const = default;
};

// The time of a chart point in epoch milliseconds: numbers and digit texts up
// to 9,999,999,999 are seconds, larger ones milliseconds; other texts are
// ISO-8601, read as Nepal time when they carry no zone.
std::optional<qint64> parseChartTimestamp(const QJsonValue &value);
// The REST reply's "points": objects with "ts" and one of "close", "ltp",
// "value", "open"; others are skipped. Sorted by time.
ChartDataResponse parseChartPoints(const QJsonValue &points);

// The home index chart's series over the callable "get_nepse_graph", with a
// copy per index key and code in "cache_metadata" tagged with the market
// freshness key it was fetched under. A failed fetch serves the copy when
// there is one and otherwise fails.
class ChartDataService {
public:
    ChartDataService(std::shared_ptr<FirebaseFunctions> functions, std::shared_ptr<BoxStore> boxes);
    virtual ~ChartDataService();

    virtual QCoro::Task<ChartDataResponse> fetchChartData(QString indexKey, QString code, QString freshnessKey);

    std::optional<ChartDataResponse> readCache(const QString &indexKey, const QString &code) const;
    bool isCacheFreshFor(const QString &indexKey, const QString &code, const std::optional<QString> &freshness) const;
    std::optional<QString> getCachedAsOf(const QString &indexKey, const QString &code) const;

protected:
    explicit ChartDataService(std::shared_ptr<BoxStore> boxes);
    // The freshness tag is dropped first and written last, so a write that
    // fails part-way never leaves a new series under an old tag. False when
    // any step failed.
    QCoro::Task<bool> writeCache(QString indexKey, QString code, ChartDataResponse response, QString freshness);

    std::shared_ptr<BoxStore> m_boxes;

private:
    std::shared_ptr<FirebaseFunctions> m_functions;
};

// The same series from "/api/indices/{key}/chart". A failed or refused fetch
// serves the copy, else fails: a failure is never an empty series.
class ChartDataServiceV2 : public ChartDataService {
public:
    ChartDataServiceV2(std::shared_ptr<RestClient> client, std::shared_ptr<BoxStore> boxes);
    ~ChartDataServiceV2() override;

    QCoro::Task<ChartDataResponse> fetchChartData(QString indexKey, QString code, QString freshnessKey) override;

private:
    ChartDataResponse staleOr(const QString &indexKey, const QString &code, const AppException &failure) const;

    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
