#include "kits/desk/deskcolumn.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tessaron;

namespace {

// The properties whose notify signal fired while `change` ran, in their order.
std::string notifiedBy(DeskColumn &column, const std::function<void()> &change)
{
    const QMetaObject *meta = column.metaObject();
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        spies.emplace_back(
            QString::fromLatin1(property.name()), std::make_unique<QSignalSpy>(&column, property.notifySignal()));
    }
    change();
    QStringList fired;
    for (const auto &[name, spy] : spies) {
        if (!spy->isEmpty())
            fired.append(name);
    }
    return fired.join(u',').toStdString();
}

} // namespace

// A cell's box follows the column's width and flex: a new label (the header
// of a class switch) must not make every cell of the table lay out again.
TEST(DeskColumnTest, EachPropertyNotifiesOnlyItsOwnChange)
{
    QQmlEngine engine;
    const QJSValue key = engine.evaluate(QStringLiteral("(row => row.ltp)"));
    QQmlComponent cell(&engine);
    struct Case {
        const char *property;
        QVariant value;
        std::string notified;
    };
    const QList<Case> cases {{"label", QStringLiteral("LTP"), "label"}, {"width", 90.0, "width"}, {"flex", 3, "flex"},
        {"numeric", true, "numeric"}, {"tooltip", QStringLiteral("Last price"), "tooltip"},
        {"role", QStringLiteral("ltp"), "role"}, {"sortRole", QStringLiteral("ltp"), "sortRole,sortable"},
        {"sortKey", QVariant::fromValue(key), "sortKey,sortable"}, {"cell", QVariant::fromValue(&cell), "cell"},
        {"cellType", QStringLiteral("price"), "cellType"}};
    for (const Case &c : cases) {
        DeskColumn column;
        QSignalSpy any(&column, &DeskColumn::columnChanged);
        EXPECT_EQ(notifiedBy(column, [&] { column.setProperty(c.property, c.value); }), c.notified) << c.property;
        EXPECT_GE(any.count(), 1) << c.property << ": columnChanged follows every change";
        EXPECT_EQ(notifiedBy(column, [&] { column.setProperty(c.property, c.value); }), "")
            << c.property << ": the same value again tells nothing";
    }
}

// Once sortable through its role, a column stays so when a key function is added.
TEST(DeskColumnTest, SortableChangesOnlyWhenItFlips)
{
    QJSEngine engine;
    DeskColumn column;
    column.setSortRole(QStringLiteral("ltp"));
    EXPECT_EQ(
        notifiedBy(column, [&] { column.setSortKey(engine.evaluate(QStringLiteral("(row => row.ltp)"))); }), "sortKey");
    EXPECT_EQ(notifiedBy(column, [&] { column.setSortRole({}); }), "sortRole");
    EXPECT_EQ(notifiedBy(column, [&] { column.setSortKey({}); }), "sortKey,sortable");
    EXPECT_FALSE(column.isSortable());
}
