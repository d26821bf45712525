#include "core/platform/localbinarymessenger.h"

#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcMessenger, "tessaron.platform.messenger")

namespace tessaron {

LocalBinaryMessenger::LocalBinaryMessenger(QObject *parent) : QObject(parent) { }

void LocalBinaryMessenger::send(const QString &channel, const QByteArray &message, Reply reply)
{
    QMetaObject::invokeMethod(
        this, [this, channel, message, reply = std::move(reply)] { deliver(channel, message, reply); },
        Qt::QueuedConnection);
}

void LocalBinaryMessenger::setMessageHandler(const QString &channel, Handler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

void LocalBinaryMessenger::deliver(const QString &channel, const QByteArray &message, const Reply &reply)
{
    // Each reply is sent at most once, whatever the handler does with it.
    auto answered = std::make_shared<bool>(false);
    Reply once = [answered, reply, channel](const QByteArray &bytes) {
        if (*answered) {
            qCWarning(lcMessenger) << "second reply on channel" << channel << "ignored";
            return;
        }
        *answered = true;
        if (reply)
            reply(bytes);
    };

    const auto it = m_handlers.constFind(channel);
    if (it == m_handlers.cend()) {
        once({});
        return;
    }
    // A copy, so that a handler may replace or remove itself while it runs.
    const Handler handler = it.value();
    handler(message, once);
}

} // namespace tessaron
