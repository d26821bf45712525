/*
 * Checks how a hand-entered stock transaction is validated, charged and written, and how its
 * amounts and dates become text. Table tests pass raw field text to the static TransactionEntry
 * functions; the form tests fill a TransactionEntryForm, wait for submit and then look at the
 * answer map and at what reached a RecordingTarget. The answer carries ok and message, while field
 * errors stay on the form. A FakeClock supplies the time, so ids and dates can be compared
 * exactly.
 */
#include "asynctesting.h"
#include "fakeclock.h"
#include "features/portfolio_transactions/transactionentry.h"
#include "features/portfolio_transactions/transactionformat.h"
#include "market/repositories/portfolioexception.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// The text has to parse as a number, because the result is dereferenced directly. Going through
// text keeps 99.99 exact, which a double cannot.
Decimal dec(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// Stands in for the store behind the form. Each call is recorded before the failure text is looked
// at, so a rejected write still shows up in its list; with failure empty the write succeeds.
class RecordingTarget final : public TransactionEntryTarget {
public:
    QCoro::Task<> addTransaction(StockTransaction transaction) override
    {
        added.append(transaction);
        if (!failure.isEmpty())
            throw PortfolioException(failure);
        // Having co_return makes this a coroutine, so the exception above is kept in the task and
        // rethrown to whoever awaits it instead of leaving the call directly.
        co_return;
    }
    QCoro::Task<> updateTransaction(StockTransaction transaction) override
    {
        updated.append(transaction);
        if (!failure.isEmpty())
            throw PortfolioException(failure);
        co_return;
    }
    QList<StockTransaction> added;
    QList<StockTransaction> updated;
    QString failure;
};

TEST(TransactionEntry, FieldChecks)
{
    // The same text goes through both checks, hence two messages per row. Exponent form such as
    // 1e3 is refused like letters, while surrounding spaces and a missing leading zero are
    // accepted.
    struct Case {
        const char *text;
        const char *units;
        const char *price;
    };
    const Case cases[] = {
        {"", "Please enter a value", "Please enter a price"},
        {"abc", "Please enter a valid number", "Please enter a valid price"},
        {"12a", "Please enter a valid number", "Please enter a valid price"},
        {"1e3", "Please enter a valid number", "Please enter a valid price"},
        {"10", "", ""},
        {"10.5", "", ""},
        {" 500 ", "", ""},
        {".5", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TransactionEntry::unitsError(QString::fromLatin1(c.text)), QString::fromLatin1(c.units)) << c.text;
        EXPECT_EQ(TransactionEntry::priceError(QString::fromLatin1(c.text)), QString::fromLatin1(c.price)) << c.text;
    }
}

// The broker and SEBON fees scale with units times price, while the DP charge is a flat 25. For
// 50,000 the rates work out at 0.36 % and 0.015 %; at 1,100 the broker share would be 3.96, so the
// minimum of 10 applies. Sells pay the same as buys, and input that cannot be priced gives 0
// instead of an error.
TEST(TransactionEntry, ChargesPreviewIsTheExactTotalAtTwoPlaces)
{
    using T = TransactionType;
    using S = TransactionSource;
    struct Case {
        const char *name;
        T type;
        S source;
        const char *units;
        const char *price;
        const char *preview;
    };
    const Case cases[] = {
        // 180.00 broker + 7.50 SEBON + 25 DP.
        {"buy of Rs 50,000", T::Buy, S::SecondaryBuy, "100", "500", "212.50"},
        {"sell of Rs 50,000, no tax", T::Sell, S::SecondaryBuy, "100", "500", "212.50"},
        // The minimum Rs 10 broker fee: 10 + 0.15 + 25.
        {"buy of Rs 1,000", T::Buy, S::SecondaryBuy, "10", "100", "35.15"},
        // 10 + 0.165 + 25 = 35.165, shown at two places half away from zero.
        {"buy of Rs 1,100", T::Buy, S::Rights, "11", "100", "35.17"},
        {"IPO", T::Buy, S::Ipo, "100", "500", "0"},
        {"dividend", T::Dividend, S::SecondaryBuy, "100", "500", "0"},
        {"bonus", T::Bonus, S::SecondaryBuy, "100", "500", "0"},
        {"letters in units", T::Buy, S::SecondaryBuy, "abc", "500", "0"},
        {"empty price", T::Sell, S::SecondaryBuy, "10", "", "0"},
        {"negative amount", T::Buy, S::SecondaryBuy, "-10", "500", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransactionEntry::commissionPreview(
                      c.type, c.source, QString::fromLatin1(c.units), QString::fromLatin1(c.price)),
            QString::fromLatin1(c.preview))
            << c.name;
}

TEST(TransactionEntryForm, TypeAndSourceChangesRecomputeFromTheTypedFields)
{
    test::FakeClock clock;
    RecordingTarget target;
    TransactionEntryForm form(clock, target);
    form.setUnitsText(QStringLiteral("100"));
    form.setPriceText(QStringLiteral("500"));
    EXPECT_EQ(form.commissionText(), QStringLiteral("212.50"));
    EXPECT_EQ(form.commissionShown(), QStringLiteral("Rs 212.50"));
    // 10,000 units at 500 make 5,000,000. The pattern fixes the grouping and the two decimals but
    // not the amount, so the test does not depend on the rate charged for large trades.
    form.setUnitsText(QStringLiteral("10000"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Rs \\d{1,2},\\d{3}\\.\\d{2}$")).match(form.commissionShown()).hasMatch())
        << "shown grouped: " << form.commissionShown().toStdString();
    form.setUnitsText(QStringLiteral("100"));
    form.setType(TransactionType::Dividend);
    EXPECT_EQ(form.commissionText(), QStringLiteral("0"));
    form.setType(TransactionType::Sell);
    EXPECT_EQ(form.commissionText(), QStringLiteral("212.50")) << "back from dividend, the typed fields count again";
    form.setType(TransactionType::Buy);
    form.setSource(TransactionSource::Ipo);
    EXPECT_EQ(form.commissionText(), QStringLiteral("0"));
    form.setSource(TransactionSource::Auction);
    EXPECT_EQ(form.commissionText(), QStringLiteral("212.50"));
    form.setType(TransactionType::Sell);
    form.setType(TransactionType::Buy);
    EXPECT_EQ(form.source(), TransactionSource::Auction) << "leaving buy keeps the chosen source";
}

StockTransaction recorded()
{
    StockTransaction record;
    record.id = QStringLiteral("tx-7");
    record.symbol = QStringLiteral("NABIL");
    record.portfolioId = QStringLiteral("p1");
    record.type = TransactionType::Sell;
    record.units = dec("10");
    record.price = dec("1234.5");
    // 20700 seconds is Nepal's offset of 5 h 45 min, so this moment is 04:15 UTC on the same day.
    record.date = QDateTime(QDate(2024, 3, 5), QTime(10, 0), QTimeZone(20700));
    record.commission = dec("99.99");
    record.reason = QStringLiteral("took profit");
    record.cgtRate = dec("0.05");
    record.customWacc = dec("700.125");
    return record;
}

// After startEdit, submit goes to updateTransaction instead of addTransaction. The order of the
// steps matters: the record is submitted before the tax choice is touched, because that choice
// recomputes the charges and the stored 99.99 would no longer be written.
TEST(TransactionEntryForm, EditPrefillsTheRecordAndKeepsItsStoredCharges)
{
    test::FakeClock clock;
    RecordingTarget target;
    TransactionEntryForm form(clock, target);
    form.setPortfolioId(QStringLiteral("p1"));
    form.startEdit(recorded());
    EXPECT_TRUE(form.editing());
    EXPECT_EQ(form.type(), TransactionType::Sell);
    EXPECT_EQ(form.source(), TransactionSource::SecondaryBuy) << "a sell has no source";
    EXPECT_EQ(form.unitsText(), QStringLiteral("10.0"));
    EXPECT_EQ(form.priceText(), QStringLiteral("1234.5"));
    EXPECT_EQ(form.commissionText(), QStringLiteral("99.99")) << "stored charges stay until something is touched";
    EXPECT_EQ(form.customWaccText(), QStringLiteral("700.13"));
    EXPECT_EQ(form.dateText(), QStringLiteral("Mar 05, 2024"));
    EXPECT_TRUE(form.lowerCgt());
    EXPECT_EQ(form.symbol(), QStringLiteral("NABIL"));
    form.chooseStock(QStringLiteral("NICA"));
    EXPECT_EQ(form.symbol(), QStringLiteral("NABIL")) << "a recorded transaction keeps its stock";

    const QVariantMap answer = waitFor(form.submit());
    EXPECT_TRUE(answer.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QStringLiteral("Transaction updated successfully"));
    ASSERT_EQ(target.updated.size(), 1);
    EXPECT_TRUE(target.added.isEmpty());
    StockTransaction expected = recorded();
    expected.customWacc = dec("700.13"); // the field shows two places
    EXPECT_EQ(target.updated.first(), expected) << target.updated.first().toString().toStdString();

    form.setType(TransactionType::Sell);
    EXPECT_EQ(form.commissionText(), QStringLiteral("99.99")) << "tapping the chosen type changes nothing";
    // 12,345 at 0.36 % is 44.442 and at 0.015 % is 1.85175; with the flat 25 that makes 71.29375,
    // shown as 71.29.
    form.chooseCgt(false);
    EXPECT_EQ(form.commissionText(), QStringLiteral("71.29")) << "a tax choice reruns the preview";
}

// Custom WACC and the lower tax rate are entered for each row but stored for a sell alone: the buy
// row with 700 and the lower rate still expects 0.075 and no WACC. A bonus drops its price, so 900
// is stored as 0, and a source is kept for buys only.
TEST(TransactionEntryForm, SubmitBuildsEachTypeAsStored)
{
    using T = TransactionType;
    using S = TransactionSource;
    struct Case {
        const char *name;
        T type;
        S source;
        const char *units;
        const char *price;
        const char *wacc;
        bool lowerCgt;
        const char *price2;
        const char *commission;
        std::optional<S> storedSource;
        const char *cgt;
        // Without a value when the record must have no WACC. That covers text that is not a
        // number: abc is dropped and the submission still succeeds, unlike letters in units or
        // price.
        std::optional<const char *> customWacc;
    };
    const Case cases[] = {
        {"buy", T::Buy, S::SecondaryBuy, "100", "500", "700", true, "500", "212.5", S::SecondaryBuy, "0.075", {}},
        {"IPO buy", T::Buy, S::Ipo, "10", "100", "", false, "100", "0", S::Ipo, "0.075", {}},
        {"bonus", T::Bonus, S::Rights, "5", "900", "", false, "0", "0", {}, "0.075", {}},
        {"dividend", T::Dividend, S::SecondaryBuy, "500", "2", "", true, "2", "0", {}, "0.075", {}},
        {"sell at 5 %", T::Sell, S::Ipo, "10", "100", "  700  ", true, "100", "35.15", {}, "0.05", "700"},
        {"sell, letters in WACC", T::Sell, S::SecondaryBuy, "10", "100", "abc", false, "100", "35.15", {}, "0.075",
            std::nullopt},
    };
    for (const Case &c : cases) {
        test::FakeClock clock;
        RecordingTarget target;
        TransactionEntryForm form(clock, target);
        form.setPortfolioId(QStringLiteral("p1"));
        form.chooseStock(QStringLiteral("NABIL"));
        // The sell-only fields are typed while the type is sell.
        form.setType(T::Sell);
        form.setCustomWaccText(QString::fromLatin1(c.wacc));
        form.chooseCgt(c.lowerCgt);
        // The first call leaves sell for the row's own type before the source is chosen; the
        // second names the type already set and must leave that choice alone.
        form.setType(c.type);
        form.setSource(c.source);
        form.setType(c.type);
        form.setUnitsText(QString::fromLatin1(c.units));
        form.setPriceText(QString::fromLatin1(c.price));
        form.setReason(QStringLiteral(" note "));
        const QVariantMap answer = waitFor(form.submit());
        EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QStringLiteral("Transaction added successfully"))
            << c.name;
        ASSERT_EQ(target.added.size(), 1) << c.name;
        const StockTransaction &stored = target.added.first();
        EXPECT_EQ(stored.id, QString::number(clock.now().toMSecsSinceEpoch())) << c.name;
        EXPECT_EQ(stored.symbol, QStringLiteral("NABIL")) << c.name;
        EXPECT_EQ(stored.portfolioId, QStringLiteral("p1")) << c.name;
        EXPECT_EQ(stored.type, c.type) << c.name;
        EXPECT_EQ(stored.units, dec(c.units)) << c.name;
        EXPECT_EQ(stored.price, dec(c.price2)) << c.name;
        EXPECT_EQ(stored.commission, dec(c.commission)) << c.name;
        EXPECT_EQ(stored.source, c.storedSource) << c.name;
        EXPECT_EQ(stored.cgtRate, dec(c.cgt)) << c.name;
        EXPECT_EQ(stored.customWacc.has_value(), c.customWacc.has_value()) << c.name;
        // The presence check above does not stop the test on a mismatch, so both sides are tested
        // before being dereferenced.
        if (c.customWacc && stored.customWacc) {
            EXPECT_EQ(*stored.customWacc, dec(*c.customWacc)) << c.name;
        }
        EXPECT_EQ(stored.reason, QStringLiteral(" note ")) << c.name;
        EXPECT_EQ(stored.date, clock.now()) << c.name;
    }
}

// There are two kinds of refusal: a bad field leaves message empty and puts its text on the form,
// while a missing stock is reported in message and leaves both field errors empty. Either way ok
// is false and nothing is added.
TEST(TransactionEntryForm, InvalidFieldsOrNoStockWriteNothing)
{
    struct Case {
        const char *name;
        const char *symbol;
        TransactionType type;
        const char *units;
        const char *price;
        const char *message;
        const char *unitsError;
        const char *priceError;
    };
    const Case cases[] = {
        {"empty units", "NABIL", TransactionType::Buy, "", "500", "", "Please enter a value", ""},
        {"letters in units", "NABIL", TransactionType::Buy, "abc", "500", "", "Please enter a valid number", ""},
        {"empty price", "NABIL", TransactionType::Sell, "10", "", "", "", "Please enter a price"},
        {"letters in price", "NABIL", TransactionType::Dividend, "10", "x", "", "", "Please enter a valid price"},
        {"no stock", "", TransactionType::Buy, "10", "500", "Please select a stock", "", ""},
    };
    for (const Case &c : cases) {
        test::FakeClock clock;
        RecordingTarget target;
        TransactionEntryForm form(clock, target);
        form.chooseStock(QString::fromLatin1(c.symbol));
        form.setType(c.type);
        // An empty column skips the setter, so the row covers a field never touched instead of one
        // set to empty text.
        if (*c.units)
            form.setUnitsText(QString::fromLatin1(c.units));
        if (*c.price)
            form.setPriceText(QString::fromLatin1(c.price));
        // The form checks its fields on a submission only, not while typing.
        EXPECT_EQ(form.unitsError(), QString()) << c.name;
        EXPECT_EQ(form.priceError(), QString()) << c.name;
        const QVariantMap answer = waitFor(form.submit());
        EXPECT_FALSE(answer.value(QStringLiteral("ok")).toBool()) << c.name;
        EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(form.unitsError(), QString::fromLatin1(c.unitsError)) << c.name;
        EXPECT_EQ(form.priceError(), QString::fromLatin1(c.priceError)) << c.name;
        EXPECT_TRUE(target.added.isEmpty()) << c.name;
        // After a submission the units are checked again on an edit. The row with abc held an
        // error until this call; rows without one must stay without.
        form.setUnitsText(QStringLiteral("7"));
        EXPECT_EQ(form.unitsError(), QString()) << c.name << ": once checked, a mended field drops its message";
    }
    // A bonus has no price to check.
    test::FakeClock clock;
    RecordingTarget target;
    TransactionEntryForm bonus(clock, target);
    bonus.chooseStock(QStringLiteral("NABIL"));
    bonus.setType(TransactionType::Bonus);
    bonus.setUnitsText(QStringLiteral("5"));
    EXPECT_TRUE(waitFor(bonus.submit()).value(QStringLiteral("ok")).toBool());
}

// The target throws while submit awaits it, and the form turns the exception into ok false with a
// message that contains the exception's text. Fields and charges stay, so the entry can be
// submitted again.
TEST(TransactionEntryForm, AFailedWriteKeepsEverythingTyped)
{
    test::FakeClock clock;
    RecordingTarget target;
    target.failure = QStringLiteral("Failed to add transaction: offline");
    TransactionEntryForm form(clock, target);
    form.chooseStock(QStringLiteral("NABIL"));
    form.setUnitsText(QStringLiteral("10"));
    form.setPriceText(QStringLiteral("100"));
    const QVariantMap answer = waitFor(form.submit());
    EXPECT_FALSE(answer.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(
        answer.value(QStringLiteral("message")).toString().startsWith(QStringLiteral("Error adding transaction: ")));
    EXPECT_TRUE(answer.value(QStringLiteral("message")).toString().contains(QStringLiteral("offline")));
    EXPECT_EQ(form.unitsText(), QStringLiteral("10"));
    EXPECT_EQ(form.priceText(), QStringLiteral("100"));
    EXPECT_EQ(form.commissionText(), QStringLiteral("35.15"));
}

TEST(TransactionEntryForm, APickedDayReplacesTheDateOnlyWhenItDiffers)
{
    test::FakeClock clock(QDateTime(QDate(2025, 3, 5), QTime(4, 0), Qt::UTC));
    RecordingTarget target;
    TransactionEntryForm form(clock, target);
    const QDateTime start = form.date();
    form.pickDay(QDate());
    EXPECT_EQ(form.date(), start);
    // The comparison is between moments, not calendar days: 04:00 UTC is 09:45 in Nepal, which
    // differs from midnight on 5 March and is replaced. The second pick of that day finds nothing
    // to change.
    form.pickDay(QDate(2025, 3, 5));
    const QDateTime midnight(QDate(2025, 3, 5), QTime(0, 0), QTimeZone(20700));
    EXPECT_EQ(form.date(), midnight) << "the same day with a time of day still becomes midnight";
    form.pickDay(QDate(2025, 3, 5));
    EXPECT_EQ(form.date(), midnight);
    form.pickDay(QDate(2024, 3, 5));
    EXPECT_EQ(form.dateText(), QStringLiteral("Mar 05, 2024"));
}

// Money is rounded to two places, half away from zero, so 1234567.005 ends in .01. Digits are
// grouped as the last three and then in pairs, giving 12,34,567, and a minus sign goes before Rs.
TEST(TransactionFormat, MoneyUnitsAndDeleteMessages)
{
    EXPECT_EQ(TransactionFormat::money(dec("12345")), QStringLiteral("Rs 12,345.00"));
    EXPECT_EQ(TransactionFormat::money(dec("1234567.005")), QStringLiteral("Rs 12,34,567.01"));
    EXPECT_EQ(TransactionFormat::money(dec("-999.994")), QStringLiteral("-Rs 999.99"));
    EXPECT_EQ(TransactionFormat::money(dec("100")), QStringLiteral("Rs 100.00"));
    EXPECT_EQ(TransactionFormat::units(dec("10")), QStringLiteral("10.0"));
    EXPECT_EQ(TransactionFormat::units(dec("12.25")), QStringLiteral("12.25"));
    // Nepal's day, not UTC's: 20:00 UTC is the next morning there.
    EXPECT_EQ(TransactionFormat::longDate(QDateTime(QDate(2024, 3, 4), QTime(20, 0), Qt::UTC)),
        QStringLiteral("March 05, 2024"));

    StockTransaction buy = recorded();
    buy.type = TransactionType::Buy;
    // The delete message cuts units to a whole number instead of rounding: 12.9 reads as 12, for
    // the buy and the bonus alike.
    buy.units = dec("12.9");
    buy.price = dec("1234.5");
    const QString tail = QStringLiteral("\n\nYour portfolio will be recalculated. This action cannot be undone.");
    EXPECT_EQ(TransactionFormat::deleteMessage(buy),
        QStringLiteral("Delete Buy transaction from Mar 05, 2024?\n\n12 units @ Rs 1,234.50") + tail);
    StockTransaction dividend = buy;
    dividend.type = TransactionType::Dividend;
    // A dividend shows one amount in place of units and price: 1500 times 2.5 is 3,750.00.
    dividend.units = dec("1500");
    dividend.price = dec("2.5");
    EXPECT_EQ(TransactionFormat::deleteMessage(dividend),
        QStringLiteral("Delete Dividend transaction from Mar 05, 2024?\n\nRs 3,750.00") + tail);
    StockTransaction bonus = buy;
    bonus.type = TransactionType::Bonus;
    EXPECT_EQ(TransactionFormat::deleteMessage(bonus),
        QStringLiteral("Delete Bonus transaction from Mar 05, 2024?\n\n12 bonus units") + tail);
}

} // namespace
} // namespace tessaron
