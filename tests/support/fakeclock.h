#pragma once

#include "core/base/clock.h"

#include <map>

namespace tessaron::test {

// A clock whose time moves only when the test advances it; timers that fall
// due on the way fire in order, each seeing its own due time as now.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2025, 1, 5), QTime(4, 0), Qt::UTC));

    QDateTime now() const override { return m_now; }
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds interval, std::function<void()> callback) override;

    void advance(std::chrono::milliseconds step);
    void setNow(const QDateTime &now) { m_now = now; }
    int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Pending {
        QDateTime due;
        std::chrono::milliseconds interval {0};
        bool repeat = false;
        std::function<void()> callback;
    };
    class Handle;
    std::unique_ptr<ClockTimer> add(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback);

    QDateTime m_now;
    quint64 m_nextId = 1;
    std::map<quint64, Pending> m_timers;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron::test
