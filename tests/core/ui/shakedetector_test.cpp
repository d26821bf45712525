#include "core/ui/shakedetector.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Feeds a counter samples 20 ms apart: at rest (only gravity), still (what
// the counter's gravity estimate already is, so nothing is left of it), or
// a jolt of 20 m/s² along x on top of the estimate, to either side.
class Shaker {
public:
    explicit Shaker(ShakeCounter &counter) : m_counter(counter) { }

    enum Kind { Rest, Still, Right, Left };

    // True when a sample of the run completed a shake; the times of all shakes.
    std::vector<qint64> run(const std::vector<Kind> &kinds)
    {
        std::vector<qint64> shakes;
        for (Kind kind : kinds) {
            double x = m_g, z = 9.81;
            if (kind == Rest)
                x = 0;
            else if (kind == Right)
                x = m_g + 20;
            else if (kind == Left)
                x = m_g - 20;
            if (!m_started) {
                m_g = x;
                m_started = true;
            }
            m_g = 0.8 * m_g + 0.2 * x;
            if (m_counter.add(m_t, x, 0, z))
                shakes.push_back(m_t);
            m_t += 20000;
        }
        return shakes;
    }

    static std::vector<Kind> repeat(std::initializer_list<Kind> pattern, int samples)
    {
        std::vector<Kind> out;
        while (int(out.size()) < samples)
            for (Kind k : pattern)
                if (int(out.size()) < samples)
                    out.push_back(k);
        return out;
    }

    qint64 now() const { return m_t; }

private:
    ShakeCounter &m_counter;
    double m_g = 0;
    bool m_started = false;
    qint64 m_t = 0;
};

} // namespace

TEST(ShakeCounter, WhatMakesAShake)
{
    using K = Shaker::Kind;
    struct Case {
        const char *label;
        std::vector<K> samples;
        std::vector<qint64> shakesAt; // microseconds
    };
    const Case cases[] = {
        {"at rest, however long", Shaker::repeat({K::Rest}, 400), {}},
        // Alternating jolts: strong and reversing from the first; the span
        // reaches 550 ms at the 29th sample (560 ms).
        {"back and forth", Shaker::repeat({K::Right, K::Left}, 40), {560000}},
        {"eight jolts span only 140 ms", Shaker::repeat({K::Right, K::Left}, 8), {}},
        // At 560 ms 14 of the 29 samples are strong, too few; at 580 ms 15 of 30.
        {"exactly half of them strong", Shaker::repeat({K::Still, K::Right, K::Still, K::Left}, 40), {580000}},
        {"a third of them strong", Shaker::repeat({K::Right, K::Still, K::Still, K::Left, K::Still, K::Still}, 40), {}},
        {"all jolts the same way", Shaker::repeat({K::Right, K::Still}, 40), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ShakeCounter counter;
        Shaker shaker(counter);
        EXPECT_EQ(shaker.run(c.samples), c.shakesAt);
    }
}

TEST(ShakeCounter, CoolDown_ThenCountingStartsAfresh)
{
    using K = Shaker::Kind;
    ShakeCounter counter;
    Shaker shaker(counter);
    // Five seconds of violent shaking.
    const std::vector<qint64> shakes = shaker.run(Shaker::repeat({K::Right, K::Left}, 250));
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_EQ(shakes[0], 560000);
    // Samples within 3 s are not queued; from 3.56 s on the queue fills anew
    // and spans 550 ms at 4.12 s.
    EXPECT_EQ(shakes[1], 560000 + 3000000 + 560000);
}

namespace {

class FedSource final : public AccelerometerSource {
public:
    void subscribe(int periodMs, Sample onSample, std::function<void()> onError) override
    {
        period = periodMs;
        sample = std::move(onSample);
        error = std::move(onError);
        ++subscriptions;
    }
    void unsubscribe() override
    {
        sample = nullptr;
        error = nullptr;
    }
    int period = 0;
    int subscriptions = 0;
    Sample sample;
    std::function<void()> error;
};

} // namespace

TEST(ShakeDetector, SamplesEvery20ms_StopsOnASensorError)
{
    test::FakeClock clock;
    auto source = std::make_shared<FedSource>();
    int shakes = 0;
    ShakeDetector detector(source, clock, [&shakes] { ++shakes; });
    detector.start();
    detector.start();
    EXPECT_EQ(source->subscriptions, 1) << "started once";
    EXPECT_EQ(source->period, 20);

    double g = 0;
    bool started = false;
    for (int i = 0; i < 40 && source->sample; ++i) {
        const double x = (started ? g : 0) + (i % 2 ? -20 : 20);
        if (!started) {
            g = x;
            started = true;
        }
        g = 0.8 * g + 0.2 * x;
        source->sample(x, 0, 9.81);
        clock.advance(20ms);
    }
    EXPECT_EQ(shakes, 1);

    source->error();
    EXPECT_FALSE(detector.running());
    EXPECT_FALSE(source->sample) << "unsubscribed";
    const qint64 paused = detector.elapsedUs();
    clock.advance(10s);
    EXPECT_EQ(detector.elapsedUs(), paused) << "the stopwatch rests while stopped";
    detector.start();
    clock.advance(20ms);
    EXPECT_EQ(detector.elapsedUs(), paused + 20000);
}
