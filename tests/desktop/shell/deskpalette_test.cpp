/*
 * Checks the desktop palette from its plain functions up to its model. deskPaletteRows turns a
 * stock list, a query and a list of tools into rows grouped by section, deskPaletteTools searches
 * a catalogue for the query, and deskPaletteStep and deskPaletteScrollFor do the arithmetic of
 * moving through the rows. DeskPaletteModel holds such rows together with a selection, and reports
 * the picked row through its chosen signal. Many tests share one constant stock list whose order
 * matters, because equal ranks and the index in a stock's choice depend on it.
 */
#include "../../features/scanner_kit/deskstocktesting.h"
#include "core/state/gadgetlist.h"
#include "desktop/shell/deskpalettemodel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::stock;

// Symbols that start with, or only contain, "NI", in a telling order.
const QList<StockModel> stocks {
    stock("NICLBSL", "NIC Asia Laghubitta"),
    stock("ADBL", "Agricultural Development Bank"),
    stock("NIFRA", "Nepal Infrastructure Bank"),
    stock("SANIMA", "Sanima Bank"),
    stock("NICA", "NIC Asia Bank"),
    stock("UNL", "", "Unilever Nepal"),
    stock("NIMB", "Nepal Investment Mega Bank"),
    stock("KBL", "Kumari Bank"),
};

QStringList titles(const QList<DeskPaletteRow> &rows, const QString &section = {})
{
    QStringList out;
    for (const DeskPaletteRow &r : rows) {
        if (section.isEmpty() || r.section == section)
            out.append(r.title);
    }
    return out;
}

// A section is named once per run of neighbouring rows, not once overall. If its rows were split,
// as in Go to, Tools, Go to, the result would have three entries and the comparison would fail.
QStringList sections(const QList<DeskPaletteRow> &rows)
{
    QStringList out;
    for (const DeskPaletteRow &r : rows) {
        if (out.isEmpty() || out.last() != r.section)
            out.append(r.section);
    }
    return out;
}

// The section is the same for each tool built here; the model's catalogue test reads it back from
// the chosen map.
DeskTool tool(const char *title, QStringList keywords = {}, bool searchable = true)
{
    return {QString::fromLatin1(title), QStringLiteral("About ") + QLatin1String(title), QStringLiteral("wrench"),
        ServiceSection::tradeTools, std::move(keywords), searchable};
}

} // namespace

// For "ni" the symbols starting with it come first, shortest first: NICA and NIMB (4 letters, in
// list order), NIFRA (5), NICLBSL (7). SANIMA contains it and UNL matches through "Unilever", so
// they follow in list order. No symbol starts with "bank", so that result is in plain list order.
TEST(DeskPaletteRows, StocksRankPrefixMatchesByLengthThenOtherMatchesInListOrder)
{
    const struct {
        const char *query;
        QStringList stocks;
    } cases[] = {
        {"ni", {"NICA", "NIMB", "NIFRA", "NICLBSL", "SANIMA", "UNL"}},
        {"  NI ", {"NICA", "NIMB", "NIFRA", "NICLBSL", "SANIMA", "UNL"}},
        {"nic", {"NICA", "NICLBSL"}},
        // Names count, the security name too when there is no company name.
        {"kumari", {"KBL"}},
        {"unilever", {"UNL"}},
        {"bank", {"ADBL", "NIFRA", "SANIMA", "NICA", "NIMB", "KBL"}},
        {"zzz", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        // Other sections may match the same query, so only the stock titles are compared.
        EXPECT_EQ(titles(deskPaletteRows(stocks, QString::fromLatin1(c.query), {}), "Stocks"), c.stocks);
    }
}

TEST(DeskPaletteRows, AtMostEightStocksWithPrefixMatchesFirst)
{
    QList<StockModel> many;
    for (int i = 0; i < 10; ++i)
        many.append(stock(qPrintable(QStringLiteral("XAB%1").arg(i)), "Holding"));
    // The two prefix matches are added last, at indexes 10 and 11. Cutting the list to eight
    // before ranking would lose both; ranking first leaves room for six of the ten others.
    many.append(stock("AB", "Short"));
    many.append(stock("ABC", "Longer"));
    const QStringList shown = titles(deskPaletteRows(many, QStringLiteral("ab"), {}), "Stocks");
    EXPECT_EQ(shown, (QStringList {"AB", "ABC", "XAB0", "XAB1", "XAB2", "XAB3", "XAB4", "XAB5"}));
}

TEST(DeskPaletteRows, StockRowsCarrySymbolNameAndTheirChoice)
{
    const auto rows = deskPaletteRows(stocks, QStringLiteral("unl"), {});
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().title, u"UNL");
    EXPECT_EQ(rows.first().subtitle, u"Unilever Nepal");
    // The 5 is UNL's index in the list passed in, not its row, which is 0 here.
    EXPECT_EQ(rows.first().choice, (DeskPaletteChoice {DeskPaletteChoice::Kind::stock, "UNL", 5}));
}

TEST(DeskPaletteRows, EmptyQueryListsDestinationsAccountPagesAndActionsOnly)
{
    const QList<DeskTool> tools {tool("Position Size")};
    // A query of blanks counts as empty. Stocks and a tool are passed all the same, to show that
    // neither gets a row.
    const auto rows = deskPaletteRows(stocks, QStringLiteral("  "), tools);
    // Rows 0 to 15 are the destinations, 16 to 18 the account pages, 19 and 20 the actions. The
    // size is asserted because the fixed indexes below would otherwise read past the end.
    ASSERT_EQ(rows.size(), 16 + 3 + 2);
    EXPECT_EQ(sections(rows), (QStringList {"Go to", "Actions"}));
    EXPECT_EQ(rows.at(0).title, u"Dashboard");
    EXPECT_EQ(rows.at(0).tag, u"Market");
    EXPECT_EQ(rows.at(15).title, u"All Tools");
    EXPECT_EQ(rows.at(15).tag, u"Tools");
    EXPECT_EQ(titles(rows.mid(16, 3)), (QStringList {"Notifications", "Settings", "Profile"}));
    EXPECT_EQ(rows.at(17).tag, u"Account");
    EXPECT_EQ(rows.at(17).choice, (DeskPaletteChoice {DeskPaletteChoice::Kind::page, "/settings"}));
    EXPECT_EQ(rows.at(20).choice, (DeskPaletteChoice {DeskPaletteChoice::Kind::action, "sidebar"}));
}

TEST(DeskPaletteRows, QueriesFilterEachSectionByItsTitle)
{
    const DeskToolList catalogue({tool("Theme Park"), tool("Portfolio Doctor")});
    const struct {
        const char *query;
        QStringList titles;
    } cases[] = {
        {"theme", {"Theme Park", "Switch light / dark theme"}},
        {" PORT ", {"Portfolio", "Portfolio Doctor"}},
        {"trade", {"Trade Journal", "Trade Notes", "Trade Lab", "Trade Tools"}},
        {"side", {"Collapse or expand the sidebar"}},
        {"prof", {"Profile"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QString q = QString::fromLatin1(c.query);
        // Tools are searched with the same untrimmed query, so " PORT " must be trimmed and
        // matched without regard to case on both paths. The order compared is that of the whole
        // palette: destinations, then tools, then actions.
        EXPECT_EQ(titles(deskPaletteRows({}, q, deskPaletteTools(catalogue, q))), c.titles);
    }
}

TEST(DeskPaletteRows, AtMostEightToolsInCatalogueOrder)
{
    QList<DeskTool> found;
    // The buffer behind qPrintable lasts only until the end of the statement, which is enough
    // because tool() copies the title into a QString.
    for (int i = 0; i < 10; ++i)
        found.append(tool(qPrintable(QStringLiteral("Tool %1").arg(i))));
    const auto rows = deskPaletteRows({}, QStringLiteral("tool"), found);
    const QStringList shown = titles(rows, "Tools");
    EXPECT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.first(), u"Tool 0");
    EXPECT_EQ(shown.last(), u"Tool 7");
    EXPECT_EQ(sections(rows), (QStringList {"Go to", "Tools"})); // "All Tools"
}

// A repeated title is dropped before matching, not after: "lot" is a keyword of the second
// "Position Size" alone, so it finds nothing. "Hidden Risk" contains "risk" but is marked as not
// searchable.
TEST(DeskToolList, SearchMatchesTitlesAndKeywordsOncePerTitle)
{
    const DeskToolList catalogue({tool("Position Size", {"risk"}), tool("Bonus Adjust"), tool("Position Size", {"lot"}),
        tool("Hidden Risk", {}, false), tool("Risk Reward")});
    const struct {
        const char *query;
        QStringList titles;
    } cases[] = {
        {"", {}},
        {"risk", {"Position Size", "Risk Reward"}},
        {"RISK", {"Position Size", "Risk Reward"}},
        {"lot", {}}, // only the first "Position Size" counts
        {"o", {"Position Size", "Bonus Adjust"}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        for (const DeskTool &t : catalogue.searchServices(QString::fromLatin1(c.query)))
            shown.append(t.title);
        EXPECT_EQ(shown, c.titles) << c.query;
    }
    EXPECT_TRUE(deskPaletteTools(catalogue, QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(deskPaletteTools(catalogue, QStringLiteral(" RISK ")).size(), 2);
}

// Stepping back from row 0 of 3 must give 2, where a bare C++ remainder would give -1. A count of
// 0 yields 0 and must be handled before any division by it.
TEST(DeskPaletteKeys, ArrowsWrapAndNothingMovesWithoutRows)
{
    const struct {
        int selected, delta, count, result;
    } cases[] = {
        {0, 1, 3, 1},
        {2, 1, 3, 0},
        {0, -1, 3, 2},
        {1, -1, 3, 0},
        {0, 1, 1, 0},
        {0, -1, 1, 0},
        {0, 1, 0, 0},
        {0, -1, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskPaletteStep(c.selected, c.delta, c.count), c.result)
            << c.selected << " " << c.delta << " of " << c.count;
}

// Row n starts at n * 46, and 90 more must fit below its 46. Row 10 ends at 460 + 46 + 90 = 596,
// so the offset becomes 596 - 400 = 196. Row 21 would need 702 and is held at 600. Row 3 starts at
// 138, above offset 200, so the view moves up to it.
TEST(DeskPaletteKeys, ScrollingBringsTheSelectedRowIntoView)
{
    // A list showing 400 of 1000 (largest offset 600).
    const struct {
        int selected;
        double offset;
        double result;
    } cases[] = {
        {0, 0, 0}, {5, 0, 0}, // 230 + 46 + 90 fits in 400
        {6, 0, 12}, // 276 + 46 + 90 = 412 ends 12 below the view
        {10, 0, 196}, {3, 200, 138}, // above the offset: jumps to its top
        {21, 0, 600}, // kept within the largest offset
        {4, 100, 100}, // in view: stays
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(deskPaletteScrollFor(c.selected, c.offset, 400, 600), c.result) << c.selected;
}

TEST(DeskPaletteModel, TypingFiltersAndReturnsTheSelectionToTheTop)
{
    DeskPaletteModel model;
    model.setStockList(stocks);
    EXPECT_EQ(model.count(), 21);
    // The selection is first moved away from 0, so that its return to the top after the new query
    // can be seen.
    model.setSelected(5);
    model.move(1);
    EXPECT_EQ(model.selected(), 6);
    model.setQuery(QStringLiteral("ni"));
    EXPECT_EQ(model.selected(), 0);
    EXPECT_EQ(model.rows().first().title, u"NICA");
    // The selection never points past the rows.
    model.setSelected(40);
    // An index past the end is held at the last row; with no rows the selection rests at 0, which
    // is then not a valid row.
    EXPECT_EQ(model.selected(), model.count() - 1);
    model.setQuery(QStringLiteral("nothing matches this"));
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.selected(), 0);
    model.move(1);
    EXPECT_EQ(model.selected(), 0);
}

TEST(DeskPaletteModel, EnterChoosesTheSelectedRowAndNothingWithoutRows)
{
    DeskPaletteModel model;
    model.setStockList(stocks);
    // The spy keeps adding to its list, so the picks below are read at 0, 1 and 2. The search
    // without rows must add nothing, or these indexes would shift.
    QSignalSpy chosen(&model, &DeskPaletteModel::chosen);

    model.setQuery(QStringLiteral("zzz"));
    model.enter();
    EXPECT_EQ(chosen.size(), 0);

    model.setQuery(QStringLiteral("nimb"));
    model.enter();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toMap(), (QVariantMap {{"kind", "stock"}, {"value", "NIMB"}}));

    model.setQuery(QStringLiteral("news"));
    model.enter();
    EXPECT_EQ(chosen.at(1).at(0).toMap(), (QVariantMap {{"kind", "destination"}, {"value", "news"}}));

    // Clearing the query brings back all 21 rows with the selection at 0. One step up then wraps
    // to row 20, the sidebar action.
    model.setQuery({});
    model.move(-1);
    model.enter();
    EXPECT_EQ(chosen.at(2).at(0).toMap(), (QVariantMap {{"kind", "action"}, {"value", "sidebar"}}));
}

TEST(DeskPaletteModel, ToolsComeFromTheGivenCatalogue)
{
    const DeskToolList catalogue({tool("Newsletter Digest")});
    DeskPaletteModel model;
    model.setQuery(QStringLiteral("news"));
    EXPECT_EQ(titles(model.rows(), "Tools"), QStringList {"News"}) << "the tools hub's catalogue at first";
    // The query is not set again: a new catalogue must refresh the rows for the one already typed.
    model.setTools(catalogue);
    EXPECT_EQ(titles(model.rows(), "Tools"), QStringList {"Newsletter Digest"});
    QSignalSpy chosen(&model, &DeskPaletteModel::chosen);
    // Row 0 is the News destination, which also matches "news", so the tool is at row 1.
    model.choose(1);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toMap().value("kind"), "tool");
    EXPECT_EQ(chosen.at(0).at(0).toMap().value("section"), int(ServiceSection::tradeTools));
}

TEST(DeskPaletteModel, FollowsTheSecuritiesList)
{
    // Declared before the model, so it is destroyed after it and the pointer given to setStocks
    // stays valid for the model's whole life.
    GadgetList<StockModel> list(&StockModel::symbol);
    DeskPaletteModel model;
    model.setQuery(QStringLiteral("kbl"));
    model.setStocks(&list);
    EXPECT_EQ(titles(model.rows(), "Stocks"), QStringList());
    list.setRows(stocks);
    QCoreApplication::processEvents(); // the queued re-read
    EXPECT_EQ(titles(model.rows(), "Stocks"), QStringList {"KBL"});
    EXPECT_TRUE(model.data(model.index(0), DeskPaletteModel::IsStockRole).toBool());
    EXPECT_TRUE(model.data(model.index(0), DeskPaletteModel::SectionStartRole).toBool());
    // A role far outside the model's own gives an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0), DeskPaletteModel::SectionStartRole + 100).isValid());
}

// A new list of the same securities (live prices) keeps the rows: no reset,
// only the moved figures of the stocks shown; a list that changes the rows
// resets them.
TEST(DeskPaletteModel, NewPricesOfTheSameSecuritiesKeepTheRows)
{
    DeskPaletteModel model;
    model.setQuery(QStringLiteral("ni"));
    model.setStockList(stocks);
    ASSERT_EQ(model.rows().first().title, u"NICA");
    // Both spies start after the first list is set, so the reset that filled the model is not
    // counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setStockList(stocks);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(changes.size(), 0) << "nothing moved";

    // The copy shares its data with the constant list until the first write through operator[],
    // which detaches it, so the other tests keep their prices.
    QList<StockModel> moved = stocks;
    moved[4].ltp = 812.5; // NICA, shown first
    moved[7].ltp = 190; // KBL, not shown for "ni"
    model.setStockList(moved);
    EXPECT_EQ(resets.size(), 0);
    // Two prices moved but only NICA has a row, so there is one signal, from row 0 to row 0. It
    // names both price roles although only ltp was changed.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(),
        (QList<int> {DeskPaletteModel::LtpRole, DeskPaletteModel::ChangePercentRole}));
    EXPECT_EQ(model.data(model.index(0), DeskPaletteModel::LtpRole).toDouble(), 812.5);

    QList<StockModel> fewer = moved;
    // Without NICA the rows themselves differ, so the model has to reset instead of signalling
    // changed figures.
    fewer.removeAt(4);
    model.setStockList(fewer);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_NE(model.rows().first().title, u"NICA");
}
