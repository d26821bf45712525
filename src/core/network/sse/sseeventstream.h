#pragma once

#include "core/network/sse/sseevent.h"

#include <QObject>

namespace tessaron {

// The events of one name from a live hub, from the moment it was made until it
// ends (when the hub is disposed). Delete it to stop listening.
class SseEventStream : public QObject {
    Q_OBJECT
public:
    explicit SseEventStream(QString name, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    bool isEnded() const { return m_ended; }

    // Called by the hub.
    void deliver(const SseEvent &event);
    void end();

Q_SIGNALS:
    void eventReceived(const tessaron::SseEvent &event);
    void ended();

private:
    QString m_name;
    bool m_ended = false;
};

} // namespace tessaron
