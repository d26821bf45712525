#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

namespace tessaron {

class Clock;
class ClockTimer;

// Per-frame callbacks of the UI: while active, calls its tick once per frame
// produced, with that frame's time stamp; silent while its owner is not shown.
class FrameTicker {
public:
    using Tick = std::function<void(std::chrono::microseconds frameTime)>;

    virtual ~FrameTicker() = default;
    virtual void setTick(Tick tick) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The frames of the window the item is shown in (none while it is hidden).
std::unique_ptr<FrameTicker> itemFrameTicker(QQuickItem &item);

// The clock a QML item waits with: its engine's, or the system clock.
Clock &itemClock(const QQuickItem &item);

struct CappedLoopOptions {
    // From the first tick, how long every frame publishes.
    std::chrono::microseconds fullRateFor {0};
    // One loop of value(); must be greater than zero.
    std::chrono::microseconds period {std::chrono::seconds(1)};
};

// The clock of the festive decorations: publishes every frame inside its
// full-rate window, then about 30 times a second, and between two capped
// updates asks for no frames at all. Its time follows frame time from the
// first tick on: a stop and a later start jump to where it would have been.
class CappedLoop : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::microseconds FrameBudget {33'333};

    // Throws std::invalid_argument for a period that is not positive.
    CappedLoop(
        std::unique_ptr<FrameTicker> ticker, Clock &clock, CappedLoopOptions options = {}, QObject *parent = nullptr);
    ~CappedLoop() override;

    // The phase over the period, in [0, 1).
    double value() const { return m_value; }
    // The time since the first tick at the last update, in seconds.
    double seconds() const { return double(m_elapsed.count()) / 1e6; }
    bool isRunning() const { return m_running; }

    void start();
    void stop();
    // A still frame: stops and publishes value v once; seconds() keeps its reading.
    void holdAt(double v);

Q_SIGNALS:
    void updated();

private:
    void onTick(std::chrono::microseconds frameTime);
    void resume();

    std::unique_ptr<FrameTicker> m_ticker;
    Clock &m_clock;
    CappedLoopOptions m_options;
    bool m_running = false;
    double m_value = 0;
    std::chrono::microseconds m_elapsed {0};
    std::optional<std::chrono::microseconds> m_startStamp;
    std::optional<std::chrono::microseconds> m_lastPublished;
    std::unique_ptr<ClockTimer> m_pause;
};

} // namespace tessaron
