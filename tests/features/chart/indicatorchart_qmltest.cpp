/*
 * Replaces the price, RSI, MACD and EMA repositories with canned ones, so that QML chart tests run
 * on computed data instead of a server's. The indicator series take their dates from the same
 * days() as the canned prices, so they line up by session. Series loads and scans are counted in
 * one shared property map, which QML sees as ChartFakeCalls and can also write to, to slow down
 * the crossover scan. Certain symbols, sectors and scan settings select an empty or failing
 * answer.
 */
#include "chartqmlfakes.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restproviders.h"
#include "features/chart/chartexceptions.h"
#include "features/chart/emascanmodels.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/macdscanmodels.h"
#include "features/chart/pricechartproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlPropertyMap>
#include <QtQml/qqml.h>
#include <qcorotimer.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace tessaron;

// Calls per symbol, read by the QML test as ChartFakes.count("price_NICA").
QQmlPropertyMap &calls()
{
    // Allocated once and never deleted, because this very object is registered as a QML singleton
    // and has to outlive the engines that use it. Counts add up over the whole process: nothing
    // here sets them back, so a symbol used by two tests carries its count over.
    static QQmlPropertyMap *map = new QQmlPropertyMap;
    return *map;
}

int countCall(const QString &key)
{
    // A key not yet in the map yields an invalid QVariant, whose toInt() is 0, so the first call
    // returns 1.
    const int count = calls().value(key).toInt() + 1;
    calls().insert(key, count);
    return count;
}

// 80 sessions up to 5 December 2025, a slow wave with a dip.
QList<QDate> days()
{
    QList<QDate> result;
    // Skipping Friday and Saturday leaves five sessions a week, Sunday to Thursday. 25 August 2025
    // is a Monday, so the first four sessions are the 25th to the 28th and the fifth is Sunday the
    // 31st. The loop stops on the number of sessions, not on a date.
    for (QDate day(2025, 8, 25); result.size() < 80; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Friday && day.dayOfWeek() != Qt::Saturday)
            result.append(day);
    }
    return result;
}

double closeOn(int i)
{
    // One full wave takes 2 * pi * 9, about 57 sessions, so 80 sessions show more than one swing,
    // on a trend that rises 0.4 a session.
    return 500 + 40 * std::sin(i / 9.0) + 0.4 * i;
}

// The symbol "FAILONCE" fails its first load of each kind; "EMPTY" has no
// bars; "NEWESTFIRST" has the same bars as the others, newest first.
class CannedPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        // Counted before the refusal, so the failed load is included and the second one, with a
        // count of 2, gets data. The throw happens inside a coroutine, so it reaches whoever
        // awaits the task rather than the plain call.
        const int call = countCall(QStringLiteral("price_") + symbol);
        if (symbol == u"FAILONCE" && call == 1)
            throw PriceChartException(QStringLiteral("Prices are resting right now."));
        OhlcSeries series;
        series.symbol = symbol;
        if (symbol == u"EMPTY")
            co_return series;
        const QList<QDate> sessions = days();
        for (int i = 0; i < sessions.size(); ++i) {
            // A bar opens at the previous close, which for bar 0 means closeOn(-1), about 495.2.
            // With a close of 500 its high is 504 and its low about 491.2, so the extremes always
            // enclose the body.
            const double open = closeOn(i - 1);
            const double close = closeOn(i);
            series.points.append(OhlcPoint {sessions.at(i), open, std::max(open, close) + 4, std::min(open, close) - 4,
                close, 1000 + i, i == sessions.size() - 1});
        }
        // Reversed after the loop, so the flagged last session moves to the front with its values
        // unchanged.
        if (symbol == u"NEWESTFIRST")
            std::reverse(series.points.begin(), series.points.end());
        co_return series;
    }
};

// One price source for every chart test: the feature card's symbols go to its own fake.
class ChartPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(
        QString symbol, QString range, std::optional<QDateTime> from, std::optional<int> limit) override
    {
        // The prefix has to be tested before the symbol is moved from, and the symbol is passed on
        // with its prefix. This method is no coroutine itself: it hands back the chosen source's
        // own task.
        PriceChartRepository &source = symbol.startsWith(u"CARD-") ? *m_card : m_indicator;
        return source.fetchSeries(std::move(symbol), std::move(range), std::move(from), limit);
    }

private:
    std::shared_ptr<PriceChartRepository> m_card = test::cardPrices();
    CannedPrices m_indicator;
};

class CannedRsi : public RsiFilterRepository {
public:
    using RsiFilterRepository::RsiFilterRepository;
    QCoro::Task<RsiSeriesResponse> fetchSeries(QString symbol, int, QString, std::optional<QDateTime>) override
    {
        const int call = countCall(QStringLiteral("rsi_") + symbol);
        if (symbol == u"FAILONCE" && call == 1)
            throw RsiFilterException(
                AppExceptionKind::unknown, QStringLiteral("RSI history is not available for this stock."));
        RsiSeriesResponse response;
        response.symbol = symbol;
        const QList<QDate> sessions = days();
        // The first 14 sessions get no value, so 80 bars have 66 points, and point k belongs to
        // session k + 14. Matching them to bars by position would shift the curve; the dates are
        // what ties them together. The values swing between 20 and 80.
        for (int i = 14; i < sessions.size(); ++i) {
            std::optional<QString> divergence;
            // Sessions 40 and 41 carry the same mark side by side, while 66 stands alone, which
            // gives the chart both a run and a single mark.
            if (i == 40 || i == 41)
                divergence = QStringLiteral("bullish_divergence");
            if (i == 66)
                divergence = QStringLiteral("bearish_divergence");
            response.points.append({sessions.at(i), 50 + 30 * std::cos(i / 9.0), divergence});
        }
        co_return response;
    }
};

class CannedMacd : public MacdSignalRepository {
public:
    using MacdSignalRepository::MacdSignalRepository;
    QCoro::Task<MacdSeriesResponse> fetchSeries(QString symbol, QString timeframe, std::optional<QDateTime>) override
    {
        countCall(QStringLiteral("macd_") + symbol);
        MacdSeriesResponse response;
        response.symbol = symbol;
        response.timeframe = timeframe;
        const QList<QDate> sessions = days();
        // Starting at session 33 leaves 47 points. The signal is the same wave four sessions
        // later, so the two lines cross and the histogram, their difference, changes sign.
        for (int i = 33; i < sessions.size(); ++i) {
            const double macd = 6 * std::cos(i / 9.0);
            const double signal = 6 * std::cos((i - 4) / 9.0);
            response.points.append({sessions.at(i), macd, signal, macd - signal, std::nullopt});
        }
        co_return response;
    }

    // The MACD signal page's test reads these: the built-in document, three
    // matches (none for "Hydro Power", a refusal for bearish crossovers) and
    // a snapshot in which NABIL is above zero and crossed up.
    QCoro::Task<MacdDiscovery> fetchDiscovery() override { co_return MacdDiscovery::builtIn(); }

    QCoro::Task<MacdScanResponse> scan(MacdScanQuery query) override
    {
        countCall(QStringLiteral("macd_scan"));
        // Checked before the sector, so a bearish crossover scan is refused even for "Hydro
        // Power".
        if (query.signalKey == u"bearish_crossover")
            throw AppException(AppExceptionKind::server, QStringLiteral("The MACD scan is busy."));
        if (query.sector == u"Hydro Power")
            co_return MacdScanResponse::fromJson(
                QJsonDocument::fromJson(R"({"date":"2025-12-05","results":[]})").object());
        // The rows cover a named divergence, the text "none" and a JSON null. HBL also has an
        // empty sector, and NICA's zeros are real values, not gaps.
        co_return MacdScanResponse::fromJson(QJsonDocument::fromJson(R"({"date":"2025-12-05","results":[
            {"symbol":"NABIL","companyName":"Nabil Bank Limited","sector":"Commercial Banks","macd":1.25,
             "signal":0.8,"histogram":0.45,"divergence":"bullish_divergence"},
            {"symbol":"HBL","companyName":"Himalayan Bank","sector":"","macd":-0.5,"signal":-0.3,"histogram":-0.2,
             "divergence":"none"},
            {"symbol":"NICA","companyName":"NIC Asia Bank","sector":"Commercial Banks","macd":0,"signal":0,
             "histogram":0,"divergence":null}]})")
                                                 .object());
    }

    QCoro::Task<MacdSymbolSnapshot> fetchSymbol(QString symbol, QString timeframe) override
    {
        countCall(QStringLiteral("macd_symbol_") + symbol);
        // Any symbol gets the same value and flags; only the symbol and timeframe are echoed.
        // below_zero is listed as false rather than left out.
        MacdSymbolSnapshot snapshot;
        snapshot.symbol = symbol;
        snapshot.timeframe = timeframe;
        snapshot.macd = 1.3;
        snapshot.flags = {{QStringLiteral("above_zero"), true}, {QStringLiteral("bullish_crossover"), true},
            {QStringLiteral("below_zero"), false}};
        co_return snapshot;
    }
};

class CannedEma : public EmaScannerRepository {
public:
    using EmaScannerRepository::EmaScannerRepository;
    QCoro::Task<EmaSeriesResponse> fetchSeries(
        QString symbol, QString indicator, int fast, int slow, QString timeframe, std::optional<QDateTime>) override
    {
        countCall(QStringLiteral("ema_") + symbol);
        EmaSeriesResponse response {symbol, indicator, fast, slow, timeframe, {}};
        const QList<QDate> sessions = days();
        for (int i = 0; i < sessions.size(); ++i) {
            // The values do not follow the requested periods; only the leading gaps do. With fast
            // = 12, sessions 0 to 11 have no fast value, and a period of 80 or more leaves its
            // line empty. The slow wave is flatter and six sessions behind the fast one, so the
            // two cross.
            const double fastValue = 500 + 34 * std::sin((i - 3) / 9.0) + 0.4 * i;
            const double slowValue = 500 + 20 * std::sin((i - 9) / 9.0) + 0.4 * i;
            response.points.append({sessions.at(i), closeOn(i), i >= fast ? std::optional(fastValue) : std::nullopt,
                i >= slow ? std::optional(slowValue) : std::nullopt});
        }
        co_return response;
    }

    // The crossover scanner page's test reads these: the built-in document,
    // two crossings (none for the "Hydro Power" sector, a refusal for a
    // 50-day fast average) and a snapshot that turns NABIL bearish.
    QCoro::Task<EmaDiscovery> fetchDiscovery() override { co_return EmaDiscovery::fallback(); }

    QCoro::Task<EmaScanResponse> scan(EmaScanQuery query) override
    {
        // Counted before any wait, so a test can see that a scan has begun while it is still
        // running.
        countCall(QStringLiteral("ema_scan"));
        // A test sets ChartFakeCalls.ema_scan_delay_ms to keep a scan running a while.
        if (const int delay = calls().value(QStringLiteral("ema_scan_delay_ms")).toInt(); delay > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
        // Placed after the wait, so a delayed scan can also end in a refusal. A query with a
        // presetKey passes even when its fast period is 50.
        if (query.fast == 50 && !query.presetKey)
            throw AppException(AppExceptionKind::server, QStringLiteral("The crossover scan is busy."));
        if (query.sector == u"Hydro Power")
            co_return EmaScanResponse::fromJson(
                QJsonDocument::fromJson(R"({"date":"2025-03-05","results":[]})").object());
        // NABIL's fromSignalPct follows from its prices: (1234.5 - 1200) / 1200 = 2.875 %. HBL
        // leaves out the cross, last bar and signal price keys altogether, so parsing meets absent
        // fields as well as filled ones.
        co_return EmaScanResponse::fromJson(QJsonDocument::fromJson(R"({"date":"2025-03-05","results":[
            {"symbol":"NABIL","companyName":"Nabil Bank Limited","sector":"Commercial Banks","close":1234.5,"fast":523.4,
             "slow":0,"gapPct":1.25,"direction":"bullish","crossKind":"bullish","recentCrossDate":"2025-03-03",
             "lastBarDate":"2025-03-05","signalPrice":1200,"fromSignalPct":2.875},
            {"symbol":"HBL","companyName":"Himalayan Bank","sector":"","close":250,"fast":248,"slow":251,"gapPct":-0.4,
             "direction":"bearish"}]})")
                                                .object());
    }

    QCoro::Task<EmaSymbolSnapshot> fetchSymbol(
        QString symbol, QString indicator, int fast, int slow, QString timeframe) override
    {
        // The fast value of 530 lies below the slow 540, in keeping with the bearish direction.
        // Unlike the MACD snapshot, this call is not counted.
        EmaSymbolSnapshot snapshot;
        snapshot.symbol = symbol;
        snapshot.indicator = indicator;
        snapshot.fast = fast;
        snapshot.slow = slow;
        snapshot.timeframe = timeframe;
        snapshot.close = 1240;
        snapshot.fastValue = 530;
        snapshot.slowValue = 540;
        snapshot.direction = QStringLiteral("bearish");
        co_return snapshot;
    }
};

// The price fake needs no client and is handed over as a finished object. The other three are
// built in a factory, because their base classes' constructors take the API client, which is
// obtained through ref.
const test::QmlTestOverride cannedIndicatorChart([](ProviderContainer &container) {
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<ChartPrices>());
    // The calls these do not answer go to the tests' API client, which fails
    // what is not faked: a page of its own may make them.
    container.overrideProvider<RsiFilterRepository>(rsiFilterRepositoryProvider,
        [](Ref &ref) { return std::make_shared<CannedRsi>(ref.watch(tessaronApiClientProvider)); });
    container.overrideProvider<MacdSignalRepository>(macdSignalRepositoryProvider,
        [](Ref &ref) { return std::make_shared<CannedMacd>(ref.watch(tessaronApiClientProvider)); });
    container.overrideProvider<EmaScannerRepository>(emaScannerRepositoryProvider,
        [](Ref &ref) { return std::make_shared<CannedEma>(ref.watch(tessaronApiClientProvider)); });
    // Set to 0 whenever the overrides are applied, so a delay left behind by one test does not
    // slow the scans of the next container.
    calls().insert(QStringLiteral("ema_scan_delay_ms"), 0);
    // The function-local static makes the registration happen once per process, however often this
    // function runs; every container then shares the one map.
    static const int registered = qmlRegisterSingletonInstance("Tessaron.ChartFakes", 1, 0, "ChartFakeCalls", &calls());
    Q_UNUSED(registered);
});

} // namespace
