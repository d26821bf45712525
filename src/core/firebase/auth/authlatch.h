#pragma once

#include <QObject>

#include <qcorotask.h>

namespace tessaron {

// A one-time event that any number of coroutines can wait for. Waiters must
// keep the latch alive (hold it by shared pointer) until they resume.
class AuthLatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOpen() const { return m_open; }
    // Resumes every waiter (at the next turn of the event loop).
    void open();
    QCoro::Task<> wait();

Q_SIGNALS:
    void opened();

private:
    bool m_open = false;
};

} // namespace tessaron
