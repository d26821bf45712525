/*
 * Gives the QML tests of the swing feature fixed data in place of a backend. The JSON texts pass
 * through swingPagesJson into the fromJson functions of the application's own types, so they must
 * use the field names those functions read. Two fake repositories pick between data, an empty
 * answer and a failure by the sector or symbol asked for, and keep no state between calls. The
 * object at the end puts both into a provider container, where the code under test finds them
 * through the usual providers.
 */
#include "features/chart/chartexceptions.h"
#include "features/chart/udfchartrepository.h"
#include "features/swing/swingrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

using namespace tessaron;

// Text that does not parse gives a null document, whose object() is empty. A typo in one of the
// raw strings therefore shows up as missing data further on, not as an error here.
QJsonObject swingPagesJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Two sectors, the scan's bounds and the zone tuning.
constexpr const char *pagesDiscoveryJson = R"({
  "sectors": [{"slug": "banks", "displayName": "Commercial Banks"}, {"slug": "hydro", "displayName": "Hydro Power"}],
  "bounds": {"nearZonePct": {"min": 0.5, "max": 8}, "nearLinePct": {"min": 0.5, "max": 25}},
  "tuning": {"zones": {"minDeparturePct": 6}}
})";

// Two breakouts up (one through a range), a zone, two rising stocks and a
// falling line; the counts differ from the rows as a real scan's may.
constexpr const char *pagesScanJson = R"({
  "asOf": "2024-03-15",
  "counts": {"breakoutBullish": 2, "breakoutBearish": 0, "falseBreakout": 0, "atDemand": 1, "uptrend": 2,
             "downtrend": 5, "sideways": 3, "transition": 2, "descendingLine": 1},
  "lists": {
    "breakoutBullish": [
      {"symbol": "SHIVM", "companyName": "Shivam Cements", "sector": "Manufacturing", "ltp": 545.5,
       "changePct": 2.4, "trend": "uptrend", "confirmations": 3, "atrPct": 2.1,
       "signals": [{"type": "breakout", "direction": "bullish", "level": 530, "levelDate": "2024-02-20",
                    "brokenOn": "2024-03-14", "barsSince": 1, "kind": "swing", "strength": "strong",
                    "volumeRatio": 1.8}]},
      {"symbol": "UPPER", "companyName": "", "sector": "Hydro Power", "ltp": 212, "changePct": 0.8,
       "trend": "sideways", "signals": [{"type": "breakout", "direction": "bullish", "level": 205,
                    "brokenOn": "2024-03-15", "barsSince": 0, "kind": "range",
                    "range": {"top": 205, "bottom": 190, "touchesTop": 3, "touchesBottom": 4}}]}
    ],
    "atDemand": [
      {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 201, "changePct": -0.6, "trend": "downtrend",
       "signals": [{"type": "zone", "side": "demand", "top": 200, "bottom": 194, "status": "fresh", "touches": 0,
                    "formedOn": "2024-02-01", "departurePct": 14}]}
    ],
    "uptrend": [
      {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1200, "trend": "uptrend", "confirmations": 3,
       "recentSwings": [{"type": "low", "price": 1180, "label": "HL", "date": "2024-03-05"}]},
      {"symbol": "HBL", "ltp": 250, "trend": "uptrend", "confirmations": 1}
    ],
    "descendingLine": [
      {"symbol": "NICA", "companyName": "NIC Asia Bank", "ltp": 412, "changePct": -1.1, "trend": "downtrend",
       "signals": [{"type": "trendline", "kind": "descending", "valid": true, "projected": 415, "touches": 2,
                    "distancePct": -0.7, "anchorA": {"price": 470, "date": "2024-01-10"},
                    "anchorB": {"price": 440, "date": "2024-02-12"}}]}
    ]
  }
})";

// A stock's analysis: a range, zones either side (one of a status we do not
// know) and one holding the price,
// a live falling line, labelled turns and breaks.
constexpr const char *pagesAnalysisJson = R"({
  "symbol": "SHIVM", "ltp": 545.5, "trend": "uptrend", "confirmations": 3,
  "labeled": [
    {"date": "2024-01-22", "price": 500, "type": "low", "label": "LL"},
    {"date": "2024-02-05", "price": 548, "type": "high", "label": "LH"},
    {"date": "2024-02-19", "price": 512, "type": "low", "label": "HL", "confirmedOn": "2024-02-22"},
    {"date": "2024-02-26", "price": 560, "type": "high", "label": "HH"},
    {"date": "2024-03-05", "price": 520, "type": "low", "label": "HL", "confirmedOn": "2024-03-08"}
  ],
  "zones": {
    "active": [
      {"side": "supply", "top": 575, "bottom": 566, "status": "fresh", "touches": 0, "formedOn": "2024-02-26"},
      {"side": "demand", "top": 548, "bottom": 540, "status": "mitigated", "touches": 1, "formedOn": "2024-03-05"},
      {"side": "demand", "top": 516, "bottom": 508, "status": "untested", "touches": 0, "formedOn": "2024-02-19"}
    ],
    "historical": [{"side": "supply", "top": 590, "bottom": 582, "status": "broken", "formedOn": "2024-01-02",
                    "brokenOn": "2024-01-30"}]
  },
  "range": {"top": 560, "bottom": 512, "touchesTop": 4, "touchesBottom": 4, "widthPct": 9.4,
            "fromDate": "2024-02-05", "toDate": "2024-03-12"},
  "trendlines": [{"kind": "ascending", "valid": true, "projected": 532, "touches": 2, "confidence": 80,
                  "distancePct": 2.5, "anchorA": {"price": 500, "date": "2024-01-22"},
                  "anchorB": {"price": 512, "date": "2024-02-19"}}],
  "breakouts": [{"direction": "bullish", "level": 530, "levelDate": "2024-02-20", "brokenOn": "2024-03-14",
                 "barsSince": 1, "kind": "swing", "strength": "strong", "volumeRatio": 1.8,
                 "displacementAtr": 1.2}],
  "falseBreakouts": [{"direction": "bearish", "level": 508, "brokenOn": "2024-03-01", "barsSince": 10,
                      "kind": "swing"}],
  "smc": [{"event": "BOS", "direction": "bullish", "level": 548, "brokenOn": "2024-02-23", "barsSince": 15,
           "volumeRatio": 1.1}]
})";

// The scan and the analyses answer at once; a scan of the "hydro" sector
// fails and "MISSING" has no analysis. The
// rising list and NABIL's analysis are those swing_qmltest.cpp gives the data
// tests of this folder, which run over these fakes too.
class SwingPagesRepository : public SwingRepository {
public:
    QCoro::Task<SwingDiscovery> fetchDiscovery() override
    {
        co_return SwingDiscovery::fromJson(swingPagesJson(pagesDiscoveryJson));
    }
    QCoro::Task<SwingScanResult> scan(SwingQuery query) override
    {
        // "hydro" is a slug that fetchDiscovery offers, so a page reaches this failure by choosing
        // a listed sector. An exception thrown in a coroutine is held by the task and comes out
        // where the caller awaits it, as with a real failed request.
        if (query.sector == QStringLiteral("hydro"))
            throw SwingException(
                QStringLiteral("Swing Trades is having trouble right now. Please try again in a moment."), 503);
        // The rest of the query has no effect on the rows. HBL stands in two lists with different
        // values, 201 and falling under atDemand but 250 and rising under uptrend, so a test can
        // tell which row it was given.
        co_return SwingScanResult::fromJson(swingPagesJson(pagesScanJson));
    }
    // The two unnamed parameters are ignored: the answer depends on the symbol alone.
    QCoro::Task<SwingAnalysis> fetchSymbol(QString symbol, int, double) override
    {
        if (symbol == u"MISSING")
            throw SwingException(QStringLiteral("We do not have swing data for this stock yet."), 404);
        if (symbol == u"NABIL") {
            // This text carries no symbol, so the caller's is set after parsing. The price of 100
            // lies between one high at 110 and one low at 90, with no zones, lines or breaks
            // around it.
            SwingAnalysis plain = SwingAnalysis::fromJson(swingPagesJson(
                R"({"ltp": 100, "swings": [{"type": "high", "price": 110}, {"type": "low", "price": 90}]})"));
            plain.symbol = symbol;
            co_return plain;
        }
        // Every other symbol shares one analysis, renamed before parsing so that the result never
        // says SHIVM to a caller who asked for another stock. Its price of 545.5 lies inside the
        // 540 to 548 zone, with supply from 566 above it and demand up to 516 below. The range's
        // widthPct is (560 - 512) / 512, about 9.4.
        QJsonObject json = swingPagesJson(pagesAnalysisJson);
        json[u"symbol"] = symbol;
        co_return SwingAnalysis::fromJson(json);
    }
};

// 260 weekday bars up to 15 March 2024 at UTC midnight, as the backend
// stamps them; "NOCHART" has none and "CHARTDOWN" fails.
class SwingPagesCandles : public UdfChartRepository {
public:
    // The bar limit is ignored and the timeframe changes the label alone, so each timeframe shows
    // the same daily bars.
    QCoro::Task<CandleSeries> fetchCandles(QString symbol, CandleTimeframe timeframe, std::optional<int>) override
    {
        const QString label = info(timeframe).label;
        if (symbol == u"NOCHART")
            co_return CandleSeries(symbol, label);
        if (symbol == u"CHARTDOWN")
            throw CandleChartException(QStringLiteral("Please check your internet connection."));
        // Walks back from Friday 15 March 2024 and prepends, which leaves the oldest bar first.
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so the test keeps Monday to Friday.
        // 260 such days are 52 full weeks, and the first is Monday 20 March 2023.
        QList<QDate> days;
        for (QDate day(2024, 3, 15); days.size() < 260; day = day.addDays(-1)) {
            if (day.dayOfWeek() <= 5)
                days.prepend(day);
        }
        QList<Candle> candles;
        // No random numbers, so each run draws the same chart.
        double close = 480;
        for (int i = 0; i < days.size(); ++i) {
            const double open = close;
            // (i * 7) % 11 takes each value from 0 to 10 once in 11 bars, so the swings cancel out
            // and 11 x 0.25 = 2.75 of rise remains. The first close is 480 - 4.5 + 0.25 = 475.75
            // and the last is 546.80, near the 545.5 of the analysis, so the zones and levels fall
            // within the chart's prices.
            close = open + ((i * 7) % 11 - 5) * 0.9 + 0.25;
            // Each bar opens at the close before it, and its wicks reach 3 beyond the body, so
            // high and low always enclose open and close.
            candles.append({QDateTime(days.at(i), QTime(0, 0), QTimeZone::utc()), open, std::max(open, close) + 3,
                std::min(open, close) - 3, close, double(20000 + (i * 37) % 9000)});
        }
        co_return CandleSeries(symbol, label, candles);
    }
};

// A namespace-scope object, constructed during static initialization, so nothing in this file has
// to call it. The fakes are made inside the callback: each container it is run for gets its own
// pair.
const test::QmlTestOverride swingPagesFakes("features/swing", [](ProviderContainer &container) {
    container.overrideWithValue<SwingRepository>(swingRepositoryProvider, std::make_shared<SwingPagesRepository>());
    container.overrideWithValue<UdfChartRepository>(udfChartRepositoryProvider, std::make_shared<SwingPagesCandles>());
});

} // namespace
