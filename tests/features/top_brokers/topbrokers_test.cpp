/*
 * Checks how the top-brokers page reveals, fetches and replaces rows. The first tests run the
 * paging and money functions over tables of cases. The fixture tests drive a page state whose
 * repository holds its calls open: a page action records a request in the fake, the test answers
 * it by index in an order it chooses, and the page is then read back. The overrides must be in the
 * container before a page is built, because the page sends its first request on construction.
 */
#include "features/top_brokers/topbrokers.h"

#include "../../market/repositories/cannedfirestore.h"
#include "asynctesting.h"
#include "core/firebase/firebaseproviders.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Top-brokers answers held until the test gives them; `asked` names each
// call by its limit and duration.
class HeldTopBrokers final : public AccumulationDistributionRepository {
public:
    explicit HeldTopBrokers(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<TopBrokersResponse> fetchTopBrokers(int limit, AccDistTimeframe timeframe) override
    {
        // Recorded before the call is opened, so a position in this list is also the index to
        // answer: the first page load is "20 1D" at index 0.
        asked << QStringLiteral("%1 %2").arg(limit).arg(accdisttimeframe::duration(timeframe));
        return calls.call();
    }

    HeldCalls<TopBrokersResponse> calls;
    QStringList asked;
};

// Ids are the prefix plus a count from 1, so a test can tell which answer landed by reading the
// first id, such as "M1". Amounts fall by one per row, which keeps both lists in descending order.
TopBrokersResponse answerOf(int buyers, int sellers, const QString &prefix = QStringLiteral("B"))
{
    TopBrokersResponse response;
    response.success = true;
    response.dateRange = QStringLiteral("2025-12-04 to 2025-12-04");
    for (int i = 0; i < buyers; ++i)
        response.buyers.append({prefix + QString::number(i + 1), QStringLiteral("Buyer"), 1e6 - i});
    for (int i = 0; i < sellers; ++i)
        response.sellers.append({prefix + QString::number(i + 1), QStringLiteral("Seller"), 9e5 - i});
    return response;
}

class TopBrokersTest : public ::testing::Test {
protected:
    ProviderContainer container;
    // Must stay declared after the container: members are initialised in declaration order, and
    // makeServer writes its overrides into the container.
    std::shared_ptr<HeldTopBrokers> server = makeServer();

    std::shared_ptr<HeldTopBrokers> makeServer()
    {
        container.overrideWithValue<Firestore>(firestoreProvider, std::make_shared<CannedFirestore>());
        auto held = std::make_shared<HeldTopBrokers>(Lazy<Firestore>(container, firestoreProvider));
        container.overrideWithValue<AccumulationDistributionRepository>(
            accumulationDistributionRepositoryProvider, held);
        return held;
    }
    // Awaited answers resume on the next event-loop turn.
    static void settle() { QCoreApplication::processEvents(); }
    static QString firstBuyer(TopBrokersPageState &page)
    {
        // The cast is unchecked and relies on the list holding TopBrokerRow; a change of row type
        // in the page state has to be followed here.
        auto *list = static_cast<GadgetList<TopBrokerRow> *>(page.allBuyers());
        return list->rows().isEmpty() ? QString() : list->rows().first().brokerId;
    }
};

} // namespace

TEST(TopBrokersPaging, EachStepRevealsFiveThenAsksForTwentyMore)
{
    // A step adds five to the visible count, held to the loaded rows while some are hidden. Once
    // 20 of 20 are shown at limit 20, the answer was full and more may exist, so the step gives 25
    // visible at limit 40. With 23 loaded at limit 40 the answer fell short, so the count is cut
    // back to 23 and the limit stays.
    const struct {
        int loaded, limit, visible;
        TopBrokersPaginationDecision next;
    } cases[] = {
        {20, 20, 5, {10, 20}}, {20, 20, 15, {20, 20}}, {20, 20, 20, {25, 40}}, // all shown, the server may hold more
        {23, 40, 25, {23, 40}}, // fewer than asked: the list is whole
        {7, 20, 5, {7, 20}}, // capped at the loaded rows
        {0, 20, 5, {0, 20}}, {40, 40, 40, {45, 60}}, {19, 20, 19, {19, 20}}, // loaded below the limit never asks again
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nextTopBrokersPagination(c.loaded, c.limit, c.visible), c.next)
            << c.loaded << " loaded, limit " << c.limit << ", " << c.visible << " shown";
    }
}

TEST(TopBrokersPaging, ViewMoreShowsWhileRowsAreHiddenOrTheServerMayHoldMore)
{
    // Two separate reasons show the button. With 12 loaded and 10 visible, two rows are still
    // hidden although the server has no more; with 20 loaded at limit 20 nothing is hidden, but a
    // full answer suggests more. An empty list gives neither.
    const struct {
        int loaded, limit, visible;
        bool shown;
    } cases[] = {
        {0, 20, 5, false},
        {20, 20, 5, true},
        {20, 20, 20, true},
        {19, 20, 19, false},
        {23, 40, 25, false},
        {12, 20, 10, true},
        {12, 20, 12, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(topbrokers::showsViewMore(c.loaded, c.limit, c.visible), c.shown) << c.loaded << "/" << c.visible;
}

TEST(TopBrokersAmount, ThresholdsTakeTheirUnit)
{
    // The unit follows the rounded figure: 99,999 would read 100.0 K at one decimal, so it moves
    // up to 1.00 L. Below a thousand, 999 stays whole while 999.4 gets two decimals. The sign goes
    // ahead of the currency.
    const struct {
        double amount;
        const char *text;
    } cases[] = {
        {123'400'000, "Rs 12.34 Cr"},
        {12'345'678'900, "Rs 1,234.57 Cr"},
        {250'000, "Rs 2.50 L"},
        {4'560, "Rs 4.6 K"},
        {999, "Rs 999"},
        {999.4, "Rs 999.40"},
        {1'000, "Rs 1.0 K"},
        {99'999, "Rs 1.00 L"},
        {100'000, "Rs 1.00 L"},
        {10'000'000, "Rs 1.00 Cr"},
        {-5'000, "-Rs 5.0 K"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(topbrokers::formatAmount(c.amount), QLatin1String(c.text)) << c.amount;
}

TEST_F(TopBrokersTest, TwentyRowsASide_FourthTapAsksForForty_AndAShortAnswerEndsPaging)
{
    TopBrokersPageState page(container);
    ASSERT_EQ(server->asked, QStringList {QStringLiteral("20 1D")});
    EXPECT_TRUE(page.loading());
    // The sides differ in length on purpose: 19 sellers alone would count as a short answer and
    // end the paging, while 20 buyers fill the limit.
    server->calls.answer(0, answerOf(20, 19));
    EXPECT_EQ(page.loaded(), 20) << "the longer side decides";
    EXPECT_EQ(page.buyers()->rowCount(), 5);

    for (int shown : {10, 15, 20}) {
        page.viewMore();
        EXPECT_EQ(page.visibleRows(), shown);
        EXPECT_EQ(page.buyers()->rowCount(), shown);
        EXPECT_TRUE(page.showsViewMore());
    }
    EXPECT_EQ(page.sellers()->rowCount(), 19);
    EXPECT_EQ(server->asked.size(), 1) << "revealing loaded rows asks nothing";

    page.viewMore();
    EXPECT_EQ(server->asked.last(), QStringLiteral("40 1D"));
    EXPECT_EQ(page.limit(), 40);
    EXPECT_FALSE(page.answered()) << "the longer list loads in place of the tables";
    EXPECT_TRUE(page.hasPrevious()) << "the desktop keeps the shorter answer";
    EXPECT_EQ(page.previousBuyers()->rowCount(), 20);

    server->calls.answer(1, answerOf(23, 23));
    // The visible count was raised to 25 when the larger list was requested, so it may exceed the
    // 23 rows that arrived; the table is held to what exists.
    EXPECT_EQ(page.visibleRows(), 25);
    EXPECT_EQ(page.buyers()->rowCount(), 23);
    EXPECT_FALSE(page.showsViewMore());
    EXPECT_FALSE(page.hasPrevious());
}

TEST_F(TopBrokersTest, APeriodPickedAgainStartsOverFromTheCachedFirstMember)
{
    TopBrokersPageState page(container);
    server->calls.answer(0, answerOf(20, 20));
    for (int i = 0; i < 4; ++i)
        page.viewMore();
    server->calls.answer(1, answerOf(40, 40));
    ASSERT_EQ(page.limit(), 40);

    // Limits 20 and 40 of one period are separate cached members. Picking the period goes back to
    // the first, already answered one, so no third request is made.
    page.pickTimeframe(int(AccDistTimeframe::oneDay));
    EXPECT_EQ(page.limit(), 20);
    EXPECT_EQ(page.visibleRows(), 5);
    EXPECT_TRUE(page.answered()) << "the first member kept its answer";
    EXPECT_EQ(server->asked.size(), 2);

    page.deskPickTimeframe(int(AccDistTimeframe::oneDay));
    page.deskPickTimeframe(int(AccDistTimeframe::oneWeek));
    EXPECT_EQ(server->asked.last(), QStringLiteral("20 1W"));
    EXPECT_EQ(server->asked.size(), 3) << "the desktop's current period does nothing";
}

TEST_F(TopBrokersTest, ALateAnswerOfAnotherPeriodNeverReplacesTheWatchedOne)
{
    TopBrokersPageState page(container);
    page.pickTimeframe(int(AccDistTimeframe::oneWeek));
    page.pickTimeframe(int(AccDistTimeframe::oneMonth));
    ASSERT_EQ(server->asked, (QStringList {"20 1D", "20 1W", "20 1M"}));

    // The watched month answers first and the two abandoned periods afterwards, the order in which
    // a stale answer could overwrite the right one.
    server->calls.answer(2, answerOf(3, 3, QStringLiteral("M")));
    server->calls.answer(0, answerOf(3, 3, QStringLiteral("D")));
    server->calls.answer(1, answerOf(3, 3, QStringLiteral("W")));
    // Gives late continuations their turn before the check, which could otherwise pass before they
    // had run.
    settle();
    EXPECT_EQ(firstBuyer(page), QStringLiteral("M1"));
    EXPECT_FALSE(page.loading());
}

TEST_F(TopBrokersTest, RefetchKeepsTheAnswerUntilTheNewOneArrives_AndOnlyTheNewestLands)
{
    TopBrokersPageState page(container);
    server->calls.answer(0, answerOf(3, 3, QStringLiteral("A")));
    page.refetch();
    page.refetch();
    EXPECT_EQ(server->asked, (QStringList {"20 1D", "20 1D", "20 1D"}));
    EXPECT_TRUE(page.loading());
    EXPECT_EQ(firstBuyer(page), QStringLiteral("A1")) << "the tables stay while the member fetches again";

    // The newer refetch is answered before the older one, so "B" arrives last and still has to be
    // dropped. All three requests share one key, so the key cannot tell them apart.
    server->calls.answer(2, answerOf(3, 3, QStringLiteral("C")));
    server->calls.answer(1, answerOf(3, 3, QStringLiteral("B")));
    settle();
    EXPECT_EQ(firstBuyer(page), QStringLiteral("C1"));
    EXPECT_FALSE(page.loading());
}

TEST_F(TopBrokersTest, FailuresShowTheirText)
{
    // Failure takes three routes: a response with its own text shows that text, a
    // default-constructed response falls back to the stock sentence, and a thrown exception marks
    // the page failed with no answer.
    TopBrokersPageState page(container);
    server->calls.answer(0, TopBrokersResponse::failure(QStringLiteral("Network error: refused")));
    EXPECT_EQ(page.message(), QStringLiteral("Network error: refused"));
    EXPECT_FALSE(page.showsViewMore());

    page.pickTimeframe(int(AccDistTimeframe::oneWeek));
    server->calls.answer(1, TopBrokersResponse {});
    EXPECT_EQ(page.message(), QStringLiteral("No data available"));

    page.pickTimeframe(int(AccDistTimeframe::oneMonth));
    server->calls.fail(2, std::runtime_error("boom"));
    settle();
    EXPECT_TRUE(page.failed());
    EXPECT_FALSE(page.answered());
}
