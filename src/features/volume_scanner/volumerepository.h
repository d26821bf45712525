#pragma once

#include "core/network/rest/restproviders.h"
#include "core/network/rest/restresponse.h"
#include "features/volume_scanner/volumemodels.h"

#include <QDate>
#include <QJsonValue>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The volume scanner's reads of the REST API. Every failure of the client or
// of a reply is a VolumeScannerException carrying its sentence; calls are
// virtual so that tests hold their replies.
class VolumeScannerRepository {
public:
    explicit VolumeScannerRepository(RestClient &client) : m_client(&client) { }
    virtual ~VolumeScannerRepository() = default;

    static constexpr int minAvgVolume = 10000;
    static constexpr int trendDays = 5;

    virtual QCoro::Task<VolumeDiscovery> fetchDiscovery();
    virtual QCoro::Task<VolumeTodayResponse> fetchToday(
        double threshold, int period, QString direction, std::optional<QString> sector);
    virtual QCoro::Task<VolumeScanResponse> scan(VolumeScanQuery query);
    virtual QCoro::Task<VolumeTrendResponse> fetchTrend(VolumeScanQuery query, std::optional<QDate> date);
    // The symbol travels as one path segment, however it is spelled.
    virtual QCoro::Task<VolumeSeriesResponse> fetchSeries(QString symbol, QString timeframe, int period, QDate from);
    virtual QCoro::Task<VolumeSymbolSnapshot> fetchSymbol(
        QString symbol, QString timeframe, int period, double threshold);

protected:
    VolumeScannerRepository() = default; // a test's fake

private:
    // The reply of a call answered with status 200; every failure a VolumeScannerException.
    QCoro::Task<RestResponse> fetch(RestRequest request);
    QCoro::Task<QJsonObject> getObject(QString path, QList<QPair<QString, QString>> query, QString notAnObject);
    // A list reply, read from its text in one pass where it can be.
    QCoro::Task<VolumeScanResponse> getList(QString path, QList<QPair<QString, QString>> query, QString notAnObject);

    RestClient *m_client = nullptr;
};

inline const auto volumeScannerRepositoryProvider = construct<VolumeScannerRepository>(
    "volumeScannerRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
