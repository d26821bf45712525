/*
 * Checks which price levels near the last traded price are kept, and what the levels section says
 * about them. Both tests parse a JSON literal into StockSignals through docOf. The first flattens
 * the collected levels into one line of text, so a single comparison covers source, price and
 * order; the second reads the map that edgeLevels returns for display, with its count, room on
 * either side, height and legend.
 */
#include "features/technical_edge/edgelevels.h"
#include "market/models/stocksignals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

StockSignals docOf(const char *json)
{
    return StockSignals::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

// "Support 104.0, Pivot 100.0" of the kept levels.
QString ladderOf(const char *json)
{
    // The words follow the order edgeCollectLevels returns, without sorting, so the expected texts
    // also check that the highest price comes first.
    QStringList words;
    for (const EdgePriceLevel &level : edgeCollectLevels(docOf(json)))
        words << levelSourceWord(level.source) + QLatin1Char(' ') + QString::number(level.price, 'f', 2);
    return words.join(QStringLiteral(", "));
}

TEST(EdgeLevels, CollectWindowMergeAndSources)
{
    struct Case {
        const char *json;
        const char *ladder;
    };
    // Without a last price there are no levels. The window is 12 % to each side with its ends
    // included: 88 and 112 stay, 87.99 and 112.01 go. Levels 0.3 apart merge into the higher one,
    // while 0.35 apart both stay; at the same price support wins over pivot. The kind is trimmed
    // but its case matters, so "Support" falls to resistance, as a missing kind does. Prices sent
    // as text count for the ladder and Fib but not for pivot levels, and prices of 0 or less are
    // dropped.
    const Case cases[] = {
        {R"({"ltp":0,"sr":{"ladder":[{"kind":"support","price":100}]},"pivot":{"levels":{"pp":100}}})", ""},
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"support","price":88},{"kind":"support","price":87.99},
            {"kind":"resistance","price":112},{"kind":"resistance","price":112.01}]}})",
            "Resistance 112.00, Support 88.00"},
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"support","price":100.3}]},"fibonacci":{"levels":[{"price":100.6}]}})",
            "Fib 100.60"},
        {R"({"ltp":100,"fibonacci":{"levels":[{"price":100.35}]},"sr":{"ladder":[{"kind":"support","price":100}]}})",
            "Fib 100.35, Support 100.00"},
        {R"({"ltp":100,"pivot":{"levels":{"pp":101}},"sr":{"ladder":[{"kind":"support","price":101}]}})",
            "Support 101.00"},
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"Support","price":98},{"price":96},{"kind":" support ","price":94}]}})",
            "Resistance 98.00, Resistance 96.00, Support 94.00"},
        {R"({"ltp":100,"pivot":{"levels":{"pp":"99.5","r1":102,"s1":-3}},"fibonacci":{"levels":[{"price":"97.5"},
            {"price":0},{}]},"sr":{"ladder":[{"kind":"support","price":"95.5"}]}})",
            "Pivot 102.00, Fib 97.50, Support 95.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ladderOf(c.json), QLatin1String(c.ladder)) << c.json;
}

TEST(EdgeLevels, RoomCountHeightAndLegend)
{
    struct Case {
        const char *json;
        const char *count;
        const char *down;
        const char *up;
        double height;
        const char *legend;
    };
    // A level exactly at the last price counts as room below, at 0.0%, and the room above starts
    // with the next higher one. The height is 30 plus 26 for each level, so four give 134 and
    // eight give 238; nine would give 264 but stop at 260. The legend has a fixed order of
    // sources, not the order of prices.
    const Case cases[] = {
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"support","price":100},{"kind":"resistance","price":105}]},
            "fibonacci":{"levels":[{"price":95}]},"pivot":{"levels":{"pp":102}}})",
            "4 near price", "0.0% 100.0", "2.0% 102.0", 134, "Support Resistance Pivot Fib"},
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"resistance","price":103.45}]}})", "1 near price", "", "3.5% 103.5", 56,
            "Resistance"},
        {R"({"ltp":100,"fibonacci":{"levels":[{"price":100},{"price":101},{"price":102},{"price":103},{"price":104},
            {"price":105},{"price":106},{"price":107}]}})",
            "8 near price", "0.0% 100.0", "1.0% 101.0", 238, "Fib"},
        {R"({"ltp":100,"fibonacci":{"levels":[{"price":99},{"price":100},{"price":101},{"price":102},{"price":103},
            {"price":104},{"price":105},{"price":106},{"price":107}]}})",
            "9 near price", "0.0% 100.0", "1.0% 101.0", 260, "Fib"},
    };
    for (const Case &c : cases) {
        const QVariantMap levels = edgeLevels(docOf(c.json));
        EXPECT_EQ(levels.value(QStringLiteral("countText")).toString(), QLatin1String(c.count)) << c.json;
        // Percent and price are joined so that one text covers a side. A side without a level
        // gives an empty text, as in the row whose only level is above the price.
        const QString down = levels.value(QStringLiteral("hasDown")).toBool()
            ? levels.value(QStringLiteral("downPct")).toString() + QLatin1Char(' ')
                + levels.value(QStringLiteral("downPrice")).toString()
            : QString();
        const QString up = levels.value(QStringLiteral("hasUp")).toBool()
            ? levels.value(QStringLiteral("upPct")).toString() + QLatin1Char(' ')
                + levels.value(QStringLiteral("upPrice")).toString()
            : QString();
        EXPECT_EQ(down, QLatin1String(c.down)) << c.json;
        EXPECT_EQ(up, QLatin1String(c.up)) << c.json;
        EXPECT_DOUBLE_EQ(levels.value(QStringLiteral("ladderHeight")).toDouble(), c.height) << c.json;
        QStringList legend;
        for (const QVariant &item : levels.value(QStringLiteral("legend")).toList())
            legend << item.toMap().value(QStringLiteral("word")).toString();
        EXPECT_EQ(legend.join(QLatin1Char(' ')), QLatin1String(c.legend)) << c.json;
    }
    // The only level is 50 % away and falls outside the window, so the section is hidden although
    // the ladder was not empty.
    EXPECT_FALSE(
        edgeLevels(docOf(R"({"ltp":100,"sr":{"ladder":[{"price":150}]}})")).value(QStringLiteral("shown")).toBool());
}

} // namespace
