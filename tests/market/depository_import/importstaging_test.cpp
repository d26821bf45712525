/*
 * Checks the step between fetched depository rows and stored portfolio entries, using rows built
 * in memory with no network or storage. Staged rows are compared with the reported balances,
 * counted in a preview, and turned into transactions whose reason text carries the row's key. That
 * key is the link back: it is read out of stored transactions to recognise rows that were imported
 * before. Charges and the capital gains rate are worked out as a row is converted, and the rate
 * needs the whole list of staged rows because it depends on earlier ones.
 */
#include "importtesting.h"

#include "market/depository_import/importstaging.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace importtesting;

// Builds a row with just enough set for these tests. A sale has no source, while the other types
// get SecondaryBuy, even a bonus, so a test that cares about the source sets it afterwards. The
// default price of 0 makes the confidence Missing, which is what the preview counts as needing a
// price.
StagedTransaction staged(const char *symbol, TransactionType type, const char *units, QDate day = QDate(2024, 1, 1),
    const char *price = "0", bool imported = false)
{
    StagedTransaction row;
    row.symbol = QString::fromLatin1(symbol);
    row.name = row.symbol;
    row.type = type;
    row.units = dec(units);
    row.date = nepalMidnight(day);
    row.price = dec(price);
    row.source = type == TransactionType::Sell ? std::nullopt : std::optional(TransactionSource::SecondaryBuy);
    // Symbol and day alone form this key, so two rows of one symbol on the same day would share
    // it; the tests here use different days.
    row.key = row.symbol + QLatin1Char('|') + row.date.toString(Qt::ISODate);
    row.confidence = row.price > Decimal() ? PriceConfidence::Actual : PriceConfidence::Missing;
    row.alreadyImported = imported;
    return row;
}

TEST(ImportConflict, MessagesWriteWholeUnitsBare_AndOthersWithTwoDecimals)
{
    struct Case {
        ConflictKind kind;
        const char *existing;
        const char *incoming;
        const char *balance;
        const char *message;
    };
    // Each message adds existing and incoming units itself: 10 + 5 gives the 15 set against a
    // balance of 12. Rounding is for display and is applied to each figure separately, so 3 +
    // 0.333 reads 3.33 and the added 0.333 reads 0.33, while the whole 3 stays bare.
    const Case cases[] = {
        {ConflictKind::UnitsWillNotMatch, "10", "5", "12",
            "After importing, ABC would show 15 units but MeroShare says 12."},
        {ConflictKind::UnitsWillNotMatch, "10", "2.5", "12",
            "After importing, ABC would show 12.50 units but MeroShare says 12."},
        {ConflictKind::ManualEntriesExist, "3", "7", "0",
            "You already added ABC by hand. Importing will add 7 more units on top of your 3, giving 10."},
        {ConflictKind::ManualEntriesExist, "3", "0.333", "0",
            "You already added ABC by hand. Importing will add 0.33 more units on top of your 3, giving 3.33."},
    };
    for (const Case &c : cases) {
        const ImportConflict conflict {QStringLiteral("ABC"), c.kind, dec(c.existing), dec(c.incoming), dec(c.balance)};
        EXPECT_EQ(conflict.message(), QString::fromLatin1(c.message));
    }
}

TEST(ImportReconciler, HistoryAgainstBalances_BySymbol_WithinAHundredth)
{
    // The margin is exclusive: CLOSE is 0.005 away from its balance and matches, OFF is exactly
    // 0.01 away and does not. SOLD nets 20 - 20 = 0 although its sale is already imported, so
    // imported rows must stay in the history; leaving them out would show 20 units still held.
    const QList<StagedTransaction> rows {
        staged("MATCH", TransactionType::Buy, "100"),
        staged("CLOSE", TransactionType::Buy, "100.005"),
        staged("OFF", TransactionType::Buy, "100.01"),
        staged("SOLD", TransactionType::Buy, "20"),
        staged("SOLD", TransactionType::Sell, "20", QDate(2024, 2, 1), "0", true),
        staged("BONUS", TransactionType::Bonus, "5"),
    };
    // The order is deliberately not alphabetical, as the entries are expected sorted by symbol.
    // OFF is listed as 1 and then 100, and adding the two would give 101. ZERO has neither units
    // nor history and yields no entry, while ONLYMS has units without history and does.
    const QList<MeroSharePortfolioRow> holdings {
        {QStringLiteral("OFF"), dec("1")},
        {QStringLiteral("CLOSE"), dec("100")},
        {QStringLiteral("MATCH"), dec("100")},
        {QStringLiteral("OFF"), dec("100")}, // a later row of a symbol replaces the earlier
        {QStringLiteral("ONLYMS"), dec("7")},
        {QStringLiteral("ZERO"), dec("0")},
    };
    const QList<ReconciliationEntry> entries = ImportReconciler::reconcile(holdings, rows);
    // Each entry is flattened to one line of text, so a single comparison covers order, both unit
    // figures and the verdict, and a failure prints the whole list.
    QStringList seen;
    for (const ReconciliationEntry &entry : entries)
        seen.append(entry.symbol + QLatin1Char('=') + entry.historyUnits.toString() + QLatin1Char('/')
            + entry.meroShareUnits.toString() + (entry.matches() ? QStringLiteral(" ok") : QStringLiteral(" off")));
    EXPECT_EQ(seen,
        (QStringList {QStringLiteral("BONUS=5/0 off"), QStringLiteral("CLOSE=100.005/100 ok"),
            QStringLiteral("MATCH=100/100 ok"), QStringLiteral("OFF=100.01/100 off"),
            QStringLiteral("ONLYMS=0/7 off")}))
        << "a symbol sold down to nothing and not listed gives no entry";

    ImportPreview preview;
    preview.reconciliation = entries;
    // BONUS, OFF and ONLYMS are the three. A bonus missing from the balances counts as a mismatch
    // just as a wrong number does.
    EXPECT_EQ(preview.mismatches().size(), 3);
    EXPECT_FALSE(preview.isClean());
}

TEST(ImportPreview, CountsLeaveOutWhatIsAlreadyImported)
{
    ImportPreview preview;
    // Both rows have a price of 0, yet neither is reported as needing one, because rows already
    // imported are left out before prices are looked at.
    preview.staged = {staged("ABC", TransactionType::Buy, "10", QDate(2024, 1, 1), "0", true),
        staged("ABC", TransactionType::Sell, "5", QDate(2024, 2, 1), "0", true)};
    EXPECT_TRUE(preview.newTransactions().isEmpty());
    EXPECT_EQ(preview.symbolCount(), 0);
    EXPECT_EQ(preview.duplicateCount(), 2);
    EXPECT_TRUE(preview.needsPrice().isEmpty());

    // Three new rows over two symbols: ABC adds nothing to the symbol count, since its rows are
    // all imported. Two need a price, the first XYZ row and the DEF bonus, because the helper
    // marks a price of 0 as Missing; the XYZ row at 450 does not.
    preview.staged.append(staged("XYZ", TransactionType::Buy, "1"));
    preview.staged.append(staged("XYZ", TransactionType::Buy, "2", QDate(2024, 3, 1), "450"));
    preview.staged.append(staged("DEF", TransactionType::Bonus, "3"));
    EXPECT_EQ(preview.newTransactions().size(), 3);
    EXPECT_EQ(preview.symbolCount(), 2);
    EXPECT_EQ(preview.needsPrice().size(), 2);
    EXPECT_FALSE(preview.needsConfirmation());
    // Missing prices did not ask for confirmation above; a single conflict is enough to do so.
    preview.conflicts.append({QStringLiteral("XYZ"), ConflictKind::ManualEntriesExist, dec("1"), dec("3"), {}});
    EXPECT_TRUE(preview.needsConfirmation());
}

TEST(ImportKeys, StoredKeysAreTheTrimmedTextAfterTheFirstMarker)
{
    QList<StockTransaction> stored;
    // Four reasons yield three keys, as the text without a marker gives none. Cutting at the first
    // marker matters for the third: the rest is kept whole, so a second marker becomes part of the
    // key. Spaces around the key are dropped, or the first one would not equal the key computed
    // for the same row later.
    for (const char *reason : {"MeroShare #ms:  ABC|2024-03-04|10.00|C|ON-CR  ", "Added manually",
             "bought on a tip #ms:tip #ms:second", "TMS file #ms:file:0123456789ab:holding:ABC"}) {
        StockTransaction transaction;
        transaction.reason = QString::fromLatin1(reason);
        stored.append(transaction);
    }
    EXPECT_EQ(ImportKeys::storedKeys(stored),
        (QSet<QString> {QStringLiteral("ABC|2024-03-04|10.00|C|ON-CR"), QStringLiteral("tip #ms:second"),
            QStringLiteral("file:0123456789ab:holding:ABC")}))
        << "a hand entry that happens to hold the marker reads as imported";
    // Writing and reading must stay in step: the reason built here is the same text that
    // storedKeys took apart above. If the marker changed on one side alone, rows imported earlier
    // would come back as new.
    EXPECT_EQ(ImportKeys::reason(ImportKeys::TmsFileOrigin, QStringLiteral("file:0123456789ab:holding:ABC")),
        QStringLiteral("TMS file #ms:file:0123456789ab:holding:ABC"));
    EXPECT_EQ(ImportKeys::holdingKey(QStringLiteral("ABC")), QStringLiteral("holdings:ABC"));
}

TEST(ImportedTransaction, ChargesByKindAndPrice)
{
    struct Case {
        const char *what;
        TransactionType type;
        std::optional<TransactionSource> source;
        const char *units;
        const char *price;
        const char *commission;
    };
    // 100 units at 250 are worth 25000, of which 90 is 0.36% and 3.75 is 0.015%, with 25 on top.
    // At 10 units of 100 the worth is 1000: taking off 25 and 0.15 leaves 10, not the 3.60 that
    // 0.36% would give, so the first part does not shrink in proportion.
    const Case cases[] = {
        {"a buy of 100 at 250: 90 + 3.75 + 25", TransactionType::Buy, TransactionSource::SecondaryBuy, "100", "250",
            "118.75"},
        {"a sale pays the same three", TransactionType::Sell, std::nullopt, "100", "250", "118.75"},
        {"rights at the issue price pay buy fees", TransactionType::Buy, TransactionSource::Rights, "10", "100",
            "35.15"},
        {"IPO shares pay none", TransactionType::Buy, TransactionSource::Ipo, "10", "100", "0"},
        {"bonus shares pay none", TransactionType::Bonus, TransactionSource::Bonus, "10", "0", "0"},
        {"no price, no fee", TransactionType::Buy, TransactionSource::SecondaryBuy, "10", "0", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StagedTransaction row = staged("ABC", c.type, c.units, QDate(2024, 3, 5), c.price);
        // The helper's source and key are replaced, because the charge depends on the source as
        // well as the type: Rights and Ipo rows here have the same type, units and price but
        // different fees.
        row.source = c.source;
        row.key = QStringLiteral("k1");
        const StockTransaction written
            = importedTransaction(row, QStringLiteral("p1"), ImportKeys::MeroShareOrigin, {row});
        EXPECT_EQ(written.commission, dec(c.commission));
        EXPECT_EQ(written.reason, QStringLiteral("MeroShare #ms:k1"));
        EXPECT_EQ(written.portfolioId, QStringLiteral("p1"));
        // The id stays empty at this stage; conversion does not assign one.
        EXPECT_TRUE(written.id.isEmpty());
        EXPECT_EQ(written.source, c.type == TransactionType::Sell ? std::nullopt : c.source);
        EXPECT_EQ(written.units, dec(c.units));
        EXPECT_EQ(written.date, row.date);
        EXPECT_FALSE(written.customWacc);
    }
}

// The earliest acquisition of the same symbol, up to the sale, decides the rate, and a later
// purchase does not restart the period. The limit is more than 365 days. From 2023-06-01 to
// 2024-06-01 is 366 days because 29 February 2024 lies between, giving 0.05; starting a day later
// gives exactly 365 and 0.075.
TEST(ImportedTransaction, ASaleIsLongTermPastAYearFromTheFirstBuyOrBonus)
{
    struct Case {
        const char *what;
        QList<StagedTransaction> earlier;
        const char *rate;
    };
    const QDate sale(2024, 6, 1);
    const Case cases[] = {
        {"366 days", {staged("ABC", TransactionType::Buy, "5", QDate(2023, 6, 1))}, "0.05"},
        {"365 days", {staged("ABC", TransactionType::Buy, "5", QDate(2023, 6, 2))}, "0.075"},
        {"a bonus counts, an already imported one too",
            {staged("ABC", TransactionType::Bonus, "5", QDate(2022, 1, 1), "0", true),
                staged("ABC", TransactionType::Buy, "5", QDate(2024, 5, 1))},
            "0.05"},
        {"other symbols, sales and later buys do not",
            {staged("XYZ", TransactionType::Buy, "5", QDate(2020, 1, 1)),
                staged("ABC", TransactionType::Sell, "5", QDate(2020, 1, 1)),
                staged("ABC", TransactionType::Buy, "5", QDate(2024, 6, 2))},
            "0.075"},
        {"no buy at all", {}, "0.075"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const StagedTransaction sell = staged("ABC", TransactionType::Sell, "5", sale, "300");
        QList<StagedTransaction> all = c.earlier;
        // The sale is part of the list it is judged against, as in a real import, so it must not
        // count as its own acquisition. With no earlier rows the list holds just the sale and the
        // rate stays 0.075.
        all.append(sell);
        EXPECT_EQ(importCgtRate(sell, all), dec(c.rate));
        EXPECT_EQ(
            importedTransaction(sell, QStringLiteral("p1"), ImportKeys::MeroShareOrigin, all).cgtRate, dec(c.rate));
    }
    // The earlier purchase in 2020 would make a sale long term; a purchase keeps 0.075 regardless.
    const StagedTransaction buy = staged("ABC", TransactionType::Buy, "5", sale);
    EXPECT_EQ(importCgtRate(buy, {staged("ABC", TransactionType::Buy, "5", QDate(2020, 1, 1)), buy}), dec("0.075"))
        << "a buy always";
}

} // namespace
} // namespace tessaron
