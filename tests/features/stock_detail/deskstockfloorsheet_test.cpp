/*
 * Checks the helpers and the view model behind a stock's floor sheet, the table of its trades. The
 * first tests call pure functions on hand-built trades, broker entries and states: Nepal times,
 * trade counts, broker input, leading brokers and header sorting. The later ones drive the model
 * through a real notifier whose repository answers with canned pages and records each request, so
 * a test reads what would reach the server instead of what is drawn. Typing is delayed by a fake
 * clock that moves only when a test advances it, while loads finish through the event loop; a test
 * therefore advances the clock first, then calls settle(), then looks at the requests.
 */
#include "features/stock_detail/deskstockfloorsheet.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "market/models/brokeranalysisstate.h"
#include "market/models/brokerstockentry.h"
#include "market/models/floorsheetitem.h"
#include "market/models/floorsheetstate.h"
#include "market/notifiers/floorsheetnotifier.h"
#include "market/repositories/floorsheetrepository.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::deskstockfloor;
using namespace std::chrono_literals;

namespace {

// A null broker id and an empty one mean different things here: null leaves the broker unset,
// while "" sets a broker whose id is empty. The leader tests need both. The rate is fixed at 100,
// so a quantity of 150 gives an amount of 15000.
FloorSheetItem trade(qint64 id, QString buyer, QString seller, qint64 quantity, QString buyerName = {})
{
    FloorSheetItem item;
    item.contractId = id;
    item.symbol = QStringLiteral("NABIL");
    if (!buyer.isNull())
        item.buyerBroker = BrokerInfo {buyer, buyerName};
    if (!seller.isNull())
        item.sellerBroker = BrokerInfo {seller, {}};
    item.quantity = quantity;
    item.rate = 100;
    item.amount = double(quantity) * 100;
    return item;
}

// Varies only the two fields that tell when a trade took place; the brokers and quantity are
// fillers. An absent optional stands for a field the server did not send, which differs from a
// blank text.
FloorSheetItem timed(std::optional<QString> clock, std::optional<QString> day)
{
    FloorSheetItem item = trade(1, "1", "2", 10);
    item.tradeTime = std::move(clock);
    item.businessDate = std::move(day);
    return item;
}

// The entry type is shared with stock lists, so a broker's id travels in sector and its name in
// symbol. fromBrokers() reads them back from there; swapping the two would make the name the id.
BrokerStockEntry broker(const char *id, const char *name, qint64 buyQty, qint64 sellQty)
{
    BrokerStockEntry entry;
    entry.sector = QString::fromLatin1(id);
    entry.symbol = QString::fromLatin1(name);
    entry.buyQty = buyQty;
    entry.sellQty = sellQty;
    return entry;
}

} // namespace

// Nepal is 5 h 45 min ahead of UTC, so 05:20 becomes 11:05, and 18:30 on 31 December becomes 00:15
// on the next day. A bare clock counts as UTC and needs its day, while a full stamp without a zone
// is already local and is not shifted.
TEST(DeskStockFloorSheet, TradeTimesOnNepalsClock)
{
    const struct {
        std::optional<QString> clock;
        std::optional<QString> day;
        std::optional<QString> shown;
    } cases[] = {
        {"05:20:00", "2024-01-01", "11:05:00 AM"}, // a clock on its day, in UTC
        {"2024-01-01 11:05:00", std::nullopt, "11:05:00 AM"}, // a full stamp without zone is Nepal time
        {"2024-01-01T12:30:00", "2024-01-01", "12:30:00 PM"},
        {"2024-01-01T00:15:00", std::nullopt, "12:15:00 AM"},
        {"2024-01-01T05:20:00Z", std::nullopt, "11:05:00 AM"}, // a named zone is honoured
        {"18:30:00", "2023-12-31", "12:15:00 AM"},
        {"05:20:00", std::nullopt, std::nullopt}, // a clock without its day
        {"  ", "2024-01-01", std::nullopt},
        {std::nullopt, "2024-01-01", std::nullopt},
        {"25:99:00", "2024-01-01", std::nullopt},
    };
    // Both sides turn a missing time into "none", so a wrongly present or absent value fails as a
    // readable text comparison. The clock text names the failing row.
    for (const auto &c : cases)
        EXPECT_EQ(
            tradeTime(timed(c.clock, c.day)).value_or("none").toStdString(), c.shown.value_or("none").toStdString())
            << c.clock.value_or("none").toStdString();
}

TEST(DeskStockFloorSheet, TheDayIsTheFirstTradeThatTellsOne)
{
    // 20:00 UTC on the 1st is already the 2nd in Nepal.
    EXPECT_EQ(dayOf({timed(std::nullopt, std::nullopt), timed("20:00:00", "2024-01-01")}), QDate(2024, 1, 2));
    EXPECT_EQ(dayOf({timed("??", "2024-03-05"), timed("05:00:00", "2024-01-01")}), QDate(2024, 3, 5))
        << "a trade without an instant tells its business day";
    EXPECT_EQ(dayOf({timed(std::nullopt, std::nullopt)}), std::nullopt);
    EXPECT_EQ(dayOf({}), std::nullopt);
}

TEST(DeskStockFloorSheet, CountsAndBrokerInput)
{
    // Only 1 takes the singular; 0 is plural like the rest, and thousands are grouped.
    EXPECT_EQ(count(1), QStringLiteral("1 trade"));
    EXPECT_EQ(count(0), QStringLiteral("0 trades"));
    EXPECT_EQ(count(1240), QStringLiteral("1,240 trades"));
    // Up to three ASCII digits pass and come back unchanged, so the leading zero of "058"
    // survives. The empty text must pass too, or the field could not be cleared.
    for (const char *accepted : {"", "5", "58", "058", "999"})
        EXPECT_EQ(brokerInput(QString::fromLatin1(accepted)), QString::fromLatin1(accepted)) << accepted;
    // The last entry is an Arabic-Indic five, which Unicode counts as a digit, so a check by
    // QChar::isDigit() alone would let it in. It is outside Latin-1, hence fromUtf8 here.
    for (const char *refused : {"1000", "5a", "-1", " 5", "\u0665"})
        EXPECT_EQ(brokerInput(QString::fromUtf8(refused)), std::nullopt) << refused;
}

TEST(DeskStockFloorSheet, LeadersOfAPageOfTrades)
{
    // Buyers: 58 has 100 + 50 = 150 and 7 has 150 + 0 = 150, a tie, and the trade of 500 has no
    // buyer to credit. Sellers: 21 has 100 + 150 = 250, the empty id is skipped, and 4 has 500 + 0
    // = 500.
    const QList<FloorSheetItem> items {trade(1, "58", "21", 100, "Old Name"), trade(2, "7", "21", 150),
        trade(3, "58", "", 50, "Sharp Securities Pvt. Ltd."), trade(4, QString(), "4", 500), trade(5, "7", "4", 0)};
    // The total is passed in rather than summed from the trades: 150 of 1000 is 15 percent,
    // although the listed trades add up to 800.
    const std::optional<Leader> buyer = fromTrades(items, Side::buy, 1000);
    ASSERT_TRUE(buyer);
    EXPECT_EQ(buyer->id, QStringLiteral("58")) << "equal totals: the broker met first";
    EXPECT_EQ(buyer->name, QStringLiteral("Sharp Securities Pvt. Ltd.")) << "the last name given";
    EXPECT_DOUBLE_EQ(buyer->share, 15);
    const std::optional<Leader> seller = fromTrades(items, Side::sell, 1000);
    ASSERT_TRUE(seller);
    EXPECT_EQ(seller->id, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(seller->share, 50);
    // With no buyer on any trade there is no leader at all, rather than a leader with an empty id.
    EXPECT_EQ(fromTrades({trade(1, QString(), "", 10)}, Side::buy, 10), std::nullopt);
}

TEST(DeskStockFloorSheet, LeadersOfTheBrokerAnalysis)
{
    // Buying ties at 300 between 21 and 58, and the earlier entry wins. "Broker 21" only repeats
    // the id, so the leader's name is left empty. Shares are percentages of the given total: 300
    // of 1200 is 25, and 90 of 900 is 10.
    const QList<BrokerStockEntry> entries {
        broker("21", "Broker 21", 300, 0), broker("58", "Sharp", 300, 80), broker("7", "Seven Capital", 10, 90)};
    EXPECT_EQ(fromBrokers(entries, Side::buy, 1200), (Leader {"21", "", 25})) << "first of equals; placeholder name";
    EXPECT_EQ(fromBrokers(entries, Side::sell, 900), (Leader {"7", "Seven Capital", 10}));
    // A best quantity of 0 leads nothing, and in the next check a blank id disqualifies an entry
    // even though it bought 5.
    EXPECT_EQ(fromBrokers({broker("1", "A", 0, 0)}, Side::buy, 10), std::nullopt);
    EXPECT_EQ(fromBrokers({broker(" ", "A", 5, 0)}, Side::buy, 10), std::nullopt);
    EXPECT_EQ(fromBrokers({}, Side::buy, 10), std::nullopt);
}

// When the whole day fits on one page, the leaders are added up from its trades. With more pages a
// single page would mislead, so they come from the broker analysis, and only if that covers the
// same day.
TEST(DeskStockFloorSheet, WhereTheLeadersComeFrom)
{
    FloorSheetState onePage;
    onePage.isLoading = false;
    onePage.items = {trade(1, "58", "21", 100)};
    // 05:00 UTC is 10:45 in Nepal, still 1 January. This gives the sheet a day to compare with
    // that of the analysis further down.
    onePage.items[0].tradeTime = QStringLiteral("05:00:00");
    onePage.items[0].businessDate = QStringLiteral("2024-01-01");
    onePage.summary = FloorSheetSummary {10000, 100, 1};
    onePage.pagination = FloorSheetPagination {1, 1, 1, 100};
    EXPECT_EQ(leaders(onePage, nullptr).first->id, QStringLiteral("58"));
    EXPECT_EQ(leaders(onePage, nullptr).second->id, QStringLiteral("21"));

    // A share is a part of the total quantity, so with a total of 0 no leader is named, although
    // the trade itself has brokers.
    FloorSheetState noShares = onePage;
    noShares.summary->totalQuantity = 0;
    EXPECT_FALSE(leaders(noShares, nullptr).first);

    // Fits the sheet in every respect: one day, not loading, and 09:00 UTC is 14:45 in Nepal on
    // the sheet's own 1 January. Its brokers 7 and 9 differ from the page's 58 and 21, so the
    // result shows which source was used.
    BrokerAnalysisState analysis;
    analysis.timeframe = AccDistTimeframe::oneDay;
    analysis.lastUpdated = QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
    analysis.topBuyStocks = {broker("7", "Seven", 40, 0)};
    analysis.topSellStocks = {broker("9", "Nine", 0, 30)};
    FloorSheetState manyPages = onePage;
    manyPages.pagination->totalPages = 3;
    EXPECT_EQ(leaders(manyPages, &analysis).first->id, QStringLiteral("7"));
    EXPECT_EQ(leaders(manyPages, &analysis).second->id, QStringLiteral("9"));
    EXPECT_FALSE(leaders(manyPages, nullptr).first);

    // Each state below breaks one condition of the matching pair above: the sheet is narrowed to
    // one buyer, the analysis spans three days, it belongs to the next day, or it is still
    // loading. Both sides then stay empty, with no fallback to the trades of the page.
    FloorSheetState filtered = manyPages;
    filtered.filters.buyerMemberId = QStringLiteral("58");
    BrokerAnalysisState threeDays = analysis;
    threeDays.timeframe = AccDistTimeframe::threeDay;
    BrokerAnalysisState otherDay = analysis;
    otherDay.lastUpdated = QDateTime(QDate(2024, 1, 2), QTime(9, 0), Qt::UTC);
    BrokerAnalysisState loading = analysis;
    loading.isLoading = true;
    const std::pair<const FloorSheetState *, const BrokerAnalysisState *> none[]
        = {{&filtered, &analysis}, {&manyPages, &threeDays}, {&manyPages, &otherDay}, {&manyPages, &loading}};
    for (const auto &[sheet, brokers] : none) {
        EXPECT_FALSE(leaders(*sheet, brokers).first);
        EXPECT_FALSE(leaders(*sheet, brokers).second);
    }
}

// The flag in FloorSheetSort is true for descending. A column tapped for the first time starts
// descending, a second tap turns it around, and moving to another column starts descending again
// whatever the old direction was.
TEST(DeskStockFloorSheet, HeaderTapsSortOnTheServer)
{
    const FloorSheetSort amountDown {FloorSheetSortField::amount, true};
    const FloorSheetSort amountUp {FloorSheetSortField::amount, false};
    EXPECT_EQ(sortAfterTap("Amount", std::nullopt), amountDown);
    EXPECT_EQ(sortAfterTap("Amount", amountDown), amountUp);
    EXPECT_EQ(sortAfterTap("Rate", amountUp), (FloorSheetSort {FloorSheetSortField::rate, true}));
    // Time stands for no sort at all, so tapping it clears the current one and does nothing when
    // there is none. sortLabel() follows the same rule and names Time when no sort is set.
    EXPECT_EQ(sortAfterTap("Time", amountUp), std::nullopt);
    EXPECT_EQ(sortAfterTap("Time", std::nullopt), std::nullopt);
    EXPECT_EQ(sortAfterTap("Buyer", std::nullopt), (FloorSheetSort {FloorSheetSortField::buyer, true}));
    EXPECT_EQ(sortLabel(std::nullopt), QStringLiteral("Time"));
    EXPECT_EQ(sortLabel(FloorSheetSort {FloorSheetSortField::quantity, false}), QStringLiteral("Shares"));
    EXPECT_EQ(sortLabel(FloorSheetSort {FloorSheetSortField::symbol, false}), QString()) << "no column shows it";
}

namespace {

// Pages of three trades; remembers every request.
class RecordingFloorSheet final : public FloorSheetRepository {
public:
    // The base gets no client; the override below answers from its own data and never needs one.
    RecordingFloorSheet() : FloorSheetRepository(nullptr) { }
    QList<FloorSheetRequest> requests;
    QList<int> pages;
    // A QCoro task starts running when it is called, and nothing here suspends, so a request is in
    // the lists as soon as the notifier asks. The lists grow together: entry n of pages belongs to
    // entry n of requests.
    QCoro::Task<FloorSheetResult> fetchFloorSheet(int page, FloorSheetRequest request) override
    {
        requests.append(request);
        pages.append(page);
        FloorSheetResult result;
        // Ids are built from the page number, so they do not repeat between pages: page 2 holds 21
        // and 22. The trades carry no time or business date, which leaves the sheet without a day
        // of its own.
        result.items = {trade(page * 10 + 1, "58", "21", 100), trade(page * 10 + 2, "7", "21", 50)};
        result.summary = {15000, 150, 2};
        // Three pages with 300 trades in total, whatever the request asks for, so there is always
        // a next page after the first.
        result.pagination = {page, 3, 300, 100};
        co_return result;
    }
};

// Members are built in the order they are declared and destroyed in reverse. The model holds on to
// the clock and the notifier, so it has to stay last.
class DeskStockFloorSheetModelTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingFloorSheet> repository = std::make_shared<RecordingFloorSheet>();
    SymbolFloorSheetNotifier notifier {QStringLiteral("NABIL"), repository};
    // 06:00 UTC is 11:45 in Nepal, so both places agree that today is 15 July 2024.
    test::FakeClock clock {QDateTime(QDate(2024, 7, 15), QTime(6, 0), Qt::UTC)};
    DeskStockFloorSheetModel model {clock};

    void SetUp() override
    {
        // Attaching the sheet leads to the first load. Waiting for it here means each test starts
        // with exactly one recorded request, which the counts below build on.
        model.setSheet(&notifier);
        settle();
    }
    void settle()
    {
        // The state's flag and the notifier's own must both be down before the results are read.
        // The fake clock is not moved here, so a pending delayed apply stays pending.
        test::waitOrFail([&] { return !notifier.state().isLoading && !notifier.loading(); });
    }
    // Needs at least one request, which SetUp() ensures. The reference points into the list, so it
    // should not be kept across another load.
    const FloorSheetRequest &last() const { return repository->requests.last(); }
};

} // namespace

TEST_F(DeskStockFloorSheetModelTest, TypingAppliesOnce600msAfterTheLastKey)
{
    ASSERT_EQ(repository->requests.size(), 1);
    EXPECT_FALSE(model.canReset()) << "a fresh view has nothing to reset";
    model.setBuyerText("5");
    EXPECT_TRUE(model.canReset()) << "one digit is enough";
    // The second key comes after 400 ms and restarts the wait. At 400 + 599 = 999 ms after the
    // first key nothing has been sent; one more millisecond completes 600 ms since the last key.
    clock.advance(400ms);
    model.setBuyerText("58");
    clock.advance(599ms);
    EXPECT_EQ(repository->requests.size(), 1);
    clock.advance(1ms);
    settle();
    ASSERT_EQ(repository->requests.size(), 2);
    EXPECT_EQ(last().buyerMemberId, QStringLiteral("58"));
    // The loop appends another 1, so the model is given "5811" and "5x1". Refused text leaves the
    // field as it was and starts no new wait, as the check after the loop shows.
    for (const char *refused : {"581", "5x"}) {
        model.setBuyerText(QString::fromLatin1(refused) + "1");
        EXPECT_EQ(model.buyerText(), QStringLiteral("58")) << refused;
    }
    EXPECT_FALSE(model.debouncing());
}

TEST_F(DeskStockFloorSheetModelTest, EnterAndClearApplyAtOnce)
{
    // Typing starts a delayed apply of "2", which Enter overtakes with "21". Advancing by a
    // second, well past the 600 ms, shows that the older text is not sent afterwards.
    model.setSellerText("2");
    model.submitSeller("21");
    settle();
    EXPECT_FALSE(model.debouncing()) << "Enter cancels the pending apply";
    ASSERT_EQ(repository->requests.size(), 2);
    EXPECT_EQ(last().sellerMemberId, QStringLiteral("21"));
    clock.advance(1s);
    EXPECT_EQ(repository->requests.size(), 2);

    model.setSellerText("2");
    model.submitSeller(QString()); // the clear button
    settle();
    ASSERT_EQ(repository->requests.size(), 3);
    EXPECT_EQ(last().sellerMemberId, QString());
    // The apply compares the fields with the filters already in force, so calling it again costs
    // no request.
    model.apply(); // nothing differs
    EXPECT_EQ(repository->requests.size(), 3);
}

// The picker speaks in Nepali dates, the server in Gregorian ones, and chooseDay() converts
// between them. Ashadh 2081 has 32 days, so 2081-03-32 is a real date that a check against 31 days
// would reject; it falls on 15 July 2024.
TEST_F(DeskStockFloorSheetModelTest, TheNepaliDayFiltersOnItsGregorianDay)
{
    EXPECT_EQ(model.dayLabel(), QStringLiteral("Latest")) << "the canned trades carry no time";
    EXPECT_EQ(model.pickerDay(), QStringLiteral("2081-03-32")) << "today, in Nepal";
    model.chooseDay("2081-03-32");
    settle();
    EXPECT_EQ(last().date, QStringLiteral("2024-07-15"));
    EXPECT_EQ(model.dayLabel(), QStringLiteral("Mon, Jul 15"));
    EXPECT_EQ(model.dayTooltip(), QStringLiteral("Ashadh 32, 2081"));
    // A null day lifts the filter. QString compares null and empty as equal, so the check accepts
    // either in the request.
    model.chooseDay(QString());
    settle();
    EXPECT_EQ(last().date, QString());
}

TEST_F(DeskStockFloorSheetModelTest, SortPagesAndReset)
{
    EXPECT_EQ(model.sortLabel(), QStringLiteral("Time"));
    model.tapHeader("Time"); // no sort to clear
    EXPECT_EQ(repository->requests.size(), 1);
    // The first tap sorts descending and the second ascending, each through a new request that
    // starts at page 1.
    model.tapHeader("Amount");
    settle();
    EXPECT_EQ(last().sort, (FloorSheetSort {FloorSheetSortField::amount, true}));
    EXPECT_EQ(repository->pages.last(), 1);
    model.tapHeader("Amount");
    settle();
    EXPECT_EQ(last().sort, (FloorSheetSort {FloorSheetSortField::amount, false}));
    EXPECT_TRUE(model.sortAscending());
    // Only the page moves on; the ascending sort has to survive both this step and the reload
    // after it.
    model.nextPage();
    settle();
    EXPECT_EQ(repository->pages.last(), 2);
    EXPECT_TRUE(model.canPrevious());
    model.reload();
    settle();
    EXPECT_EQ(repository->pages.last(), 2) << "the same page again";
    EXPECT_EQ(last().sort, (FloorSheetSort {FloorSheetSortField::amount, false}));
    model.tapHeader("Time");
    settle();
    EXPECT_EQ(last().sort, std::nullopt);
    // The 4 is still waiting out its delay when reset() comes. Resetting has to cancel that wait
    // as well as empty the field, or the 4 would be applied to the fresh view later.
    model.setBuyerText("4");
    model.reset();
    settle();
    EXPECT_FALSE(model.debouncing());
    EXPECT_EQ(model.buyerText(), QString());
    EXPECT_EQ(last().buyerMemberId, QString());
    EXPECT_EQ(repository->pages.last(), 1);
}

// The fixture's notifier has already made request 0. The second notifier adds its unfiltered first
// load as request 1, and the broker handed down while that load is under way leads to request 2,
// hence the wait for three.
TEST_F(DeskStockFloorSheetModelTest, AHandedDownBrokerReplacesTheFirstLoad)
{
    SymbolFloorSheetNotifier fresh {QStringLiteral("NABIL"), repository};
    DeskStockFloorSheetModel opened {clock};
    opened.setSheet(&fresh);
    // The buyer comes first and the seller second. The blanks around 58 are trimmed before it
    // reaches the field and the filter.
    opened.handDown(QString(), " 58 ");
    EXPECT_EQ(opened.sellerText(), QStringLiteral("58"));
    test::waitOrFail([&] { return repository->requests.size() == 3 && !fresh.loading(); });
    EXPECT_EQ(repository->requests[1].sellerMemberId, QString()) << "the notifier's own first load";
    EXPECT_EQ(repository->requests[2].sellerMemberId, QStringLiteral("58"));
    EXPECT_EQ(opened.sellerFilter(), QStringLiteral("58"));
}

TEST_F(DeskStockFloorSheetModelTest, RowTagsFilterByTheirBroker)
{
    model.filterBuyer("58");
    settle();
    EXPECT_EQ(last().buyerMemberId, QStringLiteral("58"));
    // Tapping the tag of the broker already filtered on is not a toggle: the filter stays.
    model.filterBuyer("58");
    model.filterSeller("");
    EXPECT_EQ(repository->requests.size(), 2) << "the current filter and an empty id change nothing";
    // The title counts the 300 trades of the whole result, not the two on the page.
    EXPECT_EQ(model.title(), QStringLiteral("300 trades"));
    const QVariantList stats = model.stats();
    ASSERT_EQ(stats.size(), 4) << "a filtered day of several pages names no leaders";
    // The average price from the canned summary: 15000 over 150 shares.
    EXPECT_EQ(stats[3].toMap()[QStringLiteral("value")], QStringLiteral("100.00"));
}
