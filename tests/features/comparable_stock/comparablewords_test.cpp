/*
 * Pins the text, tones and column choices that the comparison screens show, on both sides of the
 * limits where they change. The functions under test work from their arguments alone, so nearly
 * all tests are tables of input and expected output, with a label that names the failing row.
 * Phone and desk forms are checked side by side because they share rules but differ in wording and
 * in the dash for a missing value.
 */
#include "features/comparable_stock/comparablewords.h"

#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Digits are grouped the Indian way, three and then twos, so 250,000,000 reads 25,00,00,000.00.
// Zero is a real number in the plain forms but counts as missing in the compact and cap forms.
// 9,999,999 is one short of a crore (10,000,000) and still reads "1.00 Cr". Caps in crores drop
// the decimals, 12.30 Cr becoming Rs 12 Cr, and a minus sign goes before "Rs".
TEST(ComparableWords, NumberForms)
{
    struct Case {
        std::optional<double> value;
        const char *num; // nullptr: not checked (missing value)
        const char *numOrDash;
        const char *compact;
        const char *cap;
        const char *deskNum;
    } const cases[] = {
        {1234.5, "1,234.50", "1,234.50", "1.2 K", "Rs 1.2 K", "1,234.50"},
        {0, "0.00", "0.00", "—", "—", "0.00"},
        {std::nullopt, nullptr, "—", "—", "—", "-"},
        {999, "999.00", "999.00", "999", "Rs 999", "999.00"},
        {700, "700.00", "700.00", "700", "Rs 700", "700.00"},
        {1600, "1,600.00", "1,600.00", "1.6 K", "Rs 1.6 K", "1,600.00"},
        {9'999'999, "99,99,999.00", "99,99,999.00", "1.00 Cr", "Rs 1 Cr", "99,99,999.00"},
        {250'000'000, "25,00,00,000.00", "25,00,00,000.00", "25.00 Cr", "Rs 25 Cr", "25,00,00,000.00"},
        {123'000'000, "12,30,00,000.00", "12,30,00,000.00", "12.30 Cr", "Rs 12 Cr", "12,30,00,000.00"},
        {50'000'000'000, "50,00,00,00,000.00", "50,00,00,00,000.00", "5,000.00 Cr", "Rs 5,000 Cr",
            "50,00,00,00,000.00"},
        {-4200.256, "-4,200.26", "-4,200.26", "-4.2 K", "-Rs 4.2 K", "-4,200.26"},
        {12.10, "12.10", "12.10", "12.10", "Rs 12.10", "12.10"},
    };
    for (const Case &c : cases) {
        const std::string at = c.value ? std::to_string(*c.value) : "(none)";
        // The plain form takes a number and not an optional, and reading an empty optional would
        // be undefined, so the missing row skips it.
        if (c.num) {
            EXPECT_EQ(comparableNum(*c.value), QString::fromUtf8(c.num)) << at;
        }
        // The expected text holds a long dash outside Latin-1, so it has to be decoded as UTF-8 to
        // match.
        EXPECT_EQ(comparableNumOrDash(c.value), QString::fromUtf8(c.numOrDash)) << at;
        EXPECT_EQ(comparableCompact(c.value), QString::fromUtf8(c.compact)) << at;
        EXPECT_EQ(comparableCap(c.value), QString::fromUtf8(c.cap)) << at;
        EXPECT_EQ(comparableDeskNum(c.value), QString::fromUtf8(c.deskNum)) << at;
    }
}

// The bands read the exact value while the text rounds: 69.6 reads "70%" in amber.
TEST(ComparableWords, SimilarityAndClosenessTones_UseTheExactValue)
{
    // Lower bounds are inclusive: gain from 70, amber from 50, loss below that. Values under zero
    // need no special case.
    const std::pair<double, const char *> similarity[] = {{70, "gain"}, {100, "gain"}, {69.6, "amber"},
        {69.99, "amber"}, {50, "amber"}, {49.9, "loss"}, {0, "loss"}, {-3, "loss"}};
    for (const auto &[value, tone] : similarity)
        EXPECT_EQ(comparableSimilarityTone(value), QLatin1String(tone)) << value;
    // Closeness is a fraction, not a percentage: gain from 0.66, also above 1, amber from 0.4,
    // loss below.
    const std::pair<double, const char *> closeness[] = {
        {0.66, "gain"}, {1.2, "gain"}, {0.659, "amber"}, {0.4, "amber"}, {0.3999, "loss"}, {0.39, "loss"}, {0, "loss"}};
    for (const auto &[value, tone] : closeness)
        EXPECT_EQ(comparableClosenessTone(value), QLatin1String(tone)) << value;
}

// Large starts at 50,000,000,000, mid at 8,000,000,000, and small covers what is left above zero;
// zero and missing have no tier. The tier reads the exact value while the text rounds:
// 49,999,999,999 prints "Rs 5,000 Cr", just as the large row does, yet is mid cap.
TEST(ComparableWords, CapTiers_AgreeBetweenPhoneAndDesk)
{
    struct Case {
        std::optional<double> mcap;
        std::optional<QString> phone;
        std::optional<QString> desk;
        const char *deskCap;
    } const cases[] = {
        {50'000'000'000, QStringLiteral("LARGE-CAP"), QStringLiteral("Large cap"), "Rs 5,000 Cr"},
        {49'999'999'999, QStringLiteral("MID-CAP"), QStringLiteral("Mid cap"), "Rs 5,000 Cr"},
        {8'000'000'000, QStringLiteral("MID-CAP"), QStringLiteral("Mid cap"), "Rs 800 Cr"},
        {7'999'999'999, QStringLiteral("SMALL-CAP"), QStringLiteral("Small cap"), "Rs 800 Cr"},
        {1, QStringLiteral("SMALL-CAP"), QStringLiteral("Small cap"), "Rs 1"},
        {0, std::nullopt, std::nullopt, "-"},
        {std::nullopt, std::nullopt, std::nullopt, "-"},
    };
    for (const Case &c : cases) {
        const std::string at = c.mcap ? std::to_string(*c.mcap) : "(none)";
        EXPECT_EQ(comparableCapTier(c.mcap), c.phone) << at;
        EXPECT_EQ(comparableDeskCapTier(c.mcap), c.desk) << at;
        EXPECT_EQ(comparableDeskCap(c.mcap), QString::fromUtf8(c.deskCap)) << at;
    }
}

// The unit changes with age. Up to 180 days the days are shown; up to 364 they are divided by 30
// and rounded, so 364 / 30 = 12.1 gives "12 mo". From 365 the label has years with one decimal,
// 400 / 365 = 1.096 giving "1.1 yr", and from 730 whole years, 1000 / 365 = 2.7 giving "3 yr".
TEST(ComparableWords, AgeLabels)
{
    const std::pair<std::optional<qint64>, const char *> cases[] = {
        {std::nullopt, "—"},
        {0, "0 days"},
        {45, "45 days"},
        {180, "180 days"},
        {181, "6 mo"},
        {195, "7 mo"}, // 6.5 months: halves away from zero
        {200, "7 mo"},
        {364, "12 mo"},
        {365, "1.0 yr"},
        {400, "1.1 yr"},
        {729, "2.0 yr"},
        {730, "2 yr"},
        {1000, "3 yr"},
    };
    // The -1 stands for the missing age in the failure message and is never passed to the
    // function.
    for (const auto &[days, label] : cases)
        EXPECT_EQ(comparableAgeLabel(days), QString::fromUtf8(label)) << (days ? *days : -1);
}

TEST(ComparableWords, DateLabels_KeepTheWrittenDay)
{
    EXPECT_EQ(comparableDateLabel("2025-03-05"), u"Mar 5, 2025");
    // In UTC this moment is already 6 March, so a conversion would show the wrong day. Text that
    // is no date comes back unchanged, as the next rows show.
    EXPECT_EQ(comparableDateLabel("2025-03-05T23:30:00-05:00"), u"Mar 5, 2025") << "not moved by any zone";
    EXPECT_EQ(comparableDateLabel("yesterday"), u"yesterday");
    EXPECT_EQ(comparableDateLabel(""), u"");
}

TEST(ComparableWords, DeskLabelsAndTitles)
{
    const std::pair<const char *, const char *> labels[] = {{"pe", "P/E"}, {"bv", "Book value"}, {"mcap", "Market cap"},
        {"publicShares", "Float"}, {"eps", "EPS"}, {"pb", "P/B"}, {"roe", "ROE"}};
    for (const auto &[key, label] : labels)
        EXPECT_EQ(comparableDeskMetricLabel(key), QLatin1String(label)) << key;
    // One is singular; zero takes the plural.
    EXPECT_EQ(comparablePeersTitle(1, "NABIL"), u"1 peer of NABIL");
    EXPECT_EQ(comparablePeersTitle(0, "NABIL"), u"0 peers of NABIL");
    // Unfiltered, the title names the count asked for, 10, even with 7 rows on show, and falls
    // back to the 7 when there is no count. With a pattern chosen it drops "Top" and gives the
    // rows that are left, 4.
    EXPECT_EQ(comparableMoversTitle(true, false, 7, 10), u"Top 10 gainers");
    EXPECT_EQ(comparableMoversTitle(false, false, 7, std::nullopt), u"Top 7 losers");
    EXPECT_EQ(comparableMoversTitle(false, true, 4, 10), u"4 losers");
}

QStringList fittedIds(const QList<ComparableDeskColumn> &columns, double width)
{
    QStringList ids;
    for (const ComparableDeskColumn &column : comparableFittedColumns(columns, width))
        ids << column.id;
    return ids;
}

// At 1012 all the columns fit and one pixel less costs "size". The order of dropping is not the
// order on screen: down to 643 columns go from the right, but at 563 "ltp" goes while "pe" and
// "pb", further right, stay. The last two are kept at any width tested, even 200.
TEST(ComparableWords, PeerColumns_DropOneAtATime_StockAndMatchStay)
{
    const std::pair<double, QStringList> cases[] = {
        {1012, {"stock", "match", "ltp", "pe", "pb", "eps", "bv", "mcap", "publicShares", "gap", "size"}},
        {1011, {"stock", "match", "ltp", "pe", "pb", "eps", "bv", "mcap", "publicShares", "gap"}},
        {927, {"stock", "match", "ltp", "pe", "pb", "eps", "bv", "mcap", "publicShares"}},
        {911, {"stock", "match", "ltp", "pe", "pb", "eps", "bv", "mcap"}},
        {819, {"stock", "match", "ltp", "pe", "pb", "eps", "bv"}},
        {723, {"stock", "match", "ltp", "pe", "pb", "eps"}},
        {643, {"stock", "match", "ltp", "pe", "pb"}},
        {563, {"stock", "match", "pe", "pb"}},
        {471, {"stock", "match", "pe"}},
        {395, {"stock", "match"}},
        {200, {"stock", "match"}},
    };
    for (const auto &[width, ids] : cases)
        EXPECT_EQ(fittedIds(comparablePeerColumns(), width), ids) << width;
}

// Here "sector" goes first, at 1017. The exception to dropping from the right is "rank", which
// leaves at 531 although it stands first, while "volume" holds on until 491.
TEST(ComparableWords, MoverColumns_DropOneAtATime_StockPriceAndChangeStay)
{
    const std::pair<double, QStringList> cases[] = {
        {1018, {"rank", "stock", "ltp", "change", "volume", "mcap", "pe", "eps", "listed", "gap", "sector"}},
        {1017, {"rank", "stock", "ltp", "change", "volume", "mcap", "pe", "eps", "listed", "gap"}},
        {867, {"rank", "stock", "ltp", "change", "volume", "mcap", "pe", "eps", "listed"}},
        {851, {"rank", "stock", "ltp", "change", "volume", "mcap", "pe", "eps"}},
        {771, {"rank", "stock", "ltp", "change", "volume", "mcap", "pe"}},
        {699, {"rank", "stock", "ltp", "change", "volume", "mcap"}},
        {627, {"rank", "stock", "ltp", "change", "volume"}},
        {531, {"stock", "ltp", "change", "volume"}},
        {491, {"stock", "ltp", "change"}},
        {300, {"stock", "ltp", "change"}},
    };
    for (const auto &[width, ids] : cases)
        EXPECT_EQ(fittedIds(comparableMoverColumns(), width), ids) << width;
}

} // namespace

namespace {

TEST(ComparableWords, MostTraded_KeepsTheEightHighestTradedValues)
{
    QList<StockModel> stocks;
    for (int i = 0; i < 10; ++i) {
        StockModel stock;
        stock.symbol = QStringLiteral("S%1").arg(i);
        // Multiplying by 7 modulo 10 gives ten different values out of order, so there are no ties
        // and the input order can't pass for a sorted one. The two lowest, S3 with 1 and S0 with
        // 0, are the ones cut.
        stock.totalTradeValue = (i * 7) % 10; // 0, 7, 4, 1, 8, 5, 2, 9, 6, 3
        stocks.append(stock);
    }
    EXPECT_EQ(comparableMostTraded(stocks), (QStringList {"S7", "S4", "S1", "S8", "S5", "S2", "S9", "S6"}));
    EXPECT_TRUE(comparableMostTraded({}).isEmpty());
}

} // namespace
