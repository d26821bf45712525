/*
 * Checks the row lists that the desk stock page shows: today's figures, fundamentals, ownership,
 * company facts and the trading day. The deskstockoverview functions take a StockModel, a
 * StockDetail pointer that may be null, and in places a fixed current time, and return lists of
 * maps with a label, a value and sometimes a tone, tooltip or icon. Two helpers pull labels and
 * values out of those maps, so a test can check which rows appear and in what order apart from
 * their texts. The tests start from one base stock and add only the fields they are about.
 */
#include "features/stock_detail/deskstockoverview.h"

#include "market/models/stockdetail.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A fixed moment, so the expected dates do not depend on the day the tests run. It lies in 2024, a
// leap year, which the Feb 29 cases below need.
const QDateTime overviewNow(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

// Keeps the entries' order and yields an empty string for an entry without a label, so comparing
// the whole list catches missing, extra and misplaced rows alike.
QStringList overviewLabels(const QVariantList &entries)
{
    QStringList labels;
    for (const QVariant &entry : entries)
        labels << entry.toMap().value(QStringLiteral("label")).toString();
    return labels;
}

// Returns the first entry with the label. The marker for a missing row differs from "-", which is
// a real value for a row that is present but has no figure.
QString overviewValue(const QVariantList &entries, const QString &label)
{
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("label")).toString() == label)
            return map.value(QStringLiteral("value")).toString();
    }
    return QStringLiteral("<none>");
}

// Close price, trade count, averages and fundamentals are deliberately unset, since several tests
// expect their rows to be missing or to come from the document. The value divided by the quantity
// gives a round average: 505,250 / 1,000 = 505.25.
StockModel tradedStock()
{
    StockModel s;
    s.symbol = QStringLiteral("NABIL");
    s.openPrice = 500;
    s.previousClose = 498;
    s.highPrice = 512;
    s.lowPrice = 495;
    s.totalTradeQuantity = 1000;
    s.totalTradeValue = 505'250;
    return s;
}

} // namespace

TEST(DeskStockOverview, TodayTakesTheStocksFiguresThenTheDocuments)
{
    StockModel s = tradedStock();
    s.closePrice = 505;
    s.avg120Day = 480;
    StockDetail document;
    document.today.totalTrades = 77;
    document.general.average180Days = 470;
    // The stock has no trade count here, so the 77 comes from the document, as does the 180 day
    // average; the 120 day average is the stock's own.
    const QVariantList today = deskstockoverview::today(s, &document);
    EXPECT_EQ(overviewLabels(today),
        (QStringList {QStringLiteral("Open"), QStringLiteral("Prev close"), QStringLiteral("High"),
            QStringLiteral("Low"), QStringLiteral("Close"), QStringLiteral("Vol"), QStringLiteral("Turnover"),
            QStringLiteral("Trades"), QStringLiteral("Avg price"), QStringLiteral("120 day avg"),
            QStringLiteral("180 day avg")}));
    EXPECT_EQ(overviewValue(today, QStringLiteral("Trades")), QStringLiteral("77"));
    EXPECT_EQ(overviewValue(today, QStringLiteral("Avg price")), QStringLiteral("505.25"));
    EXPECT_EQ(overviewValue(today, QStringLiteral("180 day avg")), QStringLiteral("470.00"));

    s.totalTrades = 12;
    // With no shares the average would divide by zero, so the row must show "-".
    s.totalTradeQuantity = 0;
    const QVariantList bare = deskstockoverview::today(s, nullptr);
    EXPECT_EQ(overviewValue(bare, QStringLiteral("Trades")), QStringLiteral("12")) << "the stock's own count first";
    EXPECT_EQ(overviewValue(bare, QStringLiteral("Avg price")), QStringLiteral("-")) << "no shares traded";
    // Missing figures are handled in two ways: without a count the Trades row stays and reads "-",
    // while without a close price the Close row is left out altogether.
    EXPECT_EQ(
        overviewValue(deskstockoverview::today(tradedStock(), nullptr), QStringLiteral("Trades")), QStringLiteral("-"));
    EXPECT_FALSE(overviewLabels(deskstockoverview::today(tradedStock(), nullptr)).contains(QStringLiteral("Close")));
}

TEST(DeskStockOverview, FundamentalsLeaveOutWhatIsMissing)
{
    StockModel s = tradedStock();
    s.eps = 25.5;
    s.epsFiscalYear = QStringLiteral("2081/82");
    s.epsQuarter = 2;
    s.marketCapMerolagani = 12'345'678'901;
    StockDetail document;
    document.performance.peRatio = 19.5;
    document.performance.oneYearYield = -4.2;
    const QVariantList entries = deskstockoverview::fundamentals(s, &document);
    EXPECT_EQ(overviewLabels(entries),
        (QStringList {QStringLiteral("EPS"), QStringLiteral("P/E"), QStringLiteral("1 year yield"),
            QStringLiteral("Market cap")}));
    // One crore is 10,000,000, so 12,345,678,901 is 1,234.57 Cr, shown rounded to a whole crore
    // with a thousands comma.
    EXPECT_EQ(overviewValue(entries, QStringLiteral("Market cap")), QStringLiteral("Rs 1,235 Cr"));
    EXPECT_EQ(entries[0].toMap().value(QStringLiteral("tooltip")).toString(), QStringLiteral("FY 2081/82 Q2"));
    EXPECT_EQ(entries[2].toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("loss"));
    EXPECT_EQ(deskstockoverview::fundamentalsCaption(s), QStringLiteral("FY 2081/82 Q2"));
    // The base stock has prices but no fundamentals, so without a document the list is empty
    // instead of a set of dashes.
    EXPECT_TRUE(deskstockoverview::fundamentals(tradedStock(), nullptr).isEmpty());
}

// The one-year yield is coloured by its own sign, also where it reads 0.00%.
TEST(DeskStockOverview, YieldToneFollowsTheYieldsSign)
{
    // 0.001 and -0.001 both round to 0.00, so a tone taken from the rounded text would give
    // neutral for them. Only an exact zero is neutral.
    const std::pair<double, const char *> cases[] = {{0.001, "gain"}, {-0.001, "loss"}, {0, "neutral"}, {4.2, "gain"}};
    for (const auto &[yield, tone] : cases) {
        StockDetail document;
        document.performance.oneYearYield = yield;
        const QVariantList entries = deskstockoverview::fundamentals(tradedStock(), &document);
        // The base stock adds no fundamentals, so the yield is the only entry. A yield of zero
        // still gets its row, as it is a value and not a missing one.
        ASSERT_EQ(overviewLabels(entries), QStringList {QStringLiteral("1 year yield")}) << yield;
        EXPECT_EQ(entries[0].toMap().value(QStringLiteral("tone")).toString(), QLatin1String(tone)) << yield;
    }
}

TEST(DeskStockOverview, OwnershipLocksOnlyHeldPromoterShares)
{
    StockModel s = tradedStock();
    StockDetail document;
    document.ownership.publicShares = 4'000'000;
    document.ownership.publicPercentage = 40;
    // Zero promoter shares is a known figure, so the row is listed, but it gets no lock icon.
    document.ownership.promoterShares = 0;
    s.holdingPromoterSharePercent = 60;
    const QVariantList entries = deskstockoverview::ownership(s, &document);
    EXPECT_EQ(
        overviewLabels(entries), (QStringList {QStringLiteral("Public shares"), QStringLiteral("Promoter shares")}));
    // One lakh is 100,000, so 4,000,000 shares read as 40.00 L.
    EXPECT_EQ(overviewValue(entries, QStringLiteral("Public shares")), QStringLiteral("40.00 L (40.00%)"));
    EXPECT_FALSE(entries[1].toMap().contains(QStringLiteral("icon"))) << "no lock over no shares";
    const QVariantMap split = deskstockoverview::ownershipSplit(s, &document);
    EXPECT_EQ(split.value(QStringLiteral("publicPercent")).toDouble(), 40);
    // The document holds no promoter percentage here; the 60 agrees with the one set on the stock.
    EXPECT_EQ(split.value(QStringLiteral("promoterPercent")).toDouble(), 60);

    document.ownership.promoterShares = 6'000'000;
    EXPECT_EQ(deskstockoverview::ownership(s, &document)[1].toMap().value(QStringLiteral("icon")).toString(),
        QStringLiteral("lock"));
    EXPECT_TRUE(deskstockoverview::ownership(tradedStock(), nullptr).isEmpty());
    EXPECT_TRUE(deskstockoverview::ownershipSplit(tradedStock(), nullptr).isEmpty());
}

TEST(DeskStockOverview, CompanyFactsInTheirOrder)
{
    StockModel s = tradedStock();
    s.website = QStringLiteral("https://example.com.np");
    StockDetail document;
    document.general.listingDate = QStringLiteral("2010-05-01");
    // A date of blanks only counts as missing, so no unlocking row appears in the list below.
    document.general.unlockingDate = QStringLiteral("  ");
    document.general.marketCapitalizationFloat = 2'000'000'000;
    document.general.allTimeHigh = 1500;
    const QVariantList facts = deskstockoverview::companyFacts(s, &document, overviewNow);
    EXPECT_EQ(overviewLabels(facts),
        (QStringList {QStringLiteral("Listed on"), QStringLiteral("Market cap (float)"),
            QStringLiteral("All time high"), QStringLiteral("Website")}));
    EXPECT_EQ(overviewValue(facts, QStringLiteral("Listed on")), QStringLiteral("May 1, 2010"));
    // 2,000,000,000 / 10,000,000 = 200 crore.
    EXPECT_EQ(overviewValue(facts, QStringLiteral("Market cap (float)")), QStringLiteral("Rs 200 Cr"));
}

TEST(DeskStockOverview, TheTradingDayShowsOnlyWhenOpenAndStale)
{
    struct Case {
        std::optional<QString> businessDate;
        bool open;
        QString asOf;
        std::optional<QString> shown;
    };
    // A day is shown only when the market is open and the business date differs from the day in
    // asOf. That time comes in two forms, and the second has no year. Feb 28 against Feb 29 shows
    // "Wed, Feb 28"; equal days, a closed market, an empty asOf or no business date show nothing.
    const Case cases[] = {
        {QStringLiteral("2024-02-28"), true, QStringLiteral("2024-02-29 13:15:00"), QStringLiteral("Wed, Feb 28")},
        {QStringLiteral("2024-02-28"), true, QStringLiteral("Thu, Feb 29, 1:15 PM"), QStringLiteral("Wed, Feb 28")},
        {QStringLiteral("2024-02-29"), true, QStringLiteral("2024-02-29 13:15:00"), std::nullopt},
        {QStringLiteral("2024-02-29"), true, QStringLiteral("Thu, Feb 29, 1:15 PM"), std::nullopt},
        {QStringLiteral("2024-02-28"), false, QStringLiteral("2024-02-29 13:15:00"), std::nullopt},
        {QStringLiteral("2024-02-28"), true, QString(), std::nullopt},
        {std::nullopt, true, QStringLiteral("2024-02-29 13:15:00"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskstockoverview::staleTradingDay(c.businessDate, c.open, c.asOf, overviewNow), c.shown)
            << c.businessDate.value_or(QStringLiteral("none")).toStdString() << " open " << c.open;
}
