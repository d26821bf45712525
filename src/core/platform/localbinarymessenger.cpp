#include "core/platform/localbinarymessenger.h"

#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcMessenger, "tessaron.platform.messenger")

namespace tessaron {

LocalBinaryMessenger::LocalBinaryMessenger(QObject *parent) : QObject(parent) { }

void LocalBinaryMessenger::pairWith(LocalBinaryMessenger &other)
{
    m_peer = &other;
    m_paired = true;
    other.m_peer = this;
    other.m_paired = true;
}

void LocalBinaryMessenger::send(const QString &channel, const QByteArray &message, Reply reply)
{
    // Queued on the receiving end: a message to an end that is gone is dropped.
    LocalBinaryMessenger *receiver = m_paired ? m_peer.data() : this;
    if (!receiver)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [receiver, channel, message, reply = std::move(reply)] { receiver->deliver(channel, message, reply); },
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

#include "moc_localbinarymessenger.cpp"
