/*
 * Bridges QML to the update dialog: the offer arrives as a typed value or a loose map, is brought
 * into one form, and is handed to the popup presenter as a map of four named fields.
 */
#include "features/desk_update/deskupdate.h"

#include "core/services/desktopupdateinfo.h"
#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace tessaron {

namespace {
const QUrl DialogUrl(QStringLiteral("qrc:/qt/qml/Tessaron/DeskUpdate/qml/internal/DeskUpdateDialog.qml"));
}

DesktopUpdateInfo deskUpdateInfo(const QVariant &info)
{
    // Only an exact type match takes this way; anything else is read as a map, and a value that
    // does not convert to one yields four empty texts.
    if (info.metaType() == QMetaType::fromType<DesktopUpdateInfo>())
        return info.value<DesktopUpdateInfo>();
    const QVariantMap map = info.toMap();
    return {map.value(QStringLiteral("currentVersion")).toString(),
        map.value(QStringLiteral("latestVersion")).toString(), map.value(QStringLiteral("notes")).toString().trimmed(),
        map.value(QStringLiteral("installerUrl")).toString()};
}

DeskUpdate::DeskUpdate(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

DeskUpdate *DeskUpdate::create(QQmlEngine *engine, QJSEngine *)
{
    return new DeskUpdate(*engine);
}

QJSValue DeskUpdate::showDeskUpdateDialog(QQuickItem *context, const QVariant &info)
{
    // The engine is held weakly; once it is gone the caller gets undefined instead of a Promise.
    if (!m_engine)
        return {};
    const DesktopUpdateInfo offer = deskUpdateInfo(info);
    const QVariantMap fields {{QStringLiteral("currentVersion"), offer.currentVersion},
        {QStringLiteral("latestVersion"), offer.latestVersion}, {QStringLiteral("notes"), offer.notes},
        {QStringLiteral("installerUrl"), offer.installerUrl}};
    return presentPopup(*m_engine, context, DialogUrl, "present", {fields}, u"DeskUpdate");
}

} // namespace tessaron

#include "moc_deskupdate.cpp"
