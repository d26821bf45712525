#pragma once

#include <QDateTime>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

class Clock;

// The shake rule over accelerometer samples (m/s², gravity included): within
// 800 ms at least 8 samples spanning 550 ms, half of them strong (above 7.5
// once gravity is filtered out) and 4 reversals of direction; then 3 s of
// cool-down. Times are microseconds on the detector's stopwatch.
class ShakeCounter {
public:
    static constexpr double StrongSquared = 56.25;
    static constexpr qint64 WindowUs = 800000;
    static constexpr qint64 MinSpanUs = 550000;
    static constexpr double MinStrongShare = 0.5;
    static constexpr int MinReversals = 4;
    static constexpr int MinSamples = 8;
    static constexpr double Gravity = 0.8;
    static constexpr qint64 CoolDownUs = 3000000;

    // True when this sample completes a shake.
    bool add(qint64 timeUs, double x, double y, double z);

private:
    struct Vector {
        double x = 0, y = 0, z = 0;
    };
    struct Sample {
        qint64 time = 0;
        bool strong = false;
    };
    std::optional<Vector> m_gravity;
    std::optional<Vector> m_lastStrong;
    std::deque<Sample> m_samples;
    int m_strongCount = 0;
    std::deque<qint64> m_reversals;
    std::optional<qint64> m_lastShake;
};

// Where acceleration comes from. Nothing feeds one on this platform: the
// desktop host has no accelerometer.
class AccelerometerSource {
public:
    using Sample = std::function<void(double x, double y, double z)>;
    virtual ~AccelerometerSource() = default;
    // Samples every period until unsubscribed; onError once on a sensor failure.
    virtual void subscribe(int periodMs, Sample onSample, std::function<void()> onError) = 0;
    virtual void unsubscribe() = 0;
};

// Feeds the counter from a source sampled every 20 ms and calls back on each
// shake. A sensor error stops it; the counter keeps its state across stops.
class ShakeDetector {
public:
    static constexpr int PeriodMs = 20;

    // The stopwatch runs on the clock while the detector runs.
    ShakeDetector(std::shared_ptr<AccelerometerSource> source, Clock &clock, std::function<void()> onShake);
    ~ShakeDetector();

    void start();
    void stop();
    bool running() const { return m_running; }
    // The stopwatch's time, in microseconds.
    qint64 elapsedUs() const;

private:
    std::shared_ptr<AccelerometerSource> m_source;
    std::function<void()> m_onShake;
    ShakeCounter m_counter;
    Clock &m_clock;
    QDateTime m_startedAt;
    qint64 m_elapsedBeforeUs = 0;
    bool m_running = false;
};

} // namespace tessaron
