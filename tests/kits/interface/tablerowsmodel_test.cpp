#include "kits/interface/tablerowsmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A turnover list as a page formats it: rank, symbol, turnover, change.
const QList<QStringList> PageRows {
    {"1", "NABIL", "12.5 Cr", "+1.20%"},
    {"2", "adbl", "3.2 L", "-0.50%"},
    {"3", "NICA", "850K"}, // no change cell
    {"4", "HIDCL", "1,234.5", "+3.00%", "extra"},
    {"5", "API", "N/A", "0.00%"},
};

class TableRowsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setHeaders({"SN", "SYM", "TURNOVER", "CH%"});
        model.setSortableColumns(
            QList<SortableColumn> {{1, SortType::string}, {2, SortType::numeric}, {3, SortType::percentage}});
        model.setRows(PageRows);
    }

    // One column of the rows as shown.
    QStringList shown(int column) const
    {
        QStringList texts;
        for (int i = 0; i < model.rowCount(); ++i)
            texts.append(model.data(model.index(i), TableRowsModel::TextsRole).toStringList().at(column));
        return texts;
    }

    TableRowsModel model;
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy userSorts {&model, &TableRowsModel::sortChanged};
};

} // namespace

TEST_F(TableRowsModelTest, HeaderTapsSortACopyAndClearReturnsThePageOrder)
{
    model.componentComplete();
    EXPECT_EQ(shown(1), (QStringList {"NABIL", "adbl", "NICA", "HIDCL", "API"}));

    model.tapHeader(2);
    EXPECT_EQ(shown(2), (QStringList {"12.5 Cr", "850K", "3.2 L", "1,234.5", "N/A"}));
    model.tapHeader(2);
    EXPECT_EQ(shown(2), (QStringList {"N/A", "1,234.5", "3.2 L", "850K", "12.5 Cr"}));
    model.tapHeader(2);
    EXPECT_EQ(shown(2), (QStringList {"12.5 Cr", "850K", "3.2 L", "1,234.5", "N/A"}));
    model.tapHeader(0); // not sortable: no change, no signal
    model.tapHeader(1);
    EXPECT_EQ(shown(1), (QStringList {"API", "HIDCL", "NABIL", "NICA", "adbl"}));
    model.tapHeader(3); // the row without a change cell reads 0
    EXPECT_EQ(shown(3), (QStringList {"+3.00%", "+1.20%", "-", "0.00%", "-0.50%"}));
    EXPECT_EQ(model.rows(), PageRows);

    model.clearSort();
    EXPECT_EQ(shown(1), (QStringList {"NABIL", "adbl", "NICA", "HIDCL", "API"}));
    EXPECT_EQ(model.sortColumn(), -1);
    EXPECT_EQ(model.sortOrder(), TableSortOrder::none);

    const QList<QPair<int, TableSortOrder>> expected {{2, TableSortOrder::descending}, {2, TableSortOrder::ascending},
        {2, TableSortOrder::descending}, {1, TableSortOrder::ascending}, {3, TableSortOrder::descending},
        {-1, TableSortOrder::none}};
    ASSERT_EQ(userSorts.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(userSorts.at(i).at(0).toInt(), expected.at(i).first) << i;
        EXPECT_EQ(userSorts.at(i).at(1).value<TableSortOrder>(), expected.at(i).second) << i;
    }
}

TEST_F(TableRowsModelTest, InitialSortIsReadOnceWhenComplete)
{
    model.setInitialSortColumn(2);
    model.setInitialSortOrder(TableSortOrder::descending);
    EXPECT_EQ(model.sortOrder(), TableSortOrder::none);
    model.componentComplete();
    EXPECT_EQ(model.sortColumn(), 2);
    EXPECT_EQ(model.sortOrder(), TableSortOrder::descending);
    EXPECT_EQ(shown(2).first(), QStringLiteral("12.5 Cr"));

    model.setInitialSortColumn(1);
    model.setInitialSortOrder(TableSortOrder::ascending);
    EXPECT_EQ(model.sortColumn(), 2);
    EXPECT_EQ(model.sortOrder(), TableSortOrder::descending);
    EXPECT_TRUE(userSorts.isEmpty()) << "the initial sort is no user change";
}

TEST_F(TableRowsModelTest, NewRowsFollowTheCurrentSort)
{
    model.componentComplete();
    model.tapHeader(2);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // A live update: fewer rows, then more, each shown sorted at once.
    model.setRows({{"1", "NABIL", "1 Cr"}, {"2", "NICA", "2 Cr"}});
    EXPECT_EQ(shown(1), (QStringList {"NICA", "NABIL"}));
    model.setRows(PageRows + QList<QStringList> {{"6", "UPPER", "20 Cr"}});
    EXPECT_EQ(shown(1), (QStringList {"UPPER", "NABIL", "NICA", "adbl", "HIDCL", "API"}));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_TRUE(resets.isEmpty()) << "views keep their delegates";

    // Without the sorted column's descriptor the page's order shows; the
    // sort stays chosen.
    model.setSortableColumns(QList<SortableColumn> {{1, SortType::string}});
    EXPECT_EQ(shown(1).first(), QStringLiteral("NABIL"));
    EXPECT_EQ(model.sortColumn(), 2);
    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TableRowsModelTest, RolesGiveOneTextPerHeaderAndTheShownRow)
{
    model.componentComplete();
    model.tapHeader(3);
    EXPECT_EQ(model.data(model.index(0), TableRowsModel::CellsRole).toStringList(), PageRows.at(3));
    EXPECT_EQ(model.data(model.index(0), TableRowsModel::TextsRole).toStringList(),
        (QStringList {"4", "HIDCL", "1,234.5", "+3.00%"}));
    EXPECT_EQ(
        model.data(model.index(2), TableRowsModel::TextsRole).toStringList(), (QStringList {"3", "NICA", "850K", "-"}));
    EXPECT_EQ(model.data(model.index(2), TableRowsModel::PositionRole).toInt(), 2);
    EXPECT_EQ(model.rowAt(1), PageRows.at(0));
    EXPECT_TRUE(model.rowAt(5).isEmpty());
    EXPECT_TRUE(model.rowAt(-1).isEmpty());
}

TEST_F(TableRowsModelTest, SortableColumnsReadFromQmlObjects)
{
    QStringList warnings;
    static QStringList *sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });
    model.setSortableColumns(QVariantList {
        QVariantMap {{"columnIndex", 2}, {"type", int(SortType::numeric)}},
        QVariantMap {{"columnIndex", 3.0}, {"type", "percentage"}},
        QVariantMap {{"columnIndex", 1}}, // no type
        QVariantMap {{"columnIndex", 0}, {"type", 7}},
        QVariant::fromValue(SortableColumn {1, SortType::string}),
    });
    qInstallMessageHandler(previous);

    EXPECT_EQ(model.sortableColumns(),
        (QList<SortableColumn> {{2, SortType::numeric}, {3, SortType::percentage}, {1, SortType::string}}));
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings.at(0).contains("sortableColumns[2]")) << warnings.at(0).toStdString();
    EXPECT_TRUE(warnings.at(1).contains("sortableColumns[3]")) << warnings.at(1).toStdString();
    EXPECT_TRUE(model.isSortable(3));
    EXPECT_FALSE(model.isSortable(0));
}

TEST_F(TableRowsModelTest, AlignmentsFollowTheHeaders)
{
    model.setColumnAlignments({Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter});
    EXPECT_EQ(model.alignments(), (QList<int> {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}));
    model.setHeaders({"SN", "SYM", "TURNOVER"});
    EXPECT_EQ(model.alignments(), (QList<int> {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter}));
}
