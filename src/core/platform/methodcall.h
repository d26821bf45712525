#pragma once

#include <QString>
#include <QVariant>

namespace tessaron {

// One call on a method channel: the method's name and its arguments.
struct MethodCall {
    QString method;
    QVariant arguments;
};

} // namespace tessaron
