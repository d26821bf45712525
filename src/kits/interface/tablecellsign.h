#pragma once

#include <QObject>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// QML: CellSigns.CellSign.rising.
namespace CellSigns {
Q_NAMESPACE
QML_ELEMENT
enum class CellSign { none, rising, falling };
Q_ENUM_NS(CellSign)
} // namespace CellSigns
using CellSigns::CellSign;

// The sign of a formatted change ("+1.25", "-0.80%", "1,234.50"): the number
// left after dropping all but digits, "." and "-" decides (0 is rising); when
// those characters are no number, a "+" or a leading "▲" is rising, a "-" or a
// leading "▼" falling. A text without digits, dots or minus signs has none.
CellSign cellSign(QStringView text);

} // namespace tessaron
