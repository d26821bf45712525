/*
 * Builds small QML controls from several feature modules and compares what Qt's accessibility
 * interface reports for them with a table of expected values. Each row is loaded into a view of
 * its own through the shared snippet loader, the item under test is taken as the root or found by
 * object name, and its interface is then queried. The whole table runs twice, because a reader may
 * be running before a control exists or start after it. The rows share one temporary directory and
 * so overwrite the same snippet file, which works because they run one after another.
 */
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

// A feature's control made from its own module, as its page makes it.
std::unique_ptr<QQuickView> make(const QTemporaryDir &dir, const char *module, const QString &body)
{
    // The module name becomes the snippet's import line, as in "import Tessaron.Admin". QtQuick is
    // added by the loader, so a body can use its types without asking for them.
    return test::qmlSnippetView(dir, QStringLiteral("import ") + QLatin1String(module), body);
}

// The item of that name under root, through the visual tree: a Repeater's
// delegates are not its parent's QObject children.
QQuickItem *itemNamed(QQuickItem &root, const QString &name)
{
    // The search is depth first and tests the item itself before its children, so with duplicate
    // names the first in child order wins.
    if (root.objectName() == name)
        return &root;
    for (QQuickItem *child : root.childItems()) {
        if (QQuickItem *found = itemNamed(*child, name))
            return found;
    }
    // Null sends the caller one level up on to its next sibling; from the outermost call it means
    // the name is nowhere in the tree.
    return nullptr;
}

// What a screen reader hears of the feature controls built on Controls'
// buttons (tabs, chips, sort headers, rows, choices, cards, menu buttons):
// the role, name and checked and selected state the platform interface
// reports, with the reader there before the control is made and arriving
// after it.
TEST(FeatureButtonAccessibilityTest, EachKindReportsItsRoleNameAndState)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The index counts from 0, so 1 chooses "swing": tab_swing is expected selected and tab_alpha
    // not. Both come from this one snippet.
    const QString tabs = QStringLiteral(
        "StrategyTabBar { width: 600; height: 40; currentIndex: 1; kinds: [{ key: \"alpha\", shortName: \"Alpha\","
        " icon: \"star\" }, { key: \"swing\", shortName: \"Swing\", icon: \"star\" }] }");
    // One holding serves three rows of the table: the sort header, the symbol link and the row
    // itself. The parentheses around the braces make QML read an object, where bare braces would
    // be a block of statements.
    const QString holdings = QStringLiteral(
        "SmartHoldingsTab { width: 800; height: 400; smart: ({ holdingsState: \"data\", holdingsFilter: 0,"
        " holdingsEmptyText: \"\", sortColumn: 2, ascending: true, holdingRows: [{ symbol: \"NABIL\", cells: [] }] }) "
        "}");
    // The choice is matched by an option's value, "buy", while the expected name is its label,
    // "Buy".
    const QString choices = QStringLiteral(
        "ResearchFieldInput { width: 400; chosen: \"buy\"; field: ({ key: \"call\", label: \"Call\", section: \"\", "
        "type: \"choice\","
        " options: [{ value: \"buy\", label: \"Buy\", tone: \"green\" }, { value: \"sell\", label: \"Sell\","
        " tone: \"red\" }] }) }");
    // Counted from 0 as well: 1 is "Banks", so chip_Banks is expected checked and chip_All
    // unchecked.
    const QString chipRow
        = QStringLiteral("SmartChipRow { width: 400; height: 40; labels: [\"All\", \"Banks\"]; selected: 1 }");
    const struct {
        const char *kind;
        const char *module;
        QString qml;
        QString control; // empty: the root
        QAccessible::Role role;
        QString name;
        // Covers two reported flags. No value expects neither checkable nor checked, false expects
        // checkable but unchecked, and true expects both.
        std::optional<bool> checked; // none: not checkable
        // The reported selected state, not the QML property of that name: the "Open" chip sets
        // selected: true and is still expected as checked and not selected, while the chosen tab
        // is the reverse.
        bool selected;
    } cases[] = {
        {"chosen tab", "Tessaron.StrategyLab", tabs, QStringLiteral("tab_swing"), QAccessible::PageTab,
            QStringLiteral("Swing"), std::nullopt, true},
        {"other tab", "Tessaron.StrategyLab", tabs, QStringLiteral("tab_alpha"), QAccessible::PageTab,
            QStringLiteral("Alpha"), std::nullopt, false},
        {"chosen filter chip", "Tessaron.Admin", QStringLiteral("AdminFilterChip { text: \"Open\"; selected: true }"),
            {}, QAccessible::RadioButton, QStringLiteral("Open"), true, false},
        {"other filter chip", "Tessaron.Admin", QStringLiteral("AdminFilterChip { text: \"Closed\" }"), {},
            QAccessible::RadioButton, QStringLiteral("Closed"), false, false},
        {"chosen chip of a row", "Tessaron.SmartPortfolio", chipRow, QStringLiteral("chip_Banks"),
            QAccessible::RadioButton, QStringLiteral("Banks"), true, false},
        {"other chip of a row", "Tessaron.SmartPortfolio", chipRow, QStringLiteral("chip_All"),
            QAccessible::RadioButton, QStringLiteral("All"), false, false},
        {"holdings filter", "Tessaron.PortfolioV2", QStringLiteral("Pv2HoldingsToolbar { width: 400; filter: 2 }"),
            QStringLiteral("pv2Filter_Losers"), QAccessible::RadioButton, QStringLiteral("Losers"), true, false},
        {"rating star", "Tessaron.Feedback", QStringLiteral("FeedbackStar { number: 3; rating: 4 }"), {},
            QAccessible::Button, QStringLiteral("3 stars"), true, false},
        {"sort header", "Tessaron.SmartPortfolio", holdings, QStringLiteral("sortHeader_LTP"),
            QAccessible::ColumnHeader, QStringLiteral("Sort by LTP"), std::nullopt, false},
        {"symbol link", "Tessaron.SmartPortfolio", holdings, QStringLiteral("symbol_NABIL"), QAccessible::Link,
            QStringLiteral("NABIL"), std::nullopt, false},
        {"holding row", "Tessaron.SmartPortfolio", holdings, QStringLiteral("dataRow_NABIL"), QAccessible::Row,
            QStringLiteral("NABIL"), std::nullopt, false},
        {"chosen choice", "Tessaron.AdminResearch", choices, QStringLiteral("choice_buy"), QAccessible::RadioButton,
            QStringLiteral("Buy"), true, false},
        {"other choice", "Tessaron.AdminResearch", choices, QStringLiteral("choice_sell"), QAccessible::RadioButton,
            QStringLiteral("Sell"), false, false},
        {"console card", "Tessaron.Admin",
            QStringLiteral("AdminCard { width: 300; title: \"Users\"; subtitle: \"Accounts and roles\" }"), {},
            QAccessible::Button, QStringLiteral("Users"), std::nullopt, false},
        {"menu button", "Tessaron.AdminLockIn",
            QStringLiteral("LockInAdminCard { width: 400; row: ({ symbol: \"NABIL\", name: \"Nabil Bank\","
                           " typeLabel: \"Promoter\", status: \"Locked\", unlocked: false, allotment: \"\","
                           " lockInEnd: \"\", lockedShares: \"\", totalShares: \"\", type: 0 }) }"),
            QStringLiteral("lockInMenu"), QAccessible::ButtonMenu, QStringLiteral("More"), std::nullopt, false},
        {"date field", "Tessaron.AdminHoldings", QStringLiteral("HoldingDateRow { width: 300; label: \"Listed\" }"),
            QStringLiteral("pick"), QAccessible::Button, QStringLiteral("Listed: Not set"), std::nullopt, false},
    };
    for (const bool readerFirst : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (readerFirst ? ", reader first" : ", reader after"));
            // Declared before the view, so in either order of creation the view is destroyed
            // first, with the reader still there. Both end with the pass, and the next row starts
            // with new ones.
            std::optional<test::AssistiveReader> reader;
            if (readerFirst)
                reader.emplace();
            const std::unique_ptr<QQuickView> view = make(dir, c.module, c.qml);
            // A failed ASSERT leaves the whole test, so later rows don't run; the EXPECT checks
            // below let the remaining rows go on.
            ASSERT_TRUE(view && view->rootObject());
            if (!readerFirst)
                reader.emplace();
            auto *root = qobject_cast<QQuickItem *>(view->rootObject());
            QQuickItem *item = c.control.isEmpty() ? root : itemNamed(*root, c.control);
            ASSERT_TRUE(item) << c.control.toStdString() << " is not made";
            // Qt keeps ownership of the interface, so it is not deleted here.
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(item);
            ASSERT_TRUE(control);
            EXPECT_EQ(control->role(), c.role);
            EXPECT_EQ(control->text(QAccessible::Name), c.name);
            const QAccessible::State state = control->state();
            // The state's flags are one-bit integer fields; bool() gives both sides of the
            // comparison the same type.
            EXPECT_EQ(bool(state.checkable), c.checked.has_value());
            // A row with no checked value must also report unchecked, so "chosen tab" compares
            // against false here.
            EXPECT_EQ(bool(state.checked), c.checked.value_or(false));
            EXPECT_EQ(bool(state.selected), c.selected);
        }
    }
}

} // namespace
