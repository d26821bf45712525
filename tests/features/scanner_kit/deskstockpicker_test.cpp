/*
 * Checks the stock search in its two forms, the picker's full list and the limited suggestions,
 * and the model that puts a query, a stock list and a highlight together. The plain functions are
 * tested on fixed lists. The model gets its stocks either directly through setStocks or from a
 * StockNotifier, whose repository holds each fetch until the test answers or fails it. In those
 * tests a delivered market summary is what sets off the first fetch.
 */
#include "../../market/notifiers/stocknotifiertesting.h"
#include "features/scanner_kit/deskstockpicker.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/boxcacheservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Names left out stay empty, and the prices stay unset.
StockModel pickerStock(const QString &symbol, const QString &company = {}, const QString &security = {})
{
    StockModel stock;
    stock.symbol = symbol;
    stock.companyName = company;
    stock.securityName = security;
    return stock;
}

// Keeps the order of the list, since most tests here are about ranking.
QStringList pickerSymbols(const QList<StockModel> &stocks)
{
    QStringList symbols;
    for (const StockModel &stock : stocks)
        symbols.append(stock.symbol);
    return symbols;
}

// In list order, not symbol order, as the live list comes.
const QList<StockModel> pickerList {
    pickerStock(QStringLiteral("NICA"), QStringLiteral("NIC Asia Bank")),
    pickerStock(QStringLiteral("NABILP"), {}, QStringLiteral("Nabil Bank Promoter")),
    pickerStock(QStringLiteral("SANIMA"), QStringLiteral("Sanima Bank")),
    pickerStock(QStringLiteral("NABIL"), QStringLiteral("Nabil Bank Limited")),
    pickerStock(QStringLiteral("ADBL"), QStringLiteral("Agricultural Development Bank")),
};

} // namespace

TEST(DeskStockPicker, Matches_PrefixesShortestFirstThenContainsInListOrder)
{
    struct Case {
        QString query;
        QStringList symbols;
    };
    // For "nab", NABIL comes before NABILP because it is shorter, although the list has it later.
    // For "ni", NICA starts with the query and SANIMA only holds it. No symbol starts with "bank",
    // so that result is plain list order, matched through the names.
    const QList<Case> cases {
        {QString(), {"ADBL", "NABIL", "NABILP", "NICA", "SANIMA"}},
        {QStringLiteral("   "), {"ADBL", "NABIL", "NABILP", "NICA", "SANIMA"}}, // blanks are no query
        {QStringLiteral("nab"), {"NABIL", "NABILP"}},
        // Symbol prefixes first; then the stocks whose symbol or names hold it, as listed.
        {QStringLiteral("ni"), {"NICA", "SANIMA"}},
        {QStringLiteral("bank"), {"NICA", "NABILP", "SANIMA", "NABIL", "ADBL"}},
        {QStringLiteral(" Promoter "), {"NABILP"}},
        {QStringLiteral("zzz"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pickerSymbols(deskStockPickerMatches(pickerList, c.query)), c.symbols) << c.query.toStdString();
}

TEST(DeskStockPicker, DisplayName_SecurityThenCompanyThenSymbol)
{
    EXPECT_EQ(deskStockDisplayName(pickerStock("A", " Co ", " Sec ")), "Sec");
    EXPECT_EQ(deskStockDisplayName(pickerStock("A", " Co ")), "Co");
    EXPECT_EQ(deskStockDisplayName(pickerStock("A")), "A");
    // Emptiness is judged before trimming.
    EXPECT_EQ(deskStockDisplayName(pickerStock("A", "Co", "  ")), "");
}

TEST(DeskStockPicker, Highlight_MovesWithinTheRows_AndFollowsTheQuery)
{
    DeskStockPickerModel model;
    model.move(1);
    EXPECT_EQ(model.highlight(), 0) << "no rows: nothing moves";
    EXPECT_FALSE(model.highlighted().isValid());
    EXPECT_TRUE(model.noStocks());

    model.setStocks(pickerList);
    EXPECT_FALSE(model.noStocks());
    model.move(-1);
    EXPECT_EQ(model.highlight(), 0) << "no wrap above the first";
    // Seven steps over five rows, so the highlight has to stop at index 4. An empty query sorts by
    // symbol, which puts SANIMA there.
    for (int i = 0; i < 7; ++i)
        model.move(1);
    EXPECT_EQ(model.highlight(), 4) << "nor below the last";
    EXPECT_EQ(model.highlighted().value<StockModel>().symbol, "SANIMA");

    // Fewer rows than the highlight: the last remaining one.
    model.setStocks(pickerList.mid(0, 2));
    // The highlight is a row index, not a stock: 4 is cut to 1, the last of the two rows left.
    EXPECT_EQ(model.highlight(), 1);
    model.setStocks(pickerList);
    // Moves the highlight from 1 to 3. The query "nab" leaves two rows, so merely cutting the
    // index to fit would give 1; the 0 below shows a real reset.
    model.move(2);
    model.setQuery(QStringLiteral("nab"));
    EXPECT_EQ(model.highlight(), 0) << "typing starts at the first row";
    EXPECT_EQ(model.highlighted().value<StockModel>().symbol, "NABIL");
}

TEST(DeskMatchStocks, RanksPrefixesByLengthThenSymbol_ThenContains_CutToTheLimit)
{
    const QList<StockModel> stocks {
        pickerStock(QStringLiteral("NABIL"), QStringLiteral("Nabil Bank Limited")),
        pickerStock(QStringLiteral("NABILD2084"), {}, QStringLiteral("Nabil Debenture 2084")),
        pickerStock(QStringLiteral("NABBC"), QStringLiteral("Narayani Development Bank")),
        pickerStock(QStringLiteral("BANKX")),
        pickerStock(QStringLiteral("SANIMA"), QStringLiteral("Sanima Bank")),
        pickerStock(QStringLiteral("NB")),
    };
    struct Case {
        QString query;
        QStringList symbols;
    };
    // NABBC and NABIL are equally long, so the symbol decides between them. For "bank", BANKX
    // leads as the one prefix, and NABIL, NABBC and SANIMA follow in list order because their
    // company names hold the word.
    const QList<Case> cases {
        {QStringLiteral("  "), {}}, // blanks find nothing here, unlike the picker
        {QString(), {}},
        {QStringLiteral("nab"), {"NABBC", "NABIL", "NABILD2084"}},
        // A symbol that merely holds the query comes after every prefix, whatever its length.
        {QStringLiteral("bil"), {"NABIL", "NABILD2084"}},
        {QStringLiteral("bank"), {"BANKX", "NABIL", "NABBC", "SANIMA"}},
        {QStringLiteral("n"), {"NB", "NABBC", "NABIL", "NABILD2084", "BANKX", "SANIMA"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pickerSymbols(deskMatchStocks(stocks, c.query)), c.symbols) << c.query.toStdString();

    // Twelve prefixes: the eight shortest, and no contains match at all.
    QList<StockModel> many {pickerStock(QStringLiteral("XAQ"))};
    // Adds Q followed by twelve down to one A, the longest first, so list order is the reverse of
    // the expected ranking. XAQ, which only holds the query, stands ahead of them all in the list.
    for (int i = 12; i >= 1; --i)
        many.append(pickerStock(QStringLiteral("Q") + QString(i, QLatin1Char('A'))));
    EXPECT_EQ(pickerSymbols(deskMatchStocks(many, QStringLiteral("q"))),
        QStringList({"QA", "QAA", "QAAA", "QAAAA", "QAAAAA", "QAAAAAA", "QAAAAAAA", "QAAAAAAAA"}));
    // With room for 40, the twelve prefixes and XAQ all fit, which shows that the limit alone
    // dropped the others above.
    EXPECT_EQ(deskMatchStocks(many, QStringLiteral("q"), 40).size(), 13);
    EXPECT_EQ(deskStockPickerMatches(many, QStringLiteral("q")).size(), 13) << "the picker has no limit";
}

TEST(DeskStockPicker, AutocompleteLimit_EmptyQueryFindsNothing_HighlightWrapsAndResets)
{
    DeskStockPickerModel model;
    // Setting a limit also changes the model's behaviour: an empty query gives no rows, and the
    // highlight wraps round instead of stopping at the ends.
    model.setLimit(8);
    model.setStocks(pickerList);
    EXPECT_EQ(model.count(), 0) << "no query, no suggestions";
    // All five symbols contain an A, so each stock is a match and the last index is 4.
    model.setQuery(QStringLiteral("a"));
    ASSERT_EQ(model.count(), 5);
    model.move(-1);
    EXPECT_EQ(model.highlight(), 4) << "up on the first goes to the last";
    model.move(1);
    EXPECT_EQ(model.highlight(), 0) << "down on the last goes to the first";
    model.move(1);
    model.move(1);
    model.move(1);
    // The highlight was at 3 and two rows remain. Without a limit it would be cut to 1, as in the
    // picker test above; here it returns to 0.
    model.setStocks(pickerList.mid(0, 2));
    EXPECT_EQ(model.highlight(), 0) << "a highlight past the rows goes back to the first";
}

// A query typed while the list is on its way filters the list when it comes.
TEST(DeskStockPicker, QueryTypedBeforeTheListArrives_FiltersItOnArrival)
{
    auto cache = std::make_shared<BoxCacheService>(std::make_shared<test::MemoryBoxStore>());
    test::waitFor(cache->init());
    test::FakeStockRepository repository;
    repository.holdFetches = true;
    MarketSummaryStream summaries;
    StockNotifier notifier(repository, *cache, summaries);
    // Declared after the notifier, so the model is destroyed before the source it was given.
    DeskStockPickerModel model;
    model.setSource(&notifier);
    model.setQuery(QStringLiteral("nab"));
    EXPECT_TRUE(model.noStocks());
    EXPECT_EQ(model.count(), 0);

    summaries.deliver(test::summaryWith(QStringLiteral("CLOSE"), QStringLiteral("Mon, Jan 6")));
    test::settle(std::chrono::milliseconds(20));
    // The fetch must have reached the repository before it can be answered by its index, so the
    // test stops here if it has not.
    ASSERT_EQ(repository.held.count(), 1);
    repository.held.answer(0, pickerList);
    test::settle(std::chrono::milliseconds(20));
    EXPECT_FALSE(model.noStocks());
    EXPECT_EQ(pickerSymbols(model.results()->rows()), (QStringList {"NABIL", "NABILP"}));
}

// A stock list that failed is the picker's failure, never "Loading prices"
// for ever nor a list without the query's stock; a retry that answers fills it.
TEST(DeskStockPicker, AFailedStockList_IsFailed_UntilARetryAnswers)
{
    auto cache = std::make_shared<BoxCacheService>(std::make_shared<test::MemoryBoxStore>());
    test::waitFor(cache->init());
    test::FakeStockRepository repository;
    repository.holdFetches = true;
    MarketSummaryStream summaries;
    StockNotifier notifier(repository, *cache, summaries);
    DeskStockPickerModel model;
    model.setSource(&notifier);
    model.setQuery(QStringLiteral("nab"));
    EXPECT_EQ(model.phaseName(), QStringLiteral("loading"));

    summaries.deliver(test::summaryWith(QStringLiteral("CLOSE"), QStringLiteral("Mon, Jan 6")));
    test::settle(std::chrono::milliseconds(20));
    ASSERT_EQ(repository.held.count(), 1);
    repository.held.fail(0, AppException::ofKind(AppExceptionKind::noInternet));
    test::settle(std::chrono::milliseconds(20));
    EXPECT_EQ(model.phaseName(), QStringLiteral("failed"));
    // The query is still set, but a failed list leaves nothing to match it against.
    EXPECT_EQ(model.count(), 0);

    notifier.refresh();
    test::settle(std::chrono::milliseconds(20));
    // The retry is a fetch of its own, held at index 1; index 0 is the one that failed.
    ASSERT_EQ(repository.held.count(), 2);
    repository.held.answer(1, pickerList);
    test::settle(std::chrono::milliseconds(20));
    EXPECT_EQ(model.phaseName(), QStringLiteral("filled"));
    // The query was typed before the failure and not again, so it has to survive both the failure
    // and the retry.
    EXPECT_EQ(pickerSymbols(model.results()->rows()), (QStringList {"NABIL", "NABILP"}));
}

// Another query's matches are laid out afresh, so a view starts at their top;
// a new list under the same query keeps the view where it was.
TEST(DeskStockPicker, ANewQueryResetsTheRows_ANewListOfTheSameQueryDoesNot)
{
    DeskStockPickerModel model;
    model.setStocks(pickerList);
    // The spy starts after the first list is in, so filling the model is not counted.
    QSignalSpy resets(model.results(), &QAbstractItemModel::modelReset);
    model.setQuery(QStringLiteral("n"));
    model.setQuery(QStringLiteral("na"));
    EXPECT_EQ(resets.count(), 2);
    QList<StockModel> moved = pickerList;
    // Index 3 is NABIL, which is also the first row for "na", being the shorter of the two
    // prefixes. The new price can therefore be read from the first row below.
    moved[3].ltp = 612;
    model.setStocks(moved);
    EXPECT_EQ(resets.count(), 2) << "a price change is no new list";
    // Having no reset is not enough: the row must also carry the new price.
    EXPECT_EQ(model.results()->rows().first().ltp, 612);
}
