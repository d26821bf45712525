/*
 * Replaces the price-volume and price-chart repositories with canned ones for the QML tests under
 * features/price_volume, so the pages run without a network. The static override object at the end
 * installs both repositories in the provider container and registers the scan counter as a QML
 * singleton. Each scan raises that counter first and then picks its reply from the query's sector,
 * mode and bucket, in that order. Because the counter class uses Q_OBJECT inside a .cpp file, the
 * moc include on the last line has to stay.
 */
#include "features/chart/pricechartrepository.h"
#include "features/price_volume/pvarepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqml.h>

#include <qcorotimer.h>

#include <chrono>

#include <cmath>

namespace {

using namespace tessaron;

// Text that does not parse gives an empty object instead of an error, so a typo in the canned JSON
// shows up as missing data in a test.
QJsonObject pvaCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The scans the canned repository was asked for, for QML: PvaFakeScans.count.
class PvaFakeScans : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // One object serves both sides: the repository raises the count on it and QML reads the same
    // one. Being a function static, it is created on first use and lives until the program ends.
    static PvaFakeScans &instance()
    {
        static PvaFakeScans scans;
        return scans;
    }
    int count() const { return m_count; }
    void add()
    {
        // The count is raised before the signal goes out, so a binding that reads it on
        // countChanged sees the new value.
        ++m_count;
        Q_EMIT countChanged();
    }

Q_SIGNALS:
    void countChanged();

private:
    // Nothing sets this back to zero, so it adds up over all scans in the process. A test should
    // compare with the count it read beforehand rather than expect an absolute number.
    int m_count = 0;
};

// A discovery, a live reply of the asked bucket (the strong-up one holds two
// rows, one without a company name) and a settled reply of every bucket.
class CannedPva : public PvaRepository {
public:
    QCoro::Task<PvaDiscovery> fetchDiscovery() override
    {
        co_return PvaDiscovery::fromJson(pvaCanned(R"({"sortKeys": ["volumeRatio", "changePct", "ltp"],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "defaults": {"volMultiplier": 1.5}})"));
    }
    QCoro::Task<PvaResponse> scan(PvaQuery query) override
    {
        // Counted before the wait below, so the number rises as soon as a scan is asked for, even
        // while its reply is still pending. The query is taken by value, which keeps it valid in
        // the coroutine after the wait.
        PvaFakeScans::instance().add();
        // A reply after the event loop turns, as over the network.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // The sector is tested first, so any sector gives an empty live reply, even when the query
        // asks for settled data. That is the way to reach the no-match view.
        if (query.sector)
            co_return PvaResponse::fromJson(
                pvaCanned(R"({"live": true, "sessionPace": 0.42, "counts": {}, "results": []})"));
        if (!query.isLive)
            co_return PvaResponse::fromJson(pvaCanned(R"({"live": false, "asOfDate": "2025-12-04",
                "counts": {"bullishConfirmed": 1, "bearishWeak": 1},
                "lists": {"bullishConfirmed": [{"symbol": "NABIL", "companyName": "Nabil Bank", "bucket": "bullishConfirmed",
                    "volumeRatio": 2.4, "changePct": 2.1, "ltp": 530, "volume": 300000, "avgVolume": 125000,
                    "volumeChangePct": 12.5, "turnover": 159000000, "volumeConfirmed": true}],
                  "bearishWeak": [{"symbol": "HBL", "companyName": "Himalayan Bank", "bucket": "bearishWeak",
                    "volumeRatio": 0.6, "changePct": -1.4, "ltp": 246, "volume": 60000, "avgVolume": 100000,
                    "volumeChangePct": -30, "turnover": 0, "stale": true}]}})"));
        // An unset bucket becomes an empty string and so takes the empty branch below. That reply
        // has no rows but still counts 2 for bullishConfirmed.
        const QString bucket = query.bucket.value_or(QString());
        if (bucket != u"bullishConfirmed")
            co_return PvaResponse::fromJson(pvaCanned(R"({"live": true, "sessionPace": 0.42,
                "counts": {"bullishConfirmed": 2}, "results": []})"));
        // The second row has no companyName and has zero volumes, so the page's fallbacks for
        // missing and zero values are on view beside a complete row.
        co_return PvaResponse::fromJson(pvaCanned(R"({"live": true, "sessionPace": 0.42,
            "fetchedAt": "2025-12-04T13:05:00+05:45", "asOfDate": "2025-12-04", "bucket": "bullishConfirmed",
            "counts": {"bullishConfirmed": 2, "neutral": 9},
            "results": [{"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks",
                "bucket": "bullishConfirmed", "volumeRatio": 9, "changePct": 2.1, "ltp": 1234.5, "volume": 300000,
                "avgVolume": 100000, "volumeChangePct": 0, "turnover": 370350000, "volumeConfirmed": true},
              {"symbol": "API", "sector": "Hydro Power", "bucket": "bullishConfirmed", "volumeRatio": 1.6,
                "changePct": 1.2, "ltp": 310, "volume": 0, "avgVolume": 0, "volumeChangePct": -4.25,
                "turnover": 0, "volumeConfirmed": false}]})"));
    }
};

// 90 daily closes up to 4 December 2025, a slow wave.
class PvaPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        // The offset i - 89 puts the oldest point 89 days back and the last one on 4 December
        // itself, so the dates ascend. Closes stay between 485 and 535, and dividing by 9.0 keeps
        // the wave smooth where an integer division would make steps.
        for (int i = 0; i < 90; ++i) {
            const double close = 510 + 25 * std::sin(i / 9.0);
            series.points.append({QDate(2025, 12, 4).addDays(i - 89), close - 3, close + 5, close - 6, close, 1000});
        }
        co_return series;
    }
};

// Constructed during static initialisation, so the override is in place before any test runs.
const test::QmlTestOverride cannedPva("features/price_volume", [](ProviderContainer &container) {
    container.overrideWithValue<PvaRepository>(pvaRepositoryProvider, std::make_shared<CannedPva>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<PvaPrices>());
    // The lambda may run for several containers, but the static local makes the QML registration
    // happen only once.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.PriceVolumeTesting", 1, 0, "PvaFakeScans", &PvaFakeScans::instance());
    Q_UNUSED(registered);
});

} // namespace

#include "pva_qmltest.moc"
