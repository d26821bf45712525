#include "features/desk_market/deskstocknumcell.h"

#include "core/theme/appcolors.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

QQuickItem *shownText(const QQuickItem &cell)
{
    const QList<QQuickItem *> children = cell.childItems();
    return children.isEmpty() ? nullptr : children.first();
}

} // namespace

// A cell can outlive the engine that made its text (a test file's engine
// ends before its items go): a theme change then leaves the text alone
// instead of writing through the engine's deleted parts.
TEST(DeskStockNumCellTest, ACellOutlivingItsEngineIgnoresATheme)
{
    const bool wasDark = AppColors::instance().isDark();
    auto engine = std::make_unique<QQmlEngine>();
    auto cell = std::make_unique<DeskStockNumCell>(
        nullptr, QStringLiteral("ltp"), DeskStockNumCell::Format::price, true, nullptr);
    QQmlEngine::setContextForObject(cell.get(), engine->rootContext());
    cell->start();
    cell->setRow(QVariantMap {{QStringLiteral("ltp"), 512.5}});
    QQuickItem *text = shownText(*cell);
    ASSERT_NE(text, nullptr);
    const QColor shownColour = text->property("color").value<QColor>();

    engine.reset();
    AppColors::instance().updateForTheme(!wasDark);
    EXPECT_EQ(text->property("color").value<QColor>(), shownColour);
    EXPECT_EQ(cell->text(), QStringLiteral("512.50"));
    AppColors::instance().updateForTheme(wasDark);
}
