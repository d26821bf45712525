/*
 * Feeds the QML tests of the EMA board with fixed data in place of a server. An override
 * registered for the board's folder puts two canned repositories into the provider container: one
 * answers scans and the sector list, the other gives the price series for whichever symbol is
 * asked. Neither keeps state, so the same question gets the same reply whatever ran before it.
 */
#include "features/chart/pricechartrepository.h"
#include "features/ema_board/emaboardrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// A board of four stocks (one stale) on Friday 5 December; a sector gives
// an empty board.
class CannedBoard : public emaboard::EmaScannerRepository {
public:
    QCoro::Task<emaboard::EmaScannerResponse> scan(std::optional<QDate>, std::optional<QString> sector) override
    {
        // Only the presence of a sector is tested, not its text, so even an empty string takes
        // this branch.
        if (sector)
            co_return emaboard::EmaScannerResponse::fromJson(
                QJsonDocument::fromJson(R"({"date":"2025-12-05","results":[]})").object());
        // The reply is dated Saturday 6 December, which fromJson floors to Friday the 5th. A row
        // without gapPct gets it from its two lines: for the last one (1190 - 1150) / 1150 is
        // about 3.48 %. The stale row's dayChangePct is dropped in parsing.
        co_return emaboard::EmaScannerResponse::fromJson(QJsonDocument::fromJson(R"({"date":"2025-12-06",
            "params":{"indicator":"ema","fast":9,"slow":30},
            "results":[
              {"symbol":"NABIL","companyName":"Nabil Bank","sector":"Commercial Banks","close":512.5,"fast":505.2,
               "slow":498.1,"gapPct":1.43,"signal":"BUY","dayChangePct":1.2,"signalPrice":490,"fromSignalPct":4.59,
               "recentCrossDate":"2025-11-21"},
              {"symbol":"UPPER","companyName":"Upper Tamakoshi","sector":"Hydro Power","close":182,"fast":184.4,
               "slow":190.2,"gapPct":-3.05,"signal":"SELL","dayChangePct":-0.8,"signalPrice":201,"recentCrossDate":"2025-11-10"},
              {"symbol":"HBL","companyName":"","sector":"Commercial Banks","close":240,"fast":240.1,"slow":240.05,
               "signal":"HOLD","stale":true,"dayChangePct":0.4},
              {"symbol":"SNB","companyName":"Sanima Bank","sector":"Commercial Banks","close":1204,"fast":1190,
               "slow":1150,"signal":"BUY","dayChangePct":0,"fromSignalPct":0}]})")
                                                             .object());
    }
    QCoro::Task<QStringList> fetchSectors() override { co_return QStringList {"Commercial Banks", "Hydro Power"}; }
};

// 90 daily candles up to 5 December 2025, a slow wave.
class BoardPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        for (int i = 0; i < 90; ++i) {
            const double close = 510 + 25 * std::sin(i / 9.0);
            // Dates count back from the newest candle: i = 0 is 7 September, i = 89 is 5 December,
            // weekends included.
            series.points.append(
                {QDate(2025, 12, 5).addDays(i - 89), close - 3, close + 5, close - 6, close, 1000, false});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedBoard("features/ema_board", [](ProviderContainer &container) {
    container.overrideWithValue<emaboard::EmaScannerRepository>(
        emaboard::emaBoardRepositoryProvider, std::make_shared<CannedBoard>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<BoardPrices>());
});

} // namespace
