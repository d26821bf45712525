/*
 * Tests the desk's index pages from the bottom up: first the deskindices functions that work out
 * percentages, headline, moves, sorting and grid, then the models. The model tests share one
 * pattern: attach to the fixture's provider container, let a fake repository or service deliver or
 * fail, settle, and read the model, since results arrive asynchronously. Several hinge on what a
 * model keeps: an old value through a later error, and rows in place through a refresh.
 */
#include "features/market_info/desk52week.h"
#include "features/market_info/deskindexboard.h"
#include "features/market_info/desksectorstocks.h"

#include "../home/livemarkettesting.h"
#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "heldcalls.h"
#include "logcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// With the defaults the percentage is 0 both stored and derived, so a case names just the figures
// it is about. The key is a copy of the name.
MarketIndexModel indexOf(
    int id, const QString &name, const QString &type, double perChange = 0, double change = 0, double value = 1000)
{
    MarketIndexModel index;
    index.id = id;
    index.index = name;
    index.type = type;
    index.key = name;
    index.perChange = perChange;
    index.change = change;
    index.currentValue = value;
    return index;
}

QStringList namesOf(const QList<MarketIndexModel> &list)
{
    QStringList names;
    for (const MarketIndexModel &index : list)
        names.append(index.index);
    return names;
}

} // namespace

TEST(DeskIndexBoard, PercentChangeIsTheStoredOneElseWorkedOutFromThePoints)
{
    struct Case {
        const char *what;
        double perChange, change, value, expected;
    };
    // The fallback is change / (value - change) x 100: 10 / (110 - 10) gives 10, and -10 / (90 +
    // 10) gives -10. A stored 0 counts as missing. For 50 / (50 - 50) there is nothing to divide
    // by, and the answer is 0 instead of an infinity.
    const Case cases[] = {
        {"derived from the points", 0, 10, 110, 10},
        {"no value, nothing to derive", 0, 10, 0, 0},
        {"the stored one wins", -1.5, 10, 110, -1.5},
        {"a stored NaN falls back", NaN, 10, 110, 10},
        {"a stored infinity falls back", Inf, -10, 90, -10},
        {"no previous value", 0, 50, 50, 0},
        {"an infinite change derives nothing", 0, Inf, 100, 0},
    };
    for (const Case &c : cases) {
        const MarketIndexModel index = indexOf(1, "X", "index", c.perChange, c.change, c.value);
        EXPECT_DOUBLE_EQ(deskindices::percentOf(index), c.expected) << c.what;
    }
}

TEST(DeskIndexBoard, RowsOpenOnlySectorsWithAnIdAndCarryNoNonFiniteFigure)
{
    // The type is matched in any case, "SECTOR" like "sector". An id of 0 means there is no sector
    // to open.
    EXPECT_TRUE(DeskIndexRow::of(indexOf(51, "Banking SubIndex", "SECTOR"), true).opens);
    EXPECT_FALSE(DeskIndexRow::of(indexOf(0, "Banking SubIndex", "sector"), true).opens) << "id 0";
    EXPECT_FALSE(DeskIndexRow::of(indexOf(58, "NEPSE Index", "index"), false).opens);

    // The stored percentage is NaN and the points cannot replace it, so percent has to end at 0 as
    // well. A NaN left in any figure would fail the comparison below, as NaN equals nothing.
    MarketIndexModel broken = indexOf(7, "Hydropower Index", "sector", NaN, Inf, NaN);
    broken.turnover = -Inf;
    broken.volume = NaN;
    broken.transactions = Inf;
    const DeskIndexRow row = DeskIndexRow::of(broken, true);
    EXPECT_EQ(row.symbol, "7:Hydropower Index");
    for (const double figure : {row.currentValue, row.change, row.percent, row.turnover, row.volume, row.transactions})
        EXPECT_EQ(figure, 0);
}

TEST(DeskIndexBoard, HeadlineIsTheFirstNepseIndexElseTheFirstRowDelivered)
{
    struct Case {
        const char *what;
        QList<MarketIndexModel> all;
        QString headline;
        QStringList indexRows;
    };
    // The name is matched in any case, and a type of "Index" counts as an index row. "NEPSE
    // Banking" comes before "NEPSE Index" but is passed over, because the search keeps to the
    // index rows as long as there are some.
    const QList<Case> cases {
        {"nepse among the index rows, past a nepse sector",
            {indexOf(1, "Sensitive Index", "index"), indexOf(2, "NEPSE Banking", "sector"),
                indexOf(3, "NEPSE Index", "Index")},
            "NEPSE Index", {"Sensitive Index", "NEPSE Index"}},
        {"no nepse: the first row delivered, not the first index row",
            {indexOf(1, "Banking SubIndex", "sector"), indexOf(2, "Float Index", "index")}, "Banking SubIndex",
            {"Float Index"}},
        {"no index rows: picked among all rows",
            {indexOf(1, "Banking SubIndex", "sector"), indexOf(2, "nepse total", "total")}, "nepse total", {}},
        {"nothing delivered", {}, QString(), {}},
    };
    for (const Case &c : cases) {
        const std::optional<MarketIndexModel> headline = deskindices::headlineOf(c.all);
        EXPECT_EQ(headline ? headline->index : QString(), c.headline) << c.what;
        EXPECT_EQ(namesOf(deskindices::indexRowsOf(c.all)), c.indexRows) << c.what;
    }
}

TEST(DeskIndexBoard, SectorMovesRunHighestFirstAgainstTheLargestMoveOfAtLeastHalfAPercent)
{
    // A share is the size of a move over the largest one, or over 0.5 when all are smaller: 0.2 /
    // 0.5 = 0.4 and 0.1 / 0.5 = 0.2. Without that floor a rise of 0.2 % would get a full share of
    // 1.
    const QList<deskindices::Move> small = deskindices::movesOf(
        {indexOf(1, "Fall", "sector", -0.1), indexOf(2, "Flat", "sector", 0, 0), indexOf(3, "Rise", "sector", 0.2)});
    ASSERT_EQ(small.size(), 3);
    EXPECT_EQ(small[0].index.index, "Rise");
    EXPECT_DOUBLE_EQ(small[0].share, 0.4);
    EXPECT_EQ(small[1].index.index, "Flat");
    EXPECT_DOUBLE_EQ(small[1].share, 0);
    EXPECT_DOUBLE_EQ(small[2].share, 0.2);

    // The largest move is 4, so A gets 1 / 4. NaN has no place in an ordering, so it must count as
    // 0 before the moves are sorted; C then lands between A and B.
    const QList<deskindices::Move> large = deskindices::movesOf(
        {indexOf(1, "A", "sector", 1), indexOf(2, "B", "sector", -4), indexOf(3, "C", "sector", NaN)});
    EXPECT_DOUBLE_EQ(large[0].share, 0.25);
    EXPECT_DOUBLE_EQ(large[1].share, 0) << "a NaN change is a flat one";
    EXPECT_DOUBLE_EQ(large[2].share, 1);
    EXPECT_TRUE(deskindices::movesOf({}).isEmpty());
}

TEST(DeskIndexBoard, HeatmapDropsTheFloatAndSensitiveIndicesAndSortsTheFiguresShown)
{
    // The dropped indices have the highest changes, 9, 8 and 7, so one left in would head the
    // first order below. list[3] to list[5] are Low, Derived and High; Odd gets no turnover or
    // volume and so comes last when those run downwards.
    QList<MarketIndexModel> list {indexOf(1, "SENSITIVE INDEX", "index", 9), indexOf(2, "Float Index", "index", 8),
        indexOf(3, "sensitive float index", "index", 7), indexOf(4, "Low", "sector", -2),
        indexOf(5, "Derived", "sector", 0, 20, 1020), indexOf(6, "High", "sector", 3),
        indexOf(7, "Odd", "sector", NaN)};
    list[3].turnover = 5;
    list[4].turnover = 50;
    list[5].turnover = 1;
    list[3].volume = 300;
    list[4].volume = 100;
    list[5].volume = 200;
    using O = SectorSortOption;
    struct Case {
        O option;
        const char *label;
        QStringList order;
    };
    const QList<Case> cases {
        {O::changeHighest, "Biggest rise", {"High", "Derived", "Odd", "Low"}},
        // Derived: no stored percent, its card shows +2.00% from the points.
        {O::changeLowest, "Biggest fall", {"Low", "Odd", "Derived", "High"}},
        {O::turnoverHighest, "Most turnover", {"Derived", "Low", "High", "Odd"}},
        {O::turnoverLowest, "Least turnover", {"Odd", "High", "Low", "Derived"}},
        {O::volumeHighest, "Most volume", {"Low", "High", "Derived", "Odd"}},
        {O::volumeLowest, "Least volume", {"Odd", "Derived", "High", "Low"}},
    };
    // The sizes are asserted first because the loop reads both lists by the same index. It checks
    // the order of the options too, not just which ones there are.
    ASSERT_EQ(sectorSortOptions().size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(sectorSortOptions()[i], c.option);
        EXPECT_EQ(deskindices::heatmapSortLabel(c.option), c.label);
        EXPECT_EQ(namesOf(deskindices::heatmapSorted(list, c.option)), c.order) << c.label;
    }
}

TEST(DeskIndexBoard, HeatmapGridFitsCardsOfAbout250WithGapsOf12)
{
    struct Case {
        double width;
        int columns;
        double card;
    };
    // The columns are the whole part of (width + 12) / 262, at least 1: 786 / 262 = 3 for 774,
    // while 785 / 262 falls short of 3. A card gets its share less 0.01, (774 - 24) / 3 - 0.01 =
    // 249.99, which keeps the row just inside the width. A zero or non-finite width gives one
    // column and a card of 0.
    const Case cases[] = {
        {774, 3, 249.99}, {773, 2, 380.49}, {1036, 4, 249.99}, {200, 1, 199.99}, {0, 1, 0}, {NaN, 1, 0}, {Inf, 1, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(deskindices::gridColumns(c.width), c.columns) << c.width;
        EXPECT_NEAR(deskindices::cardWidth(c.width, deskindices::gridColumns(c.width)), c.card, 1e-9) << c.width;
    }
    // Strength is the size of the change over 3, capped at 1.
    EXPECT_DOUBLE_EQ(deskindices::tintStrength(-1.5), 0.5);
    EXPECT_DOUBLE_EQ(deskindices::tintStrength(7), 1);
    EXPECT_DOUBLE_EQ(deskindices::tintStrength(NaN), 0);
}

// GoogleTest builds a new fixture object for each test, so what one test publishes through market
// does not carry over to the next.
class DeskIndexModelsTest : public ::testing::Test {
protected:
    test::MarketPageFixture market;
};

TEST_F(DeskIndexModelsTest, IndicesPageFollowsTheHeadlineListAndTellsFailedSectorsFromNone)
{
    DeskMarketIndicesModel model;
    model.attach(market.container);
    test::settle(10ms);
    EXPECT_EQ(model.status(), "loading");

    market.repository->indices.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.status(), "error");

    // The high is set without a low, and turnover without volume, so there is no range and just
    // one of the two columns. One row with turnover is enough: the Sensitive Index has none.
    MarketIndexModel nepse = indexOf(58, "NEPSE Index", "index", 1.2, 30, 2600);
    nepse.turnover = 4e9;
    nepse.fiftyTwoWeekHigh = 2900;
    market.repository->indices.publish({nepse, indexOf(57, "Sensitive Index", "index", -0.4)});
    test::settle(10ms);
    EXPECT_EQ(model.status(), "ready");
    EXPECT_FALSE(model.empty());
    EXPECT_DOUBLE_EQ(model.headline().value("currentValue").toDouble(), 2600);
    EXPECT_FALSE(model.headline().value("range").toBool()) << "a 52-week low of 0";
    EXPECT_TRUE(model.indexTurnover());
    EXPECT_FALSE(model.indexVolume());
    EXPECT_EQ(model.indexRows()->count(), 2);
    EXPECT_EQ(model.subRows()->count(), 0) << "the sectors have not come";
    EXPECT_TRUE(model.moves().isEmpty());

    market.repository->indices.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.status(), "ready") << "an error after a value keeps the value";

    // status() follows the headline list and subPhase() the sectors, so a failure of the second
    // must not turn the first into an error.
    EXPECT_EQ(model.subPhase(), "loading");
    market.repository->sectors.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.subPhase(), "failed") << "failed sub indices are no empty list";
    EXPECT_EQ(model.status(), "ready") << "the rest of the page still shows";

    // The moves run 2, 0, -0.001, -1. Entry 1 is therefore "Other", whose id of 0 keeps it from
    // opening, while subOpens() holds because other rows do open.
    market.repository->sectors.publish(
        {indexOf(51, "Banking SubIndex", "sector", 2), indexOf(0, "Other", "sector", 0, 0),
            indexOf(52, "Hydropower Index", "sector", -1), indexOf(53, "Tiny", "sector", -0.001, -0.01)});
    test::settle(10ms);
    EXPECT_EQ(model.subRows()->count(), 4);
    EXPECT_EQ(model.subPhase(), "filled");
    EXPECT_TRUE(model.subOpens());
    // The sign of the unrounded change counts here, so -1 and -0.001 make two falls; the market
    // heatmap instead treats 0.001 % as flat.
    EXPECT_EQ(model.up(), 1);
    EXPECT_EQ(model.down(), 2) << "a flat sector counts in neither; a fall too small to show still counts";
    EXPECT_FALSE(model.moves().at(1).toMap().value("opens").toBool());

    // An empty list that arrives is a value and replaces the kept one, unlike the failure above.
    market.repository->indices.publish({});
    test::settle(10ms);
    EXPECT_TRUE(model.empty());
}

TEST_F(DeskIndexModelsTest, HeatmapIsReadyWithBothListsAndFailsWithEither)
{
    DeskSectorHeatmapModel model;
    model.attach(market.container);
    market.repository->indices.publish(
        {indexOf(58, "NEPSE Index", "index", 1.2, 30), indexOf(57, "float index", "index")});
    test::settle(10ms);
    EXPECT_FALSE(model.ready());
    EXPECT_EQ(model.mainCount(), 0) << "nothing until both lists are in";

    // Derived is 30 / (1030 - 30) = 3 %, the one rise; Flat is the one unchanged; Low and Tiny are
    // the two falls.
    market.repository->sectors.publish({indexOf(51, "Low", "sector", -2, -20), indexOf(52, "Flat", "sector", 0, 0),
        indexOf(53, "Derived", "sector", 0, 30, 1030), indexOf(54, "Tiny", "sector", -0.002, -0.02)});
    test::settle(10ms);
    EXPECT_TRUE(model.ready());
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(model.mainCount(), 1);
    EXPECT_EQ(model.subCount(), 4);
    EXPECT_EQ(model.breadth(), (QList<int> {1, 1, 2}))
        << "the derived change advances; a fall too small to show still declines";

    model.setSortOption(int(SectorSortOption::changeLowest));
    EXPECT_EQ(model.sortOption(), int(SectorSortOption::changeLowest));
    // An unknown option is ignored, not clamped as a heatmap scope index is.
    model.setSortOption(99);
    EXPECT_EQ(model.sortOption(), int(SectorSortOption::changeLowest)) << "no such option";

    market.repository->sectors.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_TRUE(model.failed());
    EXPECT_TRUE(model.ready()) << "the breadth stays while both lists hold a value";
}

// One sector's stocks over a stock list that could not be read: the error,
// with "Stocks" as the title rather than a count of 0.
TEST_F(DeskIndexModelsTest, SectorStocksOfAFailedStockListCountNothing)
{
    test::LogCapture log;
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // The answer is queued before attach, since attaching is what starts the fetch.
    market.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    DeskSectorStocksModel model;
    model.setSubIndexId(51);
    model.attach(market.container);
    test::settle(20ms);
    EXPECT_TRUE(model.failed());
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(model.title(), "Stocks");
}

// Another sector or search lays the rows out afresh, so a view starts at its
// first match; a refreshed list under the same choice keeps the view in place.
TEST_F(DeskIndexModelsTest, SectorStocksResetForANewSectorOrSearch_NotForARefresh)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // lift moves price and change, so the lists can be told apart: listed(1) trades at 101,
    // listed(2) at 102. A stock belongs to a sector through subIndexId.
    const auto listed = [](double lift) {
        QList<StockModel> stocks;
        const std::pair<const char *, int> listed[] {
            {"NABIL", 51}, {"NICA", 51}, {"HBL", 51}, {"UPPER", 52}, {"NHPC", 52}};
        for (const auto &[symbol, sector] : listed) {
            StockModel s = test::MarketPageFixture::stock(QString::fromLatin1(symbol), 100 + lift, 100, lift);
            s.subIndexId = sector;
            stocks.append(s);
        }
        return stocks;
    };
    market.repository->answers.push_back(listed(1));
    DeskSectorStocksModel model;
    model.setSubIndexId(51);
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.rows()->size(), 3);
    // The spy is created after the first load, so resets from that load are not counted.
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    // Two choices make two resets, and afterwards both hold together: sector 52 with the query "p"
    // leaves UPPER and NHPC, matched in any case.
    model.setQuery(QStringLiteral("p"));
    model.chooseSector(52, QStringLiteral("Hydro Power"));
    EXPECT_EQ(model.rows()->size(), 2);
    EXPECT_EQ(resets.count(), 2);
    // The price of 102 shows that the second list did arrive, so the unchanged reset count cannot
    // come from a refresh that did nothing.
    market.repository->answers.push_back(listed(2));
    model.refresh();
    test::settle(20ms);
    EXPECT_EQ(model.rows()->rows().first().ltp, 102);
    EXPECT_EQ(resets.count(), 2) << "a refresh is no new list";
}

namespace {

// Keeps each request open until the test answers it by its number, so the test decides when a load
// ends and can see that a reload asked again.
class HeldDesk52Week : public Nepse52WeekService {
public:
    QCoro::Task<Nepse52WeekResponse> get52Week() override { return calls.call(); }
    test::HeldCalls<Nepse52WeekResponse> calls;
};

} // namespace

// Another view lays the rows out afresh, so a view starts at its first match;
// a reload under the same view keeps the view in place.
TEST_F(DeskIndexModelsTest, FiftyTwoWeekResetsForANewView_NotForAReload)
{
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // The override has to come before attach, so that the model finds this service. held lives to
    // the end of the test, which keeps the reference valid.
    auto held = std::make_shared<HeldDesk52Week>();
    HeldDesk52Week &service = *held;
    market.container.overrideWithValue<Nepse52WeekService>(nepse52WeekServiceProvider, held);
    const auto listed = [](double nearHigh) {
        Nepse52WeekResponse response;
        // The last four figures are the 52-week high and low and the distance from each in
        // percent: for LOW at 91, (91 - 120) / 120 is -24.2 % and (91 - 90) / 90 is 1.1 %.
        response.entries = {{QStringLiteral("LOW"), {}, 91, 120, 90, -24.2, 1.1},
            {QStringLiteral("HIGH"), {}, nearHigh, 110, 90, (nearHigh - 110) / 110 * 100, 20},
            {QStringLiteral("MID"), {}, 100, 110, 90, -9.1, 11.1}};
        response.count = int(response.entries.size());
        return response;
    };
    Desk52WeekModel model;
    model.attach(market.container);
    test::settle(10ms);
    ASSERT_GE(service.calls.count(), 1);
    service.calls.answer(0, listed(108));
    test::settle(10ms);
    ASSERT_EQ(model.rows()->size(), 3);
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    // Only HIGH is near enough to its high: about -1.8 % at 108, against -9.1 % for MID and -24.2
    // % for LOW. At 109 it still qualifies, so the reload changes figures but not which rows show.
    model.setView(int(Nepse52WeekTab::nearHigh));
    ASSERT_EQ(model.rows()->size(), 1);
    EXPECT_EQ(resets.count(), 1);
    auto reload = model.refresh();
    test::settle(10ms);
    ASSERT_GE(service.calls.count(), 2);
    // The asserts leave open how many calls were made, so the newest one is answered rather than a
    // fixed number.
    service.calls.answer(service.calls.last(), listed(109));
    test::settle(10ms);
    EXPECT_EQ(model.rows()->size(), 1);
    EXPECT_EQ(resets.count(), 1) << "a reload is no new list";
}
