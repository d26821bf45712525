#pragma once

#include "standin/market/marketdata.h"

#include <QDate>
#include <QJsonObject>

#include <span>
#include <vector>

namespace tessaron::standin {

// One security's daily history in rupees, as the signal sections read it;
// every vector has one entry per trading day, oldest first.
struct SignalSeries {
    std::vector<double> open, high, low, close, volume;
    std::vector<QDate> days;

    SignalSeries(const std::vector<DailyBar> &bars, const std::vector<QDate> &tradingDays);

    std::size_t size() const { return close.size(); }
    QString day(std::size_t i) const { return days[i].toString(Qt::ISODate); }
    // The mean volume of the count sessions before bar i.
    double averageVolume(std::size_t i, std::size_t count) const;
};

// Rounded for the document: two decimals, or four for fractions.
double round2dp(double value);
double round4dp(double value);

// The exponential average of values over period, seeded with the first value.
std::vector<double> emaSeries(const std::vector<double> &values, int period);
// One bar of it: the average after value, of weight k = 2 / (period + 1).
inline double emaStep(double previous, double value, double k)
{
    return value * k + previous * (1 - k);
}
// Wilder's relative strength index of closes; 50 on the first bar.
std::vector<double> rsiSeries(const std::vector<double> &closes, int period);

// MACD 12/26/9 taken one close at a time: the averages after the closes so far.
struct MacdAverages {
    std::size_t count = 0; // the closes taken
    double fast = 0, slow = 0, signal = 0;

    double macd() const { return fast - slow; }
    double histogram() const { return macd() - signal; }
    void take(double close);
};
// MACD 12/26/9 of closes: the line, its signal and the histogram between them.
struct MacdLines {
    std::vector<double> macd, signal, histogram;
};
MacdLines macdLines(const std::vector<double> &closes);

// "bullish_divergence" where the close at bar i makes a new low of the 20 bars
// before it while the indicator stays above its low there, "bearish_divergence"
// the other way round, else empty; empty too before firstValid + 20.
QString divergenceAt(
    std::span<const double> closes, std::span<const double> indicator, std::size_t i, std::size_t firstValid);

} // namespace tessaron::standin
