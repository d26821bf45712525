/*
 * Checks the conversions between a pipeline record and the text the admin sheet works with, with
 * no database and with the time passed in. entryFields() turns a record into form fields,
 * buildEntry() turns fields back into a record or into errors, and entryRow() makes the texts of a
 * list card. buildEntry() also takes the stored record on an edit, or nullopt for a new entry, and
 * that record supplies what the form can't carry, such as times of day and hidden fields. Days
 * typed or shown are calendar days in Nepal.
 */
#include "features/admin_ipo/ipoentryform.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QDateTime Now(QDate(2025, 3, 5), QTime(4, 0), Qt::UTC);

// A form that saves as it stands, with the given fields replaced, so a case needs to name just
// what it tests. The spaces, the lower case and the comma in "1,000" are there for buildEntry() to
// tidy up.
QVariantMap filled(QVariantMap changes = {})
{
    QVariantMap fields {{"type", 3}, {"symbol", "  nabil "}, {"company", " Nabil Bank "}, {"sector", "Banking"},
        {"units", "1,000"}, {"amount", "1250000.50"}, {"issueManager", "NIBL Ace"}, {"issuePrice", ""},
        {"priceMax", ""}, {"applicationDate", "2025-03-05"}, {"dateOfSebon", "2025-02-01"}, {"openingDate", ""},
        {"closingDate", ""}};
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

QDateTime nepalMidnight(int y, int m, int d)
{
    // 20700 seconds is 5 h 45 min, Nepal's offset. Midnight on 1 February 2025 there is 18:15 UTC
    // on 31 January.
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::OffsetFromUTC, 20700).toUTC();
}

// Fills the fields the sheet does not show as well, so that comparing whole records reveals one
// lost in an edit. The issue price and update time are left at their defaults.
IpoPipelineModel stored()
{
    IpoPipelineModel m;
    m.id = "rec-1";
    m.symbol = "HIDCL";
    m.company = "Hydro Investment";
    m.sector = "Hydro";
    m.units = 500000;
    m.amount = Decimal::fromInt(50000000);
    m.issueManager = "Global IME Capital";
    m.type = IpoPipelineType::rightShare;
    // Stored at a time of day: an untouched day keeps it.
    m.applicationDate = QDateTime(QDate(2025, 1, 10), QTime(9, 30), Qt::UTC);
    // 18:30 UTC on 1 December is 00:15 on 2 December in Nepal. The day in Nepal differs from the
    // UTC day, so a mix-up of the two would move this date in an untouched edit.
    m.dateOfSebon = QDateTime(QDate(2024, 12, 1), QTime(18, 30), Qt::UTC);
    m.openingDate = nepalMidnight(2025, 2, 1);
    m.closingDate = nepalMidnight(2025, 2, 5);
    m.createdAt = QDateTime(QDate(2024, 12, 2), QTime(1, 0), Qt::UTC);
    m.createdBy = "admin-uid";
    m.priceMax = *Decimal::fromString(u"380.6");
    m.minApplyUnits = 10;
    m.maxApplyUnits = 5000;
    m.subscriptionPercent = 312.5;
    m.eps = 12.25;
    m.bookValue = 140;
    m.promoterPercent = 70;
    m.publicPercent = 30;
    m.exchange = "NEPSE";
    m.registrar = "NIBL Ace";
    m.allotmentDate = nepalMidnight(2025, 2, 20);
    m.listingDate = nepalMidnight(2025, 3, 1);
    m.categories = QVariantMap {{"general", 70}, {"staff", 5}};
    return m;
}

} // namespace

// The last three digits form one group and those before them go in pairs, so 1250000 becomes
// 12,50,000. Amounts get two decimals, units none.
TEST(IpoEntryForm, CardTexts_AmountsAndUnitsInTheAppsOneStyle_DayIsNepals)
{
    // Indian grouping and the rupee mark, as every other page writes money.
    const struct {
        const char *amount;
        qint64 units;
        const char *amountText;
        const char *unitsText;
    } cases[] = {
        {"1250000", 500000, "Rs 12,50,000.00", "5,00,000"},
        {"1250000.5", 999, "Rs 12,50,000.50", "999"},
        {"50000000", 1000, "Rs 5,00,00,000.00", "1,000"},
    };
    for (const auto &c : cases) {
        IpoPipelineModel record = stored();
        record.amount = *Decimal::fromString(QString::fromLatin1(c.amount));
        record.units = int(c.units);
        const QVariantMap row = entryRow(record);
        EXPECT_EQ(row.value("amount").toString(), QString::fromLatin1(c.amountText)) << c.amount;
        EXPECT_EQ(row.value("units").toString(), QString::fromLatin1(c.unitsText)) << c.units;
    }
    // 18:30 UTC is already the next morning in Nepal.
    EXPECT_EQ(ipoDayText(QDateTime(QDate(2025, 3, 4), QTime(18, 30), Qt::UTC)), "2025-03-05");
    // An optional date that is not set shows as empty text, not as a placeholder.
    EXPECT_EQ(ipoDayText(std::nullopt), "");
    const QVariantMap row = entryRow(stored());
    EXPECT_EQ(row.value("typeLabel"), "Right Share");
    // Stored at 09:30 UTC, which is 15:15 in Nepal, still the same day.
    EXPECT_EQ(row.value("applicationDate"), "2025-01-10");
}

TEST(IpoEntryForm, BadInput_NamesEachFieldAndBuildsNothing)
{
    // Each row spoils one field of a valid form. 3000000000 is all digits but above 2147483647,
    // the largest 32-bit int, so it has to be refused instead of wrapping round. "12,5" and "1,00"
    // have commas that don't mark a group of digits.
    const struct {
        const char *key;
        const char *text;
        const char *message;
    } cases[] {{"symbol", "", "Required"}, {"issueManager", "", "Required"}, {"units", "", "Required"},
        {"units", "12a", "\"12a\" is not a whole number"}, {"units", "1.5", "\"1.5\" is not a whole number"},
        {"units", "-3", "\"-3\" is not a whole number"},
        {"units", "3000000000", "\"3000000000\" is not a whole number"}, {"amount", "12,5", "\"12,5\" is not a number"},
        {"issuePrice", "abc", "\"abc\" is not a number"}, {"priceMax", "1,00", "\"1,00\" is not a number"}};
    for (const auto &c : cases) {
        const EntryOutcome out = buildEntry(filled({{c.key, c.text}}), std::nullopt, Now);
        // One bad field is enough for there to be no record at all, so a caller can't save a
        // half-read form.
        EXPECT_FALSE(out.record) << c.key << " " << c.text;
        EXPECT_EQ(out.errors.value(QLatin1String(c.key)).toString(), QLatin1String(c.message))
            << c.key << " " << c.text;
        // Exactly one error: the valid fields must not be blamed along with the bad one.
        EXPECT_EQ(out.errors.size(), 1) << c.key << " " << c.text;
    }
}

TEST(IpoEntryForm, NewEntry_TrimsUpperCasesAndReadsEmptyPlainInputsAsZero)
{
    // An amount of spaces and an empty issue price both count as zero, whereas empty units are
    // refused as "Required" in the test above.
    const EntryOutcome out = buildEntry(filled({{"amount", "   "}}), std::nullopt, Now);
    ASSERT_TRUE(out.record);
    const IpoPipelineModel &r = *out.record;
    EXPECT_EQ(r.symbol, "NABIL");
    EXPECT_EQ(r.company, "Nabil Bank");
    EXPECT_EQ(r.units, 1000);
    EXPECT_EQ(r.amount, Decimal());
    EXPECT_EQ(r.issuePrice, Decimal());
    EXPECT_EQ(r.type, IpoPipelineType::rightShare);
    // The typed day becomes its midnight in Nepal, here 4 March 2025 18:15 UTC.
    EXPECT_EQ(r.applicationDate, nepalMidnight(2025, 3, 5));
    EXPECT_FALSE(r.openingDate);
    EXPECT_TRUE(r.createdBy.isEmpty());
    EXPECT_EQ(r.createdAt, Now);
    // Nothing was stored before, so an empty optional date in a new entry is not reported as
    // cleared.
    EXPECT_TRUE(out.cleared.isEmpty());
}

TEST(IpoEntryForm, ClosingDate_MustNotPrecedeOpening)
{
    // Opening and closing on the same day is allowed, and the order is checked just when both days
    // are filled in. The problem is reported in dateError, as it belongs to the pair and not to
    // one field.
    const struct {
        const char *opening;
        const char *closing;
        bool saves;
    } cases[] {{"2025-03-10", "2025-03-10", true}, {"2025-03-10", "2025-03-12", true},
        {"2025-03-10", "2025-03-09", false}, {"", "2025-03-09", true}, {"2025-03-10", "", true}};
    for (const auto &c : cases) {
        const EntryOutcome out
            = buildEntry(filled({{"openingDate", c.opening}, {"closingDate", c.closing}}), std::nullopt, Now);
        EXPECT_EQ(out.record.has_value(), c.saves) << c.opening << " " << c.closing;
        EXPECT_EQ(out.dateError.isEmpty(), c.saves) << c.opening << " " << c.closing;
    }
    EXPECT_EQ(
        buildEntry(filled({{"openingDate", "2025-03-10"}, {"closingDate", "2025-03-09"}}), std::nullopt, Now).dateError,
        "Closing date must be on or after opening date");
}

TEST(IpoEntryForm, UntouchedEdit_GivesBackTheStoredRecord_ButItsUpdateTime)
{
    const IpoPipelineModel before = stored();
    const QVariantMap fields = entryFields(before, Now);
    // The form's amount is plain text without grouping or currency mark, unlike the card's. A zero
    // issue price is shown as an empty input, and since empty reads back as zero the round trip
    // holds.
    EXPECT_EQ(fields.value("amount"), "50000000.0");
    EXPECT_EQ(fields.value("issuePrice"), "");
    EXPECT_EQ(fields.value("priceMax"), "380.6");
    EXPECT_EQ(fields.value("type"), 3);
    const EntryOutcome out = buildEntry(fields, before, Now);
    ASSERT_TRUE(out.record);
    IpoPipelineModel expected = before;
    expected.updatedAt = Now;
    // Whole records are compared, so this covers the hidden fields and the stored times of day,
    // which the form's plain days can't express.
    EXPECT_EQ(*out.record, expected);
    EXPECT_TRUE(out.cleared.isEmpty());
}

TEST(IpoEntryForm, Edit_ClearedAndMovedDays)
{
    const IpoPipelineModel before = stored();
    QVariantMap fields = entryFields(before, Now);
    fields.insert("closingDate", "");
    fields.insert("applicationDate", "2025-01-12");
    const EntryOutcome out = buildEntry(fields, before, Now);
    ASSERT_TRUE(out.record);
    // The built record just lacks a closing date, so the outcome also names the field, telling the
    // caller that a stored value has to be removed.
    EXPECT_EQ(out.cleared, QStringList {"closingDate"});
    EXPECT_FALSE(out.record->closingDate);
    EXPECT_EQ(out.record->openingDate, before.openingDate);
    // A moved day gets Nepal's midnight, 11 January 18:15 UTC, and loses the stored 09:30. The
    // untouched days below and above keep their exact stored times.
    EXPECT_EQ(out.record->applicationDate, nepalMidnight(2025, 1, 12));
    EXPECT_EQ(out.record->dateOfSebon, before.dateOfSebon);
}
