#pragma once

#include "core/platform/enginehost.h"

#include <QHash>
#include <QObject>

namespace tessaron {

// The messenger of the in-process boundary between the host program and the
// application module. A message is delivered to its channel's handler on a
// later turn of the event loop of the messenger's thread, never inside the
// sender's call; a channel without a handler gets the empty reply. Messages
// still queued when the messenger is destroyed are dropped unanswered.
class LocalBinaryMessenger final : public QObject, public BinaryMessenger {
    Q_OBJECT
public:
    explicit LocalBinaryMessenger(QObject *parent = nullptr);

    void send(const QString &channel, const QByteArray &message, Reply reply = {}) override;
    void setMessageHandler(const QString &channel, Handler handler) override;

    bool hasHandler(const QString &channel) const { return m_handlers.contains(channel); }

private:
    void deliver(const QString &channel, const QByteArray &message, const Reply &reply);

    QHash<QString, Handler> m_handlers;
};

} // namespace tessaron
