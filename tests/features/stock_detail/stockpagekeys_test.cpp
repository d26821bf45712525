/*
 * Drives DeskStockKeys with hand-made key events and checks both its answer, whether it took the
 * key, and the index it sends through its selected signal. The first test covers the key rules
 * without a window; the second covers the two conditions that switch the keys off, a disabled
 * object and a focused text field, and needs a real window for the latter.
 */
#include "features/stock_detail/stockpagekeys.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include "asynctesting.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// A step stops at either end: from 9 Ctrl+Right selects 9 again, and from 0 Ctrl+Left selects 0.
// The key still counts as handled there, so it does not go on to something else. An added Meta is
// tolerated, Shift or Alt is not.
TEST(DeskStockKeys, CtrlArrowsStepWithoutWrapping)
{
    const struct {
        const char *name;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers mods;
        bool repeat;
        int current;
        bool handled;
        int selected; // -1 for none
    } cases[] = {
        {"ctrl+right", QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier, false, 3, true, 4},
        {"ctrl+left", QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier, false, 3, true, 2},
        {"ctrl+right on the last", QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier, false, 9, true, 9},
        {"ctrl+left on the first", QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier, false, 0, true, 0},
        {"ctrl+meta+right", QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier | Qt::MetaModifier, false, 3, true, 4},
        {"ctrl+shift+right", QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, false, 3, false,
            -1},
        {"ctrl+alt+left", QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, false, 3, false, -1},
        {"plain right", QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, false, 3, false, -1},
        {"ctrl+up", QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier, false, 3, false, -1},
        {"a repeat", QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier, true, 3, false, -1},
        {"a release", QEvent::KeyRelease, Qt::Key_Right, Qt::ControlModifier, false, 3, false, -1},
    };
    for (const auto &c : cases) {
        DeskStockKeys keys;
        keys.setCurrent(c.current);
        QSignalSpy selected(&keys, &DeskStockKeys::selected);
        const QKeyEvent event(c.type, c.key, c.mods, QString(), c.repeat);
        EXPECT_EQ(keys.handle(event), c.handled) << c.name;
        // Asserted before first() is called below, since the spy's list must not be empty there.
        // An unhandled key must send no signal at all.
        ASSERT_EQ(selected.count(), c.selected < 0 ? 0 : 1) << c.name;
        if (c.selected >= 0) {
            EXPECT_EQ(selected.first().first().toInt(), c.selected) << c.name;
        }
    }
}

TEST(DeskStockKeys, APageBelowAnotherAndATextFieldLeaveTheKeysAlone)
{
    const QKeyEvent ctrlRight(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    DeskStockKeys covered;
    // The event is one that an enabled object accepts, as shown further down, so being disabled is
    // what makes the difference.
    covered.setEnabled(false);
    EXPECT_FALSE(covered.handle(ctrlRight));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 200; height: 100; visible: true\n"
                      "  Rectangle { objectName: 'box'; width: 50; height: 20 }\n"
                      "  Rectangle { width: 100; height: 30\n"
                      "    TextInput { objectName: 'field'; anchors.fill: parent } } }",
        QUrl());
    // The caller owns the created root. Being declared after the engine and the component, the
    // window is destroyed before them.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    ASSERT_TRUE(window);
    window->requestActivate();
    // An item has active focus only while its window is the focused one, so the checks below mean
    // nothing until then.
    ASSERT_TRUE(test::waitUntil([window] { return QGuiApplication::focusWindow() == window; }));
    auto *field = root->findChild<QQuickItem *>("field");
    auto *box = root->findChild<QQuickItem *>("box");

    DeskStockKeys keys;
    // Focus on a plain item is the counter-check: same object, same event, and only the focused
    // item changes before the second call.
    box->forceActiveFocus();
    EXPECT_TRUE(keys.handle(ctrlRight)) << "the focus is outside any field";
    field->forceActiveFocus();
    // Confirms that the focus really moved, so the refusal below can be put down to the field.
    ASSERT_TRUE(field->hasActiveFocus());
    EXPECT_FALSE(keys.handle(ctrlRight)) << "the field keeps its keys";
}
