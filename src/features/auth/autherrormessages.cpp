/*
 * Turns sign-in and account failures into the sentences shown to users. authErrorMessageForDisplay
 * picks a translator by the exception's dynamic type, and its exception_ptr overload unwraps the
 * error and makes the same choice. Service codes are looked up in one fixed table, platform errors
 * are searched for words, and Apple errors go by their kind. The service and platform translators
 * look for configuration trouble first, since it may show only in the message under a more general
 * code. Each translator ends in a general sentence for what it does not recognise.
 */
#include "features/auth/autherrormessages.h"

#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/firebaseexception.h"
#include "features/auth/applesignin.h"
#include "features/auth/authexception.h"

#include <QHash>

namespace tessaron {

namespace {

const QString ConfigurationSentence = QStringLiteral("Google sign in is not configured correctly for this app.");

// Expects text already in lower case: the markers are lower case and contains is case-sensitive. A
// marker counts wherever it stands in the text.
bool looksLikeGoogleConfigurationError(const QString &lowered)
{
    static const QStringList markers {
        QStringLiteral("redirect_uri_mismatch"),
        QStringLiteral("invalid_client"),
        QStringLiteral("unauthorized_client"),
        QStringLiteral("developer_error"),
        QStringLiteral("api_exception: 10"),
        QStringLiteral("missing-client-identifier"),
        QStringLiteral("unauthorized-domain"),
    };
    for (const QString &marker : markers) {
        if (lowered.contains(marker))
            return true;
    }
    return false;
}

const QHash<QString, QString> &firebaseSentences()
{
    // Built on first use and then shared; the language runs this initialisation once even when
    // several threads arrive together.
    static const QHash<QString, QString> sentences = [] {
        QHash<QString, QString> table;
        // Files one sentence under several codes. insert replaces, so a code listed twice would
        // keep the later sentence.
        auto add = [&table](std::initializer_list<const char *> codes, const char *sentence) {
            for (const char *code : codes)
                table.insert(QString::fromLatin1(code), QString::fromUtf8(sentence));
        };
        add({"invalid-email"}, "Please enter a valid email address.");
        add({"missing-email"}, "Please enter your email address.");
        add({"missing-password"}, "Please enter your password.");
        add({"user-disabled"}, "This account has been disabled. Please contact support.");
        // An unknown account and a wrong password share one sentence, so the text does not tell
        // which of the two was the case.
        add({"user-not-found", "wrong-password", "invalid-password", "invalid-credential"},
            "The email or password is incorrect.");
        add({"email-already-in-use"}, "This email is already registered. Please log in instead.");
        add({"weak-password"}, "Please choose a stronger password.");
        add({"operation-not-allowed"}, "This sign-in method is not available right now. Please try another option.");
        add({"account-exists-with-different-credential"},
            "An account already exists with this email. Please sign in using the original method.");
        add({"credential-already-in-use"}, "This sign-in method is already connected to another account.");
        add({"network-request-failed"}, "Please check your internet connection and try again.");
        add({"invalid-api-key", "unauthorized-domain", "missing-client-identifier", "invalid-continue-uri",
                "missing-continue-uri"},
            "Google sign in is not configured correctly for this app.");
        add({"too-many-requests"}, "Too many attempts. Please wait a while and try again.");
        add({"requires-recent-login"}, "Please log in again to continue.");
        add({"user-token-expired"}, "Your session has expired. Please log in again.");
        add({"invalid-user-token"}, "Your session is no longer valid. Please log in again.");
        add({"invalid-verification-code"}, "The verification code is incorrect. Please try again.");
        add({"invalid-verification-id"}, "The verification request expired. Please try again.");
        add({"expired-action-code"}, "This link has expired. Please request a new one.");
        add({"invalid-action-code"}, "This link is no longer valid. Please request a new one.");
        add({"captcha-check-failed"}, "We could not verify this request. Please try again.");
        add({"app-not-authorized"}, "Sign in is not available right now. Please contact support.");
        add({"app-not-installed"}, "This sign-in option is not available on this device.");
        add({"web-context-cancelled", "popup-closed-by-user", "cancelled-popup-request", "cancelled"},
            "Sign in was cancelled.");
        return table;
    }();
    return sentences;
}

} // namespace

QString firebaseAuthErrorMessage(const QString &code, const QString &message)
{
    // The message is searched too: the code "internal-error" with a message holding
    // "redirect_uri_mismatch" gives the configuration sentence, though the table does not know
    // that code.
    if (looksLikeGoogleConfigurationError((code + QLatin1Char(' ') + message).toLower()))
        return ConfigurationSentence;
    // The code is looked up as given, not lowered, so "Invalid-Email" would get the general
    // sentence.
    return firebaseSentences().value(code, QStringLiteral("We could not complete authentication. Please try again."));
}

QString platformAuthErrorMessage(const QString &code, const QString &message, const QString &details)
{
    const QString lowerCode = code.toLower();
    // All three parts form one text, so a word is found whichever field carries it. The blanks
    // keep the end of one field from running into the start of the next.
    const QString text = (code + QLatin1Char(' ') + message + QLatin1Char(' ') + details).toLower();
    if (looksLikeGoogleConfigurationError(text))
        return ConfigurationSentence;
    // The order decides when several words occur: "network request cancelled" reads as a cancelled
    // sign-in, not as a connection problem.
    if (lowerCode.contains(QLatin1String("cancel")) || text.contains(QLatin1String("cancel")))
        return QStringLiteral("Sign in was cancelled.");
    if (lowerCode.contains(QLatin1String("network")) || text.contains(QLatin1String("network")))
        return QStringLiteral("Please check your internet connection and try again.");
    // Tested after the network check, so the code "sign_in_failed" with the message
    // "network_error" gives the connection sentence. Only the code is searched here.
    if (lowerCode.contains(QLatin1String("sign_in_failed")))
        return QStringLiteral("We could not sign you in. Please try again.");
    return QStringLiteral("We could not complete sign in. Please try again.");
}

QString appleAuthErrorMessage(const AppleSignInException &error)
{
    using Kind = AppleSignInException::Kind;
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // newly added kind. Kinds that break get the closing sentence.
    switch (error.kind()) {
    case Kind::canceled: return QStringLiteral("Apple sign in was cancelled.");
    case Kind::notInteractive: return QStringLiteral("Apple sign in is not available right now. Please try again.");
    case Kind::invalidResponse:
        return QStringLiteral("Apple sign in did not return the details we needed. Please try again.");
    case Kind::failed:
    case Kind::unknown:
    case Kind::credentialImport:
    case Kind::credentialExport:
    case Kind::matchedExcludedCredential: return QStringLiteral("Apple sign in failed. Please try again.");
    case Kind::notSupported: return QStringLiteral("Apple sign in is not available on this device.");
    // signInWithApple calls this function directly and gets the closing sentence for
    // platformError, while authErrorMessageForDisplay sends that kind to the platform translator
    // instead.
    case Kind::notHandled:
    case Kind::credentialsError:
    case Kind::platformError: break;
    }
    return QStringLiteral("Apple sign in could not be completed. Please try again.");
}

QString authErrorMessageForDisplay(const std::exception &error)
{
    // What AuthRepository has already translated arrives as this type, so its sentence is shown
    // unchanged.
    if (const auto *auth = dynamic_cast<const AuthException *>(&error))
        return auth->message();
    if (const auto *firebase = dynamic_cast<const FirebaseAuthException *>(&error))
        return firebaseAuthErrorMessage(firebase->code(), firebase->message());
    if (const auto *google = dynamic_cast<const GoogleSignInException *>(&error))
        return platformAuthErrorMessage(google->code(), google->message(), google->details());
    if (const auto *apple = dynamic_cast<const AppleSignInException *>(&error)) {
        // An unrecognised platform error of the Apple flow reads as a platform error.
        if (apple->kind() == AppleSignInException::Kind::platformError)
            return platformAuthErrorMessage(apple->code(), apple->message(), apple->details());
        return appleAuthErrorMessage(*apple);
    }
    // A UserStoreError ends here as well: its text goes no further than the exception, and the
    // user sees the general sentence.
    return QStringLiteral("Something went wrong. Please try again.");
}

QString authErrorMessageForDisplay(const std::exception_ptr &error)
{
    try {
        // rethrow_exception must not get a null pointer. Null therefore skips it and ends in the
        // general sentence, as does an exception that does not derive from std::exception.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return authErrorMessageForDisplay(caught);
    } catch (...) {
    }
    return QStringLiteral("Something went wrong. Please try again.");
}

} // namespace tessaron
