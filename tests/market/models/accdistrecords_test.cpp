/*
 * Covers the accumulation and distribution records: the figures an entry derives from its two
 * quantities, how a response splits its entries into sides, and the texts of the timeframes. The
 * records are filled in directly, with no network or JSON input. A response sorts entries by the
 * same buy and sell quantities that the entry tests compare.
 */
#include "market/models/accdistresponse.h"
#include "market/models/accdisttimeframe.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

AccDistEntry entry(qint64 buy, qint64 sell)
{
    AccDistEntry e;
    e.symbol = QStringLiteral("S%1").arg(buy);
    e.buyQty = buy;
    e.sellQty = sell;
    return e;
}

} // namespace

TEST(AccDistEntry, DerivedValues)
{
    // The gap is measured against the sold quantity and given without a sign: 150 against 100 and
    // 50 against 100 both give 50. With nothing sold there is nothing to divide by, and the result
    // is 0.
    EXPECT_EQ(entry(150, 100).distPercent(), 50.0);
    EXPECT_EQ(entry(150, 0).distPercent(), 0.0);
    EXPECT_EQ(entry(50, 100).distPercent(), 50.0);
    EXPECT_TRUE(entry(2, 1).isAccumulator());
    EXPECT_TRUE(entry(1, 2).isDistributor());
    // Equal quantities belong to neither side.
    EXPECT_FALSE(entry(1, 1).isAccumulator());
    EXPECT_FALSE(entry(1, 1).isDistributor());
}

TEST(AccDistResponse, SidesAndConstructors)
{
    AccDistResponse response = AccDistResponse::empty(QStringLiteral("1_day"));
    EXPECT_TRUE(response.success);
    EXPECT_EQ(response.currentPage, 1);
    // The 3 and 3 entry is on neither side, so the two sides hold two of the three entries; the
    // JSON below still writes all three.
    response.entries = {entry(5, 1), entry(3, 3), entry(1, 4)};
    EXPECT_EQ(response.accumulators().size(), 1);
    EXPECT_EQ(response.distributors().size(), 1);
    const AccDistResponse failed = AccDistResponse::failure(QStringLiteral("1_week"), QStringLiteral("nope"));
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.error, QStringLiteral("nope"));
    EXPECT_FALSE(failed.hasMore);
    const QJsonObject json = response.toJson();
    EXPECT_EQ(json.size(), 10);
    EXPECT_EQ(json.value(QLatin1String("entries")).toArray().size(), 3);
    EXPECT_TRUE(response.toString().startsWith(QStringLiteral("AccDistResponse(success: true, timeframe: 1_day")));
}

TEST(AccDistTimeframe, Texts)
{
    const struct {
        AccDistTimeframe timeframe;
        const char *key;
        const char *label;
        const char *duration;
    } cases[] = {
        {AccDistTimeframe::oneDay, "1_day", "1 Day", "1D"},
        {AccDistTimeframe::threeDay, "3_day", "3 Days", "3D"},
        {AccDistTimeframe::oneWeek, "1_week", "1 Week", "1W"},
        {AccDistTimeframe::oneYear, "1_year", "1 Year", "1Y"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(accdisttimeframe::key(c.timeframe), QString::fromLatin1(c.key));
        EXPECT_EQ(accdisttimeframe::label(c.timeframe), QString::fromLatin1(c.label));
        EXPECT_EQ(accdisttimeframe::duration(c.timeframe), QString::fromLatin1(c.duration));
        // Reading a key back must give the same timeframe, so key and fromKey have to change
        // together.
        EXPECT_EQ(accdisttimeframe::fromKey(QString::fromLatin1(c.key)), c.timeframe);
    }
    EXPECT_EQ(accdisttimeframe::apiSupported().size(), 7);
    EXPECT_EQ(accdisttimeframe::toString(AccDistTimeframe::sixMonth), QStringLiteral("AccDistTimeframe.sixMonth"));
}
