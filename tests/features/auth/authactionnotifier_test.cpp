/*
 * Drives the notifier behind the e-mail action links through its modes, and checks the messages of
 * the sign-in form validators. The repository fake records the calls it gets and holds each one
 * until the test answers or fails it by index. That lets a test look at the state between two
 * steps, such as Verifying before the code is applied. A notifier takes one initialize call in its
 * life, so tests that try several links build a new container for each. Validator checks need no
 * container and run as a plain table.
 */
#include "authtestfakes.h"
#include "features/auth/authactionnotifier.h"
#include "features/auth/authexception.h"
#include "features/auth/authvalidators.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::namedUser;

// The repository is shared between the fixture's container and those the tests build, so its
// record of calls and its indexes run on across them.
class EmailAction : public ::testing::Test {
protected:
    EmailAction()
    {
        // Both overrides must be in place before the subscription below, because subscribing
        // creates the notifier that uses them.
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, std::make_shared<test::NoUserStore>());
        notifier = container.subscribe(authActionProvider);
    }

    // Members are destroyed in reverse order, so the subscription goes before its container, and
    // the container before this handle to the repository.
    std::shared_ptr<test::HeldSignIns> auth = std::make_shared<test::HeldSignIns>();
    ProviderContainer container;
    ProviderSubscription<AuthActionNotifier> notifier;
};

// The mode is a valid one, so the code alone decides: a null string and one of two blanks both end
// in Error within the call, with no event loop in between.
TEST_F(EmailAction, EmptyOrBlankCode_IsAnInvalidLink_NeverASuccess)
{
    for (const QString &code : {QString(), QStringLiteral("  ")}) {
        // A notifier that has already been initialized ignores a second link, so reusing one would
        // leave the blank code untested.
        ProviderContainer fresh;
        fresh.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        auto page = fresh.subscribe(authActionProvider);
        auto run = page->initialize(QStringLiteral("resetPassword"), code);
        EXPECT_EQ(page->state().status, AuthActionStatus::Error);
        EXPECT_EQ(page->message(), QStringLiteral("This link is not valid. Please request a new one."));
    }
    EXPECT_TRUE(auth->calls.isEmpty()) << "nothing is applied without a code";
}

// An unusable link still uses up the single initialize: the second call carries a valid mode and
// code, and yet the repository hears nothing.
TEST_F(EmailAction, UnknownMode_IsAnInvalidLink_AndInitializeRunsOnce)
{
    auto run = notifier->initialize(QStringLiteral("signIn"), QStringLiteral("abc"));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::Error);
    EXPECT_EQ(notifier->message(), QStringLiteral("This link is not valid. Please request a new one."));
    EXPECT_FALSE(notifier->signedIn());

    auto again = notifier->initialize(QStringLiteral("verifyEmail"), QStringLiteral("abc"));
    EXPECT_TRUE(auth->calls.isEmpty());
}

// Both modes go through the same apply step and differ only in the sentence shown on success.
TEST_F(EmailAction, VerifyAndRecover_ApplyTheCode_WithTheirOwnMessages)
{
    struct Case {
        QString mode;
        QString message;
    };
    for (const Case &c : {Case {QStringLiteral("verifyEmail"), QStringLiteral("Your email has been verified.")},
             Case {QStringLiteral("recoverEmail"), QStringLiteral("Your email change has been reverted.")}}) {
        SCOPED_TRACE(c.mode.toStdString());
        ProviderContainer fresh;
        fresh.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        auto page = fresh.subscribe(authActionProvider);
        auto run = page->initialize(c.mode, QStringLiteral("code1"));
        // The task runs at once up to the held call, so Verifying is visible here and stays until
        // the answer below.
        EXPECT_EQ(page->state().status, AuthActionStatus::Verifying);
        // The second round adds another held call to the same repository, so the newest is
        // answered rather than index 0.
        auth->applied.answer(auth->applied.last());
        EXPECT_EQ(page->state().status, AuthActionStatus::Success);
        EXPECT_EQ(page->message(), c.message);
        EXPECT_EQ(auth->calls.last(), QStringLiteral("apply:code1"));
    }
}

// With nobody signed in, a refused code is a plain error, and the exception's own sentence is
// passed on unchanged.
TEST_F(EmailAction, SignedOut_ASpentVerificationCodeShowsItsSentence)
{
    auto spent = notifier->initialize(QStringLiteral("verifyEmail"), QStringLiteral("code1"));
    auth->applied.fail(0, AuthException(QStringLiteral("This link has expired or was already used.")));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::Error);
    EXPECT_EQ(notifier->message(), QStringLiteral("This link has expired or was already used."));
    EXPECT_FALSE(notifier->signedIn());
}

// Follows a reset through its held calls in order: check the code, confirm the new password, sign
// in, load the user. Each answer lets the notifier go on to the next call, so the answers can't be
// swapped.
TEST_F(EmailAction, Reset_ShowsTheForm_ThenSignsInWithTheNewPassword)
{
    auto run = notifier->initialize(QStringLiteral("resetPassword"), QStringLiteral("r1"));
    // The code's answer is the account's address. The notifier keeps it, since submitNewPassword
    // is given only the password and the code.
    auth->resetCodes.answer(0, QStringLiteral("asha@example.com"));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::ResetForm);
    EXPECT_EQ(notifier->email(), QStringLiteral("asha@example.com"));

    auto submit = notifier->submitNewPassword(QStringLiteral("new pass1"), QStringLiteral("r1"));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::Submitting);
    auth->confirmed.answer(0);
    EXPECT_EQ(auth->calls.last(), QStringLiteral("email:asha@example.com/new pass1")) << "not trimmed";
    auth->signIns.answer(0, namedUser(QStringLiteral("u1"), QStringLiteral("Asha")));
    auth->currentUsers.answer(0, namedUser(QStringLiteral("u1"), QStringLiteral("Asha")));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::Success);
    EXPECT_EQ(notifier->message(), QStringLiteral("Your password has been updated."));
    EXPECT_TRUE(notifier->signedIn());
}

// A failed update and a failed sign-in count differently: without the update nothing has changed,
// so it is an error, while after the update the password is already new and only the session is
// missing.
TEST_F(EmailAction, Reset_AFailedSignInAfterwards_StillSucceedsSignedOut_AndAFailedUpdateIsAnError)
{
    auto run = notifier->initialize(QStringLiteral("resetPassword"), QStringLiteral("r1"));
    auth->resetCodes.answer(0, QStringLiteral("asha@example.com"));
    auto failed = notifier->submitNewPassword(QStringLiteral("short"), QStringLiteral("r1"));
    auth->confirmed.fail(0, AuthException(QStringLiteral("Password should be at least 6 characters.")));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::Error);
    EXPECT_EQ(notifier->message(), QStringLiteral("Password should be at least 6 characters."));
    // The address must survive the failed attempt, because the second submit below signs in with
    // it.
    EXPECT_EQ(notifier->email(), QStringLiteral("asha@example.com"));

    auto submit = notifier->submitNewPassword(QStringLiteral("new pass1"), QStringLiteral("r1"));
    // This is the second confirmation, hence index 1. The first attempt stopped before signing in,
    // so the sign-in that follows is still index 0.
    auth->confirmed.answer(1);
    auth->signIns.fail(0, AuthException(QStringLiteral("Too many attempts.")));
    EXPECT_EQ(notifier->state().status, AuthActionStatus::Success);
    EXPECT_FALSE(notifier->signedIn());
}

TEST(AuthFormRules, FieldMessages)
{
    struct Case {
        QString got;
        QString expected;
    };
    // A validator answers with an empty text when the input is accepted; QString treats null and
    // empty as equal.
    const QString valid;
    // Limits are tried on both sides: five characters fail and six pass for a password, seven fail
    // and eight pass for a new one. The name " A  " counts as one character, so its blanks don't
    // help it reach two, while a leading blank in an address is refused. In confirmPassword the
    // repeated entry comes first, and an empty one is asked for before the two are compared.
    const QList<Case> cases {
        {AuthValidators::email(QString()), QStringLiteral("Please enter your email")},
        {AuthValidators::email(QStringLiteral("a.b-c@mail.example.org")), valid},
        {AuthValidators::email(QStringLiteral("asha@example.c")), QStringLiteral("Please enter a valid email")},
        {AuthValidators::email(QStringLiteral("asha@example.museum")), valid},
        {AuthValidators::email(QStringLiteral("name@company.online")), valid},
        {AuthValidators::email(QStringLiteral("name@company.online.")), QStringLiteral("Please enter a valid email")},
        {AuthValidators::email(QStringLiteral("asha@examplecom")), QStringLiteral("Please enter a valid email")},
        {AuthValidators::email(QStringLiteral(" asha@example.com")), QStringLiteral("Please enter a valid email")},
        {AuthValidators::email(QStringLiteral("äsha@example.com")), QStringLiteral("Please enter a valid email")},
        {AuthValidators::fullName(QString()), QStringLiteral("Please enter your full name")},
        {AuthValidators::fullName(QStringLiteral(" A  ")), QStringLiteral("Name must be at least 2 characters")},
        {AuthValidators::password(QStringLiteral("12345")), QStringLiteral("Password must be at least 6 characters")},
        {AuthValidators::password(QStringLiteral("123456")), valid},
        {AuthValidators::confirmPassword(QStringLiteral("abc"), QStringLiteral("abc")), valid},
        {AuthValidators::confirmPassword(QStringLiteral("abd"), QStringLiteral("abc")),
            QStringLiteral("Passwords do not match")},
        {AuthValidators::confirmPassword(QString(), QStringLiteral("abc")),
            QStringLiteral("Please confirm your password")},
        {AuthValidators::newPassword(QStringLiteral("1234567")),
            QStringLiteral("Password must be at least 8 characters")},
        {AuthValidators::newPassword(QStringLiteral("12345678")), valid},
        {AuthValidators::newPassword(QString()), QStringLiteral("Please enter a new password")},
    };
    // The index is printed because many rows expect the same text, and the values alone wouldn't
    // tell which row failed.
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

} // namespace
} // namespace tessaron
