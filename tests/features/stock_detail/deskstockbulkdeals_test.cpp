/*
 * Checks the list of a stock's bulk deals: the title, the rows with their sort keys, and the strip
 * of figures above them. DeskBulkDealRow::of turns one deal into shown texts, with NaN as the key
 * where there is nothing to sort by. stats sums the loaded deals and uses the server's total to
 * tell whether they are only a part.
 */
#include "features/stock_detail/deskstockbulkdeals.h"

#include "market/models/bulktransactionmodel.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::deskstockbulk;

namespace {

BulkTransactionModel deal(qint64 id, qint64 quantity, double rate, QString buyer = QStringLiteral("58"))
{
    BulkTransactionModel d;
    d.contractId = id;
    d.quantity = quantity;
    d.rate = rate;
    // The amount follows from quantity and rate, so the sums below can be worked out from those
    // two arguments.
    d.amount = double(quantity) * rate;
    d.buyerBrokerId = std::move(buyer);
    d.sellerBrokerId = QStringLiteral("21");
    return d;
}

QVariantMap stat(const QVariantList &stats, int at)
{
    // An index past the end gives an empty map, so a strip that is too short fails its comparison
    // and does not crash.
    return stats.value(at).toMap();
}

// A fixed current time, so that dates in 2024 are written without their year whenever the tests
// run.
const QDateTime now(QDate(2024, 7, 15), QTime(6, 0), Qt::UTC);

} // namespace

TEST(DeskStockBulkDeals, TitlesAndCounts)
{
    EXPECT_EQ(title(1), QStringLiteral("1 bulk deal"));
    EXPECT_EQ(title(0), QStringLiteral("0 bulk deals"));
    EXPECT_EQ(title(1240), QStringLiteral("1,240 bulk deals"));
    // The server's total wins over the loaded rows when it is known; 0 stands for not known.
    EXPECT_EQ(dealCount(57, 20), 57);
    EXPECT_EQ(dealCount(0, 20), 20) << "no server total: the loaded rows";
}

TEST(DeskStockBulkDeals, RateAgainstTheLastPrice)
{
    // The difference is a percentage of the last price: 100.06 against 100 is +0.06%. One of 0.04
    // % is flattened to 0.00% with no sign. A zero or NaN on either side tested leaves nothing to
    // compare.
    const struct {
        double rate;
        double ltp;
        const char *text;
        const char *tone;
    } cases[] = {
        {100.04, 100, "0.00%", "flat"}, // 0.04 % reads as no difference
        {100.06, 100, "+0.06%", "up"},
        {99.94, 100, "-0.06%", "down"},
        {120, 0, "-", "none"}, // no last price
        {0, 100, "-", "none"},
        {std::nan(""), 100, "-", "none"},
    };
    for (const auto &c : cases) {
        const DeskBulkDealRow row = DeskBulkDealRow::of(deal(1, 10, c.rate), c.ltp, now, 0);
        EXPECT_EQ(row.vsLtpText, QString::fromLatin1(c.text)) << c.rate << " at " << c.ltp;
        EXPECT_EQ(row.vsLtpTone, QString::fromLatin1(c.tone)) << c.rate << " at " << c.ltp;
        // Text, tone and key must agree: the key is NaN exactly where the tone is none.
        EXPECT_EQ(std::isnan(row.vsLtp), QLatin1String(c.tone) == u"none") << "no value sorts as no key";
    }
}

TEST(DeskStockBulkDeals, SortKeysOfBrokersAndDays)
{
    EXPECT_EQ(DeskBulkDealRow::of(deal(1, 1, 1, "58"), 0, now, 0).buyerKey, 58);
    EXPECT_TRUE(std::isnan(DeskBulkDealRow::of(deal(1, 1, 1, "X1"), 0, now, 0).buyerKey))
        << "not a number: last either way";
    // With only a traded date the row shows the day and still has a sort key.
    BulkTransactionModel dated = deal(1, 1, 1);
    dated.tradedDate = QStringLiteral("2024-01-05");
    const DeskBulkDealRow byDay = DeskBulkDealRow::of(dated, 0, now, 0);
    EXPECT_EQ(byDay.time, QStringLiteral("Jan 5"));
    EXPECT_FALSE(std::isnan(byDay.timeKey));
    // When a time is set it is shown in Nepal's time, 5 hours 45 minutes ahead of UTC, so 7:20
    // becomes 1:05 PM.
    dated.tradedTime = QDateTime(QDate(2024, 1, 5), QTime(7, 20), Qt::UTC);
    EXPECT_EQ(DeskBulkDealRow::of(dated, 0, now, 0).time, QStringLiteral("Jan 5, 1:05 PM"));
    const DeskBulkDealRow undated = DeskBulkDealRow::of(deal(1, 1, 1), 0, now, 0);
    EXPECT_EQ(undated.time, QStringLiteral("-"));
    EXPECT_TRUE(std::isnan(undated.timeKey));
}

TEST(DeskStockBulkDeals, TheStripOverTheLoadedDeals)
{
    // Two deals of the same largest amount: the first loaded is the biggest.
    const QList<BulkTransactionModel> deals {deal(1, 100, 200), deal(2, 400, 50), deal(3, 200, 100)};
    // Three deals are loaded of 57, so the figures summed over them carry a tooltip saying so.
    const QVariantList partial = stats(deals, 57, true);
    EXPECT_EQ(stat(partial, 0)[QStringLiteral("value")], QStringLiteral("57"));
    EXPECT_EQ(stat(partial, 1)[QStringLiteral("value")], QStringLiteral("700"));
    EXPECT_EQ(stat(partial, 1)[QStringLiteral("tooltip")], QStringLiteral("First 3 of 57 deals"));
    // Each deal is worth 20,000, which makes 60,000 in all.
    EXPECT_EQ(stat(partial, 2)[QStringLiteral("value")], QStringLiteral("Rs 60.0 K"));
    // The average is total amount over total quantity: 60,000 / 700 = 85.71. A plain mean of the
    // three rates would give 116.67.
    EXPECT_EQ(stat(partial, 3)[QStringLiteral("value")], QStringLiteral("85.71")) << "weighted by amount";
    EXPECT_EQ(stat(partial, 3)[QStringLiteral("tooltip")], QStringLiteral("First 3 of 57 deals"));
    EXPECT_EQ(stat(partial, 4)[QStringLiteral("sub")], QStringLiteral("100 at 200.00"));
    EXPECT_EQ(stat(partial, 4)[QStringLiteral("flex")], 2);
    // The count comes from the server and covers all the deals, so it needs no such note.
    EXPECT_EQ(stat(partial, 0)[QStringLiteral("tooltip")], QString());

    // With a total of 0 the loaded deals are taken as the whole list, and the tooltip goes.
    const QVariantList whole = stats(deals, 0, true);
    EXPECT_EQ(stat(whole, 0)[QStringLiteral("value")], QStringLiteral("3")) << "no server total";
    EXPECT_EQ(stat(whole, 1)[QStringLiteral("tooltip")], QString());

    const QVariantList none = stats({}, 0, true);
    EXPECT_EQ(stat(none, 0)[QStringLiteral("value")], QStringLiteral("0"));
    // With no deals the count is a real 0, but the other figures have nothing to stand on and read
    // as a dash.
    for (int at = 1; at < 5; ++at)
        EXPECT_EQ(stat(none, at)[QStringLiteral("value")], QStringLiteral("-")) << at;
}
