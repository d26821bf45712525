#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace tessaron {

// One bar of a candle chart. The time is the bar's start as an instant; its
// day is read in Nepal time.
struct Candle {
    QDateTime time;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0; // 0 when the source gives none
    bool isLive = false; // made or changed by live ticks since the load

    // New high, low and close; time, open and volume kept; marked live.
    Candle copyWith(double high, double low, double close) const;

    bool operator==(const Candle &) const = default;
};

// The ranges a candle chart loads, each with its bar resolution, how far back
// a request looks and how many bars it asks for.
enum class CandleTimeframe { oneDay, oneWeek, oneMonth, threeMonths, sixMonths, oneYear };

struct CandleTimeframeInfo {
    QString label; // "1D"
    QString resolution; // "5", "D", "W"
    std::chrono::days lookback;
    int countback;
};

const CandleTimeframeInfo &info(CandleTimeframe timeframe);
// Every timeframe, shortest first.
QList<CandleTimeframe> candleTimeframes();
// The timeframe of a label ("1D"); none for any other text.
std::optional<CandleTimeframe> candleTimeframeOfLabel(const QString &label);
// Whether bars of the resolution are shorter than a day.
bool isIntradayResolution(const QString &resolution);
// The bar length of an intraday resolution; none for daily and coarser.
std::optional<std::chrono::seconds> intradayBucket(const QString &resolution);
inline bool isIntraday(CandleTimeframe timeframe)
{
    return isIntradayResolution(info(timeframe).resolution);
}

// One symbol's bars at one timeframe, oldest first. Immutable: every change
// gives a new series with a list of its own.
class CandleSeries {
public:
    CandleSeries() = default;
    CandleSeries(QString symbol, QString label, QList<Candle> candles = {});

    const QString &symbol() const { return m_symbol; }
    // The label of the timeframe loaded ("1D"); another label is another timeframe.
    const QString &label() const { return m_label; }
    const QList<Candle> &candles() const { return m_candles; }

    bool isEmpty() const { return m_candles.isEmpty(); }
    bool isNotEmpty() const { return !m_candles.isEmpty(); }
    std::optional<Candle> last() const;
    // At least one candle traded some volume.
    bool hasVolume() const;

    CandleSeries withAppended(const Candle &candle) const;
    // An empty series comes back unchanged.
    CandleSeries withReplacedLast(const Candle &candle) const;

    bool operator==(const CandleSeries &) const = default;

private:
    QString m_symbol;
    QString m_label;
    QList<Candle> m_candles;
};

// One live price update: the last traded price (or index value) and when it came.
struct LiveTick {
    double price = 0;
    QDateTime time;
};

// The start of the bar of the given length that holds the instant, aligned to
// the UTC epoch (so 30-minute bars start at a quarter past or to the hour in Nepal).
QDateTime bucketStart(const QDateTime &time, std::chrono::seconds length);

// The first instant of the Nepal-time period (day for "D", week from Sunday
// for "W") that holds the instant; none for intraday resolutions.
std::optional<QDateTime> periodStart(const QDateTime &time, const QString &resolution);

// The series with the tick folded in: a tick in a later bar than the last
// candle's opens a new live candle at that bar's start; any other tick grows
// the last candle. An empty series comes back unchanged.
CandleSeries applyLiveTick(const CandleSeries &series, CandleTimeframe timeframe, const LiveTick &tick);

} // namespace tessaron
