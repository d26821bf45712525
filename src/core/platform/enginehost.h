#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QQmlEngine;
class QQuickWindow;

namespace tessaron {

// Named binary channels between the host program and the application module.
// A reply of an empty byte array is the not-implemented reply.
class BinaryMessenger {
public:
    using Reply = std::function<void(const QByteArray &reply)>;
    using Handler = std::function<void(const QByteArray &message, Reply reply)>;

    virtual ~BinaryMessenger() = default;
    virtual void send(const QString &channel, const QByteArray &message, Reply reply = {}) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString &channel, Handler handler) = 0;
};

// What the host program hands the application module: the engine, its
// top-level window and the messenger.
class EngineHost {
public:
    virtual ~EngineHost() = default;
    virtual QQmlEngine &qmlEngine() = 0;
    virtual QQuickWindow &window() = 0;
    virtual BinaryMessenger &messenger() = 0;
};

// The application module's entry point, resolved by name from "app.so".
// Receives the command-line arguments after the program path, as UTF-8.
using AppEntryPoint = int (*)(EngineHost *host, int argc, const char *const *argv);
inline constexpr const char *AppEntryPointName = "tessaronAppMain";

} // namespace tessaron
