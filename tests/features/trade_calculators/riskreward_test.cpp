/*
 * Checks the risk and reward planner in two layers: the pure calculation on exact decimals, and
 * the form object that reads typed text, shows previews and publishes a result map. A planner is
 * filled field by field, and calculate then returns an error message, or an empty string once a
 * result is ready. Previews follow the text without that call, while an edit afterwards hides the
 * result until it is calculated again.
 */
#include "features/trade_calculators/riskreward.h"

#include "decimaltesting.h"

#include <gtest/gtest.h>

#include <QVariantList>

using namespace tessaron;
using tessaron::test::dec;

namespace {

// Texts go in exactly as typed, including empty ones, commas and words such as nan, so the
// planner's own reading of them is what gets tested.
void fill(RiskRewardPlanner &plan, const char *capital, const char *entry, const char *stop, const char *target)
{
    plan.capital()->setText(QString::fromLatin1(capital));
    plan.entry()->setText(QString::fromLatin1(entry));
    plan.stopLoss()->setText(QString::fromLatin1(stop));
    plan.target()->setText(QString::fromLatin1(target));
}

// A key that is not in the result map reads as an empty string, so a misspelled key shows up as a
// failed comparison.
QString shown(const RiskRewardPlanner &plan, const char *key)
{
    return plan.result().value(QString::fromLatin1(key)).toString();
}

} // namespace

TEST(RiskReward, WorkedTradeChargesBothSalesAndTaxesTheGrossGain)
{
    // The capital buys 200 shares at 500. The price gain at 575 is 75 a share, 15,000 in all, and
    // the risk at 475 is 25 a share, 5,000 in all, hence the ratio of 3.
    const RiskRewardResult r = RiskReward::calculate(dec("100000"), dec("500"), dec("475"), dec("575"));
    EXPECT_EQ(r.quantity, 200);
    EXPECT_EQ(r.totalInvestment, dec("100000"));
    EXPECT_FALSE(r.exceedsCapital) << "equal to the capital is not above it";
    EXPECT_EQ(r.riskPerShare, dec("25"));
    EXPECT_EQ(r.rewardPerShare, dec("75"));
    EXPECT_EQ(r.riskRewardRatio, dec("3"));
    EXPECT_EQ(r.buyCommission.total, dec("370"));
    // The sale's total already contains the tax, so it is subtracted to leave the commission and
    // fees alone.
    EXPECT_EQ(r.targetSellCommission.total - r.capitalGainsTax, dec("421.75"));
    EXPECT_EQ(r.capitalGainsTax, dec("1125"));
    // 15,000 less 370 for the buy, 421.75 for the sale and 1,125 tax leaves 13,083.25. The tax is
    // 7.5% of the full 15,000, before commissions are taken off.
    EXPECT_EQ(r.netProfit, dec("13083.25"));
    // The 5,000 price loss grows by the 370 of the buy and by the cost of selling at the stop, to
    // 5,722.75.
    EXPECT_EQ(r.maxLoss, dec("5722.75")) << "the stop sale's 352.75 is in the loss";
    EXPECT_EQ(r.lossPercent.toFixed(2), QStringLiteral("5.72"));
    EXPECT_EQ(r.profitPercent.toFixed(2), QStringLiteral("13.08"));
    EXPECT_EQ(r.targetPercent, dec("15"));
}

TEST(RiskReward, QuantityIsTheWholeSharesTheCapitalBuys_AtLeastTen)
{
    // The division is cut down to whole shares, so 100,999 / 500 = 201.998 gives 201. A result
    // below ten is raised to ten: 1,000 / 500 is 2 but gives 10, which may cost more than the
    // capital. Zero capital or a zero entry gives no quantity.
    const struct {
        const char *capital, *entry;
        std::optional<qint64> shares;
    } cases[] = {
        {"1000", "500", 10},
        {"100000", "500", 200},
        {"100999", "500", 201},
        {"99.999999", "10", 10},
        {"1000000", "3", 333333},
        {"0", "500", std::nullopt},
        {"1000", "0", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RiskReward::maxQuantity(dec(c.capital), dec(c.entry)), c.shares) << c.capital << " / " << c.entry;
}

TEST(RiskReward, RatingBoundsAreInclusive)
{
    // The steps start at 2.5, 2, 1.5 and 1, each belonging to the better word. The values just
    // below them must not be rounded first: 2.499999 shown with two decimals would read 2.50, yet
    // it is only Good.
    const struct {
        const char *ratio, *word, *tone, *note;
    } cases[] = {
        {"3", "Excellent", "gain", "This is a favorable setup!"},
        {"2.5", "Excellent", "gain", "This is a favorable setup!"},
        {"2.499999", "Good", "brand", "This is a favorable setup!"},
        {"2", "Good", "brand", "This is a favorable setup!"},
        {"1.5", "Acceptable", "amber", "Acceptable, but aim for higher."},
        {"1", "Poor", "poorLoss", "Consider adjusting your targets."},
        {"0.999999", "Bad", "loss", "Consider adjusting your targets."},
    };
    for (const auto &c : cases) {
        const RiskReward::Rating r = RiskReward::rating(dec(c.ratio));
        EXPECT_EQ(r.word, QString::fromLatin1(c.word)) << c.ratio;
        EXPECT_EQ(r.tone, QString::fromLatin1(c.tone)) << c.ratio;
        EXPECT_EQ(r.note, QString::fromLatin1(c.note)) << c.ratio;
    }
}

TEST(RiskRewardPlanner, ChecksInOrder_NonFiniteAndCommaTextReadAsZero)
{
    // Checks run in field order and stop at the first failure, so an empty form complains about
    // the capital alone. Comparing the stop and the target with the entry comes last, after all
    // four fields have given a positive number.
    const struct {
        const char *capital, *entry, *stop, *target, *message;
    } cases[] = {
        {"", "500", "480", "560", "Please enter valid total capital"},
        {"", "", "", "", "Please enter valid total capital"},
        {"nan", "500", "480", "560", "Please enter valid total capital"},
        {"1000", "inf", "480", "560", "Please enter valid entry price"},
        {"1000", "1,234.50", "1180", "1350", "Please enter valid entry price"},
        {"1000", "500", "-1", "560", "Please enter valid stop loss price"},
        {"1000", "500", "480", "Infinity", "Please enter valid target price"},
        {"1000", "500", "500", "560", "Stop loss must be below entry price"},
        {"1000", "500", "480", "500", "Target must be above entry price"},
    };
    for (const auto &c : cases) {
        // A new planner for each case keeps text or a result from an earlier one out of the check.
        RiskRewardPlanner plan;
        fill(plan, c.capital, c.entry, c.stop, c.target);
        EXPECT_EQ(plan.calculate(), QString::fromLatin1(c.message)) << c.capital << c.entry << c.stop << c.target;
        EXPECT_FALSE(plan.showResult());
        EXPECT_EQ(plan.entry()->text(), QString::fromLatin1(c.entry)) << "the typed text stays";
    }
}

TEST(RiskRewardPlanner, PreviewsFollowTheTextAtOnce)
{
    RiskRewardPlanner plan;
    // A comma is accepted in the capital but not in the entry, as the last part of this test
    // shows. 1,000 / 500 is 2 shares, raised to 10, so the previewed investment is 5,000.
    fill(plan, "1,000", "500", "", "");
    EXPECT_EQ(plan.maxQuantityText(), QStringLiteral("10 units"));
    EXPECT_EQ(plan.previewInvestment(), QStringLiteral("Rs 5,000.00"));
    fill(plan, "1000000", "1234.50", "1180", "1350");
    // 1,000,000 / 1,234.50 is just over 810. The previews measure from the entry: 54.50 down to
    // the stop is 4.41% and 115.50 up to the target is 9.36%.
    EXPECT_EQ(plan.maxQuantityText(), QStringLiteral("810 units"));
    EXPECT_EQ(plan.riskPreview(), QStringLiteral("4.41% (Rs 54.50)"));
    EXPECT_EQ(plan.rewardPreview(), QStringLiteral("9.36% (Rs 115.50)"));
    // With the comma the entry reads as zero, and each preview that depends on it goes blank
    // instead of showing a figure for the old price.
    plan.entry()->setText(QStringLiteral("1,234.50"));
    EXPECT_EQ(plan.maxQuantityText(), QString());
    EXPECT_EQ(plan.riskPreview(), QString());
    EXPECT_EQ(plan.rewardPreview(), QString());
}

TEST(RiskRewardPlanner, ShowsTheWorkedResult_AndWarnsAboutCapitalAndCircuit)
{
    RiskRewardPlanner plan;
    // The same trade as in the worked calculation, so any difference here comes from the
    // formatting or the form.
    fill(plan, "100000", "500", "475", "575");
    ASSERT_EQ(plan.calculate(), QString());
    EXPECT_TRUE(plan.showResult());
    EXPECT_EQ(shown(plan, "ratio"), QStringLiteral("1:3.00"));
    EXPECT_EQ(shown(plan, "rating"), QStringLiteral("Excellent"));
    EXPECT_EQ(shown(plan, "quantity"), QStringLiteral("200 units"));
    EXPECT_EQ(shown(plan, "buyCommission"), QStringLiteral("Rs 370.00"));
    EXPECT_EQ(shown(plan, "sellCommission"), QStringLiteral("Rs 421.75"));
    EXPECT_EQ(shown(plan, "capitalGainsTax"), QStringLiteral("Rs 1,125.00"));
    EXPECT_EQ(shown(plan, "ifTargetHits"), QStringLiteral("+Rs 13,083.25"));
    EXPECT_EQ(shown(plan, "profitPill"), QStringLiteral("13.08% gain"));
    EXPECT_EQ(shown(plan, "ifStopHits"), QStringLiteral("-Rs 5,722.75"));
    EXPECT_EQ(shown(plan, "lossPill"), QStringLiteral("5.72% loss"));
    EXPECT_TRUE(plan.result().value(QStringLiteral("warnings")).toList().isEmpty());

    plan.stopLoss()->setText(QStringLiteral("480"));
    EXPECT_FALSE(plan.showResult()) << "an edit hides the result";

    // The target of 2000 lies above every entry, so all rows pass the order check. The middle row
    // sits on both limits at once: 100 shares cost exactly the capital and the stop is exactly 15%
    // down, and neither warns. A stop of 849.9 is 15.01% down and does.
    const struct {
        const char *capital, *entry, *stop;
        QStringList titles;
    } warned[] = {
        {"1,000", "500", "480", {QStringLiteral("Investment exceeds your capital!")}},
        {"100000", "1000", "850", {}},
        {"100000", "1000", "849.9", {QStringLiteral("Stop loss beyond circuit breaker")}},
    };
    for (const auto &c : warned) {
        RiskRewardPlanner p;
        fill(p, c.capital, c.entry, c.stop, "2000");
        ASSERT_EQ(p.calculate(), QString());
        QStringList titles;
        QStringList texts;
        for (const QVariant &w : p.result().value(QStringLiteral("warnings")).toList()) {
            titles << w.toMap().value(QStringLiteral("title")).toString();
            texts << w.toMap().value(QStringLiteral("text")).toString();
        }
        EXPECT_EQ(titles, c.titles) << c.capital << c.stop;
        if (QString::fromLatin1(c.stop) == QStringLiteral("849.9")) {
            EXPECT_EQ(
                texts.value(0), QStringLiteral("Your stop loss (15.01%) exceeds NEPSE's daily circuit limit of 15%."));
        }
        if (QString::fromLatin1(c.capital) == QStringLiteral("1,000")) {
            EXPECT_EQ(
                texts.value(0), QStringLiteral("Total investment (Rs 5,000.00) is more than your available capital."));
        }
    }
}

TEST(RiskRewardPlanner, ANetLossAtTheTargetKeepsItsMinus_AndEmptiesTheRewardBar)
{
    RiskRewardPlanner plan;
    fill(plan, "1000", "100", "90", "101"); // 10 shares: a gain of 10 against 50 in fixed fees
    // The target is above the entry, so the plan passes the checks; the loss appears only once the
    // costs are counted.
    ASSERT_EQ(plan.calculate(), QString());
    ASSERT_TRUE(plan.lastResult()->netProfit.isNegative());
    // The sign must come from the net profit. A fixed plus for the target case would present this
    // loss as a gain.
    EXPECT_TRUE(shown(plan, "ifTargetHits").startsWith(QStringLiteral("-Rs ")))
        << shown(plan, "ifTargetHits").toStdString();
    // The bar's fill stops at 0 for a net loss, as it cannot have a negative length.
    EXPECT_EQ(plan.result().value(QStringLiteral("rewardFill")).toDouble(), 0.0);
}

TEST(RiskRewardPlanner, APickedStockFillsTheEntry_ClearingEmptiesIt)
{
    RiskRewardPlanner plan;
    fill(plan, "100000", "500", "475", "575");
    ASSERT_EQ(plan.calculate(), QString());
    // Picking a stock writes its price, rounded to two decimals, into the entry field. That counts
    // as an edit, so the result calculated for the old entry is hidden.
    plan.selectStock(QStringLiteral("NABIL"), 512.345);
    EXPECT_EQ(plan.entry()->text(), QStringLiteral("512.35"));
    EXPECT_EQ(plan.stockLtp(), QStringLiteral("512.35"));
    EXPECT_FALSE(plan.showResult());
    // Clearing also removes the price that came with the stock, so no entry remains without its
    // symbol.
    plan.clearStock();
    EXPECT_EQ(plan.entry()->text(), QString());
    EXPECT_EQ(plan.stockSymbol(), QString());
}

TEST(RiskReward, GroupsTheIndianWay_TheSignBeforeTheMark)
{
    // The last three digits form one group and the rest go in pairs. The second argument of
    // grouped is the number of decimals, while npr shows two.
    EXPECT_EQ(RiskReward::npr(dec("1234.5")), QStringLiteral("Rs 1,234.50"));
    EXPECT_EQ(RiskReward::npr(dec("-1234567.5")), QStringLiteral("-Rs 12,34,567.50"));
    EXPECT_EQ(RiskReward::grouped(dec("999"), 0), QStringLiteral("999"));
    EXPECT_EQ(RiskReward::grouped(dec("100000"), 0), QStringLiteral("1,00,000"));
}
