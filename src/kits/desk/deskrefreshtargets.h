#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// The refresh targets on screen, in the order they appeared: what the shell's
// refresh shortcut reaches. A DeskRefreshTarget adds itself when created and
// removes itself when destroyed; a target is an item with a refresh() signal
// or method.
class DeskRefreshTargets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit DeskRefreshTargets(QObject *parent = nullptr);

    // The process-wide registry that QML sees.
    static DeskRefreshTargets &instance();
    static DeskRefreshTargets *create(QQmlEngine *, QJSEngine *);

    int count() const { return int(m_targets.size()); }
    QList<QQuickItem *> targets() const;

    Q_INVOKABLE void add(QQuickItem *target);
    Q_INVOKABLE void remove(QQuickItem *target);

    // Whether the target belongs to what is on screen: it is visible (a
    // hidden tab or page mutes everything inside it), and the page that
    // encloses it is the current one of its stack, or nothing encloses it.
    static bool reachable(const QQuickItem *target);

    // The targets that are reachable, in registration order.
    QList<QQuickItem *> reachableTargets() const;

    // Refreshes every reachable target, after collecting them all (a refresh
    // that adds or removes targets does not change who is refreshed, and one
    // destroyed by an earlier refresh is skipped). Whether any was refreshed.
    Q_INVOKABLE bool refreshVisible();

Q_SIGNALS:
    void countChanged();

private:
    void prune();

    QList<QPointer<QQuickItem>> m_targets;
};

} // namespace tessaron
