/*
 * Checks the live sector page, first through the desksector functions alone and then through a
 * DeskLiveSectorModel attached to a fake market. The model tests publish indices and stocks, let
 * the event loop settle, and read boards, selector and summary back. An index without a server
 * ranking fills its boards from the published stocks; a ranked one sends requests that stay open
 * until the test answers them. Replies are matched to boards by the order of the calls.
 */
#include "features/home/desklivesector.h"
#include "features/home/sectorrankings.h"
#include "kits/desk/deskformat.h"
#include "livemarkettesting.h"
#include "market/repositories/marketrecordsproviders.h"

#include "asynctesting.h"
#include "heldcalls.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using Board = desksector::Board;
using F = DeskMarketColumn;

namespace {

MarketIndexModel sectorIndex(int id, const QString &name, const QString &type, double perChange)
{
    MarketIndexModel index;
    index.id = id;
    index.index = name;
    index.key = type == u"index" ? name.section(QLatin1Char(' '), 0, 0).toUpper() : QString();
    index.type = type;
    index.perChange = perChange;
    index.change = perChange * 10;
    index.currentValue = 1000 + id;
    return index;
}

// The previous close is fixed at 100, which makes the change in points equal the change in
// percent: 2 means a price of 102 and 2%. Trades are a tenth of the volume in whole numbers, so a
// volume of 1 gives 0 trades.
StockModel sectorStock(const char *symbol, qint64 subIndexId, double change, double turnover, qint64 volume)
{
    StockModel stock = test::MarketPageFixture::stock(QString::fromLatin1(symbol), 100 + change, 100, change);
    stock.subIndexId = subIndexId;
    stock.totalTradeValue = turnover;
    stock.totalTradeQuantity = volume;
    stock.totalTrades = volume / 10;
    return stock;
}

// Sector rankings whose replies the test holds, each request recorded.
class HeldSectorRankings final : public RankingsRepository {
public:
    HeldSectorRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> topRankings(RankingType type, TopTradersRange, TopTradersSector sector) override
    {
        // The request is noted before the held call is made, so the place in asked is also the
        // call number a test answers or fails.
        asked.append({type, sector});
        return calls.call();
    }

    test::HeldCalls<QList<RankingEntry>> calls;
    QList<LiveNepseRankingRequest> asked;
};

QStringList boardSymbols(const DeskLiveSectorModel &model, Board board)
{
    QStringList out;
    for (const DeskStockRow &row : model.rowsOf(board).rows())
        out.append(row.symbol + QLatin1Char('#') + QString::number(row.rank));
    return out;
}

QString boardState(const DeskLiveSectorModel &model, Board board)
{
    return model.boards().at(int(board)).toMap().value("state").toString();
}

} // namespace

TEST(DeskLiveSectorLayout, InspectorFrom1430AndBoardColumnsByWidth)
{
    for (const auto &[width, on] :
        QList<std::pair<double, bool>> {{1179, false}, {1180, false}, {1429, false}, {1430, true}, {2000, true}})
        EXPECT_EQ(desksector::inspectorOn(width), on) << width;

    struct Case {
        const char *name;
        Board board;
        double width;
        QList<F> fields;
    };
    // The change column needs 404 on the gainers and losers boards. The turnover and volume boards
    // are tried at 900 to show that room alone does not bring it in.
    const QList<Case> cases {
        {"gainers at 403: no change column", Board::gainers, 403, {F::symbol, F::ltp, F::chPct}},
        {"gainers at 404", Board::gainers, 404, {F::symbol, F::ltp, F::ch, F::chPct}},
        {"losers at 404", Board::losers, 404, {F::symbol, F::ltp, F::ch, F::chPct}},
        {"turnover never has it", Board::turnover, 900, {F::symbol, F::ltp, F::chPct, F::turnover}},
        {"volume never has it", Board::volume, 900, {F::symbol, F::ltp, F::chPct, F::volume}},
    };
    for (const Case &c : cases) {
        const desksector::BoardColumns columns = desksector::boardColumns(c.board, c.width);
        EXPECT_EQ(columns.fields, c.fields) << c.name;
        ASSERT_EQ(columns.widths.size(), c.fields.size()) << c.name;
        EXPECT_EQ(columns.widths.at(0), 0) << c.name;
    }
}

// The rank is the place in the board's start order (ties by symbol, however
// the board came) whatever the table's sort; "#" ascending shows the last
// place first; ties go by symbol both ways.
TEST(DeskLiveSectorLayout, SummaryBreadthGoesByTheChangesSign)
{
    using test::MarketPageFixture;
    // The moves are 0.001 on 100, thus 0.001%, which two decimals would print as 0.00. Counting by
    // the printed figure would make all three stocks flat.
    const QList<StockModel> scoped {MarketPageFixture::stock(QStringLiteral("UP"), 100.001, 100, 0.001),
        MarketPageFixture::stock(QStringLiteral("DOWN"), 99.999, 100, -0.001),
        MarketPageFixture::stock(QStringLiteral("FLAT"), 100, 100, 0)};
    const QVariantMap figures = desksector::summary(MarketIndexModel {}, scoped, 0);
    EXPECT_EQ(figures.value("up").toInt(), 1) << "a rise too small to show still counts";
    EXPECT_EQ(figures.value("down").toInt(), 1);
    EXPECT_EQ(figures.value("flat").toInt(), 1);
}

TEST(DeskLiveSectorLayout, BoardRowsKeepTheirPlaceUnderEverySort)
{
    // B comes before A though both rose 3, so a sort that merely kept the incoming order for ties
    // would fail. C has the highest gain but a turnover of only 10 against A's 30, which tells the
    // rank apart from the drawn order.
    QList<StockModel> board {sectorStock("C", 0, 5, 10, 1), sectorStock("B", 0, 3, 20, 1),
        sectorStock("A", 0, 3, 30, 1), sectorStock("D", 0, 0, 5, 1)};
    board[2].companyName = QStringLiteral("A Limited");
    board[1].securityName = QStringLiteral("B Securities");
    struct Case {
        const char *name;
        Board board;
        DeskStockListSource::Sort sort;
        QStringList rows;
    };
    const QList<Case> cases {
        {"gainers: change percent, highest first, ties by symbol", Board::gainers,
            desksector::startSort(Board::gainers), {"C#1", "A#2", "B#3", "D#4"}},
        {"losers' start: lowest first, ties by symbol", Board::losers, desksector::startSort(Board::losers),
            {"D#1", "A#2", "B#3", "C#4"}},
        {"# ascending: last place first", Board::gainers, {-1, true}, {"D#4", "B#3", "A#2", "C#1"}},
        {"gainers by turnover keep their gain ranks", Board::gainers, desksector::startSort(Board::turnover),
            {"A#2", "B#3", "C#1", "D#4"}},
        {"turnover board", Board::turnover, desksector::startSort(Board::turnover), {"A#1", "B#2", "C#3", "D#4"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            [&] {
                QStringList out;
                for (const DeskStockRow &row : desksector::boardRows(board, c.board, c.sort))
                    out.append(row.symbol + QLatin1Char('#') + QString::number(row.rank));
                return out;
            }(),
            c.rows)
            << c.name;
    const QList<DeskStockRow> rows
        = desksector::boardRows(board, Board::turnover, desksector::startSort(Board::turnover));
    EXPECT_EQ(rows.at(0).companyName, "A Limited");
    EXPECT_EQ(rows.at(1).companyName, "B Securities") << "no company name: the security's";
}

// The figures make the boards differ: NABIL leads gains and turnover, NIBLGF leads volume, SBL is
// the only loser and NMB50 is flat with no volume. Members are destroyed in reverse order, so the
// model goes before the market it is attached to.
class DeskLiveSectorModelTest : public ::testing::Test {
protected:
    DeskLiveSectorModelTest()
    {
        // The override has to be in place before attach, so that the model's ranking requests
        // reach the held repository. The page width of 1430 is the narrowest with the inspector.
        market.container.overrideWithValue<RankingsRepository>(rankingsRepositoryProvider, rankings);
        market.summaries->deliver(test::summaryWith("open", std::nullopt));
        model.setPageWidth(1430);
        model.setBoardWidth(500);
        model.attach(market.container);
        market.repository->indices.publish({sectorIndex(1, "NEPSE Index", "index", 0.5)});
        market.repository->sectors.publish(
            {sectorIndex(51, "Banking SubIndex", "sector", 1.2), sectorIndex(57, "Mutual Fund", "sector", -0.8)});
        market.repository->stocks.publish(
            {sectorStock("NABIL", 51, 2, 5e8, 1000), sectorStock("SBL", 51, -1, 2e8, 4000),
                sectorStock("NIBLGF", 57, 0.5, 1e7, 9000), sectorStock("NMB50", 57, 0, 3e7, 0)});
        test::settle(20ms);
    }

    test::LogCapture log;
    test::MarketPageFixture market;
    std::shared_ptr<HeldSectorRankings> rankings = std::make_shared<HeldSectorRankings>();
    DeskLiveSectorModel model;
};

TEST_F(DeskLiveSectorModelTest, OpensOnNepseOverEveryStock)
{
    EXPECT_EQ(model.name(), "NEPSE");
    EXPECT_FALSE(model.ranked());
    // NMB50 at 0 is in neither the gainers nor the losers, yet the volume board lists it last with
    // its volume of 0.
    EXPECT_EQ(boardSymbols(model, Board::gainers), (QStringList {"NABIL#1", "NIBLGF#2"}));
    EXPECT_EQ(boardSymbols(model, Board::losers), (QStringList {"SBL#1"}));
    EXPECT_EQ(boardSymbols(model, Board::volume), (QStringList {"NIBLGF#1", "SBL#2", "NABIL#3", "NMB50#4"}));
    EXPECT_EQ(model.shownSymbol(), "NABIL") << "the inspector shows the first gainer";
    EXPECT_EQ(model.summary().value("stocks").toInt(), 4);
    EXPECT_TRUE(model.summary().value("counted").toBool());
    EXPECT_EQ(model.summary().value("up").toInt(), 2);
    EXPECT_EQ(model.summary().value("flat").toInt(), 1);
    EXPECT_EQ(model.summary().value("volume").toString(), DeskFormat::compact(14000)) << "the sum of the stocks";

    QStringList labels;
    for (const QVariant &entry : model.selector())
        labels.append(entry.toMap().value("label").toString() + (entry.toMap().value("selected").toBool() ? "*" : ""));
    EXPECT_EQ(labels.first(), "Banking") << labels.join(u',').toStdString();
    EXPECT_TRUE(labels.contains("NEPSE*")) << "NEPSE is highlighted wherever the sort puts it";
    // The moves are 1.2 for Banking, 0.5 for NEPSE and -0.8 for the fund, so lowest first takes
    // Banking from the front to the end.
    model.setSortOption(int(SectorSortOption::changeLowest));
    EXPECT_EQ(
        model.selector().first().toMap().value("label").toString(), deskSectorName(QStringLiteral("Mutual Fund")));
    EXPECT_EQ(model.selector().last().toMap().value("label").toString(), "Banking");

    // One below 1430 the inspector is gone, and with it the fallback to the first gainer; from
    // here a symbol shows only once it is chosen.
    model.setPageWidth(1429);
    EXPECT_EQ(model.shownSymbol(), "") << "no inspector, nothing chosen";
    model.setSelectedSymbol(QStringLiteral("SBL"));
    EXPECT_EQ(model.shownSymbol(), "SBL");
}

TEST_F(DeskLiveSectorModelTest, AnUnmappedSectorStaysLocal_ARankedOneAsksTheServer)
{
    model.setSelectedSymbol(QStringLiteral("NABIL"));
    const auto positionOf = [this](const QString &label) {
        const QVariantList entries = model.selector();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries.at(i).toMap().value("label").toString() == label)
                return int(i);
        }
        return -1;
    };
    const QString funds = deskSectorName(QStringLiteral("Mutual Fund"));
    model.select(positionOf(funds));
    EXPECT_EQ(model.selectedSymbol(), "") << "another index clears the chosen stock";
    EXPECT_FALSE(model.ranked());
    EXPECT_EQ(model.name(), funds);
    EXPECT_EQ(boardSymbols(model, Board::gainers), (QStringList {"NIBLGF#1"}));
    EXPECT_EQ(boardSymbols(model, Board::losers), QStringList());
    EXPECT_EQ(boardState(model, Board::losers), "rows") << "an empty board is shown empty";
    EXPECT_EQ(rankings->asked.size(), 0);

    model.tapColumn(int(Board::turnover), 0);
    EXPECT_EQ(model.boards().at(2).toMap().value("sortIndex").toInt(), 0);
    model.select(positionOf("Banking"));
    EXPECT_TRUE(model.ranked());
    // Index 0 is the rank column, so the turnover board's symbol, price, change percent and
    // turnover are 1 to 4, and 4 is its start sort again.
    EXPECT_EQ(model.boards().at(2).toMap().value("sortIndex").toInt(), 4) << "a new index starts every table again";
    ASSERT_EQ(rankings->asked.size(), 4);
    EXPECT_EQ(rankings->asked.at(0).sector, TopTradersSector::banking);
    EXPECT_EQ(boardState(model, Board::gainers), "loading");

    RankingEntry entry;
    entry.symbol = QStringLiteral("NABIL");
    entry.percentChange = 2;
    entry.turnover = 5e8;
    // Calls 0 to 2 are answered and call 3 fails. The volume board is the one expected to show the
    // error, so its request has to go out last.
    for (int call = 0; call < 3; ++call)
        rankings->calls.answer(call, QList<RankingEntry> {entry});
    rankings->calls.fail(3, AppException::ofKind(AppExceptionKind::timeout));
    test::settle(20ms);
    EXPECT_EQ(boardSymbols(model, Board::gainers), (QStringList {"NABIL#1"}));
    EXPECT_EQ(boardState(model, Board::volume), "error") << "the failed board alone";
    // NABIL's 5e8 and SBL's 2e8 make 7e8. The ranking replies hold NABIL alone, so the sum comes
    // from the stock list and not from them.
    EXPECT_EQ(model.summary().value("turnover").toString(), DeskFormat::rupees(7e8))
        << "the index has no turnover: its stocks' traded value";
}

TEST_F(DeskLiveSectorModelTest, AFailedStockListFailsTheLocalBoards)
{
    test::MarketPageFixture failing;
    // The failure is queued before attach, so the model's first read of the stock list meets it.
    // The test needs a market of its own because the fixture's has already published its stocks.
    failing.repository->answers.push_back(AppException::ofKind(AppExceptionKind::timeout));
    failing.summaries->deliver(test::summaryWith("closed", std::nullopt));
    DeskLiveSectorModel other;
    other.attach(failing.container);
    test::settle(20ms);
    for (int board = 0; board < desksector::BoardCount; ++board)
        EXPECT_EQ(boardState(other, Board(board)), "error") << board;
    EXPECT_TRUE(other.summary().isEmpty()) << "no index yet";
    EXPECT_EQ(other.name(), "NEPSE");

    // With the index in, the summary counts no stocks it never had.
    failing.repository->indices.publish({sectorIndex(1, "NEPSE Index", "index", 0.5)});
    test::settle(20ms);
    // An empty summary would also read as not counted, since a missing value converts to false, so
    // the map must first be shown to hold something.
    ASSERT_FALSE(other.summary().isEmpty());
    EXPECT_FALSE(other.summary().value("counted").toBool());
}
