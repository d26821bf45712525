#include "core/theme/appcolors.h"
#include "kits/frame/deskmodalobserver.h"

#include "assistivereader.h"
#include "asynctesting.h"
#include "qmlsnippet.h"

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tessaron;

namespace {

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The contrast ratio of two drawn pixels, as WCAG 2 computes it.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ThemeGuard {
public:
    explicit ThemeGuard(bool dark) : m_was(AppColors::instance().isDark())
    {
        AppColors::instance().updateForTheme(dark);
    }
    ~ThemeGuard() { AppColors::instance().updateForTheme(m_was); }
    ThemeGuard(const ThemeGuard &) = delete;
    ThemeGuard &operator=(const ThemeGuard &) = delete;

private:
    bool m_was;
};

// Paper trading's app bar actions: heard as buttons by their tooltip, and
// their keyboard ring stands out from the bar by 3:1 in both themes, where
// the focus tint alone hardly differed from it.
TEST(FocusRingTest, PaperTradingHeaderActionsAreNamedButtonsWithAVisibleRing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const ThemeGuard theme(dark);
        test::AssistiveReader reader;
        const std::unique_ptr<QQuickView> view
            = test::qmlSnippetView(dir, QStringLiteral("import Tessaron.Theme\nimport Tessaron.PaperTrading"),
                QStringLiteral(
                    "Rectangle { width: 240; height: 160; color: AppColors.background;"
                    " property alias action: action;"
                    " PaperIconAction { id: action; x: 20; y: 100; icon: \"settings\"; tooltip: \"Settings\" } }"));
        ASSERT_TRUE(view && view->rootObject());
        view->show();
        auto *action = view->rootObject()->property("action").value<QQuickItem *>();
        ASSERT_TRUE(action);
        QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(action);
        ASSERT_TRUE(reported);
        EXPECT_EQ(reported->role(), QAccessible::Button);
        EXPECT_EQ(reported->text(QAccessible::Name), QStringLiteral("Settings"));

        // The ring's left side at mid-height, and the bar beside it (the
        // tooltip shows above).
        const QPoint ringAt(20 + 3, 100 + 22);
        const QPoint aroundAt(20 - 2, 100 + 22);
        const QImage before = view->grabWindow();
        action->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(action->hasActiveFocus());
        // The ring fades in.
        QTest::qWait(300);
        const QImage after = view->grabWindow();
        const qreal scale = after.devicePixelRatio();
        const auto pixel = [scale](const QImage &image, QPoint at) { return image.pixel(at * scale); };
        const QRgb ring = pixel(after, ringAt);
        EXPECT_GE(contrast(ring, pixel(after, aroundAt)), 3.0)
            << std::hex << ring << " beside " << pixel(after, aroundAt);
        EXPECT_GE(contrast(ring, pixel(before, ringAt)), 3.0)
            << std::hex << ring << " where the bar showed " << pixel(before, ringAt);
    }
}

// A dialog opened with the pointer and closed with Escape: the focus the
// application hands back, to the button that opened it, wears the ring, so a
// keyboard user sees where it went without pressing Tab first.
TEST(FocusRingTest, FocusHandedBackAfterEscapeShowsTheRing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::unique_ptr<QQuickView> view = test::qmlSnippetView(dir, QStringLiteral("import Tessaron.Desk"),
        QStringLiteral("Rectangle { width: 600; height: 400; color: DeskPalette.surface; property alias opener: opener;"
                       " DeskButton { id: opener; x: 40; y: 40; label: \"Delete\"; pressAction: () =>"
                       " DeskDialogs.showDeskConfirm(opener, \"Delete\", \"Delete this note?\", \"Delete note\") } }"));
    ASSERT_TRUE(view && view->rootObject());
    view->show();
    view->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    auto *page = qobject_cast<QQuickItem *>(view->rootObject());
    auto *opener = page->property("opener").value<QQuickItem *>();
    ASSERT_TRUE(opener);
    DeskModalObserver observer;
    observer.watch(view.get());
    observer.setPage(page);
    test::settle();

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, opener->mapToScene(QPointF(10, 10)).toPoint());
    ASSERT_TRUE(test::waitUntil([&] { return observer.isOpen(); })) << "the dialog opens";
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(test::waitUntil([&] { return !observer.isOpen() && view->activeFocusItem() == opener; }))
        << "the focus is back on the button";
    EXPECT_TRUE(opener->property("focusShown").toBool());
}

} // namespace
