/*
 * Gives QML one process-wide object for share texts, for finding the share controller around an
 * item and for passing on share errors. The lookup reads a property on ancestor items, so it needs
 * no knowledge of their types.
 */
#include "kits/interface/brandedshare.h"

#include "core/config/deploymentsettings.h"
#include "kits/interface/brandedsharecontroller.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

namespace tessaron {

BrandedShare &BrandedShare::instance()
{
    static BrandedShare shared;
    return shared;
}

BrandedShare *BrandedShare::create(QQmlEngine *, QJSEngine *)
{
    // The object is a function-local static, so the engine must not own and delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QString BrandedShare::defaultLink()
{
    return DeploymentSettings::webSiteUrl();
}

QString BrandedShare::displayUrl(const QString &link)
{
    static const QRegularExpression scheme(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    QString shown = link;
    shown.remove(scheme);
    if (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}

QString BrandedShare::subject(const QString &symbol, const QString &brandName)
{
    return (symbol.isEmpty() ? brandName : symbol) + QStringLiteral(" — ") + brandName;
}

BrandedShareController *BrandedShare::maybeOf(QQuickItem *item)
{
    // The search starts at the parent, so an item carrying the property itself does not find its
    // own controller.
    for (QQuickItem *above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        // Every share scope's root item carries its controller under this name.
        if (auto *controller = qvariant_cast<BrandedShareController *>(above->property("brandedShareController")))
            return controller;
    }
    return nullptr;
}

BrandedShareController *BrandedShare::of(QQuickItem *item)
{
    BrandedShareController *controller = maybeOf(item);
    if (!controller) {
        // A null item has no engine, so this object's engine raises the error instead; the caller
        // still gets null.
        if (QJSEngine *engine = item ? qjsEngine(item) : qjsEngine(this))
            engine->throwError(QStringLiteral("No BrandedShareScope encloses this item"));
    }
    return controller;
}

} // namespace tessaron

#include "moc_brandedshare.cpp"
