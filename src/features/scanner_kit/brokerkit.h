#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The caption of the days broker data covers, from the backend's
// "2025-01-01 to 2025-01-05": "Data as of <day>" for one day, "Data: <a> to
// <b>" for a range, "Data: <text>" for anything else; nothing for a blank.
std::optional<QString> formatBIDataDateRange(const std::optional<QString> &dataDate);

// QML face of the broker-intelligence kit's formatting:
//   BIFmt.qty(-250000) -> "2.50 L"; BIFmt.dataDateRange(text) -> caption or ""
class BIFmt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BIFmt *create(QQmlEngine *, QJSEngine *) { return new BIFmt; }

    // A share quantity in the number style's units, never money: "7.5 K", "700"; the sign is dropped.
    Q_INVOKABLE static QString qty(qint64 quantity);
    // Empty when there is no caption.
    Q_INVOKABLE static QString dataDateRange(const QJSValue &dataDate);
};

} // namespace tessaron
