/*
 * Checks the wording shown for the alpha plan: the headline for today, the cash and stock split,
 * price changes, deadlines, the detail rows of a slot and the trend of a series. Nearly all of it
 * calls free functions that turn plain numbers or a parsed slot into text, so no fixture or clock
 * is needed. One test goes through the AlphaWords object instead, which takes the slot as a
 * variant map and returns its rows as maps.
 */
#include "features/strategy_lab/strategyalphawords.h"
#include "features/strategy_lab/strategylabmodels.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace {

TEST(AlphaWords, TodayBySellsThenHoldingsAndCashThenTheMarket)
{
    // The first condition that holds decides: stocks to sell, then holdings, then the market. With
    // holdings, cash of 60 or more means waiting, so 60 and 59.9 give different headlines. Without
    // a market reading the headline stays, but a sentence that would speak of the market is left
    // empty; the sentences about deadlines and cash don't need one.
    struct Case {
        qsizetype exits, holdings;
        double cashPct;
        std::optional<bool> riskOn; // none: no market reading
        const char *headline;
        const char *sentence;
    } const cases[] = {
        {3, 2, 10, true, "Time to sell some stocks",
            "A deadline is close for 3 stocks. Check the \"Sell these now\" list below."},
        {1, 0, 100, false, "Time to sell some stocks",
            "A deadline is close for 1 stock. Check the \"Sell these now\" list below."},
        {0, 2, 60, true, "Hold a little, wait with the rest",
            "The plan is holding 2 stocks and keeping most of the money in cash for now."},
        {0, 1, 130, false, "Hold a little, wait with the rest",
            "The plan is holding 1 stock and keeping most of the money in cash for now."},
        {0, 2, 59.9, true, "Good time to be invested", "The market looks healthy. The plan is holding 2 stocks below."},
        {0, 1, -20, false, "Good time to be invested", "The market looks healthy. The plan is holding 1 stock below."},
        {0, 0, 100, true, "Best to wait today",
            "No strong picks right now. The plan is waiting in cash for a better chance."},
        {0, 0, 0, false, "Best to wait today",
            "The market is weak, so the plan is staying safe in cash. That patience is on purpose."},
        {0, 0, 100, std::nullopt, "Best to wait today", ""},
        {0, 1, 20, std::nullopt, "Good time to be invested", ""},
        {0, 1, 80, std::nullopt, "Hold a little, wait with the rest",
            "The plan is holding 1 stock and keeping most of the money in cash for now."},
        {2, 0, 100, std::nullopt, "Time to sell some stocks",
            "A deadline is close for 2 stocks. Check the \"Sell these now\" list below."},
    };
    for (const Case &c : cases) {
        const alphawords::Today today = alphawords::today(c.exits, c.holdings, c.cashPct, c.riskOn);
        EXPECT_EQ(today.headline, QString::fromUtf8(c.headline)) << c.exits << " " << c.holdings << " " << c.cashPct;
        EXPECT_EQ(today.sentence, QString::fromUtf8(c.sentence)) << c.exits << " " << c.holdings << " " << c.cashPct;
    }
}

TEST(AlphaWords, SplitClampsTheCashAndGivesTheRestToStocks)
{
    // The two parts add up to 100 in every case, even for cash outside 0 to 100. NaN counts as no
    // cash; it compares false with every number, so a plain range check would let it through.
    struct Case {
        double cashPct, cash, stocks;
    } const cases[] = {{60, 60, 40}, {130, 100, 0}, {-5, 0, 100}, {0, 0, 100}, {100, 100, 0}, {std::nan(""), 0, 100}};
    for (const Case &c : cases) {
        const alphawords::Split split = alphawords::split(c.cashPct);
        EXPECT_EQ(split.cash, c.cash) << c.cashPct;
        EXPECT_EQ(split.stocks, c.stocks) << c.cashPct;
    }
}

TEST(AlphaWords, ChangeAndDeadlineTexts)
{
    // Zero carries a plus sign, as a gain does, and two decimals are kept throughout.
    EXPECT_EQ(alphawords::change(0), QStringLiteral("+0.00% today"));
    EXPECT_EQ(alphawords::change(1.2), QStringLiteral("+1.20% today"));
    EXPECT_EQ(alphawords::change(-1.234), QStringLiteral("-1.23% today"));

    // A deadline already passed reads the same as one due today, and only exactly 1 takes the
    // singular.
    struct Case {
        qint64 days;
        const char *text;
    } const cases[] = {{-3, "Deadline today"}, {0, "Deadline today"}, {1, "1 day left to act"},
        {2, "2 days left to act"}, {9, "9 days left to act"}};
    for (const Case &c : cases)
        EXPECT_EQ(alphawords::deadline(c.days), QLatin1String(c.text)) << c.days;
}

TEST(AlphaWords, DetailsListOnlyWhatIsThere_InOrder)
{
    // "cashPct" is null here, so the cash dividend has to come from "cashDividendPct". Dividends
    // keep two decimals and volatility one, so 14.26 becomes 14.3. One crore is 10 million, so
    // 52000000 becomes 5.20 Cr.
    const AlphaSlot full
        = AlphaSlot::fromJson(QJsonDocument::fromJson(R"({"symbol": "NICA", "sector": "Commercial Banks",
        "totalDividendPct": 15.5, "bonusPct": 10, "cashPct": null, "cashDividendPct": 5.5,
        "bookClosureDate": "2026-01-08", "annVolPct": 14.26, "avgTurnover20": 52000000})")
                                  .object());
    const QList<std::pair<QString, QString>> expected {{QStringLiteral("Sector"), QStringLiteral("Commercial Banks")},
        {QStringLiteral("Total dividend"), QStringLiteral("15.50%")},
        {QStringLiteral("Bonus shares"), QStringLiteral("10.00%")},
        {QStringLiteral("Cash dividend"), QStringLiteral("5.50%")},
        {QStringLiteral("Deadline date"), QStringLiteral("2026-01-08")},
        {QStringLiteral("Price swing (volatility)"), QStringLiteral("14.3%")},
        {QStringLiteral("Daily trading value"), QStringLiteral("Rs 5.20 Cr")}};
    EXPECT_EQ(alphawords::details(full), expected);

    // Here "cashPct" is present and zero, which must still produce a row, while the empty sector
    // and date produce none.
    const AlphaSlot bare = AlphaSlot::fromJson(
        QJsonDocument::fromJson(R"({"symbol": "NABIL", "sector": "", "bookClosureDate": "", "cashPct": 0})").object());
    const QList<std::pair<QString, QString>> onlyCash {{QStringLiteral("Cash dividend"), QStringLiteral("0.00%")}};
    EXPECT_EQ(alphawords::details(bare), onlyCash) << "a zero is a figure; blanks are not";
}

TEST(AlphaWords, DetailsReadTheSlotAsTheNotifierHandsItOver)
{
    AlphaSlot slot;
    slot.symbol = QStringLiteral("NICA");
    slot.totalDividendPct = 15.5;
    slot.daysToBookClose = 3;
    const QVariantList rows = AlphaWords().details(slot.toVariantMap());
    // Only the dividend makes a row: the days to book close are not listed, and fields never set
    // must not come back from the map as zeros.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("label")), QStringLiteral("Total dividend"));
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("value")), QStringLiteral("15.50%"));
}

TEST(AlphaWords, TrendFromTwoDaysOn_RisingWhenLevelOrUp)
{
    EXPECT_FALSE(alphawords::trend({}).shown);
    EXPECT_FALSE(alphawords::trend({55}).shown) << "one day is no trend";
    // Only the first and last values are compared, so the peak of 90 doesn't matter and 10 to 11
    // is rising; 40 to 40 is level and counts as rising too. The age is the number of values, so
    // three values give "3 days ago".
    struct Case {
        QList<double> series;
        bool rising;
        const char *since;
    } const cases[]
        = {{{40, 35, 40}, true, "3 days ago"}, {{60, 58}, false, "2 days ago"}, {{10, 90, 11}, true, "3 days ago"}};
    for (const Case &c : cases) {
        const alphawords::Trend trend = alphawords::trend(c.series);
        EXPECT_TRUE(trend.shown);
        EXPECT_EQ(trend.rising, c.rising) << c.since;
        EXPECT_EQ(trend.since, QLatin1String(c.since));
    }
    // Thirty values falling from 60 to 31 show that the day count isn't capped at a shorter span.
    QList<double> month;
    for (int i = 0; i < 30; ++i)
        month.append(60 - i);
    EXPECT_EQ(alphawords::trend(month).since, QStringLiteral("30 days ago"));
}

} // namespace
