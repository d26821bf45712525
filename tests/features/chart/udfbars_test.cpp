/*
 * Checks how a reply made of parallel arrays becomes candles, and how intraday candles are cut to
 * the last Nepal day. A candle takes the same index from the time, price and volume arrays;
 * unusable bars are dropped, gaps in prices are filled and the rest is sorted by time. The trim is
 * checked both through the parser and by direct calls.
 */
#include "charttesting.h"
#include "features/chart/udfbars.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Malformed JSON would come back as an empty object and act like a reply with no status, so a typo
// in a case can pass as an empty result.
QJsonObject reply(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

using test::nepal;

} // namespace

TEST(ParseUdfBars, OddInputs)
{
    const struct {
        const char *name;
        const char *json;
        // A candle lists time, open, high, low, close and volume. The close is the one price a bar
        // needs: a missing open takes it, and high and low are widened to cover the body, so 6,
        // 5.5, 7, 5 becomes 6, 6, 5, 5. Bars stop at the shortest price array, while a missing
        // volume is 0. Equal times keep their reply order. 10.0006 s is 10000.6 ms and rounds to
        // 10001.
        QList<Candle> expected;
    } cases[] = {
        {"status not ok", R"({"s":"no_data","t":[1],"o":[1],"h":[1],"l":[1],"c":[1]})", {}},
        {"status missing", R"({"t":[1],"o":[1],"h":[1],"l":[1],"c":[1]})", {}},
        {"status of another kind", R"({"s":true,"t":[1],"o":[1],"h":[1],"l":[1],"c":[1]})", {}},
        {"arrays not lists", R"({"s":"ok","t":"1","o":1,"h":{},"l":null,"c":[1]})", {}},
        {"shortest price array limits the bars, volume does not",
            R"({"s":"ok","t":[10,20,30,40,50],"o":[1,2,3,4,5],"h":[1,2,3,4,5],"l":[1,2,3,4,5],"c":[1,2,3,4],"v":[7]})",
            {{at(10), 1, 1, 1, 1, 7, false}, {at(20), 2, 2, 2, 2, 0, false}, {at(30), 3, 3, 3, 3, 0, false},
                {at(40), 4, 4, 4, 4, 0, false}}},
        {"missing open, high and low: flat at the close",
            R"({"s":"ok","t":[10],"o":[null],"h":["x"],"l":[{}],"c":[5]})", {{at(10), 5, 5, 5, 5, 0, false}}},
        {"missing open only: open is the close", R"({"s":"ok","t":[10],"o":[null],"h":[9],"l":[4],"c":[5]})",
            {{at(10), 5, 9, 4, 5, 0, false}}},
        {"high below the body and low above it are widened", R"({"s":"ok","t":[10],"o":[6],"h":[5.5],"l":[7],"c":[5]})",
            {{at(10), 6, 6, 5, 5, 0, false}}},
        {"numbers written as texts",
            R"({"s":"ok","t":["10"],"o":[" 4.5 "],"h":["6"],"l":["4"],"c":["5.25"],"v":["12"]})",
            {{at(10), 4.5, 6, 4, 5.25, 12, false}}},
        {"a bar without a usable close or time is dropped",
            R"({"s":"ok","t":[10,20,null,40],"o":[1,1,1,1],"h":[1,1,1,1],"l":[1,1,1,1],"c":[1,"abc",1,2]})",
            {{at(10), 1, 1, 1, 1, 0, false}, {at(40), 1, 2, 1, 2, 0, false}}},
        {"infinite texts count as missing", R"({"s":"ok","t":[10],"o":["inf"],"h":["nan"],"l":[1],"c":[2]})",
            {{at(10), 2, 2, 1, 2, 0, false}}},
        {"times out of order come out sorted, equal times kept",
            R"({"s":"ok","t":[30,10,20,10],"o":[3,1,2,4],"h":[3,1,2,4],"l":[3,1,2,4],"c":[3,1,2,4]})",
            {{at(10), 1, 1, 1, 1, 0, false}, {at(10), 4, 4, 4, 4, 0, false}, {at(20), 2, 2, 2, 2, 0, false},
                {at(30), 3, 3, 3, 3, 0, false}}},
        {"fractional seconds round to the millisecond", R"({"s":"ok","t":[10.0006],"o":[1],"h":[1],"l":[1],"c":[1]})",
            {{QDateTime::fromMSecsSinceEpoch(10001, Qt::UTC), 1, 1, 1, 1, 0, false}}},
        {"a time beyond any date is dropped", R"({"s":"ok","t":[1e300,10],"o":[1,1],"h":[1,1],"l":[1,1],"c":[1,1]})",
            {{at(10), 1, 1, 1, 1, 0, false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CandleSeries series = parseUdfBars(reply(c.json), QStringLiteral("NABIL"), CandleTimeframe::oneMonth);
        // Symbol and label are set even when no candle survives, as in the replies without an ok
        // status.
        EXPECT_EQ(series.symbol(), QStringLiteral("NABIL"));
        EXPECT_EQ(series.label(), QStringLiteral("1M"));
        EXPECT_EQ(series.candles(), c.expected);
    }
}

TEST(ParseUdfBars, Intraday_KeepsTheLastNepalDay_AcrossNepalMidnight)
{
    // The test zone is New York: there, every bar below falls on one calendar
    // day, while in Nepal the last two are a day later.
    const QDate day(2025, 1, 5);
    // The middle two bars are five minutes apart but on either side of Nepal midnight. The last
    // bar is on 6 January, so entries 2 and 3 are kept, the one at 00:00 included.
    const QList<QDateTime> times {
        nepal(day, {14, 55}), nepal(day, {23, 55}), nepal(day.addDays(1), {0, 0}), nepal(day.addDays(1), {11, 0})};
    QJsonArray t, p;
    for (const QDateTime &time : times) {
        t.append(time.toSecsSinceEpoch());
        p.append(100);
    }
    const QJsonObject body {{"s", "ok"}, {"t", t}, {"o", p}, {"h", p}, {"l", p}, {"c", p}};

    const CandleSeries intraday = parseUdfBars(body, QStringLiteral("NABIL"), CandleTimeframe::oneDay);
    // first() and last() need a non-empty list, so a wrong size ends the test here.
    ASSERT_EQ(intraday.candles().size(), 2);
    EXPECT_EQ(intraday.candles().first().time, times.at(2));
    EXPECT_EQ(intraday.candles().last().time, times.at(3));

    EXPECT_EQ(parseUdfBars(body, QStringLiteral("NABIL"), CandleTimeframe::oneWeek).candles().size(), 4)
        << "daily timeframes are not trimmed";
}

TEST(TrimToLastSession, OneDayOrFewerThanTwo_ComesBackWhole)
{
    const QDate day(2025, 1, 5);
    // In UTC these fall on 4 January at 18:15 and 5 January at 18:14, so a trim by UTC day would
    // lose the first.
    const QList<Candle> oneDay {
        {nepal(day, {0, 0}), 1, 1, 1, 1, 0, false}, {nepal(day, {23, 59}), 1, 1, 1, 1, 0, false}};
    EXPECT_EQ(trimToLastSession(oneDay), oneDay);
    EXPECT_EQ(trimToLastSession(oneDay.mid(1)), oneDay.mid(1));
    EXPECT_TRUE(trimToLastSession({}).isEmpty());
}
