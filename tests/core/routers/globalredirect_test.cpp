/*
 * Checks the redirect decision as a plain function of a location and a sign-in check, without a
 * router. A result of std::nullopt means the location stands; otherwise the result is the location
 * to open instead. The e-mail link rule is tried first, and the sign-in rule decides what it
 * leaves.
 */
#include "core/routers/globalredirect.h"

#include <QList>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(GlobalRedirect, Locations_RedirectByEmailLinkThenSignIn)
{
    struct Case {
        QString location;
        bool signedIn;
        std::optional<QString> expected;
    };
    // Paths are compared with case, so "/Login" is not the open "/login". An unknown path gets no
    // special answer: signed out it goes to "/splash", signed in it stays for the router to
    // refuse. For links, an empty mode still counts as present, but an empty oobCode does not.
    const QList<Case> cases {
        {"/stock-detail?symbol=NABIL", false, "/splash"},
        {"/stock-detail?symbol=NABIL", true, std::nullopt},
        {"/workspace", false, "/splash"},
        {"/splash", false, std::nullopt},
        {"/login?next=/home", false, std::nullopt},
        {"/signup", false, std::nullopt},
        {"/auth/action?mode=verifyEmail", false, std::nullopt},
        {"/Login", false, "/splash"},
        {"/no-such-page", false, "/splash"},
        {"/no-such-page", true, std::nullopt},
        // E-mail action links win, signed in or not, and lose every other parameter.
        {"/home?apiKey=k&mode=resetPassword&oobCode=abc&lang=en", false,
            "/auth/action?mode=resetPassword&oob-code=abc"},
        {"/?mode=resetPassword&oobCode=abc", true, "/auth/action?mode=resetPassword&oob-code=abc"},
        {"/x?mode=verify%20Email&oobCode=a%2Bb%26c", false, "/auth/action?mode=verify%20Email&oob-code=a%2Bb%26c"},
        {"/x?mode=&oobCode=abc", true, "/auth/action?mode=&oob-code=abc"},
        // Without both parts the sign-in rule alone decides.
        {"/home?mode=resetPassword&oobCode=", false, "/splash"},
        {"/home?mode=resetPassword&oobCode=", true, std::nullopt},
        {"/home?oobCode=abc", false, "/splash"},
        {"/home?oobCode=abc", true, std::nullopt},
        {"/home?mode=resetPassword&oob-code=abc", true, std::nullopt},
        // On the action path itself the link is never rewritten.
        {"/auth/action?mode=resetPassword&oobCode=abc", false, std::nullopt},
    };
    for (const Case &c : cases) {
        const bool signedIn = c.signedIn;
        EXPECT_EQ(globalRedirect(c.location, [signedIn] { return signedIn; }), c.expected)
            << c.location.toStdString() << (c.signedIn ? " signed in" : " signed out");
    }
}

TEST(GlobalRedirect, NoSignInCheck_CountsAsSignedOut)
{
    // An empty callable must not be called; "/home" is then treated as it is for a signed-out
    // user.
    EXPECT_EQ(globalRedirect(QStringLiteral("/home"), {}), QStringLiteral("/splash"));
}
