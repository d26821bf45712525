/*
 * Pins the exact texts and limits the paper trading views rely on: money and date formats, capital
 * bounds, order refusals, trimmed input and percentages. The larger tests walk a table of inputs
 * with expected texts, and the expectations don't abort, so one bad row still lets the later ones
 * run. For the capital and order checks an empty message means the input is accepted. The tests
 * share no state and can run in any order.
 */
#include "features/paper_trading/paperqml.h"
#include "features/paper_trading/paperviewchecks.h"
#include "features/paper_trading/paperviewformat.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using namespace tessaron;

TEST(PaperViewFormat, MoneyReadsTheFigureAsStoredAndShowsItInTheDeskForms)
{
    // A QML number is the double nearest the stored figure: 7332.295 and
    // 135.015 are read by their shortest text, so their ties round up as the
    // store's messages round them.
    const PaperFormatSingleton format;
    // The amount form groups digits in the Indian way, while the rupees form shortens: below a
    // thousand it stays in full, thousands get one decimal and K, lakhs two and L, so 604652.92 /
    // 100000 = 6.0465 reads 6.05 L. A plus appears only on figures that don't round to zero, and
    // -0.004 loses its minus with its digits. Text with commas is read as a number; an invalid or
    // unreadable value gives a dash.
    const struct {
        QVariant value;
        const char *amount;
        const char *signedAmount;
        const char *rupees;
        const char *signedRupees;
    } cases[] = {
        {7332.295, "Rs 7,332.30", "+Rs 7,332.30", "Rs 7.3 K", "+Rs 7.3 K"},
        {135.015, "Rs 135.02", "+Rs 135.02", "Rs 135.02", "+Rs 135.02"},
        {604652.92, "Rs 6,04,652.92", "+Rs 6,04,652.92", "Rs 6.05 L", "+Rs 6.05 L"},
        {-165536.0, "-Rs 1,65,536.00", "-Rs 1,65,536.00", "-Rs 1.66 L", "-Rs 1.66 L"},
        {-0.004, "Rs 0.00", "Rs 0.00", "Rs 0.00", "Rs 0.00"},
        {1000000, "Rs 10,00,000.00", "+Rs 10,00,000.00", "Rs 10.00 L", "+Rs 10.00 L"},
        {QStringLiteral("5,043.75"), "Rs 5,043.75", "+Rs 5,043.75", "Rs 5.0 K", "+Rs 5.0 K"},
        {QVariant(), "-", "-", "-", "-"},
        {QStringLiteral("abc"), "-", "-", "-", "-"},
    };
    for (const auto &c : cases) {
        // Names the failing row by its value; the invalid QVariant has an empty tag.
        const std::string tag = c.value.toString().toStdString();
        EXPECT_EQ(format.amount(c.value).toStdString(), c.amount) << tag;
        EXPECT_EQ(format.signedAmount(c.value).toStdString(), c.signedAmount) << tag;
        EXPECT_EQ(format.rupees(c.value).toStdString(), c.rupees) << tag;
        EXPECT_EQ(format.signedRupees(c.value).toStdString(), c.signedRupees) << tag;
    }
    // The second argument replaces the usual two decimals of a lakh figure: 300000 / 100000 = 3,
    // shown bare.
    EXPECT_EQ(format.rupees(300000, 0), u"Rs 3 L");
}

TEST(PaperViewFormat, DatesAreNepalDaysWhateverTheZoneOfTheInstant)
{
    // 19:00 UTC on 4 January is 00:45 on 5 January in Nepal.
    const QDateTime late(QDate(2025, 1, 4), QTime(19, 0), Qt::UTC);
    EXPECT_EQ(paperformat::nepalDate(late, QStringLiteral("dd MMM yyyy")), u"05 Jan 2025");
    EXPECT_EQ(paperformat::nepalDate(late, QStringLiteral("hh:mm AP")), u"12:45 AM");
    // Nepal is 5 h 45 min ahead of UTC, so 08:20 becomes 14:05 on the same day, the plain case
    // beside the one that crosses midnight.
    const QDateTime afternoon(QDate(2025, 1, 5), QTime(8, 20), Qt::UTC);
    EXPECT_EQ(paperformat::nepalDate(afternoon, QStringLiteral("hh:mm AP")), u"02:05 PM");
    EXPECT_EQ(paperformat::nepalDate(afternoon, QStringLiteral("dddd, MMM dd, yyyy")), u"Sunday, Jan 05, 2025");
    // A null instant gives empty text, not a date made from a default.
    EXPECT_EQ(paperformat::nepalDate(QDateTime(), QStringLiteral("dd MMM yyyy")), u"");
}

TEST(PaperViewChecks, CapitalLimits)
{
    // Both bounds are inclusive: 10000 and 1000000 pass, while 9999 and 1000001 fail. Grouping
    // commas are accepted, and empty text gets its own message instead of counting as a sum below
    // the minimum.
    const std::pair<const char *, const char *> cases[] = {
        {"", "Enter a valid amount"},
        {"9999", "Minimum capital is Rs 10,000"},
        {"10000", ""},
        {"10,000", ""},
        {"1000000", ""},
        {"1000001", "Maximum capital is Rs 10,00,000"},
        {"3000000", "Maximum capital is Rs 10,00,000"},
    };
    for (const auto &[text, message] : cases)
        EXPECT_EQ(paperchecks::capitalError(QString::fromLatin1(text)), QString::fromLatin1(message)) << text;
}

TEST(PaperViewChecks, TerminalOrderChecks_FirstFailingOneWins)
{
    using paperchecks::TerminalOrder;
    const auto order = [](TerminalOrder o) { return paperchecks::terminalError(o); };
    // Passes every check: a limit order for 10 units at 620, inside the band 600 to 650. A row
    // that changes one field can owe its message to that field alone.
    const TerminalOrder base {true, true, QStringLiteral("10"), true, QStringLiteral("620"), 600, 650};
    struct Case {
        const char *tag;
        TerminalOrder order;
        const char *message;
    };
    // Works on a copy, so no row sees another row's change.
    const auto with = [&](auto change) {
        TerminalOrder o = base;
        change(o);
        return o;
    };
    const Case cases[] = {
        {"valid", base, ""},
        {"no stock", with([](auto &o) {
             // Two faults at once fix the order of the checks: the missing stock must be reported
             // before the closed market.
             o.hasStock = false;
             o.marketOpen = false;
         }),
            "Please select a stock first"},
        {"closed", with([](auto &o) {
             // Likewise, the closed market must be reported before the empty quantity.
             o.marketOpen = false;
             o.quantityText.clear();
         }),
            "Market is closed. Trading is only available during market hours."},
        {"empty quantity", with([](auto &o) { o.quantityText.clear(); }), "Please enter a valid quantity"},
        {"zero quantity", with([](auto &o) { o.quantityText = QStringLiteral("0"); }), "Please enter a valid quantity"},
        {"a lone point", with([](auto &o) { o.quantityText = QStringLiteral("."); }), "Please enter a valid quantity"},
        {"half a unit", with([](auto &o) { o.quantityText = QStringLiteral("0.5"); }), ""},
        {"a trailing point", with([](auto &o) { o.quantityText = QStringLiteral("5."); }), ""},
        {"absurd quantity", with([](auto &o) { o.quantityText = QString(40, u'9'); }), "Please enter a valid quantity"},
        {"empty price", with([](auto &o) { o.priceText.clear(); }), "Please enter a valid price"},
        {"market order has no price check", with([](auto &o) {
             // The empty price refused in the row above is ignored once the order is not a limit
             // order.
             o.isLimit = false;
             o.priceText.clear();
         }),
            ""},
        {"the low bound", with([](auto &o) { o.priceText = QStringLiteral("600"); }), ""},
        {"the high bound", with([](auto &o) { o.priceText = QStringLiteral("650"); }), ""},
        {"below the band", with([](auto &o) { o.priceText = QStringLiteral("599.9"); }),
            "Price must be between Rs 600.00 - Rs 650.00"},
        {"no band without a low", with([](auto &o) {
             // A low of 0 switches the band off, so 9000 passes although the high is still 650.
             o.lowPrice = 0;
             o.priceText = QStringLiteral("9000");
         }),
            ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(order(c.order), QString::fromLatin1(c.message)) << c.tag;
}

TEST(PaperViewChecks, SheetChecks_BalanceAndSellableUnits)
{
    using paperchecks::SheetOrder;
    struct Case {
        const char *tag;
        SheetOrder order;
        const char *message;
    };
    // The SheetOrder values stand in this order: buy or sell, quantity text, whether something is
    // selected, sellable units, cost with fees, balance, and a flag for sellable units that could
    // not be read. Using up the exact limit is allowed, 40 of 40 units or 5043.75 of 5043.75
    // rupees. The unread flag wins over the unit count, so selling 5 of 40 is still held back.
    const Case cases[] = {
        {"no quantity", {true, QString(), true, 0, 0, 1000}, "Enter a valid quantity"},
        {"sell without a holding", {false, QStringLiteral("5"), false, 0, 0, 0}, "Select a holding"},
        {"sell of the sellable units", {false, QStringLiteral("40"), true, 40, 0, 0}, ""},
        {"sell past them", {false, QStringLiteral("41"), true, 40, 0, 0},
            "Insufficient sellable units. Available: 40 (some units may be in pending settlement)"},
        // Held back, not refused as 0 nor let through on the units held.
        {"sell while the sellable units are unread", {false, QStringLiteral("5"), true, 40, 0, 0, true},
            "Sellable units could not be read. Retry to check them before selling."},
        {"no quantity comes first", {false, QString(), true, 40, 0, 0, true}, "Enter a valid quantity"},
        {"buy without a stock", {true, QStringLiteral("5"), false, 0, 10, 1000}, "Select a stock"},
        {"buy of the whole balance", {true, QStringLiteral("10"), true, 0, 5043.75, 5043.75}, ""},
        {"a rupee past it", {true, QStringLiteral("10"), true, 0, 5044.75, 5043.75},
            "Insufficient balance. Required: Rs 5,044.75 (including fees)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paperchecks::sheetError(c.order), QString::fromLatin1(c.message)) << c.tag;
}

TEST(PaperViewChecks, OrderFieldsKeepTheLeadingNumber)
{
    const PaperViewChecks checks;
    // Reading stops at the first character that can't continue the number, so a second point ends
    // 1.2.3 at 1.2. A comma ends it too, unlike in the capital field, where 10,000 is read whole.
    const std::pair<const char *, const char *> cases[]
        = {{"12a", "12"}, {"1.2.3", "1.2"}, {"1,000", "1"}, {".5", ".5"}, {"abc", ""}, {"", ""}};
    for (const auto &[pasted, kept] : cases)
        EXPECT_EQ(checks.decimalInput(QString::fromLatin1(pasted)), QString::fromLatin1(kept)) << pasted;
}

TEST(PaperViewChecks, RatesAndReturnsInPerCent)
{
    const PaperViewChecks checks;
    // Fee over order value in per cent: 18 / 5000 * 100 = 0.36.
    EXPECT_EQ(checks.brokerageRate(18, 5000), u"0.36");
    EXPECT_EQ(checks.brokerageRate(1650, 500000), u"0.33");
    // A zero base gives 0.00 instead of a division by zero, here and in percentText below.
    EXPECT_EQ(checks.brokerageRate(10, 0), u"0.00");
    EXPECT_EQ(checks.percentText(-1250, 10000, 2), u"-12.50");
    // The last argument drops the sign, for callers that show the direction some other way.
    EXPECT_EQ(checks.percentText(-1250, 10000, 2, true), u"12.50");
    EXPECT_EQ(checks.percentText(35, 0, 2), u"0.00");
}

} // namespace
