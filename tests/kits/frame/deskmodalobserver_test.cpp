/*
 * Opens real Qt Quick Controls pop-ups in small QML windows and checks what DeskModalObserver says
 * about the topmost one: whether one is open, its barrier colour and whether a click outside may
 * close it. The observer has to watch() the window before a pop-up opens, and it needs setPage()
 * before it can hand the focus to the page. Pop-ups settle over several turns of the event loop,
 * so most results are polled for, and checks that nothing happened first let the loop settle. The
 * later tests cover where the focus goes after closing and the name a screen reader hears.
 */
#include "kits/frame/deskmodalobserver.h"

#include "asynctesting.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tessaron;

namespace {

// A window with the kinds of pop-up the pages open: a dialog with a 35 %
// black barrier, a menu over it, a pop-up without a barrier, one that only
// closes from its own buttons, and a page-like item that is no pop-up.
constexpr auto WindowQml = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 800; height: 600; visible: true
    property alias dialog: dialog
    property alias menu: menu
    property alias bare: bare
    property alias blocking: blocking
    property alias tip: tip
    property alias shellLayer: shellLayer
    Popup { id: dialog; modal: true; Overlay.modal: Rectangle { color: "#59000000" } }
    Popup { id: menu; modal: true; dim: true; Overlay.modal: Rectangle { color: "#33112233" } }
    Popup { id: bare; modal: false; dim: false }
    Popup { id: blocking; modal: true; closePolicy: Popup.NoAutoClose; Overlay.modal: Rectangle { color: "#80000000" } }
    ToolTip { id: tip; text: "Refresh" }
    Popup { id: shellLayer; modal: true; readonly property bool deskShellLayer: true }
}
)";

// Gives each test a fresh window that is already being watched, with its pop-ups still closed.
class ModalObserverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A mistake in the QML text leaves the list of root objects empty. The assertion then ends
        // SetUp() and the test body is skipped, so it does not run into a null window.
        engine.loadData(WindowQml);
        ASSERT_FALSE(engine.rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
        // Watching has to begin before a test opens anything, because a pop-up that is already
        // open at this point is not reported later.
        observer.watch(window);
    }

    // Popup has no public C++ class, so the pop-ups are reached through the window's alias
    // properties and handled as plain QObjects.
    QObject *popup(const char *name) const { return window->property(name).value<QObject *>(); }
    // The call is made by name and runs at once, since both sides live in the same thread: when it
    // returns, opening has begun but need not have finished.
    void open(const char *name) { QMetaObject::invokeMethod(popup(name), "open"); }
    void close(const char *name) { QMetaObject::invokeMethod(popup(name), "close"); }
    // The top once the overlay has settled (a barrier arrives after its pop-up).
    bool topIs(std::optional<std::pair<QColor, bool>> expected)
    {
        // Polls until all parts fit at the same moment, or gives false when the time is up. An
        // expected nullopt means that no pop-up may be open.
        return test::waitUntil([&] {
            if (!expected)
                return !observer.isOpen();
            return observer.isOpen() && observer.barrierColor() == expected->first
                && observer.dismissible() == expected->second;
        });
    }

    // The engine owns the window. The observer is declared after it and so is destroyed first,
    // while the window it watches still exists.
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    DeskModalObserver observer;
};

TEST_F(ModalObserverTest, ADialogIsReportedWhileOpenWithItsBarrier)
{
    EXPECT_FALSE(observer.isOpen());
    QSignalSpy published(&observer, &DeskModalObserver::topChanged);
    open("dialog");
    // QML writes the alpha first and QColor takes it last, so "#59000000" becomes QColor(0, 0, 0,
    // 0x59). 0x59 is 89, and 89 of 255 is the 35 % of the barrier.
    EXPECT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x59), true}));
    close("dialog");
    // Read without waiting, so a report that came only after the pop-up had disappeared would fail
    // here.
    EXPECT_TRUE(observer.barrierColor() == QColor(Qt::transparent) && !observer.isOpen())
        << "closing is reported when it starts";
    // One signal for opening and one for closing is the least. A barrier that arrives late may add
    // another, hence no exact count.
    EXPECT_GE(published.count(), 2);
}

TEST_F(ModalObserverTest, StackedPopupsReportTheTopOne)
{
    open("dialog");
    ASSERT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x59), true}));
    open("menu");
    // The menu's barrier differs from the dialog's in every part, "#33112233" against "#59000000",
    // so the colour alone shows which of the two is taken for the top.
    EXPECT_TRUE(topIs(std::pair {QColor(0x11, 0x22, 0x33, 0x33), true}));
    close("menu");
    EXPECT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x59), true})) << "the dialog beneath is the top again";
    close("dialog");
    EXPECT_TRUE(topIs(std::nullopt));

    // Closing the lower one first leaves the upper one on top.
    open("dialog");
    open("menu");
    ASSERT_TRUE(topIs(std::pair {QColor(0x11, 0x22, 0x33, 0x33), true}));
    close("dialog");
    EXPECT_TRUE(topIs(std::pair {QColor(0x11, 0x22, 0x33, 0x33), true}));
}

TEST_F(ModalObserverTest, BarrierlessAndNonDismissiblePopups)
{
    open("bare");
    // No barrier is reported as transparent, the same colour as when nothing is open, so callers
    // have to ask isOpen() and not judge by the colour. A pop-up's default close policy allows a
    // press outside, hence dismissible.
    EXPECT_TRUE(topIs(std::pair {QColor(Qt::transparent), true})) << "still open: shortcuts stay held";
    close("bare");
    ASSERT_TRUE(topIs(std::nullopt));

    open("blocking");
    ASSERT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x80), false}));
    // NoAutoClose makes this pop-up non-dismissible, and dismissTop() has to respect that.
    // Settling afterwards gives a wrongly started close the time to show in the visible property.
    observer.dismissTop();
    test::settle();
    EXPECT_TRUE(popup("blocking")->property("visible").toBool()) << "a click on the chrome's barrier does nothing";

    // The close policy stops only clicks and keys; the pop-up's own close() still works.
    close("blocking");
    open("dialog");
    ASSERT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x59), true}));
    observer.dismissTop();
    EXPECT_TRUE(topIs(std::nullopt));
}

TEST_F(ModalObserverTest, ReopeningIsReportedAgainAndItemsThatAreNoPopupsAreIgnored)
{
    open("dialog");
    close("dialog");
    // Waits until the pop-up is hidden and not just closing, so that the next open() is a complete
    // second showing of the same object.
    ASSERT_TRUE(test::waitUntil([&] { return !popup("dialog")->property("visible").toBool(); }));
    open("dialog");
    EXPECT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x59), true}));
    close("dialog");
    ASSERT_TRUE(topIs(std::nullopt));

    QSignalSpy published(&observer, &DeskModalObserver::topChanged);
    // A bare item joins the window's content like a page being pushed. It is a local and leaves
    // the window before the fixture destroys it.
    QQuickItem page;
    page.setParentItem(window->contentItem());
    test::settle();
    EXPECT_EQ(published.count(), 0);
}

TEST_F(ModalObserverTest, ToolTipsAndTheShellsOwnLayerAreNoPopups)
{
    // The spy is in place before either pop-up opens, so the zero below covers their whole
    // opening.
    QSignalSpy published(&observer, &DeskModalObserver::topChanged);
    open("tip");
    open("shellLayer");
    // Without this wait the checks below could pass simply because nothing had opened yet. The
    // shell's layer is known by its deskShellLayer property, as it is modal like the dialog.
    ASSERT_TRUE(test::waitUntil([&] { return popup("tip")->property("opened").toBool(); }));
    test::settle();
    EXPECT_FALSE(observer.isOpen()) << "a tool tip over the chrome must not hold its clicks";
    EXPECT_EQ(published.count(), 0);

    open("dialog");
    EXPECT_TRUE(topIs(std::pair {QColor(0, 0, 0, 0x59), true})) << "a dialog over them still counts";
    close("dialog");
    EXPECT_TRUE(topIs(std::nullopt));
}

// Builds its own window because the fixture starts watching in SetUp(), which is too early for
// this case.
TEST(ModalObserverWatching, PopupsOpenBeforeWatchingAreNotReported)
{
    QQmlApplicationEngine engine;
    engine.loadData(WindowQml);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject *dialog = window->property("dialog").value<QObject *>();
    QMetaObject::invokeMethod(dialog, "open");
    // Lets the opening finish, so that no late step of it falls into the watched time.
    test::settle();

    DeskModalObserver observer;
    QSignalSpy published(&observer, &DeskModalObserver::topChanged);
    observer.watch(window);
    // The close of a pop-up that was not reported as open must not be published either.
    QMetaObject::invokeMethod(dialog, "close");
    test::settle();
    EXPECT_EQ(published.count(), 0);
    EXPECT_FALSE(observer.isOpen());
}

// The window's overlay is made by the first pop-up that asks for it, after
// the watching began: the observer finds it once it is whole.
TEST(ModalObserverWatching, AnOverlayMadeAfterWatchingBeganIsFollowed)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 300; visible: true
    function makeDialog() {
        return Qt.createQmlObject('import QtQuick; import QtQuick.Controls; '
            + 'Popup { modal: true; Overlay.modal: Rectangle { color: "#59000000" } }', contentItem)
    }
}
)");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    DeskModalObserver observer;
    observer.watch(window);
    // Gives whatever watch() started the time to run while the window still has no pop-up.
    test::settle();

    // An untyped QML function returns a QVariant to C++, so the result has to be received as one
    // and the object taken out of it.
    QVariant dialog;
    QMetaObject::invokeMethod(window, "makeDialog", Q_RETURN_ARG(QVariant, dialog));
    ASSERT_NE(dialog.value<QObject *>(), nullptr);
    QMetaObject::invokeMethod(dialog.value<QObject *>(), "open");
    EXPECT_TRUE(test::waitUntil([&] { return observer.isOpen(); }));
    EXPECT_EQ(observer.barrierColor(), QColor(0, 0, 0, 0x59));
}

// A closed pop-up hands the focus back to the control that opened it; one
// opened from no control (an announcement as a page shows), or whose control
// has gone meanwhile, hands it to the page's first control.
TEST(ModalObserverFocus, AClosedPopupHandsTheFocusToItsOpenerElseToThePage)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 600; height: 400; visible: true
    property alias page: page
    property alias dialog: dialog
    property alias chrome: chrome
    property alias opener: opener
    Rectangle { id: chrome; width: 40; height: 40; activeFocusOnTab: true }
    Item {
        id: page
        x: 100; width: 400; height: 300
        Rectangle { objectName: "firstControl"; width: 40; height: 40; activeFocusOnTab: true }
        Rectangle { id: opener; objectName: "opener"; y: 50; width: 40; height: 40; activeFocusOnTab: true }
    }
    Popup { id: dialog; modal: true; focus: true }
}
)");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    // The items' active focus depends on the window having the keyboard focus, so the window asks
    // for it before anything is focused.
    window->requestActivate();
    auto *page = window->property("page").value<QQuickItem *>();
    auto *opener = window->property("opener").value<QQuickItem *>();
    auto *first = page->findChild<QQuickItem *>(QStringLiteral("firstControl"));
    QObject *dialog = window->property("dialog").value<QObject *>();
    DeskModalObserver observer;
    observer.watch(window);
    // The chrome rectangle comes before the page in the window and takes the focus by Tab too.
    // Focus landing there would mean that the search began at the window and not at this page.
    observer.setPage(page);
    test::settle();

    // The third row opens from a control that is usable at that time and becomes unusable only
    // later, so remembering the opener is not enough: it has to be checked again on closing.
    const struct {
        const char *kind;
        QQuickItem *focusedBefore; // null: nothing
        bool openerHidden;
        QQuickItem *focusedAfter;
    } cases[] = {
        {"opened from a control", opener, false, opener},
        {"opened from no control", nullptr, false, first},
        {"its control hidden meanwhile", opener, true, first},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Undoes the hiding of an earlier round, so that the rows do not depend on their order.
        opener->setVisible(true);
        // For the row without an opener the focus left by the round before has to be taken away,
        // or that control would count as the opener.
        if (c.focusedBefore)
            c.focusedBefore->forceActiveFocus(Qt::TabFocusReason);
        else if (window->activeFocusItem())
            window->activeFocusItem()->setFocus(false);
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(test::waitUntil([&] { return observer.isOpen(); }));
        // Done only after the pop-up is reported open, so the opener was still visible when it was
        // remembered.
        if (c.openerHidden)
            opener->setVisible(false);
        QMetaObject::invokeMethod(dialog, "close");
        EXPECT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == c.focusedAfter; }))
            << "the focus is on "
            << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString() : "nothing");
    }
}

// The focus handed back after the keyboard closed a pop-up shows its ring,
// also where the pop-up was opened by a click or by no control; one closed by
// a click outside keeps the way its control had the focus.
TEST(ModalObserverFocus, FocusHandedBackAfterAKeyShowsItsRing)
{
    QQmlApplicationEngine engine;
    // These are Controls and not plain rectangles as above, because visualFocus, the property read
    // for the ring, belongs to Control.
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 600; height: 400; visible: true
    property alias page: page
    property alias dialog: dialog
    Item {
        id: page
        width: 600; height: 400
        Control { objectName: "firstControl"; width: 40; height: 40; focusPolicy: Qt.StrongFocus }
        Control { objectName: "opener"; y: 50; width: 40; height: 40; focusPolicy: Qt.StrongFocus }
    }
    Popup { id: dialog; x: 200; y: 100; width: 200; height: 150; modal: true; focus: true }
}
)");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    window->requestActivate();
    auto *page = window->property("page").value<QQuickItem *>();
    auto *opener = page->findChild<QQuickItem *>(QStringLiteral("opener"));
    auto *first = page->findChild<QQuickItem *>(QStringLiteral("firstControl"));
    QObject *dialog = window->property("dialog").value<QObject *>();
    DeskModalObserver observer;
    observer.watch(window);
    observer.setPage(page);
    test::settle();

    enum class Close { Escape, ClickOutside };
    // The last two rows differ only in how the opener got the focus and show that a click outside
    // leaves this as it was. The first and third rows show that Escape gives the ring either way.
    const struct {
        const char *kind;
        std::optional<Qt::FocusReason> openerFocus; // none: opened from no control
        Close close;
        QQuickItem *focusedAfter;
        bool ring;
    } cases[] = {
        {"clicked opener, Escape", Qt::MouseFocusReason, Close::Escape, opener, true},
        {"no opener, Escape", std::nullopt, Close::Escape, first, true},
        {"tabbed opener, Escape", Qt::TabFocusReason, Close::Escape, opener, true},
        {"clicked opener, click outside", Qt::MouseFocusReason, Close::ClickOutside, opener, false},
        {"tabbed opener, click outside", Qt::TabFocusReason, Close::ClickOutside, opener, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Each round ends with the focus on a control. Unless it is cleared, the second row would
        // open from the opener of the first.
        if (window->activeFocusItem())
            window->activeFocusItem()->setFocus(false);
        // The reason is what decides the ring: a Control shows visual focus for focus that came by
        // Tab, not for focus that came by the mouse.
        if (c.openerFocus)
            opener->forceActiveFocus(*c.openerFocus);
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(test::waitUntil([&] { return observer.isOpen(); }));
        // The pop-up covers x 200 to 400 and y 100 to 250. The point (500, 350) is outside it but
        // inside the 600 by 400 window, and clear of both controls, so the click itself focuses
        // neither.
        if (c.close == Close::Escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(500, 350));
        // Fatal on failure, because the ring says something only about the item that has the
        // focus.
        ASSERT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == c.focusedAfter; }))
            << "the focus is on "
            << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString() : "nothing");
        EXPECT_EQ(c.focusedAfter->property("visualFocus").toBool(), c.ring);
    }
}

// A pop-up of ours that shows a title is heard as a dialog of that name; one
// that names itself keeps its name.
TEST(ModalObserverNames, APopupWithATitleIsNamedByIt)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 600; height: 400; visible: true
    property alias titled: titled
    property alias named: named
    Popup { id: titled; modal: true; property string title: "Delete alert"; contentItem: Item {} }
    Popup {
        id: named; modal: true; property string title: "Set alert"
        contentItem: Item { Component.onCompleted: parent.Accessible.name = "Price alert for NABIL" }
    }
}
)");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    DeskModalObserver observer;
    observer.watch(window);
    test::settle();

    // The second pop-up has a title too, "Set alert", and must still be heard by the name it set
    // itself.
    const struct {
        const char *popup;
        std::string name;
    } cases[] = {{"titled", "Delete alert"}, {"named", "Price alert for NABIL"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.popup);
        QObject *popup = window->property(c.popup).value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        ASSERT_TRUE(test::waitUntil([&] { return observer.isOpen(); }));
        // The name and the role sit on the item that the pop-up draws itself in, which is the
        // visual parent of its content item. The second pop-up sets its name on that same item.
        auto *box = popup->property("contentItem").value<QQuickItem *>()->parentItem();
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(interface);
        EXPECT_EQ(interface->role(), QAccessible::Dialog);
        EXPECT_EQ(interface->text(QAccessible::Name).toStdString(), c.name);
        // Closed again before the next round, whose wait for isOpen() would otherwise be met by
        // this pop-up.
        QMetaObject::invokeMethod(popup, "close");
        ASSERT_TRUE(test::waitUntil([&] { return !observer.isOpen(); }));
    }
}

} // namespace
