#include "assistivereader.h"
#include "qmlsnippet.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace tessaron;

namespace {

// One desk control made from its QML in a view of its own.
std::unique_ptr<QQuickView> make(const QTemporaryDir &dir, const QString &body)
{
    return test::qmlSnippetView(dir, QStringLiteral("import Tessaron.Desk"), body);
}

// What a screen reader hears of every kind of desk surface: the role, name
// and checked and selected state its platform interface reports, with the
// reader there before the control is made and arriving after it.
TEST(DeskHoverAccessibilityTest, EachKindReportsItsRoleNameAndState)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *kind;
        QString qml;
        QAccessible::Role role;
        QString name;
        std::optional<bool> checked; // none: not checkable
        bool selected;
    } cases[] = {
        {"link", QStringLiteral("DeskLinkButton { label: \"View all\"; clickAction: () => {} }"), QAccessible::Button,
            QStringLiteral("View all"), std::nullopt, false},
        {"switch off", QStringLiteral("DeskSwitch { tooltip: \"Alerts\"; changeAction: (on) => {} }"),
            QAccessible::CheckBox, QStringLiteral("Alerts"), false, false},
        {"switch on", QStringLiteral("DeskSwitch { tooltip: \"Alerts\"; value: true; changeAction: (on) => {} }"),
            QAccessible::CheckBox, QStringLiteral("Alerts"), true, false},
        {"list item",
            QStringLiteral(
                "DeskHover { accessibleRole: Accessible.ListItem; accessibleName: \"Banking\"; selected: true;"
                " tapAction: () => {}; Item { implicitWidth: 80; implicitHeight: 24 } }"),
            QAccessible::ListItem, QStringLiteral("Banking"), std::nullopt, true},
        {"chip",
            QStringLiteral("DeskHover { accessibleRole: Accessible.ListItem; accessibleName: \"Hydropower\";"
                           " checkable: true; checked: true; tapAction: () => {}; Item { implicitWidth: 80; "
                           "implicitHeight: 24 } }"),
            QAccessible::ListItem, QStringLiteral("Hydropower"), true, false},
        {"sort header",
            QStringLiteral("DeskHover { accessibleRole: Accessible.ColumnHeader; accessibleName: \"LTP\";"
                           " tapAction: () => {}; Item { implicitWidth: 80; implicitHeight: 24 } }"),
            QAccessible::ColumnHeader, QStringLiteral("LTP"), std::nullopt, false},
    };
    for (const bool readerFirst : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (readerFirst ? ", reader first" : ", reader after"));
            std::optional<test::AssistiveReader> reader;
            if (readerFirst)
                reader.emplace();
            const std::unique_ptr<QQuickView> view = make(dir, c.qml);
            ASSERT_TRUE(view && view->rootObject());
            if (!readerFirst)
                reader.emplace();
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(view->rootObject());
            ASSERT_TRUE(control);
            EXPECT_EQ(control->role(), c.role);
            EXPECT_EQ(control->text(QAccessible::Name), c.name);
            // Sized by its content, as a pointer and a reader's outline find it.
            auto *item = qobject_cast<QQuickItem *>(view->rootObject());
            EXPECT_GT(item->width(), 0);
            EXPECT_GT(item->height(), 0);
            const QAccessible::State state = control->state();
            EXPECT_EQ(bool(state.checkable), c.checked.has_value());
            EXPECT_EQ(bool(state.checked), c.checked.value_or(false));
            EXPECT_EQ(bool(state.selected), c.selected);
            EXPECT_TRUE(state.focusable);
        }
    }
}

// The role and state follow the control's properties as they change (a pane
// entry turns from a button into a list item; a switch is flipped).
TEST(DeskHoverAccessibilityTest, RoleAndCheckedStateFollowTheirProperties)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    const std::unique_ptr<QQuickView> view
        = make(dir, QStringLiteral("DeskSwitch { tooltip: \"Alerts\"; changeAction: (on) => value = on }"));
    ASSERT_TRUE(view && view->rootObject());
    QQuickItem *control = qobject_cast<QQuickItem *>(view->rootObject());
    QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(control);
    ASSERT_TRUE(reported);

    QMetaObject::invokeMethod(control, "activate");
    EXPECT_TRUE(reported->state().checked);
    control->setProperty("accessibleRole", int(QAccessible::ListItem));
    EXPECT_EQ(reported->role(), QAccessible::ListItem);
}

} // namespace
