#include "kits/desk/desktextcell.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// A cell can outlive the engine that made its text (a test file's engine
// ends before its items go): a new row or look then leaves the text alone
// instead of writing through the engine's deleted parts.
TEST(DeskTextCellTest, ACellOutlivingItsEngineIgnoresRowsAndLooks)
{
    auto engine = std::make_unique<QQmlEngine>();
    DeskTextCellMaker maker;
    QQmlEngine::setContextForObject(&maker, engine->rootContext());
    maker.setRole(QStringLiteral("ltp"));
    maker.setFormat(QStringLiteral("price"));
    QQuickItem table;
    std::unique_ptr<QQuickItem> cell(maker.make(nullptr, &table, QVariantMap {{QStringLiteral("ltp"), 512.5}}, 0, 80));
    ASSERT_NE(cell, nullptr);
    auto *shown = qobject_cast<DeskTextCell *>(cell.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("512.50"));

    engine.reset();
    shown->setRow(QVariantMap {{QStringLiteral("ltp"), 600}});
    maker.setFormat(QStringLiteral("compact"));
    EXPECT_EQ(shown->text(), QStringLiteral("512.50"));
}
