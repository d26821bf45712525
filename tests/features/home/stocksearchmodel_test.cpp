#include "../../market/notifiers/stocknotifiertesting.h"
#include "features/home/stocksearchmodel.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/boxcacheservice.h"

#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;
using namespace std::chrono_literals;
using Content = StockSearchModel::Content;
using PickerContent = StockSearchModel::PickerContent;
using ListState = StockSearchModel::ListState;

namespace {

StockModel named(const QString &symbol, const QString &company)
{
    StockModel stock;
    stock.symbol = symbol;
    stock.companyName = company;
    return stock;
}

const QList<StockModel> listed {
    named("NABIL", "Nabil Bank Limited"), named("NICA", "NIC Asia Bank"), named("NABBC", "Narayani Development Bank")};

struct Searching : ::testing::Test {
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    QStringList logged;
    StockSearchModel model {[this](const QString &query) { logged.append(query); }, clock};
};

QStringList shownSymbols(StockSearchModel &model)
{
    QStringList symbols;
    for (const StockModel &stock : model.results()->rows())
        symbols.append(stock.symbol);
    return symbols;
}

} // namespace

TEST_F(Searching, EveryKeystrokeFilters_AndANewListKeepsTheQuery)
{
    model.setStocks(ListState::Success, listed);
    EXPECT_EQ(model.count(), 3);
    model.setText(QStringLiteral(" nab"));
    EXPECT_EQ(model.query(), QStringLiteral("nab"));
    EXPECT_EQ(shownSymbols(model), (QStringList {"NABIL", "NABBC"}));
    EXPECT_EQ(model.countText(), QStringLiteral("2 stocks found"));

    model.setStocks(ListState::Success, {listed.at(2), named("NABILP", "Nabil Promoter")});
    EXPECT_EQ(shownSymbols(model), (QStringList {"NABBC", "NABILP"})) << "the live list is searched again";
    model.setText(QStringLiteral("promoter"));
    EXPECT_EQ(model.countText(), QStringLiteral("1 stock found"));
}

TEST_F(Searching, OneRecordPerPauseInTyping_WithTheTextAtThePause)
{
    model.setLogsSearches(true);
    model.setText(QStringLiteral("n"));
    clock->advance(300ms);
    model.setText(QStringLiteral("na"));
    clock->advance(499ms);
    EXPECT_TRUE(logged.isEmpty());
    clock->advance(1ms);
    EXPECT_EQ(logged, QStringList {"na"});

    model.setText(QStringLiteral("   "));
    clock->advance(1s);
    EXPECT_EQ(logged, QStringList {"na"}) << "blanks only are not logged";
}

TEST_F(Searching, ASearchTypedJustBeforeLeavingIsNotLogged)
{
    auto leaving = std::make_unique<StockSearchModel>([this](const QString &query) { logged.append(query); }, clock);
    leaving->setLogsSearches(true);
    leaving->setText(QStringLiteral("nabil"));
    leaving.reset();
    clock->advance(1s);
    EXPECT_TRUE(logged.isEmpty());
    EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST_F(Searching, ThePickerWithoutLoggingWritesNothing)
{
    model.setText(QStringLiteral("nabil"));
    clock->advance(1s);
    EXPECT_TRUE(logged.isEmpty());
}

// The search page's contents by the list's state and the field's text: a
// failed list with no stock known says so, whatever is typed; "No stocks
// found" only once a list answered.
TEST_F(Searching, ContentFollowsTheListAndTheField)
{
    struct Case {
        ListState state;
        QList<StockModel> stocks;
        QString text;
        Content content;
        PickerContent picker;
    };
    const QList<Case> cases {
        {ListState::Initial, {}, {}, Content::Loading, PickerContent::Nothing},
        {ListState::Loading, {}, {}, Content::Loading, PickerContent::Loading},
        {ListState::Loading, {}, QStringLiteral("x"), Content::Loading, PickerContent::Loading},
        {ListState::Loading, listed, {}, Content::Results, PickerContent::Results},
        {ListState::Error, {}, {}, Content::Failed, PickerContent::Failed},
        {ListState::Error, {}, QStringLiteral("nab"), Content::Failed, PickerContent::Failed},
        {ListState::Error, listed, QStringLiteral("nab"), Content::Results, PickerContent::Results},
        {ListState::Success, {}, {}, Content::NoStocks, PickerContent::NoStocks},
        {ListState::Success, listed, QStringLiteral("zzz"), Content::NoMatch, PickerContent::NoMatch},
        {ListState::Success, listed, QStringLiteral("  "), Content::Results, PickerContent::Results},
        {ListState::Success, {}, QStringLiteral("  "), Content::NoMatch, PickerContent::NoMatch},
    };
    for (const Case &c : cases) {
        model.setText(c.text);
        model.setStocks(c.state, c.stocks);
        EXPECT_EQ(model.content(), c.content) << int(c.state) << " " << c.stocks.size() << " '" << c.text.toStdString();
        EXPECT_EQ(model.pickerContent(), c.picker)
            << int(c.state) << " " << c.stocks.size() << " '" << c.text.toStdString();
    }
}

// The live list's failure reaches the page as Failed, a name typed or not;
// a retry that answers shows the matches.
TEST_F(Searching, AFailedStockList_IsFailed_UntilARetryAnswers)
{
    auto cache = std::make_shared<BoxCacheService>(std::make_shared<test::MemoryBoxStore>());
    test::waitFor(cache->init());
    test::FakeStockRepository repository;
    repository.holdFetches = true;
    MarketSummaryStream summaries;
    StockNotifier notifier(repository, *cache, summaries);
    model.setSource(&notifier);
    model.setText(QStringLiteral("nab"));
    summaries.deliver(test::summaryWith(QStringLiteral("CLOSE"), QStringLiteral("Mon, Jan 6")));
    test::settle(20ms);
    ASSERT_EQ(repository.held.count(), 1);
    repository.held.fail(0, AppException::ofKind(AppExceptionKind::noInternet));
    test::settle(20ms);
    EXPECT_EQ(model.content(), Content::Failed);
    EXPECT_EQ(model.pickerContent(), PickerContent::Failed);

    notifier.refresh();
    test::settle(20ms);
    ASSERT_EQ(repository.held.count(), 2);
    repository.held.answer(1, listed);
    test::settle(20ms);
    EXPECT_EQ(model.content(), Content::Results);
    EXPECT_EQ(shownSymbols(model), (QStringList {"NABIL", "NABBC"}));
}

// Another query's matches are laid out afresh, so a view starts at their top;
// the live list under the same query keeps the view where it was.
TEST_F(Searching, ANewQueryResetsTheRows_TheLiveListDoesNot)
{
    model.setStocks(ListState::Success, listed);
    QSignalSpy resets(model.results(), &QAbstractItemModel::modelReset);
    model.setText(QStringLiteral("n"));
    model.setText(QStringLiteral("na"));
    EXPECT_EQ(resets.count(), 2);
    QList<StockModel> moved = listed;
    moved[0].ltp = 612;
    model.setStocks(ListState::Success, moved);
    EXPECT_EQ(resets.count(), 2) << "a price change is no new list";
    EXPECT_EQ(model.results()->rows().first().ltp, 612);
}

TEST(StockSearchTile, FiguresAndTheirTones)
{
    EXPECT_EQ(StockSearchText::priceText(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(StockSearchText::priceText(1234567.5), QStringLiteral("12,34,567.50")) << "the market's Indian grouping";
    EXPECT_EQ(StockSearchText::changeText(-123456.5), QStringLiteral("-1,23,456.50"));
    EXPECT_EQ(StockSearchText::changeText(0), QStringLiteral("+0.00"));
    EXPECT_EQ(StockSearchText::changeText(-1234.5), QStringLiteral("-1,234.50"));
    EXPECT_EQ(StockSearchText::percentText(0), QStringLiteral("+0.00%"));
    EXPECT_EQ(StockSearchText::percentText(1234.567), QStringLiteral("+1234.57%")) << "no grouping";
    EXPECT_EQ(StockSearchText::percentText(-2.5), QStringLiteral("-2.50%"));
    EXPECT_EQ(StockSearchText::tone(0), 0);
    EXPECT_EQ(StockSearchText::tone(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(StockSearchText::tone(-1234.5), -1);
    EXPECT_EQ(StockSearchText::tone(0.01), 1);
}
