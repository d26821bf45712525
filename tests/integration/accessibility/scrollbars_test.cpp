/*
 * Checks what Qt's accessibility interface reports for the two scroll bars of one Flickable, one
 * without a name of its own and one named in its QML. The desk kit's scroll bar setup runs first,
 * then the reader starts, and only then is the view made.
 */
#include "kits/desk/deskscrollbars.h"

#include "assistivereader.h"
#include "qmlsnippet.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

QQuickItem *childNamed(QObject *root, const char *name)
{
    // Searches the QObject tree at any depth, unlike a walk over visual children, and gives null
    // when nothing has that name.
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// A reader hears a scroll bar as a named bar that takes no focus: Tab never
// stops on one, so none is announced as a stop. A page's own name stays.
TEST(ScrollBarAccessibilityTest, BarsAreNamedAndNotFocusable)
{
    installScrollBarAccessibility();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    const std::unique_ptr<QQuickView> view = test::qmlSnippetView(dir, QStringLiteral("import QtQuick.Controls"),
        QStringLiteral("Flickable {\n"
                       "    width: 200; height: 100; contentWidth: 400; contentHeight: 400\n"
                       "    ScrollBar.vertical: ScrollBar { objectName: \"vertical\"; policy: ScrollBar.AlwaysOn }\n"
                       "    ScrollBar.horizontal: ScrollBar { objectName: \"horizontal\"; policy: ScrollBar.AlwaysOn;"
                       " Accessible.name: \"Columns\" }\n"
                       "}"));
    ASSERT_TRUE(view && view->rootObject());
    view->show();
    const struct {
        const char *object;
        // The first bar sets no Accessible.name, so its text has to be supplied for it; the second
        // must keep "Columns" from its QML.
        const char *name;
    } cases[] = {{"vertical", "Vertical scroll bar"}, {"horizontal", "Columns"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.object);
        QQuickItem *bar = childNamed(view->rootObject(), c.object);
        ASSERT_TRUE(bar);
        QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(bar);
        ASSERT_TRUE(reported);
        EXPECT_EQ(reported->role(), QAccessible::ScrollBar);
        EXPECT_EQ(reported->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_FALSE(reported->state().focusable);
        // Tab order is a property of the item, separate from the focusable state told to a reader,
        // so each is checked.
        EXPECT_FALSE(bar->activeFocusOnTab());
    }
}

} // namespace
