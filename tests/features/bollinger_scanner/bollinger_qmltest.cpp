/*
 * Gives the QML tests of the Bollinger scanner a repository with fixed replies. A static override
 * puts it into the provider container and also registers the BollingerFake singleton, through
 * which a QML test can set how long a scan takes. Most replies are JSON passed through the models'
 * own parsers, so the page gets data shaped as the parsers leave it.
 */
#include "features/bollinger_scanner/bollingernotifier.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QQmlPropertyMap>
#include <QtQml/qqml.h>
#include <qcorotimer.h>

namespace {

using namespace tessaron;

// Text that does not parse gives an empty object and no error, so a typo in a canned reply shows
// up as missing data.
QJsonObject bollCannedJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// What the test tunes: BollingerFake.scanDelayMs keeps each scan running that long.
QQmlPropertyMap &bollFake()
{
    // The map is made on first use and never deleted, so the address registered with QML stays
    // valid until the process ends.
    static QQmlPropertyMap *map = [] {
        auto *created = new QQmlPropertyMap;
        created->insert(QStringLiteral("scanDelayMs"), 0);
        return created;
    }();
    return *map;
}

// Answers at once: a discovery with crossings, three breakouts, their counts,
// readings and histories.
class CannedBollinger : public BollingerScannerRepository {
public:
    QCoro::Task<BollingerScanResponse> scan(BollingerScanQuery query) override
    {
        // The delay is read anew for each scan, so a test can change it between two scans. At 0
        // the coroutine does not suspend and the scan is finished when the call returns.
        if (const int delay = bollFake().value(QStringLiteral("scanDelayMs")).toInt(); delay > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
        BollingerScanResponse response = BollingerScanResponse::fromJson(bollCannedJson(R"({
            "signal": "breakout", "live": true, "provisional": true, "total": 5,
            "date": "2025-01-05", "fetchedAt": "2025-01-05T05:30:00Z",
            "results": [
                {"symbol": "NABIL", "companyName": "Nabil Bank", "sector": "Commercial Banks", "close": 512.4,
                 "basis": 480, "upper": 505, "lower": 455, "percentB": 1.08, "width": 0.0523,
                 "changePct": 2.1, "previousPercentB": 0.95, "crossedIntoBreakout": true, "heldBars": 1,
                 "activeSignals": ["breakout"]},
                {"symbol": "UPPER", "companyName": "Upper Tamakoshi", "sector": "Hydro Power", "close": 1210,
                 "basis": 1150, "upper": 1210, "lower": 1090, "percentB": 1.0, "width": 0.104, "heldBars": 4},
                {"symbol": "HBL", "companyName": "Himalayan Bank", "sector": "", "close": 230, "basis": 222,
                 "upper": 229, "lower": 215, "percentB": 1.04, "width": 0.063}
            ]})"));
        // The requested signal replaces the canned "breakout", so every signal gets the same rows
        // under its own name.
        response.signal = query.signalKey;
        if (query.sector) {
            // A sector narrows the canned scan to nothing.
            response.results.clear();
            response.total = 0;
        }
        co_return response;
    }
    QCoro::Task<BollingerDiscovery> fetchDiscovery() override
    {
        co_return BollingerDiscovery::fromJson(bollCannedJson(R"({
            "crossings": [{"key": "into_breakout", "label": "Into breakout"}, {"key": "into_oversold", "label": ""}]})"));
    }
    QCoro::Task<std::optional<BollingerLiveSummary>> fetchLiveSummary(QString, int, double) override
    {
        co_return BollingerLiveSummary::fromJson(
            bollCannedJson(R"({"signalCounts": {"breakout": 3, "squeeze": 7}, "crossings": {"into_breakout": 2}})"));
    }
    QCoro::Task<BollingerSymbolSnapshot> fetchSymbol(QString symbol, QString, int, double, double) override
    {
        const char *reply = R"({
            "timeframe": "1D", "period": 20, "multiplier": 2.0, "proximity": 1.0, "close": 515, "percentB": 1.1,
            "signals": {"breakout": true, "bullish": true, "squeeze": false}})";
        // The reply goes in twice, once parsed and once as raw text. It names no symbol, so the
        // requested one is filled in afterwards.
        BollingerSymbolSnapshot snapshot = BollingerSymbolSnapshot::fromJson(bollCannedJson(reply), reply);
        snapshot.symbol = symbol;
        co_return snapshot;
    }
    QCoro::Task<BollingerSeriesResponse> fetchSeries(QString symbol, QString, int, double, QDateTime) override
    {
        BollingerSeriesResponse series;
        series.symbol = symbol;
        series.timeframe = QStringLiteral("1D");
        // The middle rises by 0.2 a day and the close swings from 3 below it to 3 above, well
        // inside bands 20 away. Day 0 has middle 480 and close 477; day 119 has 503.8 and 500.8.
        for (int i = 0; i < 120; ++i) {
            const double middle = 480 + i * 0.2;
            series.series.append(
                {QDate(2024, 9, 1).addDays(i), middle + (i % 7) - 3, middle, middle + 20, middle - 20});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedBollinger([](ProviderContainer &container) {
    container.overrideWithValue<BollingerScannerRepository>(
        bollingerScannerRepositoryProvider, std::make_shared<CannedBollinger>());
    // The static local makes the registration happen once, even if this callback runs for several
    // containers. They then share one delay setting, though each gets its own repository.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.BollingerFakes", 1, 0, "BollingerFake", &bollFake());
    Q_UNUSED(registered);
});

} // namespace
