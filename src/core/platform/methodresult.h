#pragma once

#include <QString>
#include <QVariant>

namespace tessaron {

// The answer to a method call: a success value, an error, or the
// not-implemented reply (the empty reply of the channel protocol).
struct MethodResult {
    enum class Kind { Success, Error, NotImplemented };

    Kind kind = Kind::NotImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;
    QVariant errorDetails;

    static MethodResult success(const QVariant &value = {}) { return {Kind::Success, value, {}, {}, {}}; }
    static MethodResult error(const QString &code, const QString &message = {}, const QVariant &details = {})
    {
        return {Kind::Error, {}, code, message, details};
    }
    static MethodResult notImplemented() { return {}; }

    bool isSuccess() const { return kind == Kind::Success; }
    bool isError() const { return kind == Kind::Error; }
    bool isNotImplemented() const { return kind == Kind::NotImplemented; }
};

} // namespace tessaron
