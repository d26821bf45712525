/*
 * Checks the sectorwise broker page: its number formats, the split into accumulating and
 * distributing rows, the cache per period and sector, late replies, paging and failures. A load
 * makes two calls, accumulation and then distribution, and finishes when both are answered.
 * Fixture tests hold those calls and answer them by index, so overlapping loads can finish in a
 * chosen order. The last test runs the page over the real repository and a scripted server
 * instead, to show that refused and broken replies are not cached.
 */
#include "features/sectorwise_brokers/sectorwisebrokers.h"

#include "../../market/repositories/cannedbrokerhouses.h"
#include "../../market/repositories/cannedfirestore.h"
#include "../../market/repositories/marketrecordsfixture.h"
#include "asynctesting.h"
#include "core/firebase/firebaseproviders.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Both sides held until the test answers; `asked` names each call.
class HeldSides final : public AccumulationDistributionRepository {
public:
    explicit HeldSides(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter filter, int, int, QList<AccDistEntry>) override
    {
        // Without a sector the text would end in a space, as in "acc 1D ", so it is trimmed to
        // keep the expected lists simple.
        asked << QStringLiteral("acc %1 %2").arg(accdisttimeframe::duration(timeframe), filter.sector).trimmed();
        return calls.call();
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter filter, int, QList<AccDistEntry>) override
    {
        asked << QStringLiteral("dist %1 %2").arg(accdisttimeframe::duration(timeframe), filter.sector).trimmed();
        return calls.call();
    }

    // Both sides share one queue. Load n, counted from zero, therefore owns index 2n for
    // accumulation and 2n + 1 for distribution.
    HeldCalls<AccDistResponse> calls;
    QStringList asked;
};

// Both sides trade at 500 a share, so expected amounts follow from the quantities: a net of 600
// shares is 300,000, shown as 3.00 L. The default broker, 58, is the one house the fixture knows.
AccDistEntry entryOf(const QString &symbol, qint64 buyQty, qint64 sellQty, const QString &broker = QStringLiteral("58"))
{
    AccDistEntry entry;
    entry.symbol = symbol;
    entry.brokerId = broker;
    entry.buyQty = buyQty;
    entry.sellQty = sellQty;
    entry.buyAmt = double(buyQty) * 500;
    entry.sellAmt = double(sellQty) * 500;
    return entry;
}

// A successful reply with no entries is a real answer that the page caches, unlike a failure
// reply, which it does not.
AccDistResponse replyOf(QList<AccDistEntry> entries)
{
    AccDistResponse response = AccDistResponse::empty(QStringLiteral("1_day"));
    response.success = true;
    response.entries = std::move(entries);
    return response;
}

class SectorwiseTest : public ::testing::Test {
protected:
    // The container must stay ahead of the two members below. Initialising server already writes
    // an override into it, and the page is built from both.
    ProviderContainer container;
    std::shared_ptr<HeldSides> server = makeServer();
    SectorwiseBrokerDataNotifier page {server,
        cannedHousesById(container,
            QList<BrokerHouse> {BrokerHouse::fromJson(QJsonObject {
                {QStringLiteral("id"), 58}, {QStringLiteral("name"), QStringLiteral("Fifty Eight Capital")}})})};

    // Called while the fixture's members are being initialised, so it may touch only the
    // container. The Firestore override goes in before the lazy handle to it is made.
    std::shared_ptr<HeldSides> makeServer()
    {
        container.overrideWithValue<Firestore>(firestoreProvider, std::make_shared<CannedFirestore>());
        return std::make_shared<HeldSides>(Lazy<Firestore>(container, firestoreProvider));
    }
    // Answers the last two calls (accumulation, distribution) and lets the
    // joined load finish.
    void answerBoth(QList<AccDistEntry> acc, QList<AccDistEntry> dist = {})
    {
        // Reaches the newest load only. A test with an older load still pending has to answer that
        // one by explicit index.
        const int last = server->calls.last();
        server->calls.answer(last - 1, replyOf(std::move(acc)));
        server->calls.answer(last, replyOf(std::move(dist)));
        settle();
    }
    // The replies alone do not finish a load; rows, error and phase are checked after these event
    // loop turns.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    // Lists the rows now shown, after the side, stock and paging limits, and not everything that
    // was loaded.
    QStringList symbols()
    {
        QStringList list;
        for (const auto &row : page.rows()->rows())
            list << row.symbol;
        return list;
    }
};

} // namespace

TEST(SectorwiseFormat, AmountsAndQuantitiesDropTheSign)
{
    // One crore is 10,000,000 and one lakh 100,000, so 12,345,678 reads 1.23 Cr and 250,000 reads
    // 2.50 L. Thousands keep one decimal, smaller amounts none, and crores are grouped by commas
    // once they pass a thousand.
    const struct {
        double amount;
        const char *text;
    } amounts[] = {{12'345'678, "Rs 1.23 Cr"}, {250'000, "Rs 2.50 L"}, {1'500, "Rs 1.5 K"}, {999, "Rs 999"},
        {-250'000, "Rs 2.50 L"}, {12'345'678'900, "Rs 1,234.57 Cr"}};
    for (const auto &c : amounts)
        EXPECT_EQ(sectorwise::amountText(c.amount), QLatin1String(c.text)) << c.amount;
    // Share counts carry no "Rs" and take the same units, never millions.
    const struct {
        qint64 quantity;
        const char *text;
    } quantities[] = {{1'250'000, "12.50 L"}, {12'500, "12.5 K"}, {999, "999"}, {-600, "600"}, {1'000, "1.0 K"},
        {25'000'000, "2.50 Cr"}};
    for (const auto &c : quantities)
        EXPECT_EQ(sectorwise::quantityText(c.quantity), QLatin1String(c.text)) << c.quantity;
}

TEST(SectorwiseFormat, EachSideWordsItsCard)
{
    // The percentage is the net over the larger side: 1,000 bought and 400 sold leave 600, and 600
    // / 1,000 is 60.0%. With nothing bought and 500 sold it is 100.0%.
    const struct {
        qint64 buy, sell;
        bool accumulation;
        const char *percent, *netQuantity, *holding, *netAmount;
        bool gains;
    } cases[] = {
        {1'000, 400, true, "60.0%", "+600 qty", "+600", "+Rs 3.00 L", true},
        {400, 1'000, false, "60.0%", "-600 qty", "600", "-Rs 3.00 L", false},
        {0, 500, false, "100.0%", "-500 qty", "500", "-Rs 2.50 L", false},
        {2'500'000, 1'000'000, true, "60.0%", "+15.00 L qty", "+15.00 L", "+Rs 75.00 Cr", true},
    };
    for (const auto &c : cases) {
        const auto row = SectorwiseRow::of(entryOf(QStringLiteral("NABIL"), c.buy, c.sell), c.accumulation, 0);
        EXPECT_EQ(row.percent, QLatin1String(c.percent));
        EXPECT_EQ(row.netQuantity, QLatin1String(c.netQuantity));
        // The holding shows a plus sign when accumulating but no minus when distributing, while
        // the net quantity is signed on both sides.
        EXPECT_EQ(row.holding, QLatin1String(c.holding));
        EXPECT_EQ(row.netAmount, QString::fromUtf8(c.netAmount));
        EXPECT_EQ(row.holdingGains, c.gains);
        // This also covers the case with no purchases, where the average has to come from the sold
        // side without dividing by zero.
        EXPECT_EQ(row.average, QStringLiteral("Avg Rs 500.00"));
    }
}

TEST_F(SectorwiseTest, SidesAndStockOnlyFilter_EqualQuantitiesAreOnNeitherSide)
{
    page.refresh();
    EXPECT_TRUE(page.loading());
    // NHPC bought as much as it sold, so it has no side. The distributing row is lower case to
    // test the stock filter, and its broker 99 is not among the known houses.
    answerBoth({entryOf("NABIL", 1000, 400), entryOf("NHPC", 300, 300)}, {entryOf("nabil", 400, 1000, "99")});
    EXPECT_EQ(symbols(), QStringList {"NABIL"});
    // The house's id is the number 58 in JSON and the text "58" in the entry, and the two still
    // have to meet.
    EXPECT_EQ(page.rows()->rows().first().brokerName, QStringLiteral("Fifty Eight Capital"));
    EXPECT_EQ(page.accumulatorCount(), 1);
    // Both counts are known whichever side is showing, because one load fetches the two together.
    EXPECT_EQ(page.distributorCount(), 1);

    page.setSide(false);
    EXPECT_EQ(symbols(), QStringList {"nabil"});
    EXPECT_TRUE(page.rows()->rows().first().brokerName.isEmpty()) << "no house has number 99";
    page.selectStock(QStringLiteral("NABIL"));
    EXPECT_EQ(symbols(), QStringList {"nabil"}) << "the stock matches ignoring case";
    page.selectStock(QStringLiteral("NHPC"));
    EXPECT_TRUE(symbols().isEmpty());
    EXPECT_EQ(server->asked.size(), 2) << "side and stock never reach the network";
}

TEST_F(SectorwiseTest, EachPeriodAndSectorLoadsOnce_TheDesktopRefreshLoadsAgain)
{
    page.refresh();
    answerBoth({entryOf("A", 2, 1)});
    // A period not seen before goes to the server; the return to one day below does not, since its
    // rows are held under period and sector together.
    page.setTimeframe(int(AccDistTimeframe::oneWeek));
    answerBoth({entryOf("W", 2, 1)});
    page.setTimeframe(int(AccDistTimeframe::oneDay));
    EXPECT_EQ(symbols(), QStringList {"A"});
    page.pickSector(QStringLiteral("hydro_power"), QStringLiteral("Hydro Power"));
    answerBoth({});
    page.pickSector(QString(), QString());
    EXPECT_EQ(symbols(), QStringList {"A"}) << "all sectors again, from the cache";
    page.pickSector(QStringLiteral("hydro_power"), QStringLiteral("Hydro Power"));
    EXPECT_TRUE(symbols().isEmpty()) << "an empty list is cached too";
    EXPECT_EQ(server->asked,
        (QStringList {"acc 1D", "dist 1D", "acc 1W", "dist 1W", "acc 1D hydro_power", "dist 1D hydro_power"}));

    // The current choice is already cached, as an empty list, yet this adds two calls and brings
    // the total from six to eight.
    page.deskRefresh();
    EXPECT_EQ(server->asked.last(), QStringLiteral("dist 1D hydro_power"));
    EXPECT_EQ(server->asked.size(), 8);
}

TEST_F(SectorwiseTest, AFailedLoadIsAnError_NotAnEmptyList_AndARetryAsksAgain)
{
    page.refresh();
    answerBoth({entryOf("A", 2, 1)});
    page.setTimeframe(int(AccDistTimeframe::oneWeek));
    const int last = server->calls.last();
    // The repository answers a failed side with a failure reply; it never throws.
    server->calls.answer(last - 1, AccDistResponse::failure(QStringLiteral("1_week"), QStringLiteral("Network error")));
    // The distribution side succeeds, but one failed side is enough to fail the whole load.
    server->calls.answer(last, replyOf({}));
    settle();
    EXPECT_EQ(page.error(), QStringLiteral("Network error")) << "the failure shows, not 0 brokers";
    EXPECT_EQ(page.phaseName(), QStringLiteral("failed"));
    EXPECT_TRUE(symbols().isEmpty()) << "the other period's rows do not stay";
    EXPECT_TRUE(page.deskEntries().isEmpty());
    page.setSide(false);
    EXPECT_EQ(page.phaseName(), QStringLiteral("failed")) << "the other side is no more empty than this one";
    page.setSide(true);

    page.refresh();
    // Three loads of two calls each: the day, the failed week and the week again.
    EXPECT_EQ(server->asked.size(), 6) << "nothing was cached: the retry asks the server";
    answerBoth({entryOf("W", 2, 1)});
    EXPECT_TRUE(page.error().isEmpty());
    EXPECT_EQ(symbols(), QStringList {"W"});
    ASSERT_EQ(page.deskEntries().size(), 1);
    // Desktop entries are held as variants, so the value is unwrapped before its symbol is read.
    EXPECT_EQ(page.deskEntries().first().value<AccDistEntry>().symbol, QStringLiteral("W"));
}

TEST_F(SectorwiseTest, ALateLoadNeverReplacesTheRowsOfANewerCachedChoice)
{
    page.refresh();
    answerBoth({entryOf("DAY", 2, 1)});
    page.setTimeframe(int(AccDistTimeframe::oneWeek)); // held
    page.setTimeframe(int(AccDistTimeframe::oneDay)); // cached: no call
    EXPECT_EQ(symbols(), QStringList {"DAY"});
    EXPECT_FALSE(page.loading());

    // The return to the day made no call, so the newest pair in the queue is still the week's, and
    // that is the pair answered here.
    answerBoth({entryOf("WEEK", 2, 1)});
    EXPECT_EQ(symbols(), QStringList {"DAY"}) << "the week's late rows are not shown for the day";
    EXPECT_EQ(page.timeframe(), int(AccDistTimeframe::oneDay));

    page.setTimeframe(int(AccDistTimeframe::oneWeek));
    // A late load is kept out of sight but not thrown away: its rows are stored for the week, so
    // choosing it again shows them with the call count still at four.
    EXPECT_EQ(symbols(), QStringList {"WEEK"}) << "the late rows were cached under their own choice";
    EXPECT_EQ(server->asked.size(), 4);
}

TEST_F(SectorwiseTest, AnOlderUncachedLoadIsDroppedForTheNewerOne)
{
    page.refresh();
    // Starts a second load while the first is pending, so calls 0 and 1 belong to the day and 2
    // and 3 to the month.
    page.setTimeframe(int(AccDistTimeframe::oneMonth));
    server->calls.answer(2, replyOf({entryOf("MONTH", 2, 1)}));
    server->calls.answer(3, replyOf({}));
    // The older load finishes last, which is the order that would overwrite the month's rows if
    // arrival alone decided.
    server->calls.answer(0, replyOf({entryOf("DAY", 2, 1)}));
    server->calls.answer(1, replyOf({}));
    settle();
    EXPECT_EQ(symbols(), QStringList {"MONTH"});
}

TEST_F(SectorwiseTest, RowsShowFiftyAtATimeAsTheListNearsItsEnd)
{
    page.refresh();
    QList<AccDistEntry> many;
    // 130 rows make two full steps of fifty and a last one of thirty; each row has its own symbol
    // and broker.
    for (int i = 0; i < 130; ++i)
        many.append(entryOf(QStringLiteral("S%1").arg(i), 2, 1, QString::number(i)));
    answerBoth(many);
    // More rows appear once 300 or less remains to scroll: 301 changes nothing, 300 goes from 50
    // to 100, and 900 leaves it there. At 10 the count stops at 130, the number of rows, and not
    // at 150.
    const struct {
        double remaining;
        int shown;
    } steps[] = {{301, 50}, {300, 100}, {900, 100}, {10, 130}, {0, 130}};
    EXPECT_EQ(page.visibleCount(), 50);
    for (const auto &step : steps) {
        page.scrolledNearEnd(step.remaining);
        EXPECT_EQ(page.visibleCount(), step.shown) << step.remaining;
        EXPECT_EQ(page.rows()->rowCount(), step.shown);
    }
    page.selectStock(QStringLiteral("S7"));
    page.selectStock(QString());
    EXPECT_EQ(page.visibleCount(), 50) << "clearing the stock starts the side over";
    // The full list is not subject to the paging limit, so it has 130 rows while 50 are visible.
    EXPECT_EQ(page.allRows()->rowCount(), 130);
}

TEST_F(SectorwiseTest, TheDesktopsCurrentSectorDoesNothing_TheSheetsReloadsFromTheCache)
{
    // No refresh comes first, so the list for all sectors has never been loaded. The last pick
    // below relies on that.
    page.pickSector(QStringLiteral("finance"), QStringLiteral("Finance"));
    answerBoth({entryOf("FIN", 3, 1)});
    const struct {
        bool desk;
        const char *slug;
        // A running total of calls, not the number a single pick adds: finance took two, and all
        // sectors brings it to four.
        int asked;
        const char *name;
    } picks[] = {
        {true, "finance", 2, "Finance"}, // the current slug on the desktop
        {false, "finance", 2, "Finance"}, // the sheet's same pick: the cache answers
        {true, "", 4, ""}, // all sectors, not loaded yet
    };
    for (const auto &pick : picks) {
        if (pick.desk)
            page.deskPickSector(QLatin1String(pick.slug), QLatin1String(pick.name));
        else
            page.pickSector(QLatin1String(pick.slug), QLatin1String(pick.name));
        EXPECT_EQ(server->asked.size(), pick.asked) << pick.slug;
        EXPECT_EQ(page.sectorName(), QLatin1String(pick.name));
    }
    // The last pick's calls are left unanswered, so its load is still under way.
    EXPECT_TRUE(page.loading());
}

// The real repository over the server: a side refused with a 503 or lost to
// the network is a failure reply, which the page shows and never caches.
struct SectorwiseOverServer : MarketRecordsServer {
    // Has to be declared before the page, whose initialiser calls store() and so writes an
    // override into this container.
    ProviderContainer container;
    SectorwiseBrokerDataNotifier page {std::make_shared<AccumulationDistributionRepository>(client(), store()),
        cannedHousesById(container, QList<BrokerHouse> {})};

    Lazy<Firestore> store()
    {
        container.overrideWithValue<Firestore>(firestoreProvider, std::make_shared<CannedFirestore>());
        return Lazy<Firestore>(container, firestoreProvider);
    }
    // Waits for loading to end, not for rows, so it serves a failed load as well as a successful
    // one.
    void loadAndWait()
    {
        page.refresh();
        waitOrFail([this] { return !page.loading(); });
    }
};

TEST(SectorwiseRealRepository, ARefusedOrLostSideShowsItsFailure_AndTheRetryAsksTheServerAgain)
{
    const QByteArray accPath = "/api/broker-analysis/accumulation";
    const QByteArray distPath = "/api/broker-analysis/distribution";
    const QByteArray bought
        = R"({"content": [{"symbol": "NABIL", "brokerId": 58, "buyQuantity": 20, "sellQuantity": 5}]})";
    const QByteArray sold = R"({"content": [{"symbol": "NABIL", "brokerId": 7, "buyQuantity": 1, "sellQuantity": 9}]})";
    // The reply claims success but carries only the first 20 bytes of its body before the
    // connection drops, so the failure comes from the transport and not from a status code.
    ScriptedResponse cut = ScriptedResponse::json(200, bought.left(20));
    cut.chunked = true;
    cut.dropAfterParts = true;
    const struct {
        const char *name;
        QByteArray path;
        ScriptedResponse refusal;
        // Null where the wording is not checked; for the cut connection only the failed phase and
        // the empty list matter.
        const char *error;
    } cases[] = {
        {"503 on the distribution side", distPath, ScriptedResponse::json(503, "{}"),
            "Broker analysis data is being prepared. Please try again shortly."},
        {"the accumulation side cut off mid-reply", accPath, cut, nullptr},
    };
    for (const auto &c : cases) {
        SectorwiseOverServer s;
        // The refusal is queued ahead of the rows on the same path, so the first request there
        // meets the failure and a later one gets the data.
        s.server.enqueue(c.path, c.refusal); // once, then the rows
        s.server.enqueue(accPath, ScriptedResponse::json(200, bought));
        s.server.enqueue(distPath, ScriptedResponse::json(200, sold));
        s.loadAndWait();
        EXPECT_EQ(s.page.phaseName(), QStringLiteral("failed")) << c.name << ", not \"No accumulation data found\"";
        if (c.error) {
            EXPECT_EQ(s.page.error(), QString::fromUtf8(c.error)) << c.name;
        }
        EXPECT_EQ(s.page.rows()->rowCount(), 0) << c.name;

        // A connection cut mid-reply may be asked again by the client itself,
        // so the retry is told by the requests it adds, not by their total.
        const qsizetype asked = s.server.requests().size();
        s.loadAndWait();
        // Both sides are asked again, including the one that succeeded, hence at least two more
        // requests.
        EXPECT_GE(s.server.requests().size(), asked + 2) << c.name << ": the failure was not cached";
        EXPECT_TRUE(s.page.error().isEmpty()) << c.name;
        // Each side has one NABIL row, but the page shows accumulation: broker 58 bought 20 and
        // sold 5, while broker 7, with 1 against 9, belongs to the other side.
        ASSERT_EQ(s.page.rows()->rowCount(), 1) << c.name;
        EXPECT_EQ(s.page.rows()->rows().first().brokerId, QStringLiteral("58"));
    }
}
