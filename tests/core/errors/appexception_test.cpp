/*
 * Checks how failures of many sorts become one AppException with a kind, a fixed sentence for the
 * user and an optional status. The tests are mostly tables of inputs and expected results, first
 * for the simple factories, then for fromError and fromHttpError, which give the same results from
 * richer errors. Where clues disagree, the precedence is tested: a carried exception, then a
 * status, then the transport type, and the words of a text when the type says nothing. The last
 * test feeds Qt network errors through networkErrorType into the same mapping.
 */
#include "core/errors/appexception.h"
#include "core/errors/httperror.h"
#include "core/errors/networkerrortype.h"
#include "core/errors/socketerror.h"
#include "core/errors/timeouterror.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;
using Kind = AppExceptionKind;

namespace {

// Both the server and the unknown kind use this sentence, so the message alone does not tell them
// apart.
const QString kGeneric = QStringLiteral("Something went wrong. Please try again later.");

struct KindCase {
    Kind kind;
    const char *name;
    const char *message;
    // Empty for a kind that implies no HTTP status; statusCode is then expected to be empty too,
    // not 0.
    std::optional<int> status;
};

} // namespace

TEST(AppExceptionTest, OfKind_GivesFixedSentenceNameAndStatus)
{
    const KindCase cases[] = {
        {Kind::timeout, "AppExceptionKind.timeout", "The request timed out. Please try again.", std::nullopt},
        {Kind::noInternet, "AppExceptionKind.noInternet",
            "No internet connection. Please check your connection and try again.", std::nullopt},
        {Kind::server, "AppExceptionKind.server", "Something went wrong. Please try again later.", std::nullopt},
        {Kind::authentication, "AppExceptionKind.authentication", "Authentication error. Please sign in again.", 401},
        {Kind::permission, "AppExceptionKind.permission", "You do not have permission to access this feature.", 403},
        {Kind::notFound, "AppExceptionKind.notFound", "The requested data was not found.", 404},
        {Kind::rateLimited, "AppExceptionKind.rateLimited", "Too many requests. Please wait a moment and try again.",
            429},
        {Kind::cancelled, "AppExceptionKind.cancelled", "The request was cancelled. Please try again.", std::nullopt},
        {Kind::unknown, "AppExceptionKind.unknown", "Something went wrong. Please try again later.", std::nullopt},
    };
    for (const auto &c : cases) {
        const AppException e = AppException::ofKind(c.kind);
        EXPECT_EQ(toString(c.kind), QString::fromLatin1(c.name));
        EXPECT_EQ(e.kind(), c.kind) << c.name;
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(e.statusCode(), c.status) << c.name;
        // Code that catches std::exception sees only what(), so it has to give the same sentence
        // as message().
        EXPECT_STREQ(e.what(), c.message);
    }
}

TEST(AppExceptionTest, FromStatusCode_MapsKnownStatusesAndSplitsTheRestAt500)
{
    // A status without a kind of its own is split at 500: 499 gives unknown, 500 gives server.
    // Even 200 is accepted and gives unknown.
    const struct {
        int status;
        Kind kind;
    } cases[] = {
        {401, Kind::authentication},
        {403, Kind::permission},
        {404, Kind::notFound},
        {429, Kind::rateLimited},
        {418, Kind::unknown},
        {400, Kind::unknown},
        {200, Kind::unknown},
        {499, Kind::unknown},
        {500, Kind::server},
        {503, Kind::server},
    };
    for (const auto &c : cases) {
        const AppException e = AppException::fromStatusCode(c.status);
        EXPECT_EQ(e.kind(), c.kind) << c.status;
        // The status passed in is kept even where the kind has none by default: 503 gives the
        // server kind with 503, while ofKind(Kind::server) alone has no status.
        EXPECT_EQ(e.statusCode(), c.status) << c.status;
        EXPECT_EQ(e, AppException::ofKind(c.kind, c.status)) << c.status;
    }
}

TEST(AppExceptionTest, FromErrorText_TestsConnectivityWordsBeforeTimeoutWords)
{
    // Matching ignores case. "Operation timed out after SOCKETEXCEPTION" holds words of both
    // groups and gives noInternet, which fixes the order of the tests. The word "Connection" is
    // not enough alone: "Connection closed while receiving data" stays unknown.
    const struct {
        const char *text;
        Kind kind;
    } cases[] = {
        {"Failed host lookup: 'api.example'", Kind::noInternet},
        {"Network is unreachable", Kind::noInternet},
        {"CONNECTION FAILED", Kind::noInternet},
        {"Connection errored: reset", Kind::noInternet},
        {"SocketException: OS Error", Kind::noInternet},
        {"Operation timed out after SOCKETEXCEPTION", Kind::noInternet},
        {"request TIMED OUT", Kind::timeout},
        {"receive timeout", Kind::timeout},
        {"Connection closed while receiving data", Kind::unknown},
        {"FormatException: Unexpected character", Kind::unknown},
        {"", Kind::unknown},
    };
    for (const auto &c : cases) {
        const AppException e = AppException::fromErrorText(QString::fromUtf8(c.text));
        EXPECT_EQ(e.kind(), c.kind) << c.text;
        EXPECT_EQ(e.statusCode(), std::nullopt) << c.text;
    }
}

TEST(AppExceptionTest, FromError_ClassifiesByTypeThenByText)
{
    // This one has status 429 by default, and fromError is expected to hand it back with kind and
    // status unchanged.
    const AppException carried = AppException::ofKind(Kind::rateLimited);
    const struct {
        const char *label;
        // An exception_ptr can hold a value of any thrown type, so one table covers standard
        // exceptions, a plain int and null. Null cannot be rethrown to find its type, so it is a
        // case of its own.
        std::exception_ptr error;
        AppException expected;
    } cases[] = {
        {"null", nullptr, AppException::ofKind(Kind::unknown)},
        {"app exception", std::make_exception_ptr(carried), carried},
        {"socket", std::make_exception_ptr(SocketError("reset by peer")), AppException::ofKind(Kind::noInternet)},
        {"timeout", std::make_exception_ptr(TimeoutError("slow")), AppException::ofKind(Kind::timeout)},
        {"runtime text", std::make_exception_ptr(std::runtime_error("Network is unreachable")),
            AppException::ofKind(Kind::noInternet)},
        {"not std", std::make_exception_ptr(42), AppException::ofKind(Kind::unknown)},
        {"http status", std::make_exception_ptr(HttpError(HttpErrorType::badResponse, "x", 503)),
            AppException::fromStatusCode(503)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AppException::fromError(c.error), c.expected) << c.label;
        // The user's message comes from the mapped kind, so raw text such as "reset by peer" does
        // not show up in it.
        EXPECT_EQ(safeErrorMessage(c.error), c.expected.message()) << c.label;
    }
    EXPECT_EQ(safeErrorMessage(nullptr), kGeneric);
}

TEST(AppExceptionTest, FromHttpError_CarriedExceptionBeatsStatusWhichBeatsType)
{
    const AppException carried = AppException::ofKind(Kind::timeout);
    // The clues disagree on purpose: the carried exception says timeout, while status 500 would
    // give server.
    const HttpError withCarried(HttpErrorType::badResponse, "safe", 500, std::make_exception_ptr(carried));
    EXPECT_EQ(AppException::fromHttpError(withCarried), carried);
    // Mapping a failure that already carries its AppException changes nothing.
    EXPECT_EQ(AppException::fromError(std::make_exception_ptr(withCarried)), carried);

    // By its type alone this error would be noInternet; the 404 wins.
    const HttpError statusOverType(HttpErrorType::connectionError, "x", 404);
    EXPECT_EQ(AppException::fromHttpError(statusOverType).kind(), Kind::notFound);
}

TEST(AppExceptionTest, FromHttpError_WithoutStatus_MapsTransportType)
{
    // No error here has a status, so the type decides. A badResponse counts as a 500 and its
    // result carries that status, while badCertificate gives the same server kind with none.
    const struct {
        HttpErrorType type;
        AppException expected;
    } cases[] = {
        {HttpErrorType::connectionTimeout, AppException::ofKind(Kind::timeout)},
        {HttpErrorType::sendTimeout, AppException::ofKind(Kind::timeout)},
        {HttpErrorType::receiveTimeout, AppException::ofKind(Kind::timeout)},
        {HttpErrorType::badCertificate, AppException::ofKind(Kind::server)},
        {HttpErrorType::badResponse, AppException::fromStatusCode(500)},
        {HttpErrorType::cancel, AppException::ofKind(Kind::cancelled)},
        {HttpErrorType::connectionError, AppException::ofKind(Kind::noInternet)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppException::fromHttpError(HttpError(c.type, "raw")), c.expected) << toString(c.type).toStdString();
    EXPECT_EQ(AppException::fromHttpError(HttpError(HttpErrorType::badCertificate, "x")).statusCode(), std::nullopt);
}

TEST(AppExceptionTest, FromHttpError_OtherType_UsesCauseElseMessage)
{
    // The message alone would give unknown, so noInternet can only come from the text of the
    // cause.
    const HttpError withCause(HttpErrorType::unknown, "plain words", std::nullopt,
        std::make_exception_ptr(std::runtime_error("socketexception: refused")));
    EXPECT_EQ(AppException::fromHttpError(withCause).kind(), Kind::noInternet);

    // With no cause the message is searched instead. It begins with "Connection" but holds none of
    // the connectivity phrases, so the timeout words decide.
    const HttpError withMessage(HttpErrorType::unknown, "Connection timed out");
    EXPECT_EQ(AppException::fromHttpError(withMessage).kind(), Kind::timeout);

    const HttpError plain(HttpErrorType::unknown, "bad things");
    EXPECT_EQ(AppException::fromHttpError(plain), AppException::ofKind(Kind::unknown));
}

TEST(NetworkErrorTypeTest, MapsQtNetworkErrors)
{
    using E = QNetworkReply;
    // Each error passes through two steps: networkErrorType turns it into a transport type, and
    // fromHttpError turns that into a kind.
    const struct {
        QNetworkReply::NetworkError error;
        Kind kind;
    } cases[] = {
        {E::ConnectionRefusedError, Kind::noInternet},
        {E::HostNotFoundError, Kind::noInternet},
        {E::TemporaryNetworkFailureError, Kind::noInternet},
        {E::RemoteHostClosedError, Kind::noInternet},
        {E::UnknownNetworkError, Kind::noInternet},
        {E::TimeoutError, Kind::timeout},
        {E::ProxyTimeoutError, Kind::timeout},
        {E::SslHandshakeFailedError, Kind::server},
        {E::OperationCanceledError, Kind::cancelled},
        {E::ProtocolFailure, Kind::server},
        {E::TooManyRedirectsError, Kind::unknown},
    };
    for (const auto &c : cases) {
        // The text holds no connectivity or timeout words, so it cannot be what produces an
        // expected noInternet or timeout.
        const AppException e = AppException::fromHttpError(HttpError(networkErrorType(c.error), "qt text"));
        EXPECT_EQ(e.kind(), c.kind) << int(c.error);
    }
    // A failed handshake is the server kind without a status, as badCertificate gives; mapped as a
    // badResponse it would carry 500.
    EXPECT_EQ(AppException::fromHttpError(HttpError(networkErrorType(E::SslHandshakeFailedError), "")).statusCode(),
        std::nullopt);
    // True for errors that stand for an HTTP answer with an error status, false for those of the
    // transport. ProtocolFailure belongs to the second group although its kind is server.
    EXPECT_TRUE(isHttpStatusError(E::ContentNotFoundError));
    EXPECT_TRUE(isHttpStatusError(E::InternalServerError));
    EXPECT_FALSE(isHttpStatusError(E::RemoteHostClosedError));
    EXPECT_FALSE(isHttpStatusError(E::ProtocolFailure));
}
