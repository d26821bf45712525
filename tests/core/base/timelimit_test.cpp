#include "core/base/timelimit.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessaron {
namespace {

// Starts the limited call and keeps what it ends with.
struct Outcome {
    bool done = false;
    int value = 0;
    QString error;
};

QCoro::Task<> watch(Clock &clock, QCoro::Task<int> task, Outcome *outcome)
{
    try {
        outcome->value = co_await withTimeLimit(clock, std::chrono::seconds(6), std::move(task));
    } catch (const TimeoutError &) {
        outcome->error = QStringLiteral("timeout");
    } catch (const std::exception &error) {
        outcome->error = QString::fromUtf8(error.what());
    }
    outcome->done = true;
}

TEST(TimeLimit, TheFirstOfWorkAndClockDecides_AndALateAnswerIsDropped)
{
    test::FakeClock clock;
    test::HeldCalls<int> calls;
    Outcome answered, failed, late;
    auto a = watch(clock, calls.call(), &answered);
    auto b = watch(clock, calls.call(), &failed);
    auto c = watch(clock, calls.call(), &late);

    calls.answer(0, 7);
    calls.fail(1, std::runtime_error("offline"));
    clock.advance(std::chrono::milliseconds(5999));
    EXPECT_FALSE(late.done);
    clock.advance(std::chrono::milliseconds(1));

    EXPECT_TRUE(answered.done);
    EXPECT_EQ(answered.value, 7);
    EXPECT_EQ(failed.error, QStringLiteral("offline"));
    EXPECT_EQ(late.error, QStringLiteral("timeout"));
    calls.answer(2, 9);
    EXPECT_EQ(late.value, 0) << "the answer after the time-out changes nothing";
}

TEST(TimeLimit, AnAnswerAtHandNeedsNoTimer)
{
    test::FakeClock clock;
    Outcome outcome;
    auto ready = []() -> QCoro::Task<int> { co_return 3; };
    auto task = watch(clock, ready(), &outcome);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.value, 3);
}

} // namespace
} // namespace tessaron
