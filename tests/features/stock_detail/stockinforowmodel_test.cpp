/*
 * Checks when a new row list updates the model in place and when it resets it: the same labels in
 * the same order keep the rows, while a reordered, shorter or empty list resets.
 */
#include "features/stock_detail/stockinforowmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QVariantList rowsOf(const QStringList &labels, const QString &value)
{
    QVariantList rows;
    for (const QString &label : labels)
        rows << QVariantMap {{"label", label}, {"value", value + label}};
    return rows;
}

} // namespace

TEST(StockInfoRowModel, ATickRewritesRowsInPlace_NewLabelsReset)
{
    StockInfoRowModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rowsOf({"A", "B", "C"}, "1"));

    // The spies start after the first fill, so the reset that may come with it is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // rowsOf joins value and label, so the rows start as 1A, 1B and 1C; only row 1 differs, as 2B.
    QVariantList tick = rowsOf({"A", "B", "C"}, "1");
    tick[1] = QVariantMap {{"label", "B"}, {"value", "2B"}};
    model.setRows(tick);
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().value<QModelIndex>().row(), 1);
    const int value = model.roleNames().key("value");
    EXPECT_EQ(model.data(model.index(1), value).toString(), "2B");

    model.setRows(tick); // nothing moved
    EXPECT_EQ(changes.count(), 1);

    const struct {
        QStringList labels;
    } resetting[] = {{{"A", "C", "B"}}, {{"A", "B"}}, {{}}};
    for (const auto &c : resetting) {
        model.setRows(rowsOf(c.labels, "3"));
        EXPECT_EQ(model.rowCount(), c.labels.size());
    }
    // One reset per list above.
    EXPECT_EQ(resets.count(), 3);
}
