/*
 * Holds the user, the refresh token and the cached ID token as one session, which starts from a
 * sign-in or the saved copy and is renewed by token refreshes. The public sign-in methods only
 * build a request body; signIn() does the rest. m_generation changes whenever a session starts or
 * ends, so a refresh or restore that was waiting can tell that its result is outdated. Code that
 * touches members after a co_await first checks a QPointer, since the client may have been
 * destroyed meanwhile. Changes are made in memory first and then written by persist().
 */
#include "core/firebase/auth/restfirebaseauth.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/firebase/auth/accountinfo.h"
#include "core/firebase/auth/autherrors.h"
#include "core/firebase/auth/authlatch.h"
#include "core/firebase/auth/authlogging.h"
#include "core/firebase/auth/authsessionstore.h"
#include "core/firebase/firebaseapp.h"
#include "core/storage/securestore.h"

#include <QJsonArray>

namespace tessaron {

// The state shared by all who wait for one token request. error is null after a success and must
// be set before done opens. Waiters hold it by shared_ptr, so it can outlive both m_refresh and
// the client.
struct RestFirebaseAuth::Refresh {
    std::shared_ptr<AuthLatch> done = std::make_shared<AuthLatch>();
    std::exception_ptr error;
};

namespace {

FirebaseAuthException malformed(const QString &what)
{
    return FirebaseAuthException(QStringLiteral("internal-error"), what);
}

// Takes a lifetime sent as text ("3600") or as a number (3600). A missing or unreadable value
// gives 0, which acceptToken() treats as not stated.
qint64 seconds(const QJsonValue &value)
{
    return value.isString() ? value.toString().toLongLong() : qint64(value.toDouble());
}

RestFirebaseAuth::Settings settingsOf(const FirebaseApp &app)
{
    RestFirebaseAuth::Settings settings;
    settings.apiKey = app.options().apiKey;
    settings.accountsRoot = app.endpoints().auth;
    settings.tokenRoot = app.endpoints().secureToken;
    return settings;
}

} // namespace

// The initialisers build on each other in declaration order: m_api reads m_settings, and the
// session store reads m_api. The settings argument has been moved from by then. This constructor
// does not start a restore, and the clock is held by reference, so it must outlive the client.
RestFirebaseAuth::RestFirebaseAuth(Settings settings, Clock &clock, std::shared_ptr<SecureStore> store, QObject *parent)
    : FirebaseAuth(parent),
      m_settings(std::move(settings)),
      m_clock(clock),
      m_api(m_settings.apiKey, m_settings.accountsRoot, m_settings.tokenRoot, clock, m_settings.timeout),
      m_sessionStore(new AuthSessionStore(std::move(store), m_api.tokenOrigin(), this)),
      m_restored(std::make_shared<AuthLatch>())
{
}

RestFirebaseAuth::RestFirebaseAuth(const FirebaseApp &app, Clock &clock, std::shared_ptr<SecureStore> store)
    : RestFirebaseAuth(settingsOf(app), clock, std::move(store))
{
    startDetached(restoreSession());
}

RestFirebaseAuth::~RestFirebaseAuth()
{
    // Waiters of an unfinished refresh or restore resume and find the client gone.
    if (m_refresh)
        m_refresh->done->open();
    m_restored->open();
}

bool RestFirebaseAuth::isSessionRestored() const
{
    return m_restored->isOpen();
}

QCoro::Task<> RestFirebaseAuth::flushSession()
{
    co_await persist();
}

std::optional<AuthSession> RestFirebaseAuth::session() const
{
    if (!m_user)
        return std::nullopt;
    // The token service's origin goes with the session, recording which service the refresh token
    // belongs to.
    return AuthSession {*m_user, m_refreshToken, m_api.tokenOrigin()};
}

QCoro::Task<> RestFirebaseAuth::persist()
{
    // The session is copied before the wait, so a change made during the save does not alter what
    // this call writes.
    std::optional<AuthSession> current = session();
    co_await m_sessionStore->save(std::move(current));
}

void RestFirebaseAuth::requireUser() const
{
    if (!m_user)
        throw FirebaseAuthException(QStringLiteral("no-current-user"), QStringLiteral("No user is signed in"));
}

// Changes memory only; callers follow it with persist(). The generation moves even when nobody is
// signed in, so a sign-out during start-up also keeps a saved session that is still loading from
// being taken.
void RestFirebaseAuth::endSession()
{
    ++m_generation;
    m_token.reset();
    m_refreshToken.clear();
    // The user is cleared before the signal, so slots already see the signed-out state; without a
    // user there is no signal.
    if (std::exchange(m_user, std::nullopt))
        Q_EMIT currentUserChanged();
}

// Parses and checks without storing anything, so a refused token leaves the cached one in place.
// The account is read from "sub", or from "user_id" when that is empty, and must equal uid.
IdTokenResult RestFirebaseAuth::readToken(const QString &idToken, const QString &uid) const
{
    IdTokenResult token;
    try {
        token = IdTokenResult::fromToken(idToken);
    } catch (const FirebaseAuthException &) {
        throw malformed(QStringLiteral("The server sent a malformed ID token"));
    }
    QString subject = token.claims.value(QStringLiteral("sub")).toString();
    if (subject.isEmpty())
        subject = token.claims.value(QStringLiteral("user_id")).toString();
    if (subject != uid)
        throw malformed(QStringLiteral("The server sent an ID token of another account"));
    return token;
}

void RestFirebaseAuth::acceptToken(const IdTokenResult &token, qint64 expiresIn)
{
    // The lifetime comes from the reply, else from the token's own two times, else it is one hour.
    // With no stated value, a token issued at 12:00 and expiring at 13:00 gets 3600 seconds; if
    // our clock says 09:30, it expires at 10:30.
    if (expiresIn <= 0 && token.issuedAt.isValid() && token.expirationTime.isValid())
        expiresIn = token.issuedAt.secsTo(token.expirationTime);
    if (expiresIn <= 0)
        expiresIn = 3600;
    // Our own clock decides, whatever the device's clock and the server's disagree on.
    m_token = token;
    m_tokenExpiresAt = m_clock.now().addSecs(expiresIn);
}

bool RestFirebaseAuth::tokenIsFresh() const
{
    const qint64 margin = std::chrono::duration_cast<std::chrono::seconds>(RefreshMargin).count();
    // With a margin of 300 seconds, a token that expires at 10:30:00 is fresh up to 10:24:59 and
    // is refreshed from 10:25:00 on.
    return m_token && m_clock.now() < m_tokenExpiresAt.addSecs(-margin);
}

QCoro::Task<> RestFirebaseAuth::restoreSession()
{
    // Waiters hold their own reference to the latch, so it stays valid if the client goes away
    // during the wait.
    const std::shared_ptr<AuthLatch> restored = m_restored;
    if (std::exchange(m_restoreStarted, true)) {
        co_await restored->wait();
        co_return;
    }
    QPointer<RestFirebaseAuth> self(this);
    // Remembered before the load: any sign-in or sign-out during it changes m_generation, and the
    // saved session is then left alone.
    const quint64 generation = m_generation;
    const std::optional<AuthSession> saved = co_await m_sessionStore->load();
    if (!self)
        co_return;
    // A sign-in that finished meanwhile wins over the saved session.
    if (saved && generation == m_generation && !m_user) {
        ++m_generation;
        m_user = saved->user;
        m_refreshToken = saved->refreshToken;
        // Only the refresh token was saved, so the first need for an ID token leads to a refresh.
        m_token.reset();
        qCInfo(lcAuth).noquote() << "Restored the saved session of" << saved->user.uid;
        Q_EMIT currentUserChanged();
        // Fresh token and profile; the server may also end the session here.
        startDetached([](QPointer<RestFirebaseAuth> auth) -> QCoro::Task<> {
            // The pointer is a parameter, not a capture: parameters are copied into the
            // coroutine's frame, while captures would die with the temporary lambda at the first
            // suspension.
            try {
                if (auth)
                    co_await auth->refreshIdToken();
                // The refresh may have ended the session or outlived the client, so both are
                // tested again.
                if (auth && auth->m_user)
                    co_await auth->reload();
            } catch (const FirebaseAuthException &error) {
                // Errors stop here, so a start without a network connection keeps the restored
                // user.
                qCInfo(lcAuth).noquote() << "Could not refresh the restored session:" << error.code();
            } catch (...) {
                qCWarning(lcAuth) << "Could not refresh the restored session";
            }
        }(self));
    }
    // Opened whether or not a session was found, as waiters would otherwise never resume.
    restored->open();
    Q_EMIT sessionRestored();
}

QCoro::Task<> RestFirebaseAuth::waitForRestoredSession()
{
    co_await restoreSession();
}

QCoro::Task<IdTokenResult> RestFirebaseAuth::idTokenResult(bool forceRefresh)
{
    requireUser();
    if (!forceRefresh && tokenIsFresh()) {
        IdTokenResult cached = *m_token;
        co_return cached;
    }
    QPointer<RestFirebaseAuth> self(this);
    co_await refreshIdToken();
    if (!self)
        throw authClientClosed();
    // The user may have signed out during the refresh. The refresh can also end without a stored
    // token, because a reply for an earlier session is dropped silently.
    requireUser();
    if (!m_token)
        throw malformed(QStringLiteral("No ID token after the refresh"));
    IdTokenResult fresh = *m_token;
    co_return fresh;
}

QCoro::Task<> RestFirebaseAuth::refreshIdToken()
{
    std::shared_ptr<Refresh> refresh = m_refresh;
    if (!refresh) {
        refresh = std::make_shared<Refresh>();
        // Published before runRefresh() starts, so that callers arriving during the request join
        // it, and so that runRefresh() finds its own entry to clear even if it ends at once.
        m_refresh = refresh;
        startDetached(runRefresh(refresh));
    }
    const std::shared_ptr<AuthLatch> done = refresh->done;
    co_await done->wait();
    // Everyone who shared the request gets the same error.
    if (refresh->error)
        std::rethrow_exception(refresh->error);
}

QCoro::Task<> RestFirebaseAuth::runRefresh(std::shared_ptr<Refresh> refresh)
{
    QPointer<RestFirebaseAuth> self(this);
    // These copies describe the session the request is made for; the members may belong to another
    // one when the reply arrives.
    const quint64 generation = m_generation;
    const QString uid = m_user ? m_user->uid : QString();
    const QString refreshToken = m_refreshToken;
    try {
        const QJsonObject reply = co_await m_api.refresh(refreshToken);
        if (!self)
            throw authClientClosed();
        // A reply for an earlier session is dropped without an error, leaving the newer session's
        // tokens alone.
        if (generation == m_generation) {
            const QString replyUid = reply.value(QLatin1String("user_id")).toString();
            // A reply without "user_id" passes this test; readToken() still compares the account
            // named in the token.
            if (!replyUid.isEmpty() && replyUid != uid)
                throw malformed(QStringLiteral("The token service answered for another account"));
            acceptToken(readToken(reply.value(QLatin1String("id_token")).toString(), uid),
                seconds(reply.value(QLatin1String("expires_in"))));
            const QString rotated = reply.value(QLatin1String("refresh_token")).toString();
            // The service may replace the refresh token, and a restart then needs the new one. It
            // is saved in the background so that waiters get their ID token without waiting for
            // the store.
            if (!rotated.isEmpty() && rotated != m_refreshToken) {
                m_refreshToken = rotated;
                startDetached(persist());
            }
        }
    } catch (const FirebaseAuthException &error) {
        refresh->error = std::current_exception();
        // Without the generation test, a late refusal of an old refresh token would sign out a
        // user who has just signed in. The waiters receive the error in either case.
        if (self && generation == m_generation && endsSession(error.code())) {
            qCInfo(lcAuth).noquote() << "The session ended on the server (" + error.code() + "); signed out";
            endSession();
            startDetached(persist());
        }
    } catch (...) {
        refresh->error = std::current_exception();
    }
    // Cleared before the latch opens, so a resumed waiter that needs another refresh starts a new
    // request instead of joining the finished one.
    if (self && m_refresh == refresh)
        m_refresh.reset();
    refresh->done->open();
}

QCoro::Task<FirebaseUser> RestFirebaseAuth::signInWithEmailAndPassword(QString email, QString password)
{
    QJsonObject body {{QStringLiteral("email"), email}, {QStringLiteral("password"), password},
        {QStringLiteral("returnSecureToken"), true}};
    FirebaseUser user = co_await signIn(QStringLiteral("signInWithPassword"), std::move(body));
    co_return user;
}

QCoro::Task<FirebaseUser> RestFirebaseAuth::createUserWithEmailAndPassword(QString email, QString password)
{
    QJsonObject body {{QStringLiteral("email"), email}, {QStringLiteral("password"), password},
        {QStringLiteral("returnSecureToken"), true}};
    // Creating an account also signs it in, so the reply takes the same path as a password
    // sign-in.
    FirebaseUser user = co_await signIn(QStringLiteral("signUp"), std::move(body));
    co_return user;
}

QCoro::Task<FirebaseUser> RestFirebaseAuth::signInWithCredential(AuthCredential credential)
{
    // One of the two tokens is enough; this is checked before any request is sent.
    if (credential.providerId.isEmpty() || (credential.idToken.isEmpty() && credential.accessToken.isEmpty())) {
        throw FirebaseAuthException(
            QStringLiteral("invalid-credential"), QStringLiteral("The credential names no provider or holds no token"));
    }
    // The provider's tokens travel as an encoded form inside a single JSON string, so they are
    // collected separately from the body.
    AuthTransport::Form post;
    if (!credential.idToken.isEmpty())
        post.append({QStringLiteral("id_token"), credential.idToken});
    if (!credential.accessToken.isEmpty())
        post.append({QStringLiteral("access_token"), credential.accessToken});
    if (!credential.rawNonce.isEmpty())
        post.append({QStringLiteral("nonce"), credential.rawNonce});
    post.append({QStringLiteral("providerId"), credential.providerId});
    QJsonObject body {
        {QStringLiteral("postBody"), QString::fromLatin1(AuthTransport::encodeForm(post))},
        {QStringLiteral("requestUri"), QStringLiteral("http://localhost")},
        {QStringLiteral("returnSecureToken"), true},
        {QStringLiteral("returnIdpCredential"), true},
    };
    FirebaseUser user = co_await signIn(QStringLiteral("signInWithIdp"), std::move(body));
    co_return user;
}

// The reply's tokens and the account record become the session only when
// both arrived: a sign-in is all or nothing.
QCoro::Task<FirebaseUser> RestFirebaseAuth::signIn(QString operation, QJsonObject body)
{
    // Until both replies have been checked, everything stays in local variables, so a failure at
    // any point leaves the current session as it was.
    QPointer<RestFirebaseAuth> self(this);
    const QJsonObject reply = co_await m_api.accounts(operation, body);
    if (!self)
        throw authClientClosed();
    // The address belongs to an account that signs in another way; the
    // service signed nothing in.
    if (reply.value(QLatin1String("needConfirmation")).toBool()) {
        throw FirebaseAuthException(QStringLiteral("account-exists-with-different-credential"),
            QStringLiteral("An account already exists with the same email address but different sign-in credentials"));
    }
    const QString uid = reply.value(QLatin1String("localId")).toString();
    const QString idToken = reply.value(QLatin1String("idToken")).toString();
    const QString refreshToken = reply.value(QLatin1String("refreshToken")).toString();
    if (uid.isEmpty() || idToken.isEmpty() || refreshToken.isEmpty())
        throw malformed(QStringLiteral("The sign-in reply lacks the account or its tokens"));
    // Checked before the lookup, so a token of the wrong account costs no second request.
    const IdTokenResult token = readToken(idToken, uid);

    const QJsonObject lookupBody {{QStringLiteral("idToken"), idToken}};
    const QJsonObject lookup = co_await m_api.accounts(QStringLiteral("lookup"), lookupBody);
    if (!self)
        throw authClientClosed();
    const QJsonArray users = lookup.value(QLatin1String("users")).toArray();
    // An empty list gives a user without an identifier, which fails the comparison below because
    // uid is known to be non-empty.
    const FirebaseUser user = users.isEmpty() ? FirebaseUser() : userFromAccountInfo(users.at(0).toObject());
    if (user.uid != uid)
        throw malformed(QStringLiteral("The account record does not match the signed-in account"));

    // There is no suspension from here to the signal, so other code cannot see the new user
    // together with the old tokens. The new generation also makes a refresh still running for the
    // previous session drop its reply.
    ++m_generation;
    m_user = user;
    m_refreshToken = refreshToken;
    acceptToken(token, seconds(reply.value(QLatin1String("expiresIn"))));
    qCInfo(lcAuth).noquote() << "Signed in" << uid << "with" << operation;
    Q_EMIT currentUserChanged();
    co_await persist();
    // Returns the local copy, not m_user, which may have changed or gone during the save.
    co_return user;
}

QCoro::Task<> RestFirebaseAuth::signOut()
{
    // Logged first because endSession() clears the user. Signing out sends no request to the
    // server; it empties memory at once and then updates the store.
    if (m_user)
        qCInfo(lcAuth).noquote() << "Signed out" << m_user->uid;
    endSession();
    co_await persist();
}

} // namespace tessaron

#include "moc_restfirebaseauth.cpp"
