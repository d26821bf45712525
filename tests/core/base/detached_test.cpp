/*
 * Checks what becomes of an error that escapes a coroutine nobody awaits: it goes to the installed
 * handler, or to the error log when there is none. Both coroutines wait on a short timer first, so
 * the outcome arrives only while the test runs the event loop.
 */
#include "asynctesting.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "logcapture.h"

#include <gtest/gtest.h>
#include <qcorotimer.h>

#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The text is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the wait.
QCoro::Task<> failAfterATurn(QString text)
{
    QTimer timer;
    timer.start(1ms);
    co_await timer;
    throw std::runtime_error(text.toStdString());
}

QCoro::Task<int> answerAfterATurn()
{
    QTimer timer;
    timer.start(1ms);
    co_await timer;
    co_return 42;
}

class DetachedTest : public ::testing::Test {
protected:
    // The handler refers to a local of the test, so it must not stay installed after it.
    void TearDown() override { UncaughtErrors::setHandler({}); }
};

TEST_F(DetachedTest, EscapingError_ReachesTheHandlerOnce)
{
    QStringList reported;
    UncaughtErrors::setHandler([&](const std::exception_ptr &error) { reported << errorText(error); });

    startDetached(failAfterATurn(QStringLiteral("lost connection")));
    startDetached(answerAfterATurn());
    test::waitOrFail([&] { return !reported.isEmpty(); });
    // Leaves time for a wrong second report, from either coroutine, before the list is compared.
    test::settle(20ms);

    EXPECT_EQ(reported, QStringList {QStringLiteral("lost connection")});
}

TEST_F(DetachedTest, WithoutAHandler_TheErrorIsLogged)
{
    test::LogCapture log;
    startDetached(failAfterATurn(QStringLiteral("disk full")));
    test::waitOrFail([&] { return !log.errors.isEmpty(); });
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors.first().contains(QStringLiteral("disk full")));
}

} // namespace
