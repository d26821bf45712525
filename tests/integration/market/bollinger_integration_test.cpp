#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/bollinger_scanner/bollingermodels.h"
#include "features/bollinger_scanner/bollingerrepository.h"

#include "asynctesting.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace tessaron;

// The Bollinger scans read through the application's repository, checked
// against the stand-in's daily bars read on their own: the bands are the mean
// of the last closes plus and minus k standard deviations, %B places the close
// between them and the width is their distance over the middle band.
namespace {

constexpr qsizetype kBandRowsChecked = 4;
// The narrowest band of this many bars, the current one included, is a squeeze.
constexpr std::size_t kSqueezeWindow = 120;

struct BandBar {
    QDate date;
    double close = 0;
    bool live = false;
};

struct ExpectedBands {
    double basis = 0, upper = 0, lower = 0;
};

// The bands of the `period` closes ending at `end` (exclusive). Summed before
// dividing, as the stand-in does: a mean of closes in tenths often ends in a
// half paisa, and the rounding of the band sent must come out the same.
ExpectedBands bandsAt(const std::vector<double> &closes, std::size_t end, int period, double multiplier)
{
    double sum = 0;
    for (std::size_t i = end - std::size_t(period); i < end; ++i)
        sum += closes[i];
    const double mean = sum / period;
    double variance = 0;
    for (std::size_t i = end - std::size_t(period); i < end; ++i)
        variance += (closes[i] - mean) * (closes[i] - mean);
    const double sd = std::sqrt(variance / period);
    return {mean, mean + multiplier * sd, mean - multiplier * sd};
}

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The bands as a row sends them, to two decimals: %B, the width and the
// signals are read on these.
ExpectedBands shownBands(const std::vector<double> &closes, std::size_t end, int period, double multiplier)
{
    const ExpectedBands b = bandsAt(closes, end, period, multiplier);
    return {rounded(b.basis, 2), rounded(b.upper, 2), rounded(b.lower, 2)};
}

double percentBOf(const ExpectedBands &b, double close)
{
    return b.upper > b.lower ? rounded((close - b.lower) / (b.upper - b.lower), 4) : 0.5;
}

double widthOf(const ExpectedBands &b)
{
    return b.basis != 0 ? rounded((b.upper - b.lower) / b.basis, 4) : 0;
}

// %B as the pages draw it, two decimals: through a band is beyond what reads
// 1.00 (or 0.00).
double drawnPercentB(double percentB)
{
    return QString::number(percentB, 'f', 2).toDouble() + 0.0;
}

// Whether the close ending at `end` shows the signal, by the rules the
// signals are described with (proximity in percent of the price), on the
// figures a row shows.
bool shows(const QString &signal, const std::vector<double> &closes, std::size_t end, int period, double multiplier,
    double proximity)
{
    const ExpectedBands b = shownBands(closes, end, period, multiplier);
    const double close = closes[end - 1], near = close * proximity / 100;
    // Through a band is the close beyond the band as sent.
    if (signal == u"breakout")
        return close > b.upper;
    if (signal == u"bullish")
        return close <= b.upper && b.upper - close <= near;
    if (signal == u"oversold")
        return close < b.lower;
    if (signal == u"bearish")
        return close >= b.lower && close - b.lower <= near;
    if (signal == u"cross") {
        const ExpectedBands before = shownBands(closes, end - 1, period, multiplier);
        return (closes[end - 2] < before.basis) != (close < b.basis);
    }
    if (signal == u"squeeze") {
        const double width = widthOf(b);
        for (std::size_t e = end + 1 - kSqueezeWindow; e < end; ++e) {
            if (widthOf(shownBands(closes, e, period, multiplier)) < width)
                return false;
        }
        return true;
    }
    ADD_FAILURE() << "no rule for " << signal.toStdString();
    return false;
}

class BollingerScanTestBase : public test::StandinTest {
protected:
    BollingerScanTestBase()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    BollingerScannerRepository &repository() { return *container.read(bollingerScannerRepositoryProvider); }

    // Every daily bar of the symbol, oldest first; the session so far is the live one.
    QList<BandBar> barsOf(const QString &symbol)
    {
        if (const auto found = m_bars.constFind(symbol); found != m_bars.cend())
            return *found;
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<BandBar> bars;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            bars.append({QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("close")).toDouble(), point.value(QStringLiteral("live")).toBool()});
        }
        m_bars.insert(symbol, bars);
        return bars;
    }

    // One row against the closes it was read from: the bands, %B, the width,
    // the bar before and the signal's own rule.
    static void expectRowOfCloses(const BollingerStockResult &row, const std::vector<double> &closes,
        const BollingerScanQuery &query, const QString &signal)
    {
        const std::size_t n = closes.size();
        ASSERT_GT(n, std::size_t(query.period) + kSqueezeWindow);
        const ExpectedBands b = shownBands(closes, n, query.period, query.multiplier);
        EXPECT_DOUBLE_EQ(row.close, closes.back());
        EXPECT_DOUBLE_EQ(row.basis, b.basis);
        EXPECT_DOUBLE_EQ(row.upper, b.upper);
        EXPECT_DOUBLE_EQ(row.lower, b.lower);
        EXPECT_DOUBLE_EQ(row.percentB, percentBOf(b, closes.back()));
        EXPECT_DOUBLE_EQ(row.width, widthOf(b));
        ASSERT_TRUE(row.previousPercentB);
        const ExpectedBands before = shownBands(closes, n - 1, query.period, query.multiplier);
        EXPECT_DOUBLE_EQ(*row.previousPercentB, percentBOf(before, closes[n - 2]));
        EXPECT_TRUE(shows(signal, closes, n, query.period, query.multiplier, query.proximity))
            << "the close " << closes.back() << " against " << b.lower << " / " << b.basis << " / " << b.upper;
        EXPECT_TRUE(row.activeSignals.contains(signal));
        if (signal == u"breakout") {
            EXPECT_GT(row.close, row.upper) << "above the upper band as sent";
            EXPECT_GE(row.percentB, 1);
        } else if (signal == u"oversold") {
            EXPECT_LT(row.close, row.lower) << "below the lower band as sent";
            EXPECT_LE(row.percentB, 0);
        } else if (signal == u"bullish" || signal == u"bearish") {
            EXPECT_GE(row.close, row.lower);
            EXPECT_LE(row.close, row.upper) << "near a band is inside the bands";
            EXPECT_GE(drawnPercentB(row.percentB), 0);
            EXPECT_LE(drawnPercentB(row.percentB), 1);
        }
    }

    // A settled row's run: the bars in a row, up to its day, that show the signal.
    static void expectRunOfCloses(const BollingerStockResult &row, const std::vector<double> &closes,
        const QList<BandBar> &bars, const BollingerScanQuery &query, const QString &signal)
    {
        if (!row.heldBars)
            return;
        std::size_t end = closes.size();
        int held = 0;
        while (end > std::size_t(query.period) + kSqueezeWindow
            && shows(signal, closes, end, query.period, query.multiplier, query.proximity)) {
            ++held;
            --end;
        }
        EXPECT_EQ(*row.heldBars, held);
        ASSERT_TRUE(row.since);
        EXPECT_EQ(row.since->date(), bars.at(qsizetype(closes.size()) - held).date) << "the run's first bar";
    }

    ProviderContainer container;

private:
    QHash<QString, QList<BandBar>> m_bars;
};

std::vector<double> finishedCloses(const QList<BandBar> &bars)
{
    std::vector<double> closes;
    for (const BandBar &bar : bars) {
        if (!bar.live)
            closes.push_back(bar.close);
    }
    return closes;
}

// Every bar is final with the market closed, so the replies and the bars read
// afterwards cannot drift apart. On the real date: the rows found fit their bands.
class ClosedMarketBollingerTest : public BollingerScanTestBase {
public:
    static void SetUpTestSuite() { startClosed({}); }

protected:
    static void startClosed(const QDateTime &now)
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        options.now = now;
        if (startStandin(options))
            standin().applyToEnvironment();
    }

    // Each signal's scan, settled and live, with its first rows against their
    // closes; requireRows: the market shows every signal somewhere.
    void expectEverySignalsRows(bool requireRows)
    {
        const struct {
            const char *signal;
            int period;
            double multiplier, proximity;
        } cases[] = {
            {"breakout", 20, 2.0, 1.0}, {"bullish", 20, 2.0, 1.0}, {"squeeze", 20, 2.0, 1.0}, {"cross", 20, 2.0, 1.0},
            {"bearish", 20, 2.0, 1.0}, {"oversold", 20, 2.0, 1.0},
            {"breakout", 10, 1.5, 1.0}, // custom bands travel to the server
            {"bearish", 20, 2.0, 3.0}, // and so does a wider proximity
        };
        for (const auto &c : cases) {
            for (const bool live : {false, true}) {
                const QString signal = QLatin1String(c.signal);
                SCOPED_TRACE(testing::Message() << c.signal << " " << c.period << "/" << c.multiplier << " within "
                                                << c.proximity << "%" << (live ? " live" : " settled"));
                BollingerScanQuery query;
                query.signalKey = signal;
                query.period = c.period;
                query.multiplier = c.multiplier;
                query.proximity = c.proximity;
                query.isLive = live;
                const auto scan = test::waitCatching(repository().scan(query));
                ASSERT_TRUE(scan.value);
                EXPECT_FALSE(scan.value->live) << "no session runs";
                EXPECT_EQ(scan.value->period, c.period);
                if (requireRows) {
                    ASSERT_FALSE(scan.value->results.isEmpty()) << "the day pinned shows every signal somewhere";
                }
                ASSERT_TRUE(scan.value->date);
                for (qsizetype i = 0; i < std::min(kBandRowsChecked, scan.value->results.size()); ++i) {
                    const BollingerStockResult &row = scan.value->results.at(i);
                    SCOPED_TRACE(row.symbol.toStdString());
                    const QList<BandBar> bars = barsOf(row.symbol);
                    ASSERT_FALSE(bars.isEmpty());
                    EXPECT_EQ(scan.value->date->date(), bars.last().date);
                    const std::vector<double> closes = finishedCloses(bars);
                    expectRowOfCloses(row, closes, query, signal);
                    expectRunOfCloses(row, closes, bars, query, signal);
                }
            }
        }
    }
};

// A day whose market shows every signal, breakouts of the custom bands
// included: Monday 15 March 2027, 11:00 Nepal time.
class PinnedClosedMarketBollingerTest : public ClosedMarketBollingerTest {
public:
    static void SetUpTestSuite()
    {
        startClosed(QDateTime(QDate(2027, 3, 15), QTime(11, 0), QTimeZone(5 * 3600 + 45 * 60)));
    }
};

// A session in progress on a day whose settled and live scans list every
// signal: which stocks a signal names moves with the calendar, and on some
// days a signal names none.
class PinnedOpenMarketBollingerTest : public BollingerScanTestBase {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
        options.now = QDateTime(QDate(2027, 3, 15), QTime(12, 0), QTimeZone(5 * 3600 + 45 * 60));
        if (startStandin(options))
            standin().applyToEnvironment();
    }
};

TEST_F(ClosedMarketBollingerTest, EverySignalsRows_StandWhereTheirBandsSayOnTheRealCloses)
{
    expectEverySignalsRows(false);
}

TEST_F(PinnedClosedMarketBollingerTest, EverySignalShowsSomewhere_AndItsRowsStandWhereTheirBandsSay)
{
    expectEverySignalsRows(true);
}

TEST_F(PinnedClosedMarketBollingerTest, SymbolSnapshotAndBandHistory_RepeatTheBandsOfTheCloses)
{
    BollingerScanQuery query;
    query.isLive = false;
    const auto scan = test::waitCatching(repository().scan(query));
    ASSERT_TRUE(scan.value);
    ASSERT_FALSE(scan.value->results.isEmpty());
    const BollingerStockResult &row = scan.value->results.first();
    SCOPED_TRACE(row.symbol.toStdString());
    const std::vector<double> closes = finishedCloses(barsOf(row.symbol));
    const auto snapshot = test::waitCatching(repository().fetchSymbol(
        QStringLiteral(" %1 ").arg(row.symbol.toLower()), query.timeframe, 20, 2.0, query.proximity));
    ASSERT_TRUE(snapshot.value);
    EXPECT_EQ(snapshot.value->symbol, row.symbol);
    ASSERT_TRUE(snapshot.value->basis && snapshot.value->percentB && snapshot.value->width);
    EXPECT_DOUBLE_EQ(*snapshot.value->basis, row.basis);
    EXPECT_DOUBLE_EQ(*snapshot.value->percentB, row.percentB);
    EXPECT_DOUBLE_EQ(*snapshot.value->width, row.width);
    EXPECT_TRUE(snapshot.value->activeSignals().contains(QStringLiteral("breakout")));

    const QList<BandBar> bars = barsOf(row.symbol);
    const QDateTime from = bars.at(bars.size() - 30).date.startOfDay();
    const auto series = test::waitCatching(repository().fetchSeries(row.symbol, query.timeframe, 20, 2.0, from));
    ASSERT_TRUE(series.value);
    ASSERT_FALSE(series.value->series.isEmpty());
    EXPECT_EQ(series.value->series.last().date, bars.last().date);
    for (const BollingerSeriesPoint &point : series.value->series) {
        SCOPED_TRACE(point.date.toString(Qt::ISODate).toStdString());
        const auto at
            = std::find_if(bars.cbegin(), bars.cend(), [&](const BandBar &bar) { return bar.date == point.date; });
        ASSERT_NE(at, bars.cend()) << "a point on a trading day";
        const std::size_t end = std::size_t(at - bars.cbegin()) + 1;
        const ExpectedBands b = bandsAt(closes, end, 20, 2.0);
        ASSERT_TRUE(point.close && point.basis && point.upper && point.lower);
        EXPECT_DOUBLE_EQ(*point.close, closes[end - 1]);
        EXPECT_NEAR(*point.basis, b.basis, 0.0051);
        EXPECT_NEAR(*point.upper, b.upper, 0.0051);
        EXPECT_NEAR(*point.lower, b.lower, 0.0051);
    }
}

TEST_F(PinnedOpenMarketBollingerTest, SettledLeavesTheSessionOut_LiveBandsTakeItsPrice)
{
    for (const char *signal : {"bullish", "bearish", "cross"}) {
        for (const bool live : {false, true}) {
            SCOPED_TRACE(testing::Message() << signal << (live ? " live" : " settled"));
            BollingerScanQuery query;
            query.signalKey = QLatin1String(signal);
            query.isLive = live;
            const auto scan = test::waitCatching(repository().scan(query));
            ASSERT_TRUE(scan.value);
            EXPECT_EQ(scan.value->live, live);
            ASSERT_TRUE(scan.value->date);
            ASSERT_FALSE(scan.value->results.isEmpty());
            for (qsizetype i = 0; i < std::min(kBandRowsChecked, scan.value->results.size()); ++i) {
                const BollingerStockResult &row = scan.value->results.at(i);
                SCOPED_TRACE(row.symbol.toStdString());
                const QList<BandBar> bars = barsOf(row.symbol);
                ASSERT_GE(bars.size(), 2);
                ASSERT_TRUE(bars.last().live) << "a session runs";
                // The finished days stay put; the session's price moves on, so
                // a live row is checked against the price it gave.
                std::vector<double> closes = finishedCloses(bars);
                if (live) {
                    EXPECT_EQ(scan.value->date->date(), bars.last().date);
                    closes.push_back(row.close);
                } else {
                    EXPECT_EQ(scan.value->date->date(), bars.at(bars.size() - 2).date);
                }
                expectRowOfCloses(row, closes, query, query.signalKey);
            }
        }
    }
}

} // namespace
