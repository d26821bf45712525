/*
 * Drives the calculator forms as a user would: text goes into the fields, calculate runs, and the
 * formatted rows or properties are read back. In these tests calculate returns an empty string or
 * the sentence to show the user, and showResult tells separately whether there is a result, since
 * some unusable input yields neither a result nor a sentence. The cases cover default rates,
 * refused input, overflow, rounding and the hiding of outdated results. Expected values are
 * display text, so a change in money formatting shows up here as well as a change in arithmetic.
 */
#include "features/trade_calculators/calculatorforms.h"
#include "features/trade_calculators/planningforms.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QVariantMap>

#include <functional>
#include <optional>

using namespace tessaron;

namespace {

// label -> "value|tone" of a form's result rows.
QMap<QString, QString> shown(const CalculatorForm &form)
{
    // Keyed by label, so the order of the rows is not checked, and a repeated label would keep
    // just its last row.
    QMap<QString, QString> rows;
    for (const QVariant &row : form.rows()) {
        const QVariantMap map = row.toMap();
        rows.insert(map.value(QStringLiteral("label")).toString(),
            map.value(QStringLiteral("value")).toString() + u'|' + map.value(QStringLiteral("tone")).toString());
    }
    return rows;
}

// Sets a purchase of 100 units at 500, a cost of 50,000, and leaves the rates and the fee as the
// form has them. Tests that need other rates set them separately.
void fillSale(SellCalculatorForm &form, const char *sellingPrice)
{
    form.units()->setText(QStringLiteral("100"));
    form.purchasedPrice()->setText(QStringLiteral("500"));
    form.sellingPrice()->setText(QString::fromLatin1(sellingPrice));
}

} // namespace

TEST(BuyCalculatorForm, StartsWithTheDefaultRates_AndShowsTheWorkedRows)
{
    BuyCalculatorForm form;
    EXPECT_EQ(form.sebonRate()->text(), QStringLiteral("0.015"));
    EXPECT_EQ(form.brokerRate()->text(), QStringLiteral("0.33"));
    EXPECT_EQ(form.dpFee()->text(), QStringLiteral("25"));

    form.units()->setText(QStringLiteral("100"));
    form.price()->setText(QStringLiteral("500"));
    // The rate fields hold percentages: 0.0015 % of 50,000 is 0.75 and 0.33 % is 165. With the fee
    // of 25 the charges are 190.75, so the total of 50,190.75 shows as 50.2 K, and divided by 100
    // units it gives 501.9075, shown as 501.91.
    form.sebonRate()->setText(QStringLiteral("0.0015"));
    EXPECT_EQ(form.calculate(), QString());
    EXPECT_TRUE(form.showResult());
    const QMap<QString, QString> expected {
        {QStringLiteral("Total Share Amount"), QStringLiteral("Rs 50.0 K|plain")},
        {QStringLiteral("SEBON Commission"), QStringLiteral("Rs 0.75|plain")},
        {QStringLiteral("Broker Commission"), QStringLiteral("Rs 165|plain")},
        {QStringLiteral("DP Fee"), QStringLiteral("Rs 25|plain")},
        {QStringLiteral("Total Charges"), QStringLiteral("Rs 190.75|plain")},
        {QStringLiteral("Cost Per Share"), QStringLiteral("Rs 501.91|plain")},
        {QStringLiteral("Total Paying Amount"), QStringLiteral("Rs 50.2 K|emphasis")},
    };
    EXPECT_EQ(shown(form), expected);
}

TEST(BuyCalculatorForm, AnUnreadableRateFallsBackToItsDefault)
{
    BuyCalculatorForm form;
    form.units()->setText(QStringLiteral("100"));
    form.price()->setText(QStringLiteral("500"));
    // Unlike units or price, an unreadable rate does not stop the calculation. The default of
    // 0.015 % is used, and 50,000 at that rate gives 7.50.
    form.sebonRate()->setText(QStringLiteral("abc"));
    ASSERT_EQ(form.calculate(), QString());
    EXPECT_EQ(shown(form).value(QStringLiteral("SEBON Commission")), QStringLiteral("Rs 7.50|plain")) << "0.015 %";
}

TEST(CalculatorForms, InvalidNumbersGiveTheirSentence_AndKeepEverything)
{
    // Units and price must both be finite numbers above zero. The words "nan" and "inf" are listed
    // because number parsers commonly accept them, and they have to be refused like plain text.
    const struct {
        const char *units, *price;
    } cases[] = {{"abc", "500"}, {"0", "500"}, {"100", ""}, {"-5", "500"}, {"100", "nan"}, {"100", "inf"}};
    for (const auto &c : cases) {
        BuyCalculatorForm form;
        form.units()->setText(QString::fromLatin1(c.units));
        form.price()->setText(QString::fromLatin1(c.price));
        EXPECT_EQ(form.calculate(), QStringLiteral("Please enter valid units and buying price")) << c.units << c.price;
        EXPECT_FALSE(form.showResult());
        // The refused text stays in its field, so the user can correct it rather than type it
        // again.
        EXPECT_EQ(form.units()->text(), QString::fromLatin1(c.units));
    }
    SellCalculatorForm sell;
    fillSale(sell, "0");
    EXPECT_EQ(sell.calculate(), QStringLiteral("Please enter valid units, purchased price, and selling price"));

    // Both numbers are valid by themselves, but their product of 8.1e29 is beyond the exact range.
    // The form has to turn that into a sentence and leave no result on show.
    BuyCalculatorForm huge;
    huge.units()->setText(QStringLiteral("900000000000000"));
    huge.price()->setText(QStringLiteral("900000000000000"));
    EXPECT_EQ(huge.calculate(), QStringLiteral("Calculation error: the amount is too large"));
    EXPECT_FALSE(huge.showResult());
}

TEST(SellCalculatorForm, RowsFollowTheSellerAndTheOutcome)
{
    // At 600 the sale brings 60,000 less charges of 223.90, which is 9,776.10 above cost. Tax at 5
    // % is 488.805, leaving 9,287.295 or 18.57 % of the 50,000 paid; at 10 % it is 977.61. At 450
    // there is no gain, so the tax rate is zero and the loss is the shortfall plus charges.
    const struct {
        const char *why;
        const char *sellingPrice;
        const char *seller, *hold;
        const char *taxLabel, *tax, *profit, *percent;
    } cases[] = {
        {"long-held gain", "600", "Individual", "More than 1 year", "Capital Gain Tax (5.00%)", "Rs 488.81|plain",
            "Rs 9.3 K|gain", "18.57%|gain"},
        {"institution", "600", "Institutional", "Less than 1 year", "Capital Gain Tax (10.00%)", "Rs 977.61|plain",
            "Rs 8.8 K|gain", "17.60%|gain"},
        {"below cost", "450", "Individual", "More than 1 year", "Capital Gain Tax (0.00%)", "Rs 0|plain",
            "-Rs 5.2 K|loss", "-10.35%|loss"},
    };
    for (const auto &c : cases) {
        SellCalculatorForm form;
        form.sebonRate()->setText(QStringLiteral("0.0015"));
        fillSale(form, c.sellingPrice);
        form.setSellerType(QString::fromLatin1(c.seller));
        form.setHoldTime(QString::fromLatin1(c.hold));
        ASSERT_EQ(form.calculate(), QString()) << c.why;
        const auto rows = shown(form);
        // The label contains the tax rate, so this lookup checks the rate too: with another rate
        // the label is missing and the empty string fails the comparison.
        EXPECT_EQ(rows.value(QString::fromLatin1(c.taxLabel)), QString::fromLatin1(c.tax)) << c.why;
        EXPECT_EQ(rows.value(QStringLiteral("Profit/Loss")), QString::fromLatin1(c.profit)) << c.why;
        EXPECT_EQ(rows.value(QStringLiteral("Profit/Loss %")), QString::fromLatin1(c.percent)) << c.why;
    }
}

TEST(SellCalculatorForm, ABreakEvenSaleShowsNoPercentageRow)
{
    SellCalculatorForm form;
    // 100 units at 502.5 bring 50,250, and the fee of 250 set below takes exactly the excess over
    // the 50,000 paid. With both rates at zero the profit is exactly zero, which takes the loss
    // tone and drops the percentage row.
    fillSale(form, "502.5");
    form.sebonRate()->setText(QStringLiteral("0"));
    form.brokerRate()->setText(QStringLiteral("0"));
    form.dpFee()->setText(QStringLiteral("250"));
    ASSERT_EQ(form.calculate(), QString());
    EXPECT_EQ(shown(form).value(QStringLiteral("Profit/Loss")), QStringLiteral("Rs 0|loss"));
    EXPECT_FALSE(shown(form).contains(QStringLiteral("Profit/Loss %")));
}

TEST(CalculatorForms, AnyEditOrChoiceHidesAShownResult)
{
    SellCalculatorForm form;
    fillSale(form, "600");
    // The edits build up on one form, so the result has to be calculated again before each of
    // them; otherwise the later ones would find nothing to hide. Choices count as edits just like
    // typed text.
    const std::function<void()> edits[] = {
        [&] { form.setBuyType(QStringLiteral("Secondary Market")); },
        [&] { form.setSellerType(QStringLiteral("Institutional")); },
        [&] { form.setHoldTime(QStringLiteral("Less than 1 year")); },
        [&] { form.units()->setText(QStringLiteral("101")); },
        [&] { form.dpFee()->setText(QStringLiteral("")); },
    };
    for (const auto &edit : edits) {
        ASSERT_EQ(form.calculate(), QString());
        ASSERT_TRUE(form.showResult());
        edit();
        EXPECT_FALSE(form.showResult());
    }
}

TEST(AdjustmentCalculatorForm, BonusAndRightIssuePrices)
{
    // A bonus issue spreads the price over more shares: 550 / 1.1 is 500. A right issue also adds
    // the money paid in at 100 a share, so 50 % on 400 gives (400 + 50) / 1.5, or 300. A zero
    // price, or a percentage of zero or less, gives no result and, unlike the buy and sell forms,
    // no sentence.
    const struct {
        const char *type, *price, *percent;
        std::optional<const char *> adjusted;
    } cases[] = {
        {"Bonus Share", "550", "10", "500.00"},
        {"Right Share", "550", "10", "509.09"}, // (550 + 0.1 x 100) / 1.1
        {"Right Share", "400", "50", "300.00"},
        {"Bonus Share", "0", "10", std::nullopt},
        {"Bonus Share", "550", "0", std::nullopt},
        {"Bonus Share", "550", "-10", std::nullopt},
    };
    for (const auto &c : cases) {
        AdjustmentCalculatorForm form;
        form.setAdjustmentType(QString::fromLatin1(c.type));
        form.marketPrice()->setText(QString::fromLatin1(c.price));
        form.percentage()->setText(QString::fromLatin1(c.percent));
        EXPECT_EQ(form.calculate(), QString());
        EXPECT_EQ(form.showResult(), c.adjusted.has_value()) << c.type << c.price << c.percent;
        if (c.adjusted) {
            EXPECT_EQ(form.adjustedPrice(), QString::fromLatin1(*c.adjusted)) << c.type << c.price;
        }
    }
}

TEST(SipCalculatorForm, MonthlyPlanCompoundsOnTheBalanceBeforeEachInstalment)
{
    SipCalculatorForm form;
    form.amount()->setText(QStringLiteral("1000"));
    form.annualReturn()->setText(QStringLiteral("12"));
    form.years()->setText(QStringLiteral("1"));
    ASSERT_EQ(form.calculate(), QString());
    ASSERT_EQ(form.schedule().size(), 12);
    const auto dec = [](const char *t) { return Decimal::fromString(QString::fromLatin1(t)).value(); };
    // A yearly 12 % becomes 1 % a month, applied to the balance before the new payment. The first
    // month therefore earns nothing, the second earns 10 on 1,000 and ends at 2,010, and the third
    // earns 20.10 on that and ends at 3,030.10.
    EXPECT_EQ(form.schedule()[0], (SipCalculatorForm::ScheduleRow {1, dec("1000"), Decimal(), dec("1000")}));
    EXPECT_EQ(form.schedule()[1], (SipCalculatorForm::ScheduleRow {2, dec("1000"), dec("10"), dec("2010")}));
    EXPECT_EQ(form.schedule()[2], (SipCalculatorForm::ScheduleRow {3, dec("1000"), dec("20.1"), dec("3030.1")}));
    const QVariantMap second = form.rows()[1].toMap();
    EXPECT_EQ(second.value(QStringLiteral("returnOnInvestment")).toString(), QStringLiteral("Rs 10.00"));
    EXPECT_EQ(second.value(QStringLiteral("balanceAmount")).toString(), QStringLiteral("Rs 2,010"));
    QStringList summary;
    for (const QVariant &row : form.summary())
        summary << row.toMap().value(QStringLiteral("value")).toString();
    EXPECT_EQ(summary,
        (QStringList {QStringLiteral("Rs 12,000.00"), QStringLiteral("Rs 12,682.50"), QStringLiteral("Rs 682.50")}));
    // The footer rounds to whole rupees where the summary keeps two decimals: the return of about
    // 682.503 reads 683 here and 682.50 there.
    const QVariantMap footer = form.footer();
    EXPECT_EQ(footer.value(QStringLiteral("period")).toString(), QStringLiteral("Total"));
    EXPECT_EQ(footer.value(QStringLiteral("sipAmount")).toString(), QStringLiteral("Rs 12,000"));
    EXPECT_EQ(footer.value(QStringLiteral("returnOnInvestment")).toString(), QStringLiteral("Rs 683"));
    EXPECT_EQ(footer.value(QStringLiteral("balanceAmount")).toString(), QStringLiteral("Rs 12,683"));
}

TEST(SipCalculatorForm, PeriodsAndBounds)
{
    // The number of periods is cut down, not rounded: 2.5 years give 30 months, 2.9 yearly periods
    // give 2, and 0.05 years, or 0.6 of a month, give none. Fifty years is still allowed. A row
    // count of -1 marks a case without a result, and the huge "1e9" gives none without a sentence.
    const struct {
        const char *frequency, *years;
        qsizetype rows;
        const char *error;
    } cases[] = {
        {"Monthly", "2.5", 30, ""},
        {"Monthly", "0.05", 0, ""},
        {"Yearly", "3", 3, ""},
        {"Yearly", "2.9", 2, ""},
        {"Monthly", "50", 600, ""},
        {"Monthly", "51", -1, "Investment period can be at most 50 years"},
        {"Monthly", "1e9", -1, ""},
    };
    for (const auto &c : cases) {
        SipCalculatorForm form;
        form.setFrequency(QString::fromLatin1(c.frequency));
        form.amount()->setText(QStringLiteral("1000"));
        form.annualReturn()->setText(QStringLiteral("12"));
        form.years()->setText(QString::fromLatin1(c.years));
        EXPECT_EQ(form.calculate(), QString::fromLatin1(c.error)) << c.years;
        // Zero periods still count as a shown result with an empty schedule, so the test is for
        // zero or more, not for more than zero.
        EXPECT_EQ(form.showResult(), c.rows >= 0) << c.years;
        if (c.rows >= 0) {
            EXPECT_EQ(form.schedule().size(), c.rows) << c.frequency << c.years;
        }
    }

    SipCalculatorForm yearly;
    yearly.setFrequency(QStringLiteral("Yearly"));
    yearly.amount()->setText(QStringLiteral("1000"));
    yearly.annualReturn()->setText(QStringLiteral("10"));
    yearly.years()->setText(QStringLiteral("2"));
    ASSERT_EQ(yearly.calculate(), QString());
    EXPECT_EQ(yearly.totalExpected(), Decimal::fromInt(2100)) << "one payment a year, a year's return on the balance";
    // A form that has not been calculated has an empty footer, not one filled with zeros.
    EXPECT_TRUE(SipCalculatorForm().footer().isEmpty());
}

TEST(GrahamCalculatorForm, TwelveDecimals_NothingForNonPositiveInput)
{
    GrahamCalculatorForm form;
    form.eps()->setText(QStringLiteral("20"));
    form.bookValue()->setText(QStringLiteral("150"));
    ASSERT_EQ(form.calculate(), QString());
    // The Graham number is the square root of 22.5 x 20 x 150, that is of 67,500. With earnings of
    // -20 the product would be negative and has no real root, so the form shows nothing.
    EXPECT_EQ(form.grahamNumber(), QStringLiteral("259.807621135332"));
    form.eps()->setText(QStringLiteral("-20"));
    form.calculate();
    EXPECT_FALSE(form.showResult());
}

TEST(AveragingCalculatorForm, AveragesCountedEntries_AndKeepsOneEntry)
{
    AveragingCalculatorForm form;
    ASSERT_EQ(form.entries().size(), 2);
    // Looks the entry up again on each use, because adding and removing entries changes the list
    // and a kept pointer could outlive its entry.
    const auto entry = [&](int i) { return static_cast<AveragingEntry *>(form.entries()[i]); };
    entry(0)->units()->setText(QStringLiteral("100"));
    entry(0)->price()->setText(QStringLiteral("500"));
    entry(1)->units()->setText(QStringLiteral("50"));
    entry(1)->price()->setText(QStringLiteral("440"));
    ASSERT_EQ(form.calculate(), QString());
    EXPECT_EQ(form.totalUnits(), QStringLiteral("150"));
    // The average is weighted by units: 50,000 plus 22,000 over 150 units is 480, not the plain
    // mean of the two prices, 470.
    EXPECT_EQ(form.averagePrice(), QStringLiteral("480.00"));

    form.addEntry();
    EXPECT_FALSE(form.showResult());
    entry(2)->units()->setText(QStringLiteral("30"));
    form.calculate();
    // Had the 30 units without a price been counted, the total would be 180.
    EXPECT_EQ(form.totalUnits(), QStringLiteral("150")) << "an entry without a price counts not";

    // Removed from the back, so the lower index still names the same entry. After the second
    // removal one entry is left, and the next call must leave it in place.
    form.removeEntry(2);
    form.removeEntry(1);
    EXPECT_FALSE(form.canDelete());
    form.removeEntry(0);
    EXPECT_EQ(form.entries().size(), 1);
    entry(0)->units()->setText(QStringLiteral("12.5"));
    form.calculate();
    EXPECT_EQ(form.totalUnits(), QStringLiteral("13")) << "halfway rounds away from zero";
}
