#include "features/home/sectorpage.h"
#include "features/home/sectorrankings.h"
#include "livemarkettesting.h"

#include "asynctesting.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::MarketPageFixture;

namespace {

MarketIndexModel indexOf(int id, const QString &name, const QString &type, double perChange)
{
    MarketIndexModel index;
    index.id = id;
    index.index = name;
    index.type = type;
    index.perChange = perChange;
    index.change = perChange * 10;
    index.currentValue = 1000 + id;
    return index;
}

RankingEntry entryOf(const QString &symbol, double percent, double turnover)
{
    RankingEntry entry;
    entry.symbol = symbol;
    entry.percentChange = percent;
    entry.change = percent;
    entry.turnover = turnover;
    entry.ltp = 100;
    return entry;
}

// Rankings whose replies the test holds, each request recorded.
class HeldRankings final : public RankingsRepository {
public:
    HeldRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> topRankings(
        RankingType type, TopTradersRange range, TopTradersSector sector) override
    {
        asked.append({type, sector});
        ranges.append(range);
        return calls.call();
    }

    test::HeldCalls<QList<RankingEntry>> calls;
    QList<LiveNepseRankingRequest> asked;
    QList<TopTradersRange> ranges;
};

QString stateOf(const SectorPageModel &model, int tab)
{
    return model.tabs().at(tab).toMap().value("state").toString();
}

QString messageOf(const SectorPageModel &model, int tab)
{
    return model.tabs().at(tab).toMap().value("message").toString();
}

QStringList firstRow(const SectorPageModel &model, int tab)
{
    return model.tabs().at(tab).toMap().value("rows").toList().value(0).toStringList();
}

} // namespace

TEST(SectorPageTexts, ChipLabels_DropTheSubIndexWords)
{
    EXPECT_EQ(sectorpage::chipLabel(indexOf(51, "Banking SubIndex", "sector", 0)), "Banking");
    EXPECT_EQ(sectorpage::chipLabel(indexOf(54, "Hydro Power Sub Index", "sector", 0)), "Hydro Power");
    EXPECT_EQ(sectorpage::chipLabel(indexOf(60, "Finance Sub-Index", "sector", 0)), "Finance");
    EXPECT_EQ(sectorpage::chipLabel(indexOf(58, "NEPSE Index", "index", 0)), "NEPSE");
}

TEST(SectorPageTexts, SignsFromZeroUp_ThePointChangeSignsTheSummaryPercent)
{
    const struct {
        QString text, expected;
    } cases[] {
        {sectorpage::signedPercent(0), "+0.00%"},
        {sectorpage::signedPercent(1.2), "+1.20%"},
        {sectorpage::signedPercent(-0.5), "-0.50%"},
        {sectorpage::percentSignedByChange(0, 0), "+0.00%"},
        {sectorpage::percentSignedByChange(3.2, 0.4), "+0.40%"},
        {sectorpage::percentSignedByChange(-1, 0.4), "0.40%"},
        {sectorpage::percentSignedByChange(2, -0.5), "-0.50%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(SectorPageTexts, RowsNumberFromOneAndFormatTheirMetric)
{
    StockModel stock = MarketPageFixture::stock("NABIL", 500, 490, 10);
    stock.totalTradeValue = 12345678;
    stock.totalTradeQuantity = 99999;
    EXPECT_EQ(sectorpage::localRows(0, {stock}).first(),
        (QStringList {"1", "NABIL", "10.00", QString::number(10.0 / 490 * 100, 'f', 2) + "%", "500.00"}))
        << "the gainers and losers tabs carry no plus sign";
    EXPECT_EQ(sectorpage::rankingRows(1, {entryOf("A", -2, 0)}).first().mid(2, 2), (QStringList {"-2.00", "-2.00%"}));
    EXPECT_EQ(sectorpage::localRows(2, {stock}).first().at(2), "1.23 Cr");
    EXPECT_EQ(sectorpage::localRows(3, {stock}).first().at(2), "1.00 L");
    EXPECT_TRUE(sectorpage::localRows(3, {stock}).first().at(3).startsWith("+"));
    EXPECT_EQ(sectorpage::rankingRows(1, {entryOf("A", -2, 0), entryOf("B", -1, 0)}).at(1).at(0), "2");
    EXPECT_EQ(sectorpage::emptyText(1, "Banking"), "No losers for Banking");
}

class SectorPageModelTest : public ::testing::Test {
protected:
    SectorPageModelTest() : rankings(std::make_shared<HeldRankings>())
    {
        market.container.overrideWithValue<RankingsRepository>(rankingsRepositoryProvider, rankings);
        market.summaries->deliver(test::summaryWith("open", std::nullopt));
    }

    void publishMarket()
    {
        QList<StockModel> stocks {MarketPageFixture::stock("BANK", 100, 95, 5),
            MarketPageFixture::stock("HYDRO", 50, 49, 1), MarketPageFixture::stock("FALL", 10, 11, -1)};
        stocks[0].subIndexId = 51;
        stocks[1].subIndexId = 70;
        stocks[1].totalTradeValue = 250000;
        market.repository->indices.publish({indexOf(58, "NEPSE Index", "index", 1.2)});
        market.repository->sectors.publish(
            {indexOf(51, "Banking SubIndex", "Sector", 2), indexOf(70, "Other SubIndex", "sub_index", 0.5)});
        market.repository->stocks.publish(stocks);
        test::settle(20ms);
    }

    test::LogCapture log;
    MarketPageFixture market;
    std::shared_ptr<HeldRankings> rankings;
};

TEST_F(SectorPageModelTest, OpensOnNepseWithTheWholeMarketsLocalLists)
{
    SectorPageModel model;
    model.attach(market.container);
    publishMarket();
    ASSERT_EQ(model.status(), "success");
    QStringList labels;
    for (const QVariant &chip : model.chips())
        labels.append(chip.toMap().value("label").toString());
    EXPECT_EQ(labels, (QStringList {"Banking", "NEPSE", "Other"})) << "% change from the highest";
    EXPECT_TRUE(model.chips().at(1).toMap().value("selected").toBool());
    EXPECT_EQ(model.summary().value("value").toString(), "1,058.00");
    EXPECT_EQ(model.summary().value("change").toString(), "+12.00");
    EXPECT_EQ(model.summary().value("percent").toString(), "+1.20%");
    EXPECT_EQ(model.chips().at(1).toMap().value("percent").toString(), "+1.20%");
    EXPECT_EQ(model.rankingSector(), "");
    EXPECT_TRUE(rankings->asked.isEmpty());
    EXPECT_EQ(stateOf(model, 0), "rows");
    EXPECT_EQ(firstRow(model, 0).at(1), "BANK");
    EXPECT_EQ(firstRow(model, 1).at(1), "FALL");

    model.setSortOption(int(SectorSortOption::changeLowest));
    EXPECT_EQ(model.chips().first().toMap().value("label").toString(), "Other");
    EXPECT_TRUE(model.chips().at(1).toMap().value("selected").toBool()) << "the selection stays";
}

TEST_F(SectorPageModelTest, ASubIndexWithARankingSectorReadsTheServersRankings)
{
    SectorPageModel model;
    model.attach(market.container);
    publishMarket();
    model.selectChip(0); // Banking
    EXPECT_EQ(model.selectedLabel(), "Banking");
    EXPECT_EQ(model.rankingSector(), "banking");
    ASSERT_EQ(rankings->asked.size(), 4) << "the four tabs ask at once; the summary shares the turnover one";
    EXPECT_EQ(rankings->asked.at(0), (LiveNepseRankingRequest {RankingType::gainers, TopTradersSector::banking}));
    EXPECT_EQ(rankings->ranges.at(0), TopTradersRange::d1);
    EXPECT_EQ(stateOf(model, 0), "loading");

    rankings->calls.answer(0, QList<RankingEntry> {entryOf("NABIL", 3, 0)});
    rankings->calls.answer(1, QList<RankingEntry> {});
    rankings->calls.fail(3, AppException::ofKind(AppExceptionKind::timeout));
    EXPECT_EQ(stateOf(model, 0), "rows");
    EXPECT_EQ(firstRow(model, 0), (QStringList {"1", "NABIL", "3.00", "3.00%", "100.00"}));
    EXPECT_EQ(stateOf(model, 1), "empty");
    EXPECT_EQ(messageOf(model, 1), "No losers for Banking");
    EXPECT_EQ(stateOf(model, 3), "error");
    EXPECT_TRUE(messageOf(model, 3).startsWith("Error: "));

    // The index's own turnover is 0 and no stock of this id traded: the ranking's sum.
    rankings->calls.answer(2, QList<RankingEntry> {entryOf("X", 1, 1000), entryOf("Y", 1, 2500)});
    EXPECT_EQ(model.summary().value("turnover").toString(), "3.5 K");

    model.retryTab(3);
    ASSERT_EQ(rankings->asked.size(), 5);
    rankings->calls.answer(4, QList<RankingEntry> {entryOf("V", 1, 0)});
    EXPECT_EQ(stateOf(model, 3), "rows");

    // Reopening the page finds the rankings cached for the run.
    SectorPageModel reopened;
    reopened.attach(market.container);
    reopened.selectChip(0);
    EXPECT_EQ(rankings->asked.size(), 5);
    EXPECT_EQ(stateOf(reopened, 0), "rows");
}

TEST_F(SectorPageModelTest, ASubIndexWithoutARankingSectorKeepsLocalListsOfItsStocks)
{
    SectorPageModel model;
    model.attach(market.container);
    publishMarket();
    model.selectChip(2); // Other, id 70
    EXPECT_EQ(model.rankingSector(), "");
    EXPECT_TRUE(rankings->asked.isEmpty());
    EXPECT_EQ(firstRow(model, 0).at(1), "HYDRO");
    EXPECT_EQ(stateOf(model, 1), "empty");
    EXPECT_EQ(messageOf(model, 1), "No losers for Other");
    EXPECT_EQ(model.summary().value("turnover").toString(), "2.50 L");
}

TEST_F(SectorPageModelTest, RefreshDropsTheCachedRankings)
{
    SectorPageModel model;
    model.attach(market.container);
    publishMarket();
    model.selectChip(0);
    for (int i = 0; i < 4; ++i)
        rankings->calls.answer(i, QList<RankingEntry> {entryOf("NABIL", 3, 10)});
    model.refresh();
    test::settle(20ms);
    EXPECT_EQ(rankings->asked.size(), 8) << "each ranking of the selection is fetched again";
}
