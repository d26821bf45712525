/*
 * Keeps a list of refreshable items and calls refresh() on those that reachable() accepts. The
 * list holds guarded pointers and owns nothing, so an item destroyed without remove() turns null,
 * is skipped by targets() and is dropped at the next prune(). refreshVisible() settles which
 * targets to refresh before it calls the first one.
 */
#include "kits/desk/deskrefreshtargets.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QtQml/qqmlinfo.h>

namespace tessaron {

DeskRefreshTargets::DeskRefreshTargets(QObject *parent) : QObject(parent) { }

DeskRefreshTargets &DeskRefreshTargets::instance()
{
    static DeskRefreshTargets *targets = new DeskRefreshTargets; // lives for the whole run, shared with QML
    return *targets;
}

DeskRefreshTargets *DeskRefreshTargets::create(QQmlEngine *, QJSEngine *)
{
    DeskRefreshTargets *targets = &instance();
    // Keeps the QML engine from deleting the object that instance() goes on handing out.
    QJSEngine::setObjectOwnership(targets, QJSEngine::CppOwnership);
    return targets;
}

QList<QQuickItem *> DeskRefreshTargets::targets() const
{
    QList<QQuickItem *> items;
    for (const QPointer<QQuickItem> &target : m_targets)
        if (target)
            items.append(target);
    return items;
}

void DeskRefreshTargets::add(QQuickItem *target)
{
    if (!target) {
        qWarning("DeskRefreshTargets: add() needs an item");
        return;
    }
    if (m_targets.contains(target))
        return;
    prune();
    m_targets.append(target);
    Q_EMIT countChanged();
}

void DeskRefreshTargets::remove(QQuickItem *target)
{
    // Taken before pruning, so dropping dead entries is announced too, even if the target itself
    // was not listed.
    const qsizetype before = m_targets.size();
    m_targets.removeAll(target);
    prune();
    if (m_targets.size() != before)
        Q_EMIT countChanged();
}

void DeskRefreshTargets::prune()
{
    m_targets.removeIf([](const QPointer<QQuickItem> &target) { return target.isNull(); });
}

bool DeskRefreshTargets::reachable(const QQuickItem *target)
{
    if (!target || !target->isVisible())
        return false;
    // The innermost stack decides: a page that is not its stack's current one
    // is covered, even while its cover is still sliding in.
    for (const QQuickItem *page = target; QQuickItem *parent = page->parentItem(); page = parent) {
        // Here page is the stack's direct child on the way up from the target, the level at which
        // currentItem can be compared. The class is matched by name.
        if (parent->inherits("QQuickStackView"))
            return parent->property("currentItem").value<QQuickItem *>() == page;
    }
    return true;
}

QList<QQuickItem *> DeskRefreshTargets::reachableTargets() const
{
    QList<QQuickItem *> reached;
    for (QQuickItem *target : targets())
        if (reachable(target))
            reached.append(target);
    return reached;
}

bool DeskRefreshTargets::refreshVisible()
{
    QList<QPointer<QQuickItem>> collected;
    for (QQuickItem *target : reachableTargets())
        collected.append(target);
    bool refreshed = false;
    for (const QPointer<QQuickItem> &target : collected) {
        if (!target)
            continue;
        // The call goes by name, so a signal works as well as a method; a target without one is
        // warned about and does not count as refreshed.
        if (!QMetaObject::invokeMethod(target, "refresh")) {
            qmlWarning(target) << "a refresh target has no refresh()";
            continue;
        }
        refreshed = true;
    }
    return refreshed;
}

} // namespace tessaron

#include "moc_deskrefreshtargets.cpp"
