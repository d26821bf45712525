/*
 * Gives the auth tests a client, one scripted server that plays both the accounts and the token
 * service, a fake clock and an in-memory store. A test queues replies with the script helpers and
 * then calls the client; signIn() does both for a password sign-in. Tokens take their times from
 * the fake clock, so moving it ages them. Recorded requests are read back as JSON or form fields,
 * and LogCapture collects what was logged meanwhile.
 */
#pragma once

#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/storage/inmemorysecurestore.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tessaron::authtest {

inline constexpr auto ApiKey = "test-api-key-7f3a";
inline constexpr auto Accounts = "/identitytoolkit.googleapis.com/v1/accounts:";
// The service's host name is the first path segment, because one server stands for both;
// makeAuth() builds its roots the same way.
inline constexpr auto TokenPath = "/securetoken.googleapis.com/v1/token";

inline QByteArray accountsPath(const char *operation)
{
    // The operation follows the colon: lookup gives
    // /identitytoolkit.googleapis.com/v1/accounts:lookup.
    return QByteArray(Accounts) + operation;
}

// A compact signed token as the server issues them (the signature is not
// checked by the client).
inline QString makeIdToken(const QString &uid, const QDateTime &issuedAt, const QVariantMap &extra = {})
{
    // The extra claims go in first, so the fixed ones below win where names clash.
    QJsonObject payload = QJsonObject::fromVariantMap(extra);
    const qint64 iat = issuedAt.toSecsSinceEpoch();
    payload.insert(QStringLiteral("iss"), QStringLiteral("https://securetoken.google.com/tessaron-app"));
    payload.insert(QStringLiteral("aud"), QStringLiteral("tessaron-app"));
    payload.insert(QStringLiteral("sub"), uid);
    payload.insert(QStringLiteral("user_id"), uid);
    payload.insert(QStringLiteral("iat"), iat);
    // One hour, in seconds, like the 3600 in the scripted replies.
    payload.insert(QStringLiteral("exp"), iat + 3600);
    payload.insert(QStringLiteral("auth_time"), iat);
    payload.insert(
        QStringLiteral("firebase"), QJsonObject {{QStringLiteral("sign_in_provider"), QStringLiteral("password")}});
    const auto encode = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Header, payload and signature joined by dots. The same user, second and claims give the same
    // text, so a test that needs a different token adds a claim or moves the clock.
    return QString::fromLatin1(encode(R"({"alg":"HS256","typ":"JWT"})") + '.'
        + encode(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + '.' + encode("signature-bytes-0123456789"));
}

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline test::ScriptedResponse serverError(const char *message, int status = 400)
{
    // The status goes out twice, as the HTTP status and as the code in the body:
    // {"error":{"code":400,"message":"TOKEN_EXPIRED","errors":[]}}.
    return test::ScriptedResponse::json(status,
        json({{QStringLiteral("error"),
            QJsonObject {{QStringLiteral("code"), status}, {QStringLiteral("message"), QString::fromLatin1(message)},
                {QStringLiteral("errors"), QJsonArray()}}}}));
}

inline QJsonObject accountRecord(const QString &uid, const QString &email, bool verified = false)
{
    // The times are milliseconds written as strings, here one hour apart.
    return QJsonObject {
        {QStringLiteral("localId"), uid},
        {QStringLiteral("email"), email},
        {QStringLiteral("emailVerified"), verified},
        {QStringLiteral("displayName"), QStringLiteral("Sita Sharma")},
        {QStringLiteral("createdAt"), QStringLiteral("1736049600000")},
        {QStringLiteral("lastLoginAt"), QStringLiteral("1736053200000")},
        {QStringLiteral("providerUserInfo"),
            QJsonArray {QJsonObject {{QStringLiteral("providerId"), QStringLiteral("password")},
                {QStringLiteral("email"), email}, {QStringLiteral("rawId"), email}}}},
    };
}

inline QJsonObject bodyOf(const test::RecordedRequest &request)
{
    // A body that is not a JSON object yields an empty one, so later lookups find nothing rather
    // than crash.
    return QJsonDocument::fromJson(request.body).object();
}

inline QUrlQuery formOf(const test::RecordedRequest &request)
{
    // Values keep some percent-encoding unless read with QUrl::FullyDecoded, which matters for a
    // plus sign or an ampersand.
    return QUrlQuery(QString::fromUtf8(request.body));
}

// Every log line while it lives, debug lines included.
class LogCapture {
public:
    LogCapture()
    {
        // Set before the handler is installed, so its first message already has somewhere to go.
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("tessaron.*.debug=true"));
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QString text() const { return m_lines.join(QLatin1Char('\n')); }

private:
    // Static, as Qt takes a plain function pointer. Lines are not passed on to the previous
    // handler, so they do not reach the console while captured.
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines)
            s_lines->append(
                QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") + message);
    }

    // One target for the whole process, so just one capture may live at a time: a second would
    // take over the lines and clear this pointer when it ends.
    inline static QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A client against the scripted server, with a fake clock and an in-memory
// secure store.
class AuthTest : public ::testing::Test {
protected:
    void TearDown() override { server.stop(); }

    // Clients made this way share the fixture's store, so a second one acts like the app after a
    // restart.
    std::unique_ptr<RestFirebaseAuth> makeAuth() { return makeAuth(store); }

    std::unique_ptr<RestFirebaseAuth> makeAuth(std::shared_ptr<SecureStore> secrets)
    {
        RestFirebaseAuth::Settings settings;
        settings.apiKey = QString::fromLatin1(ApiKey);
        settings.accountsRoot = server.baseUrl().resolved(QUrl(QStringLiteral("/identitytoolkit.googleapis.com/v1")));
        settings.tokenRoot = server.baseUrl().resolved(QUrl(QStringLiteral("/securetoken.googleapis.com/v1")));
        return std::make_unique<RestFirebaseAuth>(settings, clock, std::move(secrets));
    }

    QString idToken(const QString &uid, const QVariantMap &extra = {}) const
    {
        return makeIdToken(uid, clock.now(), extra);
    }

    // The replies of one sign-in by password: the tokens, then the account record.
    // Replies queue per path and the last one repeats, so script every later
    // lookup right after this one.
    void scriptSignIn(const QString &uid, const QString &email, const QString &token, const QString &refreshToken,
        const std::optional<QJsonObject> &record = std::nullopt)
    {
        server.enqueue(accountsPath("signInWithPassword"),
            test::ScriptedResponse::json(200,
                json({{QStringLiteral("localId"), uid}, {QStringLiteral("email"), email},
                    {QStringLiteral("idToken"), token}, {QStringLiteral("refreshToken"), refreshToken},
                    {QStringLiteral("expiresIn"), QStringLiteral("3600")}, {QStringLiteral("registered"), true}})));
        scriptLookup(record ? *record : accountRecord(uid, email));
    }

    void scriptLookup(const QJsonObject &record)
    {
        server.enqueue(accountsPath("lookup"),
            test::ScriptedResponse::json(200, json({{QStringLiteral("users"), QJsonArray {record}}})));
    }

    void scriptRefresh(const QString &uid, const QString &token, const QString &refreshToken)
    {
        server.enqueue(TokenPath,
            test::ScriptedResponse::json(200,
                json({{QStringLiteral("id_token"), token}, {QStringLiteral("refresh_token"), refreshToken},
                    {QStringLiteral("expires_in"), QStringLiteral("3600")}, {QStringLiteral("user_id"), uid},
                    {QStringLiteral("token_type"), QStringLiteral("Bearer")}})));
    }

    FirebaseUser signIn(const QString &uid = QStringLiteral("uid-sita"),
        const QString &refreshToken = QStringLiteral("refresh-sita-1"), const QVariantMap &claims = {})
    {
        // Scripted first, since the call needs its replies waiting. It leaves two requests behind:
        // the sign-in and the lookup.
        scriptSignIn(uid, QStringLiteral("sita@example.np"), idToken(uid, claims), refreshToken);
        return test::waitFor(
            auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("pass-123456")));
    }

    // Drops the result and catches only FirebaseAuthException; another exception type leaves the
    // helper. A call that succeeds gives a text that no real code equals.
    template <typename T> QString errorCode(QCoro::Task<T> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const FirebaseAuthException &error) {
            return error.code();
        }
        return QStringLiteral("<no error>");
    }

    // Deliberately never destroyed, as in the other client tests: client
    // connections may still be open when a test ends.
    test::ScriptedHttpServer &server = *new test::ScriptedHttpServer;
    test::FakeClock clock;
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    // Declared last because makeAuth() uses server, clock and store, which are initialised in
    // order of declaration; on the way out the client is destroyed before the clock and the
    // fixture's hold on the store.
    std::unique_ptr<RestFirebaseAuth> auth = makeAuth();
};

} // namespace tessaron::authtest
