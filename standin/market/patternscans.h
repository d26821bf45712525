#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaron::standin {

struct SignalSeries;

// The candlestick pattern finder of the pattern scans, a stock's pattern
// history and the signal document's candle sections: which of the seventeen
// patterns a daily bar completes, with the context the scanner shows.

// The seventeen keys, bullish ones first, then bearish, then "doji".
const QStringList &patternKeys();
// "bullish", "bearish" or "indecision"; empty for an unknown key.
QString patternBias(const QString &key);
QString patternName(const QString &key);
QString patternDescription(const QString &key);
// The bars a pattern spans (1 to 3).
int patternCandles(const QString &key);

struct PatternHit {
    QString key;
    std::size_t at = 0; // the bar that completes it
    double strength = 0; // 0 to 100
    double volumeRatio = 0; // the bar's volume against the 20 before
    double rangePosition = 0.5; // the close in the 60-bar range: 0 low, 1 high
    double priorTrendPct = 0; // the close before against the one five bars earlier
    bool volumeConfirmed() const { return volumeRatio >= 1.5; }
    bool atExtreme() const { return rangePosition <= 0.1 || rangePosition >= 0.9; }
};
// The patterns bar i completes, in the order of patternKeys.
std::vector<PatternHit> patternsAt(const SignalSeries &series, std::size_t i);

// A hit as the scanner reads it: base (symbol, companyName, sector, ...)
// plus patternKey, patternName, bias, date, OHLC, close, changePct, the
// context and its factors.
QJsonObject patternHitJson(const SignalSeries &series, const PatternHit &hit, QJsonObject base);

// The signal document's "candlestick" hits of the last five bars and the
// patterns of the last bar ("lastCandle"'s "patterns").
QJsonArray candlestickSection(const SignalSeries &series);
QJsonArray lastCandlePatterns(const SignalSeries &series);

} // namespace tessaron::standin
