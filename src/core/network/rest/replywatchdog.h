#pragma once

#include "core/base/clock.h"
#include "core/errors/httperror.h"

#include <QList>
#include <QMetaObject>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkReply;

namespace tessaron {

// Aborts a reply that takes too long to connect, or from which no data
// arrives for the receive time-out once the request is out. A zero time-out
// is no limit. Times come from the injected clock.
class ReplyWatchdog {
public:
    ReplyWatchdog(QNetworkReply *reply, Clock &clock, std::chrono::milliseconds connectTimeout,
        std::chrono::milliseconds receiveTimeout);
    ~ReplyWatchdog();
    ReplyWatchdog(const ReplyWatchdog &) = delete;
    ReplyWatchdog &operator=(const ReplyWatchdog &) = delete;

    // The time-out that aborted the reply, if one did.
    std::optional<HttpErrorType> expired() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace tessaron
