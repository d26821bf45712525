#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace tessaron {

// Plain vocabulary of the desktop technicals and level views. Text form:
// deskName(DeskTone::up) == "DeskTone.up".
namespace desk {
Q_NAMESPACE

// The tone of a read-out value.
enum class DeskTone { up, down, neutral, caution, info };
Q_ENUM_NS(DeskTone)

// The kind of a price level.
enum class DeskLevelKind { support, resistance, pivot, fib };
Q_ENUM_NS(DeskLevelKind)

template <typename E> QString deskName(E value)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    return QLatin1String(meta.name()) + QLatin1Char('.') + QLatin1String(meta.valueToKey(int(value)));
}

} // namespace desk

using desk::DeskLevelKind;
using desk::deskName;
using desk::DeskTone;

} // namespace tessaron
