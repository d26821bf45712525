/*
 * Pins the sentences shown to users for sign-in failures, from each source of error to its
 * wording. Firebase codes, platform errors and Apple errors each have their own translation, and
 * authErrorMessageForDisplay picks among them by the type of the exception. Expected texts are
 * written out in full, so a change of wording has to be made here as well. Tables group the inputs
 * that share a sentence, and loops check them one at a time.
 */
#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/firebaseexception.h"
#include "features/auth/applesignin.h"
#include "features/auth/autherrormessages.h"
#include "features/auth/authexception.h"

#include "../../core/firebase/qtprinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessaron {
namespace {

// Called with the code alone, so no message can take part in the choice.
TEST(AuthErrorMessages, FirebaseCodes_EveryRowOfTheTable)
{
    // The four codes for an unknown user or a wrong password share one sentence, so the text
    // doesn't tell whether the address has an account.
    const QList<std::pair<QStringList, const char *>> table {
        {{"invalid-email"}, "Please enter a valid email address."},
        {{"missing-email"}, "Please enter your email address."},
        {{"missing-password"}, "Please enter your password."},
        {{"user-disabled"}, "This account has been disabled. Please contact support."},
        {{"user-not-found", "wrong-password", "invalid-password", "invalid-credential"},
            "The email or password is incorrect."},
        {{"email-already-in-use"}, "This email is already registered. Please log in instead."},
        {{"weak-password"}, "Please choose a stronger password."},
        {{"operation-not-allowed"}, "This sign-in method is not available right now. Please try another option."},
        {{"account-exists-with-different-credential"},
            "An account already exists with this email. Please sign in using the original method."},
        {{"credential-already-in-use"}, "This sign-in method is already connected to another account."},
        {{"network-request-failed"}, "Please check your internet connection and try again."},
        {{"invalid-api-key", "unauthorized-domain", "missing-client-identifier", "invalid-continue-uri",
             "missing-continue-uri"},
            "Google sign in is not configured correctly for this app."},
        {{"too-many-requests"}, "Too many attempts. Please wait a while and try again."},
        {{"requires-recent-login"}, "Please log in again to continue."},
        {{"user-token-expired"}, "Your session has expired. Please log in again."},
        {{"invalid-user-token"}, "Your session is no longer valid. Please log in again."},
        {{"invalid-verification-code"}, "The verification code is incorrect. Please try again."},
        {{"invalid-verification-id"}, "The verification request expired. Please try again."},
        {{"expired-action-code"}, "This link has expired. Please request a new one."},
        {{"invalid-action-code"}, "This link is no longer valid. Please request a new one."},
        {{"captcha-check-failed"}, "We could not verify this request. Please try again."},
        {{"app-not-authorized"}, "Sign in is not available right now. Please contact support."},
        {{"app-not-installed"}, "This sign-in option is not available on this device."},
        {{"web-context-cancelled", "popup-closed-by-user", "cancelled-popup-request", "cancelled"},
            "Sign in was cancelled."},
        // Outside the table, and codes in capitals (the match is exact).
        {{"internal-error", "INVALID-EMAIL", ""}, "We could not complete authentication. Please try again."},
    };
    for (const auto &[codes, sentence] : table) {
        // Each code is checked by itself and printed on failure, as a row may hold several that
        // share a sentence.
        for (const QString &code : codes)
            EXPECT_EQ(firebaseAuthErrorMessage(code), QString::fromUtf8(sentence)) << code.toStdString();
    }
}

// Some Google setup errors arrive under an unrelated code, and only the message tells them apart.
// With "user-disabled" alone the user would read that the account is disabled; with
// "unauthorized_client" in the message the setup sentence is given instead.
TEST(AuthErrorMessages, FirebaseMessages_NamingAGoogleMisconfigurationWinOverTheCode)
{
    // The telling words may stand inside a longer text, as in "Error 400: redirect_uri_mismatch",
    // and the code may be one the table doesn't know, such as "x".
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("internal-error"), QStringLiteral("Error 400: redirect_uri_mismatch")},
        {QStringLiteral("INVALID-EMAIL"), QStringLiteral("INVALID_CLIENT")},
        {QStringLiteral("user-disabled"), QStringLiteral("unauthorized_client for this app")},
        {QStringLiteral("x"), QStringLiteral("PlatformException(api_exception: 10)")},
    };
    for (const auto &[code, message] : cases)
        EXPECT_EQ(firebaseAuthErrorMessage(code, message),
            QStringLiteral("Google sign in is not configured correctly for this app."))
            << message.toStdString();
}

// Several rules can fit one error, so their order decides. A setup problem is tested before a
// cancellation: "sign_in_canceled" with DEVELOPER_ERROR in its details reads as a setup problem.
TEST(AuthErrorMessages, PlatformErrors_TestedInOrder)
{
    struct Case {
        const char *code;
        const char *message;
        const char *details;
        const char *sentence;
    };
    // "sign_in_failed" appears three times: its message turns it into a cancellation or a network
    // problem, and only with an empty message does it get its own sentence. "sign_in_timeout" fits
    // no rule and falls to the general one. Cancellation is recognized in both spellings, with one
    // l and with two.
    const QList<Case> cases {
        {"sign_in_canceled", "", "", "Sign in was cancelled."},
        {"sign_in_failed", "the user cancelled in the browser", "", "Sign in was cancelled."},
        {"network_error", "", "", "Please check your internet connection and try again."},
        {"sign_in_failed", "a network error occurred", "", "Please check your internet connection and try again."},
        {"sign_in_failed", "", "", "We could not sign you in. Please try again."},
        {"sign_in_timeout", "", "", "We could not complete sign in. Please try again."},
        {"sign_in_canceled", "", "DEVELOPER_ERROR", "Google sign in is not configured correctly for this app."},
        {"redirect_uri_mismatch", "", "", "Google sign in is not configured correctly for this app."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platformAuthErrorMessage(
                      QString::fromUtf8(c.code), QString::fromUtf8(c.message), QString::fromUtf8(c.details)),
            QString::fromUtf8(c.sentence))
            << c.code << " " << c.message << " " << c.details;
}

// Here the kind alone is given, without a platform code or message, so each kind gets its default
// sentence.
TEST(AuthErrorMessages, AppleErrors_ByKind)
{
    using Kind = AppleSignInException::Kind;
    // "Failed" and "could not be completed" are separate sentences for separate groups, so a kind
    // moved between those rows changes what the user reads.
    const QList<std::pair<QList<Kind>, const char *>> table {
        {{Kind::canceled}, "Apple sign in was cancelled."},
        {{Kind::notInteractive}, "Apple sign in is not available right now. Please try again."},
        {{Kind::invalidResponse}, "Apple sign in did not return the details we needed. Please try again."},
        {{Kind::failed, Kind::unknown, Kind::credentialImport, Kind::credentialExport, Kind::matchedExcludedCredential},
            "Apple sign in failed. Please try again."},
        {{Kind::notHandled, Kind::credentialsError, Kind::platformError},
            "Apple sign in could not be completed. Please try again."},
        {{Kind::notSupported}, "Apple sign in is not available on this device."},
    };
    for (const auto &[kinds, sentence] : table) {
        // The kind is printed as its number, since a scoped enumeration has no text form of its
        // own.
        for (Kind kind : kinds)
            EXPECT_EQ(appleAuthErrorMessage(AppleSignInException(kind)), QString::fromUtf8(sentence)) << int(kind);
    }
}

// Errors are passed as exception_ptr, as a catch-all handler would hold them, so the function has
// to rethrow or inspect them to learn their type.
TEST(AuthErrorMessages, ForDisplay_PicksTheTranslationByKindOfError)
{
    // An AuthException already carries the final sentence, so its code "wrong-password" is not
    // translated again. An Apple platformError that brings a platform code is read by the platform
    // rules: "network_error" gives the connection sentence rather than the default for that kind.
    // Store errors and foreign exceptions get a general sentence, which keeps their technical text
    // off the screen. The thrown 42 is no std::exception, so catching that base class would not be
    // enough.
    const QList<std::pair<std::exception_ptr, const char *>> cases {
        {std::make_exception_ptr(AuthException(QStringLiteral("Our own sentence."), QStringLiteral("wrong-password"))),
            "Our own sentence."},
        {std::make_exception_ptr(FirebaseAuthException(QStringLiteral("weak-password"), QStringLiteral("short"))),
            "Please choose a stronger password."},
        {std::make_exception_ptr(GoogleSignInException(QStringLiteral("sign_in_canceled"), {})),
            "Sign in was cancelled."},
        {std::make_exception_ptr(AppleSignInException(AppleSignInException::Kind::canceled)),
            "Apple sign in was cancelled."},
        {std::make_exception_ptr(AppleSignInException(
             AppleSignInException::Kind::platformError, QStringLiteral("network_error"), QStringLiteral("offline"))),
            "Please check your internet connection and try again."},
        {std::make_exception_ptr(UserStoreError(QStringLiteral("Failed to get user from database: x"))),
            "Something went wrong. Please try again."},
        {std::make_exception_ptr(std::runtime_error("boom")), "Something went wrong. Please try again."},
        {std::make_exception_ptr(42), "Something went wrong. Please try again."},
    };
    // The expected sentence labels a failure, because an exception_ptr has nothing readable to
    // print.
    for (const auto &[error, sentence] : cases)
        EXPECT_EQ(authErrorMessageForDisplay(error), QString::fromUtf8(sentence)) << sentence;
}

// An exception made without a code prints "null" in its place, so the text has the same shape in
// both cases.
TEST(AuthErrorMessages, AuthExceptionText_NamesTheCodeOrNull)
{
    EXPECT_EQ(AuthException(QStringLiteral("Sign in was cancelled."), QStringLiteral("cancelled")).toString(),
        QStringLiteral("AuthException: Sign in was cancelled. (code: cancelled)"));
    EXPECT_EQ(AuthException(QStringLiteral("An error occurred while signing out")).toString(),
        QStringLiteral("AuthException: An error occurred while signing out (code: null)"));
}

} // namespace
} // namespace tessaron
