/*
 * Picks the way to read a row's member from the type its variant holds, trying map, script value,
 * gadget and object in turn.
 */
#include "kits/desk/deskrowmember.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QObject>
#include <QVariantMap>

namespace tessaron {

QVariant deskRowMember(const QVariant &row, const QString &name)
{
    const QMetaType type = row.metaType();
    if (type == QMetaType::fromType<QVariantMap>())
        return row.toMap().value(name);
    if (type == QMetaType::fromType<QJSValue>())
        return row.value<QJSValue>().property(name).toVariant();
    // A gadget lies inside the variant itself, so its property is read from constData().
    if (const QMetaObject *meta = type.metaObject(); meta && (type.flags() & QMetaType::IsGadget)) {
        const int index = meta->indexOfProperty(name.toUtf8().constData());
        return index >= 0 ? meta->property(index).readOnGadget(row.constData()) : QVariant();
    }
    if (type.flags() & QMetaType::PointerToQObject) {
        // A null object pointer falls through to the invalid result.
        if (QObject *object = row.value<QObject *>())
            return object->property(name.toUtf8().constData());
    }
    return {};
}

} // namespace tessaron
