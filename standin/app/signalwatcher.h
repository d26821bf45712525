#pragma once

#include <QObject>

namespace tessaron::standin {

// Turns SIGTERM and SIGINT into a clean quit of the event loop, so the
// databases close normally (Unix; elsewhere the default handling stays).
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject *parent = nullptr);
};

} // namespace tessaron::standin
