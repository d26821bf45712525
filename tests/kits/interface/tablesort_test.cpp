#include "kits/interface/tablecellsign.h"
#include "kits/interface/tablesort.h"

#include <QString>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// One-column rows from their texts; a null text makes a row without cells.
QList<QStringList> column(std::initializer_list<const char16_t *> texts)
{
    QList<QStringList> rows;
    for (const char16_t *text : texts)
        rows.append(text ? QStringList {QString::fromUtf16(text)} : QStringList());
    return rows;
}

QStringList shownTexts(const QList<QStringList> &rows, const QList<int> &order)
{
    QStringList texts;
    for (int i : order)
        texts.append(rows.at(i).value(0, QStringLiteral("<none>")));
    return texts;
}

} // namespace

TEST(TableSort, RowsOrderByTheirDisplayedValues)
{
    const struct {
        const char *name;
        QList<QStringList> rows;
        SortType type;
        TableSortOrder order;
        QStringList shown;
    } cases[] = {
        {"amounts with units, largest first", column({u"12.5 Cr", u"3.2 L", u"850K", u"1,234.5", u"N/A"}),
            SortType::numeric, TableSortOrder::descending, {"12.5 Cr", "850K", "3.2 L", "1,234.5", "N/A"}},
        {"amounts with units, smallest first", column({u"12.5 Cr", u"3.2 L", u"850K", u"1,234.5", u"N/A"}),
            SortType::numeric, TableSortOrder::ascending, {"N/A", "1,234.5", "3.2 L", "850K", "12.5 Cr"}},
        {"negative prices", column({u"-3", u"Rs 1,23,456.50", u"-12.5", u"0"}), SortType::numeric,
            TableSortOrder::ascending, {"-12.5", "-3", "0", "Rs 1,23,456.50"}},
        // N/A and 0.00% both read 0 and keep the page's order.
        {"percentages", column({u"-0.8%", u"N/A", u"+2.35%", u"0.00%", u"+10%"}), SortType::percentage,
            TableSortOrder::descending, {"+10%", "+2.35%", "N/A", "0.00%", "-0.8%"}},
        {"text by code unit", column({u"b", u"B", u"a", u"9", u"10", u"", u"Z"}), SortType::string,
            TableSortOrder::ascending, {"", "10", "9", "B", "Z", "a", "b"}},
        {"text reversed", column({u"NABIL", u"ADBL", u"nica", u"NICA"}), SortType::string, TableSortOrder::descending,
            {"nica", "NICA", "NABIL", "ADBL"}},
        // A row without the cell reads the empty text: 0, or the smallest text.
        {"short rows as numbers", column({u"5", nullptr, u"-1"}), SortType::numeric, TableSortOrder::descending,
            {"5", "<none>", "-1"}},
        {"short rows as text", column({u"A", nullptr, u"!"}), SortType::string, TableSortOrder::ascending,
            {"<none>", "!", "A"}},
        {"no rows", {}, SortType::numeric, TableSortOrder::descending, {}},
    };
    for (const auto &c : cases) {
        const QList<QStringList> before = c.rows;
        EXPECT_EQ(shownTexts(c.rows, sortedRowOrder(c.rows, 0, c.type, c.order)), c.shown) << c.name;
        EXPECT_EQ(c.rows, before) << c.name;
    }
}

TEST(TableSort, SortsByTheGivenColumnOnly)
{
    const QList<QStringList> rows {{"1", "NABIL", "2.5 Cr"}, {"2", "ADBL", "900K"}, {"3", "NICA"}};
    EXPECT_EQ(sortedRowOrder(rows, 2, SortType::numeric, TableSortOrder::descending), (QList<int> {0, 1, 2}));
    EXPECT_EQ(sortedRowOrder(rows, 1, SortType::string, TableSortOrder::ascending), (QList<int> {1, 0, 2}));
    EXPECT_EQ(sortedRowOrder(rows, 0, SortType::numeric, TableSortOrder::descending), (QList<int> {2, 1, 0}));
}

TEST(TableSort, HeaderTapsChooseAndFlipTheSort)
{
    const QList<SortableColumn> sortable {{1, SortType::string}, {2, SortType::numeric}, {3, SortType::percentage},
        {2, SortType::string}}; // a second entry for a column is never read
    const TableSortState none;
    const struct {
        const char *name;
        TableSortState from;
        int tapped;
        TableSortState to;
    } cases[] = {
        {"text column starts A to Z", none, 1, {1, TableSortOrder::ascending}},
        {"number column starts largest first", none, 2, {2, TableSortOrder::descending}},
        {"percentage column starts largest first", none, 3, {3, TableSortOrder::descending}},
        {"sorted column flips to ascending", {2, TableSortOrder::descending}, 2, {2, TableSortOrder::ascending}},
        {"and back to descending", {2, TableSortOrder::ascending}, 2, {2, TableSortOrder::descending}},
        {"another column starts afresh", {1, TableSortOrder::descending}, 2, {2, TableSortOrder::descending}},
        {"a column that is not sortable", {2, TableSortOrder::ascending}, 0, {2, TableSortOrder::ascending}},
        {"not sortable while unsorted", none, 4, none},
    };
    for (const auto &c : cases) {
        const TableSortState to = c.from.tapped(c.tapped, sortable);
        EXPECT_EQ(to.column, c.to.column) << c.name;
        EXPECT_EQ(to.order, c.to.order) << c.name;
    }
    EXPECT_EQ(none.tapped(2, {}), none) << "no sortable columns";
}

TEST(TableSort, AlignmentsFallBackUnlessOnePerColumn)
{
    const QList<int> centred {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter};
    const QList<int> fallback {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
    EXPECT_EQ(resolveColumnAlignments(3, centred), centred);
    EXPECT_EQ(resolveColumnAlignments(3, {}), fallback);
    EXPECT_EQ(resolveColumnAlignments(3, {Qt::AlignHCenter, Qt::AlignHCenter}), fallback);
    EXPECT_EQ(resolveColumnAlignments(3, centred + centred), fallback);
    EXPECT_EQ(resolveColumnAlignments(1, {}), QList<int> {Qt::AlignLeft});
    EXPECT_TRUE(resolveColumnAlignments(0, {}).isEmpty());
}

TEST(TableCellSign, TheNumberDecidesThenTheMarkers)
{
    const struct {
        const char16_t *text;
        CellSign sign;
    } cases[] = {
        {u"+1.25", CellSign::rising},
        {u"0.00", CellSign::rising},
        {u"-1.25", CellSign::falling},
        {u"-0.80%", CellSign::falling},
        {u"1,234.50", CellSign::rising},
        {u"N/A", CellSign::none},
        {u"", CellSign::none},
        {u"-", CellSign::falling},
        {u"▲", CellSign::none},
        {u"▼ 2.5", CellSign::rising}, // the number's own sign wins over the marker
        {u"▲ 1.2.3", CellSign::rising},
        {u"▼ 1.2.3", CellSign::falling},
        {u"+1.2.3", CellSign::rising},
        {u"12-5", CellSign::falling},
        {u"1.2.3", CellSign::none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellSign(QStringView(c.text)), c.sign) << QString::fromUtf16(c.text).toStdString();
}
