/*
 * Checks the rows behind market leader lists, from formatting one number up to ordering and
 * filtering whole lists. The formatters turn raw figures into short texts, the row mappers combine
 * those texts for one stock, and the state sorts the same stocks by three measures. The ranking
 * tests cover the filter by direction of change and the strict reading of an entry from JSON.
 */
#include "market/models/jsonreaderror.h"
#include "market/models/rankingentry.h"
#include "market/models/topturnovervolumestate.h"
#include "market/models/turnovervolumeutils.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

// The last price is fixed at a value with three decimals, so that the row tests also see it
// rounded to 512.35.
StockModel stock(const char *symbol, double turnover, qint64 quantity, std::optional<qint64> trades, double change)
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.totalTradeValue = turnover;
    s.totalTradeQuantity = quantity;
    s.totalTrades = trades;
    s.changePercent = change;
    s.ltp = 512.345;
    return s;
}

RankingEntry ranked(const char *symbol, double percent)
{
    RankingEntry entry;
    entry.symbol = QString::fromLatin1(symbol);
    entry.percentChange = percent;
    return entry;
}

QStringList symbols(const QList<StockModel> &stocks)
{
    QStringList list;
    for (const StockModel &s : stocks)
        list << s.symbol;
    return list;
}

} // namespace

// The one number style: a blank before "Cr", "L" and "K" (one decimal), a
// count under a thousand whole, never "0.7 K".
TEST(TurnoverVolumeUtils, FormatVolume)
{
    // The unit is chosen after rounding: 99,999 would read 100.0 K, so it moves up to 1.00 L, and
    // 9,999,999 moves up to 1.00 Cr in the same way. Negative counts pick their unit by size and
    // keep the sign.
    const struct {
        qint64 count;
        const char *text;
    } cases[] = {{700, "700"}, {999, "999"}, {1000, "1.0 K"}, {99999, "1.00 L"}, {100000, "1.00 L"},
        {9999999, "1.00 Cr"}, {10000000, "1.00 Cr"}, {0, "0"}, {-5000000, "-50.00 L"}, {-999, "-999"}};
    for (const auto &c : cases)
        EXPECT_EQ(TurnoverVolumeUtils::formatVolume(c.count), QString::fromLatin1(c.text)) << c.count;
}

TEST(TurnoverVolumeUtils, FormatTurnoverAndChange)
{
    // Under a thousand, a whole turnover prints without decimals and any other with two. Crores
    // have no larger unit above them, so big values gain grouping commas instead: 30,117,000,000
    // reads 3,011.70 Cr.
    const struct {
        double value;
        const char *text;
    } turnovers[] = {{999.6, "999.60"}, {999, "999"}, {1000, "1.0 K"}, {100000, "1.00 L"}, {123456789, "12.35 Cr"},
        {30117000000, "3,011.70 Cr"}};
    for (const auto &c : turnovers)
        EXPECT_EQ(TurnoverVolumeUtils::formatTurnover(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(TurnoverVolumeUtils::formatChangePercent(0), QStringLiteral("+0.00%"));
    // A tiny fall that rounds to zero loses its minus sign but does not gain the plus that an
    // exact zero gets.
    EXPECT_EQ(TurnoverVolumeUtils::formatChangePercent(-0.004), QStringLiteral("0.00%"));
    EXPECT_EQ(TurnoverVolumeUtils::formatChangePercent(1.5), QStringLiteral("+1.50%"));
    EXPECT_EQ(TurnoverVolumeUtils::formatChangePercent(-2.5), QStringLiteral("-2.50%"));
    EXPECT_EQ(TurnoverVolumeUtils::formatPrice(512.345), QStringLiteral("512.35"));
    EXPECT_EQ(TurnoverVolumeUtils::formatPrice(1443.9), QStringLiteral("1,443.90"));
}

TEST(TurnoverVolumeUtils, Rows_MapEachMeasure)
{
    // A change of zero counts as positive, matching its "+0.00%" text, and an absent trade count
    // shows as "0".
    const StockModel s = stock("NABIL", 123456789, 150000, std::nullopt, 0);
    EXPECT_EQ(TurnoverVolumeUtils::toTurnoverItem(s),
        (TurnoverItem {QStringLiteral("NABIL"), QStringLiteral("12.35 Cr"), QStringLiteral("+0.00%"),
            QStringLiteral("512.35"), true}));
    EXPECT_EQ(TurnoverVolumeUtils::toVolumeItem(s).volume, QStringLiteral("1.50 L"));
    EXPECT_EQ(TurnoverVolumeUtils::toTradedItem(s).trades, QStringLiteral("0"));
    const StockModel falling = stock("HIDCL", 1, 1, 2500, -1.5);
    EXPECT_FALSE(TurnoverVolumeUtils::toTradedItem(falling).isPositive);
    EXPECT_EQ(TurnoverVolumeUtils::toTradedItem(falling).trades, QStringLiteral("2.5 K"));
    EXPECT_EQ(TurnoverVolumeUtils::toTradedItems({s, falling}).size(), 2);
}

TEST(TopTurnoverVolumeState, FromStocks_SortsThreeWaysKeepingEveryStock)
{
    // The values give each measure a different order, so a list sorted by the wrong field would
    // show. B has no trade count: it sorts last by trades but is not dropped.
    const QList<StockModel> stocks {
        stock("A", 10, 300, 5, 0), stock("B", 30, 100, std::nullopt, 0), stock("C", 20, 200, 9, 0)};
    const TopTurnoverVolumeState state = TopTurnoverVolumeState::fromStocks(stocks);
    EXPECT_EQ(symbols(state.topTurnover), (QStringList {"B", "C", "A"}));
    EXPECT_EQ(symbols(state.topVolume), (QStringList {"A", "C", "B"}));
    EXPECT_EQ(symbols(state.topTraded), (QStringList {"C", "A", "B"}));
    EXPECT_FALSE(state.isLoading);
    EXPECT_TRUE(TopTurnoverVolumeState::loading().isLoading);
}

TEST(RankingEntry, KeepMatchingDirection)
{
    // Zero is neither a gain nor a loss, and NaN fails both comparisons, so both rows leave the
    // gainers and the losers. A ranking with no direction, such as turnover, must pass the list
    // through in its order.
    const QList<RankingEntry> rows {ranked("UP", 3.1), ranked("FLAT", 0), ranked("DOWN", -0.5),
        ranked("NAN", std::numeric_limits<double>::quiet_NaN())};
    const auto names = [](const QList<RankingEntry> &list) {
        QStringList out;
        for (const RankingEntry &e : list)
            out << e.symbol;
        return out;
    };
    EXPECT_EQ(names(keepMatchingDirection(RankingType::gainers, rows)), QStringList {"UP"});
    EXPECT_EQ(names(keepMatchingDirection(RankingType::losers, rows)), QStringList {"DOWN"});
    EXPECT_EQ(names(keepMatchingDirection(RankingType::turnover, rows)), (QStringList {"UP", "FLAT", "DOWN", "NAN"}));
}

TEST(RankingEntry, FromJson_RequiresSymbolAndRightKinds)
{
    const RankingEntry entry = RankingEntry::fromJson(
        QJsonDocument::fromJson(R"({"symbol":"NABIL","volume":12.9,"percentChange":1.5})").object());
    // A fractional volume is cut, not rounded: 12.9 reads as 12.
    EXPECT_EQ(entry.volume, 12);
    EXPECT_EQ(RankingEntry::fromJson(entry.toJson()), entry);
    // Reading is strict in two ways: the symbol must be present, and a number sent as text is
    // refused rather than converted.
    for (const char *json : {R"({"ltp":1})", R"({"symbol":"A","ltp":"1"})"})
        EXPECT_THROW(RankingEntry::fromJson(QJsonDocument::fromJson(json).object()), JsonReadError) << json;
    EXPECT_EQ(rankingchoices::toString(TopTradersSector::hydroPower), QStringLiteral("TopTradersSector.hydroPower"));
    EXPECT_EQ(rankingchoices::label(TopTradersSector::hotelTourism), QStringLiteral("Hotel & Tourism"));
}
