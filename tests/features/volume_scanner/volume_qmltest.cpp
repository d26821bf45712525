/*
 * Swaps the volume scanner's two repositories for canned ones, and gives QML tests a shared
 * property map to steer and inspect them. The cannedVolume callback installs both fakes in a
 * ProviderContainer, clears the alert keys and registers the map as the VolumeFakeCalls singleton.
 * From then on the fakes count calls in that map, and the alert fake also takes its stored rule,
 * options and failure texts from it. The map lives as long as the process, so what isn't cleared
 * there carries over from one container to the next.
 */
#include "core/errors/appexception.h"
#include "features/volume_scanner/volumealert.h"
#include "features/volume_scanner/volumerepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlPropertyMap>
#include <QtQml/qqml.h>

namespace {

using namespace tessaron;

// Requests by kind, read by the QML tests as VolumeFakeCalls.today and so on.
QQmlPropertyMap &volumeCalls()
{
    // Created on first use and never deleted, so no static destructor can take it away while a QML
    // engine still refers to it as a singleton.
    static QQmlPropertyMap *map = new QQmlPropertyMap;
    return *map;
}

void countVolumeCall(const QString &key)
{
    // A key that is absent or was cleared to an empty QVariant reads as 0, so the first call
    // stores 1.
    volumeCalls().insert(key, volumeCalls().value(key).toInt() + 1);
}

QJsonObject volumeCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Answers at once: two live spikes, one settled spike, a trend and a history.
class CannedVolume : public VolumeScannerRepository {
public:
    QCoro::Task<VolumeDiscovery> fetchDiscovery() override
    {
        countVolumeCall(QStringLiteral("discovery"));
        co_return VolumeDiscovery::fromJson(volumeCanned(R"({"timeframes": ["1D", "1W", "1M"],
            "sectors": ["Commercial Banks", "Hydro Power"]})"));
    }
    // The threshold and period are ignored, but any sector at all, even one a canned row belongs
    // to, gives a day without results. That is how a test reaches the empty list.
    QCoro::Task<VolumeTodayResponse> fetchToday(double, int, QString, std::optional<QString> sector) override
    {
        countVolumeCall(QStringLiteral("today"));
        if (sector)
            co_return VolumeTodayResponse::fromJson(volumeCanned(R"({"date": "2025-01-05", "results": []})"));
        // The ratios agree with the volumes, as in 250000 / 40000 = 6.25. NABIL has a company name
        // but no sector and HBL the reverse, so both kinds of gap are on screen.
        co_return VolumeTodayResponse::fromJson(volumeCanned(R"({"date": "2025-01-05",
            "updatedAt": "2025-01-05T14:55:00", "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "volume": 250000, "avgVolume": 40000, "ratio": 6.25,
             "close": 1210, "prevClose": 1180, "direction": "bullish"},
            {"symbol": "HBL", "sector": "Commercial Banks", "volume": 90000, "avgVolume": 30000, "ratio": 3,
             "close": 250, "prevClose": 255, "direction": "bearish"}]})"));
    }
    QCoro::Task<VolumeScanResponse> scan(VolumeScanQuery) override
    {
        countVolumeCall(QStringLiteral("scan"));
        co_return VolumeScanResponse::fromJson(volumeCanned(R"({"date": "2025-01-03", "results": [
            {"symbol": "NICA", "volume": 50000, "avgVolume": 20000, "ratio": 2.5, "close": 800, "prevClose": 790}]})"));
    }
    // The rows are uneven: NABIL's third cell has a date but no ratio, and SHIVM has a single cell
    // without a date. The ratio of 12 lies above 10, where volumeTrendShade has stopped growing.
    QCoro::Task<VolumeTrendResponse> fetchTrend(VolumeScanQuery, std::optional<QDate>) override
    {
        countVolumeCall(QStringLiteral("trend"));
        co_return VolumeTrendResponse::fromJson(volumeCanned(R"({"days": ["2025-01-01", "2025-01-02", "2025-01-03"],
            "results": [{"symbol": "NABIL", "daysSeen": 2, "cells": [
                {"date": "2025-01-01", "ratio": 2.4, "direction": "bullish"},
                {"date": "2025-01-02", "ratio": 12, "direction": "bullish"}, {"date": "2025-01-03"}]},
              {"symbol": "SHIVM", "companyName": "Shivam Cements", "daysSeen": 1, "cells": [
                {"ratio": 4.2, "direction": "bearish"}]}]})"));
    }
    QCoro::Task<VolumeSeriesResponse> fetchSeries(QString symbol, QString, int, QDate) override
    {
        // The symbol is set after parsing, so whichever stock is asked for gets this same series
        // under its own name.
        VolumeSeriesResponse series = VolumeSeriesResponse::fromJson(volumeCanned(R"({"params": {"timeframe": "1D"},
            "series": [{"date": "2025-01-02", "volume": 30000, "avgVolume": 35000},
                       {"date": "2025-01-03", "volume": 250000, "avgVolume": 40000, "direction": "bullish"}]})"));
        series.symbol = symbol;
        co_return series;
    }
    QCoro::Task<VolumeSymbolSnapshot> fetchSymbol(QString symbol, QString, int, double) override
    {
        // The volume here is 260000 against 250000 in the today list, so the ratio is 6.5 and not
        // 6.25, and a test can tell which answer a figure came from.
        VolumeSymbolSnapshot snapshot = VolumeSymbolSnapshot::fromJson(volumeCanned(
            R"({"params": {"timeframe": "1D", "period": 20, "threshold": 2.0},
                "evaluation": {"volume": 260000, "avgVolume": 40000, "ratio": 6.5, "isSpiking": true}})"));
        snapshot.symbol = symbol;
        co_return snapshot;
    }
};

// The rule lives in VolumeFakeCalls.alertStored (a rule map, or null for
// none); a test sets alertLoadFailure, alertSaveFailure or alertDeleteFailure
// to make that call fail with the text. alertBody is the last PUT body.
class CannedAlerts : public VolumeSpikeAlertRepository {
public:
    QCoro::Task<VolumeSpikeOptions> getOptions() override
    {
        // A test may put an options map here; an empty or cleared value falls back to the built-in
        // options.
        const QVariant options = volumeCalls().value(QStringLiteral("alertOptions"));
        if (options.canConvert<QVariantMap>() && !options.toMap().isEmpty())
            co_return VolumeSpikeOptions::fromJson(QJsonObject::fromVariantMap(options.toMap()));
        co_return VolumeSpikeOptions::builtIn();
    }
    QCoro::Task<std::optional<VolumeSpikeConfig>> getConfig() override
    {
        // Checked before the stored rule, so a load failure wins even when a rule is there.
        failIfAsked(QStringLiteral("alertLoadFailure"));
        const QVariant stored = volumeCalls().value(QStringLiteral("alertStored"));
        if (!stored.canConvert<QVariantMap>() || stored.toMap().isEmpty())
            co_return std::nullopt;
        co_return VolumeSpikeAlertNotifier::configFromMap(stored.toMap());
    }
    QCoro::Task<> putConfig(VolumeSpikeConfig config) override
    {
        // Counted before the failure check, so a refused save still shows in alertSaves. The
        // writes come after it, so a refused save leaves the earlier rule and body in place.
        countVolumeCall(QStringLiteral("alertSaves"));
        failIfAsked(QStringLiteral("alertSaveFailure"));
        // Kept apart from the body because toBody sends an empty symbol list when the mode is all,
        // while the config may still hold picked symbols.
        volumeCalls().insert(QStringLiteral("alertSymbols"), config.symbols);
        volumeCalls().insert(QStringLiteral("alertBody"),
            QString::fromUtf8(QJsonDocument(config.toBody()).toJson(QJsonDocument::Compact)));
        // Stored in the map form that getConfig reads back through configFromMap, so a saved rule
        // survives a reload.
        volumeCalls().insert(QStringLiteral("alertStored"), VolumeSpikeAlertNotifier::configToMap(config));
        co_return;
    }
    QCoro::Task<> deleteConfig() override
    {
        countVolumeCall(QStringLiteral("alertDeletes"));
        failIfAsked(QStringLiteral("alertDeleteFailure"));
        // An empty QVariant can't be read as a map, so the next getConfig answers that there is no
        // rule.
        volumeCalls().insert(QStringLiteral("alertStored"), QVariant());
        co_return;
    }

private:
    static void failIfAsked(const QString &key)
    {
        // The text is read but not removed, so the call keeps failing until the test clears the
        // key. Being thrown inside a coroutine, the exception reaches whoever awaits the task.
        const QString text = volumeCalls().value(key).toString();
        if (!text.isEmpty())
            throw AppException(AppExceptionKind::server, text, 500);
    }
};

const test::QmlTestOverride cannedVolume([](ProviderContainer &container) {
    container.overrideWithValue<VolumeScannerRepository>(
        volumeScannerRepositoryProvider, std::make_shared<CannedVolume>());
    container.overrideWithValue<VolumeSpikeAlertRepository>(
        volumeSpikeAlertRepositoryProvider, std::make_shared<CannedAlerts>());
    // Clears what an earlier container left behind: rule, options, failures, last body, and the
    // save and delete counts. The counts of reads such as today and scan are not in this list and
    // run on, so compare them with their value before the step under test.
    for (const char *key : {"alertStored", "alertOptions", "alertLoadFailure", "alertSaveFailure", "alertDeleteFailure",
             "alertBody", "alertSaves", "alertDeletes"})
        volumeCalls().insert(QString::fromLatin1(key), QVariant());
    // A static local, so the type is registered once per process however often the callback runs.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.VolumeFakes", 1, 0, "VolumeFakeCalls", &volumeCalls());
    Q_UNUSED(registered);
});

} // namespace
