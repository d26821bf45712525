#include "app/startup/pageloads.h"

#include "core/di/providerwatch.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace tessaron {

namespace {

// The status both Loader and Image report while their source is on its way.
constexpr int StatusLoading = 2;

QString className(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    name = name.mid(name.lastIndexOf(u':') + 1);
    // A QML type's class reads "BusyIndicator_QMLTYPE_12".
    if (const qsizetype mark = name.indexOf(QLatin1String("_QML")); mark > 0)
        name.truncate(mark);
    return name;
}

QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? className(object) : object->objectName();
}

// Shown in the picture: visible with its parents, not faded out, and at
// least partly inside the window and every clipping parent (a "load more"
// row below the fold is not in sight). `asPoint`: an item sized zero counts
// by its place (a chart squeezed to nothing still leaves its frame empty).
bool shows(const QQuickItem *item, bool asPoint = false)
{
    if (!item->isVisible())
        return false;
    const QSizeF size = asPoint ? item->size().expandedTo(QSizeF(1, 1)) : item->size();
    QRectF sight = item->mapRectToScene(QRectF(QPointF(0, 0), size));
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (at->opacity() <= 0)
            return false;
        if (at->clip() && at != item)
            sight &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
    }
    if (const QQuickWindow *window = item->window())
        sight &= QRectF(QPointF(0, 0), window->size());
    return !sight.isEmpty();
}

// A placeholder is named by the part of the page it stands in for: the
// nearest item above it with a name ("homePortfolioLoading").
QString holderOf(const QQuickItem *item)
{
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            return at->objectName();
    }
    return nameOf(item);
}

QObject *watched(const QObject *object)
{
    if (const auto *watch = qobject_cast<const ProviderWatchBase *>(object))
        return watch->object();
    return nullptr;
}

// inSpinner: under an item already named as running (a busy indicator's
// own drawing runs too).
void collect(const QObject *object, QSet<const QObject *> &seen, QStringList &pending, bool inSpinner = false)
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
        pending << QStringLiteral("%1 is settling").arg(nameOf(object));
    // A spinner or a skeleton that runs, or a chart (or its box) that says
    // it loads, is what the user sees as "not there yet".
    if (const auto *item = qobject_cast<const QQuickItem *>(object); item && shows(item)) {
        if (item->property("skeletonBlock").toBool()) {
            pending << QStringLiteral("a skeleton shows in %1").arg(holderOf(item));
            return;
        }
        if (!inSpinner && item->property("running").toBool()) {
            pending << QStringLiteral("%1 runs (a busy indicator)").arg(nameOf(item));
            inSpinner = true;
        }
        if (item->property("loading").toBool())
            pending << QStringLiteral("%1 is loading").arg(nameOf(item));
    }

    for (const QObject *child : object->children())
        collect(child, seen, pending, inSpinner);
    // Items shown by another item need not be its children as objects.
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        for (const QQuickItem *child : item->childItems())
            collect(child, seen, pending, inSpinner);
    }
}

// An item by its name and the names above it, nearest first, so that a
// kit's part says whose it is ("candleChartPlot in candleChartBody in
// quickViewChart").
QString placeOf(const QQuickItem *item)
{
    constexpr int Names = 3;
    QStringList names {nameOf(item)};
    for (const QQuickItem *at = item->parentItem(); at && names.size() < Names; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names << at->objectName();
    }
    return names.join(QLatin1String(" in "));
}

void collectBlank(const QQuickItem *item, QStringList &blank)
{
    if (!item->isVisible())
        return;
    if (item->property("blankChart").toBool() && shows(item, true))
        blank << placeOf(item);
    for (const QQuickItem *child : item->childItems())
        collectBlank(child, blank);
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

QStringList blankCharts(const QObject *root)
{
    QStringList blank;
    if (const auto *item = qobject_cast<const QQuickItem *>(root))
        collectBlank(item, blank);
    blank.removeDuplicates();
    return blank;
}

} // namespace tessaron
