#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/macdscanmodels.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tessaron;

// The MACD scans read through the application's repository, each row checked
// against MACD 12/26/9 of the stock's own closes on the scanned timeframe.
namespace {

// The three series have the length of the closes, so one index means the same bar in each.
struct MacdLine {
    std::vector<double> macd, signal, histogram;
};

// An exponential average seeded with the first value, so it has output from the first bar on.
// Period 9 gives k = 2 / 10 = 0.2, and the values 10, 20 become 10, 12. Empty input gives empty
// output.
std::vector<double> macdEma(const std::vector<double> &values, int period)
{
    std::vector<double> out(values.size());
    const double k = 2.0 / (period + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        out[i] = i == 0 ? values[0] : values[i] * k + out[i - 1] * (1 - k);
    return out;
}

// Makes very small differences read as zero: 0.00004 becomes 0, so it counts as neither above nor
// below.
double round4(double value)
{
    return std::round(value * 10000) / 10000;
}

// The histogram as the rows send it, to four decimals: the signals are read on it.
MacdLine macdOf(const std::vector<double> &closes)
{
    const std::vector<double> fast = macdEma(closes, 12), slow = macdEma(closes, 26);
    MacdLine line;
    for (std::size_t i = 0; i < closes.size(); ++i)
        line.macd.push_back(fast[i] - slow[i]);
    // The signal line is averaged from the unrounded MACD; rounding is applied only to the
    // finished histogram.
    line.signal = macdEma(line.macd, 9);
    for (std::size_t i = 0; i < closes.size(); ++i)
        line.histogram.push_back(round4(line.macd[i] - line.signal[i]));
    return line;
}

// The direction of the latest crossing within the last nine bars: +1 up, -1
// down, 0 none. A crossing goes strictly to the other side (from the bar the
// averages settle, 33); a bar where the lines read the same keeps the side
// before. It holds while MACD stays on that side.
int macdCrossingOf(const MacdLine &line)
{
    // Needs at least 34 bars, since index 33 is read without a check and an empty histogram would
    // make this subtraction wrap round.
    const std::size_t last = line.histogram.size() - 1;
    bool above = line.histogram[33] > 0;
    int crossing = 0;
    for (std::size_t i = 34; i <= last; ++i) {
        // Level bars are skipped without touching the side, so a touch of zero that returns to the
        // same side is no crossing.
        if (line.histogram[i] != 0 && (line.histogram[i] > 0) != above) {
            above = line.histogram[i] > 0;
            // With the last index at 100, a crossing at 92 counts because 101 > 100, and one at 91
            // does not. An older crossing stores 0, though a later one can still replace it.
            crossing = i + 9 > last ? (above ? 1 : -1) : 0;
        }
    }
    // A histogram that reads zero on the last bar cancels the crossing, as neither condition is
    // then met.
    const double now = line.histogram[last];
    return (crossing > 0 && now > 0) || (crossing < 0 && now < 0) ? crossing : 0;
}

// Answers whether the last bar shows the given signal. Keys not named here fall through to the
// final test, a shrinking histogram, so a new signal needs its own branch above it.
bool macdHolds(const QString &signal, const MacdLine &line)
{
    const std::size_t last = line.histogram.size() - 1;
    if (signal == u"bullish_crossover")
        return macdCrossingOf(line) == 1;
    if (signal == u"bearish_crossover")
        return macdCrossingOf(line) == -1;
    if (signal == u"above_zero")
        return round4(line.macd[last]) > 0;
    if (signal == u"below_zero")
        return round4(line.macd[last]) < 0;
    // Compares magnitudes, so a histogram going from -0.2 to -0.3 is expanding just as one going
    // from 0.2 to 0.3 is.
    if (signal == u"histogram_expanding")
        return std::abs(line.histogram[last]) > std::abs(line.histogram[last - 1]);
    return std::abs(line.histogram[last]) < std::abs(line.histogram[last - 1]);
}

class ClosedMarketMacdTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketMacdTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    MacdSignalRepository &macd() { return *container.read(macdSignalRepositoryProvider); }

    // The closes of the stock's bars on a chart timeframe ("1D", "1W", "1M"), oldest first.
    static std::vector<double> closesOf(const QString &symbol, const QString &chartFrame)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart?timeframe=%2").arg(symbol, chartFrame));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        std::vector<double> closes;
        for (const QJsonValue &point : reply.json().value(QStringLiteral("points")).toArray())
            closes.push_back(point.toObject().value(QStringLiteral("close")).toDouble());
        return closes;
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketMacdTest, EachSignalsRows_ShowThatSignalInTheStocksOwnMacd)
{
    const MacdDiscovery discovery = test::waitFor(macd().fetchDiscovery());
    EXPECT_EQ(discovery.mergedWithBuiltIn().options, MacdDiscovery::builtIn().options)
        << "the stand-in lists the built-in signals";
    // The scan and the chart name the same timeframe differently, so each case carries both names.
    // A mismatched pair would check the rows against the wrong bars.
    const struct {
        const char *signal, *timeframe, *chartFrame;
    } cases[] = {
        {"bullish_crossover", "daily", "1D"},
        {"bearish_crossover", "daily", "1D"},
        {"above_zero", "weekly", "1W"},
        {"histogram_expanding", "weekly", "1W"},
        {"below_zero", "daily", "1D"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.signal) + " " + c.timeframe);
        MacdScanQuery query;
        query.signalKey = QLatin1String(c.signal);
        query.timeframe = QLatin1String(c.timeframe);
        const MacdScanResponse answer = test::waitFor(macd().scan(query));
        ASSERT_TRUE(answer.date);
        ASSERT_FALSE(answer.results.isEmpty());
        // At most three rows are checked per case, since each one costs three further requests.
        for (qsizetype i = 0; i < std::min<qsizetype>(3, answer.results.size()); ++i) {
            const MacdStockResult &row = answer.results.at(i);
            SCOPED_TRACE(row.symbol.toStdString());
            EXPECT_FALSE(row.companyName.isEmpty());
            const std::vector<double> closes = closesOf(row.symbol, QLatin1String(c.chartFrame));
            // Leaves enough bars for the crossing search, which starts from index 33.
            ASSERT_GT(closes.size(), 35u);
            const MacdLine line = macdOf(closes);
            EXPECT_NEAR(row.macd, line.macd.back(), 1e-3);
            EXPECT_NEAR(row.signal, line.signal.back(), 1e-3);
            EXPECT_NEAR(row.histogram, line.histogram.back(), 1e-3);
            EXPECT_TRUE(macdHolds(query.signalKey, line)) << "the row shows the signal asked for";

            const MacdSymbolSnapshot snapshot = test::waitFor(macd().fetchSymbol(row.symbol, query.timeframe));
            EXPECT_TRUE(snapshot.activeSignals().contains(query.signalKey));
            // Compared exactly, unlike the recomputed values, because both numbers come from the
            // repository.
            EXPECT_EQ(snapshot.macd, row.macd) << "the snapshot reads the row's MACD";
            EXPECT_EQ(snapshot.divergence, row.divergence);

            const MacdSeriesResponse series = test::waitFor(macd().fetchSeries(row.symbol, query.timeframe));
            ASSERT_FALSE(series.points.isEmpty());
            EXPECT_EQ(series.points.last().date <= *answer.date, true);
            // A point of the series may lack a MACD value, so its presence is asserted before it
            // is read.
            ASSERT_TRUE(series.points.last().macd);
            EXPECT_NEAR(*series.points.last().macd, row.macd, 1e-3) << "the history ends on the row's values";
        }
    }
}

TEST_F(ClosedMarketMacdTest, DivergenceAndSectorFilters_NarrowTheRows)
{
    MacdScanQuery any;
    any.signalKey = QStringLiteral("above_zero");
    const MacdScanResponse all = test::waitFor(macd().scan(any));
    ASSERT_FALSE(all.results.isEmpty());

    MacdScanQuery none = any;
    // The word "none" is itself a filter value. The query it is copied from leaves the divergence
    // key as it was, which is how the two scans differ.
    none.divergenceKey = QStringLiteral("none");
    for (const MacdStockResult &row : test::waitFor(macd().scan(none)).results)
        EXPECT_EQ(row.divergence, std::nullopt) << row.symbol.toStdString() << ": no divergence reads as none";

    MacdScanQuery sector = any;
    // Borrowed from a returned row, so the narrowed scan has at least one stock to find.
    sector.sector = all.results.first().sector;
    const MacdScanResponse inSector = test::waitFor(macd().scan(sector));
    ASSERT_FALSE(inSector.results.isEmpty());
    EXPECT_LE(inSector.results.size(), all.results.size());
    for (const MacdStockResult &row : inSector.results)
        EXPECT_EQ(row.sector, *sector.sector) << row.symbol.toStdString();
}

TEST_F(ClosedMarketMacdTest, RefusalsCarryTheToolsSentences)
{
    MacdScanQuery hourly;
    hourly.timeframe = QStringLiteral("1h");
    try {
        // The refusal has to arrive as the repository's own exception type; any other type would
        // escape this handler and fail the test.
        test::waitFor(macd().scan(hourly));
        ADD_FAILURE() << "an hourly scan is refused";
    } catch (const MacdSignalException &e) {
        EXPECT_EQ(e.message(), u"Please choose daily, weekly, or monthly candles.");
    }
}

} // namespace
