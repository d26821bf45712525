/*
 * Checks two yes-or-no classifiers of errors: one takes an exception pointer and tells passing
 * network trouble from other failures, the other takes a library name and an error text and tells
 * whether a UI error can be survived.
 */
#include "app/startup/startuperrors.h"
#include "core/errors/socketerror.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(StartupErrorsTest, TransientNetworkErrors)
{
    const struct {
        const char *text;
        bool transient;
    } cases[] = {
        {"Failed host lookup: 'api.example'", true},
        {"service unavailable", true},
        {"storage/retry-limit-exceeded", true},
        {"Connection reset by peer", true},
        {"The operation timed out", true},
        {"connection refused", false}, // case matters
        {"Null check operator used on a null value", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isTransientNetworkError(std::make_exception_ptr(std::runtime_error(c.text))), c.transient) << c.text;
    }
    // A null pointer holds no exception to rethrow, so it must be answered with false before any
    // attempt to look inside.
    EXPECT_FALSE(isTransientNetworkError(nullptr));
    EXPECT_TRUE(isTransientNetworkError(std::make_exception_ptr(SocketError("reset"))));
}

TEST(StartupErrorsTest, NonFatalUiErrors)
{
    EXPECT_TRUE(isNonFatalUiError(QStringLiteral("image resource service"), QStringLiteral("404")));
    // This and the next case name the same library, so the error text alone decides between them.
    EXPECT_TRUE(isNonFatalUiError(QStringLiteral("widgets library"), QStringLiteral("Connection closed")));
    EXPECT_FALSE(isNonFatalUiError(QStringLiteral("widgets library"), QStringLiteral("RenderFlex overflowed")));
}
