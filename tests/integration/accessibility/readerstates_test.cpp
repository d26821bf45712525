#include "assistivereader.h"
#include "qmlsnippet.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

// The first item under root of that class, through the visual tree.
QQuickItem *itemOfClass(QQuickItem &root, const char *className)
{
    if (root.inherits(className))
        return &root;
    for (QQuickItem *child : root.childItems()) {
        if (QQuickItem *found = itemOfClass(*child, className))
            return found;
    }
    return nullptr;
}

// A button drawn muted because it has nothing to do yet (a name dialog's
// Create before a name is typed) is heard as disabled; once it has, as
// enabled.
TEST(ReaderStateTest, AMutedButtonIsHeardDisabled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    const struct {
        const char *kind;
        QString qml;
        bool disabled;
    } cases[] = {
        {"muted", QStringLiteral("DeskButton { label: \"Create\"; primary: true }"), true},
        {"with an action", QStringLiteral("DeskButton { label: \"Create\"; primary: true; pressAction: () => {} }"),
            false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<QQuickView> view
            = test::qmlSnippetView(dir, QStringLiteral("import Tessaron.Desk"), c.qml);
        ASSERT_TRUE(view && view->rootObject());
        view->show();
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(view->rootObject());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Create"));
        EXPECT_EQ(bool(button->state().disabled), c.disabled);
    }
}

// A portfolio sheet (the style check-in among them) is heard as a dialog
// named by the title its content shows.
TEST(ReaderStateTest, APortfolioSheetIsADialogNamedByItsTitle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    const std::unique_ptr<QQuickView> view = test::qmlSnippetView(dir, QStringLiteral("import Tessaron.PortfolioKit"),
        QStringLiteral("Item { id: root; width: 800; height: 700\n"
                       "    Component { id: body; Pv3SheetScaffold { title: \"How is the new portfolio?\" } }\n"
                       "    function open() { Pv3Sheets.showPv3Sheet(root, body) }\n"
                       "}"));
    ASSERT_TRUE(view && view->rootObject());
    view->show();
    ASSERT_TRUE(QMetaObject::invokeMethod(view->rootObject(), "open"));
    QQuickItem *popup = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (popup = itemOfClass(*view->contentItem(), "QQuickPopupItem")); }, 5000));
    ASSERT_TRUE(popup) << "the sheet does not open";
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(popup);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("How is the new portfolio?"));
}

} // namespace
