/*
 * Drives one-time action codes end to end over HTTP: sendOobCode queues a message, the test reads
 * its code back from the outbox route, and resetPassword or update then spends it. A resetPassword
 * call without newPassword only inspects a code, while one with newPassword spends it; update with
 * nothing but an oobCode applies the codes that concern an address. The helpers look at the newest
 * message, so a code has to be read before another message is queued. Expiry is tested by moving
 * the fixture's clock instead of waiting.
 */
#include "backendfixture.h"
#include "standin/core/server.h"
#include "standin/core/tokenverifier.h"

#include <QFile>
#include <QJsonArray>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

class ActionCodes : public harness::BackendFixture {
protected:
    // A missing or mistyped field gives an empty array here instead of an error, because the QJson
    // accessors fall back to empty values.
    QJsonArray outbox()
    {
        return send("GET", QStringLiteral("/__standin/outbox")).json().value(QStringLiteral("messages")).toArray();
    }
    // With an empty outbox this is an empty object, so fields read from it come out as empty
    // strings.
    QJsonObject lastMessage() { return outbox().last().toObject(); }
    // Asks the server again on each call, so the answer changes as soon as a newer message is
    // queued.
    QString lastCode() { return lastMessage().value(QStringLiteral("oobCode")).toString(); }
    HttpReply sendCode(const QJsonObject &body) { return account(QStringLiteral("sendOobCode"), body); }
    static QString token(const QJsonObject &session) { return session.value(QStringLiteral("idToken")).toString(); }
};

} // namespace

TEST_F(ActionCodes, PasswordReset_GoesThroughTheOutboxWorksOnceAndVerifiesTheAddress)
{
    // Reading the flag straight from the token first shows that the account starts unverified, so
    // the change seen later must come from the reset.
    const QJsonObject before = signUp(QStringLiteral("reset@example.com"), QStringLiteral("old-secret"));
    ASSERT_FALSE(backend->verifier().verify(token(before))->emailVerified);
    // The capital R is deliberate: the reply and the message both carry the lower-case address the
    // account is stored under.
    const HttpReply sent = sendCode({{QStringLiteral("requestType"), QStringLiteral("PASSWORD_RESET")},
        {QStringLiteral("email"), QStringLiteral("Reset@example.com")},
        {QStringLiteral("continueUrl"), QStringLiteral("https://tessaron.app/auth/action")}});
    ASSERT_EQ(sent.status, 200) << sent.body.toStdString();
    EXPECT_EQ(sent.json().value(QStringLiteral("email")).toString(), QStringLiteral("reset@example.com"));

    const QJsonObject message = lastMessage();
    EXPECT_EQ(message.value(QStringLiteral("to")).toString(), QStringLiteral("reset@example.com"));
    EXPECT_EQ(message.value(QStringLiteral("requestType")).toString(), QStringLiteral("PASSWORD_RESET"));
    const QString code = message.value(QStringLiteral("oobCode")).toString();
    // The link points at the server under test; the address passed as continueUrl travels only as
    // a query parameter.
    const QUrl link(message.value(QStringLiteral("link")).toString());
    EXPECT_TRUE(link.toString().startsWith(backend->server().baseUrl().toString()));
    const QUrlQuery query(link);
    // The request type is translated for the link: PASSWORD_RESET becomes mode resetPassword.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("mode")), QStringLiteral("resetPassword"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("oobCode")), code);
    // Full decoding is needed for a whole-string comparison, since the default form may leave some
    // percent escapes in place.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("continueUrl"), QUrl::FullyDecoded),
        QStringLiteral("https://tessaron.app/auth/action"));

    // No newPassword, so this only reports what the code is for and leaves it usable for the calls
    // below.
    const HttpReply checked = account(QStringLiteral("resetPassword"), {{QStringLiteral("oobCode"), code}});
    EXPECT_EQ(checked.json().value(QStringLiteral("requestType")).toString(), QStringLiteral("PASSWORD_RESET"));
    EXPECT_EQ(checked.json().value(QStringLiteral("email")).toString(), QStringLiteral("reset@example.com"));
    // Three characters is too short. The refusal must not use up the code, because the next call
    // succeeds with the same one.
    const HttpReply weak = account(QStringLiteral("resetPassword"),
        {{QStringLiteral("oobCode"), code}, {QStringLiteral("newPassword"), QStringLiteral("123")}});
    EXPECT_TRUE(weak.errorMessage().startsWith(QStringLiteral("WEAK_PASSWORD")));
    ASSERT_EQ(account(QStringLiteral("resetPassword"),
                  {{QStringLiteral("oobCode"), code}, {QStringLiteral("newPassword"), QStringLiteral("new-secret")}})
                  .status,
        200);

    // The code reached the address, so the address is the account holder's.
    const QJsonObject after = signIn(QStringLiteral("reset@example.com"), QStringLiteral("new-secret"));
    // Stops here on a failed sign-in, since the next line dereferences the result of verifying
    // this token.
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(backend->verifier().verify(token(after))->emailVerified);
    // The token and the account record are separate views of the flag, so both are checked.
    // Comparing with a JSON true also rejects a missing field or a string.
    EXPECT_EQ(account(QStringLiteral("lookup"), {{QStringLiteral("idToken"), token(after)}})
                  .json()
                  .value(QStringLiteral("users"))
                  .toArray()
                  .first()
                  .toObject()
                  .value(QStringLiteral("emailVerified")),
        QJsonValue(true));
    EXPECT_TRUE(signIn(QStringLiteral("reset@example.com"), QStringLiteral("old-secret")).isEmpty());
    // The password is long enough, so only the spent code can cause the refusal.
    EXPECT_EQ(account(QStringLiteral("resetPassword"),
                  {{QStringLiteral("oobCode"), code}, {QStringLiteral("newPassword"), QStringLiteral("third-one")}})
                  .errorMessage(),
        QStringLiteral("INVALID_OOB_CODE"));

    // The outbox file holds the code (it is the e-mail); the database only its hash.
    QFile database(backend->dataDir().authDatabase());
    // Searches the raw bytes, so the check does not depend on table or column names.
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_FALSE(database.readAll().contains(code.toUtf8()));
}

TEST_F(ActionCodes, CodeOlderThanAnHour_HasExpired)
{
    signUp(QStringLiteral("late@example.com"));
    sendCode({{QStringLiteral("requestType"), QStringLiteral("PASSWORD_RESET")},
        {QStringLiteral("email"), QStringLiteral("late@example.com")}});
    const QString code = lastCode();
    // One minute past the hour. Even a mere inspection without newPassword reports the expiry,
    // with a message distinct from the one for unknown or spent codes.
    clock.advance(std::chrono::minutes(61));
    EXPECT_EQ(account(QStringLiteral("resetPassword"), {{QStringLiteral("oobCode"), code}}).errorMessage(),
        QStringLiteral("EXPIRED_OOB_CODE"));
}

TEST_F(ActionCodes, VerifyEmail_MarksTheAddressVerified_ButCannotResetAPassword)
{
    const QJsonObject session = signUp(QStringLiteral("verify@example.com"));
    // The account is named by its ID token here, and the message goes to that account's own
    // address.
    ASSERT_EQ(sendCode({{QStringLiteral("requestType"), QStringLiteral("VERIFY_EMAIL")},
                           {QStringLiteral("idToken"), token(session)}})
                  .status,
        200);
    EXPECT_EQ(lastMessage().value(QStringLiteral("to")).toString(), QStringLiteral("verify@example.com"));
    const QString code = lastCode();

    // A code is bound to its request type, and the mismatch reads like an unknown code. The
    // attempt does not spend it: the update below still works.
    EXPECT_EQ(account(QStringLiteral("resetPassword"),
                  {{QStringLiteral("oobCode"), code}, {QStringLiteral("newPassword"), QStringLiteral("hijack-1")}})
                  .errorMessage(),
        QStringLiteral("INVALID_OOB_CODE"));
    // No ID token is sent; holding the code is enough.
    const HttpReply applied = account(QStringLiteral("update"), {{QStringLiteral("oobCode"), code}});
    ASSERT_EQ(applied.status, 200) << applied.body.toStdString();
    EXPECT_TRUE(applied.json().value(QStringLiteral("emailVerified")).toBool());
    // This token was minted before the address was verified, so a true flag shows that lookup
    // reads the account and not the token.
    const QJsonObject user = account(QStringLiteral("lookup"), {{QStringLiteral("idToken"), token(session)}})
                                 .json()
                                 .value(QStringLiteral("users"))
                                 .toArray()
                                 .first()
                                 .toObject();
    EXPECT_TRUE(user.value(QStringLiteral("emailVerified")).toBool());
}

TEST_F(ActionCodes, VerifyAndChange_MovesTheAddress_AndTheOldOneCanRecoverIt)
{
    const QJsonObject session = signUp(QStringLiteral("first@example.com"));
    ASSERT_EQ(sendCode({{QStringLiteral("requestType"), QStringLiteral("VERIFY_AND_CHANGE_EMAIL")},
                           {QStringLiteral("idToken"), token(session)},
                           {QStringLiteral("newEmail"), QStringLiteral("second@example.com")}})
                  .status,
        200);
    // The message goes to the new address, so the change needs someone who can read mail there.
    EXPECT_EQ(lastMessage().value(QStringLiteral("to")).toString(), QStringLiteral("second@example.com"));
    const HttpReply checked = account(QStringLiteral("resetPassword"), {{QStringLiteral("oobCode"), lastCode()}});
    EXPECT_EQ(checked.json().value(QStringLiteral("newEmail")).toString(), QStringLiteral("second@example.com"));

    // lastCode() runs before the request is sent. Applying the change queues a recovery message,
    // after which lastCode() would return a different code.
    ASSERT_EQ(account(QStringLiteral("update"), {{QStringLiteral("oobCode"), lastCode()}}).status, 200);
    // The password stays the same; only the address that it works with has moved.
    EXPECT_FALSE(signIn(QStringLiteral("second@example.com"), QStringLiteral("secret-1")).isEmpty());
    EXPECT_TRUE(signIn(QStringLiteral("first@example.com"), QStringLiteral("secret-1")).isEmpty());

    // Nobody asked for this message: applying the change queued it for the old address, whose
    // holder can undo the move with it.
    const QJsonObject recover = lastMessage();
    EXPECT_EQ(recover.value(QStringLiteral("requestType")).toString(), QStringLiteral("RECOVER_EMAIL"));
    EXPECT_EQ(recover.value(QStringLiteral("to")).toString(), QStringLiteral("first@example.com"));
    ASSERT_EQ(account(QStringLiteral("update"), {{QStringLiteral("oobCode"), recover.value(QStringLiteral("oobCode"))}})
                  .status,
        200);
    EXPECT_FALSE(signIn(QStringLiteral("first@example.com"), QStringLiteral("secret-1")).isEmpty());
}

TEST_F(ActionCodes, ChangeToATakenAddress_IsRefused)
{
    signUp(QStringLiteral("owner@example.com"));
    const QJsonObject session = signUp(QStringLiteral("mover@example.com"));
    // The clash is found when the code is requested, not when it would be applied.
    EXPECT_EQ(sendCode({{QStringLiteral("requestType"), QStringLiteral("VERIFY_AND_CHANGE_EMAIL")},
                           {QStringLiteral("idToken"), token(session)},
                           {QStringLiteral("newEmail"), QStringLiteral("owner@example.com")}})
                  .errorMessage(),
        QStringLiteral("EMAIL_EXISTS"));
    // The refusal comes before any message is queued, so neither address receives one.
    EXPECT_TRUE(outbox().isEmpty());
}
