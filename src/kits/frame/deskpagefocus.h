#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickItem;
class QQuickWindow;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// Puts the keyboard focus on the first control of the page just opened, so
// Tab goes on from there rather than through the chrome again (the chrome
// stays a Shift+Tab away). A page still building is waited for over its next
// frames, for a few seconds at most, and a pop-up holding the focus (the
// palette that chose the page) is waited out. The focus stays where it is when
// the page took it itself or the user moved it meanwhile.
// A page returned to (Back) takes it on the control that held it when the
// page was left, when that control is still there.
// The reason follows the last input: after a key the control shows its ring,
// after a click it does not.
class DeskPageFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit DeskPageFocus(QObject *parent = nullptr);
    ~DeskPageFocus() override;

    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);
    bool active() const { return m_active; }
    void setActive(bool active);

    // The longest a page is waited for.
    static constexpr int PatienceMs = 8000;

Q_SIGNALS:
    void pageChanged();
    void activeChanged();

private:
    void arm();
    void disarm();
    void attempt();
    void setWindow(QQuickWindow *window);
    void focusMoved();
    QQuickItem *lastFocusOf(QQuickItem *page) const;
    bool waitsForNamed(const QQuickItem *page) const;

    QPointer<QQuickItem> m_page;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_holder; // what had the focus when the page opened
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_focusMoves;
    // The last control that held the focus on each page of the stack, and
    // its place among the page's stops when the page was left (a delegate
    // made again since then stands in the same place).
    struct LastFocus {
        QPointer<QQuickItem> page;
        QPointer<QQuickItem> item;
        int stop = -1;
        QString name; // the control's object name, when it has one
    };
    // How long a page returned to is waited for to make its named control again.
    static constexpr int NamedPatienceMs = 1500;
    std::vector<LastFocus> m_lastFocus;
    QMetaObject::Connection m_pageWindow;
    QElapsedTimer m_since;
    bool m_active = false;
    bool m_armed = false;
};

} // namespace tessaron
