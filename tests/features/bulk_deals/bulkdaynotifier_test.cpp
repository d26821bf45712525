/*
 * Checks how BulkDayNotifier loads a day page by page and what it exposes, then how deal rows and
 * BulkDealsKit format times, days and price gaps. HeldBulkPages stands in for the repository and
 * holds every reply until the test answers or fails it by call number, which lets a test pick the
 * order in which replies arrive. The notifier starts its first load in its constructor, so call 0
 * is already waiting when a test gets hold of it. The formatting tests need no notifier; one of
 * them changes the process's time zone through LocalZone.
 */
#include "features/bulk_deals/bulkanalytics.h"
#include "features/bulk_deals/bulkdaynotifier.h"
#include "heldcalls.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/fetchstatuserror.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace tessaron;

namespace {

// Pages answered when the test says so, with the query each was asked.
class HeldBulkPages : public BulkTransactionsRepository {
public:
    HeldBulkPages() : BulkTransactionsRepository(nullptr) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int page, int size, QString date, QString symbol) override
    {
        // The symbol follows the date without a separator, so "1/200/" means that both were empty.
        // Date and symbol go into one arg() call, which fills both places in a single pass and
        // does not read a percent sign in the date as a placeholder.
        asked.append(QStringLiteral("%1/%2/%3%4").arg(page).arg(size).arg(date, symbol));
        // Not a coroutine itself: the query is recorded as soon as the method is called, and the
        // held task is handed on.
        return pages.call();
    }

    // Calls are numbered from 0 in the order they were made, over all loads of one notifier.
    test::HeldCalls<BulkTransactionsResult> pages;
    QStringList asked;
};

// Contract ids are number * 1000 + i, so they stay distinct across pages of up to 1000 items.
BulkTransactionsResult page(int number, int totalPages, int items, const char *symbol = "NABIL", double amount = 100,
    std::optional<QString> date = QStringLiteral("2026-05-12"))
{
    BulkTransactionsResult result;
    result.currentPage = number;
    result.totalPages = totalPages;
    result.hasMore = number < totalPages;
    result.date = date;
    for (int i = 0; i < items; ++i) {
        BulkTransactionModel deal;
        deal.contractId = number * 1000 + i;
        deal.symbol = QString::fromLatin1(symbol);
        deal.amount = amount;
        deal.quantity = 1;
        deal.buyerBrokerId = QStringLiteral("58");
        deal.sellerBrokerId = QStringLiteral("34");
        result.items.append(deal);
    }
    // Only the first page carries totals, and they match none of the item sums, so a test can tell
    // the server's 4321 deals from a count of the loaded ones.
    if (number == 1)
        result.totals = BulkDayTotals {1e9, 99999, 4321};
    return result;
}

TEST(BulkDayNotifier, ReadsPagesInTurn_WithTheFirstPagesDay_UpToTen)
{
    // The first page is asked for without a date, and the day it names is sent with later pages so
    // that all of them belong to one day. If it names none, they are asked without a date too. The
    // case with 5 items per page shows that a page that is not full does not end the load. With 14
    // pages the load stops after ten, at 10 * 200 = 2000 deals.
    const struct {
        const char *name;
        int totalPages;
        int itemsPerPage;
        std::optional<QString> date;
        QStringList asked;
        int deals;
    } cases[] = {
        {"one full page", 1, 200, QStringLiteral("2026-05-12"), {"1/200/"}, 200},
        {"three pages", 3, 200, QStringLiteral("2026-05-12"), {"1/200/", "2/200/2026-05-12", "3/200/2026-05-12"}, 600},
        {"no day named", 2, 5, std::nullopt, {"1/200/", "2/200/"}, 10},
        {"past ten pages", 14, 200, QStringLiteral("2026-05-12"),
            {"1/200/", "2/200/2026-05-12", "3/200/2026-05-12", "4/200/2026-05-12", "5/200/2026-05-12",
                "6/200/2026-05-12", "7/200/2026-05-12", "8/200/2026-05-12", "9/200/2026-05-12", "10/200/2026-05-12"},
            2000},
    };
    for (const auto &c : cases) {
        HeldBulkPages pages;
        BulkDayNotifier notifier(pages);
        EXPECT_TRUE(notifier.loading()) << c.name << ": loads when first made";
        // Answering a page resumes the notifier at once, and it asks for the next page before
        // answer() returns. The loop thus ends when the notifier stops asking, and n keeps step
        // with the page number.
        for (int n = 1; pages.pages.waiting() > 0; ++n) {
            EXPECT_EQ(pages.pages.waiting(), 1) << c.name << ": one page at a time";
            pages.pages.answer(pages.pages.last(), page(n, c.totalPages, c.itemsPerPage, "NABIL", 100, c.date));
        }
        EXPECT_EQ(pages.asked, c.asked) << c.name;
        // The lines below dereference day(), so a missing day has to end the test here.
        ASSERT_TRUE(notifier.hasDay()) << c.name;
        EXPECT_EQ(notifier.day()->deals().size(), c.deals) << c.name;
        EXPECT_EQ(notifier.deals()->size(), c.deals) << c.name;
        // When no day was named this expects no value at all; an empty string would not equal
        // nullopt.
        EXPECT_EQ(notifier.day()->date(), c.date) << c.name;
        EXPECT_EQ(notifier.day()->summary().dealCount, 4321) << c.name << ": the first page's totals";
        EXPECT_FALSE(notifier.loading()) << c.name;
        EXPECT_EQ(notifier.error(), QString()) << c.name;
    }
}

TEST(BulkDayNotifier, AFailedPageFailsTheLoad_NoPartialDay)
{
    HeldBulkPages pages;
    BulkDayNotifier notifier(pages);
    // The first page says there are three, which makes the notifier ask for the second as call 1.
    // Its 200 deals are then discarded when that call fails.
    pages.pages.answer(0, page(1, 3, 200));
    pages.pages.fail(1, FetchStatusError(QStringLiteral("Bulk transactions fetch failed: status=500")));
    EXPECT_EQ(pages.pages.count(), 2) << "the third page is not asked for";
    EXPECT_FALSE(notifier.hasDay());
    EXPECT_TRUE(notifier.isEmpty());
    EXPECT_FALSE(notifier.loading());
    EXPECT_FALSE(notifier.error().isEmpty());
}

TEST(BulkDayNotifier, TheLatestLoadWins_OnHeldReplies)
{
    HeldBulkPages pages;
    BulkDayNotifier notifier(pages);
    notifier.refresh(); // a refresh while the first load waits
    // Call 0 belongs to the constructor's load and call 1 to the refresh; a refresh does not wait
    // for the running load or join it.
    ASSERT_EQ(pages.pages.count(), 2);
    pages.pages.answer(1, page(1, 1, 2, "NEWER", 500));
    ASSERT_TRUE(notifier.hasDay());
    EXPECT_EQ(notifier.day()->deals().first().symbol, QStringLiteral("NEWER"));
    // Arrives after the newer reply. Without a check for the latest load, these 7 deals would
    // replace the 2 that are shown.
    pages.pages.answer(0, page(1, 1, 7, "OLDER", 100));
    EXPECT_EQ(notifier.day()->deals().size(), 2) << "the older load's late reply is dropped";
    EXPECT_EQ(notifier.stocks()->rows().first().symbol, QStringLiteral("NEWER"));

    // A failed reload after a shown day: the error shows, the day stays.
    notifier.refresh();
    pages.pages.fail(2, FetchStatusError(QStringLiteral("Bulk transactions fetch failed: status=503")));
    // An error and a day can be present together, so an error alone does not mean there is nothing
    // to show.
    EXPECT_FALSE(notifier.error().isEmpty());
    EXPECT_EQ(notifier.day()->deals().first().symbol, QStringLiteral("NEWER"));
}

TEST(BulkDayNotifier, RowsAndHintsFollowTheDayAndTodaysPrices)
{
    HeldBulkPages pages;
    BulkDayNotifier notifier(pages);
    BulkTransactionsResult day = page(1, 1, 0);
    // Without server totals the summary has to be worked out from the four deals below.
    day.totals.reset();
    // Amounts 1e6, 5e6, 1e6, 1e6 have a median of 1e6, so the three small deals are at 1.0 times
    // and get no size hint. The brokers named are 58, 34 and 9.
    const QList<std::tuple<const char *, double, double, const char *, const char *>> deals
        = {{"A", 1e6, 612, "58", "34"}, {"B", 5e6, 100, "34", "34"}, {"", 1e6, 10, "58", ""}, {"A", 1e6, 600, "", "9"}};
    for (const auto &[symbol, amount, rate, buyer, seller] : deals) {
        BulkTransactionModel d;
        d.symbol = QString::fromLatin1(symbol);
        d.amount = amount;
        d.rate = rate;
        d.quantity = 10;
        d.buyerBrokerId = QString::fromLatin1(buyer);
        d.sellerBrokerId = QString::fromLatin1(seller);
        day.items.append(d);
    }
    pages.pages.answer(0, day);

    QStringList order;
    // The cast is unchecked and relies on the model really being a list of BulkDealRow. Each row's
    // index is its place in server order, which is what hints() takes, not its place in this
    // sorted list.
    for (const BulkDealRow &row : static_cast<GadgetList<BulkDealRow> *>(notifier.biggestFirstModel())->rows())
        order << QString::number(row.index);
    EXPECT_EQ(order, (QStringList {"1", "0", "2", "3"})) << "biggest first, ties in server order";
    EXPECT_EQ(notifier.stocks()->size(), 2) << "the empty symbol has no stock card";
    EXPECT_EQ(notifier.brokers()->size(), 3) << "empty ids make no broker";

    const auto texts = [&](int index) {
        QStringList list;
        for (const QVariant &hint : notifier.hints(index))
            list << hint.toMap().value(QStringLiteral("text")).toString() + QLatin1Char('/')
                    + hint.toMap().value(QStringLiteral("tone")).toString();
        return list;
    };
    EXPECT_EQ(texts(0), QStringList()) << "no prices yet: no price hint";
    EXPECT_EQ(texts(1), (QStringList {"Biggest deal of the day/info", "Same broker bought and sold/neutral"}));
    // hints() answers differently once prices change, and the growing revision is how a reader can
    // tell that earlier answers are out of date.
    const int revision = notifier.pricesRevision();
    // Only A gets a price. Deal 0 at 612 is 2.0% above it and deal 3 at 600 is level with it,
    // while B has none and priceOf() reports 0.
    notifier.setPrices({{QStringLiteral("A"), 600.0}});
    EXPECT_GT(notifier.pricesRevision(), revision);
    EXPECT_EQ(texts(0), QStringList {"2.0% above today's price/good"});
    EXPECT_EQ(texts(3), QStringList()) << "at today's price";
    EXPECT_DOUBLE_EQ(notifier.priceOf(QStringLiteral("A")), 600);
    EXPECT_DOUBLE_EQ(notifier.priceOf(QStringLiteral("B")), 0);
    // An index past the last deal gives an empty list instead of reading out of range.
    EXPECT_EQ(notifier.hints(99), QVariantList());

    const QVariantMap summary = notifier.summary();
    EXPECT_EQ(summary.value(QStringLiteral("biggestSymbol")).toString(), QStringLiteral("B"));
    EXPECT_EQ(summary.value(QStringLiteral("topSymbol")).toString(), QStringLiteral("B"));
    EXPECT_EQ(summary.value(QStringLiteral("datePill")).toString(), QStringLiteral("May 12"));
}

// The process's local zone for one test, put back after.
class LocalZone {
public:
    explicit LocalZone(const char *zone)
    {
        // The text is copied because the setenv call below may invalidate the pointer from getenv.
        // The optional keeps "not set" apart from "set to an empty string", which the destructor
        // restores differently.
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again. The zone belongs to the whole process, so no other
        // thread should depend on local time while this object lives.
        tzset();
    }
    ~LocalZone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

TEST(BulkDealCards, TimesAndTheDayPillReadNepalWallTime_InAnyZone)
{
    // The zones lie on both sides of Nepal's UTC+5:45. If the local zone leaked in, 07:20 UTC
    // would read 12:20 AM in Los Angeles and 9:20 PM in Kiritimati instead of 1:05 PM.
    const struct {
        const char *zone;
    } zones[] = {{"America/Los_Angeles"}, {"Pacific/Kiritimati"}, {"UTC"}, {"Asia/Kathmandu"}};
    // 07:20 UTC is 1:05 PM in Nepal; 18:30 UTC on the 11th is 12:15 AM there on the 12th.
    const QDateTime afternoon(QDate(2026, 5, 12), QTime(7, 20), QTimeZone::utc());
    const QDateTime pastMidnight(QDate(2026, 5, 11), QTime(18, 30), QTimeZone::utc());
    for (const auto &z : zones) {
        // Destroyed at the end of each pass, so the old zone is back before the next one is set.
        const LocalZone zone(z.zone);
        BulkTransactionModel deal;
        deal.tradedTime = afternoon;
        EXPECT_EQ(BulkDealRow::of(deal, 0).time, QStringLiteral("1:05 PM")) << z.zone;
        // The same instant held as local time: the row has to convert it, not print its clock
        // fields.
        deal.tradedTime = afternoon.toLocalTime();
        EXPECT_EQ(BulkDealRow::of(deal, 0).time, QStringLiteral("1:05 PM")) << z.zone << ": a local-time instant";
        deal.tradedTime = pastMidnight;
        EXPECT_EQ(BulkDealRow::of(deal, 0).time, QStringLiteral("12:15 AM")) << z.zone;
        deal.tradedTime.reset();
        EXPECT_EQ(BulkDealRow::of(deal, 0).time, QStringLiteral("-")) << z.zone;
        EXPECT_EQ(BulkDealsKit::dayPill(QStringLiteral("2026-05-12")), QStringLiteral("May 12")) << z.zone;
        // The date is taken as written. Converted to Los Angeles time, this midnight would fall on
        // Dec 31.
        EXPECT_EQ(BulkDealsKit::dayPill(QStringLiteral("2026-01-01T00:00:00Z")), QStringLiteral("Jan 1")) << z.zone;
    }
    EXPECT_EQ(BulkDealsKit::dayPill(QStringLiteral("latest")), QString());
    EXPECT_EQ(BulkDealsKit::dayPill(QString()), QString());
}

TEST(BulkDealCards, StockPriceChip)
{
    // From a gap of 0.25% up the chip names a direction; below that, as with 400.5 against 400
    // (0.125%), it says "at today's price", where a deal hint would be absent. A gap of exactly
    // 10% keeps its decimal here. An average or a price of 0 means there is nothing to compare.
    const struct {
        double average, price;
        const char *text; // "" : no chip
        const char *tone;
    } cases[] = {
        {612, 600, "Avg 2.0% above today's price", "good"},
        {550, 600, "Avg 8.3% below today's price", "bad"},
        {660, 600, "Avg 10.0% above today's price", "good"},
        {401, 400, "Avg 0.3% above today's price", "good"},
        {400.5, 400, "Avg at today's price", "neutral"},
        {400, 400, "Avg at today's price", "neutral"},
        {612, 0, "", ""},
        {0, 600, "", ""},
    };
    for (const auto &c : cases) {
        const QVariantMap chip = BulkDealsKit::averageGap(c.average, c.price);
        // A missing key reads as an empty string, so a chip map without entries satisfies the rows
        // with no text.
        EXPECT_EQ(chip.value(QStringLiteral("text")).toString(), QString::fromUtf8(c.text)) << c.average;
        EXPECT_EQ(chip.value(QStringLiteral("tone")).toString(), QString::fromLatin1(c.tone)) << c.average;
    }
    EXPECT_EQ(BulkDealsKit::grouped(1234567), QStringLiteral("12,34,567"));
}

} // namespace
