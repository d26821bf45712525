/*
 * Tests the phone pages of market information at two levels. The free functions that turn a quote,
 * a stock or a 52-week entry into table cells and cards are checked directly, with exact text. The
 * page models are then attached to a container with a fake market, whose streams the tests publish
 * to or fail, and their status, rows and error texts are read after a short wait. The order of
 * those events matters, since what a model shows after a failure depends on what it had received
 * before.
 */
#include "features/market_info/indexpages.h"
#include "features/market_info/stocktables.h"
#include "features/market_info/whighlowpage.h"
#include "kits/interface/tablesort.h"

#include "../home/livemarkettesting.h"
#include "asynctesting.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// The percent and the points are set separately, so a case can store a percent of 0, NaN or one
// that disagrees with the points. Figures not set here, such as the turnover, keep the model's
// defaults.
MarketIndexModel indexQuote(int id, const char *name, const char *type, double perChange, double change, double value)
{
    MarketIndexModel index;
    index.id = id;
    index.index = QString::fromLatin1(name);
    index.type = QString::fromLatin1(type);
    index.perChange = perChange;
    index.change = change;
    index.currentValue = value;
    return index;
}

// Keeps the order of the cards, so comparing the names also checks the sorting.
QStringList cardNamesOf(const QVariantList &cards)
{
    QStringList names;
    for (const QVariant &card : cards)
        names.append(card.toMap().value("index").toString());
    return names;
}

} // namespace

TEST(WHighLowPage, EachTabShowsItsColumnsWithMissingFiguresAsADash)
{
    const Nepse52WeekEntry noLtp {"NOLTP", "No price", std::nullopt, 412.5, 200, -3.25, 4.1};
    const Nepse52WeekEntry atHigh {"UP", "", 120, 118, 60, 1.69, 100};
    using T = Nepse52WeekTab;
    struct Case {
        T tab;
        Nepse52WeekEntry entry;
        QStringList headers;
        QStringList cells;
    };
    // Headers and cells must name the same columns in the same order, since a table pairs them by
    // position. cells() lays out the entry it is given without asking whether it belongs to the
    // tab: UP, at twice its low, still gets its Low = LTP cells.
    const Case cases[] {
        {T::all, noLtp, {"SYM", "52W HIGH", "LTP", "52W LOW"}, {"NOLTP", "412.50", "—", "200.00"}},
        {T::nearHigh, noLtp, {"SYM", "52W HIGH", "LTP", "% From High"}, {"NOLTP", "412.50", "—", "-3.25%"}},
        {T::nearLow, noLtp, {"SYM", "LTP", "52W LOW", "% From Low"}, {"NOLTP", "—", "200.00", "4.10%"}},
        {T::highEqualsLtp, atHigh, {"SYM", "52W HIGH", "LTP"}, {"UP", "118.00", "120.00"}},
        {T::lowEqualsLtp, atHigh, {"SYM", "LTP", "52W LOW"}, {"UP", "120.00", "60.00"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(whighlow::headers(c.tab), c.headers) << int(c.tab);
        EXPECT_EQ(whighlow::cells(c.tab, c.entry), c.cells) << int(c.tab);
    }
    EXPECT_EQ(whighlow::tabLabels(), (QStringList {"All", "Near High", "Near Low", "High = LTP", "Low = LTP"}));
    // Digits are grouped the Indian way, the last three together and then in twos, and the
    // fraction is rounded to two places.
    EXPECT_EQ(whighlow::number(1234567.891), "12,34,567.89") << "grouped as every figure is";

    // Reads the sort type of each column, left to right. These must follow the headers: a
    // percentage column typed as numeric, or one column too few, would sort a tab by the wrong
    // rule.
    const auto typesOf = [](T tab) {
        QList<int> types;
        for (const QVariant &column : whighlow::sortableColumns(tab))
            types.append(column.toMap().value("type").toInt());
        return types;
    };
    const int s = int(SortType::string), n = int(SortType::numeric), p = int(SortType::percentage);
    EXPECT_EQ(typesOf(T::all), (QList<int> {s, n, n, n}));
    EXPECT_EQ(typesOf(T::nearLow), (QList<int> {s, n, n, p}));
    EXPECT_EQ(typesOf(T::lowEqualsLtp), (QList<int> {s, n, n}));
}

TEST(IndexPages, PercentFromThePointsWhenNoneIsStored_AndValuesOf0ShowNA)
{
    struct Case {
        MarketIndexModel index;
        QStringList row;
    };
    // A stored percent of 0 or NaN counts as none, and the percent is worked out from the points
    // over the previous close: 100 / (2100 - 100) is 5 percent, and 10 / (1010 - 10) is 1 percent.
    // The stored -0.42 is used as it is. Only the value turns into N/A at 0; the changes still
    // print with a plus.
    const Case cases[] {
        {indexQuote(1, "NEPSE Index", "index", 0, 100, 2100), {"NEPSE Index", "2,100.00", "+100.00", "+5.00%"}},
        {indexQuote(2, "Sensitive", "index", -0.42, -2, 470), {"Sensitive", "470.00", "-2.00", "-0.42%"}},
        {indexQuote(3, "Empty", "sector", 0, 0, 0), {"Empty", "N/A", "+0.00", "+0.00%"}},
        {indexQuote(4, "Odd", "sector", NotANumber, 10, 1010), {"Odd", "1,010.00", "+10.00", "+1.00%"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(indexpages::tableRow(c.index), c.row) << c.index.index.toStdString();
}

TEST(IndexPages, HeatmapCardsAreTintedByTheChangeItself_ZeroTakesAPlus)
{
    struct Case {
        const char *name;
        MarketIndexModel index;
        const char *tone;
        bool rising;
        const char *badge;
        const char *badgeTone;
        const char *change;
    };
    // The tone and the rising flag follow the change in points, while the badge follows the
    // percent, stored or worked out. The two can therefore differ: in case C the card is neutral
    // with a falling badge. Case D tells the sign from the unrounded number, so 0.004 is a gain
    // though it prints as +0.00. A NaN change takes the loss tone, yet its badge is zero.
    const Case cases[] {
        {"percent from the points", indexQuote(51, "A", "sector", 0, 10, 1010), "gain", true, "+1.00%", "rising",
            "+10.00"},
        {"flat", indexQuote(52, "B", "sector", 0, 0, 900), "neutral", false, "+0.00%", "zero", "+0.00"},
        {"flat points, a stored percent", indexQuote(53, "C", "sector", -0.5, 0, 900), "neutral", false, "-0.50%",
            "falling", "+0.00"},
        {"a rise that prints as 0.00 still rises", indexQuote(54, "D", "sector", 0.0004, 0.004, 900), "gain", true,
            "+0.00%", "rising", "+0.00"},
        {"falling", indexQuote(55, "E", "sector", -1.2, -12, 988), "loss", false, "-1.20%", "falling", "-12.00"},
        {"no number", indexQuote(56, "F", "sector", 0, NotANumber, 900), "loss", false, "+0.00%", "zero", ""},
    };
    for (const Case &c : cases) {
        const indexpages::Card card = indexpages::cardOf(c.index);
        EXPECT_EQ(card.tone, c.tone) << c.name;
        EXPECT_EQ(card.rising, c.rising) << c.name;
        EXPECT_EQ(card.badge, c.badge) << c.name;
        EXPECT_EQ(card.badgeTone, c.badgeTone) << c.name;
        // For a change that is no number only the tone and the badge are checked; the text printed
        // for it is not pinned here.
        if (!std::isnan(c.index.change)) {
            EXPECT_EQ(card.change, c.change) << c.name;
        }
    }
    MarketIndexModel quiet = indexQuote(57, "G", "index", 1, 5, 505);
    EXPECT_TRUE(indexpages::cardOf(quiet).turnover.isEmpty()) << "a figure of 0 hides its line";
    EXPECT_FALSE(indexpages::cardOf(quiet).opens) << "only sectors open";
    quiet.turnover = 2.5e7;
    // One Cr, a crore, is 10,000,000, so 2.5e7 reads 2.50.
    EXPECT_EQ(indexpages::cardOf(quiet).turnover, "2.50 Cr");
    // A card opens only with both a sector type, in any letter case, and an id other than 0.
    EXPECT_TRUE(indexpages::cardOf(indexQuote(51, "A", "Sector", 0, 0, 1)).opens);
    EXPECT_FALSE(indexpages::cardOf(indexQuote(0, "A", "sector", 0, 0, 1)).opens) << "an id of 0";

    // The date is joined on only when there is one. Without it, a live market still says Live, but
    // a closed one has no session to name and the subtitle is empty.
    EXPECT_EQ(indexpages::heatmapSubtitle(true, std::nullopt), "Live");
    EXPECT_EQ(indexpages::heatmapSubtitle(true, QStringLiteral("Sun, Jan 5")), "Live · Sun, Jan 5");
    EXPECT_EQ(indexpages::heatmapSubtitle(false, QStringLiteral("Sun, Jan 5")), "Last session · Sun, Jan 5");
    EXPECT_EQ(indexpages::heatmapSubtitle(false, std::nullopt), "");
}

TEST(StockTables, SectorRowsSignBothChangesByTheChangeAndGroupPrices)
{
    const auto stock = [](const char *symbol, double change, double percent, int subIndex) {
        StockModel s;
        s.symbol = QString::fromLatin1(symbol);
        s.ltp = 100 + change;
        s.change = change;
        s.changePercent = percent;
        s.previousClose = 100;
        s.highPrice = 1103.456;
        s.lowPrice = 97;
        s.subIndexId = subIndex;
        s.sectorName = QStringLiteral("Commercial Banks");
        return s;
    };
    const QList<StockModel> stocks {stock("FLAT", 0, 0, 51), stock("DOWN", -2.5, -2.5, 51),
        stock("TINY", -0.001, -0.001, 51), stock("ELSE", 3, 3, 52)};
    // ELSE carries the same sector name as the others but sub-index 52, so it must drop out. The
    // rest keep their order.
    const QList<StockModel> banks = stocktables::ofSubIndex(stocks, 51);
    ASSERT_EQ(banks.size(), 3) << "the sub-index id decides, not the sector name";
    // The cells are the row number, symbol, price, change, percent, previous close, high and low.
    // The row number comes from the caller.
    EXPECT_EQ(stocktables::sectorRow(1, banks.at(0)),
        (QStringList {"1", "FLAT", "100.00", "+0.00", "+0.00%", "100.00", "1,103.46", "97.00"}))
        << "an unchanged stock reads +0.00, as a gain";
    EXPECT_EQ(stocktables::sectorRow(2, banks.at(1)).mid(3, 2), (QStringList {"-2.50", "-2.50%"}));
    // The sign is taken from the change before rounding: an exact 0 gets a plus, but -0.001 gets
    // none, and its minus goes too once it rounds to 0.00.
    EXPECT_EQ(stocktables::sectorRow(3, banks.at(2)).mid(3, 2), (QStringList {"0.00", "0.00%"}))
        << "a fall that prints as 0.00 reads unchanged";
    EXPECT_TRUE(stocktables::ofSubIndex(stocks, 99).isEmpty());
}

TEST(StockTables, OnlyPositiveDividendsRankHighestFirst)
{
    const auto stock = [](const char *symbol, std::optional<double> dividend) {
        StockModel s;
        s.symbol = QString::fromLatin1(symbol);
        s.ltp = 2500;
        s.dividendPercent = dividend;
        return s;
    };
    // A dividend of 0, a missing one and a negative one are all left out. LOW and TIE, both at
    // 2.5, come out in the order they went in.
    const QList<StockModel> ranked = stocktables::byDividend({stock("ZERO", 0), stock("LOW", 2.5),
        stock("NONE", std::nullopt), stock("HIGH", 30), stock("NEG", -4), stock("TIE", 2.5)});
    QStringList symbols;
    for (const StockModel &s : ranked)
        symbols.append(s.symbol);
    EXPECT_EQ(symbols, (QStringList {"HIGH", "LOW", "TIE"})) << "two equal dividends both stay";
    EXPECT_EQ(stocktables::dividendRow(1, ranked.at(0)), (QStringList {"1", "HIGH", "30.00%", "2,500.00"}));
}

// The log capture is declared before the market, so it is built first and destroyed last, and
// spans the whole life of the market.
class PhonePageModelsTest : public ::testing::Test {
protected:
    test::LogCapture log;
    test::MarketPageFixture market;
};

TEST_F(PhonePageModelsTest, IndicesKeepTheLastSubIndicesSayWhenNoneCameAndNameAnEmptyListAsAnError)
{
    // The summary comes before attach() and before the index lists, so the page can name its day
    // while it is still loading.
    market.summaries->deliver(test::summaryWith("closed", QStringLiteral("2025-01-05 15:00")));
    MarketIndicesPhoneModel model;
    model.attach(market.container);
    test::settle(10ms);
    EXPECT_EQ(model.status(), "loading");
    EXPECT_EQ(model.subtitle(), "As of 2025-01-05 15:00");
    // The sector stream fails before it has ever given a list. The model then has no rows to keep,
    // which is the case where the sub-index error is shown.
    market.repository->sectors.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.subError(), "Network error") << "sub indices never read say so, not an empty table";

    market.repository->indices.publish({indexQuote(58, "NEPSE Index", "index", 0, 100, 2100),
        indexQuote(57, "Sensitive Index", "index", 0.2, 1, 470)});
    market.repository->sectors.publish({indexQuote(51, "Banking SubIndex", "sector", 1, 14, 1414)});
    test::settle(10ms);
    ASSERT_EQ(model.status(), "ready");
    // The percent is stored as 0, so it comes from the points: 100 / 2000.
    EXPECT_EQ(model.headline().value("percent"), "+5.00%");
    EXPECT_TRUE(model.headline().value("rising").toBool());
    EXPECT_EQ(model.indexRows().size(), 2);
    EXPECT_TRUE(model.subTargets().at(0).toMap().value("opens").toBool());

    // The same failure as before, but now one row has been read. That row decides the outcome: it
    // stays, and the error is held back.
    market.repository->sectors.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.subRows().size(), 1) << "the sub indices read stay";
    EXPECT_EQ(model.subError(), "") << "over rows kept, the sub-index stream's error does not show";

    // The index list is handled more strictly than the sub indices: its failure changes the status
    // of the whole page even though figures were already read.
    market.repository->indices.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.status(), "error") << "the index stream's error replaces the figures shown";
    EXPECT_EQ(model.error(), "Network error");
    market.repository->indices.publish({indexQuote(58, "NEPSE Index", "index", 0, 100, 2100)});
    test::settle(10ms);
    EXPECT_EQ(model.status(), "ready") << "a new list clears it";

    // An empty list is a state of its own, not ready and not error, but it still fills the error
    // text, so the page has a sentence to show.
    market.repository->indices.publish({});
    test::settle(10ms);
    EXPECT_EQ(model.status(), "empty");
    EXPECT_EQ(model.error(), "No market indices available");
}

TEST_F(PhonePageModelsTest, HeatmapLosesASectionOfOnlyExcludedIndices)
{
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    SectorHeatmapPhoneModel model;
    model.attach(market.container);
    // Both names are among those the heatmap leaves out, and the capitals of FLOAT INDEX show that
    // letter case does not matter.
    market.repository->indices.publish(
        {indexQuote(1, "Sensitive Index", "index", 1, 4, 400), indexQuote(2, "FLOAT INDEX", "index", 1, 2, 200)});
    test::settle(10ms);
    EXPECT_EQ(model.status(), "loading") << "until both lists are in";

    // Low is published ahead of High, so the order expected below comes from the default sort,
    // highest change first, and not from the stream.
    market.repository->sectors.publish(
        {indexQuote(51, "Low", "sector", -1, -10, 990), indexQuote(52, "High", "sector", 2, 20, 1020)});
    test::settle(10ms);
    ASSERT_EQ(model.status(), "ready");
    // The page is ready with no main cards at all: what counts is that both lists have arrived,
    // not that each section has something to show.
    EXPECT_TRUE(model.mainCards().isEmpty());
    EXPECT_EQ(cardNamesOf(model.subCards()), (QStringList {"High", "Low"}));
    EXPECT_EQ(model.subtitle(), "Live");
    // A new sort option rearranges the cards already held; no list has to be published again.
    model.setSortOption(int(SectorSortOption::changeLowest));
    EXPECT_EQ(cardNamesOf(model.subCards()), (QStringList {"Low", "High"}));
    EXPECT_EQ(model.sortLabels().at(3), "Turnover (Low)");

    // As on the indices page, a failed index list sets the error status although both lists had
    // been read.
    market.repository->indices.fail(QStringLiteral("Network error"));
    test::settle(10ms);
    EXPECT_EQ(model.status(), "error");
    EXPECT_EQ(model.error(), "Network error");
}

TEST_F(PhonePageModelsTest, FiftyTwoWeekTabsNarrowToTheChosenSector)
{
    StockModel bank = test::MarketPageFixture::stock(QStringLiteral("NABIL"), 500, 495, 5);
    bank.sectorName = QStringLiteral("Commercial Banks");
    StockModel hydro = test::MarketPageFixture::stock(QStringLiteral("API"), 300, 301, -1);
    hydro.sectorName = QStringLiteral("Hydro Power");
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // The stock answer is queued here and the 52-week service overridden below, both before
    // attach(), so that the model's first reading finds them. The stock list is what gives each
    // entry its sector.
    market.repository->answers.push_back(QList<StockModel> {bank, hydro});

    class Canned : public Nepse52WeekService {
    public:
        QCoro::Task<Nepse52WeekResponse> get52Week() override
        {
            Nepse52WeekResponse response;
            // "nabil" is in lower case while the stock is NABIL, and GONE has no stock behind it,
            // so it has no sector and can show only under All. API, 3.45 percent over its low, is
            // the one entry within the 5 percent of the Near Low tab.
            response.entries = {{"nabil", "", 500, 500, 300, 0, 66.67}, {"API", "", 300, 420, 290, -28.57, 3.45},
                {"GONE", "", 10, 20, 5, -50, 100}};
            co_return response;
        }
    };
    market.container.overrideWithValue<Nepse52WeekService>(nepse52WeekServiceProvider, std::make_shared<Canned>());
    WHighLowModel model;
    model.attach(market.container);
    test::settle(20ms);
    ASSERT_EQ(model.status(), "success");
    // The choices are All followed by the sector names found in the stock list.
    EXPECT_EQ(model.sectors(), (QStringList {"All", "Commercial Banks", "Hydro Power"}));
    // tables() holds one table per tab, found by the tab's integer value, and the first cell of
    // each row is the symbol. The lambda reads the model afresh, so it can be used again after
    // setSector().
    const auto symbolsOf = [&](Nepse52WeekTab tab) {
        QStringList symbols;
        for (const QVariant &row : model.tables().at(int(tab)).toList())
            symbols.append(row.toStringList().first());
        return symbols;
    };
    EXPECT_EQ(symbolsOf(Nepse52WeekTab::all), (QStringList {"nabil", "API", "GONE"}));
    model.setSector(QStringLiteral("Commercial Banks"));
    EXPECT_EQ(symbolsOf(Nepse52WeekTab::all), (QStringList {"nabil"})) << "the symbol is matched upper-cased";
    EXPECT_TRUE(symbolsOf(Nepse52WeekTab::nearLow).isEmpty()) << "a tab of other sectors' stocks: header only";
    // All is a label, not a sector: it is stored as an empty sector, which filters nothing, and
    // API returns to the Near Low tab.
    model.setSector(QStringLiteral("All"));
    EXPECT_EQ(model.sector(), "");
    EXPECT_EQ(symbolsOf(Nepse52WeekTab::nearLow), (QStringList {"API"}));
}
