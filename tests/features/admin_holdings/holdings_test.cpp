/*
 * Tests the holdings page below its QML: the text rules of HoldingForm, the saving and clearing
 * done by HoldingEditor, and the rows and drafts of HoldingList. The editor takes the sheet's
 * texts as a map, checks them, and writes through a notifier and a repository to a stock document
 * held in memory. Its tasks return "ok" and "message", and the tests compare these with the stored
 * document. The list tests need no database, as they hand over their stocks directly.
 */
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"
#include "features/admin_holdings/holdingeditor.h"
#include "features/admin_holdings/holdingform.h"
#include "features/admin_holdings/holdinglist.h"
#include "features/market_tools/holdinginfo.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(HoldingForm, APercentagesComplementHasTwoPlaces_AndNoneForNonNumbers)
{
    // An empty "other" means that no complement is given. For "0.125" the rest is 99.875, shown
    // with two places as 99.88. A comma is not taken as a decimal point, so "12,5" has none.
    const struct {
        const char *typed, *other;
    } cases[] = {
        {"35.5", "64.50"}, {"40", "60.00"}, {"100", "0.00"}, {"0.125", "99.88"}, {"abc", ""}, {"", ""}, {"12,5", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(
            HoldingForm::complement(QString::fromLatin1(c.typed)).value_or(QString()), QString::fromLatin1(c.other))
            << c.typed;
}

TEST(HoldingForm, StoredPercentagesOpenShortestAndShowOnePlaceOnARow)
{
    // The edited text keeps the stored precision with at least one place, and the row rounds to
    // one. 64.25 lies exactly halfway and must go up to 64.3; rounding halves to the even digit
    // would give 64.2. A missing value is empty in the sheet and a dash on the row.
    const struct {
        std::optional<double> stored;
        const char *edited, *row;
    } cases[] = {{40.0, "40.0", "40.0"}, {51.27, "51.27", "51.3"}, {0.1, "0.1", "0.1"}, {64.25, "64.25", "64.3"},
        {std::nullopt, "", "-"}};
    for (const auto &c : cases) {
        EXPECT_EQ(HoldingForm::percentText(c.stored), QString::fromLatin1(c.edited)) << c.edited;
        EXPECT_EQ(HoldingForm::rowPercent(c.stored), QString::fromLatin1(c.row)) << c.edited;
    }
}

TEST(HoldingForm, DatesReadAsTheirNepalDay_AndUnreadableOnesAsNone)
{
    // Nepal is 5:45 ahead of UTC, so 18:15:00Z is midnight there and belongs to May 1, while one
    // second earlier is still April 30. A time without a zone keeps the day it is written with. A
    // null QDate stands for no date.
    const struct {
        const char *text;
        QDate day;
    } cases[] = {{"", {}}, {"not a date", {}}, {"2020-13-40", {}}, {"2020-05-01", {2020, 5, 1}},
        {"2020-04-30T18:15:00Z", {2020, 5, 1}}, {"2020-04-30T18:14:59Z", {2020, 4, 30}},
        {"2020-05-01T10:00:00", {2020, 5, 1}}};
    for (const auto &c : cases)
        EXPECT_EQ(HoldingForm::parseDate(QString::fromLatin1(c.text)).value_or(QDate()), c.day) << c.text;
}

// Sets up the whole chain from the editor down to the database, with one stock document for it to
// change.
class HoldingEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "symbol" and "ltp" are not holding fields. They are there to show that a save or a clear
        // leaves the rest of the document alone.
        db->putDocument(QStringLiteral("stocks/NABIL"),
            {{"symbol", "NABIL"}, {"ltp", 500.0}, {"holdingPublicShares", qint64(10)},
                {"holdingPromoterShares", qint64(20)}, {"holdingPublicSharePercent", 30.0}});
    }
    // The sheet's fields as typed texts, valid unless an argument spoils them. Only the public
    // shares and the listed date vary between tests; the unlocking date stays unset, which is
    // allowed.
    static QVariantMap texts(const QString &publicShares, const QString &listed = QStringLiteral("2010-02-03"))
    {
        return {{"symbol", "NABIL"}, {"publicShares", publicShares}, {"publicPercent", "35.5"},
            {"promoterShares", "1,250,000"}, {"promoterPercent", "64.50"}, {"listedDate", listed},
            {"unlockingDate", ""}};
    }
    QVariantMap stored() const { return db->document(QStringLiteral("stocks/NABIL")).value_or(QVariantMap()); }

    // Each of these is built from one above it, so their sequence must stay: clock, database,
    // repository, notifier, editor.
    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    HoldingInfoRepository repository {db};
    HoldingInfoNotifier notifier {repository};
    HoldingEditor editor {notifier};
};

TEST_F(HoldingEditorTest, ASaveWritesTheReadNumbersAndTheNepalDay_KeepingTheOtherFields)
{
    // The spaces around 800 must be dropped, and the grouped "1,250,000" from texts() must be read
    // as 1250000.
    const QVariantMap result = test::waitFor(editor.saveTask(texts(QStringLiteral("  800 "))));
    EXPECT_EQ(result.value("message").toString(), QStringLiteral("Saved successfully"));
    ASSERT_TRUE(result.value("ok").toBool());
    const QVariantMap doc = stored();
    EXPECT_EQ(doc.value("holdingPublicShares").toLongLong(), 800);
    EXPECT_EQ(doc.value("holdingPromoterShares").toLongLong(), 1250000);
    EXPECT_DOUBLE_EQ(doc.value("holdingPublicSharePercent").toDouble(), 35.5);
    EXPECT_DOUBLE_EQ(doc.value("holdingPromoterSharePercent").toDouble(), 64.5);
    // The date is stored as a point in time. Turning it back with dayKey compares days, whatever
    // hour the save chose.
    const std::optional<QDateTime> listed = timestampToDateTime(doc.value("holdingListedDate"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(MarketTime::dayKey(*listed), QStringLiteral("2010-02-03"));
    EXPECT_TRUE(doc.value("holdingUnlockingDate").isNull()) << "an unset unlocking day is written as null";
    // The price was not among the sheet's texts; finding it shows that the save merges into the
    // document and does not replace it.
    EXPECT_DOUBLE_EQ(doc.value("ltp").toDouble(), 500.0);
    EXPECT_FALSE(editor.busy());
}

TEST_F(HoldingEditorTest, BadInputOrAnUnsetListedDay_WritesNothing_AndSaysWhy)
{
    // Taken before the attempts and compared at the end, so a partial write by any of them would
    // show.
    const QVariantMap before = stored();
    // Other fields are valid in every row, so the message must name the spoiled one and quote its
    // text. "12,5" is refused and not read as 125. A listed date that cannot be read counts as not
    // picked.
    const struct {
        QVariantMap texts;
        const char *message;
    } cases[] = {
        {texts(QStringLiteral("12,5")), "Public Shares: \"12,5\" is not a whole number"},
        {texts(QStringLiteral("abc")), "Public Shares: \"abc\" is not a whole number"},
        {texts(QStringLiteral("1.5")), "Public Shares: \"1.5\" is not a whole number"},
        {texts(QStringLiteral("10"), QString()), "Pick the listed date"},
        {texts(QStringLiteral("10"), QStringLiteral("garbage")), "Pick the listed date"},
    };
    for (const auto &c : cases) {
        const QVariantMap result = test::waitFor(editor.saveTask(c.texts));
        EXPECT_FALSE(result.value("ok").toBool()) << c.message;
        EXPECT_EQ(result.value("message").toString(), QString::fromLatin1(c.message));
    }
    QVariantMap letters = texts(QStringLiteral("10"));
    letters.insert("promoterPercent", "sixty");
    EXPECT_EQ(test::waitFor(editor.saveTask(letters)).value("message").toString(),
        QStringLiteral("Promoter %: \"sixty\" is not a number"));
    EXPECT_EQ(stored(), before);
}

TEST_F(HoldingEditorTest, FailedWritesAreReportedWithTheirText_AndAClearRemovesOnlyTheHoldingFields)
{
    db->failNext(FakeFirestore::Operation::Set, QStringLiteral("unavailable"), QStringLiteral("offline"));
    const QVariantMap failedSave = test::waitFor(editor.saveTask(texts(QStringLiteral("5"))));
    EXPECT_FALSE(failedSave.value("ok").toBool());
    EXPECT_TRUE(
        failedSave.value("message").toString().startsWith(QStringLiteral("Error: Failed to save holding info: ")))
        << failedSave.value("message").toString().toStdString();
    // The editor must be free again after a failure, not only after a success.
    EXPECT_FALSE(editor.busy());

    // Failing a read is enough to make the clear fail, so clearTask depends on reading the
    // document first.
    db->failNext(FakeFirestore::Operation::Get, QStringLiteral("unavailable"), QStringLiteral("offline"));
    const QVariantMap failedClear = test::waitFor(editor.clearTask(QStringLiteral("NABIL")));
    EXPECT_FALSE(failedClear.value("ok").toBool());
    EXPECT_TRUE(
        failedClear.value("message").toString().startsWith(QStringLiteral("Error: Failed to clear holding info: ")))
        << failedClear.value("message").toString().toStdString();
    // The fields are still there: the failed clear removed nothing.
    EXPECT_TRUE(stored().contains("holdingPublicShares"));

    // failNext spoils one operation only, so the same clear now goes through.
    const QVariantMap cleared = test::waitFor(editor.clearTask(QStringLiteral("NABIL")));
    EXPECT_EQ(cleared.value("message").toString(), QStringLiteral("Cleared"));
    const QVariantMap doc = stored();
    // Goes by the repository's own list of keys, so a holding field added there is checked here as
    // well.
    for (const QString &key : HoldingInfoRepository::holdingKeys())
        EXPECT_FALSE(doc.contains(key)) << key.toStdString();
    EXPECT_EQ(doc.value("symbol").toString(), QStringLiteral("NABIL"));
}

StockModel stock(const char *symbol, const char *company, const char *security)
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.companyName = QString::fromLatin1(company);
    s.securityName = QString::fromLatin1(security);
    return s;
}

// Reads the symbols through rowCount and data, the way a view does, so the rows are compared as
// they would be shown.
QStringList symbolsOf(const HoldingList &list)
{
    QStringList out;
    for (int i = 0; i < list.rowCount(); ++i)
        out << list.data(list.index(i), HoldingList::SymbolRole).toString();
    return out;
}

TEST(HoldingList, SearchMatchesSymbolCompanyOrSecurityName_TrimmedAndInAnyCase_InTheListsOrder)
{
    StockModel nabil = stock("NABIL", "Nabil Bank Limited", "Nabil Bank Ltd.");
    nabil.holdingPublicShares = 100;
    nabil.holdingPromoterSharePercent = 51.27;
    StockModel upper = stock("UPPER", "Upper Tamakoshi Hydropower", "");
    StockModel hidcl = stock("HIDCL", "Hydroelectricity Investment", "HIDCL Ltd");
    HoldingList list;
    list.setStocks({nabil, upper, hidcl});

    // "ltd" finds NABIL and HIDCL by their security names, as no symbol or company name here
    // contains it. "HYDRO" finds two stocks by company name. A search of spaces counts as none and
    // shows every stock.
    const struct {
        const char *search;
        QStringList symbols;
    } cases[] = {{"", {"NABIL", "UPPER", "HIDCL"}}, {"  NaB ", {"NABIL"}}, {"HYDRO", {"UPPER", "HIDCL"}},
        {"tamakoshi", {"UPPER"}}, {"ltd", {"NABIL", "HIDCL"}}, {"zzz", {}}, {"   ", {"NABIL", "UPPER", "HIDCL"}}};
    for (const auto &c : cases) {
        // One list takes all the searches in turn, so each must start from the full set of stocks
        // and not from the last result: the blank search after "zzz" brings all three back.
        list.setSearch(QString::fromLatin1(c.search));
        EXPECT_EQ(symbolsOf(list), c.symbols) << c.search;
        EXPECT_EQ(list.rowCountShown(), c.symbols.size());
    }

    list.setSearch(QString());
    const auto cell = [&](int row, int role) { return list.data(list.index(row), role); };
    EXPECT_TRUE(cell(0, HoldingList::HasInfoRole).toBool()) << "public shares alone count";
    // A missing percentage shows a dash even on a row that has holding information.
    EXPECT_EQ(cell(0, HoldingList::PublicRole).toString(), QStringLiteral("P: -%"));
    EXPECT_EQ(cell(0, HoldingList::PromoterRole).toString(), QStringLiteral("Pr: 51.3%"));
    // The security name is preferred; UPPER has an empty one, so the row below falls back to the
    // company name.
    EXPECT_EQ(cell(0, HoldingList::NameRole).toString(), QStringLiteral("Nabil Bank Ltd."));
    EXPECT_EQ(cell(1, HoldingList::NameRole).toString(), QStringLiteral("Upper Tamakoshi Hydropower"));
    EXPECT_FALSE(cell(1, HoldingList::HasInfoRole).toBool());
}

TEST(HoldingList, TheSheetOpensWithStoredTexts_AndAnUnreadableListedDayUnset)
{
    StockModel withInfo = stock("NABIL", "Nabil Bank", "");
    withInfo.holdingPublicShares = 1200;
    withInfo.holdingPublicSharePercent = 40.0;
    withInfo.holdingListedDate = QStringLiteral("not a date");
    // 18:15 UTC is midnight in Nepal, so the sheet must open with the next day, March 2.
    withInfo.holdingUnlockingDate = QStringLiteral("2026-03-01T18:15:00Z");
    StockModel percentOnly = stock("UPPER", "Upper", "");
    percentOnly.holdingPublicSharePercent = 30.0;
    percentOnly.holdingListedDate = QString();
    HoldingList list;
    list.setStocks({withInfo, percentOnly});

    const QVariantMap first = list.draft(0);
    EXPECT_TRUE(first.value("hasInfo").toBool());
    // Shares open as plain digits without separators, and a value that is not set opens as an
    // empty text.
    EXPECT_EQ(first.value("publicShares").toString(), QStringLiteral("1200"));
    EXPECT_EQ(first.value("publicPercent").toString(), QStringLiteral("40.0"));
    EXPECT_EQ(first.value("promoterShares").toString(), QString());
    EXPECT_EQ(first.value("listedDate").toString(), QString()) << "never today";
    EXPECT_EQ(first.value("unlockingDate").toString(), QStringLiteral("2026-03-02"));
    const QVariantMap second = list.draft(1);
    EXPECT_FALSE(second.value("hasInfo").toBool()) << "a percentage alone is no holding information";
    EXPECT_EQ(second.value("listedDate").toString(), QString());
    // Only rows 0 and 1 exist, so an index past the end gives an empty map.
    EXPECT_TRUE(list.draft(2).isEmpty());
}

} // namespace
