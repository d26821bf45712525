#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickWindow>)

namespace tessaron {

// Keeps the keyboard's focus in sight: when the window's active focus item
// moves after a key press, each scrolled area around it (a Flickable, a list,
// a scroll view; the innermost first) scrolls the least that shows it with 8
// pixels to spare from the area's edges, where the area has them. After
// a press of the pointer nothing scrolls, until the next key.
class DeskFocusInView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit DeskFocusInView(QObject *parent = nullptr);
    ~DeskFocusInView() override;

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    // Scrolls the areas around the item to show it (open to tests).
    static void reveal(QQuickItem *item);

Q_SIGNALS:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved();

    QMetaObject::Connection m_growth;

    QPointer<QQuickWindow> m_window;
    bool m_byKeyboard = false;
};

} // namespace tessaron
