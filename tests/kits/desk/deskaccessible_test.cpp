#include "kits/desk/deskaccessible.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// An item drawn in C++ names itself through its QML context's Accessible
// attached properties; once that context has gone (as its loader is
// destroyed, the item still changing on the way out), it is left as it is.
TEST(DeskAccessible, NamesTheItemAndLeavesItBeOnceItsContextHasGone)
{
    auto engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickItem> item;
    {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nItem {}", QUrl());
        item.reset(qobject_cast<QQuickItem *>(component.create()));
    }
    ASSERT_TRUE(item);
    setDeskAccessible(*item, QAccessible::Graphic, QStringLiteral("Market heatmap of 3 stocks"));
    QQmlContext *context = qmlContext(item.get());
    EXPECT_EQ(QQmlProperty(item.get(), QStringLiteral("Accessible.name"), context).read().toString(),
        QStringLiteral("Market heatmap of 3 stocks"));
    EXPECT_EQ(
        QQmlProperty(item.get(), QStringLiteral("Accessible.role"), context).read().toInt(), int(QAccessible::Graphic));

    engine.reset();
    ASSERT_TRUE(qmlContext(item.get()) == nullptr || !qmlContext(item.get())->isValid());
    setDeskAccessible(*item, QAccessible::Graphic, QStringLiteral("Market heatmap of 4 stocks"));
}
