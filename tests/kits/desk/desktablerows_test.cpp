#include "desktablerowsfixture.h"

#include "core/state/gadgetlist.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/desktablerows.h"
#include "kits/desk/desktablesort.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QIdentityProxyModel>
#include <QJSEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace tessaron;

namespace {

// What a notifier's list holds: the table reads it through "modelData".
struct Quote {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)

public:
    QString symbol;
    double ltp = 0;

    bool operator==(const Quote &) const = default;
};

const QVariant None;

// Columns: symbol (text, sortable), LTP (numeric, sortable), note (no key).
class DeskTableRowsTest : public ::testing::Test {
protected:
    DeskTableRowsTest()
    {
        symbol.setLabel("Symbol");
        symbol.setSortRole("symbol");
        ltp.setLabel("LTP");
        ltp.setNumeric(true);
        ltp.setSortRole("ltp");
        note.setLabel("Note");
        rows.setColumns({&symbol, &ltp, &note});
        rows.setSource(&source);
    }

    // The symbols as shown.
    QStringList shown() const
    {
        QStringList symbols;
        for (int i = 0; i < rows.rowCount(); ++i)
            symbols.append(rows.rowAt(i).toMap().value("symbol").toString());
        return symbols;
    }

    PriceRows source {
        {{"NABIL", 510.0}, {"adbl", None}, {"NICA", 812}, {"API", 245.5}, {"HIDCL", None}, {"Barun", 510.0}}};
    DeskColumn symbol;
    DeskColumn ltp;
    DeskColumn note;
    DeskTableRows rows;
    QAbstractItemModelTester tester {&rows, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST(DeskTableSort, KeysCompareByTheirNaturalOrder)
{
    struct Case {
        QVariant a, b;
        int expected;
    };
    const QList<Case> cases {
        {3, 2.5, 1},
        {2.5, 3, -1},
        {qlonglong(7), 7.0, 0},
        {QString("B"), QString("a"), -1}, // code units: upper case first
        {QString("NABIL"), QString("NABIL"), 0},
        {QString("ab"), QString("abc"), -1},
        {QDate(2024, 1, 2), QDate(2023, 12, 31), 1},
        {QDateTime(QDate(2024, 1, 2), QTime(9, 0)), QDateTime(QDate(2024, 1, 2), QTime(10, 0)), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(compareSortKeys(c.a, c.b), c.expected)
            << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();

    EXPECT_TRUE(isMissingSortKey(QVariant()));
    EXPECT_TRUE(isMissingSortKey(QVariant::fromValue(nullptr)));
    EXPECT_TRUE(isMissingSortKey(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isMissingSortKey(QString()));
    EXPECT_FALSE(isMissingSortKey(0));
}

TEST(DeskTableSort, MissingKeysStayLastAndTheLimitCutsTheSortedList)
{
    const QList<QVariant> keys {5, None, 9, 1, std::numeric_limits<double>::quiet_NaN(), 7};
    EXPECT_EQ(deskSortedOrder(keys, true), (QList<int> {3, 0, 5, 2, 1, 4}));
    EXPECT_EQ(deskSortedOrder(keys, false), (QList<int> {2, 5, 0, 3, 1, 4}));
    EXPECT_EQ(deskSortedOrder(keys, false, 2), (QList<int> {2, 5}));
    EXPECT_TRUE(deskSortedOrder(keys, true, 0).isEmpty());
    EXPECT_EQ(deskSortedOrder(keys, true, 6).size(), 6);
    EXPECT_EQ(deskSortedOrder(keys, true, 60).size(), 6);

    // Twenty rows, the six largest of the whole list when limited to six.
    QList<QVariant> many;
    for (int i = 0; i < 20; ++i)
        many.append((i * 7) % 20);
    QList<int> top;
    for (int index : deskSortedOrder(many, false, 6))
        top.append(many.at(index).toInt());
    EXPECT_EQ(top, (QList<int> {19, 18, 17, 16, 15, 14}));
}

TEST_F(DeskTableRowsTest, HeaderClicksCycleTwoStatesWithMissingKeysLast)
{
    rows.componentComplete();
    QSignalSpy sorts(&rows, &DeskTableRows::sortChanged);
    EXPECT_EQ(rows.sortColumn(), -1);
    EXPECT_EQ(shown(), (QStringList {"NABIL", "adbl", "NICA", "API", "HIDCL", "Barun"}));

    struct Step {
        int tapped;
        int sortColumn;
        bool ascending;
        QStringList shown;
    };
    // Equal keys go by symbol (Barun before NABIL), missing ones too (HIDCL before adbl).
    const QList<Step> steps {
        {1, 1, false, {"NICA", "Barun", "NABIL", "API", "HIDCL", "adbl"}},
        {1, 1, true, {"API", "Barun", "NABIL", "NICA", "HIDCL", "adbl"}},
        {1, 1, false, {"NICA", "Barun", "NABIL", "API", "HIDCL", "adbl"}},
        {0, 0, true, {"API", "Barun", "HIDCL", "NABIL", "NICA", "adbl"}},
        {2, 0, true, {"API", "Barun", "HIDCL", "NABIL", "NICA", "adbl"}}, // no key: nothing changes
        {7, 0, true, {"API", "Barun", "HIDCL", "NABIL", "NICA", "adbl"}}, // no such column
        {0, 0, false, {"adbl", "NICA", "NABIL", "HIDCL", "Barun", "API"}},
    };
    for (const Step &step : steps) {
        rows.tapHeader(step.tapped);
        EXPECT_EQ(rows.sortColumn(), step.sortColumn) << step.tapped;
        EXPECT_EQ(rows.ascending(), step.ascending) << step.tapped;
        EXPECT_EQ(shown(), step.shown) << step.tapped;
    }
    EXPECT_EQ(sorts.size(), 5);
    EXPECT_EQ(source.rows().first().symbol, "NABIL"); // the page's rows keep their order
    EXPECT_EQ(rows.sourceRowAt(0), 1);
    EXPECT_EQ(rows.sourceRowAt(6), -1);
}

TEST_F(DeskTableRowsTest, InitialSortIsReadOnceAndSurvivesNewColumnsAndRows)
{
    rows.setInitialSortColumn(1);
    rows.setInitialAscending(true);
    EXPECT_EQ(shown().first(), "NABIL"); // not before the table is complete
    rows.componentComplete();
    EXPECT_EQ(shown(), (QStringList {"API", "Barun", "NABIL", "NICA", "HIDCL", "adbl"}));

    rows.setInitialSortColumn(0);
    rows.setInitialAscending(false);
    EXPECT_EQ(rows.sortColumn(), 1);

    // Fewer columns than the sort column: the given order, the sort kept.
    rows.setColumns({&symbol});
    EXPECT_EQ(shown(), (QStringList {"NABIL", "adbl", "NICA", "API", "HIDCL", "Barun"}));
    rows.setColumns({&symbol, &ltp, &note});
    EXPECT_EQ(shown().first(), "API");

    // Live updates re-sort.
    source.append({"ZZZ", 1.0});
    source.setLtp(0, 999.0);
    source.removeFirst();
    EXPECT_EQ(shown(), (QStringList {"ZZZ", "API", "Barun", "NICA", "HIDCL", "adbl"}));
}

// A page swapping the columns (a kind switch) must not redraw every row
// unless the order can change; a table restarted goes back to its first sort.
TEST_F(DeskTableRowsTest, NewColumnsTouchNoRowUnlessTheSortKeyChangesAndRestartGoesBackToTheFirstSort)
{
    DeskColumn other;
    other.setLabel("Other");
    rows.setInitialSortColumn(1);
    rows.setInitialAscending(true);
    rows.componentComplete();
    rows.tapHeader(0);
    const QStringList bySymbol = shown();
    QSignalSpy changed(&rows, &DeskTableRows::dataChanged);
    QSignalSpy moved(&rows, &DeskTableRows::rowsMoved);

    struct Step {
        const char *what;
        QList<DeskColumn *> columns;
        bool touchesRows;
    };
    const QList<Step> steps {{"a new column after the sort column", {&symbol, &ltp, &other}, false},
        {"the sort column goes", {&other}, true}, {"the same sort column again", {&symbol, &note}, true},
        {"a column dropped beyond the sort column", {&symbol}, false}, {"cleared", {}, true}};
    for (const Step &step : steps) {
        changed.clear();
        moved.clear();
        rows.setColumns(step.columns);
        EXPECT_EQ(!changed.isEmpty() || !moved.isEmpty(), step.touchesRows) << step.what;
    }
    rows.setColumns({&symbol, &ltp, &note});
    EXPECT_EQ(shown(), bySymbol);

    QSignalSpy sorts(&rows, &DeskTableRows::sortChanged);
    rows.restart();
    EXPECT_EQ(rows.sortColumn(), 1);
    EXPECT_TRUE(rows.ascending());
    EXPECT_EQ(shown(), (QStringList {"API", "Barun", "NABIL", "NICA", "HIDCL", "adbl"}));
    rows.restart();
    EXPECT_EQ(sorts.size(), 1); // already there: nothing to tell

    DeskTableRows unsorted;
    unsorted.setColumns({&symbol, &ltp});
    unsorted.setSource(&source);
    unsorted.componentComplete();
    unsorted.tapHeader(1);
    unsorted.restart();
    EXPECT_EQ(unsorted.sortColumn(), -1);
    EXPECT_EQ(unsorted.rowAt(0).toMap().value("symbol"), "NABIL");
}

// A narrow table drops columns before the sort column: the sort stays with
// that column, not with its old place, and comes back with it.
TEST_F(DeskTableRowsTest, TheSortFollowsItsColumnToANewPlace)
{
    rows.componentComplete();
    rows.tapHeader(1);
    rows.tapHeader(1); // by LTP, ascending
    const QStringList byLtp = shown();
    QSignalSpy sorts(&rows, &DeskTableRows::sortChanged);
    QSignalSpy changed(&rows, &DeskTableRows::dataChanged);
    QSignalSpy moved(&rows, &DeskTableRows::rowsMoved);

    const struct {
        const char *what;
        QList<DeskColumn *> columns;
        int sortColumn;
    } steps[] = {
        {"a column before it drops", {&ltp, &note}, 0},
        {"it comes back behind another", {&note, &symbol, &ltp}, 2},
        {"all again", {&symbol, &ltp, &note}, 1},
    };
    for (const auto &step : steps) {
        sorts.clear();
        rows.setColumns(step.columns);
        EXPECT_EQ(rows.sortColumn(), step.sortColumn) << step.what;
        EXPECT_TRUE(rows.ascending()) << step.what;
        EXPECT_EQ(sorts.size(), 1) << step.what;
        EXPECT_EQ(shown(), byLtp) << step.what;
    }
    EXPECT_TRUE(changed.isEmpty() && moved.isEmpty()); // the order never changed

    // A list property is written a column at a time, through the shorter lists.
    for (const QList<DeskColumn *> &step :
        QList<QList<DeskColumn *>> {{}, {&note}, {&note, &symbol}, {&note, &symbol, &ltp}})
        rows.setColumns(step);
    EXPECT_EQ(rows.sortColumn(), 2);
    EXPECT_EQ(shown(), byLtp);
}

TEST_F(DeskTableRowsTest, AnInitialColumnWithoutKeyIsActiveButUnsorted)
{
    rows.setInitialSortColumn(2);
    rows.componentComplete();
    EXPECT_EQ(rows.sortColumn(), 2);
    EXPECT_EQ(shown(), (QStringList {"NABIL", "adbl", "NICA", "API", "HIDCL", "Barun"}));
    rows.tapHeader(1); // a numeric column starts descending
    EXPECT_FALSE(rows.ascending());
    EXPECT_EQ(shown().first(), "NICA");
}

TEST_F(DeskTableRowsTest, TheLimitAppliesAfterSortingAndFollowsTheSource)
{
    rows.setMaxRows(2);
    rows.componentComplete();
    EXPECT_EQ(shown(), (QStringList {"NABIL", "adbl"}));
    rows.tapHeader(1);
    EXPECT_EQ(shown(), (QStringList {"NICA", "Barun"}));
    source.setLtp(1, 2000.0); // adbl rises to the top
    EXPECT_EQ(shown(), (QStringList {"adbl", "NICA"}));
    rows.setMaxRows(0);
    EXPECT_EQ(rows.count(), 0);
    rows.setMaxRows(-1);
    EXPECT_EQ(rows.count(), 6);
    rows.setSource(nullptr);
    EXPECT_EQ(rows.count(), 0);
}

// What a view hears of a change of the source: only the rows it touched, as
// the same kind of change, so the other rows keep their delegates and cells.
TEST_F(DeskTableRowsTest, SourceChangesReachViewsAsTheChangesOfTheRowsShown)
{
    struct Case {
        const char *name;
        int sortColumn; // tapped first, -1: the source's order
        std::function<void(PriceRows &)> change;
        QStringList heard;
        QStringList shown;
    };
    const QList<Case> cases {
        {"a price changes", -1, [](PriceRows &s) { s.setLtp(2, 900.0); }, {"row 2-2"},
            {"NABIL", "adbl", "NICA", "API", "HIDCL", "Barun"}},
        {"a row joins at the end", -1,
            [](PriceRows &s) {
                s.append({"ZZZ", 1.0});
            },
            {"inserted 6-6"}, {"NABIL", "adbl", "NICA", "API", "HIDCL", "Barun", "ZZZ"}},
        {"the first row leaves", -1, [](PriceRows &s) { s.removeFirst(); }, {"removed 0-0", "sourceRow 0-4"},
            {"adbl", "NICA", "API", "HIDCL", "Barun"}},
        {"a row moves in the source", -1, [](PriceRows &s) { s.move(0, 6); }, {"moved 0 to 6", "sourceRow 0-5"},
            {"adbl", "NICA", "API", "HIDCL", "Barun", "NABIL"}},
        {"a row moves up in the source", -1, [](PriceRows &s) { s.move(4, 1); }, {"moved 4 to 1", "sourceRow 1-4"},
            {"NABIL", "HIDCL", "adbl", "NICA", "API", "Barun"}},
        // Sorted by price, highest first, ties and missing prices by symbol:
        // NICA Barun NABIL API HIDCL adbl.
        {"a price change moves its row", 1, [](PriceRows &s) { s.setLtp(3, 600.0); }, {"moved 3 to 1", "row 1-1"},
            {"NICA", "API", "Barun", "NABIL", "HIDCL", "adbl"}},
        {"a price change keeps its place", 1, [](PriceRows &s) { s.setLtp(5, 511.0); }, {"row 1-1"},
            {"NICA", "Barun", "NABIL", "API", "HIDCL", "adbl"}},
        {"a tie broken by a price change", 1, [](PriceRows &s) { s.setLtp(0, 511.0); }, {"moved 1 to 3", "row 1-1"},
            {"NICA", "NABIL", "Barun", "API", "HIDCL", "adbl"}},
        {"a source move keeps the sorted order", 1, [](PriceRows &s) { s.move(3, 0); },
            {"sourceRow 0-0", "sourceRow 2-3", "sourceRow 5-5"}, {"NICA", "Barun", "NABIL", "API", "HIDCL", "adbl"}},
    };
    for (const Case &c : cases) {
        PriceRows prices(source.rows());
        DeskTableRows table;
        table.setColumns({&symbol, &ltp, &note});
        table.setSource(&prices);
        table.componentComplete();
        if (c.sortColumn >= 0)
            table.tapHeader(c.sortColumn);
        QAbstractItemModelTester checked(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QStringList heard;
        QObject::connect(&table, &QAbstractItemModel::dataChanged,
            [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                heard.append(QStringLiteral("%1 %2-%3")
                                 .arg(roles.contains(DeskTableRows::RowRole) ? "row" : "sourceRow")
                                 .arg(from.row())
                                 .arg(to.row()));
            });
        QObject::connect(&table, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
            heard.append(QStringLiteral("inserted %1-%2").arg(first).arg(last));
        });
        QObject::connect(&table, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
            heard.append(QStringLiteral("removed %1-%2").arg(first).arg(last));
        });
        QObject::connect(&table, &QAbstractItemModel::rowsMoved,
            [&](const QModelIndex &, int first, int, const QModelIndex &, int before) {
                heard.append(QStringLiteral("moved %1 to %2").arg(first).arg(before));
            });
        c.change(prices);
        EXPECT_EQ(heard.join(", ").toStdString(), c.heard.join(", ").toStdString()) << c.name;
        QStringList symbols;
        for (int i = 0; i < table.rowCount(); ++i) {
            symbols.append(table.rowAt(i).toMap().value("symbol").toString());
            EXPECT_EQ(table.data(table.index(i), DeskTableRows::SourceRowRole).toInt(), table.sourceRowAt(i));
            EXPECT_EQ(prices.rows().at(table.sourceRowAt(i)).symbol, symbols.last()) << c.name;
        }
        EXPECT_EQ(symbols.join(" ").toStdString(), c.shown.join(" ").toStdString()) << c.name;
    }
}

TEST_F(DeskTableRowsTest, ASortKeyFunctionReadsTheWholeRow)
{
    QJSEngine engine;
    QJSEngine::setObjectOwnership(&symbol, QJSEngine::CppOwnership);
    engine.newQObject(&symbol);
    // By length, words without a price missing (null).
    symbol.setSortKey(engine.evaluate("(row) => row.ltp === undefined ? null : row.symbol.length"));
    rows.componentComplete();
    rows.tapHeader(0);
    EXPECT_EQ(shown(), (QStringList {"API", "NICA", "Barun", "NABIL", "HIDCL", "adbl"}));
    rows.tapHeader(0);
    EXPECT_EQ(shown(), (QStringList {"Barun", "NABIL", "NICA", "API", "HIDCL", "adbl"}));
}

TEST(DeskTableRows, RowsOfANotifiersListAreItsGadgets)
{
    GadgetList<Quote> quotes(&Quote::symbol);
    quotes.setRows({{"NABIL", 510}, {"API", 245.5}, {"NICA", 812}});
    DeskColumn ltp;
    ltp.setNumeric(true);
    ltp.setSortRole("ltp");
    DeskTableRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setColumns({&ltp});
    rows.setSource(&quotes);
    rows.componentComplete();
    rows.tapHeader(0);
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.rowAt(0).value<Quote>().symbol, "NICA");
    EXPECT_EQ(rows.data(rows.index(2), DeskTableRows::SourceRowRole).toInt(), 1);

    quotes.setRows({{"API", 900}, {"NICA", 812}}); // a live update: NABIL gone, API up
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.rowAt(0).value<Quote>().symbol, "API");
    EXPECT_EQ(rows.rowAt(1).value<Quote>().symbol, "NICA");

    quotes.setRows({{"NICA", 812}, {"API", 812}, {"ADBL", 812}, {"HDL", 900}});
    QStringList shown;
    for (int i = 0; i < rows.count(); ++i)
        shown.append(rows.rowAt(i).value<Quote>().symbol);
    EXPECT_EQ(shown, (QStringList {"HDL", "ADBL", "API", "NICA"})) << "equal prices by the gadgets' symbols";
}

// A list whose rows reach the table only as "modelData" sorts by a field of
// them: a sort role names the field, as it names a role of a list of roles.
TEST(DeskTableRows, ASortRoleReadsAFieldOfRowsThatAreOnlyModelData)
{
    class Quotes : public QAbstractListModel {
    public:
        QList<Quote> rows {{"NABIL", 510}, {"API", 245.5}, {"NICA", 812}};
        int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
        QVariant data(const QModelIndex &index, int role) const override
        {
            return index.isValid() && role == Qt::UserRole ? QVariant::fromValue(rows.at(index.row())) : QVariant();
        }
        QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "modelData"}}; }
    } quotes;
    DeskColumn ltp;
    ltp.setNumeric(true);
    ltp.setSortRole("ltp");
    DeskColumn symbol;
    symbol.setSortRole("symbol");
    DeskTableRows rows;
    rows.setColumns({&symbol, &ltp});
    rows.setSource(&quotes);
    rows.componentComplete();
    const auto shown = [&rows] {
        QStringList symbols;
        for (int i = 0; i < rows.count(); ++i)
            symbols.append(rows.rowAt(i).value<Quote>().symbol);
        return symbols;
    };
    const struct {
        int column;
        QStringList shown;
    } taps[] = {{1, {"NICA", "NABIL", "API"}}, {1, {"API", "NABIL", "NICA"}}, {0, {"API", "NABIL", "NICA"}},
        {0, {"NICA", "NABIL", "API"}}};
    for (const auto &tap : taps) {
        rows.tapHeader(tap.column);
        EXPECT_EQ(shown(), tap.shown) << tap.column;
    }
}

// A screenful of rows leaving or joining (a new list, or a list shifted by
// a page) is told in place: as removals and insertions a view would put away
// every row on show and make it again. Fewer stay removals and insertions.
TEST(DeskTableRows, AScreenfulOfRowsLeavingOrJoiningIsToldInPlace)
{
    const auto named = [](const char *prefix, int from, int to) {
        QList<Quote> quotes;
        for (int i = from; i < to; ++i)
            quotes.append({QStringLiteral("%1%2").arg(prefix).arg(i, 2, 10, QLatin1Char('0')), double(i)});
        return quotes;
    };
    struct Case {
        const char *name;
        QList<Quote> after;
        QStringList heard;
    };
    const QList<Case> cases {
        // The list's removal and insertion reach the table as one change.
        {"a page leaves at the top, as many join at the end", named("S", 20, 60), {"row 0-39"}},
        {"a page joins at the top", named("N", 0, 20) + named("S", 0, 40), {"inserted 40-59", "row 0-39"}},
        {"a page joins at the end", named("S", 0, 40) + named("N", 0, 20), {"inserted 40-59"}},
        {"a few leave at the top", named("S", 3, 40), {"removed 0-2", "sourceRow 0-36"}},
        {"a new list of as many rows", named("N", 0, 40), {"row 0-39"}},
        {"a new, shorter list", named("N", 0, 30), {"removed 30-39", "row 0-29"}},
    };
    for (const Case &c : cases) {
        GadgetList<Quote> quotes(&Quote::symbol);
        quotes.setRows(named("S", 0, 40));
        DeskTableRows table;
        table.setSource(&quotes);
        table.componentComplete();
        QAbstractItemModelTester checked(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QStringList heard;
        QObject::connect(&table, &QAbstractItemModel::dataChanged,
            [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                heard.append(QStringLiteral("%1 %2-%3")
                                 .arg(roles.contains(DeskTableRows::RowRole) ? "row" : "sourceRow")
                                 .arg(from.row())
                                 .arg(to.row()));
            });
        QObject::connect(&table, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
            heard.append(QStringLiteral("inserted %1-%2").arg(first).arg(last));
        });
        QObject::connect(&table, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
            heard.append(QStringLiteral("removed %1-%2").arg(first).arg(last));
        });
        QObject::connect(&table, &QAbstractItemModel::rowsMoved,
            [&](const QModelIndex &, int first, int, const QModelIndex &, int before) {
                heard.append(QStringLiteral("moved %1 to %2").arg(first).arg(before));
            });
        quotes.setRows(c.after);
        EXPECT_EQ(heard.join(", ").toStdString(), c.heard.join(", ").toStdString()) << c.name;
        ASSERT_EQ(table.count(), c.after.size()) << c.name;
        for (int i = 0; i < table.count(); ++i) {
            EXPECT_EQ(table.rowAt(i).value<Quote>().symbol, c.after.at(i).symbol) << c.name;
            EXPECT_EQ(table.data(table.index(i), DeskTableRows::SourceRowRole).toInt(), i) << c.name;
        }
    }
}

// A new list's changes (rows leaving, joining, moving, repriced) reach a
// table as one change, after the list's last: nothing is told while the list
// is still changing, and the table ends with the
// rows and positions it shows when it takes each change on its own,
// told as changes that a view following them ends with too: a top list in
// the delegates where they stand, other tables keeping the delegates of the
// rows that stay and handing those of rows that leave to rows that join.
TEST(DeskTableRows, ANewListsChangesArePublishedOnceWhenAllAreIn)
{
    struct Setup {
        const char *name;
        int sortColumn; // tapped once (price: highest first), -1: the list's order
        int maxRows;
    };
    const Setup setups[] {{"by price, top 4", 1, 4}, {"by symbol", 0, -1}, {"the list's order", -1, -1},
        {"the list's order, top 3", -1, 3}};
    const QList<Quote> start {
        {"A", 1000}, {"B", 2000}, {"C", 3000}, {"D", 4000}, {"E", 50000}, {"F", 60000}, {"H", 7000}};
    struct Tick {
        const char *name;
        QList<Quote> after;
    };
    const QList<Tick> ticks {
        {"repriced in place",
            {{"A", 70000}, {"B", 2000}, {"C", 3000}, {"D", 4500}, {"E", 50}, {"F", 60000}, {"H", 7000}}},
        {"moves, one leaves, one joins",
            {{"F", 60000}, {"G", 65000}, {"A", 1000}, {"C", 3500}, {"B", 2000}, {"H", 7000}, {"E", 5}}},
        {"reversed and repriced", {{"H", 1}, {"F", 2}, {"E", 3}, {"D", 4}, {"C", 5}, {"B", 6}, {"A", 7}}},
        {"all but one leave", {{"C", 3000}}},
    };

    // A table's columns and what it tells.
    struct Table {
        DeskColumn symbol;
        DeskColumn ltp;
        DeskTableRows rows;
        // What a view following the signals holds: each position's symbol
        // and the id of the delegate it made for it.
        QList<std::pair<QString, int>> view;
        int made = 0;

        Table(QAbstractItemModel *source, const Setup &setup)
        {
            symbol.setSortRole("symbol");
            ltp.setNumeric(true);
            ltp.setSortRole("ltp");
            rows.setColumns({&symbol, &ltp});
            rows.setSource(source);
            rows.setMaxRows(setup.maxRows);
            rows.componentComplete();
            if (setup.sortColumn >= 0)
                rows.tapHeader(setup.sortColumn);
            for (int i = 0; i < rows.count(); ++i)
                view.append({symbolAt(i), made++});
            QObject::connect(
                &rows, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
                    for (int i = first; i <= last; ++i)
                        view.insert(i, {symbolAt(i), made++});
                });
            QObject::connect(&rows, &QAbstractItemModel::rowsRemoved,
                [this](const QModelIndex &, int first, int last) { view.remove(first, last - first + 1); });
            QObject::connect(&rows, &QAbstractItemModel::rowsMoved,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int before) {
                    for (int i = 0; i <= last - first; ++i)
                        view.move(before > first ? first : first + i, before > first ? before - 1 : before + i);
                });
            QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    if (!roles.isEmpty() && !roles.contains(DeskTableRows::RowRole))
                        return;
                    for (int i = from.row(); i <= to.row(); ++i)
                        view[i].first = symbolAt(i);
                });
        }
        QString symbolAt(int position) const { return rows.rowAt(position).value<Quote>().symbol; }
        QStringList shown() const
        {
            QStringList symbols;
            for (int i = 0; i < rows.count(); ++i)
                symbols.append(QStringLiteral("%1@%2").arg(symbolAt(i)).arg(rows.sourceRowAt(i)));
            return symbols;
        }
    };

    for (const Setup &setup : setups) {
        for (const Tick &tick : ticks) {
            const std::string name = std::string(setup.name) + ", " + tick.name;
            GadgetList<Quote> batched(&Quote::symbol);
            GadgetList<Quote> each(&Quote::symbol);
            batched.setRows(start);
            each.setRows(start);
            // Through a proxy the list's changes arrive one by one, as from any model.
            QIdentityProxyModel oneByOne;
            oneByOne.setSourceModel(&each);
            Table table(&batched, setup);
            Table reference(&oneByOne, setup);
            QAbstractItemModelTester checked(&table.rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
            // The list's changes heard so far when the table tells one of its own.
            int listChanges = 0;
            const auto change = [&] { ++listChanges; };
            QObject::connect(&batched, &QAbstractItemModel::dataChanged, change);
            QObject::connect(&batched, &QAbstractItemModel::rowsInserted, change);
            QObject::connect(&batched, &QAbstractItemModel::rowsRemoved, change);
            QObject::connect(&batched, &QAbstractItemModel::rowsMoved, change);
            QList<int> toldAfter;
            // Each signal comes while the table tells the change, and told()
            // once after the last of them (cells that wait for it settle then).
            bool outsideTelling = false;
            qsizetype signalsAtEnd = -1;
            int ends = 0;
            const auto tell = [&] {
                toldAfter.append(listChanges);
                outsideTelling = outsideTelling || !table.rows.telling();
            };
            QObject::connect(&table.rows, &DeskTableRows::told, [&] {
                ++ends;
                signalsAtEnd = toldAfter.size();
            });
            QObject::connect(&table.rows, &QAbstractItemModel::dataChanged, tell);
            QObject::connect(&table.rows, &QAbstractItemModel::rowsInserted, tell);
            QObject::connect(&table.rows, &QAbstractItemModel::rowsRemoved, tell);
            QObject::connect(&table.rows, &QAbstractItemModel::rowsMoved, tell);
            QObject::connect(&table.rows, &QAbstractItemModel::modelReset, tell);
            const QList<std::pair<QString, int>> viewBefore = table.view;
            const int madeBefore = table.made;

            batched.setRows(tick.after);
            each.setRows(tick.after);

            for (int heard : std::as_const(toldAfter))
                EXPECT_EQ(heard, listChanges) << name;
            EXPECT_FALSE(outsideTelling) << name;
            EXPECT_EQ(ends, 1) << name;
            EXPECT_EQ(signalsAtEnd, toldAfter.size()) << name;
            EXPECT_FALSE(table.rows.telling()) << name;
            EXPECT_EQ(table.shown(), reference.shown()) << name;
            QStringList viewed;
            for (const auto &[symbol, id] : std::as_const(table.view))
                viewed.append(symbol);
            QStringList symbols;
            for (int i = 0; i < table.rows.count(); ++i)
                symbols.append(table.symbolAt(i));
            EXPECT_EQ(viewed, symbols) << name;
            if (setup.maxRows >= 0) {
                // A top list keeps its delegates where they stand and shows
                // the new order in them, rows added or cut at the end.
                for (qsizetype i = 0; i < std::min(viewBefore.size(), table.view.size()); ++i)
                    EXPECT_EQ(table.view.at(i).second, viewBefore.at(i).second) << name << " at " << i;
                EXPECT_EQ(table.made - madeBefore, std::max(0, int(table.view.size() - viewBefore.size()))) << name;
                continue;
            }
            // Elsewhere a row on show before and after keeps its delegate; one
            // that joins takes the delegate of one that left, while there is one.
            int stayed = 0;
            for (const auto &[symbol, id] : viewBefore) {
                for (const auto &[now, idNow] : std::as_const(table.view)) {
                    if (now == symbol) {
                        EXPECT_EQ(idNow, id) << name << " " << symbol.toStdString();
                        ++stayed;
                    }
                }
            }
            const int joined = int(table.view.size()) - stayed;
            const int left = int(viewBefore.size()) - stayed;
            EXPECT_EQ(table.made - madeBefore, std::max(0, joined - left)) << name;
        }
    }
}

#include "desktablerows_test.moc"
