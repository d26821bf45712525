#pragma once

#include "core/base/clock.h"

#include <QElapsedTimer>

#include <optional>

namespace tessaron::standin {

// The stand-in's clock: it starts at a chosen moment and runs on from there
// at the pace of the machine's, so a run can live on any date while its
// sessions, timers and tokens behave as they do in real time.
class RunningClock final : public Clock {
public:
    explicit RunningClock(QDateTime start);

    QDateTime now() const override;
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds interval, std::function<void()> callback) override;

    // An ISO-8601 moment ("2027-03-15T11:00", "2027-03-15T05:15:00Z",
    // "2027-03-15T11:00+05:45"); without an offset it is Nepal time, as the
    // market's clock reads. Empty when the text is not such a moment.
    static std::optional<QDateTime> parseMoment(const QString &text);

private:
    QDateTime m_start;
    QElapsedTimer m_elapsed;
    SystemClock m_timers;
};

} // namespace tessaron::standin
