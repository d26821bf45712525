#pragma once

#include "core/platform/enginehost.h"
#include "core/platform/methodcall.h"
#include "core/platform/methodresult.h"

#include <QString>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

// A named channel of method calls over a messenger, in the standard method
// codec. Both ends use one: the caller awaits invokeMethod, the callee sets a
// handler that answers each call once through its reply.
class MethodChannel {
public:
    using Reply = std::function<void(const MethodResult &result)>;
    using Handler = std::function<void(const MethodCall &call, const Reply &reply)>;

    // Error codes of failures on this side of the channel.
    static constexpr auto EncodingErrorCode = "encoding-error";
    static constexpr auto InvalidReplyCode = "invalid-reply";

    MethodChannel(BinaryMessenger &messenger, QString name);
    // Removes the handler this channel installed, if any.
    ~MethodChannel();
    MethodChannel(const MethodChannel &) = delete;
    MethodChannel &operator=(const MethodChannel &) = delete;

    const QString &name() const { return m_name; }

    // Completes with the other side's answer: success, error or not
    // implemented. Arguments the codec cannot carry, or a reply that cannot be
    // decoded, complete with an error of this side. The call does not keep the
    // channel alive: the task may outlive it.
    QCoro::Task<MethodResult> invokeMethod(QString method, QVariant arguments = {});

    // Calls that cannot be decoded never reach the handler; they get the
    // empty reply. An empty handler removes the current one.
    void setMethodCallHandler(Handler handler);

private:
    BinaryMessenger *m_messenger;
    QString m_name;
    bool m_hasHandler = false;
};

} // namespace tessaron
