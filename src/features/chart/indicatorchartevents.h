#pragma once

#include "features/chart/indicatorchartconfig.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/ohlcseries.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// Indicator values aligned to the candles: one record per candle, empty
// where the history has no point for the candle's day.
struct RsiSeriesPoint {
    std::optional<double> rsi;
    std::optional<QString> divergence;
    bool operator==(const RsiSeriesPoint &) const = default;
};
struct MacdSeriesPoint {
    std::optional<double> macd, signal, histogram;
    std::optional<QString> divergence;
    bool operator==(const MacdSeriesPoint &) const = default;
};
struct EmaSeriesPoint {
    std::optional<double> fast, slow;
    bool operator==(const EmaSeriesPoint &) const = default;
};

// A mark on the chart at a candle index. Divergence: a bullish (else bearish)
// divergence starts here. Crosses: the first line moved to or above the second.
struct IndicatorEvent {
    int index = 0;
    bool bullish = false;
    bool operator==(const IndicatorEvent &) const = default;
};
using RsiDivergenceMarker = IndicatorEvent;
using MacdCrossEvent = IndicatorEvent;
using EmaCrossEvent = IndicatorEvent;

QList<RsiSeriesPoint> alignRsiToCandles(const QList<OhlcPoint> &candles, const RsiSeriesResponse *history);
QList<MacdSeriesPoint> alignMacdToCandles(const QList<OhlcPoint> &candles, const MacdSeriesResponse *history);
QList<EmaSeriesPoint> alignEmaToCandles(const QList<OhlcPoint> &candles, const EmaSeriesResponse *history);

// One marker at the first record of each run of "bullish_divergence" or
// "bearish_divergence" days.
QList<RsiDivergenceMarker> detectRsiDivergences(const QList<RsiSeriesPoint> &points);
// An event wherever the pair's relation flips between usable records
// (records missing either value are skipped; equal counts as above).
QList<MacdCrossEvent> detectMacdCrosses(const QList<MacdSeriesPoint> &points);
QList<EmaCrossEvent> detectEmaCrosses(const QList<EmaSeriesPoint> &points);

// The plain-language reading of the indicator for the status banner and the
// why-it-matched card.
struct BeginnerCopy {
    QString tone; // "bullish", "bearish" or "neutral"
    QString summary;
    QString whyTitle;
    QString whyBody; // a second paragraph follows "\n\n"
    bool operator==(const BeginnerCopy &) const = default;
};

BeginnerCopy rsiCopyFor(const IndicatorChartConfig &config, const QList<RsiSeriesPoint> &points);
BeginnerCopy macdCopyFor(const QList<MacdCrossEvent> &crosses, const QList<MacdSeriesPoint> &points);
BeginnerCopy emaCopyFor(const IndicatorChartConfig &config, const QList<EmaCrossEvent> &crosses,
    std::optional<double> lastPrice, const QList<EmaSeriesPoint> &points);

// The last candle's close, else its high; none without candles.
std::optional<double> lastPrice(const QList<OhlcPoint> &candles);

// One line of the chart explained in the glossary sheet. The colour is a
// role: "brand", "amber", "info", "gain", "loss" or "secondary".
struct GlossaryEntry {
    QString title;
    QString body;
    QString color;
    QString icon;
    bool operator==(const GlossaryEntry &) const = default;
};
QList<GlossaryEntry> glossaryEntriesFor(const IndicatorChartConfig &config);

} // namespace tessaron
