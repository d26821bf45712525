#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// The top open pop-up, as the shell needs it to cover its chrome.
struct DeskModalInfo {
    QColor barrierColor; // transparent when the pop-up has no barrier
    bool dismissible = false; // a click outside it closes it
};

// Follows the pop-ups (dialogs, sheets, menus) opened in a window's overlay,
// in the order they opened, and publishes the top one, so that the shell can
// dim its chrome and hold its shortcuts while one is open. A pop-up leaves the
// list when it starts to close. Every change of the list publishes (`topChanged`),
// as does the top pop-up's barrier appearing after it opened. A pop-up that
// closes hands the keyboard focus back to the item that held it when the
// pop-up opened, unless the focus has gone somewhere else meanwhile; when that
// item is gone, hidden or no Tab stop (the page had not placed the focus yet),
// the page's first control takes it. A pop-up that shows a title and names
// itself no other way is named by it for assistive technology. While a
// modal pop-up is on top, Tab and Shift+Tab go round its own controls only
// (from under it, the first press enters it) and Escape closes it when it
// allows that.
class DeskModalObserver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The modal observer is the application's; read it with DeskModalObserverWatch")
    Q_PROPERTY(bool open READ isOpen NOTIFY topChanged)
    Q_PROPERTY(QColor barrierColor READ barrierColor NOTIFY topChanged)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY topChanged)
    // The page on screen, whose first control takes the focus of a closed
    // pop-up that has no item to hand it back to.
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit DeskModalObserver(QObject *parent = nullptr);
    ~DeskModalObserver() override;

    // Follows this window's overlay from now on (pop-ups already open are not
    // reported); another window replaces it.
    Q_INVOKABLE void watch(QQuickWindow *window);

    const std::optional<DeskModalInfo> &top() const { return m_top; }
    bool isOpen() const { return m_top.has_value(); }
    QColor barrierColor() const { return m_top ? m_top->barrierColor : QColor(Qt::transparent); }
    bool dismissible() const { return m_top && m_top->dismissible; }
    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);

    // A click on the chrome's barrier: closes the top pop-up when it allows it.
    Q_INVOKABLE void dismissTop();

    // The list's changes, as the overlay reports them (public for the tests).
    void opened(QObject *popup);
    void closed(QObject *popup);

Q_SIGNALS:
    void topChanged();
    void pageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void popupShowing();
    void popupHiding();
    void popupClosed();

private:
    // Pop-ups already open in an overlay found when the watching begins are
    // not reported; in one made since, they are (they opened while watched).
    enum class OpenPopups { Ignore, Report };
    void follow(QQuickItem *overlay, OpenPopups open);
    void overlayChanged();
    void adopt(QObject *popup);
    void sync(bool always);
    DeskModalInfo infoOf(QObject *popup) const;
    QQuickItem *itemOf(QObject *popup) const;
    bool holdKey(int key, Qt::KeyboardModifiers modifiers);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_page;
    QMetaObject::Connection m_overlayHook;
    QMetaObject::Connection m_contentHook;
    std::vector<QObject *> m_known; // pop-ups whose signals are connected
    std::vector<QObject *> m_closing; // closed, still leaving the overlay
    std::vector<QObject *> m_stack;
    std::optional<DeskModalInfo> m_top;
    // The item that had the focus when each open pop-up opened, and why it had it.
    struct Opener {
        QObject *popup;
        QPointer<QQuickItem> item;
        Qt::FocusReason reason;
    };
    std::vector<Opener> m_openers;
    // The last input was a key, not a click or touch: the focus the observer
    // hands back then shows its ring.
};

// The one observer of the run.
inline const Provider<DeskModalObserver> deskModalObserverProvider {"deskModalObserverProvider",
    [](Ref &) { return std::make_shared<DeskModalObserver>(); }, ProviderLifetime::KeepAlive};

// QML: DeskModalObserverWatch { id: modal } gives modal.value.
class DeskModalObserverWatch : public ProviderWatchOf<DeskModalObserver> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskModalObserver *value READ value NOTIFY valueChanged)
public:
    explicit DeskModalObserverWatch(QObject *parent = nullptr) : ProviderWatchOf(deskModalObserverProvider, parent) { }
};

} // namespace tessaron
