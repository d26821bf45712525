#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaron::standin {

// Bollinger bands of closes and the signals a bar shows against them, for
// the Bollinger scans, their live summary, the band history and the signal
// document alike.

struct BollingerBands {
    int period = 20;
    double multiplier = 2;
    // One entry per close; bands exist from period - 1 on (first()) and are
    // worked out from filled on, which is first() when drawn whole.
    std::vector<double> basis, upper, lower;
    std::size_t filled = 0;
    std::size_t first() const { return std::size_t(period - 1); }
    bool has(std::size_t i) const { return i >= first() && i < basis.size(); }
};
// The mean of the last period closes plus and minus multiplier times their
// (population) standard deviation.
BollingerBands bollingerBands(const std::vector<double> &closes, int period, double multiplier);
// The same bands worked out only from bar from on: each bar's bands are of its
// own window of closes alone, so they are the very figures of the whole.
BollingerBands bollingerBandsFrom(const std::vector<double> &closes, int period, double multiplier, std::size_t from);
// Works out the bands before filled back to bar from.
void fillBollingerBands(BollingerBands &bands, const std::vector<double> &closes, std::size_t from);
// The first bar whose bands a read of bar i looks at (the squeeze's window,
// the bar before for a cross).
std::size_t bollingerReadFrom(int period, std::size_t i);

// "breakout", "bullish", "squeeze", "cross", "bearish", "oversold"
const QStringList &bollingerSignalKeys();
// Six built-in labels and descriptions, by key.
QString bollingerSignalLabel(const QString &key);
QString bollingerSignalDescription(const QString &key);
// The signals whose run a scan may ask to have held (minHoldDays).
bool bollingerSignalHolds(const QString &key);

// How many bars the squeeze compares the width with.
inline constexpr std::size_t kSqueezeBars = 120;

// The figures as the rows send them: the bands to two decimals, %B and the
// width (of those bands) to four.
struct BollingerRead {
    double close = 0, basis = 0, upper = 0, lower = 0;
    double percentB = 0.5; // 0 at the lower band, 1 at the upper
    double width = 0; // (upper - lower) / basis
    QStringList active; // in the order of bollingerSignalKeys
};
// The bar i against its bands, read on the figures sent; proximity in percent
// of the price. Above the upper band is a %B above 1: a close on the band
// (%B of exactly 1) is near it, not through it; below the lower likewise.
BollingerRead bollingerRead(
    const BollingerBands &bands, const std::vector<double> &closes, std::size_t i, double proximity);

// The bars up to and including i in a row that show signal (0 when i does not);
// works out the bands it reads back to where the run began.
int bollingerHeldBars(
    BollingerBands &bands, const std::vector<double> &closes, std::size_t i, double proximity, const QString &signal);

// The signal document's "bollinger" section (20 bars, 2 deviations, 1 %
// proximity on the last close) and its 60-bar band series.
QJsonObject bollingerSection(const std::vector<double> &closes, const QString &date);
QJsonObject bollingerSeriesSection(const std::vector<double> &closes, std::size_t count);

} // namespace tessaron::standin
