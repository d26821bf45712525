/*
 * Checks the desk calculators from the bare arithmetic up to the sheets a view would show, and
 * then the two-sided stock comparison. The math functions work on exact decimals and return an
 * empty result when the input allows no answer. The sheets take loosely typed inputs, where an
 * empty variant means a blank box, and return a map with a ready flag, headline texts and labelled
 * lines. Tests read those lines by label, so the label texts are part of what is checked.
 */
#include "features/trade_calculators/comparestocks.h"
#include "features/trade_calculators/deskcalcmath.h"
#include "features/trade_calculators/deskcalcsheets.h"
#include "features/trade_calculators/deskcompare.h"

#include "decimaltesting.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>

using namespace tessaron;
using tessaron::test::dec;

namespace {

// A summary line's shown value and note by its label.
struct Shown {
    QString value;
    QString note;
    QString tone;
};

// Returns the first line whose label matches, as display text. For the held sale below, asking for
// Capital gains tax gives the value Rs 1,477.20 with the note 5.00%.
Shown lineOf(const QVariantMap &sheet, const QString &label)
{
    for (const QVariant &entry : sheet.value(QStringLiteral("lines")).toList()) {
        const QVariantMap line = entry.toMap();
        if (line.value(QStringLiteral("label")).toString() == label)
            return {line.value(QStringLiteral("value")).toString(), line.value(QStringLiteral("note")).toString(),
                line.value(QStringLiteral("tone")).toString()};
    }
    // This failure is not fatal: the test is marked failed and continues with empty strings, so
    // later comparisons against the missing line fail as well.
    ADD_FAILURE() << "no line " << label.toStdString();
    return {};
}

// An invalid variant plays the part of a cleared input box, which the sheets treat differently
// from a typed 0.
QVariant none()
{
    return {};
}

} // namespace

TEST(DeskCalcMath, SipCreditsInterestFromTheSecondMonth)
{
    // 12% a year is 1% a month, earned on the balance carried in from the month before. Month 1
    // has no such balance and earns 0. Month 2 earns 10 on 1,000 and closes at 2,010. Month 3
    // earns 20.1 on 2,010 and closes at 3,030.1.
    const auto plan = DeskCalcMath::sip(dec("1000"), dec("12"), dec("1"));
    ASSERT_TRUE(plan);
    // Fatal on purpose, since the lines after it index into the months.
    ASSERT_EQ(plan->months.size(), 12);
    EXPECT_EQ(plan->months.at(0), (DeskCalcMath::SipMonth {1, dec("1000"), dec("0"), dec("1000")}));
    EXPECT_EQ(plan->months.at(1), (DeskCalcMath::SipMonth {2, dec("1000"), dec("10"), dec("2010")}));
    EXPECT_EQ(plan->months.at(2), (DeskCalcMath::SipMonth {3, dec("1000"), dec("20.1"), dec("3030.1")}));
    EXPECT_EQ(plan->value.toFixed(2), QStringLiteral("12682.50"));
    EXPECT_EQ(plan->invested, dec("12000"));
    EXPECT_EQ(plan->gain.toFixed(2), QStringLiteral("682.50"));

    // A fractional period is turned into months: 2.5 years is 30 instalments, so 30,000 is
    // invested.
    const auto longer = DeskCalcMath::sip(dec("1000"), dec("12"), dec("2.5"));
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->months.size(), 30);
    EXPECT_EQ(longer->invested, dec("30000"));
    EXPECT_EQ(longer->value.toFixed(2), QStringLiteral("34784.89"));
}

TEST(DeskCalcMath, SipWithoutAPositiveInputOrAWholeMonth)
{
    // 0.05 years is 0.6 of a month, and the fraction is dropped, not rounded up to one instalment.
    // The plan itself is still returned, with zero totals, unlike the refused inputs below.
    const auto empty = DeskCalcMath::sip(dec("1000"), dec("12"), dec("0.05"));
    ASSERT_TRUE(empty) << "0.05 years is a plan of no months";
    EXPECT_TRUE(empty->months.isEmpty());
    EXPECT_EQ(empty->value, Decimal());
    EXPECT_EQ(empty->gain, Decimal());

    // A zero in any one of the three inputs, or a negative instalment, gives no plan at all. A
    // rate of 0 is refused as well, not treated as saving without interest.
    const struct {
        const char *monthly, *yearly, *years;
    } cases[] = {{"1000", "0", "1"}, {"0", "12", "1"}, {"1000", "12", "0"}, {"-1000", "12", "1"}};
    for (const auto &c : cases)
        EXPECT_FALSE(DeskCalcMath::sip(dec(c.monthly), dec(c.yearly), dec(c.years)))
            << c.monthly << c.yearly << c.years;
}

TEST(DeskCalcMath, AverageSkipsHalfFilledBuys)
{
    // The pair returned is total units and average price, weighted by units: 50,000 plus 20,000
    // over 150 units is 466.67. A plain mean of the two prices would be 450.
    const auto both = DeskCalcMath::average({{dec("100"), dec("500")}, {dec("50"), dec("400")}});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->first, dec("150"));
    EXPECT_EQ(both->second.toFixed(2), QStringLiteral("466.67"));

    const auto one = DeskCalcMath::average({{dec("100"), dec("500")}, {dec("0"), dec("400")}});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->first, dec("100"));
    EXPECT_EQ(one->second, dec("500"));

    // With no complete buy there are no units to divide by, so the result is empty. That holds for
    // an empty list and for a list where every buy lacks units or price.
    EXPECT_FALSE(DeskCalcMath::average({}));
    EXPECT_FALSE(DeskCalcMath::average({{dec("10"), dec("0")}, {dec("0"), dec("5")}}));
}

TEST(DeskRs, FormatsResultAmounts)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Absent, NaN and infinite values all show a dash. The minus sign depends on the rounded
    // amount, so -0.0 and -0.001 both read Rs 0.00, while a true negative puts the minus before
    // the Rs.
    const struct {
        std::optional<double> value;
        const char *text;
    } cases[] = {{std::nullopt, "-"}, {std::nan(""), "-"}, {inf, "-"}, {-inf, "-"}, {-0.0, "Rs 0.00"},
        {-1234.5, "-Rs 1,234.50"}, {1234567, "Rs 12,34,567.00"}, {-0.001, "Rs 0.00"}};
    for (const auto &c : cases)
        EXPECT_EQ(DeskFormKit::deskRs(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(DeskCalcSheets, BuyChargesTheTypedRates_AndAnEmptyFeeBoxItsDefault)
{
    const DeskCalcSheets calc;
    // The published example's SEBON rate of 0.0015 %.
    const QVariantMap sheet = calc.buy(100, 500, 0.33, 0.0015, 25);
    ASSERT_TRUE(sheet.value(QStringLiteral("ready")).toBool());
    // 100 units at 500 make 50,000. Commission at 0.33% is 165, the SEBON fee 0.75 and the flat
    // fee 25, together 190.75 or 0.38% of the amount. The total of 50,190.75 over 100 units gives
    // 501.91 per share.
    EXPECT_EQ(lineOf(sheet, QStringLiteral("Share amount")).value, QStringLiteral("Rs 50,000.00"));
    EXPECT_EQ(lineOf(sheet, QStringLiteral("Broker commission")).value, QStringLiteral("Rs 165.00"));
    EXPECT_EQ(lineOf(sheet, QStringLiteral("SEBON fee")).value, QStringLiteral("Rs 0.75"));
    EXPECT_EQ(lineOf(sheet, QStringLiteral("Total charges")).value, QStringLiteral("Rs 190.75"));
    EXPECT_EQ(lineOf(sheet, QStringLiteral("Total charges")).note, QStringLiteral("0.38%"));
    EXPECT_EQ(lineOf(sheet, QStringLiteral("Total")).value, QStringLiteral("Rs 50,190.75"));
    EXPECT_EQ(sheet.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Rs 501.91 per share"));

    // Cleared fee boxes fall back to 0.33 %, 0.015 % and Rs 25.
    const QVariantMap defaults = calc.buy(100, 500, none(), none(), none());
    // 0.015% of 50,000 is 7.50, so the charges come to 165 + 7.50 + 25 = 197.50.
    EXPECT_EQ(lineOf(defaults, QStringLiteral("SEBON fee")).value, QStringLiteral("Rs 7.50"));
    EXPECT_EQ(lineOf(defaults, QStringLiteral("Total charges")).value, QStringLiteral("Rs 197.50"));

    // A missing price has no default to fall back on, so the sheet is not ready.
    EXPECT_FALSE(calc.buy(100, none(), 0.33, 0.015, 25).value(QStringLiteral("ready")).toBool());
}

TEST(DeskCalcSheets, SellTaxesTheGainByHolderAndHolding)
{
    const DeskCalcSheets calc;
    // The two flags pick the tax rate: the first is the holder, the second the holding. Selling
    // 200 at 650 gives 130,000, with 455.95 in commission and fees.
    const QVariantMap held = calc.sell(200, 500, 650, false, true, 0.33, 0.0015, 25);
    EXPECT_EQ(lineOf(held, QStringLiteral("Sell amount")).value, QStringLiteral("Rs 1,30,000.00"));
    EXPECT_EQ(lineOf(held, QStringLiteral("Broker commission")).value, QStringLiteral("Rs 429.00"));
    EXPECT_EQ(lineOf(held, QStringLiteral("SEBON fee")).value, QStringLiteral("Rs 1.95"));
    // The tax falls on the gain after selling charges: 130,000 - 100,000 - 455.95 = 29,544.05, and
    // 5% of that is 1,477.20. Taxing the full 30,000 would give 1,500 instead.
    EXPECT_EQ(lineOf(held, QStringLiteral("Capital gains tax")).value, QStringLiteral("Rs 1,477.20"));
    EXPECT_EQ(lineOf(held, QStringLiteral("Capital gains tax")).note, QStringLiteral("5.00%"));
    EXPECT_EQ(lineOf(held, QStringLiteral("Total charges")).value, QStringLiteral("Rs 1,933.15"));
    // Charges with tax are 1,933.15, which leaves 28,066.85 of the 30,000 price gain. The note
    // relates that to the 100,000 paid for the shares.
    EXPECT_EQ(lineOf(held, QStringLiteral("Profit")).value, QStringLiteral("Rs 28,066.85"));
    EXPECT_EQ(lineOf(held, QStringLiteral("Profit")).note, QStringLiteral("+28.07%"));
    EXPECT_EQ(held.value(QStringLiteral("hero")).toString(), QStringLiteral("Rs 1,28,066.85"));
    EXPECT_EQ(held.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Profit Rs 28,066.85"));

    // Only the holding flag changes here, and the rate rises from 5% to 7.5%.
    EXPECT_EQ(
        lineOf(calc.sell(200, 500, 650, false, false, 0.33, 0.0015, 25), QStringLiteral("Capital gains tax")).note,
        QStringLiteral("7.50%"));
    // With the holder flag set the rate is 10%, even though the holding flag is the one that gave
    // 5% before.
    EXPECT_EQ(lineOf(calc.sell(200, 500, 650, true, true, 0.33, 0.0015, 25), QStringLiteral("Capital gains tax")).note,
        QStringLiteral("10.00%"));

    // Selling below the purchase price leaves nothing to tax. The result line also changes its
    // label from Profit to Loss, so it must be looked up under the new name.
    const QVariantMap loss = calc.sell(200, 500, 400, false, true, 0.33, 0.0015, 25);
    EXPECT_EQ(lineOf(loss, QStringLiteral("Capital gains tax")).note, QStringLiteral("0.00%"));
    const Shown lost = lineOf(loss, QStringLiteral("Loss"));
    EXPECT_TRUE(lost.value.startsWith(QStringLiteral("-Rs "))) << lost.value.toStdString();
    EXPECT_EQ(lost.tone, QStringLiteral("loss"));
    // The subtitle says the loss in words and leaves the minus out, while the line's value keeps
    // it.
    EXPECT_TRUE(loss.value(QStringLiteral("subtitle")).toString().startsWith(QStringLiteral("Loss Rs ")));
}

TEST(DeskCalcSheets, AdjustmentGrahamAndAveraging)
{
    const DeskCalcSheets calc;
    // A 10% bonus spreads the same worth over 1.1 times the shares: 500 / 1.1 is 454.55, a drop of
    // 45.45 or 9.09%.
    const QVariantMap bonus = calc.adjustment(QStringLiteral("Bonus Share"), 500, 10);
    EXPECT_EQ(bonus.value(QStringLiteral("hero")).toString(), QStringLiteral("Rs 454.55"));
    EXPECT_EQ(lineOf(bonus, QStringLiteral("Price drop")).value, QStringLiteral("Rs 45.45"));
    EXPECT_EQ(lineOf(bonus, QStringLiteral("Price drop")).note, QStringLiteral("9.09%"));
    EXPECT_FALSE(calc.adjustment(QStringLiteral("Bonus Share"), 500, none()).value(QStringLiteral("ready")).toBool());

    // The Graham number is the square root of 22.5 × earnings × book value: 22.5 × 20 × 150 is
    // 67,500, with a root of 259.81. Zero earnings give no usable figure, so that sheet is not
    // ready.
    EXPECT_EQ(calc.graham(20, 150).value(QStringLiteral("hero")).toString(), QStringLiteral("Rs 259.81"));
    EXPECT_FALSE(calc.graham(0, 150).value(QStringLiteral("ready")).toBool());

    // The third buy has units but no price. It is left out of the units as well, so the subtitle
    // reads 150 and not 180.
    const QVariantMap avg = calc.average({QVariantMap {{QStringLiteral("units"), 100}, {QStringLiteral("price"), 500}},
        QVariantMap {{QStringLiteral("units"), 50}, {QStringLiteral("price"), 400}},
        QVariantMap {{QStringLiteral("units"), 30}, {QStringLiteral("price"), QVariant()}}});
    EXPECT_EQ(avg.value(QStringLiteral("hero")).toString(), QStringLiteral("Rs 466.67"));
    EXPECT_EQ(avg.value(QStringLiteral("subtitle")).toString(), QStringLiteral("150 units"));
    EXPECT_EQ(lineOf(avg, QStringLiteral("Buy 1")).note, QStringLiteral("100 × 500.00"));
    EXPECT_EQ(lineOf(avg, QStringLiteral("Buy 2")).value, QStringLiteral("Rs 20,000.00"));
    EXPECT_EQ(lineOf(avg, QStringLiteral("Total cost")).value, QStringLiteral("Rs 70,000.00"));
    EXPECT_EQ(avg.value(QStringLiteral("lines")).toList().size(), 5) << "the half-filled third buy is not listed";
}

TEST(DeskCalcSheets, SipShowsThePlanUpToFiftyYears)
{
    const DeskCalcSheets calc;
    const QVariantMap year = calc.sip(1000, 12, 1);
    EXPECT_EQ(year.value(QStringLiteral("hero")).toString(), QStringLiteral("Rs 12,682.50"));
    EXPECT_EQ(year.value(QStringLiteral("subtitle")).toString(), QStringLiteral("12 months"));
    EXPECT_EQ(lineOf(year, QStringLiteral("Gain")).value, QStringLiteral("Rs 682.50"));
    // The gain is measured against the money paid in: 682.50 of 12,000 is 5.69%.
    EXPECT_EQ(lineOf(year, QStringLiteral("Gain")).note, QStringLiteral("+5.69%"));
    DeskSipMonths months;
    months.setInputs({1000, 12, 1});
    // Fatal, because the rows read below must be present. Rows count from 0, so index 2 is the
    // third month with its interest of 20.10, and index 11 holds the running total paid in after
    // twelve.
    ASSERT_EQ(months.rowCount(), 12);
    EXPECT_EQ(months.data(months.index(2), Qt::UserRole).toMap().value(QStringLiteral("earned")).toString(),
        QStringLiteral("Rs 20.10"));
    EXPECT_EQ(months.data(months.index(11), Qt::UserRole).toMap().value(QStringLiteral("invested")).toString(),
        QStringLiteral("Rs 12,000.00"));
    // 50 years is still allowed and gives 600 rows. The next call goes past the limit and must
    // also clear these rows, or a stale table would stay beside the message.
    months.setInputs({1000, 12, 50});
    EXPECT_EQ(months.rowCount(), 600);
    months.setInputs({1000, 12, 51});
    EXPECT_EQ(months.rowCount(), 0) << "no table past the limit either";
    const QVariantMap tooLong = calc.sip(1000, 12, 51);
    EXPECT_FALSE(tooLong.value(QStringLiteral("ready")).toBool());
    EXPECT_EQ(tooLong.value(QStringLiteral("message")).toString(),
        QStringLiteral("Investment period can be at most 50 years"));
    // The math returns an empty plan for this period, but the sheet treats a plan without months
    // as not ready.
    EXPECT_FALSE(calc.sip(1000, 12, 0.05).value(QStringLiteral("ready")).toBool());
    EXPECT_FALSE(calc.sip(1000, 0, 1).value(QStringLiteral("ready")).toBool());
}

TEST(DeskCalcSheets, RiskRewardChecksOrderAndWarns)
{
    const DeskCalcSheets calc;
    // Both cases sit exactly on the boundary: a stop or a target equal to the entry is refused, so
    // risk and reward are above zero in an accepted plan.
    const struct {
        double entry, stop, target;
        const char *message;
    } checks[] = {{100, 100, 120, "Stop loss must be below entry"}, {100, 95, 100, "Target must be above entry"}};
    for (const auto &c : checks) {
        const QVariantMap plan = calc.riskReward(100000, c.entry, c.stop, c.target);
        EXPECT_FALSE(plan.value(QStringLiteral("ready")).toBool());
        EXPECT_EQ(plan.value(QStringLiteral("message")).toString(), QString::fromLatin1(c.message));
    }
    // A blank box is unfinished input, not a mistake, so the sheet is not ready but gives no
    // message.
    const QVariantMap incomplete = calc.riskReward(none(), 100, 95, 120);
    EXPECT_FALSE(incomplete.value(QStringLiteral("ready")).toBool());
    EXPECT_TRUE(incomplete.value(QStringLiteral("message")).toString().isEmpty());

    // Entry 100 and target 150 are fixed, so only the capital and the stop can bring out a
    // warning.
    const auto warnings = [&](double capital, double stop) {
        QStringList texts;
        for (const QVariant &w : calc.riskReward(capital, 100, stop, 150).value(QStringLiteral("warnings")).toList())
            texts.append(w.toMap().value(QStringLiteral("text")).toString());
        return texts;
    };
    EXPECT_EQ(warnings(100000, 84), QStringList {QStringLiteral("Stop loss -16.00% is past the 15% circuit")});
    EXPECT_TRUE(warnings(100000, 85).isEmpty()) << "exactly 15 % is at the circuit, not past it";
    // 500 buys only 5 shares at 100, but the quantity is raised to 10, and these cost more than
    // the capital.
    EXPECT_EQ(warnings(500, 95), QStringList {QStringLiteral("Above capital: 10 shares cost Rs 1,000.00")});

    // The last argument says whether the price is a stop, expected below the entry, or a target,
    // expected above. A stop of 105 is on the wrong side and gives no text. The percentage is
    // signed, the amount is not.
    EXPECT_EQ(calc.gap(100, 95, true), QStringLiteral("-5.00%  ·  Rs 5.00"));
    EXPECT_EQ(calc.gap(100, 105, true), QString());
    EXPECT_EQ(calc.gap(100, 120, false), QStringLiteral("+20.00%  ·  Rs 20.00"));
}

TEST(DeskCompare, TheBetterSideIsMarkedOnlyWhereBetterHasADirection)
{
    using B = CompareBetter;
    // Winner 0 is the left side and 1 the right. Where lower is better only a positive figure can
    // win, so 12 beats -5 and 0, and two negatives have no winner. Ties, a missing side and
    // figures without a direction mark nothing.
    const struct {
        B better;
        std::optional<double> left, right;
        std::optional<int> winner;
    } cases[] = {
        {B::lower, -5, 12, 1},
        {B::lower, 0, 12, 1},
        {B::lower, -3, -8, std::nullopt},
        {B::lower, 12, 12, std::nullopt},
        {B::lower, 9, 12, 0},
        {B::higher, 1200, 1199, 0},
        {B::higher, std::nullopt, 5, std::nullopt},
        {B::none, 1, 2, std::nullopt},
    };
    // The -99 only fills in for a missing side in the failure text; the comparison itself gets the
    // empty value.
    for (const auto &c : cases)
        EXPECT_EQ(compareWinner(c.better, c.left, c.right), c.winner)
            << int(c.better) << " " << c.left.value_or(-99) << " " << c.right.value_or(-99);
}

TEST(DeskCompare, OneFilledSideLeavesTheOtherBlankAndMarksNothing)
{
    StockModel stock;
    stock.symbol = QStringLiteral("NABIL");
    stock.ltp = 500;
    stock.change = 0;
    // The detail document may be null, and so may a whole side in the next call. The two cases
    // show differently: a missing fact on a filled side is a dash, an unfilled side is blank.
    const CompareFacts left {&stock, nullptr};
    const QVariantList rows = DeskCompareSheet::rowsOf(&left, nullptr);
    ASSERT_EQ(rows.size(), 30);
    for (const QVariant &entry : rows) {
        const QVariantMap row = entry.toMap();
        EXPECT_EQ(row.value(QStringLiteral("right")).toString(), QString())
            << row.value(QStringLiteral("label")).toString().toStdString();
        // In the row map -1 means that neither side is marked.
        EXPECT_EQ(row.value(QStringLiteral("winner")).toInt(), -1);
    }
    // Rows are read by position here, the change at 1 and the 52-week high at 7, so reordering the
    // sheet breaks these checks.
    const QVariantMap ch = rows.at(1).toMap();
    EXPECT_EQ(ch.value(QStringLiteral("leftTone")).toString(), QStringLiteral("neutral")) << "a change of 0";
    EXPECT_EQ(rows.at(7).toMap().value(QStringLiteral("left")).toString(), QStringLiteral("-"))
        << "no detail: no 52-week high";
}
