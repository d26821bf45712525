/*
 * Checks how a technical signals document becomes the panels of the stock detail page. Small JSON
 * documents are parsed by docOf and passed to the grid functions, which choose and pack the
 * panels, or to a panel function, which returns a map of ready-to-show texts and colour names.
 * Helpers flatten those maps into one-line strings, so a single comparison covers order, wording,
 * colour and omitted rows. Most cases leave fields out on purpose, since the fallbacks are a large
 * part of what is tested. The grid and level tests run without a clock, while panels that show
 * dates take a fixed one.
 */
#include "features/stock_detail/techgrid.h"
#include "features/stock_detail/techpanels.h"
#include "market/models/stocksignals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::technicals;

namespace {

// Dates within 2024 read without their year.
const QDateTime now2024(QDate(2024, 6, 1), QTime(6, 0), Qt::UTC);

// Malformed JSON does not fail here: Qt returns a null document whose object is empty. A typo in a
// test's JSON therefore acts like an empty document and shows up as missing panels or rows.
StockSignals docOf(const QByteArray &json)
{
    return StockSignals::fromJson(QJsonDocument::fromJson(json).object());
}

// A missing key gives an invalid QVariant, which reads as an empty string. Comparing with ""
// therefore cannot tell an absent entry from an empty one; tests that care use contains().
std::string text(const QVariant &value)
{
    return value.toString().toStdString();
}

// "Label=value(colour) note(colour)" of each read-out row.
std::string rowsOf(const QVariantList &rows)
{
    QStringList lines;
    for (const QVariant &item : rows) {
        const QVariantMap row = item.toMap();
        QString line = row.value("label").toString() + '=' + row.value("value").toString();
        // The value's brackets appear only when it has a colour, but a note is always followed by
        // brackets. That is why expected strings hold endings such as "100% up()", a note without
        // a colour.
        if (!row.value("valueColour").toString().isEmpty())
            line += '(' + row.value("valueColour").toString() + ')';
        if (!row.value("note").toString().isEmpty())
            line += ' ' + row.value("note").toString() + '(' + row.value("noteColour").toString() + ')';
        lines << line;
    }
    return lines.join(QStringLiteral("; ")).toStdString();
}

// Every panel present: summary, near levels, trend, momentum, volume, votes,
// last candle, odds and season.
const char *fullDocument = R"({"symbol":"NABIL","ltp":100,"asOfDate":"2024-03-08",
    "technicalSummary":{"score":64,"bias":"bullish","contributingCount":3,
      "signals":[{"label":"RSI","lean":"bullish","weight":0.5}]},
    "sr":{"ladder":[{"kind":"support","price":96}]},"trend":{"trend":"uptrend"},"rsi":{"value":60},
    "volume":{"evaluation":{"ratio":1.2}},"lastCandle":{"open":99,"high":101,"low":98,"close":100},
    "candlePredict":{"headlineProbPct":60},"seasonality":{"currentMonth":{"monthName":"Poush"}}})";

std::vector<int> spansOf(const QVariantList &cells)
{
    std::vector<int> spans;
    for (const QVariant &cell : cells)
        spans.push_back(cell.toMap().value("span").toInt());
    return spans;
}

// "verdict | chart levels | ..." of the packed rows.
std::string packed(const StockSignals &doc, int columns)
{
    const QVariantList cells = techDashboardCells(doc, columns);
    // techRows knows nothing of panels. It receives the spans alone and returns indexes, which are
    // looked up in the same cell list to get the panel names back.
    QList<int> spans;
    for (const QVariant &cell : cells)
        spans << cell.toMap().value("span").toInt();
    QStringList rows;
    for (const QList<int> &row : techRows(spans, columns)) {
        QStringList names;
        for (const int index : row)
            names << cells.at(index).toMap().value("panel").toString();
        rows << names.join(' ');
    }
    return rows.join(QStringLiteral(" | ")).toStdString();
}

TEST(TechGrid, ColumnsFollowTheContentWidth)
{
    // Both limits belong to the wider layout: exactly 1080 gives three columns and exactly 700
    // gives two, while a tenth of a pixel less drops one column.
    const std::pair<double, int> widths[] = {{1560, 3}, {1080, 3}, {1079.9, 2}, {700, 2}, {699.9, 1}, {0, 1}};
    for (const auto &[width, columns] : widths)
        EXPECT_EQ(techColumns(width), columns) << width;
}

TEST(TechGrid, DashboardRowsByColumnCount)
{
    const StockSignals doc = docOf(fullDocument);
    // The same eleven panels keep their order at every width and only the row breaks move. At two
    // columns the chart takes a full row, so levels pairs up with trend instead.
    EXPECT_EQ(packed(doc, 3), "verdict | chart levels | trend momentum volume | signals votes | candle odds season");
    EXPECT_EQ(
        packed(doc, 2), "verdict | chart | levels trend | momentum volume | signals | votes candle | odds season");
    EXPECT_EQ(packed(doc, 1),
        "verdict | chart | levels | trend | momentum | volume | signals | votes | candle | "
        "odds | season");
    // The chart is 420 tall beside the levels and 340 on one column.
    EXPECT_EQ(techDashboardCells(doc, 3).at(1).toMap().value("height").toInt(), 420);
    EXPECT_EQ(techDashboardCells(doc, 1).at(1).toMap().value("height").toInt(), 340);

    // No near level and no votes: chart and signals take the whole row.
    const StockSignals bare
        = docOf(R"({"ltp":100,"sr":{"ladder":[{"kind":"support","price":50}]},"rsi":{"value":40}})");
    // The support at 50 is half the price away from 100, too far to count as near, so the levels
    // panel goes. Momentum spans one column and stands alone because signals now needs all three.
    // Signals is shown even though the document has no candlestick hits.
    EXPECT_EQ(packed(bare, 3), "verdict | chart | momentum | signals");
    EXPECT_EQ(spansOf(techDashboardCells(bare, 3)), (std::vector<int> {3, 3, 1, 3}));
}

TEST(TechGrid, PackingAndRowWidths)
{
    // Spans are clamped into 1 .. columns; a row closes when the next cell would overflow it.
    EXPECT_EQ(techRows({5, 0, 2, 1, 1}, 3), (QList<QList<int>> {{0}, {1, 2}, {3, 4}}));
    EXPECT_TRUE(techRows({}, 3).isEmpty());
    // A short row keeps an empty share after one more gap.
    EXPECT_EQ(techRowWidths({1}, 3, 1016), (QList<double> {1000.0 / 3}));
    // One gap between two cells leaves 1024 - 16 = 1008, shared 2 to 1 as 672 and 336.
    EXPECT_EQ(techRowWidths({2, 1}, 3, 1024), (QList<double> {672, 336}));
    // Two gaps leave 1040 - 32 = 1008, or 336 for each cell. In the next check a cell that fills
    // the row loses nothing to gaps.
    EXPECT_EQ(techRowWidths({1, 1, 1}, 3, 1040), (QList<double> {336, 336, 336}));
    EXPECT_EQ(techRowWidths({1}, 1, 400), (QList<double> {400}));
}

TEST(TechPanels, PresenceTests)
{
    struct Case {
        const char *json;
        // The cases below fill these flags by position, so their order must match the columns of
        // true and false. Levels is false in each case here; the packing test above covers a
        // document that has them.
        bool trend, momentum, volume, votes, candle, odds, season, levels;
    };
    // An empty section can be enough: ema, macd, channel and currentMonth count even as {}. A live
    // RSI alone does not bring up momentum, and consolidation counts only when consolidating is
    // true. An empty signals list gives no votes. The candle is refused when high equals low or
    // the close is missing. Odds marked insufficient still keep their panel, which then shows that
    // state.
    const Case cases[] = {
        {R"({})", false, false, false, false, false, false, false, false},
        {R"({"consolidation":{"consolidating":false},"live":{"isLive":true,"rsi":{"value":50}}})", false, false, false,
            false, false, false, false, false},
        {R"({"consolidation":{"consolidating":true},"ema":{},"pva":{"volumeRatio":1.1},
            "technicalSummary":{"signals":[]},"lastCandle":{"open":1,"high":2,"low":2,"close":1},
            "candlePredict":{"insufficient":true},"seasonality":{"sector":"Banking"}})",
            true, true, true, false, false, true, false, false},
        {R"({"channel":{},"macd":{},"technicalSummary":{"signals":[{"label":"x"}]},
            "lastCandle":{"open":1,"high":2,"low":1},"seasonality":{"currentMonth":{}}})",
            true, true, false, true, false, false, true, false},
    };
    for (const Case &c : cases) {
        const StockSignals doc = docOf(c.json);
        EXPECT_EQ(techHasTrend(doc), c.trend) << c.json;
        EXPECT_EQ(techHasMomentum(doc), c.momentum) << c.json;
        EXPECT_EQ(techHasVolume(doc), c.volume) << c.json;
        EXPECT_EQ(techHasVotes(doc), c.votes) << c.json;
        EXPECT_EQ(techHasCandle(doc), c.candle) << c.json;
        EXPECT_EQ(techHasOdds(doc), c.odds) << c.json;
        EXPECT_EQ(techHasSeason(doc), c.season) << c.json;
        EXPECT_EQ(techHasLevels(doc), c.levels) << c.json;
    }
}

TEST(TechPanels, VerdictCard)
{
    // Without a summary the card still has a label and a date, but the count entry is left out
    // altogether rather than shown as zero.
    const QVariantMap bare = techVerdict(docOf(R"({"asOfDate":"2024-03-08"})"), now2024);
    EXPECT_EQ(text(bare.value("label")), "No score");
    EXPECT_EQ(text(bare.value("labelColour")), "secondary");
    EXPECT_FALSE(bare.contains("count"));
    EXPECT_TRUE(bare.value("tiles").toList().isEmpty());
    EXPECT_EQ(text(bare.value("freshness")), "Fri, Mar 8");

    // Live data takes the place of the date, so freshness is empty. The count comes from
    // contributingCount, not from the length of the list: one is stated while two signals are
    // listed, and the wording is singular.
    const QVariantMap live = techVerdict(docOf(R"({"live":{"isLive":true},"technicalSummary":{"contributingCount":1,
        "signals":[{"lean":"neutral"},{"lean":"Bullish"}]}})"),
        now2024);
    EXPECT_TRUE(live.value("live").toBool());
    EXPECT_EQ(text(live.value("freshness")), "");
    EXPECT_EQ(text(live.value("count")), "1 signal");
    // Neither signal gives the balance bar anything to show: one is neutral, the other has a
    // capitalised lean and no weight.
    EXPECT_FALSE(live.value("balance").toBool());
    EXPECT_EQ(text(live.value("colour")), "caution");

    // Here zero contributing signals are still printed, in the plural. The bullish figure counts
    // signals, not weight, so one signal of weight 2 reads "1 bullish". The empty trend component
    // produces no tile, leaving four.
    const QVariantMap full = techVerdict(docOf(R"({"technicalSummary":{"score":30,"biasLabel":"weakSell",
        "contributingCount":0,"signals":[{"lean":"bullish","weight":2},{"lean":"bearish","weight":1}],
        "atr":{"atrPct":2.345},"components":{"momentum":"bullish","trend":"","volume":"distribution",
          "volatility":"high","bands":"squeeze"}}})"),
        now2024);
    EXPECT_EQ(text(full.value("label")), "Weak sell");
    EXPECT_EQ(text(full.value("colour")), "down");
    EXPECT_EQ(text(full.value("count")), "0 signals");
    EXPECT_TRUE(full.value("balance").toBool());
    EXPECT_EQ(text(full.value("bulls")), "1 bullish");
    QStringList tiles;
    for (const QVariant &tile : full.value("tiles").toList()) {
        const QVariantMap t = tile.toMap();
        // The detail is joined on without a space, hence "High(amber)ATR 2.3%" in the expected
        // text.
        tiles << t.value("label").toString() + '=' + t.value("value").toString() + '(' + t.value("colour").toString()
                + ')' + t.value("detail").toString();
    }
    EXPECT_EQ(tiles.join(", ").toStdString(),
        "Momentum=Bullish(up), Volume=Distribution(down), Volatility=High(amber)ATR 2.3%, Bands=Squeeze(blue)");

    // Only the exact lower-case words heat the volatility tile.
    for (const char *word : {"elevated", "High", "low"}) {
        // Volatility is the sole component, so it is the tile at index 0. Capitalised "High" and
        // plain "low" both keep the ordinary text colour.
        QJsonObject summary {{"components", QJsonObject {{"volatility", word}}}};
        const QVariantMap card = techVerdict(StockSignals::fromJson({{"technicalSummary", summary}}), now2024);
        EXPECT_EQ(text(card.value("tiles").toList().at(0).toMap().value("colour")),
            std::string(word) == "elevated" ? "amber" : "text")
            << word;
    }
}

TEST(TechPanels, VotesKeepTheEightHeaviest)
{
    QJsonArray signalList;
    // Since 7 and 12 share no factor, (i * 7) % 12 takes each value from 0 to 11 once. The weights
    // are all different and out of order, so the result does not depend on how ties are sorted. S5
    // gets 35 % 12 = 11, a weight of 1.1, and comes first.
    for (int i = 0; i < 12; ++i)
        signalList.append(QJsonObject {{"label", QString("S%1").arg(i)}, {"lean", i % 2 ? "bearish" : "bullish"},
            {"weight", (i * 7) % 12 / 10.0}});
    const QVariantList rows
        = techVotes(StockSignals::fromJson({{"technicalSummary", QJsonObject {{"signals", signalList}}}}));
    QStringList labels;
    for (const QVariant &row : rows)
        labels << row.toMap().value("label").toString();
    EXPECT_EQ(labels.join(' ').toStdString(), "S5 S10 S3 S8 S1 S6 S11 S4");
    EXPECT_EQ(text(rows.at(0).toMap().value("tip")), "Weight 1.1");
    // S5 has an odd number and so a bearish lean, which becomes the tone "down".
    EXPECT_EQ(text(rows.at(0).toMap().value("tone")), "down");
}

TEST(TechPanels, TrendPanel)
{
    struct Case {
        const char *json;
        const char *label;
        const char *tone;
        bool strong;
        const char *rows;
    };
    // The label is taken from trend first: "sideways" wins over a strongUp reading, and the
    // strength row then takes the neutral tone. Without a trend section, strongDown decides even
    // during consolidation, and consolidation alone gives Sideways. A flat channel slope of 0
    // counts as falling, and a position of 130 is cut to 100%. Normal strength shows no counts,
    // and missing range limits read as 0.00.
    const Case cases[] = {
        {R"({"channel":{"slopePerBar":0,"positionPct":130}})", "Downtrend", "down", false,
            "Channel=Falling(loss) 100% up()"},
        {R"({"trend":{"trend":"sideways","highSeq":"HH","highMovePct":2.34,"lowSeq":"LL","lowMovePct":-1},
            "strongTrend":{"trend":"strongUp","risingHighs":4,"risingLows":3}})",
            "Sideways", "neutral", true,
            "Strength=Strong(neutral) 4 highs, 3 lows(); Highs=Higher(gain) +2.3%(); Lows=Lower(loss) -1.0%()"},
        {R"({"strongTrend":{"trend":"normal","fallingHighs":2}})", "No clear trend", "neutral", false,
            "Strength=Normal(text)"},
        {R"({"strongTrend":{"trend":"strongDown","fallingHighs":5,"fallingLows":2},
            "consolidation":{"consolidating":true,"lowerRange":1200,"upperRange":1310.5}})",
            "Downtrend", "down", true, "Strength=Strong(down) 5 highs, 2 lows(); Range=1,200.00 to 1,310.50"},
        {R"({"consolidation":{"consolidating":true}})", "Sideways", "neutral", false, "Range=0.00 to 0.00"},
    };
    for (const Case &c : cases) {
        const QVariantMap trend = techTrend(docOf(c.json));
        EXPECT_EQ(text(trend.value("label")), c.label) << c.json;
        EXPECT_EQ(text(trend.value("tone")), c.tone) << c.json;
        EXPECT_EQ(trend.value("strong").toBool(), c.strong) << c.json;
        EXPECT_EQ(rowsOf(trend.value("rows").toList()), c.rows) << c.json;
    }
    // The swing structure is all or nothing. A new high of 0 counts as missing and empties the
    // whole list, while four usable prices give four points.
    EXPECT_EQ(techTrend(docOf(R"({"trend":{"lowOld":1,"highOld":2,"lowNew":1.5,"highNew":0}})"))
                  .value("structure")
                  .toList()
                  .size(),
        0);
    EXPECT_EQ(techTrend(docOf(R"({"trend":{"lowOld":1,"highOld":2,"lowNew":1.5,"highNew":3}})"))
                  .value("structure")
                  .toList()
                  .size(),
        4);
}

TEST(TechPanels, VolumePanel)
{
    struct Case {
        const char *json;
        const char *ratio;
        const char *ratioColour;
        const char *barColour;
        const char *rows;
    };
    // At 1.49 an accumulation still reads Neutral; at 2 a distribution is named and coloured. A
    // spike turns ratio and bar amber. With no evaluation the figures come from pva, where an
    // average of 0 drops its row. Amounts are shortened by Indian units: 250000 / 100000 gives
    // 2.50 L, and 12345678901 / 10000000 gives 1,234.57 Cr, while 900 stays as it is.
    const Case cases[] = {
        {R"({"volume":{"evaluation":{"ratio":1.49,"direction":"accumulation"}}})", "1.49x", "text", "brand",
            "Read=Neutral"},
        {R"({"volume":{"evaluation":{"ratio":2,"direction":"distribution","volume":250000,"avgVolume":125000}}})",
            "2.00x", "down", "down", "Vol=2.50 L; Avg vol=1.25 L; Read=Distribution(down)"},
        {R"({"volume":{"evaluation":{"ratio":3,"direction":"up","isSpike":true}},
            "technicalSummary":{"components":{"volume":"neutral"}}})",
            "3.00x", "amber", "amber", "Read=Neutral"},
        {R"({"technicalSummary":{"components":{"volume":""}},
            "pva":{"volumeRatio":1.6,"bucket":"bullishConfirmed","volume":900,"avgVolume":0,"turnover":12345678901}})",
            "1.60x", "text", "brand", "Vol=900; Read=; Price and volume=Strong up(gain); Turnover=Rs 1,234.57 Cr"},
    };
    for (const Case &c : cases) {
        const QVariantMap volume = techVolume(docOf(c.json));
        EXPECT_EQ(text(volume.value("ratioText")), c.ratio) << c.json;
        EXPECT_EQ(text(volume.value("ratioColour")), c.ratioColour) << c.json;
        EXPECT_EQ(text(volume.value("barColour")), c.barColour) << c.json;
        EXPECT_EQ(rowsOf(volume.value("rows").toList()), c.rows) << c.json;
    }
}

TEST(TechPanels, MomentumRsiBlock)
{
    // These pairs pin each edge of the colour bands. From 70 upwards the reading is down, from 55
    // to just under 70 it is up, and between 45 and 55 it is plain text. 45 and below is down
    // again, until 30 and below turns up.
    const std::pair<double, const char *> colours[] = {{70, "down"}, {69.9, "up"}, {55, "up"}, {54.9, "text"},
        {45.1, "text"}, {45, "down"}, {30.1, "down"}, {30, "up"}};
    for (const auto &[value, colour] : colours) {
        const QVariantMap block
            = techMomentum(StockSignals::fromJson({{"rsi", QJsonObject {{"value", value}}}}), now2024);
        EXPECT_EQ(text(block.value("colour")), colour) << value;
    }

    // With no stored RSI the live one supplies both value and period. 61.25 is an exact half and
    // is expected as 61.3, so halves round away from zero; -1.25 giving "-1.3" further down
    // follows the same rule.
    const QVariantMap liveOnly
        = techMomentum(docOf(R"({"macd":{},"live":{"isLive":true,"rsi":{"value":61.25,"period":9}}})"), now2024);
    EXPECT_TRUE(liveOnly.value("live").toBool());
    EXPECT_EQ(text(liveOnly.value("value")), "61.3");
    EXPECT_EQ(text(liveOnly.value("caption")), "RSI 9");

    // The live value 66 replaces the stored 40, but the live reading has no period, so 21 is still
    // taken from the stored one. The divergence line likewise uses the live label, turned from
    // "hidden_bull" into words.
    const QVariantMap both = techMomentum(docOf(R"({"rsi":{"value":40,"period":21,"rsiChange":0,"divergence":"bearish"},
        "live":{"isLive":true,"rsi":{"value":66,"rsiChange":0,"divergence":"bullish","divergenceLabel":"hidden_bull"}}})"),
        now2024);
    EXPECT_EQ(text(both.value("value")), "66.0");
    EXPECT_EQ(text(both.value("caption")), "RSI 21");
    EXPECT_EQ(text(both.value("line")), "Hidden bull");
    EXPECT_EQ(text(both.value("lineColour")), "amber");

    // An RSI section without a value must not look like a reading of zero. The gauge rests at its
    // midpoint, the value is a dash, the zone is empty and the period falls back to 14, while the
    // day's change is still shown.
    const QVariantMap blank = techMomentum(docOf(R"({"rsi":{"rsiChange":-1.25}})"), now2024);
    EXPECT_EQ(blank.value("gauge").toDouble(), 0.5);
    EXPECT_EQ(text(blank.value("value")), "-");
    EXPECT_EQ(text(blank.value("zone")), "");
    EXPECT_EQ(text(blank.value("colour")), "text");
    EXPECT_EQ(text(blank.value("knob")), "neutral");
    EXPECT_EQ(text(blank.value("caption")), "RSI 14");
    EXPECT_EQ(text(blank.value("line")), "-1.3 today");
    EXPECT_EQ(text(blank.value("lineColour")), "loss");

    // Four points are too few for the small line chart, so the entry is absent rather than an
    // empty list.
    EXPECT_FALSE(techMomentum(docOf(R"({"rsi":{"value":50},"series":{"rsi":[1,2,3,4]}})"), now2024).contains("series"));
    QJsonArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred.append(i);
    const QVariantMap long100 = techMomentum(
        StockSignals::fromJson({{"rsi", QJsonObject {{"value", 50}}}, {"series", QJsonObject {{"rsi", hundred}}}}),
        now2024);
    EXPECT_EQ(long100.value("series").toList().size(), 60);
    // The numbers 0 to 99 equal their own positions. A first value of 40 proves that the newest 60
    // are kept and the oldest 40 dropped.
    EXPECT_EQ(long100.value("series").toList().first().toDouble(), 40);
    EXPECT_EQ(text(long100.value("seriesTip")), "RSI, last 60 sessions");
}

TEST(TechPanels, MomentumRows)
{
    struct Case {
        const char *json;
        const char *rows;
    };
    // An empty crossover falls back to the histogram's sign, and a missing histogram or aboveZero
    // reads as below. The average's name follows the indicator but the price row keeps saying EMA.
    // The gap is shown without its sign, so -1.26 becomes 1.3%, and absent periods leave a bare
    // "/". A squeeze note wins over a breakout, and bands without percentB make no row. A cross in
    // 2023 shows its year because the clock is set in 2024.
    const Case cases[] = {
        {R"({"macd":{"crossover":"","aboveZero":false}})", "MACD=Below signal(loss); Zero line=Below(loss)"},
        {R"({"macd":{"crossover":"bullish","aboveZero":true,"macd":1.234}})",
            "MACD=Bullish crossover(gain); Zero line=Above(gain) +1.23()"},
        {R"({"macd":{"histogram":0.5}})", "MACD=Above signal(gain); Zero line=Below(loss)"},
        {R"({"ema":{"indicator":"sma","fast":20,"slow":50,"direction":"bearish","gapPct":-1.26,
            "priceAboveFast":true,"cross":"Golden","crossDate":"2024-02-03"}})",
            "SMA 20/50=Bearish stack(down) 1.3% gap(); Price vs EMA=Above 20(text); Last cross=Golden cross(gain) Feb "
            "3()"},
        {R"({"ema":{"direction":"sideways","priceAboveSlow":true,"cross":"death","crossDate":"2023-12-30"}})",
            "EMA /=Flat(neutral); Price vs EMA=Above slow(text); Last cross=Death cross(loss) Dec 30, 2023()"},
        {R"({"ema":{"priceAboveFast":true,"priceAboveSlow":true}})",
            "EMA /=Flat(neutral); Price vs EMA=Above both(gain)"},
        {R"({"bollinger":{"percentB":1,"breakoutUp":true}})", "Bollinger %B=100%(loss) Above band(muted)"},
        {R"({"bollinger":{"percentB":0,"squeeze":true,"breakoutDown":true}})", "Bollinger %B=0%(gain) Squeeze(blue)"},
        {R"({"bollinger":{"percentB":0.5,"breakoutDown":true}})", "Bollinger %B=50%(text) Below band(muted)"},
        {R"({"bollinger":{"upper":10}})", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowsOf(techMomentum(docOf(c.json), now2024).value("rows").toList()), c.rows) << c.json;

    // Thirty bars are cut to 28. Only the size is checked here, not which end is dropped.
    const QVariantMap histogram = techMomentum(
        docOf(
            R"({"macd":{},"series":{"macd":{"histogram":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30]}}})"),
        now2024);
    EXPECT_EQ(histogram.value("rows").toList().at(0).toMap().value("histogram").toList().size(), 28);
}

std::string levelListOf(const QVariantMap &levels)
{
    QStringList lines;
    for (const QVariant &item : levels.value("rows").toList()) {
        const QVariantMap row = item.toMap();
        // The row for the current price carries a flag instead of a distance, so it is printed in
        // its own shorter form.
        lines << (row.value("ltp").toBool() ? "LTP " + row.value("price").toString()
                                            : row.value("label").toString() + ' ' + row.value("price").toString() + ' '
                    + row.value("distance").toString() + '(' + row.value("colour").toString() + ')');
    }
    return lines.join("; ").toStdString();
}

TEST(TechPanels, KeyLevels)
{
    // The ladder is given out of order. The three resistances closest to 100 are kept and listed
    // from the highest down, so 108 and 110 disappear and the price comes last. Room is measured
    // to the nearest level and has two decimals, where the list has one.
    const QVariantMap above = techLevels(docOf(R"({"ltp":100,"sr":{"ladder":[{"kind":"resistance","price":104},
        {"kind":"resistance","price":102},{"kind":"resistance","price":108},{"kind":"resistance","price":106},
        {"kind":"resistance","price":110}]}})"));
    EXPECT_EQ(levelListOf(above),
        "Resistance 106.00 +6.0%(loss); Resistance 104.00 +4.0%(loss); "
        "Resistance 102.00 +2.0%(loss); LTP 100.00");
    EXPECT_EQ(text(above.value("roomUp").toMap().value("value")), "+2.00%");
    EXPECT_EQ(text(above.value("roomUp").toMap().value("caption")), "Resistance 102.00");
    EXPECT_EQ(text(above.value("roomDown").toMap().value("value")), "-");
    EXPECT_EQ(text(above.value("roomDown").toMap().value("caption")), "None near");

    // A level exactly at the price counts as below it: PP is listed under LTP and gives a downward
    // room of 0.00%. The ratio label 0.382 is shown as a percentage.
    const QVariantMap at = techLevels(docOf(R"({"ltp":100,"pivot":{"levels":{"pp":100}},
        "fibonacci":{"levels":[{"label":"0.382","price":97}]},
        "technicalSummary":{"weekPosition":{"percentOfRange":63.4,"low":80,"high":120}}})"));
    EXPECT_EQ(levelListOf(at), "LTP 100.00; PP 100.00 0.0%(muted); Fib 38.2% 97.00 -3.0%(blue)");
    EXPECT_EQ(text(at.value("roomDown").toMap().value("value")), "0.00%");
    EXPECT_EQ(text(at.value("week").toMap().value("text")), "63% of range");
    EXPECT_EQ(text(at.value("week").toMap().value("high")), "120.00");

    // The 52-week block needs its low, high and position together. Here the high is missing, so
    // the whole block is left out.
    EXPECT_FALSE(techLevels(docOf(R"({"ltp":100,"technicalSummary":{"weekPosition":{"percentOfRange":63,"low":80}}})"))
                     .contains("week"));
}

TEST(TechPanels, SignalsTable)
{
    QJsonArray hits;
    // The day is padded to two digits to make a valid ISO date. Just the last hit has a usable
    // close; the other closes are 0, which stands for no price and shows as dashes.
    for (int day = 1; day <= 11; ++day)
        hits.append(QJsonObject {{"pattern", "doji"}, {"date", QString("2024-03-%1").arg(day, 2, 10, QChar('0'))},
            {"close", day == 11 ? 100 : 0}});
    const QVariantMap eleven = techSignals(StockSignals::fromJson({{"ltp", 110}, {"candlestick", hits}}), now2024);
    // The count covers all eleven hits while the table stops at eight. The input runs from oldest
    // to newest and the rows are reversed, from Mar 11 back to Mar 4.
    EXPECT_EQ(eleven.value("count").toInt(), 11);
    const QVariantList rows = eleven.value("rows").toList();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(text(rows.first().toMap().value("date")), "Mar 11");
    EXPECT_EQ(text(rows.first().toMap().value("vsLtp")), "+10.0%");
    EXPECT_EQ(text(rows.last().toMap().value("date")), "Mar 4");
    EXPECT_EQ(text(rows.last().toMap().value("price")), "-");
    EXPECT_EQ(text(rows.last().toMap().value("vsLtp")), "-");

    // The move runs from the pattern's close to the current price: (110 - 100) / 100 is +10.0% and
    // 95 gives -5.0%. A price of 0 leaves nothing to compare, so a dash appears instead of -100%.
    // These hits also have no date, which gets a dash too.
    const std::pair<double, const char *> versus[] = {{110, "+10.0%"}, {95, "-5.0%"}, {0, "-"}};
    for (const auto &[ltp, shown] : versus) {
        const QVariantMap table = techSignals(
            StockSignals::fromJson(
                {{"ltp", ltp}, {"candlestick", QJsonArray {QJsonObject {{"pattern", "hammer"}, {"close", 100}}}}}),
            now2024);
        EXPECT_EQ(text(table.value("rows").toList().at(0).toMap().value("vsLtp")), shown) << ltp;
        EXPECT_EQ(text(table.value("rows").toList().at(0).toMap().value("date")), "-");
    }
    EXPECT_EQ(techSignals(docOf("{}"), now2024).value("count").toInt(), 0);
}

// The document was read at 305.00; the header's live quote is 309.80. The
// pivot between the two is below the live price, and every distance is from it.
TEST(TechPanels, LevelsAndMovesAreMeasuredFromTheLivePrice)
{
    DeskTechRead read;
    read.setDocument(docOf(R"({"ltp":305,"pivot":{"levels":{"r1":324.77,"pp":307,"s1":293.87}},
        "candlestick":[{"pattern":"doji","date":"2024-03-08","close":300}]})"));
    // Both helpers hold the reader by reference and ask it again at each call, so the same checks
    // can be repeated after the live price changes.
    const auto room = [&read](const char *side) {
        const QVariantMap room = read.levels().value(side).toMap();
        return text(room.value("value")) + ' ' + text(room.value("caption"));
    };
    const auto move = [&read] { return text(read.signalList().value("rows").toList().at(0).toMap().value("vsLtp")); };

    // All figures use 309.80 as their base: 324.77 / 309.80 is +4.83%, 307 / 309.80 is -0.90%, and
    // the pattern's close of 300 gives +3.3%.
    read.setLivePrice(309.8);
    EXPECT_EQ(levelListOf(read.levels()),
        "R1 324.77 +4.8%(muted); LTP 309.80; PP 307.00 -0.9%(muted); "
        "S1 293.87 -5.1%(muted)");
    EXPECT_EQ(room("roomUp"), "+4.83% R1 324.77");
    EXPECT_EQ(room("roomDown"), "-0.90% PP 307.00");
    EXPECT_EQ(move(), "+3.3%");

    // Back at 305.00 the pivot at 307 lies above the price. It moves to the other side of the LTP
    // row and becomes the nearest level upwards, at 2 / 305 = +0.66%. A live price that leaked
    // into one of these results would show up here.
    read.setLivePrice(0);
    EXPECT_EQ(levelListOf(read.levels()),
        "R1 324.77 +6.5%(muted); PP 307.00 +0.7%(muted); LTP 305.00; "
        "S1 293.87 -3.6%(muted)")
        << "no quote: the document's own price";
    EXPECT_EQ(room("roomUp"), "+0.66% PP 307.00");
    EXPECT_EQ(move(), "+1.7%");
}

TEST(TechPanels, LastCandleOddsAndSeason)
{
    // Blank pattern names are dropped before the limit of three is applied, so Hammer still gets
    // in and harami, the fourth real name, does not. Both underscores and inner capitals are split
    // into words. The time part of the date is ignored.
    const QVariantMap candle = techCandle(docOf(R"({"lastCandle":{"date":"2024-03-08T00:00:00","open":10,"high":12,
        "low":9,"close":11,"patterns":[" ","bullish_engulfing","dojiStar","","hammer","harami"]}})"),
        now2024);
    EXPECT_EQ(text(candle.value("date")), "Mar 8");
    EXPECT_EQ(candle.value("patterns").toStringList().join(", ").toStdString(), "Bullish engulfing, Doji star, Hammer");
    EXPECT_EQ(rowsOf(candle.value("rows").toList()), "Open=10.00; High=12.00; Low=9.00; Close=11.00");
    // The day's change is a note on the close row and appears only when the document has it. It
    // keeps two decimals.
    EXPECT_EQ(rowsOf(techCandle(
                  docOf(R"({"lastCandle":{"open":10,"high":12,"low":9,"close":9.5,"changePct":-2.5}})"), now2024)
                         .value("rows")
                         .toList()),
        "Open=10.00; High=12.00; Low=9.00; Close=9.50 -2.50%(loss)");

    struct Odds {
        const char *json;
        const char *headline;
        const char *colour;
        const char *halfWidth;
        const char *rows;
    };
    // In the first case the margin reaches under 50 (62 - 15 = 47) and the headline stays
    // uncoloured. In the other two it stays above, at 55 and 67.6, and the direction sets the
    // colour. An edge of 0 is still shown, in grey, whereas a sample of 0 drops its row.
    const Odds odds[] = {
        {R"({"headlineDirection":"up","headlineProbPct":62,"ciHalfWidthPct":15,"edgePct":0,"baseRatePct":52.4})",
            "Up 62%", "text", "\u00b1 15", "Base rate=52%; Edge=0.0 pts(grey)"},
        {R"({"headlineDirection":"up","headlineProbPct":70,"ciHalfWidthPct":15,"targetClose":1234.5,
            "targetChangePct":1.2,"sampleSize":140,"trust":"high"})",
            "Up 70%", "gain", "\u00b1 15", "Target close=1,234.50 +1.20%(gain); Sample=140 setups High trust()"},
        {R"({"headlineDirection":"down","headlineProbPct":71.6,"ciHalfWidthPct":4,"edgePct":-3.25,"sampleSize":0})",
            "Down 72%", "loss", "\u00b1 4", "Edge=-3.3 pts(loss)"},
    };
    for (const Odds &c : odds) {
        const QVariantMap read
            = techOdds(StockSignals::fromJson({{"candlePredict", QJsonDocument::fromJson(c.json).object()}}));
        EXPECT_FALSE(read.value("insufficient").toBool()) << c.json;
        EXPECT_EQ(text(read.value("headline")), c.headline) << c.json;
        EXPECT_EQ(text(read.value("colour")), c.colour) << c.json;
        EXPECT_EQ(text(read.value("halfWidth")), c.halfWidth) << c.json;
        EXPECT_EQ(rowsOf(read.value("rows").toList()), c.rows) << c.json;
    }
    // The insufficient flag wins even when a probability is present, and a missing probability has
    // the same effect. In both cases the rows entry is absent, so the view must test the flag
    // first.
    for (const char *json :
        {R"({"candlePredict":{"insufficient":true,"headlineProbPct":60}})", R"({"candlePredict":{}})"}) {
        const QVariantMap read = techOdds(docOf(json));
        EXPECT_TRUE(read.value("insufficient").toBool()) << json;
        EXPECT_FALSE(read.contains("rows")) << json;
    }

    // A weak month keeps the plain text colour in spite of its -4.3%. The sector is named because
    // substituted is true, meaning the figures are not the stock's own.
    const QVariantMap weak = techSeason(docOf(R"({"seasonality":{"substituted":true,"sector":"hydro_power",
        "currentMonth":{"monthName":"Poush","avgPct":-4.25,"hitRatePct":33.3,"years":9,"bestPct":6,"worstPct":-9.5,
          "reliability":"weak"}}})"));
    EXPECT_EQ(text(weak.value("month")), "Poush");
    EXPECT_EQ(text(weak.value("headline")), "-4.3%");
    EXPECT_EQ(text(weak.value("colour")), "text");
    EXPECT_EQ(text(weak.value("basis")), "avg");
    EXPECT_EQ(text(weak.value("sector")), "Hydro power sector");
    EXPECT_EQ(rowsOf(weak.value("rows").toList()),
        "Green years=33% of 9(); Best=+6.0%(gain); Worst=-9.5%(loss); Reliability=Weak(secondary)");

    // With medianDivergence set, the headline uses the median 1.25 instead of the average 3, and
    // the basis says so. The sector is hidden when nothing was substituted, zero years removes the
    // "of" note, and missing best and worst figures leave no rows.
    const QVariantMap strong = techSeason(docOf(R"({"seasonality":{"sector":"Banking","currentMonth":{"avgPct":3,
        "medianPct":1.25,"medianDivergence":true,"reliability":"strong","years":0,"hitRatePct":70}}})"));
    EXPECT_EQ(text(strong.value("month")), "");
    EXPECT_EQ(text(strong.value("headline")), "+1.3%");
    EXPECT_EQ(text(strong.value("colour")), "gain");
    EXPECT_EQ(text(strong.value("basis")), "median");
    EXPECT_EQ(text(strong.value("sector")), "");
    EXPECT_EQ(rowsOf(strong.value("rows").toList()), "Green years=70%; Reliability=Strong(text)");
}

} // namespace
