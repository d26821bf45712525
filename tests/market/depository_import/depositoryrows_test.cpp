/*
 * Pins how one depository history row is classified from its description, and how it becomes the
 * fingerprint that stored keys use. Rows come from the shared helper historyRow and are asked for
 * kind, type and source, which have to agree with one another. The fingerprint is then compared
 * under several device zones, since a key that moved with the zone would no longer match one
 * stored earlier.
 */
#include "importtesting.h"

#include "market/depository_import/depositoryrows.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace importtesting;

TEST(MeroShareTransactionRow, TheFirstMarkOfTheDescriptionDecidesTheKind)
{
    struct Case {
        const char *description;
        MeroShareTxKind kind;
        std::optional<TransactionType> type;
        std::optional<TransactionSource> source;
    };
    // CA-BONUS ON-CR carries two marks and the bonus one wins. If ON-CR were tested first, bonus
    // shares would come in as a market buy.
    const Case cases[] = {
        {"INITIAL PUBLIC OFFERING CREDIT", MeroShareTxKind::Ipo, TransactionType::Buy, TransactionSource::Ipo},
        {"ipo-cr 123", MeroShareTxKind::Ipo, TransactionType::Buy, TransactionSource::Ipo},
        {"RIGHT SHARE IPO", MeroShareTxKind::Ipo, TransactionType::Buy, TransactionSource::Ipo},
        {"CA-BONUS ON-CR", MeroShareTxKind::Bonus, TransactionType::Bonus, TransactionSource::Bonus},
        {"CA-Rights", MeroShareTxKind::Rights, TransactionType::Buy, TransactionSource::Rights},
        {"ON-CR TD:123", MeroShareTxKind::SecondaryBuy, TransactionType::Buy, TransactionSource::SecondaryBuy},
        {"ON-DR TD:456", MeroShareTxKind::SecondarySell, TransactionType::Sell, std::nullopt},
        {"DEMAT TRANSFER", MeroShareTxKind::NonEconomic, std::nullopt, std::nullopt},
        {"", MeroShareTxKind::NonEconomic, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        MeroShareTransactionRow row = historyRow("ABC", QDate(2024, 3, 5), "10", true, c.description);
        EXPECT_EQ(row.kind(), c.kind);
        EXPECT_EQ(row.isEconomic(), c.kind != MeroShareTxKind::NonEconomic);
        EXPECT_EQ(row.transactionType(), c.type);
        EXPECT_EQ(row.transactionSource(), c.source);
        row.isCredit = false;
        EXPECT_EQ(row.kind(), c.kind) << "the credit flag plays no part";
    }
}

// Stored keys carry the UTC day of the row's Nepal midnight, the day before
// the trade; the key must come out the same on every device zone.
TEST(MeroShareTransactionRow, FingerprintKeysTheDayBefore_TwoDecimals_Direction_InAnyZone)
{
    for (const char *zone : {"Asia/Kathmandu", "America/New_York", "UTC", "Pacific/Auckland"}) {
        SCOPED_TRACE(zone);
        InZone in(zone);
        // Nepal is 5:45 ahead of UTC, so its midnight on 5 March is 18:15 UTC on 4 March. The
        // outer spaces of the description are dropped.
        EXPECT_EQ(historyRow("ABC", QDate(2024, 3, 5), "10", true, " ON-CR TD:1 ").fingerprint(),
            QStringLiteral("ABC|2024-03-04|10.00|C|ON-CR TD:1"));
        // The same step back from 1 January lands in the previous year.
        EXPECT_EQ(historyRow("XYZ", QDate(2024, 1, 1), "2.5", false, "ON-DR").fingerprint(),
            QStringLiteral("XYZ|2023-12-31|2.50|D|ON-DR"));
        // The plain day key makes no such shift.
        EXPECT_EQ(importDayKey(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    }
}

} // namespace
} // namespace tessaron
