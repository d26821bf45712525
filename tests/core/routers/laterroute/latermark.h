#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron::test {

// A type of the module below: registered once something imports the module.
class LaterMark : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    using QObject::QObject;
    QString text() const { return QStringLiteral("later"); }
};

} // namespace tessaron::test
