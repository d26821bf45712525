/*
 * Checks the pure calculations behind TradeLab (reference price, distance in percent, ladder
 * order, sentence case, plurals) and the summary figures TradeLabKit builds from a list of picks.
 * The ladder tests flatten rows to plain strings, so one comparison covers both which rows are
 * present and their order. The stats tests pass picks as variant maps, where an invalid QVariant
 * stands for a missing price or date, and read the result back by position. The tests share no
 * state, so they can run in any order.
 */
#include "features/premium_content/tradelab.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

using namespace tessaron;

namespace {

// The ladder as "label price" lines, the reference row as "REF".
QStringList shown(const QList<TradeLab::LadderRow> &rows)
{
    // Prices are left out of the lines, so a row with the right label but a wrong price would not
    // show up here.
    QStringList lines;
    for (const TradeLab::LadderRow &row : rows)
        lines << (row.isReference ? QStringLiteral("REF") : row.level.label);
    return lines;
}

} // namespace

TEST(TradeLab, ReferencePriceIsTheAlertPriceOnlyWhenAskedAndPositive)
{
    // The last traded price is the fallback whenever the alert price is switched off or not
    // positive, and it must be positive too: with alert 0 and ltp -1 the answer is 0, not -1. An
    // alert price of 250 still counts when ltp is 0.
    const struct {
        double alert;
        bool useAlert;
        double ltp, reference;
    } cases[] = {{250, true, 300, 250}, {250, false, 300, 300}, {0, true, 300, 300}, {-5, true, 300, 300},
        {250, true, 0, 250}, {0, true, 0, 0}, {0, false, -1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(TradeLab::refPrice(c.alert, c.useAlert, c.ltp), c.reference) << c.alert << c.useAlert << c.ltp;

    // The distance is a signed percentage of the second argument: (95 - 100) / 100 gives -5.
    EXPECT_DOUBLE_EQ(*TradeLab::distanceTo(110, 100), 10);
    EXPECT_DOUBLE_EQ(*TradeLab::distanceTo(95, 100), -5);
    // A distance of zero is a real value, kept apart from the empty optional that a missing level
    // or reference gives.
    EXPECT_DOUBLE_EQ(*TradeLab::distanceTo(100, 100), 0);
    EXPECT_FALSE(TradeLab::distanceTo(0, 100)) << "a level left empty has no distance";
    EXPECT_FALSE(TradeLab::distanceTo(100, 0));
}

TEST(TradeLab, LadderRunsHighestFirstWithTheReferenceInItsPlace)
{
    // Next support has price 0, which marks an empty level, so none of the expected orders below
    // contains it. The other prices already fall from 140 to 90, so what the cases vary is the
    // place of the reference.
    const QList<TradeLab::Level> levels {{QStringLiteral("Next resistance"), 140, {}, false},
        {QStringLiteral("Resistance"), 120, {}, false}, {QStringLiteral("Support"), 100, {}, false},
        {QStringLiteral("Next support"), 0, {}, false}, {QStringLiteral("Major support"), 90, {}, false}};
    const struct {
        double reference;
        QStringList order;
    } cases[] = {
        {110, {"Next resistance", "Resistance", "REF", "Support", "Major support"}},
        {200, {"REF", "Next resistance", "Resistance", "Support", "Major support"}},
        {50, {"Next resistance", "Resistance", "Support", "Major support", "REF"}},
        // A level at the reference stands above it.
        {100, {"Next resistance", "Resistance", "Support", "REF", "Major support"}},
        {0, {"Next resistance", "Resistance", "Support", "Major support"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(TradeLab::ladder(levels, c.reference)), c.order) << c.reference;

    // Equal prices keep the page's order; only empty levels with a reference leave the reference alone.
    const QList<TradeLab::Level> equal {{QStringLiteral("B"), 100, {}, false}, {QStringLiteral("A"), 100, {}, false}};
    // Sorting by price has to be stable: B stays ahead of A although the prices tie and the labels
    // would sort the other way.
    EXPECT_EQ(shown(TradeLab::ladder(equal, 90)), (QStringList {"B", "A", "REF"}));
    EXPECT_EQ(shown(TradeLab::ladder({{QStringLiteral("X"), 0, {}, false}}, 90)), QStringList {"REF"});
    EXPECT_TRUE(TradeLab::ladder({{QStringLiteral("X"), 0, {}, false}}, 0).isEmpty());
}

TEST(TradeLab, SentenceCaseKeepsAcronymsAndPluralCountsNouns)
{
    EXPECT_EQ(TradeLab::sentence(QStringLiteral("Previous Consolidation Zone")),
        QStringLiteral("Previous consolidation zone"));
    EXPECT_EQ(TradeLab::sentence(QStringLiteral("Above EMA 20")), QStringLiteral("Above EMA 20"));
    // Repeated and trailing spaces are folded away as well as the capitals.
    EXPECT_EQ(TradeLab::sentence(QStringLiteral("Pullback in  Progress ")), QStringLiteral("Pullback in progress"));
    // A lone capital A is lowered like a word, whereas EMA above keeps its capitals.
    EXPECT_EQ(TradeLab::sentence(QStringLiteral("Near A Level")), QStringLiteral("Near a level"));
    EXPECT_EQ(TradeLab::sentence(QString()), QString());
    EXPECT_EQ(TradeLab::plural(1, QStringLiteral("support setup"), QStringLiteral("support setups")),
        QStringLiteral("1 support setup"));
    EXPECT_EQ(TradeLab::plural(0, QStringLiteral("support setup"), QStringLiteral("support setups")),
        QStringLiteral("0 support setups"));
}

TEST(TradeLabKit, StatsCountOnlyPricedPicks_AndTheFirstBestChange)
{
    const TradeLabKit kit;
    const auto row = [](const char *symbol, QVariant change, QVariant date) {
        return QVariantMap {{QStringLiteral("symbol"), QString::fromLatin1(symbol)}, {QStringLiteral("change"), change},
            {QStringLiteral("date"), date}};
    };
    // Three of the four picks have a change: two up, one down. BBB has none but carries the newest
    // date, and DDD ties with AAA for the best change.
    const QVariantList stats = kit.stats(
        {row("AAA", 2.0, 1000), row("BBB", QVariant(), 3000), row("CCC", -1.0, QVariant()), row("DDD", 2.0, 2000)});
    ASSERT_EQ(stats.size(), 4);
    // A stat's text is split into runs that can each have their own tone, so they are joined
    // before comparing.
    const auto text = [&](int i) {
        QString out;
        for (const QVariant &run : stats.at(i).toMap().value(QStringLiteral("runs")).toList())
            out += run.toMap().value(QStringLiteral("text")).toString();
        return out;
    };
    EXPECT_EQ(text(0), QStringLiteral("2 / 1"));
    // The average is (2 - 1 + 2) / 3 = 1.00. Counting the unpriced BBB as zero would give 0.75.
    EXPECT_EQ(text(1), QStringLiteral("+1.00%"));
    EXPECT_EQ(text(2), QStringLiteral("AAA +2.00%")) << "a later equal change does not replace the first";
    EXPECT_EQ(stats.at(3).toMap().value(QStringLiteral("date")).toLongLong(), 3000)
        << "the latest pick counts unpriced ones";

    // Without any date the latest-pick entry is left out, so the list has three entries rather
    // than four. Code that reads stats by position must check the size first.
    const QVariantList flat = kit.stats({row("AAA", 0.0, QVariant())});
    ASSERT_EQ(flat.size(), 3);
    const QVariantMap average = flat.at(1).toMap().value(QStringLiteral("runs")).toList().first().toMap();
    EXPECT_EQ(average.value(QStringLiteral("text")).toString(), QStringLiteral("0.00%"));
    EXPECT_EQ(average.value(QStringLiteral("tone")).toString(), QStringLiteral("neutral"));
    EXPECT_EQ(kit.stats({row("AAA", QVariant(), QVariant())}).size(), 2) << "no Top today without a priced pick";
}

TEST(TradeLabKit, AverageAndTopChangeAreColouredByTheirOwnSign)
{
    const TradeLabKit kit;
    // The tone follows the exact change and not the printed text: 0.001 is a gain although two
    // decimals would round it to 0.00.
    const struct {
        double change;
        const char *tone;
    } cases[] {{0.001, "gain"}, {-0.001, "loss"}, {0.0, "neutral"}, {1.5, "gain"}, {-2.0, "loss"}};
    for (const auto &c : cases) {
        const QVariantList stats = kit.stats({QVariantMap {{QStringLiteral("symbol"), QStringLiteral("AAA")},
            {QStringLiteral("change"), c.change}, {QStringLiteral("date"), QVariant()}}});
        ASSERT_EQ(stats.size(), 3);
        const QVariantMap average = stats.at(1).toMap().value(QStringLiteral("runs")).toList().first().toMap();
        // The change is the last run of the top entry, after the symbol, so the tone is read from
        // there.
        const QVariantMap top = stats.at(2).toMap().value(QStringLiteral("runs")).toList().last().toMap();
        EXPECT_EQ(average.value(QStringLiteral("tone")).toString(), QLatin1String(c.tone)) << c.change;
        EXPECT_EQ(top.value(QStringLiteral("tone")).toString(), QLatin1String(c.tone)) << c.change;
    }
}
