#pragma once

#include "core/platform/enginehost.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace tessaron {

// The messenger of the in-process boundary between the host program and the
// application module. A message is delivered to its channel's handler on a
// later turn of the event loop of the messenger's thread, never inside the
// sender's call; a channel without a handler gets the empty reply. Messages
// still queued when the messenger is destroyed are dropped unanswered.
// Alone, a messenger delivers to its own handlers; paired, each end delivers
// to the other's, so host and application may both handle the same channel
// (the window channel: requests in each direction).
class LocalBinaryMessenger final : public QObject, public BinaryMessenger {
    Q_OBJECT
public:
    explicit LocalBinaryMessenger(QObject *parent = nullptr);

    // From now on this end sends to `other` and `other` to this one.
    void pairWith(LocalBinaryMessenger &other);

    void send(const QString &channel, const QByteArray &message, Reply reply = {}) override;
    void setMessageHandler(const QString &channel, Handler handler) override;

    bool hasHandler(const QString &channel) const { return m_handlers.contains(channel); }

private:
    void deliver(const QString &channel, const QByteArray &message, const Reply &reply);

    QHash<QString, Handler> m_handlers;
    QPointer<LocalBinaryMessenger> m_peer;
    bool m_paired = false;
};

} // namespace tessaron
