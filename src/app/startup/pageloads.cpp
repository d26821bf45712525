#include "app/startup/pageloads.h"

#include "core/di/providerwatch.h"

#include <QQuickItem>
#include <QSet>

namespace tessaron {

namespace {

// The status both Loader and Image report while their source is on its way.
constexpr int StatusLoading = 2;

QString className(const QObject *object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

QObject *watched(const QObject *object)
{
    if (const auto *watch = qobject_cast<const ProviderWatchBase *>(object))
        return watch->object();
    return nullptr;
}

void collect(const QObject *object, QSet<const QObject *> &seen, QStringList &pending)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);

    if (const QObject *value = watched(object); value && value->property("loading").toBool())
        pending << QStringLiteral("%1 is loading").arg(className(value));
    if ((object->inherits("QQuickLoader") || object->inherits("QQuickImageBase"))
        && object->property("status").toInt() == StatusLoading)
        pending << QStringLiteral("%1 is loading %2")
                       .arg(className(object), object->property("source").toUrl().toDisplayString());
    if (object->inherits("QQuickStackView") && object->property("busy").toBool())
        pending << QStringLiteral("a page transition is running");
    if (object->property("settling").toBool())
        pending << QStringLiteral("%1 is settling")
                       .arg(object->objectName().isEmpty() ? className(object) : object->objectName());

    for (const QObject *child : object->children())
        collect(child, seen, pending);
    // Items shown by another item need not be its children as objects.
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        for (const QQuickItem *child : item->childItems())
            collect(child, seen, pending);
    }
}

} // namespace

QStringList pendingLoads(const QObject *root)
{
    QSet<const QObject *> seen;
    QStringList pending;
    collect(root, seen, pending);
    pending.removeDuplicates();
    return pending;
}

} // namespace tessaron
