/*
 * Loads small QML snippets into windows and compares what their accessibility interfaces report,
 * as "role name" strings, with what a user should hear. Each test makes its temporary directory,
 * then an AssistiveReader, then a view, so teardown runs the other way round. Items are found by
 * objectName, and the dialog and Tab tests move the focus with simulated keys and read the item
 * that holds it. Popups open and close over several event loop turns, so those steps are polled
 * for up to five seconds.
 */
#include "assistivereader.h"
#include "qmlsnippet.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tessaron;

namespace {

// A window holding the QML of a few controls, shown and active so that key
// presses reach it.
std::unique_ptr<QQuickView> show(const QTemporaryDir &dir, const QString &body)
{
    // A null view is passed on to the caller, which must check both the view and its root object
    // before use.
    auto view = test::qmlSnippetView(dir, QStringLiteral("import Tessaron.Kit\nimport Tessaron.Desk"), body);
    if (!view)
        return nullptr;
    view->resize(900, 700);
    view->show();
    view->requestActivate();
    // An ASSERT would not compile in a function that returns a value, so a window that is never
    // exposed is recorded as a failure and the view is still returned.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

// Searches depth first through visual children and returns the first match, so of two items with
// the same name the earlier one wins. A null root gives null, which lets a failed cast be passed
// straight in.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// "role name" as a reader hears the item.
std::string spoken(QQuickItem *item)
{
    // A missing item reads "nothing" and one without an interface "unreadable" and its name.
    // Neither starts with a role number, so a failed lookup shows up as a mismatch in the
    // comparison instead of a crash.
    QAccessibleInterface *interface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!interface)
        return item ? "unreadable " + item->objectName().toStdString() : "nothing";
    return std::to_string(interface->role()) + " " + interface->text(QAccessible::Name).toStdString();
}

// The expected side of a comparison. It must build the same format as the overload above: the
// Button role is 43, so a button labelled Done is "43 Done" on both sides.
std::string spoken(QAccessible::Role role, const char *name)
{
    return std::to_string(role) + " " + name;
}

// A field, a drop-down and a side list are heard by the label the user
// sees beside or above them, not by a placeholder or their current choice.
TEST(DeskDialogFieldsTest, FieldsAndListsAreNamedByTheirLabel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Made before the view, so that accessibility is already on while the items are created and
    // stays on until they are destroyed.
    test::AssistiveReader reader;
    const struct {
        const char *kind;
        QString qml;
        QString target;
        std::string spoken;
    } cases[] = {
        {"side list under its heading",
            QStringLiteral("DeskPaneSection { width: 240; title: \"Timeframe\"; DeskOptionList {"
                           " objectName: \"list\"; options: [{ value: \"live\", label: \"Live\" },"
                           " { value: \"1d\", label: \"Daily\" }]; selected: \"live\"; changeAction: v => {} } }"),
            QStringLiteral("list"), spoken(QAccessible::List, "Timeframe")},
        {"form field in a labelled row",
            QStringLiteral(
                "DeskFormRow { width: 400; label: \"Units\"; DeskFormField { hint: \"0\"; numeric: true } }"),
            QStringLiteral("deskFormFieldInput"), spoken(QAccessible::EditableText, "Units")},
        {"drop-down in a labelled row",
            QStringLiteral(
                "DeskFormRow { width: 400; label: \"Timeframe\"; DeskDropdown { options: [{ value: 1,"
                " label: \"Daily\" }, { value: 2, label: \"Weekly\" }]; selected: 1; changeAction: v => {} } }"),
            QStringLiteral("trigger"), spoken(QAccessible::ComboBox, "Timeframe")},
        {"kit text field by its hint", QStringLiteral("AppTextField { hint: \"Price per unit\" }"),
            QStringLiteral("appTextFieldInput"), spoken(QAccessible::EditableText, "Price per unit")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case gets a window of its own, gone at the end of the iteration, so a target name
        // cannot match an item left by the case before.
        const std::unique_ptr<QQuickView> view = show(dir, c.qml);
        ASSERT_TRUE(view && view->rootObject());
        EXPECT_EQ(spoken(findItem(qobject_cast<QQuickItem *>(view->rootObject()), c.target)), c.spoken);
    }
}

// A desk dialog, titled or a sheet, is heard as a dialog named by its title
// and takes the keyboard focus as it opens: on the body's first control,
// past the title's close button.
TEST(DeskDialogFieldsTest, DialogsAreNamedAndTakeTheFocus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    // The page's functions let the test open either dialog by name. The sheet's Done button serves
    // only as a focus target, since both dialogs are closed with Escape.
    const std::unique_ptr<QQuickView> view = show(dir, QStringLiteral(R"(
Item {
    id: page
    width: 900; height: 700
    property var shown: null
    function dialog() {
        shown = DeskDialogs.showDeskDialog(page, field, "Rename list")
    }
    function sheet() {
        shown = DeskDialogs.showDeskSheetDialog(page, sheetBody)
    }
    DeskButton { objectName: "opener"; label: "Open"; pressAction: () => {} }
    Component { id: field; DeskFormField { objectName: "nameField"; hint: "Name" } }
    Component {
        id: sheetBody
        Item {
            property var dialog
            readonly property string title: "Set alert"
            implicitHeight: 200
            DeskButton { objectName: "sheetDone"; x: 20; y: 20; label: "Done"; pressAction: () => dialog.closeWith(1) }
        }
    }
}
)"));
    ASSERT_TRUE(view && view->rootObject());
    QQuickItem *page = qobject_cast<QQuickItem *>(view->rootObject());
    // The open field is both the trace label and the name of the QML function invoked, so it has
    // to match a function of the page.
    const struct {
        const char *open;
        const char *title;
        QString panel;
        std::string focused;
    } cases[] = {
        {"dialog", "Rename list", QStringLiteral("deskDialogPanel"), spoken(QAccessible::EditableText, "Name")},
        {"sheet", "Set alert", QStringLiteral("deskSheetBody"), spoken(QAccessible::Button, "Done")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.open);
        // Starting from the opener makes the later focus check mean something: the dialog has to
        // move the focus itself, as the opener's "Open" matches neither expected string.
        findItem(page, QStringLiteral("opener"))->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QMetaObject::invokeMethod(page, c.open));
        QQuickItem *panel = nullptr;
        // The predicate stores its latest lookup in panel, which is therefore set once the wait
        // succeeds. The search starts at the window's content item because a popup is shown in the
        // window's overlay, not under the page.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = findItem(view->contentItem(), c.panel)) != nullptr; }, 5000));
        // The popup's own item, above the panel and its content item.
        QQuickItem *popup = panel->parentItem() ? panel->parentItem()->parentItem() : nullptr;
        ASSERT_TRUE(popup);
        EXPECT_EQ(spoken(popup), spoken(QAccessible::Dialog, c.title));
        // The focus may arrive later than the panel, so it is polled. The streamed text is
        // evaluated only on failure and names the item holding the focus then.
        EXPECT_TRUE(QTest::qWaitFor([&] { return spoken(view->activeFocusItem()) == c.focused; }, 5000))
            << "the focus is on " << spoken(view->activeFocusItem());
        // The next case may start only when this panel has left the tree. From here on panel and
        // popup may point to destroyed items and must not be used.
        QTest::keyClick(view.get(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(view->contentItem(), c.panel) == nullptr; }, 5000));
    }
}

// Tab walks a table's header cells left to right after a column is shown
// again among them, and reaches the kit's call-to-action button.
TEST(DeskDialogFieldsTest, TabFollowsTheLayout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    // The header starts with three columns, and Ch later joins between LTP and Ch %, not at the
    // end. That makes the order in which columns were added differ from the order seen on screen.
    const std::unique_ptr<QQuickView> view = show(dir, QStringLiteral(R"(
Column {
    id: page
    width: 900
    property bool withChange: false
    DeskButton { objectName: "first"; label: "First"; pressAction: () => {} }
    DeskTableHeader {
        width: 600
        columns: page.withChange ? [ltp, ch, chPct, high] : [ltp, chPct, high]
    }
    AppCtaButton { label: "Got it"; compact: true }
    DeskColumn { id: ltp; label: "LTP"; width: 80; sortRole: "ltp" }
    DeskColumn { id: ch; label: "Ch"; width: 80; sortRole: "ch" }
    DeskColumn { id: chPct; label: "Ch %"; width: 80; sortRole: "chPct" }
    DeskColumn { id: high; label: "High"; width: 80; sortRole: "high" }
}
)"));
    ASSERT_TRUE(view && view->rootObject());
    QQuickItem *page = qobject_cast<QQuickItem *>(view->rootObject());
    page->setProperty("withChange", true);
    // The header takes the new columns as the next frame is drawn.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The cell names count from zero, so headerCell3 is the fourth cell, and its being
            // visible tells that the header has taken the fourth column.
            QQuickItem *fourth = findItem(page, QStringLiteral("headerCell3"));
            return fourth && fourth->isVisible();
        },
        5000));
    // Listed as laid out on screen. If the added column came last in the Tab order, the second Tab
    // would already fail, with "Ch %" heard where "Ch" is expected.
    const std::string stops[] = {
        spoken(QAccessible::Button, "First"),
        spoken(QAccessible::ColumnHeader, "LTP"),
        spoken(QAccessible::ColumnHeader, "Ch"),
        spoken(QAccessible::ColumnHeader, "Ch %"),
        spoken(QAccessible::ColumnHeader, "High"),
        spoken(QAccessible::Button, "Got it"),
    };
    findItem(page, QStringLiteral("first"))->forceActiveFocus(Qt::TabFocusReason);
    // Stop 0 is where the focus is placed by hand, so the walk begins at 1 and six stops take five
    // Tab presses.
    for (std::size_t i = 1; i < std::size(stops); ++i) {
        QTest::keyClick(view.get(), Qt::Key_Tab);
        EXPECT_EQ(spoken(view->activeFocusItem()), stops[i]) << "Tab from " << stops[i - 1];
    }
}

} // namespace

namespace {

// The list name dialog of the desktop watchlist page, to create a list and to
// rename one: it opens on its Name field (a rename with the name selected),
// Tab goes round every control and back to the field, typing fills it, and
// Enter there closes with the trimmed name.
TEST(DeskDialogFieldsTest, WatchlistNameDialogsAreCompletedFromTheKeyboard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::AssistiveReader reader;
    // Built without show() because the snippet needs the Watchlist import as well, so the sizing,
    // showing and activating are repeated below. The page's ask() resets answer to "none" before
    // opening, which keeps the first case's "Banks" from being taken for the second case's result.
    const std::unique_ptr<QQuickView> view = test::qmlSnippetView(
        dir, QStringLiteral("import Tessaron.Kit\nimport Tessaron.Desk\nimport Tessaron.Watchlist"), QStringLiteral(R"(
Item {
    id: page
    width: 900; height: 700
    property string initial
    property string confirm
    property var answer: "none"
    function ask(title) {
        answer = "none"
        DeskDialogs.showDeskDialog(page, nameBody, title, { maxWidth: 380 }).then(name => page.answer = name)
    }
    DeskButton { objectName: "opener"; label: "Open"; pressAction: () => {} }
    Component {
        id: nameBody
        DeskWatchlistNameDialog { initial: page.initial; confirmLabel: page.confirm }
    }
}
)"));
    ASSERT_TRUE(view && view->rootObject());
    view->resize(900, 700);
    view->show();
    view->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QQuickItem *page = qobject_cast<QQuickItem *>(view->rootObject());
    // The first case types spaces around the name to show that the answer is trimmed. The initial
    // text, empty or "Hydro", decides whether the confirm button is a Tab stop when the dialog
    // opens.
    const struct {
        const char *title;
        const char *initial;
        const char *confirm;
        const char *typed;
        const char *answer;
    } cases[] = {
        {"New watchlist", "", "Create", " Banks ", "Banks"},
        {"Rename watchlist", "Hydro", "Save", "Hydro picks", "Hydro picks"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // Both properties are set before ask(), since the dialog body reads them as it is created
        // and selects the initial name on opening.
        page->setProperty("initial", QString::fromLatin1(c.initial));
        page->setProperty("confirm", QString::fromLatin1(c.confirm));
        findItem(page, QStringLiteral("opener"))->forceActiveFocus(Qt::TabFocusReason);
        // A QML function with an untyped parameter is invoked with a QVariant, so the title has to
        // be wrapped in one.
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "ask", Q_ARG(QVariant, QString::fromLatin1(c.title))));
        QQuickItem *field = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (field = findItem(view->contentItem(), QStringLiteral("deskWatchlistNameField"))) != nullptr;
            },
            5000));
        const std::string name = spoken(QAccessible::EditableText, "Name");
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->activeFocusItem() == field; }, 5000))
            << "the focus is on " << spoken(view->activeFocusItem());
        // The whole initial name must be selected. For a new list this expects an empty selection.
        EXPECT_EQ(field->property("selectedText").toString(), QString::fromLatin1(c.initial));

        // Round the dialog from the field and back to it; the confirm
        // button is a stop only once there is a name.
        const auto round = [&] {
            std::vector<std::string> stops;
            // The walk ends when the field is heard again. Six presses cap it, more than the
            // longest expected round of four, so a focus loop that misses the field ends in a
            // mismatch instead of a hang. The empty() test keeps back() from being called before
            // the first press.
            for (int i = 0; i < 6 && (stops.empty() || stops.back() != name); ++i) {
                QTest::keyClick(view.get(), Qt::Key_Tab);
                stops.push_back(spoken(view->activeFocusItem()));
            }
            return stops;
        };
        const std::string cancel = spoken(QAccessible::Button, "Cancel");
        const std::string close = spoken(QAccessible::Button, "Close");
        const std::string confirm = spoken(QAccessible::Button, c.confirm);
        std::vector<std::string> walked = round();
        // An empty initial name gives three stops, Cancel, Close and the field; "Hydro" gives
        // four, with Save after Cancel.
        if (*c.initial == 0)
            EXPECT_EQ(walked, (std::vector {cancel, close, name}));
        else
            EXPECT_EQ(walked, (std::vector {cancel, confirm, close, name}));
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the press is sent in
        // that form.
        QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(spoken(view->activeFocusItem()), close) << "Shift+Tab from the field";
        QTest::keyClick(view.get(), Qt::Key_Tab);
        // Fatal, because the keys typed next go to whichever item has the focus.
        ASSERT_EQ(view->activeFocusItem(), field) << "Tab from Close";

        // Selecting everything makes the typed text replace the old, whatever selection the walk
        // left behind; otherwise "Hydro picks" could be added to "Hydro".
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : QString::fromLatin1(c.typed))
            QTest::keyClick(view.get(), ch.toLatin1());
        // The field itself keeps the spaces of " Banks "; only the answer is trimmed.
        EXPECT_EQ(field->property("text").toString(), QString::fromLatin1(c.typed));
        // With text typed, the confirm button is a stop in both cases. The walk also leaves the
        // focus on the field, where Return has to be pressed.
        EXPECT_EQ(round(), (std::vector {cancel, confirm, close, name}));
        QTest::keyClick(view.get(), Qt::Key_Return);
        // The answer is set in a promise callback, which runs later than the key press, so it is
        // polled.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return page->property("answer").toString() == QString::fromLatin1(c.answer); }, 5000))
            << "closed with " << page->property("answer").toString().toStdString();
        // Without this wait the next case could find the closing dialog's field and take it for
        // its own.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return findItem(view->contentItem(), QStringLiteral("deskWatchlistNameField")) == nullptr; }, 5000));
    }
}

} // namespace
