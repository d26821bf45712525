#pragma once

#include "standin/market/marketuniverse.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tessaron::standin {

// One trading day of one security; prices in tenths of a rupee (the tick).
struct DailyBar {
    std::int32_t open = 0, high = 0, low = 0, close = 0;
    std::int32_t volume = 0;
    std::int32_t trades = 0;
    // The value of the day's trades (quantity x rate, in tenths of a rupee)
    // once they are drawn, as the market day's are; else 0, and the value is
    // estimated from the bar's prices.
    qint64 tradedTenths = 0;

    double turnover() const
    {
        return tradedTenths > 0 ? double(tradedTenths) / 10.0 : double(volume) * (open + high + low + close) / 40.0;
    }
};

inline double rupees(std::int32_t tenths)
{
    return tenths / 10.0;
}

struct IndexSeries {
    int id = 0;
    QString name;
    bool headline = false; // false: a sector sub-index
    int sector = -1; // for a sub-index
    std::vector<double> open, high, low, close, turnover;
    std::vector<qint64> volume, trades;
    // Constituents with their weights; value = scale * sum(weight * price).
    std::vector<std::pair<int, double>> members;
    double scale = 0;
};

// The simulated market's history up to and including one trading day,
// generated from a seed. Every series is built on first use and kept; the
// same seed gives the same numbers for the days two instances share.
class MarketData {
public:
    static constexpr int SessionMinutes = 240; // 11:00 to 15:00 Nepal time

    MarketData(std::uint64_t seed, QDate lastDay);

    std::uint64_t seed() const { return m_seed; }
    const MarketUniverse &universe() const { return m_universe; }
    // Trading days (Sunday to Thursday except public holidays), oldest first;
    // the last is lastDay or the trading day before it.
    const std::vector<QDate> &days() const { return m_days; }
    int lastDayIndex() const { return int(m_days.size()) - 1; }
    // -1 when date is not a trading day of the history.
    int dayIndex(QDate date) const;

    const std::vector<DailyBar> &bars(int security);
    // Headline indices first, then the sector sub-indices.
    const std::vector<IndexSeries> &indices();
    // The closes of one session, one a minute, in tenths.
    std::vector<std::int32_t> minutePath(int security, int day);

    static bool isTradingDay(QDate date);
    // The first day of the history.
    static QDate firstDay() { return QDate(2019, 1, 1); }

private:
    void buildFactors();
    std::vector<DailyBar> generate(int security) const;
    void buildIndices();

    std::uint64_t m_seed;
    MarketUniverse m_universe;
    std::vector<QDate> m_days;
    std::vector<double> m_marketFactor;
    std::vector<std::vector<double>> m_sectorFactor;
    std::map<int, std::vector<DailyBar>> m_bars;
    std::vector<IndexSeries> m_indices;
};

} // namespace tessaron::standin
