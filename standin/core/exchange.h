#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace tessaron::standin {

class HttpConnection;

// State shared by a Responder and its connection (internal).
struct Exchange {
    enum class State { Pending, Streaming, Done };

    QPointer<HttpConnection> connection;
    QString method;
    QString logPath;
    bool keepAlive = true;
    State state = State::Pending;
    std::vector<std::function<void()>> closedCallbacks;
    QElapsedTimer started;

    // Marks the exchange done and runs the closed callbacks once.
    void connectionLost();
};

} // namespace tessaron::standin
